#pragma once
// Tests know every class the program knows: the test programs' main registers
// the same class tables as the program's start-up.

#include "world/main/AlleKlassen.h"

// Registers all class tables with the class factory (once is enough; again
// changes nothing).
inline void KenneAlleKlassen() { RegistriereAlleKlassen(); }
