#pragma once
// Root of the painter chain (CXPixel <- CXPixel_Pix <- CXPixel_Lin <-
// CXPixel_Drk <- CXPixel_Rek <- CXPixel_Sek <- CXPixel_Bog <- CXPixel_Eli <-
// CXPixel_Pol <- CXPixel_Txt <- CXMalen <- CXMalenSfml): the target window,
// its size, colour lookup in the active palette and the pen and colour state
// shared by the rasteriser and the bitmap font. The destructor is the only
// virtual operation of the whole chain.

#include <SFML/Graphics/Color.hpp>

class CXSfmlWindow;
class CXDrawSfmlDrawCollection;
class CXPkt;
class CXPunkt;

class CXPixel
{
public:
    explicit CXPixel(CXSfmlWindow* pZielFenster = nullptr);
    CXPixel(const CXPixel&) = delete;
    CXPixel& operator=(const CXPixel&) = delete;
    virtual ~CXPixel();

    // The target window (may be null).
    CXSfmlWindow* GibFenster() const { return pFenster; }
    // Window size in pixels, read from the window at each call; 0 without one.
    int GibBreite() const;
    int GibHoehe() const;

    // The index byte stored in entry farbe (its low byte) of the active
    // palette: the colour index every drawing operation works with. Without a
    // window the low byte itself.
    int GibFarbIndex(const int& farbe) const;
    // RGBA colour of an entry of the active palette; opaque black without window.
    sf::Color GibRGBA(const int& index) const;

    // Pen position of the mark or text being drawn.
    int lStiftX = 0;
    int lStiftY = 0;
    // Resolved colour index of the line, mark or text being drawn.
    int lFarbe = 0;
    // Text colour saved by a colour escape, and the text background colour.
    int lFarbeGemerkt = 0;
    int lHgFarbe = 0;
    // Rows, columns and dots the rasteriser has walked so far (never reset by
    // the painter). Figures far bigger than the window must cost only what
    // can be visible; tests check that on this count instead of the clock.
    long long llSchritte = 0;

protected:
    CXSfmlWindow* pFenster = nullptr;
};
