#pragma once
// Painter level Sek: flat-topped hexagons.

#include "graphics/CXPixel_Rek.h"

class CXPixel_Sek : public CXPixel_Rek
{
public:
    using CXPixel_Rek::CXPixel_Rek;

    // Regular hexagon with horizontal top and bottom sides at half height d
    // about (cx, cy); filled when fuellung is above 3. Always true.
    bool ZeichneSechsEck(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy, const int& d,
                         const int& farbe, const int& fuellung);
};
