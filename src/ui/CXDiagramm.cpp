/*
 * Lays out and draws a diagram window whose curves are lists of value pointers. The constructor
 * stores the first curve's settings, sizes the window from the value count and curve height
 * through Lege, and draws at once only when asked. Zeichne paints the frame, the vertical marker
 * lines and the stored curve with its legend entry. ZeichneKurve overwrites the stored curve
 * settings, counts one more curve and draws only that curve's pixels and legend line. The legend
 * line moves down with lKurvenZahl, so curves have to be added one after another on the built
 * diagram.
 */
#include "ui/CXDiagramm.h"

#include "foundation/Konstanten.h"
#include "graphics/CXZeichnen.h"
#include "ui/WidgetZeichnen.h"

#include <algorithm>

CXDiagramm::CXDiagramm(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bSchliess,
                       const std::uint8_t& bZeichnen, const CXPunkt& pkOben, const CXString& sTit, const double& dVoll,
                       const double& dKurvH, const CXString& sName, std::list<double*>* pW2, const int& lZahl,
                       const unsigned char& ucFarbe, const int& lPunkt, const int& lAbstand, CXBedienung* pBefehle,
                       const std::uint8_t& bF)
    : CXFenster(pkF, pW, lSchr, bSchliess, 0, pkOben, sTit, 0.0, 0.0, nullptr, bF, 0.0, 0, 0, 0)
{
    // Defaults come first, so a null value list leaves every member at its default and the early
    // return skips layout and drawing.
    SetzeVorgaben();
    if (!pW2)
        return;
    lKurvenZahl = 0;
    sKurvenName = sName;
    pWerte = pW2;
    dVollWert = dVoll;
    dKurvenHoehe = dKurvH;
    lWerteZahl = lZahl;
    lKurvenFarbe = ucFarbe;
    lPunktGroesse = lPunkt;
    // IstMarke takes i modulo this spacing, so it is kept at 1 or more and the modulo never
    // divides by zero.
    lMarkenAbstand = std::max(1, lAbstand);
    dDiagrammKopf = GibHoeheFuerSchrift(lSchrift, 4);
    Lege(pBefehle);
    if (bZeichnen == 1)
        Zeichne();
}

void CXDiagramm::SetzeVorgaben()
{
    pWerte = nullptr;
    lKurvenZahl = 0;
    sKurvenName.Empty();
    pkLegende.SetzePunkt(gpkUngesetzt);
    dVollWert = dKurvenHoehe = dDiagrammKopf = 0.0;
    lWerteZahl = lPunktGroesse = 0;
    lMarkenAbstand = 1;
    lKurvenFarbe = 0;
}

void CXDiagramm::Lege(CXBedienung* pBefehle)
{
    const double b = dRand;
    // One pixel column per value: n values span n - 1 units, plus a border on each side. For
    // example, 100 values with dRand 4 give 99 + 8 = 107.
    const double dB = (lWerteZahl - 1) + 2 * b;
    // The header and two more borders count only when there is a title. For example, a curve
    // height of 50 with dRand 4 and no title gives 58.
    const double dH = dKurvenHoehe + (sTitel.IsEmpty() ? 0.0 : dDiagrammKopf + 2 * b) + 2 * b;
    CXFenster::Lege(dB, dH, pBefehle, dDiagrammKopf);
}

void CXDiagramm::Zeichne()
{
    CXFenster::Zeichne();
    CXZeichnen* pZ = GibZeichnen();
    const double dL = pkInhaltOben.dX;
    const double dU = pkInhaltUnten.dY;
    // i runs from 0 to lWerteZahl inclusive, and IstMarke always keeps both ends. For example, 10
    // values with spacing 4 draw lines at 0, 4, 8 and 10.
    for (int i = 0; i <= lWerteZahl; ++i)
        if (IstMarke(i))
            WidgetLinie(pZ, CXPunkt(dL + i, dU), CXPunkt(dL + i, pkInhaltOben.dY), 45);
    // The first curve counts its columns leftwards from the left content edge plus the value
    // count; ZeichneWerte uses the content's right edge instead.
    ZeichnePunkte(dL + lWerteZahl);
    ZeichneLegende();
}

void CXDiagramm::ZeichneKurve(const double& dVoll, const CXString& sName, std::list<double*>* pW2,
                              const unsigned char& ucFarbe, const int& lPunkt)
{
    if (!pW2)
        return;
    ++lKurvenZahl;
    sKurvenName = sName;
    pWerte = pW2;
    dVollWert = dVoll;
    lPunktGroesse = lPunkt;
    lKurvenFarbe = ucFarbe;
    ZeichneWerte();
}

void CXDiagramm::ZeichneWerte()
{
    ZeichnePunkte(pkInhaltUnten.dX);
    ZeichneLegende();
}

void CXDiagramm::ZeichnePunkte(const double& dRechts)
{
    CXZeichnen* pZ = GibZeichnen();
    // A full value of 0 or below has no scale: such a curve draws no values.
    if (!pZ || !pWerte || !(dVollWert > 0.0))
        return;
    // The scale maps dVollWert to the full curve height. For example, height 50 and full value 200
    // put a value of 100 at 25 pixels above the bottom.
    const double dSkala = dKurvenHoehe / dVollWert;
    const double dU = pkInhaltUnten.dY;
    int i = 0;
    for (const double* p : *pWerte)
    {
        // Drawing stops at the first null element or after lWerteZahl + 1 values, whichever comes
        // first.
        if (!p || i > lWerteZahl)
            break;
        const double v = *p * dSkala;
        // A value at or below zero draws nothing, but it still uses up its column because i counts
        // on.
        if (v > 0.0)
        {
            const CXPunkt pk(dRechts - i, dU - v);
            pZ->FuegePixelHinzu(klWidgetEbene, klWidgetLayer, klWidgetPrio, 1, pk, lKurvenFarbe);
            // Marker columns get a second dot of lPunktGroesse over the one-pixel dot.
            if (IstMarke(i))
                pZ->FuegePixelHinzu(klWidgetEbene, klWidgetLayer, klWidgetPrio, lPunktGroesse, pk, lKurvenFarbe);
        }
        ++i;
    }
}

void CXDiagramm::ZeichneLegende()
{
    CXZeichnen* pZ = GibZeichnen();
    // Only names starting with '^' get a legend. The next character picks the place: F inside the
    // top left, L under the window's left edge, R under its right edge with right-aligned text.
    // Any other code leaves dD at 0 and pkLegende where it was.
    if (!pZ || sKurvenName.IsEmpty() || sKurvenName[0] != '^')
        return;
    const double b = dRand;
    const double g = lZeichenHoehe;
    const CXString sCode = sKurvenName.Left(2);
    double dD = 0.0;
    bool bRechts = false;
    if (sCode == "^F")
    {
        dD = 1.5 * g + b;
        pkLegende.SetzeXY(pkInhaltOben.dX + 1.5 * b, pkInhaltOben.dY + 2.5 * b);
    }
    else if (sCode == "^L")
    {
        dD = g + b;
        pkLegende.SetzeXY(pkObenLinks.dX + 1.5 * b, pkUntenRechts.dY + dD / 2 + 2.5 * b);
    }
    else if (sCode == "^R")
    {
        dD = g + b;
        bRechts = true;
        pkLegende.SetzeXY(pkUntenRechts.dX - 1.5 * b, pkUntenRechts.dY + dD / 2 + 2.5 * b);
    }
    // Each further curve steps down by one legend line; the constructor's curve has count 0 and
    // sits on the first line.
    const CXPunkt pk(pkLegende.dX, pkLegende.dY + lKurvenZahl * dD);
    pZ->FuegePixelHinzu(klWidgetEbene, klWidgetLayer, klWidgetPrio, lPunktGroesse, pk, lKurvenFarbe);
    const CXPunkt pkText(pk.dX + (bRechts ? -dD : dD), pk.dY);
    const unsigned char ucHg = (bMausUeber || bGezogen) ? 3 : 249;
    // The shown text leaves out the two-character placement code.
    WidgetText(pZ, sKurvenName.Mid(2), bRechts ? "RM" : "LM", pkText, lSchrift, lKurvenFarbe, ucHg);
}
