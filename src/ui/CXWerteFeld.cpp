/*
 * Draws one framed line with a label flush left and a value flush right, widening the frame when
 * the given width cannot hold both. The constructor sets defaults, lays out the texts, fills the
 * background and draws; the later redraw methods reuse the stored layout.
 */
#include "ui/CXWerteFeld.h"

#include "foundation/Konstanten.h"
#include "ui/WidgetZeichnen.h"

CXWerteFeld::CXWerteFeld(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bHervor,
                         const CXString& sName, const CXString& sWert, const CXPunkt& pkOben, const double& dB,
                         const double& dH, CXBedienung* pBefehle, const std::uint8_t& bF)
    : CXRahmen(pkF, pW, lSchr, bHervor, pkOben, dB, dH, pBefehle, bF, 1, 0, 0, 0)
{
    SetzeVorgaben();
    LegeTexte(sName, sWert, dB, pBefehle);
    FuelleHintergrund();
    Zeichne();
}

void CXWerteFeld::SetzeVorgaben()
{
    lTextFarbe = 255;
    pkTextOben.SetzePunkt(gpkNull);
    pkTextUnten.SetzePunkt(gpkNull);
    sBezeichnung.Empty();
    sWertText.Empty();
}

void CXWerteFeld::LegeTexte(const CXString& sName, const CXString& sWert, const double& dB, CXBedienung* pBefehle)
{
    sBezeichnung = sName;
    sWertText = sWert;
    const int n = sBezeichnung.GetLength() + 1 + sWertText.GetLength();
    // Room is needed for name, one space and value: "Tempo" and "12" give n = 8, so with a step of
    // 8 any width under 64 becomes character width + 56 + 6.
    if (dB < static_cast<double>(n) * lZeichenSchritt)
    {
        SetzeBreite(lZeichenBreite + (n - 1) * static_cast<double>(lZeichenSchritt) + 6.0);
        // After a resize, hover state and background follow the new width.
        if (pBefehle)
        {
            if (PruefeMaus(pBefehle))
                PruefeMausInnen(pBefehle);
            FuelleHintergrund();
        }
    }
    pkTextOben.SetzePunkt(pkInnenObenLinks);
    pkTextUnten.SetzePunkt(pkInnenUntenRechts);
    // Spare inner height is split evenly above and below the text row.
    if (lZeichenHoehe < dInnenHoehe)
    {
        const double d = (dInnenHoehe - lZeichenHoehe) / 2.0;
        pkTextOben.SetzeXY(pkTextOben.dX, pkTextOben.dY + d);
        pkTextUnten.SetzeXY(pkTextUnten.dX, pkTextUnten.dY - d);
    }
    lTextFarbe = bHervorgehoben ? 227 : 255;
}

void CXWerteFeld::Zeichne()
{
    CXZeichnen* pZ = GibZeichnen();
    if (!pZ)
        return;
    WidgetText(pZ, sBezeichnung, "LO", pkTextOben, lSchrift, lTextFarbe, 3);
    WidgetText(pZ, sWertText, "RO", CXPunkt(pkTextOben.dX + dInnenBreite, pkTextOben.dY), lSchrift, lTextFarbe, 3);
}

void CXWerteFeld::ZeichneMitHintergrund()
{
    FuelleHintergrund();
    Zeichne();
}

void CXWerteFeld::SetzeFarbeUndZeichne(const unsigned char& ucFarbe)
{
    // This colour lasts until the next LegeTexte resets it from the highlight flag.
    lTextFarbe = ucFarbe;
    ZeichneMitHintergrund();
}
