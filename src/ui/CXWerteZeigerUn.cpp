/*
 * Draws a half-dial gauge whose arc hangs below its centre, with the limit and title rows
 * underneath it. It takes the same steps as the upper gauge: reset, label parsing, radius from
 * UebernimmZeiger, then the dial drawn with its own Winkel. The layout is built downward from the
 * top edge, with T tracking the next free row.
 */
#include "ui/CXWerteZeigerUn.h"

#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "ui/WerteZeiger.h"
#include "ui/WidgetZeichnen.h"

CXWerteZeigerUn::CXWerteZeigerUn(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bHervor,
                                 const CXPunkt& pkO, const double& dB, const double& dH, const CXString& sText,
                                 const double& dW, const int& lNk, const double& dMin, const double& dMax,
                                 const std::uint8_t& bGr, const double& dUnten, const double& dOben,
                                 const std::uint8_t& bF)
    : CXRahmen(pkF, pW, lSchr, bHervor, pkO, dB, dH, nullptr, bF, 1, 0, 0, 0)
{
    Zuruecksetzen();
    Zeichne(pkO, dB, dH, sText, dW, lNk, dMin, dMax, bGr, dUnten, dOben);
}

void CXWerteZeigerUn::Zuruecksetzen() { SetzeZeigerZurueck(*this); }

double CXWerteZeigerUn::Winkel(const double& d, const double& dMin, const double& dMax)
{
    // The minimum maps to 0 and the maximum to gdPi, so 25 on 0..100 gives gdPi/4.
    return gdPi * (d - dMin) / (dMax - dMin);
}

void CXWerteZeigerUn::Zeichne(const CXPunkt& pkO, const double& dB, const double& dH, const CXString& sText,
                              const double& dW, const int& lNk, const double& dMin, const double& dMax,
                              const std::uint8_t& bGr, const double& dUnten, const double& dOben)
{
    const ZeigerBeschriftung z = LiesZeigerBeschriftung(sText);
    const double R = UebernimmZeiger(*this, z, dB, dH, dW, lNk, dMin, dMax, bGr, dUnten, dOben);

    CXZeichnen* pZ = GibZeichnen();
    const double b = dRand;
    const double h = lZeichenHoehe;
    const double W = dZeigerBreite;
    const double x = pkO.dX;
    const bool bH = bHervorgehoben != 0;
    const unsigned char ucText = bH ? 227 : 255;
    const unsigned char ucZeile = bH ? 251 : 248;
    WidgetLinie(pZ, CXPunkt(x, pkO.dY + b), CXPunkt(x + W, pkO.dY + b), ucZeile);
    // The centre is 2b below the top edge with the arc below it; T starts one border under the
    // arc.
    pkMitte.SetzeXY(x + R, pkO.dY + 2 * b);
    ZeichneZifferBlatt(*this, pkMitte, R, 0.0, dUntereMarke, dObereMarke, dWert, &CXWerteZeigerUn::Winkel, dMinimum,
                       dMaximum);
    double T = pkMitte.dY + R + b;
    if (bGrenzen)
    {
        WidgetLinie(pZ, CXPunkt(x, T), CXPunkt(x + W, T), ucZeile);
        // The two-label form puts the maximum on the left and the minimum on the right, and only
        // this form moves T down a row. The single centred label, half the maximum, leaves T in
        // place.
        if (dMinimum == 0.0)
            WidgetText(pZ, ZeigerGrenzText(dMaximum / 2, lNachkomma), "MO", CXPunkt(x + W / 2, T + b), lSchrift, ucText,
                       3);
        else
        {
            WidgetText(pZ, ZeigerGrenzText(dMaximum, lNachkomma), "LO", CXPunkt(x + b, T + b), lSchrift, ucText, 3);
            WidgetText(pZ, ZeigerGrenzText(dMinimum, lNachkomma), "RO", CXPunkt(x + W - b, T + b), lSchrift, ucText, 3);
            T += 2 * b + h;
        }
    }
    if (z.bTitelZeichnen)
    {
        WidgetLinie(pZ, CXPunkt(x, T), CXPunkt(x + W, T), ucZeile);
        WidgetText(pZ, sTitel, "MO", CXPunkt(x + W / 2, T + b), lSchrift, ucText, 3);
    }
    const CXString sWert = ZeigerWertText(z, dWert, dMaximum, lNachkomma);
    const bool bVorsatzRaute = !z.sVorsatz.IsEmpty() && z.sVorsatz[0] == '#';
    // With a '#' prefix the value sits 3b below the centre, inside the arc; otherwise it goes one
    // border below T. The inner text follows 4b lower.
    const CXPunkt pkWert = bVorsatzRaute ? CXPunkt(pkMitte.dX, pkMitte.dY + 3 * b) : CXPunkt(x + W / 2, T + b);
    WidgetPixelText(pZ, sWert, "MO", pkWert, lSchrift, ucText, 248);
    WidgetPixelText(pZ, z.sInnen, "MO", CXPunkt(pkWert.dX, pkWert.dY + 4 * b), lSchrift, ucText, 3);
    // A closing line one text row below T ends the gauge.
    WidgetLinie(pZ, CXPunkt(x, T + 2 * b + h), CXPunkt(x + W, T + 2 * b + h), ucZeile);
}
