#pragma once
// The computer identifier "#<number>": the serial number of the first hard
// disk (or the volume serial numbers of drives), folded into a number. A
// value that cannot be read is 0. The raw serial never leaves these
// functions.

#include "foundation/CXString.h"

#include <cstdint>
#include <string>
#include <vector>

// The first disk serial of the list that folds to a number other than 0;
// 0 when there is none.
int FestplattenKennungAus(const std::vector<std::string>& vSerien);
// The serial number of the first disk that exposes one to an unprivileged
// process, folded into a number; 0 when none can be read.
int LiesFestplattenKennung();
// The volume serial number of a drive root ("c:/"); drives of that kind do
// not exist here, so the result is 0.
int LiesLaufwerksSeriennummer(const char* sWurzel);
// Folds a serial text into a number (0 for an empty text).
int FalteSeriennummer(const char* sText, int lLaenge);
// The number of the computer identifier from a serial number: 0 becomes 1;
// multiplied by 23 (wrapping) while below 100000000 taken unsigned; then the
// absolute value taken signed (-2147483648 stays as it is).
std::int32_t RechnerKennungsZahl(std::int32_t v);
// The identifier "#<number>" from a serial number of this machine (the first
// disk, else the drives c:, d:, e:).
CXString BildeRechnerKennung();
