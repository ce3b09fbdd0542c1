#pragma once
// Painter level Bog: circles (outline, dashed, filled) and arcs (solid and
// dotted). Circles are rasterised row by row from the painter's square-root
// table, arcs as short lines or dots along the curve.

#include "graphics/CXPixel_Sek.h"

class CXPixel_Bog : public CXPixel_Sek
{
public:
    using CXPixel_Sek::CXPixel_Sek;

    // Entries: true without drawing when the circle encloses the whole window;
    // otherwise the row rasteriser's result (false for r <= 0 or a circle
    // wholly outside the window).
    bool ZeichneKreis(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const int& r, const int& farbe);
    bool ZeichneKreisGestrichelt(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const int& r,
                                 const int& farbe, const int& stil);
    // With a real fill (index above 3) the enclosing test is skipped.
    bool ZeichneKreisGefuellt(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const int& r, const int& farbe,
                              const int& fuellung);

    // Arc from angle start to angle ende (radians, the turn toward increasing
    // angles) as lines of 2 degrees; false when no line was drawn.
    bool ZeichneBogen(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const double& r, const double& start,
                      const double& ende, const int& farbe);
    // The same arc as dots (marks of size code 1) spaced by the style's dash length.
    bool ZeichneBogenGepunktet(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const double& r,
                               const double& start, const double& ende, const int& farbe, const int& stil);

    // Row rasterisers of the circles.
    bool ZieheKreisRand(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy, const int& r,
                        const int& farbe);
    bool ZieheKreisRandGestrichelt(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy, const int& r,
                                   const int& farbe, const int& stil);
    bool ZieheKreisFlaeche(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy, const int& r,
                           const int& farbe, const int& fuellung);

protected:
    // The rows of a circle (rx == ry) or an axis-aligned ellipse, shared by the
    // circles and the ellipses: outline (fuellung < 0), filled outline, or
    // dashed outline (stil != 0). False when rejected.
    enum class Rand
    {
        Voll,
        Gestrichelt,
        Gefuellt
    };
    bool ZieheRundeZeilen(CXDrawSfmlDrawCollection* pSammlung, int cx, int cy, int rx, int ry, int farbe, Rand art,
                          int fuellung, int stil);
    // Half-width of row i: table lookup of a circle (rx == ry) or an ellipse row.
    long long HalbeBreite(long long i, int rx, int ry) const;
    // True when the curve of radius r about (cx, cy) runs wholly outside the
    // window because it encloses it.
    bool UmschliesstFenster(const double& cx, const double& cy, const double& r) const;

    // Square-root table of the painter (1024 entries), set by CXMalen.
    const double* pWurzelTabelle = nullptr;
};
