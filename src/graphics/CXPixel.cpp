/*
 * Reads the target window's size and maps colour values through its active palette, with fixed
 * fallbacks when no window is set.
 */
#include "graphics/CXPixel.h"

#include "graphics/CXSfmlWindow.h"

CXPixel::CXPixel(CXSfmlWindow* pZielFenster) : pFenster(pZielFenster) {}

// The window belongs to the caller.
CXPixel::~CXPixel() = default;

int CXPixel::GibBreite() const { return pFenster ? pFenster->lBreite : 0; }

int CXPixel::GibHoehe() const { return pFenster ? pFenster->lHoehe : 0; }

int CXPixel::GibFarbIndex(const int& farbe) const
{
    // Only the low byte selects the entry, so 0x103 and 3 both read entry 3.
    const int eintrag = farbe & 0xFF;
    if (!pFenster)
        return eintrag;
    return pFenster->GibPalette()[eintrag].bIndex;
}

sf::Color CXPixel::GibRGBA(const int& index) const
{
    if (!pFenster)
        return sf::Color(0, 0, 0, 255);
    return pFenster->GibPalette()[index & 0xFF].GibFarbe();
}
