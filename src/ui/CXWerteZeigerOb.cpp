/*
 * Draws a half-dial gauge whose arc lies above its centre, with optional title and limit rows
 * stacked on top. The constructor resets the gauge state and draws once. Zeichne has
 * LiesZeigerBeschriftung parse the label text and gets the radius from UebernimmZeiger, then draws
 * from the member fields rather than the parameters. Winkel is passed to ZeichneZifferBlatt so
 * that marks and pointer land on this dial's arc.
 */
#include "ui/CXWerteZeigerOb.h"

#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "ui/WerteZeiger.h"
#include "ui/WidgetZeichnen.h"

CXWerteZeigerOb::CXWerteZeigerOb(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bHervor,
                                 const CXPunkt& pkO, const double& dB, const double& dH, const CXString& sText,
                                 const double& dW, const int& lNk, const double& dMin, const double& dMax,
                                 const std::uint8_t& bGr, const double& dUnten, const double& dOben,
                                 const std::uint8_t& bF)
    : CXRahmen(pkF, pW, lSchr, bHervor, pkO, dB, dH, nullptr, bF, 1, 0, 0, 0)
{
    Zuruecksetzen();
    Zeichne(pkO, dB, dH, sText, dW, lNk, dMin, dMax, bGr, dUnten, dOben);
}

void CXWerteZeigerOb::Zuruecksetzen() { SetzeZeigerZurueck(*this); }

double CXWerteZeigerOb::Winkel(const double& d, const double& dMin, const double& dMax)
{
    // The minimum maps to gdPi and the maximum to 2·gdPi, so 50 on 0..100 gives 1.5·gdPi.
    return gdPi + gdPi * (d - dMin) / (dMax - dMin);
}

void CXWerteZeigerOb::ZeichneZeiger(const CXPunkt& pkM, const double& dWinkel, const double& dRadius)
{
    ZeichneZeigerLinie(*this, pkM, dWinkel, dRadius);
}

void CXWerteZeigerOb::Zeichne(const CXPunkt& pkO, const double& dB, const double& dH, const CXString& sText,
                              const double& dW, const int& lNk, const double& dMin, const double& dMax,
                              const std::uint8_t& bGr, const double& dUnten, const double& dOben)
{
    const ZeigerBeschriftung z = LiesZeigerBeschriftung(sText);
    const double R = UebernimmZeiger(*this, z, dB, dH, dW, lNk, dMin, dMax, bGr, dUnten, dOben);

    CXZeichnen* pZ = GibZeichnen();
    const double b = dRand;
    const double h = lZeichenHoehe;
    const double W = dZeigerBreite;
    const bool bH = bHervorgehoben != 0;
    const unsigned char ucText = bH ? 227 : 255;
    const unsigned char ucZeile = bH ? 251 : 248;
    double y = pkO.dY;
    const double x = pkO.dX;
    // Each row above the dial adds 2b + h to y.
    if (z.bTitelZeichnen)
    {
        WidgetText(pZ, sTitel, "MO", CXPunkt(x + W / 2, y + b), lSchrift, ucText, 3);
        WidgetLinie(pZ, CXPunkt(x, y + 2 * b + h), CXPunkt(x + W, y + 2 * b + h), ucZeile);
        y += 2 * b + h;
    }
    if (bGrenzen)
    {
        // A range starting at 0 shows only half the maximum, centred; any other range shows the
        // minimum on the left and the maximum on the right.
        if (dMinimum == 0.0)
            WidgetText(pZ, ZeigerGrenzText(dMaximum / 2, lNachkomma), "MO", CXPunkt(x + W / 2, y + b), lSchrift, ucText,
                       3);
        else
        {
            WidgetText(pZ, ZeigerGrenzText(dMinimum, lNachkomma), "LO", CXPunkt(x + b, y + b), lSchrift, ucText, 3);
            WidgetText(pZ, ZeigerGrenzText(dMaximum, lNachkomma), "RO", CXPunkt(x + W - b, y + b), lSchrift, ucText, 3);
        }
        WidgetLinie(pZ, CXPunkt(x, y + 2 * b + h), CXPunkt(x + W, y + 2 * b + h), ucZeile);
        y += 2 * b + h;
    }
    y += b;
    // The centre sits R below the rows, which leaves room for the arc above it; the dial starts at
    // gdPi.
    pkMitte.SetzeXY(x + R, y + R);
    ZeichneZifferBlatt(*this, pkMitte, R, gdPi, dUntereMarke, dObereMarke, dWert, &CXWerteZeigerOb::Winkel, dMinimum,
                       dMaximum);
    const CXString sWert = ZeigerWertText(z, dWert, dMaximum, lNachkomma);
    // A label prefix starting with '#' puts the value inside the arc, 6b above the centre.
    // Otherwise the value is centred in the width, 3b below the centre. The inner text goes 4b
    // above the value.
    const bool bVorsatzRaute = !z.sVorsatz.IsEmpty() && z.sVorsatz[0] == '#';
    const CXPunkt pkWert =
        bVorsatzRaute ? CXPunkt(pkMitte.dX, pkMitte.dY - 6 * b) : CXPunkt(x + W / 2, pkMitte.dY + 3 * b);
    WidgetPixelText(pZ, sWert, "MO", pkWert, lSchrift, ucText, 248);
    WidgetPixelText(pZ, z.sInnen, "MO", CXPunkt(pkWert.dX, pkWert.dY - 4 * b), lSchrift, ucText, 3);
}
