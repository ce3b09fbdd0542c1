/*
 * Lays out and draws a window frame: a title bar, an optional close box at the title's right end
 * and the content area below. The constructor sets the title and close flag before Lege, because
 * Lege uses both to place the content and the close box. It then draws only when bZeichnen is 1.
 * Lege also checks the mouse against the frame and the close box, so Zeichne can show the hover
 * states.
 */
#include "ui/CXFenster.h"

#include "foundation/Konstanten.h"
#include "ui/CXBedienung.h"
#include "ui/CXTextFeld.h"
#include "ui/WidgetZeichnen.h"

CXFenster::CXFenster(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bSchliess,
                     const std::uint8_t& bZeichnen, const CXPunkt& pkOben, const CXString& sTit, const double& dB,
                     const double& dH, CXBedienung* pBefehle, const std::uint8_t& bF, const double& dKopf,
                     const int& lMAbstand, const int& lMArt, const std::uint8_t& bGez)
    : CXRahmen(pkF, pW, lSchr, static_cast<unsigned char>(gbGrauerRahmenStil ? 250 : 11),
               static_cast<unsigned char>(gbGrauerRahmenStil ? 249 : 9), pkOben, 0.0, 0.0, pBefehle, bF, 0, lMAbstand,
               lMArt, bGez)
{
    SetzeVorgaben();
    sTitel = sTit;
    bSchliessFeld = bSchliess;
    Lege(dB, dH, pBefehle, dKopf);
    if (bZeichnen == 1)
        Zeichne();
}

void CXFenster::SetzeVorgaben()
{
    pkInhaltOben.SetzePunkt(gpkNull);
    pkInhaltUnten.SetzePunkt(gpkNull);
    pkSchliessOben.SetzePunkt(gpkNull);
    pkSchliessUnten.SetzePunkt(gpkNull);
    sTitel.Empty();
    dKopfHoehe = dInhaltsBreite = dInhaltsHoehe = 0.0;
    bSchliessFeld = bUeberSchliessFeld = 0;
    lTitelFarbe = 0;
}

void CXFenster::Lege(const double& dB, const double& dH, CXBedienung* pBefehle, const double& dKopf)
{
    const double b = dRand;
    SetzeBreite(dB);
    SetzeHoehe(dH);
    if (HatMaus(pBefehle) && PruefeMaus(pBefehle))
        PruefeMausInnen(pBefehle);
    // A head height below 0.1 means automatic: four margins plus the character height. Example:
    // margin 2 and height 10 give 18.
    dKopfHoehe = dKopf < 0.1 ? 4 * b + lZeichenHoehe : dKopf;
    // The content moves down by the title bar plus two margins, but only when there is a title.
    const double t = sTitel.IsEmpty() ? 0.0 : 2 * b + dKopfHoehe;
    pkInhaltOben.SetzeXY(pkInnenObenLinks.dX, pkInnenObenLinks.dY + t);
    // Example: width 200, height 150, margin 2 and head 18 with a title give content 196 wide and
    // 150 − 22 − 4 = 124 high.
    dInhaltsBreite = dBreite - 2 * b;
    dInhaltsHoehe = dHoehe - t - 2 * b;
    pkInhaltUnten.SetzeXY(pkInhaltOben.dX + dInhaltsBreite, pkInhaltOben.dY + dInhaltsHoehe);
    if (bSchliessFeld)
    {
        // The close box is a square of the head height, ending at the right end of the content
        // width and level with the inner top.
        pkSchliessOben.SetzeXY(pkInnenObenLinks.dX + dInhaltsBreite - dKopfHoehe, pkInnenObenLinks.dY);
        pkSchliessUnten.SetzeXY(pkSchliessOben.dX + dKopfHoehe, pkSchliessOben.dY + dKopfHoehe);
        if (HatMaus(pBefehle))
            PruefeSchliessFeld(pBefehle);
    }
}

std::uint8_t CXFenster::PruefeSchliessFeld(CXBedienung* pBefehle)
{
    bUeberSchliessFeld = 0;
    if (!bSchliessFeld || !HatMaus(pBefehle))
        return 0;
    const int x = pBefehle->GibZeigerX();
    const int y = pBefehle->GibZeigerY();
    // The comparisons are strict, so a pointer on the box's edge does not count as over it.
    if (x > pkSchliessOben.lX && x < pkSchliessUnten.lX && y > pkSchliessOben.lY && y < pkSchliessUnten.lY)
    {
        bUeberSchliessFeld = 1;
        // When the frame's mouse event is 8, command state 8 is reset here, so the event is taken
        // by the close box.
        if (lMausEreignis == 8)
            pBefehle->SetzeBefehlsZustand(8, 0);
    }
    return bUeberSchliessFeld;
}

void CXFenster::Zeichne()
{
    // Nothing is drawn until Lege has given a positive content width and a non-negative height;
    // the zero defaults fail this test.
    if (!(dInhaltsBreite > 0.0 && dInhaltsHoehe >= 0.0))
        return;
    const double b = dRand;
    FuelleHintergrund();
    // The title line uses the frame's edge colour.
    lTitelFarbe = lRandFarbe;
    CXZeichnen* pZ = GibZeichnen();
    if (!sTitel.IsEmpty())
    {
        // The title leaves room for the close box and one margin.
        const double dTitelBreite = dInhaltsBreite - (bSchliessFeld ? dKopfHoehe + b : 0.0);
        CXTextFeld titel(pkFenster, pWelt, lSchrift, static_cast<std::uint8_t>(bMausUeber || bGezogen ? 1 : 0), sTitel,
                         pkInnenObenLinks, CXString("<M>"), dTitelBreite, dKopfHoehe, nullptr, 0);
        // The line under the title runs the full outer width at the bottom of the title bar.
        const double y = pkObenLinks.dY + 2 * b + dKopfHoehe;
        WidgetLinie(pZ, CXPunkt(pkObenLinks.dX, y), CXPunkt(pkObenLinks.dX + dBreite, y), lTitelFarbe);
    }
    if (bSchliessFeld)
    {
        // Hovering swaps the colours. Over the box it is edged in 253 and filled with the fill
        // colour; otherwise it is edged in the fill colour and filled with the edge colour. The
        // two diagonals then draw the cross.
        const unsigned char ucRand = bUeberSchliessFeld ? 253 : lFuellFarbe;
        const unsigned char ucFuell = bUeberSchliessFeld ? lFuellFarbe : lRandFarbe;
        WidgetRechteck(pZ, pkSchliessOben, pkSchliessUnten, ucRand, ucFuell);
        WidgetLinie(pZ, pkSchliessOben, pkSchliessUnten, ucRand);
        WidgetLinie(pZ, CXPunkt(pkSchliessUnten.dX, pkSchliessOben.dY), CXPunkt(pkSchliessOben.dX, pkSchliessUnten.dY),
                    ucRand);
    }
}
