/*
 * Builds and draws a check box in one step. The constructor takes the box corner and size from the
 * frame, widens a very narrow box to a square, applies this frame's click to the tick and then
 * draws rectangles and the tick at once.
 */
#include "ui/CXKlickFeld.h"

#include "ui/CXBedienung.h"
#include "ui/WidgetZeichnen.h"

CXKlickFeld::CXKlickFeld(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bKreuz,
                         const CXPunkt& pkOben, const double& dB, const double& dH, CXBedienung* pBefehle,
                         const std::uint8_t& bF)
    : CXRahmen(pkF, pW, lSchr, bKreuz, pkOben, dB, dH, pBefehle, bF, 1, 0, 0, 0)
{
    pkKastenOben.SetzePunkt(pkOben);
    dKastenBreite = dBreite;
    dKastenHoehe = dHoehe;
    // Example: width 10 and height 50 give 12.5 > 10, so the box becomes 50 wide; the frame's
    // width, mouse test and background are redone for that width.
    if (dHoehe / 4.0 > dBreite)
    {
        dKastenBreite = dHoehe;
        SetzeBreite(dHoehe);
        if (HatMaus(pBefehle) && PruefeMaus(pBefehle))
            PruefeMausInnen(pBefehle);
        FuelleHintergrund();
    }
    pkKastenUnten.SetzeXY(pkKastenOben.dX + dKastenBreite, pkKastenOben.dY + dKastenHoehe);
    bAngekreuzt = bKreuz;
    // The tick colour follows the caller's state, not the flipped one: a box passed as ticked
    // draws in 227 even after a click unticks it.
    lHakenFarbe = bKreuz ? 227 : 255;
    // Mouse action 8 while over or dragging flips only the tick drawn now.
    if ((bMausUeber || bGezogen) && HatMaus(pBefehle) && pBefehle->GibMausAktion() == 8)
        bAngekreuzt = bAngekreuzt ? 0 : 1;
    Zeichne();
}

void CXKlickFeld::Zeichne()
{
    CXZeichnen* pZ = GibZeichnen();
    if (!pZ)
        return;
    const double b = dRand;
    const CXPunkt& o = pkKastenOben;
    const CXPunkt& u = pkKastenUnten;
    // Two nested rectangles, inset by one and by two border widths.
    WidgetRechteck(pZ, CXPunkt(o.dX + b, o.dY + b), CXPunkt(u.dX - b, u.dY - b), 249, 249);
    WidgetRechteck(pZ, CXPunkt(o.dX + 2 * b, o.dY + 2 * b), CXPunkt(u.dX - 2 * b, u.dY - 2 * b), 247, 247);
    if (!bAngekreuzt)
        return;
    // The tick runs from the left edge down to 35 % of the box width at the bottom, then up to the
    // top right corner.
    const CXPunkt t1(o.dX + b, o.dY + 2 * b);
    const CXPunkt t2(o.dX + 0.35 * dKastenBreite, u.dY - b);
    const CXPunkt t3(u.dX - b, o.dY + b);
    WidgetLinie(pZ, t1, t2, lHakenFarbe);
    WidgetLinie(pZ, t2, t3, lHakenFarbe);
}
