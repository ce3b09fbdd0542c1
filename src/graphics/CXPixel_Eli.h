#pragma once
// Painter level Eli: ellipses by focal point or by centre (rings of marks)
// and axis-aligned ellipses with two radii (outline, dashed, filled).

#include "graphics/CXPixel_Bog.h"

class CXPixel_Eli : public CXPixel_Bog
{
public:
    using CXPixel_Bog::CXPixel_Bog;

    // n marks of size code groesse around the ellipse with semi-axes a, b,
    // centre-to-focus distance c and major axis direction phi, placed about
    // the focus (or the centre). No marks when the values describe no ellipse
    // (c >= a, a <= 0). Always true.
    bool ZeichneEllipseBrennPunkt(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& fokus, const double& a,
                                  const double& b, const double& c, const double& phi, const int& n, const int& groesse,
                                  const int& farbe);
    bool ZeichneEllipseMittelPunkt(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const double& a,
                                   const double& b, const double& c, const double& phi, const int& n,
                                   const int& groesse, const int& farbe);

    // Axis-aligned ellipse: true without drawing when it encloses the window
    // (tested with the smaller radius), else the row rasteriser's result.
    bool ZeichneAchsenEllipse(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const int& rx, const int& ry,
                              const int& farbe);
    bool ZeichneAchsenEllipseGestrichelt(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const int& rx,
                                         const int& ry, const int& farbe, const int& stil);
    bool ZieheAchsenEllipseFlaeche(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy, const int& rx,
                                   const int& ry, const int& farbe, const int& fuellung);

    bool ZieheAchsenEllipseRand(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy, const int& rx,
                                const int& ry, const int& farbe);
    bool ZieheAchsenEllipseRandGestrichelt(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy,
                                           const int& rx, const int& ry, const int& farbe, const int& stil);

private:
    bool ZeichneEllipsenRing(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& bezug, bool bBrennPunkt, const double& a,
                             const double& b, const double& c, const double& phi, int n, int groesse, int farbe);
};
