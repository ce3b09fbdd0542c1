/*
 * Lays out a rectangular frame from its top-left corner, width and height, keeps an inner
 * rectangle inset by a fixed 3-pixel border, and tests the mouse against both rectangles.
 * Construction runs SetzeVorgaben, then Lege, which places the corners and, when a mouse is active
 * and the width is at least 3, runs PruefeMaus and then PruefeMausInnen. The background is filled
 * only after this, so it sees the hover state. PruefeMaus also drags a movable frame through
 * Verschiebe, which limits the move by the window size held in pkFenster. The Setze methods
 * rebuild the dependent corners after a size change.
 */
#include "ui/CXRahmen.h"

#include "foundation/Konstanten.h"
#include "ui/CXBedienung.h"
#include "ui/WidgetZeichnen.h"
#include "world/field/CXAreaDienste.h"

// Font 13 with n = 2 gives 2 × 3 + 13 = 19; font 9 with n = 2 gives 2 × 3 + 9 = 15.
double GibHoeheFuerSchrift(const int& lSchrift, const int& n) { return n * 3.0 + (lSchrift == 13 ? 13.0 : 9.0); }

CXRahmen::CXRahmen(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bHervor,
                   const CXPunkt& pkOben, const double& dB, const double& dH, CXBedienung* pBefehle,
                   const std::uint8_t& bF, const std::uint8_t& bFuellen, const int& lMAbstand, const int& lMArt,
                   const std::uint8_t& bGez)
{
    // Defaults come first so every field Lege leaves alone has a known value; the fill comes last
    // because it reads the highlight that the mouse test in Lege may set.
    SetzeVorgaben();
    Lege(pkF, pW, lSchr, bHervor, pkOben, dB, dH, pBefehle, bF, lMAbstand, lMArt, bGez);
    if (bFuellen == 1)
        FuelleHintergrund();
}

CXRahmen::CXRahmen(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const unsigned char& ucFarbeA,
                   const unsigned char& ucFarbeB, const CXPunkt& pkOben, const double& dB, const double& dH,
                   CXBedienung* pBefehle, const std::uint8_t& bF, const std::uint8_t& bFuellen, const int& lMAbstand,
                   const int& lMArt, const std::uint8_t& bGez)
{
    SetzeVorgaben();
    // Set after SetzeVorgaben, which would overwrite them; the highlight is passed to Lege as 0,
    // so only the mouse test there can select the hover pair.
    lRandFarbeUeber = ucFarbeA;
    lFuellFarbeUeber = ucFarbeB;
    lRandFarbeNormal = ucFarbeB;
    lFuellFarbeNormal = ucFarbeA;
    lRandFarbe = ucFarbeA;
    lFuellFarbe = ucFarbeB;
    Lege(pkF, pW, lSchr, 0, pkOben, dB, dH, pBefehle, bF, lMAbstand, lMArt, bGez);
    if (bFuellen == 1)
        FuelleHintergrund();
}

// The frame does not delete the world; it only drops the pointer.
CXRahmen::~CXRahmen() { pWelt = nullptr; }

void CXRahmen::SetzeVorgaben()
{
    pWelt = nullptr;
    pkFenster.SetzePunkt(gpkUngesetzt);
    pkObenLinks.SetzePunkt(gpkNull);
    pkUntenRechts.SetzePunkt(gpkNull);
    pkInnenObenLinks.SetzePunkt(gpkNull);
    pkInnenUntenRechts.SetzePunkt(gpkNull);
    bHervorgehoben = bMausUeber = bMausInnen = bFest = bGezogen = 0;
    lMausEreignis = lMausDX = lMausDY = lMausRad = 0;
    dBreite = dHoehe = dRand = dInnenBreite = dInnenHoehe = 0.0;
    lMusterAbstand = lMusterArt = 0;
    // The grey style swaps all four colours for grey indexes; the current pair starts as the hover
    // pair until FuelleHintergrund picks one.
    const bool bGrau = gbGrauerRahmenStil != 0;
    lRandFarbeUeber = bGrau ? 250 : 88;
    lFuellFarbeUeber = bGrau ? 249 : 37;
    lRandFarbeNormal = bGrau ? 250 : 50;
    lFuellFarbeNormal = bGrau ? 249 : 78;
    lRandFarbe = lRandFarbeUeber;
    lFuellFarbe = lFuellFarbeUeber;
    lSchrift = 9;
    lZeichenHoehe = 9;
    lZeichenBreite = 7;
    lZeichenSchritt = 8;
}

bool CXRahmen::HatMaus(const CXBedienung* pBefehle) { return pBefehle && pBefehle->IstZeigerAktiv(); }

bool CXRahmen::IstZeigerZwischen(const CXBedienung* pBefehle, const CXPunkt& a, const CXPunkt& b)
{
    if (!HatMaus(pBefehle))
        return false;
    const int x = pBefehle->GibZeigerX();
    const int y = pBefehle->GibZeigerY();
    // Strict comparisons put a pointer on an edge pixel outside: with corners at x 10 and 50, only
    // x 11 to 49 pass.
    return x > a.lX && x < b.lX && y > a.lY && y < b.lY;
}

void CXRahmen::Lege(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bHervor,
                    const CXPunkt& pkOben, const double& dB, const double& dH, CXBedienung* pBefehle,
                    const std::uint8_t& bF, const int& lMAbstand, const int& lMArt, const std::uint8_t& bGez)
{
    pWelt = pW;
    pkFenster.SetzePunkt(pkF);
    bFest = bF;
    // Font code 13 gives the large glyph metrics; any other value falls back to the font 9
    // metrics.
    if (lSchr == 13)
    {
        lSchrift = 13;
        lZeichenHoehe = 13;
        lZeichenBreite = 9;
        lZeichenSchritt = 11;
    }
    else
    {
        lSchrift = 9;
        lZeichenHoehe = 9;
        lZeichenBreite = 7;
        lZeichenSchritt = 8;
    }
    pkObenLinks.SetzePunkt(pkOben);
    // The other three corners are derived from this corner, so it is rounded before they are
    // computed.
    pkObenLinks.RundeKoordinaten();
    dRand = 3.0;
    dBreite = dB;
    // A height below 3 means automatic: glyph height plus two borders, e.g. 9 + 6 = 15 for font 9.
    // The inner size is always 6 less, so it can be zero or negative for small frames.
    dHoehe = dH < 3.0 ? lZeichenHoehe + 6.0 : dH;
    dInnenBreite = dBreite - 6.0;
    dInnenHoehe = dHoehe - 6.0;
    pkUntenRechts.SetzeXY(pkObenLinks.dX + dBreite, pkObenLinks.dY + dHoehe);
    pkInnenObenLinks.SetzeXY(pkObenLinks.dX + dRand, pkObenLinks.dY + dRand);
    pkInnenUntenRechts.SetzeXY(pkUntenRechts.dX - dRand, pkUntenRechts.dY - dRand);
    bHervorgehoben = bHervor;
    bMausUeber = bMausInnen = 0;
    bGezogen = bGez;
    lMausEreignis = lMausDX = lMausDY = lMausRad = 0;
    // No mouse test for widths below 3; the inner test runs only when the pointer is over the
    // whole frame.
    if (HatMaus(pBefehle) && dB >= 3.0)
    {
        if (PruefeMaus(pBefehle))
            PruefeMausInnen(pBefehle);
    }
    lMusterAbstand = lMAbstand;
    lMusterArt = lMArt;
}

std::uint8_t CXRahmen::PruefeMaus(CXBedienung* pBefehle)
{
    if (!HatMaus(pBefehle))
        return bMausUeber;
    // Action and movement are read before the hover test; they are zeroed again below when the
    // pointer is not over the frame, so only a hovered frame reports them.
    lMausEreignis = pBefehle->GibMausAktion();
    lMausDX = pBefehle->GibZeigerDX();
    lMausDY = pBefehle->GibZeigerDY();
    lMausRad = pBefehle->GibZeigerRad();
    bHervorgehoben = bMausUeber = 0;
    if (IstZeigerZwischen(pBefehle, pkObenLinks, pkUntenRechts))
        bHervorgehoben = bMausUeber = 1;
    // A fixed frame never drags. Action 11 starts a drag only over the frame but keeps an ongoing
    // drag even after the pointer leaves it; any other action ends the drag.
    if (!bFest)
    {
        if (lMausEreignis != 11)
            bGezogen = 0;
        else if (bGezogen || bMausUeber)
        {
            bGezogen = 1;
            Verschiebe(lMausDX, lMausDY);
        }
    }
    // Command state 11 is reset on every test that has an active mouse, hovered or not.
    pBefehle->SetzeBefehlsZustand(11, 0);
    if (!bMausUeber)
        lMausEreignis = lMausDX = lMausDY = lMausRad = 0;
    return bMausUeber;
}

void CXRahmen::Verschiebe(const int& dx, const int& dy)
{
    // pkFenster holds the window size; the moved frame must stay more than 32 pixels from the left
    // and top and below size − 32 on the right and bottom.
    const int lW = pkFenster.lX;
    const int lH = pkFenster.lY;
    // Coordinates are screen pixels; 64-bit sums keep wild movements defined.
    const long long x1 = static_cast<long long>(pkObenLinks.lX) + dx;
    const long long y1 = static_cast<long long>(pkObenLinks.lY) + dy;
    const long long x2 = static_cast<long long>(pkUntenRechts.lX) + dx;
    const long long y2 = static_cast<long long>(pkUntenRechts.lY) + dy;
    long long cx = 0;
    long long cy = 0;
    // Each side that breaks its bound sets the correction for its axis; right and bottom are
    // tested after left and top, so they decide when both sides of an axis break.
    if (!(x1 > 32 && y1 > 32 && x2 < lW - 32LL && y2 < lH - 32LL))
    {
        if (x1 <= 32)
            cx = -x1;
        if (y1 <= 32)
            cy = -y1;
        if (x2 >= lW - 32LL)
            cx = lW - x2;
        if (y2 >= lH - 32LL)
            cy = lH - y2;
    }
    pkObenLinks.SetzeXY(static_cast<double>(x1 + cx), static_cast<double>(y1 + cy));
    pkUntenRechts.SetzeXY(static_cast<double>(x2 + cx), static_cast<double>(y2 + cy));
    // The inner corners move by the same corrected offset, keeping the 3-pixel inset.
    const double ddx = static_cast<double>(dx + cx);
    const double ddy = static_cast<double>(dy + cy);
    pkInnenObenLinks.SetzeXY(pkInnenObenLinks.dX + ddx, pkInnenObenLinks.dY + ddy);
    pkInnenUntenRechts.SetzeXY(pkInnenUntenRechts.dX + ddx, pkInnenUntenRechts.dY + ddy);
}

std::uint8_t CXRahmen::PruefeMausInnen(CXBedienung* pBefehle)
{
    bMausInnen = IstZeigerZwischen(pBefehle, pkInnenObenLinks, pkInnenUntenRechts) ? 1 : 0;
    return bMausInnen;
}

CXZeichnen* CXRahmen::GibZeichnen() const { return pWelt ? pWelt->GibZeichnen() : nullptr; }

void CXRahmen::FuelleHintergrund()
{
    // Nothing is drawn for a frame with no inner area or no world; otherwise bHervorgehoben picks
    // the hover or the normal pair, which becomes the current pair.
    if (!(dInnenBreite > 0.0 && dInnenHoehe > 0.0 && pWelt))
        return;
    if (bHervorgehoben == 1)
    {
        lRandFarbe = lRandFarbeUeber;
        lFuellFarbe = lFuellFarbeUeber;
    }
    else
    {
        lRandFarbe = lRandFarbeNormal;
        lFuellFarbe = lFuellFarbeNormal;
    }
    WidgetRechteck(GibZeichnen(), pkObenLinks, pkUntenRechts, lRandFarbe, lFuellFarbe, lMusterAbstand, lMusterArt);
}

void CXRahmen::SetzeBreite(const double& d)
{
    dBreite = d;
    // Only the bottom-right corners move; the top-left stays. E.g. width 100 with border 3 gives
    // an inner width of 94.
    dInnenBreite = d - 2.0 * dRand;
    pkUntenRechts.SetzeXY(pkObenLinks.dX + dBreite, pkObenLinks.dY + dHoehe);
    pkInnenUntenRechts.SetzeXY(pkUntenRechts.dX - dRand, pkUntenRechts.dY - dRand);
}

void CXRahmen::SetzeHoehe(const double& d)
{
    dHoehe = d;
    dInnenHoehe = d - 2.0 * dRand;
    pkUntenRechts.SetzeXY(pkObenLinks.dX + dBreite, pkObenLinks.dY + dHoehe);
    pkInnenUntenRechts.SetzeXY(pkUntenRechts.dX - dRand, pkUntenRechts.dY - dRand);
}

void CXRahmen::SetzeUntenRechts(const CXPunkt& pk)
{
    pkUntenRechts.SetzePunkt(pk);
    // Width and height are taken as the new corner minus the top-left corner.
    dBreite = pkUntenRechts.dX - pkObenLinks.dX;
    dHoehe = pkUntenRechts.dY - pkObenLinks.dY;
    pkInnenUntenRechts.SetzeXY(pkUntenRechts.dX - dRand, pkUntenRechts.dY - dRand);
}
