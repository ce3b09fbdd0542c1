#pragma once
// One skill category of the player profile.

#include "foundation/CXString.h"

#include <cstdint>

struct SpielerKategorie
{
    std::int32_t lWert = 50; // the skill value
    std::int32_t lAnzahl = 0; // how often it was updated
    CXString sName;
};
