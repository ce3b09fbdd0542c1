#pragma once
// The two faces of the bitmap font (sizes 9 and 13) as constant data.

#include <cstdint>

// One glyph: lZeilen rows from lErsteZeile downwards, rows relative to the pen
// line (negative above it). Column k of a row is bit (width - 1 - k) of its
// mask. The space is a glyph without rows: it draws nothing but takes a cell.
struct CXGlyphe
{
    int lErsteZeile = 0;
    int lZeilen = 0;
    const std::uint16_t* pMasken = nullptr;
};

// Cell metrics of one font size.
struct CXSchriftMass
{
    int lBreite; // glyph columns 0 .. lBreite-1
    int lOberZeile; // highest row of the cell (negative)
    int lUnterZeile; // lowest row of the cell
    int lVorschub; // pen advance per character
    int lZeilenHoehe; // pen advance per line break
};

class CXGlyphen
{
public:
    // True for the two sizes the bitmap font has (9 and 13).
    static bool HatGroesse(int lGroesse);
    // Metrics of size 9 or 13; null for any other size.
    static const CXSchriftMass* GibMass(int lGroesse);
    // Glyph of character c at size 9 or 13, or null when the size has none
    // for it (also for every other size).
    static const CXGlyphe* GibGlyphe(int lGroesse, unsigned char c);
    // Whether pixel (column, row) of the glyph is set.
    static bool IstGesetzt(const CXGlyphe& g, int lBreite, int lSpalte, int lZeile);
};
