#pragma once
// Palette part of the main window: the two 256-entry palettes, the colour
// ramps and the window's size and centre.

#include "foundation/CXPkt.h"
#include "foundation/CXString.h"

#include <SFML/Graphics/Color.hpp>

#include <cstdint>

class CXFarbTab;

// One palette entry: the entry's own index, then its colour.
struct CXPalettenEintrag
{
    std::uint8_t bIndex;
    std::uint8_t bRot;
    std::uint8_t bGruen;
    std::uint8_t bBlau;
    std::uint8_t bAlpha;

    sf::Color GibFarbe() const { return sf::Color(bRot, bGruen, bBlau, bAlpha); }
    bool GleicheFarbe(const CXPalettenEintrag& o) const
    {
        return bRot == o.bRot && bGruen == o.bGruen && bBlau == o.bBlau && bAlpha == o.bAlpha;
    }
};
static_assert(sizeof(CXPalettenEintrag) == 5, "a palette entry is five packed bytes");

// Palette part of the main window.
class CXPxlDrw
{
public:
    CXPxlDrw();
    CXPxlDrw(const CXPxlDrw&) = delete;
    CXPxlDrw& operator=(const CXPxlDrw&) = delete;
    virtual ~CXPxlDrw();

    CXPalettenEintrag tabDunkel[256];
    CXPalettenEintrag tabHell[256];
    CXFarbTab* pFarbTab = nullptr;
    std::uint8_t bHell = 0; // 1: the light table is active
    CXPkt pkGroesse; // window width, height
    CXPkt pkMitte; // window centre
    CXString sModus; // drawing mode name for the statistics overlay
};
