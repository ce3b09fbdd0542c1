#pragma once
// The score blocks of the scored levels: levels 1 to 8 have a tank term,
// levels 9 and 10 do without.

#include <cstdint>

struct LevelWertung
{
    std::int32_t lBasisPunkte = 0;
    std::int32_t lZeitPunkte = 0; // never positive
    double dTankBezug = 200.0; // both tanks full
    std::int32_t lWegePunkte = 0; // never positive
    std::int32_t lTankPunkte = 0; // 0 with both tanks full, negative below
    std::int32_t lPunktSumme = 0; // at least 1 once scored; 0 after a reset or a lost level
};

struct LevelWertungKurz
{
    std::int32_t lBasisPunkte = 0;
    std::int32_t lZeitPunkte = 0;
    std::int32_t lWegePunkte = 0;
    std::int32_t lPunktSumme = 0;
};
