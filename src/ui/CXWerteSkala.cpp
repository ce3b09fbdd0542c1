/*
 * Draws a vertical value bar in a frame with an optional caption, optional max/min labels, ticks,
 * two marks and a value marker. ZeichneSkala stores all inputs, sizes the frame from them and
 * fixes pkOben and pkUnten, the top and bottom of the bar. Hoehe maps a value linearly onto the
 * distance between these points, and both ZeichneSkala and ZeichneWertMarke use it. For this
 * reason ZeichneWertMarke needs ZeichneSkala to have run first. The frame is built without input.
 */
#include "ui/CXWerteSkala.h"

#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "ui/WidgetZeichnen.h"

#include <algorithm>
#include <cmath>

CXWerteSkala::CXWerteSkala(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bHervor,
                           const CXPunkt& pkO, const double& dB, const double& dH, const CXString& sS,
                           const CXString& sT, const double& dW, const int& lNk, const double& dMin, const double& dMax,
                           const std::uint8_t& bGr, const double& dUnten, const double& dOben, const std::uint8_t& bF)
    : CXRahmen(pkF, pW, lSchr, bHervor, pkO, dB, dH, nullptr, bF, 1, 0, 0, 0)
{
    Zuruecksetzen();
    ZeichneSkala(pkO, dH, sS, sT, dW, lNk, dMin, dMax, bGr, dUnten, dOben);
}

void CXWerteSkala::Zuruecksetzen()
{
    sSeite.Empty();
    sTitel.Empty();
    // These points stay unset until ZeichneSkala places the bar.
    pkUnten.SetzePunkt(gpkUngesetzt);
    pkOben.SetzePunkt(gpkUngesetzt);
    dSkalaBreite = dSkalaHoehe = dLaenge = dWert = dMinimum = dMaximum = dUntereMarke = dObereMarke = 0.0;
    lNachkomma = 0;
    bGrenzen = 0;
}

int CXWerteSkala::TeilStriche(const double& d)
{
    // The value is capped at 10 before GanzTeil and the count is raised to at least 2; an odd
    // count such as 5 becomes 6, so the ticks alternate evenly.
    int k = GanzTeil(std::min(d, 10.0));
    k = std::max(k, 2);
    if (k % 2 != 0)
        ++k;
    return k;
}

// The mapping is linear: with range 0..100 and dLaenge 200, a value of 25 maps to 50 above the
// bottom. Callers skip it when dMaximum equals dMinimum.
double CXWerteSkala::Hoehe(const double& d) const { return dLaenge * (d - dMinimum) / (dMaximum - dMinimum); }

void CXWerteSkala::Strich(const double& y, const double& dHalb, const unsigned char& ucFarbe)
{
    WidgetLinie(GibZeichnen(), CXPunkt(pkUnten.dX - dHalb, y), CXPunkt(pkUnten.dX + dHalb, y), ucFarbe);
}

void CXWerteSkala::ZeichneSkala(const CXPunkt& pkP, const double& dH, const CXString& sS, const CXString& sT,
                                const double& dW, const int& lNk, const double& dMin, const double& dMax,
                                const std::uint8_t& bGr, const double& dUnten, const double& dOben)
{
    const double b = dRand;
    const double h = lZeichenHoehe;
    const double s = lZeichenSchritt;
    sSeite = sS;
    sTitel = sT;
    dWert = dW;
    dMinimum = dMin;
    dMaximum = dMax;
    lNachkomma = lNk;
    bGrenzen = bGr;
    // Marks are pulled into the range; if they end up equal, for example both 50 on 0..100, the
    // upper mark moves to the maximum.
    dUntereMarke = std::max(dMin, dUnten);
    dObereMarke = std::min(dOben, dMax);
    if (dObereMarke == dUntereMarke)
        dObereMarke = dMax;
    const CXString sFormat = NachkommaFormat(lNachkomma);
    const bool bLinks = sSeite == "Li";
    // A caption needs at least two characters, and c is then its row height, 2b + h.
    const bool bTitel = sTitel.GetLength() >= 2;
    const double c = bTitel ? 2 * b + h : 0.0;
    const double dTitelMin = bTitel ? sTitel.GetLength() * s + 1 : 0.0;
    double t = 40.0;
    double r = c;
    const CXString sMax = ZahlText(sFormat, dMaximum);
    const CXString sMin = ZahlText(sFormat, dMinimum);
    // With limit labels the column widens to the longer label plus one character, at least 40. r
    // reserves room for the caption (or one border if there is none) plus two label rows.
    if (bGrenzen)
    {
        t = std::max({(sMax.GetLength() + 1) * s, (sMin.GetLength() + 1) * s, 40.0});
        r = (c < 0.15 ? b : c) + 2 * (2 * b + h);
    }
    // The height is at least one text row plus 40 plus r, so the bar is never shorter than 40.
    // Example: h 8, b 2, no caption, limits on: r = 2 + 2·12 = 26, a requested 60 becomes 75 and
    // dLaenge = 75 − 26 − 9 = 40.
    dSkalaHoehe = std::max(dH, (h + 1) + 40 + r);
    dLaenge = dSkalaHoehe - r - (h + 1);
    dSkalaBreite = std::max(t, dTitelMin);
    SetzeBreite(dSkalaBreite);
    SetzeHoehe(dSkalaHoehe);
    FuelleHintergrund();

    CXZeichnen* pZ = GibZeichnen();
    const bool bH = bHervorgehoben != 0;
    const unsigned char ucText = bH ? 227 : 255;
    const unsigned char ucLinie = bH ? 251 : 248;
    const double W = dSkalaBreite;
    double T = pkP.dY;
    if (bTitel)
    {
        WidgetText(pZ, sTitel, "MO", CXPunkt(pkP.dX + W / 2, pkP.dY + b), lSchrift, ucText, 3);
        WidgetLinie(pZ, CXPunkt(pkP.dX, pkP.dY + c), CXPunkt(pkP.dX + W, pkP.dY + c), ucLinie);
        T = pkP.dY + c;
    }
    // Side "Li" puts the bar column at the left edge; any other side puts it at the right edge.
    const double x0 = bLinks ? pkP.dX : pkP.dX + W - t;
    const double xm = x0 + t / 2;
    if (bGrenzen)
    {
        // xi is the column edge that faces the rest of the frame, where the vertical separators
        // beside the labels run.
        const double xi = bLinks ? x0 + t : x0;
        WidgetText(pZ, sMax, "MO", CXPunkt(xm, T + b), lSchrift, ucText, 3);
        const double y1 = T + 2 * b + h;
        WidgetLinie(pZ, CXPunkt(x0, y1), CXPunkt(x0 + t, y1), ucLinie);
        WidgetLinie(pZ, CXPunkt(xi, y1), CXPunkt(xi, T), ucLinie);
        // The bar starts half a text row inside each limit line; y2 − y1 adds h + 1, so pkUnten.dY
        // − pkOben.dY is exactly dLaenge.
        pkOben.SetzeXY(xm, y1 + (h + 1) / 2);
        const double y2 = y1 + dLaenge + h + 1;
        WidgetLinie(pZ, CXPunkt(x0, y2), CXPunkt(x0 + t, y2), ucLinie);
        pkUnten.SetzeXY(xm, y2 - (h + 1) / 2);
        WidgetLinie(pZ, CXPunkt(xi, y2), CXPunkt(xi, y2 + 2 * b + h), ucLinie);
        WidgetText(pZ, sMin, "MO", CXPunkt(xm, y2 + b), lSchrift, ucText, 3);
    }
    else
    {
        pkOben.SetzeXY(pkP.dX + t / 2, T + (h + 1) / 2);
        pkUnten.SetzeXY(pkOben.dX, pkOben.dY + dLaenge);
    }
    const unsigned char ucMitte = bH ? 222 : 177;
    const unsigned char ucSeite = bH ? 253 : 251;
    WidgetLinie(pZ, pkOben, pkUnten, ucMitte);
    WidgetLinie(pZ, CXPunkt(pkOben.dX - b, pkOben.dY), CXPunkt(pkUnten.dX - b, pkUnten.dY), ucSeite);
    WidgetLinie(pZ, CXPunkt(pkOben.dX + b, pkOben.dY), CXPunkt(pkUnten.dX + b, pkUnten.dY), ucSeite);
    const int k = TeilStriche(dWert);
    const double dSchritt = dLaenge / k;
    // k + 1 ticks run from bottom to top; even ticks get half width 2b and odd ones 3b, in
    // different colours.
    for (int i = 0; i <= k; ++i)
        Strich(pkUnten.dY - i * dSchritt, i % 2 == 0 ? 2 * b : 3 * b, i % 2 == 0 ? ucSeite : ucMitte);
    // An empty range has no mapping of values to heights: no marks, no marker.
    if (!(dMaximum != dMinimum))
        return;
    // Marks are drawn at the given lower and upper values, the upper one slightly wider.
    Strich(pkUnten.dY - Hoehe(dUnten), 0.3 * t, bH ? 227 : 185);
    Strich(pkUnten.dY - Hoehe(dOben), 0.4 * t, bH ? 217 : 169);
    ZeichneWertMarke(dWert);
}

void CXWerteSkala::ZeichneWertMarke(const double& dW)
{
    CXZeichnen* pZ = GibZeichnen();
    // Nothing is drawn without a drawing surface, with an empty range, or for a value above the
    // upper mark.
    if (!pZ || !(dMaximum != dMinimum))
        return;
    const double b = dRand;
    const double d = Hoehe(dW);
    if (dW > dObereMarke)
        return;
    const CXPunkt pkMarke(pkUnten.dX, pkUnten.dY - d);
    // dHalbeSpanne is half the width of the range, for example 40 on 20..100. It picks the dot
    // colour and whether the rounded value text sits 3b below or 4b above the dot.
    const double dHalbeSpanne = (dMaximum - dMinimum) / 2;
    pZ->FuegePixelHinzu(klWidgetEbene, klWidgetLayer, klWidgetPrio, 11, pkMarke, dW < dHalbeSpanne ? 217 : 222);
    const double dVersatz = dW > dHalbeSpanne ? 3 * b : -4 * b;
    WidgetPixelText(pZ, ZahlText(CXString("%0.0f"), dW), "MM", CXPunkt(pkMarke.dX, pkMarke.dY + dVersatz), lSchrift,
                    255, 248);
    // Below the lower mark the value is repeated with full decimals beside the dot, to the right
    // for side "Li" and to the left otherwise, on a background chosen from the highlight flag and
    // gbGrauerRahmenStil.
    if (dW < dUntereMarke)
    {
        const bool bLinks = sSeite == "Li";
        const bool g = gbGrauerRahmenStil != 0;
        const unsigned char ucHg = bHervorgehoben ? (g ? 249 : 9) : (g ? 250 : 11);
        const CXPunkt pk(pkMarke.dX + (bLinks ? 5 * b : -5 * b), pkMarke.dY - lZeichenHoehe / 2.0);
        WidgetText(pZ, ZahlText(NachkommaFormat(lNachkomma), dW), bLinks ? "LO" : "RO", pk, lSchrift,
                   bHervorgehoben ? 227 : 255, ucHg);
    }
}
