/*
 * Builds and draws a bevelled button bar in one step. The constructor widens the frame to fit the
 * caption, marks the bar selected under the mouse, and then draws the caption and the bevel.
 */
#include "ui/CXBalken.h"

#include "ui/CXBedienung.h"
#include "ui/CXTextFeld.h"
#include "ui/WidgetZeichnen.h"

#include <algorithm>

namespace
{
// Width of a caption in a font: glyph width + (n − 1) × advance.
double TextBreite(const int& lSchrift, const CXString& s)
{
    const bool b13 = lSchrift == 13;
    // Font 13 with "OK" gives 9 + 11 = 20, and other fonts give 7 + 8 = 15.
    return (b13 ? 9.0 : 7.0) + (s.GetLength() - 1) * (b13 ? 11.0 : 8.0);
}
double MindestBreite(const int& lSchrift, const CXString& s, const double& d)
{
    // The 18 extra pixels leave room around the caption, so "OK" in font 13 needs a width of at
    // least 38.
    return std::max(d, TextBreite(lSchrift, s) + 18.0);
}
}

CXBalken::CXBalken(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bGew,
                   const CXPunkt& pkOben, const CXString& sTit, const double& dB, const double& dH,
                   CXBedienung* pBefehle, const std::uint8_t& bF)
    : CXRahmen(pkF, pW, lSchr, static_cast<unsigned char>(gbGrauerRahmenStil ? 250 : 87),
               static_cast<unsigned char>(gbGrauerRahmenStil ? 249 : 61), pkOben, MindestBreite(lSchr, sTit, dB),
               std::max(dH, GibHoeheFuerSchrift(lSchr, 6)), pBefehle, bF, 1, 0, 0, 0)
{
    sTitel = sTit;
    // dBreite and dHoehe hold the frame's size after the minimums above, not the requested dB and
    // dH.
    dBalkenBreite = dBreite;
    dBalkenHoehe = dHoehe;
    bGewaehlt = bGew;
    if (HatMaus(pBefehle) && (bMausUeber || bGezogen))
        bGewaehlt = 1;
    Zeichne();
}

void CXBalken::Zeichne()
{
    if (!sTitel.IsEmpty())
    {
        CXTextFeld feld(pkFenster, pWelt, lSchrift, bGewaehlt, sTitel, pkInnenObenLinks, CXString("<M>"),
                        dBalkenBreite - 2.0 * dRand, dBalkenHoehe - 2.0 * dRand, nullptr, 0);
    }
    CXZeichnen* pZ = GibZeichnen();
    // Light top and left edges with dark bottom and right edges look raised; selection swaps them
    // so the bar looks pressed.
    const unsigned char ucHell = bGewaehlt ? 248 : 251;
    const unsigned char ucDunkel = bGewaehlt ? 251 : 248;
    const CXPunkt& a = pkInnenObenLinks;
    const CXPunkt& c = pkInnenUntenRechts;
    const CXPunkt b(c.dX, a.dY); // top-right
    const CXPunkt d(a.dX, c.dY); // bottom-left
    WidgetLinie(pZ, d, a, ucHell);
    WidgetLinie(pZ, a, b, ucHell);
    WidgetLinie(pZ, b, c, ucDunkel);
    WidgetLinie(pZ, c, d, ucDunkel);
}
