#pragma once
// The computer identifier "#<number>": the serial number of the first hard
// disk, else a file-system id standing for the drives "c:/", "d:/", "e:/",
// folded into a number that stays the same from run to run. The raw serial
// never leaves these functions and is never written anywhere.

#include "foundation/CXString.h"
#include "platform/Festplatte.h"

#include <cstdint>

// Where the disk and volume queries look (this machine by default); tests
// point them at folders of their own.
void SetzeKennungsQuellen(const FestplattenQuellen& quellen);
const FestplattenQuellen& KennungsQuellen();

// The serial text of the source that succeeded last (emptied before the
// sources are tried).
const CXString& GelesenerSeriennummerText();

// The folded serial of the first disk: the first source that yields a
// serial (sysfs, then the udev database, then the controller registers),
// folded; 0 when no source yields one.
int LiesFestplattenKennung();
// The id standing for a drive root ("c:/", "d:/", "e:/"); 0 when the query
// fails or the root stands for nothing here.
int LiesLaufwerksSeriennummer(const char* sWurzel);
// The disk sources; each fills the serial text on success.
bool LiesKennungSmart();
bool LiesKennungScsi();
// The controller registers cannot be reached without a port-access driver,
// which the system does not have: always false.
bool LiesKennungPorts();
// The serial text of ATA identify data (256 words widened to ints): words
// 10 to 19, high byte first, at most 20 characters, trailing blanks cut
// (never the first character).
CXString SeriennummerAusKennung(const int* aKennung);

// Folds a serial text: a leading "WD-W" is skipped; blanks and dashes are
// skipped; each digit d gives acc*10+d, each letter acc*10+10..35 (either
// case), anything else acc*10, in wrapping 64 bits. A negative acc gives its
// low 32 bits, else its low 28 bits.
int FalteSeriennummer(const CXString& sSerie);
// The number of the computer identifier from a seed: 0 becomes 1;
// multiplied by 23 (wrapping) while below 100000000 taken unsigned; then the
// absolute value taken signed (-2147483648 stays as it is).
std::int32_t RechnerKennungsZahl(std::int32_t v);
// The identifier "#<number>" of this machine.
CXString BildeRechnerKennung();
