#pragma once
// Painter level Txt: text in the program's bitmap font (sizes 9 and 13), and
// glyph rows given as texts of '0' and '1'.

#include "graphics/CXPixel_Pol.h"

class CXString;

class CXPixel_Txt : public CXPixel_Pol
{
public:
    using CXPixel_Pol::CXPixel_Pol;

    // Draws text with its first cell at pen (x, y) (column 0, pen line) in
    // size 9 or 13, glyphs in palette colour vg, with a background box per
    // cell in colour hg unless hg is 3 or equal to vg. A newline returns to x
    // one line lower; "\f(n)" switches the glyph colour to n, and n below 4
    // restores the colour saved by the last switch. Cells that would leave the
    // window are skipped. Sets lStiftX, lStiftY, lFarbe and lHgFarbe in every
    // case; false (nothing drawn) for any other size.
    bool ZeichneText(CXDrawSfmlDrawCollection* pSammlung, const CXString& text, const int& x, const int& y,
                     const int& groesse, const unsigned char& vg, const unsigned char& hg);

    // One glyph row given as text: every '1' at position i puts the pixel
    // (x + i, y - zeile) with colour index farbe (negative: opaque black);
    // every other character leaves its pixel alone. Always true.
    bool ZeichneGlyphenZeile(CXDrawSfmlDrawCollection* pSammlung, const int& zeile, const CXString& bits,
                             const int& farbe, const int& y, const int& x);

private:
    // The glyph of c at the pen in lFarbe, row runs as spans.
    void ZeichneGlyphe(CXDrawSfmlDrawCollection* pSammlung, int groesse, unsigned char c, int x, int y);
};
