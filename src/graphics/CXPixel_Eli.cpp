/*
 * Puts rings of marks around ellipses given by a focus or a centre, and draws axis-aligned
 * ellipses by passing centre and radii to the row rasteriser ZieheRundeZeilen with a border mode.
 * The two ring entry points differ only in the flag they pass to ZeichneEllipsenRing, which picks
 * the polar form about the focus or about the centre. The axis-aligned Zeichne variants skip
 * drawing when the ellipse encloses the window, then call the matching Ziehe variant.
 */
#include "graphics/CXPixel_Eli.h"

#include "foundation/Mathe.h"
#include "foundation/CXPkt.h"

#include <algorithm>
#include <cmath>

bool CXPixel_Eli::ZeichneEllipsenRing(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& bezug, bool bBrennPunkt,
                                      const double& a, const double& b, const double& c, const double& phi, int n,
                                      int groesse, int farbe)
{
    // A focus at or beyond the vertex (c >= a) describes no ellipse: its
    // radii would be infinite or negative, so no mark is put.
    if (!(a > 0.0) || !(std::fabs(c) < a) || !std::isfinite(b) || !std::isfinite(phi))
        return true;
    // Eccentricity e and semi-latus rectum L. Example: a = 5, b = 3, c = 4 gives e = 0.8 and L =
    // 1.8.
    const double e = c / a;
    const double L = b * b / a;
    // No point count (or a negative one) puts the one mark at angle 0.
    const double schritt = n > 0 ? gdZweiPi / static_cast<double>(n) : INFINITY;
    double theta = 0.0;
    // A do-while puts at least one mark; with an infinite step, theta leaves the range after the
    // first mark.
    do
    {
        double rho;
        // Polar form about the focus: at theta = 0 the example gives rho = 1.8 / 1.8 = 1, the
        // vertex distance a - c.
        if (bBrennPunkt)
            rho = L / (e * std::cos(theta) + 1.0);
        else
        {
            const double k = std::cos(theta);
            // Polar form about the centre, rho² = b² / (1 - e² cos² theta): at theta = 0 the
            // example gives 9 / 0.36 = 25, so rho = 5 = a.
            rho = std::sqrt(b * b / (1.0 - e * e * k * k));
        }
        // Theta is measured from the major axis, so the ring is turned by phi before the mark is
        // placed.
        const double winkel = phi + theta;
        const int x = Runde(bezug.dX + rho * CosExakt(winkel));
        const int y = Runde(bezug.dY + rho * SinExakt(winkel));
        if (groesse == 1)
            SetzeMarke(pSammlung, 1, x, y, farbe);
        else
            ZeichneMarke(pSammlung, groesse, x, y, farbe);
        theta += schritt;
    } while (theta < gdZweiPi);
    return true;
}

bool CXPixel_Eli::ZeichneEllipseBrennPunkt(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& fokus, const double& a,
                                           const double& b, const double& c, const double& phi, const int& n,
                                           const int& groesse, const int& farbe)
{
    return ZeichneEllipsenRing(pSammlung, fokus, true, a, b, c, phi, n, groesse, farbe);
}

bool CXPixel_Eli::ZeichneEllipseMittelPunkt(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const double& a,
                                            const double& b, const double& c, const double& phi, const int& n,
                                            const int& groesse, const int& farbe)
{
    return ZeichneEllipsenRing(pSammlung, mitte, false, a, b, c, phi, n, groesse, farbe);
}

bool CXPixel_Eli::ZieheAchsenEllipseRand(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy,
                                         const int& rx, const int& ry, const int& farbe)
{
    // The three Ziehe variants differ only in the border mode and in whether fuellung or stil
    // fills the last two arguments.
    return ZieheRundeZeilen(pSammlung, cx, cy, rx, ry, farbe, Rand::Voll, 0, 0);
}

bool CXPixel_Eli::ZieheAchsenEllipseRandGestrichelt(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy,
                                                    const int& rx, const int& ry, const int& farbe, const int& stil)
{
    return ZieheRundeZeilen(pSammlung, cx, cy, rx, ry, farbe, Rand::Gestrichelt, 0, stil);
}

bool CXPixel_Eli::ZieheAchsenEllipseFlaeche(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy,
                                            const int& rx, const int& ry, const int& farbe, const int& fuellung)
{
    return ZieheRundeZeilen(pSammlung, cx, cy, rx, ry, farbe, Rand::Gefuellt, fuellung, 0);
}

bool CXPixel_Eli::ZeichneAchsenEllipse(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const int& rx,
                                       const int& ry, const int& farbe)
{
    if (UmschliesstFenster(mitte.lX, mitte.lY, std::min(rx, ry)))
        return true;
    return ZieheAchsenEllipseRand(pSammlung, mitte.lX, mitte.lY, rx, ry, farbe);
}

bool CXPixel_Eli::ZeichneAchsenEllipseGestrichelt(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte,
                                                  const int& rx, const int& ry, const int& farbe, const int& stil)
{
    if (UmschliesstFenster(mitte.lX, mitte.lY, std::min(rx, ry)))
        return true;
    return ZieheAchsenEllipseRandGestrichelt(pSammlung, mitte.lX, mitte.lY, rx, ry, farbe, stil);
}
