#pragma once
// Sources of the computer identifier: the serial number of the first hard
// disk and the volume serial numbers of drives, each folded into a number.
// Everything is read-only; a value that cannot be read is 0. The raw serial
// never leaves these functions.

// The serial number of the first disk that exposes one to an unprivileged
// process, folded into a number; 0 when none can be read.
int LiesFestplattenKennung();
// The same, reading the disks below a given sysfs block folder (tests).
int LiesFestplattenKennungAus(const char* sBlockOrdner);
// The volume serial number of a drive root ("c:/"); drives of that kind do
// not exist here, so the result is 0.
int LiesLaufwerksSeriennummer(const char* sWurzel);
// Folds a serial text into a number (0 for an empty text).
int FalteSeriennummer(const char* sText, int lLaenge);
