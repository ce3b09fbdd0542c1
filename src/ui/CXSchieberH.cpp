/*
 * Lays out and draws a value bar in one pass at construction: the base frame is built and filled
 * without a command table, Lege splits the cross direction into label line, bar and limits line,
 * and Zeichne draws them. The longer side picks the direction, and a vertical bar never has a
 * label. A label that starts with '#' loses the '#' and gets no label height or border spacing.
 * When the parts do not fit, the frame's bottom-right corner is moved so they do.
 */
#include "ui/CXSchieberH.h"

#include "foundation/Mathe.h"
#include "ui/WidgetZeichnen.h"

#include <algorithm>
#include <cmath>

CXSchieberH::CXSchieberH(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bAkt,
                         const CXPunkt& pkOben, const double& dB, const double& dH, const CXString& sBeschr,
                         const double& dRaum, const double& dW, const int& lNk, const double& dMin, const double& dMax,
                         const std::uint8_t& bF)
    : CXRahmen(pkF, pW, lSchr, 0, pkOben, dB, dH, nullptr, bF, 1, 0, 0, 0)
{
    // The base got no command table, so hover is never set; its background is filled again in Lege
    // once the size is final.
    SetzeVorgaben();
    Lege(bAkt, sBeschr, dRaum, dW, lNk, dMin, dMax);
    Zeichne();
}

void CXSchieberH::SetzeVorgaben()
{
    sBeschriftung.Empty();
    dLaenge = dQuer = dBeschriftungsRaum = dBeschriftungsHoehe = dWerteHoehe = dBalkenDicke = 0.0;
    dWert = dMinimum = dMaximum = 0.0;
    lNachkommaStellen = 0;
    bWaagrecht = 1;
}

void CXSchieberH::Lege(const std::uint8_t& bAkt, const CXString& sBeschr, const double& dRaum, const double& dW,
                       const int& lNk, const double& dMin, const double& dMax)
{
    const double b = dRand;
    // A frame wider than high is horizontal; equal sides make it vertical, which drops the label
    // and its space.
    bWaagrecht = dBreite > dHoehe ? 1 : 0;
    if (bWaagrecht)
    {
        dLaenge = dBreite;
        dQuer = dHoehe;
        dBeschriftungsRaum = dRaum;
        sBeschriftung = sBeschr;
    }
    else
    {
        dLaenge = dHoehe;
        dQuer = dBreite;
        dBeschriftungsRaum = 0.0;
        sBeschriftung.Empty();
    }
    double dExtra = 0.0;
    if (!sBeschriftung.IsEmpty() && sBeschriftung[0] != '#')
    {
        // E.g. space 20 with border 3 gives label height 14 and value height max(8, trunc(11.2)) =
        // 11; a 60-high frame leaves 60 − 12 − 14 − 11 = 23 for the bar. A space too small for an
        // 8-pixel label is widened to two borders plus 8.
        dBeschriftungsHoehe = dBeschriftungsRaum - 2 * b;
        if (dBeschriftungsHoehe < 8.0)
        {
            dBeschriftungsHoehe = 8.0;
            dBeschriftungsRaum = 2 * b + 8.0;
        }
        dWerteHoehe = std::max(8.0, std::trunc(dBeschriftungsHoehe * 0.8));
        dBalkenDicke = dQuer - 4 * b - dBeschriftungsHoehe - dWerteHoehe;
        // A bar thinner than 8 is raised to 8 and dQuer is cleared, which forces the recompute
        // below.
        if (dBalkenDicke < 8.0)
        {
            dBalkenDicke = 8.0;
            dQuer = 0.0;
        }
        dExtra = 4 * b;
    }
    else
    {
        // With no label or a '#' label the bar takes the whole cross size; a '#' label also clears
        // dQuer to force the recompute.
        dBalkenDicke = dQuer;
        if (!sBeschriftung.IsEmpty())
        {
            sBeschriftung = sBeschriftung.Mid(1);
            dQuer = 0.0;
        }
    }
    // The parts are summed; a larger frame gives its surplus to the bar, otherwise the frame is
    // resized to fit. E.g. 8 + 12 + 8 + 8 = 36 against a 30-high frame sets its height to 36.
    if (!(dQuer > 0.0))
    {
        dQuer = dBeschriftungsHoehe + dExtra + dBalkenDicke + dWerteHoehe;
        const double dRahmenQuer = bWaagrecht ? dHoehe : dBreite;
        if (dRahmenQuer > dQuer)
        {
            dQuer = dRahmenQuer;
            dBalkenDicke = dQuer - dExtra - dBeschriftungsHoehe - dWerteHoehe;
        }
        else if (bWaagrecht)
            SetzeUntenRechts(CXPunkt(pkObenLinks.dX + dLaenge, pkObenLinks.dY + dQuer));
        else
            SetzeUntenRechts(CXPunkt(pkObenLinks.dX + dQuer, pkObenLinks.dY + dLaenge));
    }
    // Filled after the layout so the background covers any corrected size.
    FuelleHintergrund();
    dWert = dW;
    dMinimum = dMin;
    dMaximum = dMax;
    lNachkommaStellen = lNk;
    bAktiv = bAkt;
}

double CXSchieberH::GibFuellLaenge() const
{
    // The full length leaves one border plus one pixel: length 200, border 3 gives 196, and value
    // 5 in 0 to 10 fills 98. Out-of-range values draw the least length 1.
    const double dVoll = dLaenge - (dRand + 1.0);
    if (!(dMinimum <= dWert && dWert <= dMaximum))
        return 1.0;
    // An empty range fills the least length instead of dividing by zero.
    if (!(dMaximum > dMinimum))
        return 1.0;
    const double d = (dWert - dMinimum) / (dMaximum - dMinimum) * dVoll;
    return std::max(1.0, std::min(d, dVoll));
}

void CXSchieberH::Zeichne()
{
    CXZeichnen* pZ = GibZeichnen();
    if (!pZ)
        return;
    const double b = dRand;
    const double f = GibFuellLaenge();
    const CXPunkt& o = pkObenLinks;
    CXPunkt p0, p1, p2, f1, f2, m1, m2;
    if (bWaagrecht)
    {
        // Horizontal: the bar starts below the label space with its fill inset 2 pixels, and the
        // limits line sits one border below the bar.
        p0.SetzeXY(o.dX, o.dY + dBeschriftungsRaum);
        p1.SetzeXY(p0.dX + dLaenge, p0.dY);
        p2.SetzeXY(p1.dX, p1.dY + dBalkenDicke);
        f1.SetzeXY(p0.dX + 2, p0.dY + 2);
        f2.SetzeXY(f1.dX + f, f1.dY + dBalkenDicke - b - 1);
        m1.SetzeXY(o.dX + b, o.dY + dBeschriftungsRaum + dBalkenDicke + b);
        m2.SetzeXY(m1.dX + dLaenge - 2 * b, m1.dY + dWerteHoehe);
    }
    else
    {
        p0.SetzeXY(o.dX + dBeschriftungsRaum, o.dY);
        p1.SetzeXY(p0.dX, p0.dY + dLaenge);
        p2.SetzeXY(p1.dX + dBalkenDicke, p1.dY);
        // Vertical: the fill starts 2 pixels above the bar's bottom end and grows upward.
        f1.SetzeXY(p1.dX + 2, p1.dY - 2);
        f2.SetzeXY(f1.dX + dBalkenDicke - b - 1, f1.dY - f);
        m1.SetzeXY(o.dX + dBeschriftungsRaum + dBalkenDicke + b, o.dY + b);
        m2.SetzeXY(m1.dX + dWerteHoehe, m1.dY + dLaenge - 2 * b);
    }
    // The outer box runs from the bar's start across the bar to four borders beyond the far corner
    // of the limits line.
    WidgetRechteck(pZ, p0, CXPunkt(p1.dX, m2.dY + 4 * b), lRandFarbe, lFuellFarbe);
    const bool g = gbGrauerRahmenStil != 0;
    // An active bar takes the stronger pair; an inactive one uses the frame's default hover
    // colours, grey indexes in the grey style.
    const unsigned char ucBalkenRand = bAktiv ? (g ? 247 : 11) : (g ? 250 : 88);
    const unsigned char ucBalkenFuell = bAktiv ? (g ? 248 : 9) : (g ? 249 : 37);
    WidgetRechteck(pZ, p0, p2, ucBalkenRand, ucBalkenFuell);
    // The fill's outline and fill colours swap with bAktiv.
    WidgetRechteck(pZ, f1, f2, bAktiv ? 45 : 66, bAktiv ? 66 : 45);
    if (sBeschriftung.IsEmpty())
        return;
    CXString sZeile;
    static const char* const kFormate[] = {"%s= %0.1f", "%s= %0.2f", "%s= %0.3f",
                                           "%s= %0.4f", "%s= %0.5f", "%s= %0.6f"};
    // 0 decimals prints the whole part, 1 to 6 pick a table format, any other count prints 12
    // decimals; e.g. label "Gain", 2 decimals and 0.5 give "Gain= 0.50".
    if (lNachkommaStellen == 0)
        sZeile.Format("%s= %d", sBeschriftung.GetBuffer(), GanzTeil(dWert));
    else if (lNachkommaStellen >= 1 && lNachkommaStellen <= 6)
        sZeile.Format(kFormate[lNachkommaStellen - 1], sBeschriftung.GetBuffer(), dWert);
    else
        sZeile.Format("%s= %0.12f", sBeschriftung.GetBuffer(), dWert);
    WidgetText(pZ, sZeile, "LO", CXPunkt(o.dX + b, o.dY + b), lSchrift, 255, 3);
    CXString sMin, sMax;
    // Limits print as whole numbers for 0 decimals, otherwise always with three decimals whatever
    // the count.
    if (lNachkommaStellen == 0)
    {
        sMin.Format("%d", GanzTeil(dMinimum));
        sMax.Format("%d", GanzTeil(dMaximum));
    }
    else
    {
        sMin.Format("%0.3f", dMinimum);
        sMax.Format("%0.3f", dMaximum);
    }
    WidgetText(pZ, sMin, "LO", m1, lSchrift, 255, 3);
    WidgetText(pZ, sMax, "RO", m2, lSchrift, 255, 3);
}
