#pragma once
// Painter level Pix: single pixels, spans and the fixed mark figures.

#include "graphics/CXPixel.h"

class CXPixel_Pix : public CXPixel
{
public:
    using CXPixel::CXPixel;

    // One vertex at (x + 0.5, y + 0.5) of the collection's Points batch, in the
    // active palette's colour of index farbe, or in explizit when farbe < 0.
    // Not clipped: callers clip. Nothing without window or collection.
    void SetzePixel(CXDrawSfmlDrawCollection* pSammlung, const int& x, const int& y, const int& farbe,
                    const sf::Color& explizit = sf::Color(0, 0, 0, 255));
    // Pixels x .. x+n-1 on row y; n <= 0 draws nothing.
    void SetzeSpanne(CXDrawSfmlDrawCollection* pSammlung, const int& x, const int& y, const int& n, const int& farbe,
                     const sf::Color& explizit = sf::Color(0, 0, 0, 255));
    void SetzeVierPixel(CXDrawSfmlDrawCollection* pSammlung, const int& x1, const int& y1, const int& x2, const int& y2,
                        const int& x3, const int& y3, const int& x4, const int& y4, const int& farbe,
                        const sf::Color& explizit = sf::Color(0, 0, 0, 255));
    // Sixteen (x, y) pairs, as x0, y0, x1, y1, ...
    void SetzeSechzehnPixel(CXDrawSfmlDrawCollection* pSammlung, const int (&aXY)[32], const int& farbe,
                            const sf::Color& explizit = sf::Color(0, 0, 0, 255));

    // Mark of a size code at (x, y): true without drawing when the position
    // misses the margin of codes 1 to 11, else the result of ZeichneMarke.
    bool SetzeMarke(CXDrawSfmlDrawCollection* pSammlung, const int& code, const int& x, const int& y, const int& farbe);
    // SetzeMarke at the point's integer mirrors.
    bool SetzeMarkeAnPunkt(CXDrawSfmlDrawCollection* pSammlung, const int& code, const CXPkt& punkt, const int& farbe);
    // Stores the pen and colour and draws the figure of the code; codes 100 to
    // 209 test their own margins here. False for an undefined code.
    bool ZeichneMarke(CXDrawSfmlDrawCollection* pSammlung, const int& code, const int& x, const int& y,
                      const int& farbe);
};
