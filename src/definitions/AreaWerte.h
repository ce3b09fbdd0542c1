#pragma once
// The area values live with the play area; this name stays for the
// definitions that include it from here.

#include "world/field/AreaWerte.h"
