/*
 * Shared logic for the two pointer gauges: parsing a caption into title, inner label and value
 * prefix; sizing the frame and returning the dial radius; formatting limit and value texts; and
 * drawing a half dial with its pointer. LiesZeigerBeschriftung's result feeds both LegeZeiger and
 * ZeigerWertText. ZeichneZifferBlatt then draws into the frame that LegeZeiger sized, using a
 * value-to-angle function supplied by the caller.
 */
#include "ui/WerteZeiger.h"

#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "ui/CXRahmen.h"
#include "ui/WidgetZeichnen.h"

#include <algorithm>
#include <cmath>

ZeigerBeschriftung LiesZeigerBeschriftung(const CXString& sText)
{
    ZeigerBeschriftung z;
    const int n = sText.GetLength();
    // "#Tank:" gives an empty title, inner label "Tank", prefix "#Tank:" (ignored later because it
    // starts with '#') and no title row. "Druck" gives a title row that is reserved and drawn,
    // with no prefix. "Druck:" becomes the prefix, with no title row.
    z.bRaute = n > 0 && sText[0] == '#';
    const bool bDoppelpunkt = n > 0 && sText[n - 1] == ':';
    z.sTitel = z.bRaute ? CXString() : sText;
    if (z.bRaute)
    {
        z.sInnen = sText.Mid(1);
        if (bDoppelpunkt && z.sInnen.GetLength() > 0)
            z.sInnen = z.sInnen.Left(z.sInnen.GetLength() - 1);
    }
    if (n < 2 || bDoppelpunkt)
        z.sVorsatz = sText;
    z.bTitelZeile = n >= 2 && !bDoppelpunkt;
    const int t = z.sTitel.GetLength();
    z.bTitelZeichnen = t >= 2 && z.sTitel[t - 1] != ':';
    return z;
}

double LegeZeiger(CXRahmen& r, const ZeigerBeschriftung& z, const std::uint8_t& bGrenzen, const double& dBreite,
                  const double& dHoehe, double& dZeigerBreite, double& dZeigerHoehe)
{
    const double b = r.dRand;
    const double h = r.lZeichenHoehe;
    // The width is the largest of three values: title width plus borders, 80 plus borders, and the
    // requested width. With border 3, advance 8 and a 10-character title these are 87 and 86, so
    // for dBreite 50, W is 87, then 88 once made even.
    double W =
        std::max({z.sTitel.GetLength() * static_cast<double>(r.lZeichenSchritt) + 1 + 2 * b, 2 * b + 80, dBreite});
    if (GanzTeil(W) % 2 != 0)
        W += 1.0;
    dZeigerBreite = W;
    // The radius is half the width, but at least 40: W = 88 gives R = 44.
    const double R = std::max(W / 2, 40.0);
    // The height beyond the radius holds the title row when reserved, the limit row when bGrenzen
    // is set, a 2b gap, and the value row unless the caption starts with '#'. With b = 3 and
    // character height 12 this is 21 + 18 + 6 + 18 = 63, so R = 44 needs 107.
    const double v =
        (z.bTitelZeile ? 3 * b + h : b) + (bGrenzen ? 2 * b + h : 0.0) + 2 * b + (z.bRaute ? 0.0 : 2 * b + h);
    dZeigerHoehe = std::max(dHoehe, R + v);
    r.SetzeBreite(W);
    r.SetzeHoehe(dZeigerHoehe);
    r.FuelleHintergrund();
    return R;
}

CXString ZeigerGrenzText(const double& d, const int& lNachkomma) { return ZahlText(NachkommaFormat(lNachkomma), d); }

CXString ZeigerWertText(const ZeigerBeschriftung& z, const double& dWert, const double& dMaximum, const int& lNachkomma)
{
    CXString s;
    if (!z.bRaute && dMaximum > 0.0)
    {
        // Without '#' and with a positive maximum, the value is shown as a percentage of the
        // maximum. With 1 decimal the format is "%0.1f%%", so 25 of 200 prints "12.5%".
        s = ZahlText(NachkommaFormat(lNachkomma) + CXString("%%"), dWert / dMaximum * 100.0);
    }
    else
        s = ZeigerGrenzText(dWert, lNachkomma);
    // A prefix starting with '#' is dropped. Only a plain caption ending in ':' or shorter than
    // two characters is put in front of the value.
    if (!z.sVorsatz.IsEmpty() && z.sVorsatz[0] != '#')
        s = z.sVorsatz + s;
    return s;
}

namespace
{
CXPunkt Polar(const CXPunkt& pk, const double& dWinkel, const double& dAbstand)
{
    CXPunkt p(pk.dX, pk.dY);
    p.BewegePolar(dWinkel, dAbstand);
    return p;
}
}

void ZeichneZeigerLinie(CXRahmen& r, const CXPunkt& pkMitte, const double& dWinkel, const double& dRadius)
{
    CXZeichnen* pZ = r.GibZeichnen();
    if (!pZ)
        return;
    const unsigned char f = r.bHervorgehoben ? 255 : 253;
    // The pointer line reaches one border beyond the radius, past both arcs.
    pZ->FuegeLinieHinzu(klWidgetEbene, klWidgetLayer, klWidgetPrio, pkMitte, Polar(pkMitte, dWinkel, dRadius + r.dRand),
                        f, f, 0);
}

void ZeichneZifferBlatt(CXRahmen& r, const CXPunkt& M, const double& R, const double& dVon, const double& dUnten,
                        const double& dOben, const double& dWert,
                        double (*dWinkel)(const double&, const double&, const double&), const double& dMin,
                        const double& dMax)
{
    CXZeichnen* pZ = r.GibZeichnen();
    if (!pZ)
        return;
    const bool bH = r.bHervorgehoben != 0;
    const double b = r.dRand;
    const double W = r.dBreite;
    const double dLinks = r.pkObenLinks.dX;
    const int E = klWidgetEbene, L = klWidgetLayer, P = klWidgetPrio;
    // Two arcs span the half turn from dVon: the outer one at R, the inner one a border inside,
    // where the marks and ticks end.
    pZ->FuegeBogenHinzu(E, L, P, M, R, dVon, dVon + gdPi, bH ? 251 : 253, 2, 127);
    pZ->FuegeBogenHinzu(E, L, P, M, R - b, dVon, dVon + gdPi, bH ? 222 : 177, 2, 127);
    const unsigned char ucZeile = bH ? 251 : 248;
    // Only a dial whose start angle exceeds 1 radian gets the two extra rows, one and two borders
    // from the centre line.
    if (dVon > 1.0)
    {
        WidgetLinie(pZ, CXPunkt(dLinks, M.dY + b), CXPunkt(dLinks + W, M.dY + b), ucZeile);
        WidgetLinie(pZ, CXPunkt(dLinks, M.dY + 2 * b), CXPunkt(dLinks + W, M.dY + 2 * b), ucZeile);
    }
    pZ->FuegeKreisHinzu(E, L, P, M, static_cast<double>(GanzTeil(2 * b)), bH ? 227 : 255, 2, 127);
    WidgetLinie(pZ, CXPunkt(dLinks, M.dY), CXPunkt(dLinks + W, M.dY), bH ? 201 : 237);
    // A gauge whose maximum equals its minimum has no angles: no marks and no
    // pointer.
    const bool bSpanne = dMax != dMin;
    if (bSpanne)
    {
        WidgetLinie(pZ, M, Polar(M, dWinkel(dUnten, dMin, dMax), R - b), bH ? 227 : 185);
        WidgetLinie(pZ, M, Polar(M, dWinkel(dOben, dMin, dMax), R - b), bH ? 217 : 169);
    }
    pZ->FuegeKreisHinzu(E, L, P, M, static_cast<double>(GanzTeil(b)), ucZeile, 2, 127);
    // Eighteen ticks at π/20 steps leave out both ends of the half turn. Odd ticks are 11% of R −
    // b long and even ticks 17%; with R = 44 and b = 3 that is about 4.5 and 7.0.
    for (int i = 1; i <= 18; ++i)
    {
        const double th = dVon + i * gdPi / 20;
        const double dLaenge = (i % 2 != 0 ? 0.11 : 0.17) * (R - b);
        const CXPunkt a = Polar(M, th, R - b);
        WidgetLinie(pZ, a, Polar(M, th, R - b - dLaenge), i % 2 != 0 ? (bH ? 251 : 253) : (bH ? 222 : 177));
    }
    // The pointer is added last, after the ticks, at the value's angle.
    if (bSpanne)
        ZeichneZeigerLinie(r, M, dWinkel(dWert, dMin, dMax), R);
}
