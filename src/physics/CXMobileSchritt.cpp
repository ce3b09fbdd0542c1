// The moving body's step and its play-area border rules.

#include "physics/CXMobile.h"

#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXKoppelung.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Type code that marks the target-circle body among klArtMbl bodies.
constexpr int klZielKreis = 1035;

// E.g. the largest value wraps to 1, not 0.
std::uint32_t Weiterzaehlen(const std::uint32_t& n)
{
    // A counter never comes back to 0: 0 is the phase of a fresh body.
    return n == std::numeric_limits<std::uint32_t>::max() ? 1u : n + 1u;
}
} // namespace

// While paused, only a compound owner pins the compound centre to its own positions. Otherwise a
// body with condition below 0.01 is marked removed; any other advances its counters and timers,
// updates its speed change, runs tasks for kinds above klArtKugel and moves. The return value is
// whatever SchrittGeo returns.
bool CXMobile::Schritt(const std::uint8_t& bPausiert)
{
    // True only for the body holding the compound; coupled members have no Koppelung of their own.
    const bool herr = pKoppelung != nullptr && bGekoppelt == 1;
    if (bPausiert != 0)
    {
        if (herr)
        {
            pKoppelung->pkZentrum = pkOrg;
            pKoppelung->pkZentrumBild = pkBild;
        }
    }
    else
    {
        if (Zustand() < 0.01)
            SetzeEntfernt(true);
        else
        {
            lTakt = Weiterzaehlen(lTakt);
            lAlter = Weiterzaehlen(lAlter);
            if (lErfasstZeit != 0)
                --lErfasstZeit;
            if (lBeruehrZeit > 0)
                --lBeruehrZeit;
            // When the group time runs out the group is cleared too: 1 becomes 0 and lGruppe is
            // set to 0.
            if (lGruppenZeit > 0 && --lGruppenZeit < 1)
                lGruppenZeit = lGruppe = 0;
            const double v = dGeschwindigkeit;
            if (lArt > klArtKugel)
            {
                if (bAnzeigeRadiusFest == 0)
                    SetzeAnzeigeRadius(dRadiusKontrahiert);
                // Speed change since the last step, e.g. 3.0 to 3.5 gives 0.5; relativity is
                // recomputed only on a change or when flagged.
                dGeschwindigkeitDelta = v - dGeschwindigkeitAlt;
                dGeschwindigkeitAlt = v;
                if (bRelativNeu == 1 || dGeschwindigkeitDelta != 0.0)
                    BerechneRelativitaet(0.0);
                SchrittAufgaben();
            }
            else
            {
                dGeschwindigkeitDelta = v - dGeschwindigkeitAlt;
                dGeschwindigkeitAlt = v;
                SetzeAnzeigeRadius(dRadiusKontrahiert);
            }
            // Coupled members are skipped here; the owner's compound places them.
            if (bBewegen == 1 && dGeschwindigkeit > 0.0 && (bGekoppelt == 0 || herr))
            {
                // The travelled distance restarts at 0 once it reaches the largest double.
                dWegStrecke = dWegStrecke >= std::numeric_limits<double>::max() ? 0.0 : dWegStrecke + dGeschwindigkeit;
                if (herr)
                {
                    // The owner moves the compound, which places every
                    // member, the owner included.
                    CXPunkt z = pKoppelung->pkZentrum;
                    z.BewegePolar(dRichtung, dGeschwindigkeit);
                    pKoppelung->SetzeZentrum(z);
                    pKoppelung->FuehreMitglieder(0);
                }
                else
                    pkOrg.BewegePolar(dRichtung, dGeschwindigkeit);
            }
        }
    }
    // Runs after the move and also while paused, so members follow the owner each step.
    if (pKoppelung != nullptr && bGekoppelt == 1)
        pKoppelung->FuehreMitglieder(bPausiert);
    // A coupled member does not turn on its own.
    const std::uint8_t drehen = bGekoppelt == 1 && pKoppelung == nullptr ? 0 : 1;
    return SchrittGeo(bPausiert, drehen);
}

// Returns 1 when the border acted on the body and its trail point was noted, otherwise 0. Modes
// outside 1 to 5 act like mode 0: a body that leaves the field is destroyed; a target circle in
// mode 0 uses mode 4.
int CXMobile::PruefeRand()
{
    if (!IstLebendig() || (bGekoppelt == 1 && pKoppelung == nullptr) || pArea == nullptr)
        return 0;
    int m = pArea->lRandModus;
    if (m == 0 && lArt == klArtMbl && lTyp == klZielKreis)
        m = 4;
    int r = 0;
    if (m == 0 || m > 5 || m < 0)
    {
        if (pArea->IstImFeld(pkOrg) != 0)
            return 0;
        SetzeZerstoert(true);
        MerkeSpurPunkt();
        return 1;
    }
    if (m >= 1 && m <= 4)
    {
        // Balls get a small inner margin of 1.5 and are destroyed once outside it.
        if (lArt == klArtKugel)
        {
            if (pArea->IstImFeldMitRand(pkOrg, -1.5) != 0)
                return 0;
            SetzeZerstoert(true);
            return 1;
        }
        // Kinds other than balls, klArtGrv and klArtMbl are destroyed, yet 0 is returned.
        if (lArt != klArtGrv && lArt != klArtMbl)
        {
            SetzeZerstoert(true);
            return 0;
        }
        if (m == 1 || m == 3)
            r = Abprallen();
        else if (m == 2)
            r = Durchgang(dRadiusKontrahiert * 0.25 + dGeschwindigkeit + 1.5);
        else
        {
            r = DurchgangMitVaria();
            // The result fixes the display radius, so Schritt does not reset the radius
            // DurchgangMitVaria just set.
            bAnzeigeRadiusFest = static_cast<std::uint8_t>(r);
        }
        if (r == 1)
            MerkeSpurPunkt();
        return r;
    }
    // Mode 5: the field grows when a body leaves it.
    const double e = dRadiusKontrahiert * 0.25 + dGeschwindigkeit + 1.5;
    if (pArea->IstImFeldMitRand(pkOrg, -e) != 0)
        return 0;
    r = 1;
    const bool koerper = lArt == klArtGrv || lArt == klArtMbl;
    // With both border values nonzero, the first body to leave switches the area to mode 2, so
    // this exit already passes through.
    if (koerper && pArea->lRandWert1 != 0 && pArea->lRandWert2 != 0)
    {
        pArea->lRandModus = 2;
        pArea->SetzeRandBedingungText();
    }
    if (pArea->lRandModus == 5)
    {
        if (koerper)
        {
            // The field is scaled by 4.0 and the counter raised with unsigned wrap; the body stays
            // put (0) only if scaling succeeded.
            const bool ok = pArea->SkaliereFeld(4.0) != 0;
            pArea->lRandWert1 = static_cast<int>(static_cast<unsigned>(pArea->lRandWert1) + 1u);
            r = ok ? 0 : 1;
        }
        else
            SetzeZerstoert(true);
    }
    else
        r = Durchgang(e);
    if (r == 1)
        MerkeSpurPunkt();
    return r;
}

// Bounces only when the body is within 0.93 times its contracted radius plus speed plus 1.5 of an
// edge and heading outward; the first matching edge wins. Low-y or high-y edges negate the
// heading, left or right edges mirror it to pi minus it. E.g. heading 5pi/4 near the low-y edge
// becomes 3pi/4.
int CXMobile::Abprallen()
{
    const CXPunkt& o = pArea->pkFeldOrg;
    const CXPunkt& g = pArea->pkFeldGroesse;
    const double e = dRadiusKontrahiert * 0.93 + dGeschwindigkeit + 1.5;
    const double x = pkOrg.dX;
    const double y = pkOrg.dY;
    if (o.dX + e < x && x < o.dX + g.dX - e && o.dY + e < y && y < o.dY + g.dY - e)
        return 0;
    const double h = NormiereWinkel(dRichtung);
    double neu = 0.0;
    if (y < o.dY + e && gdPi < h && h < gdZweiPi)
        neu = -h;
    else if (x < o.dX + e && gdPiHalbe < h && h < gdPiDreiHalbe)
        neu = gdPi - h;
    else if (y > o.dY + g.dY - e && 0.0 < h && h < gdPi)
        neu = -h;
    else if (x > o.dX + g.dX - e && (h < gdPiHalbe || h > gdPiDreiHalbe))
        neu = gdPi - h;
    else
        return 0;
    dRichtung = NormiereWinkel(neu);
    // A compound that holds together stays whole.
    if (pKoppelung != nullptr && bGekoppelt == 1 && pKoppelung->bFest == 0 && lArt == klArtGrv)
        if (CXYphorinAreaObj* pObj = GibObjekte())
            pObj->MeldePaarEreignis(lId, 0, 1);
    // One step along the new heading carries the body back out of the border zone.
    pkOrg.BewegePolar(dRichtung, dGeschwindigkeit);
    return 1;
}

// Wraps to one unit inside the opposite edge; e.g. field x from 0 to 100, body at 99 heading 0
// moves to x = 1. Returns 1 whenever the body is in the border zone, even if no heading matched
// and nothing moved.
int CXMobile::Durchgang(const double& e)
{
    const CXPunkt& o = pArea->pkFeldOrg;
    const CXPunkt& g = pArea->pkFeldGroesse;
    const double x = pkOrg.dX;
    const double y = pkOrg.dY;
    if (o.dX + e < x && x < o.dX + g.dX - e && o.dY + e < y && y < o.dY + g.dY - e)
        return 0;
    const double h = dRichtung;
    if (y < o.dY + e && gdPi < h && h < gdZweiPi)
        pkOrg.SetzeY(o.dY + g.dY - 1.0);
    else if (x < o.dX + e && gdPiHalbe < h && h < gdPiDreiHalbe)
        pkOrg.SetzeX(o.dX + g.dX - 1.0);
    else if (y > o.dY + g.dY - e && 0.0 < h && h < gdPi)
        pkOrg.SetzeY(o.dY + 1.0);
    else if (x > o.dX + g.dX - e && (h < gdPiHalbe || h > gdPiDreiHalbe))
        pkOrg.SetzeX(o.dX + 1.0);
    // The compound centre follows the wrapped owner.
    if (pKoppelung != nullptr && bGekoppelt == 1)
        pKoppelung->SetzeZentrum(pkOrg);
    return 1;
}

// Ordinary bodies in the border zone shrink their display radius; the target circle instead draws
// a copy on the far side. Once the body is past the margin of a quarter radius plus speed, it
// wraps via Durchgang. Returns 1 for any body in the zone.
int CXMobile::DurchgangMitVaria()
{
    const CXPunkt& o = pArea->pkFeldOrg;
    const CXPunkt& g = pArea->pkFeldGroesse;
    const double rc = dRadiusKontrahiert;
    const double v = dGeschwindigkeit;
    const double x = pkOrg.dX;
    const double y = pkOrg.dY;
    const double e = rc + v + 1.5;
    if (o.dX + e < x && x < o.dX + g.dX - e && o.dY + e < y && y < o.dY + g.dY - e)
        return 0;
    if (!(lArt == klArtMbl && lTyp == klZielKreis))
    {
        // Depth into the zone, from the body's own coordinates.
        double tiefe = 0.0;
        bool zone = true;
        // Depth uses the body's raw coordinates, not offsets from the field origin.
        if (y < o.dY + e)
            tiefe = std::fabs(y);
        else if (x < o.dX + e)
            tiefe = std::fabs(x);
        else if (y > o.dY + g.dY - e)
            tiefe = o.dY + g.dY - std::fabs(y);
        else if (x > o.dX + g.dX - e)
            tiefe = o.dX + g.dX - std::fabs(x);
        else
            zone = false;
        // Depth is clamped to at least 15 and at most the contracted radius: with radius 20, depth
        // 5 gives 15 and depth 40 gives 20.
        const double d = zone ? std::min(std::max(tiefe, 15.0), rc) : 0.0;
        if (pKoppelung != nullptr && bGekoppelt == 1 && pKoppelung->bFest == 0)
            if (CXYphorinAreaObj* pObj = GibObjekte())
            {
                if (lArt == klArtGrv)
                    pObj->MeldePaarEreignis(lId, 0, 1);
                else if (lArt == klArtMbl)
                    pObj->MeldePaarEreignis(lId, 0, 0);
            }
        if (d > 0.0)
            SetzeAnzeigeRadius(d);
    }
    else
    {
        // Target circle: a second circle where it will reappear.
        double l = x - o.dX - rc;
        double t = y - o.dY - rc;
        double r = o.dX + g.dX - rc - x;
        double b = o.dY + g.dY - rc - y;
        // At a corner only the larger overflow is kept, so the copy shifts along one axis; l = -3,
        // t = -5 leaves t = -5 and sets l to 0.
        auto nurGroessere = [](double& a, double& c)
        {
            if (a < 0.0 && c < 0.0)
            {
                if (std::fabs(a) >= std::fabs(c))
                    c = 0.0;
                else
                    a = 0.0;
            }
        };
        nurGroessere(l, t);
        nurGroessere(r, t);
        nurGroessere(r, b);
        nurGroessere(l, b);
        CXPunkt kopie(x, y);
        bool zeichnen = true;
        // The copy sits one full field width or height away, where the body reappears.
        if (l < 0.0)
            kopie.SetzeX(x + g.dX);
        else if (r < 0.0)
            kopie.SetzeX(x - g.dX);
        else if (t < 0.0)
            kopie.SetzeY(y + g.dY);
        else if (b < 0.0)
            kopie.SetzeY(y - g.dY);
        else
            zeichnen = false;
        CXAreaDienste* pDienste = GibDienste();
        CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
        if (zeichnen && pZ != nullptr)
        {
            const double radius = GanzTeil(pArea->GibMassstab() * std::max(dBildMassstab, rc));
            pZ->FuegeKreisHinzu(10, 101, static_cast<int>(lId), pArea->FeldZuBildschirmPunkt(kopie), radius, 251, 3, 5);
        }
    }
    const double t = rc * 0.25 + v;
    if (pArea->IstImFeldMitRand(pkOrg, -t) == 0)
        Durchgang(t);
    return 1;
}
