#pragma once
// The entry function: start beep, computer identifier, frame clock, render
// window and its wrapper, the world, and the frame loop (events, world step,
// frame wait, load meter, drawing) until the quit flag is set; then the
// world and the clock are deleted and a closing tone sounds.

#include "foundation/CXString.h"

#include <cstdint>

// The number of the computer identifier from a serial number: 0 becomes 1;
// multiplied by 23 (wrapping) while below 100000000 taken unsigned; then the
// absolute value taken signed (-2147483648 stays as it is).
std::int32_t RechnerKennungsZahl(std::int32_t v);
// The identifier "#<number>" from the serial numbers of this machine.
CXString BildeRechnerKennung();
// Runs the program; always 0.
int YphorinHaupt();
