// Drawing of the gravitational body: the moving body's drawing, the label
// block of a marked body, the core mark that shows the density, and the
// glow of a mega-gravitator.
#include "physics/CXAreaGrv.h"

#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpGeoSys.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXKoppelung.h"
#include "physics/CXSpielPhysik.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// Type 0 gives layer 1004 and type 1 gives 1102; types 2 and 3 share 1202. Any other type yields
// -1, which ZeichneInfo passes unchanged to both the text and the frame lines.
int LayerDerBeschriftung(const int& lTyp)
{
    switch (lTyp)
    {
    case 0: return 1004;
    case 1: return 1102;
    case 2:
    case 3: return 1202;
    default: return -1;
    }
}

// Rounds both coordinates with Runde, so text and frame lines start on whole positions.
CXPunkt Ganz(const double& x, const double& y) { return CXPunkt(Runde(x), Runde(y)); }
} // namespace

// Draws nothing and returns false unless the body is shown and in view. Otherwise it returns the
// base drawing's result, and the label, core mark and damage are added after the base whatever
// that result.
bool CXAreaGrv::Zeichne(const std::uint8_t& bPausiert)
{
    if (bZeigen != 1 || bImBild != 1)
        return false;
    const bool ok = CXMobile::Zeichne(bPausiert);
    // A body flagged as coupled is labelled only when it holds a coupling record itself. The
    // area's marks must also be active.
    if (pMark != nullptr && !(bGekoppelt == 1 && pKoppelung == nullptr) && pArea != nullptr &&
        pArea->SindMarkenAktiv() == 1)
    {
        const std::uint8_t m = pMark->bMarkiert;
        const auto* pSys = pEigen != nullptr ? dynamic_cast<const CXYpGeoSys*>(pEigen->pGeoSys) : nullptr;
        // The geo system is drawn only for a body with mark state 1 and no Z mark, under orbit
        // observation, with system detection on.
        if (m == 1 && pMark->bZMark == 0 && bBahnBeobachtung == 1 && pSys != nullptr && pMark->bSystemerkennungAn == 1)
            pSys->Zeichne();
        // Copies the highlight flag into the mark every frame, so the mark never keeps a stale
        // value.
        pMark->bHervorgehoben = bHervorheben;
        // Passes the mark state when it is nonzero, otherwise the highlight flag. ZeichneInfo
        // draws only for 1, so a mark state of 2 hides the label even on a highlighted body.
        ZeichneInfo(m != 0 ? m : bHervorheben, bHervorheben, pMark->bAnzeige1, pMark->bAnzeige2, pMark->bEMark);
    }
    // Each known type draws its core mark; the mega-gravitator gets ZeichneKoerperEffekte(1)
    // instead.
    switch (lTyp)
    {
    case klAsteroid: ZeichneAsteroidKern(); break;
    case klPlanet: ZeichnePlanetKern(); break;
    case klGravitator: ZeichneGravitatorKern(); break;
    case klMegaGravitator: ZeichneKoerperEffekte(1); break;
    default: break;
    }
    // Damage is drawn last, above the core mark.
    if (pEigen != nullptr)
        pEigen->ZeichneSchaden();
    return ok;
}

// Draws the density core: a circle whose radius is the density share of the display radius, with a
// pixel on its edge in the body's angle and one at its centre. When that circle would not exceed
// dSchwelle, a single pixel is drawn instead. The three core methods call this only after checking
// pArea.
void CXAreaGrv::ZeichneKern(const double& dSchwelle, const std::uint8_t& cKreis, const std::uint8_t& cRichtung,
                            const std::uint8_t& cMitte, const std::uint8_t& cKlein, const bool& bPixel)
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return;
    // With matter display on, bodies whose display radius is at most 15 get no core. The negated
    // test also skips a NaN radius.
    if (IstMaterieAn() && !(dAnzeigeRadius > 15.0))
        return;
    const double q = dDichteAnteil;
    // Shares at or near 0 or 1, or NaN, draw nothing.
    if (!(q > 0.013 && q < 0.987))
        return;
    // Example: a share of 0.5, display radius 20 and scale 0.5 give R = 5. That is above the
    // asteroid threshold of 1.5, so the circle is drawn.
    const double R = q * dAnzeigeRadius * pArea->GibMassstab();
    const int p = static_cast<int>(lId);
    if (R > dSchwelle)
    {
        // Pixel mode is used when the caller asks for it or the drawer is already in it; the
        // radius is truncated by GanzTeil.
        pZ->FuegeKreisHinzuMitModus(bPixel || pZ->IstPixelModus(), lEbene, lLayer, p, pkBild, GanzTeil(R), cKreis, 3,
                                    1);
        CXPunkt D(pkBild.dX, pkBild.dY);
        // Moves from the centre by R along dWinkel, so the edge pixel shows the body's angle on
        // the circle.
        D.BewegePolar(dWinkel, R);
        pZ->FuegePixelHinzu(lEbene, lLayer, p, 8, D, cRichtung);
        pZ->FuegePixelHinzu(lEbene, lLayer, p, 10, pkBild, cMitte);
    }
    else
        pZ->FuegePixelHinzu(lEbene, lLayer, p, 8, pkBild, cKlein);
}

void CXAreaGrv::ZeichneAsteroidKern()
{
    // Only uncoupled asteroids with mark state 1 get a core, and it switches to a single pixel at
    // radius 1.5 or less.
    if (pArea == nullptr || pArea->SindMarkenAktiv() != 1 || pMark == nullptr || pMark->bMarkiert != 1 ||
        bGekoppelt != 0)
        return;
    ZeichneKern(1.5, 253, 222, 253, 227, false);
}

void CXAreaGrv::ZeichnePlanetKern()
{
    // Unlike asteroids, coupled planets also get a core; the threshold is 4.
    if (pArea == nullptr || pArea->SindMarkenAktiv() != 1 || pMark == nullptr || pMark->bMarkiert != 1)
        return;
    ZeichneKern(4.0, 255, 193, 249, 193, false);
}

void CXAreaGrv::ZeichneGravitatorKern()
{
    if (pArea == nullptr || pArea->SindMarkenAktiv() != 1 || pMark == nullptr || pMark->bMarkiert != 1)
        return;
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // Capture rings appear only in the area's capture mode and when the inner ring radius is
    // positive. The outer radius is not checked.
    if (pZ != nullptr && pArea->bEinfang == 1 && dRingRadius1 > 0.0)
    {
        const double s = pArea->GibMassstab();
        pZ->FuegeKreisHinzu(lEbene, lLayer, static_cast<int>(lId), pkBild, GanzTeil(dRingRadius1 * s), 53, 3, 4);
        pZ->FuegeKreisHinzu(lEbene, lLayer, static_cast<int>(lId), pkBild, GanzTeil(dRingRadius2 * s), 53, 3, 8);
    }
    // The gravitator core always draws in pixel mode and needs a radius above 15 for its circle.
    ZeichneKern(15.0, 249, 53, 237, 201, true);
}

// Builds the label text and the distance frame of a marked body. It draws nothing unless
// bZeigenNeu is exactly 1 and both the drawer and the area exist.
void CXAreaGrv::ZeichneInfo(const std::uint8_t& bZeigenNeu, const std::uint8_t& bHervor, const std::uint8_t& bKurz,
                            const std::uint8_t& bLang, const std::uint8_t& bFern)
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (bZeigenNeu != 1 || pZ == nullptr || pArea == nullptr)
        return;
    const CXSpielPhysik* pPhysik = pArea->GibPhysik();
    // A coupled body's label stands at the centre of its owner's compound.
    const CXKoppelung* pVerbund = pKoppelHerr != nullptr ? pKoppelHerr->pKoppelung : nullptr;
    const CXPunkt P = pVerbund != nullptr ? pVerbund->pkZentrumBild : pkBild;
    // P is the screen position used for placement. Pw is the world position, used only to test
    // which way the body is heading.
    const CXPunkt Pw = pVerbund != nullptr ? pVerbund->pkZentrum : pkOrg;
    const double s = pArea->GibMassstab();
    const double sc = dBildMassstab * s;
    const double r = dRadius, rc = dRadiusKontrahiert, h = dRichtung;
    // Coupled bodies show the masses of their whole compound.
    const double m0 = bGekoppelt == 1 ? GesamtRuheMasse() : dMasse;
    const double mr = bGekoppelt == 1 ? GesamtRelMasse() : dRelMasse;
    const double Dv = pPhysik != nullptr ? pPhysik->Multipliziere(dDrehDx, r, 0) : dDrehDx * r;
    // Without game physics, orbital speed and gravity show as 0.
    const double vc = pPhysik != nullptr ? pPhysik->KreisbahnGeschwindigkeit(mr, rc) : 0.0;
    const double g = pPhysik != nullptr ? pPhysik->GravBeschleunigung(mr, rc) : 0.0;
    const bool bPausiert = pDienste->IstPausiert();
    // The text starts from the body's screen radius; the gap added below pushes it beyond the
    // body.
    double off = r * sc;
    // Orbit status: collecting trail points, then counting down the
    // computation, nothing once the orbit is recorded.
    CXString O;
    int n = 0;
    const auto* pSys = pEigen != nullptr ? dynamic_cast<const CXYpGeoSys*>(pEigen->pGeoSys) : nullptr;
    if (pSys != nullptr)
    {
        // Clamps the unsigned orbit count to the int range, so counts above INT32_MAX stay
        // positive.
        n = static_cast<int>(std::min<std::uint32_t>(pSys->lUmlaeufe, 0x7FFFFFFFu));
        // Orbit status appears only under observation, before the orbit is fixed, and with the
        // ellipse marking on.
        if (bBahnBeobachtung == 1 && pSys->bBahnFest == 0 && pMark != nullptr && pMark->bBahnEllipse == 1)
        {
            const std::uint32_t a = pSys->lBerechnungen;
            // The 64-bit arithmetic keeps the remainder from wrapping when the count exceeds the
            // limit. Example: a limit of 10 and 4 computations show 6 plus klFestBerechnungen.
            if (a >= 2u)
            {
                const std::int64_t rest =
                    static_cast<std::int64_t>(pSys->lBerechnungsGrenze) - a + CXYpGeoSys::klFestBerechnungen;
                O.Format("Umlaufbahn(Berechnung(%d)",
                         static_cast<int>(std::clamp<std::int64_t>(rest, INT32_MIN, INT32_MAX)));
            }
            else
            {
                const CXYpPkDepot* pRel = pGeoSpr != nullptr ? pGeoSpr->pRelSpur : nullptr;
                // Fewer than two computations: shows how many of six trail points are collected.
                O.Format("Umlaufbahn(Daten(%d/6))", pRel != nullptr ? pRel->Anzahl() : 0);
            }
        }
    }
    // The observation text is fetched only for planets in the long display.
    const CXString J = lTyp == klPlanet && bLang == 1 && pSys != nullptr ? pSys->BeobachtungsText() : CXString();
    const int lLayerText = LayerDerBeschriftung(lTyp);
    // Highlighted labels use colour 251, all others colour 1.
    const std::uint8_t c = bHervor == 1 ? 251 : 1;
    const double W = pArea->pkBildGroesse.dX, H = pArea->pkBildGroesse.dY;
    const int iW = GanzTeil(W), iH = GanzTeil(H);
    CXPunkt Weiter(Pw.dX, Pw.dY);
    Weiter.BewegePolar(h, dGeschwindigkeit);
    // The label goes left of the body, right-aligned, when the body is beyond 5/6 of the width, is
    // captured, or moves rightwards. Example: width 600 gives 300 + 200 = 500.
    const std::uint8_t bLinks = Runde(P.dX) > iW / 2 + iW / 3 || bGefangen == 1 || Weiter.dX > Pw.dX ? 1 : 0;
    // Headings strictly between pi and 2 pi set the lower flag.
    const std::uint8_t bUnten = h > gdPi && h < gdZweiPi ? 1 : 0;

    // Text is built only for the short or long display, when highlighted, or while paused.
    if (bKurz == 1 || bLang == 1 || bHervor == 1 || bPausiert)
    {
        // The gap is wider for a distant mark, so the text clears the frame drawn further below.
        off += bFern == 1 ? 60.0 : 32.0;
        // In the lowest sixth of the height the text moves up by 126 so it stays on screen.
        // Example: height 480 gives 240 + 160 = 400.
        const double dy = Runde(P.dY) > iH / 2 + iH / 3 ? -126.0 : 7.0;
        const CXString sAusrichtung = bLinks == 1 ? "RO" : "LO";
        const CXPunkt Q = Ganz(bLinks == 1 ? P.dX - off : P.dX + off, P.dY + dy);
        CXString T;
        // The short display shows only the orbit status.
        if (bKurz == 1 && !O.IsEmpty())
            T = O;
        // The long display replaces T, so the orbit status is appended again at its end.
        if (bLang == 1)
        {
            CXString Ra;
            if (J.IsEmpty())
                Ra.Format("Ra %0.0f(%0.0f)", rc, r);
            else
                Ra.Format("Jz=%s\nRa %0.0f(%0.0f)", J.GetBuffer(), rc, r);
            CXString sVc, sDv, sG;
            pArea->FormatiereZahl(sVc, vc, 3);
            pArea->FormatiereZahl(sDv, Dv, 3);
            pArea->FormatiereZahl(sG, g, 3);
            // Broken bodies show the fracture stage and masses in thousands with a T suffix; whole
            // bodies use the short number text.
            if (lBruchStufe > 0)
                T.Format("%s:%d\nGa %0.3f\nMa %0.0fT(%0.0fT)\nBv %s\nDv %s\nGv %s", Ra.GetBuffer(), lBruchStufe,
                         dDichte, mr / 1000.0, m0 / 1000.0, sVc.GetBuffer(), sDv.GetBuffer(), sG.GetBuffer());
            else
                T.Format("%s\nGa %s\nMa %s(%s)\nBv %s\nDv %s\nGv %s", Ra.GetBuffer(),
                         ZahlKurzText(dDichte, 3).GetBuffer(), ZahlKurzText(mr, 0).GetBuffer(),
                         ZahlKurzText(m0, 0).GetBuffer(), sVc.GetBuffer(), sDv.GetBuffer(), sG.GetBuffer());
            if (!O.IsEmpty())
                T = T + "\n" + O;
        }
        // An empty T draws no text block, but InfoText below is still called.
        if (!T.IsEmpty())
            pZ->FuegeTextHinzuMitModus(true, 400, lLayerText, 127, T, sAusrichtung, Q, 9, c, 3);
        CXString sAnhang;
        sAnhang.Format("\nMa(%s)", ZahlKurzText(mr, 0).GetBuffer());
        // InfoText gets the placement flags, the orbit count and a mass line as an appendix.
        InfoText(0, bLinks, bUnten, bZeigenNeu, bHervor, bKurz, bLang, bFern, n, sAnhang, CXString());
    }

    // The frame is drawn only for a distant mark.
    if (bFern != 1)
        return;
    // The frame is 60 wide unless the screen diameter plus 30 exceeds that. Example: r times sc =
    // 20 gives D = 70, L = 70, sH = 35, k = 23.
    int L = 60, sH = 30, k = 20;
    const double D = 2.0 * r * sc + 30.0;
    if (D > 60.0)
    {
        L = GanzTeil(D);
        sH = L / 2;
        k = L / 3;
    }
    auto linie = [&](const CXPunkt& a, const CXPunkt& b)
    { pZ->FuegeLinieHinzu(400, lLayerText, 127, Ganz(a.dX, a.dY), Ganz(b.dX, b.dY), 1, 2, 127); };
    // Without a Z mark: four corner brackets with arms of length k around a square of side 3k,
    // placed from P minus half of L.
    if (pMark == nullptr || pMark->bZMark == 0)
    {
        const double cx = P.dX - sH, cy = P.dY - sH;
        auto C = [&](int x, int y) { return CXPunkt(cx + x, cy + y); };
        linie(C(0, k), C(0, 0));
        linie(C(0, 0), C(k, 0));
        linie(C(2 * k, 0), C(3 * k, 0));
        linie(C(3 * k, 0), C(3 * k, k));
        linie(C(3 * k, 2 * k), C(3 * k, 3 * k));
        linie(C(3 * k, 3 * k), C(2 * k, 3 * k));
        linie(C(k, 3 * k), C(0, 3 * k));
        linie(C(0, 3 * k), C(0, 2 * k));
    }
    else
    {
        // With a Z mark: four chevrons point outward at distance L/sqrt(2) from the centre on both
        // axes, each arm k/sqrt(2) along each axis.
        const double a = L / std::sqrt(2.0), e = k / std::sqrt(2.0);
        auto Q = [&](double x, double y) { return CXPunkt(P.dX + x, P.dY + y); };
        linie(Q(-a + e, e), Q(-a, 0));
        linie(Q(-a, 0), Q(-a + e, -e));
        linie(Q(-e, -a + e), Q(0, -a));
        linie(Q(0, -a), Q(e, -a + e));
        linie(Q(a - e, -e), Q(a, 0));
        linie(Q(a, 0), Q(a - e, e));
        linie(Q(e, a - e), Q(0, a));
        linie(Q(0, a), Q(-e, a - e));
    }
}
