/*
 * Builds a one-line text field on a frame: the base frame is laid out, mouse-tested and filled,
 * then SetzeText stores text and alignment, fits the width to the text when asked and narrows the
 * text band vertically to glyph height, then Zeichne writes the text. The alignment is a
 * three-character code whose middle letter picks left, middle or right; the shorter constructor
 * passes "<M>" for centred text.
 */
#include "ui/CXTextFeld.h"

#include "foundation/Konstanten.h"
#include "ui/WidgetZeichnen.h"

CXTextFeld::CXTextFeld(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bHervor,
                       const CXString& sTxt, const CXPunkt& pkOben, const double& dB, const double& dH,
                       CXBedienung* pBefehle, const std::uint8_t& bF)
    : CXTextFeld(pkF, pW, lSchr, bHervor, sTxt, pkOben, CXString("<M>"), dB, dH, pBefehle, bF)
{
}

CXTextFeld::CXTextFeld(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bHervor,
                       const CXString& sTxt, const CXPunkt& pkOben, const CXString& sAusr, const double& dB,
                       const double& dH, CXBedienung* pBefehle, const std::uint8_t& bF)
    : CXRahmen(pkF, pW, lSchr, bHervor, pkOben, dB, dH, pBefehle, bF, 1, 0, 0, 0)
{
    SetzeVorgaben();
    SetzeText(sTxt, sAusr, dB, pBefehle);
    Zeichne();
}

void CXTextFeld::SetzeVorgaben()
{
    lTextFarbe = 255;
    pkTextOben.SetzePunkt(gpkNull);
    pkTextUnten.SetzePunkt(gpkNull);
    sText.Empty();
    sAusrichtung.Empty();
}

void CXTextFeld::SetzeText(const CXString& sTxt, const CXString& sAusr, const double& dB, CXBedienung* pBefehle)
{
    sText = sTxt;
    sAusrichtung = sAusr;
    if (dB < 0.15)
    {
        // A width below 0.15 means fit to the text: first glyph width, one step per further
        // character, plus two borders, e.g. 5 characters in font 9 give 7 + 4 × 8 + 6 = 45. The
        // mouse test and fill run again because the frame's size changed.
        const int n = sText.GetLength();
        SetzeBreite(lZeichenBreite + (n - 1) * static_cast<double>(lZeichenSchritt) + 6.0);
        if (HatMaus(pBefehle) && PruefeMaus(pBefehle))
            PruefeMausInnen(pBefehle);
        FuelleHintergrund();
    }
    pkTextOben.SetzePunkt(pkInnenObenLinks);
    pkTextUnten.SetzePunkt(pkInnenUntenRechts);
    // The band shrinks equally from both sides: inner height 20 with font 9 moves each edge by
    // 5.5.
    if (dInnenHoehe > lZeichenHoehe)
    {
        const double d = (dInnenHoehe - lZeichenHoehe) / 2.0;
        pkTextOben.SetzeXY(pkTextOben.dX, pkTextOben.dY + d);
        pkTextUnten.SetzeXY(pkTextUnten.dX, pkTextUnten.dY - d);
    }
    // Highlighted fields write in colour 227, others in 255.
    lTextFarbe = bHervorgehoben == 1 ? 227 : 255;
}

void CXTextFeld::Zeichne()
{
    // An alignment not exactly three characters long draws nothing; a middle letter other than M
    // or R aligns left.
    if (sAusrichtung.GetLength() != 3 || !GibZeichnen())
        return;
    CXPunkt pk(pkTextOben);
    const char* szAusr = "LO";
    switch (sAusrichtung[1])
    {
    case 'M':
        pk.SetzeXY(pk.dX + dInnenBreite / 2.0, pk.dY);
        szAusr = "MO";
        break;
    case 'R':
        pk.SetzeXY(pk.dX + dInnenBreite, pk.dY);
        szAusr = "RO";
        break;
    default: break;
    }
    WidgetText(GibZeichnen(), sText, szAusr, pk, lSchrift, lTextFarbe, 3);
}
