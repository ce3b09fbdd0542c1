#pragma once
// The player profile's record of one level (entry 0: the totals).

#include "foundation/CXString.h"

#include <cstdint>

struct SpielerLevel
{
    CXString sName; // the level's name; "GESAMT" for the totals, "LEER" for a level never won
    std::int32_t lMal = 0; // times won with a recorded result (totals: times raised)
    std::int32_t lBester = 0; // best points (totals: the total)
    std::int32_t lLevelNr = 0; // level number of the last recorded win
    std::int32_t lVorher = 0; // best points before the last recorded win
};
