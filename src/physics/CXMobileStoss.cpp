// Impacts of moving bodies: the collision through the physics formulas, the
// loss of condition by an impact and the contact test of fast bodies.

#include "foundation/CXZufall.h"
#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXMobile.h"
#include "physics/CXSpielPhysik.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{
// The contact radius: drawn radius or extent (at least 1.5) in contact mode,
// the contracted radius otherwise.
double KontaktRadius(const CXMobile& k)
{
    // The contact-mode test needs an area: a body with no area always falls back to its contracted
    // radius.
    if (k.pArea != nullptr && k.pArea->bRelImpuls != 0)
        return std::max({k.dAnzeigeRadius, k.dAnzeigeAusdehnung, 1.5});
    return k.dRadiusKontrahiert;
}

// Values whose magnitude is below eps become exact zero and all others pass unchanged. For
// example, Glatt(5e-10, 1e-9) gives 0, while Glatt(-2e-9, 1e-9) keeps -2e-9.
double Glatt(const double& x, const double& eps) { return std::fabs(x) < eps ? 0.0 : x; }
} // namespace

// Returns 0 and leaves both bodies untouched when the partner, the area or its physics is missing.
// Otherwise it returns the value of StossMitDrehung and writes the impact's results into both
// bodies' motion and spin.
double CXMobile::BerechneStoss(CXMobile* pB, const double& e, const CXPunkt& P)
{
    if (pB == nullptr || pArea == nullptr || pArea->GibPhysik() == nullptr)
        return 0.0;
    CXSpielPhysik* pPhysik = pArea->GibPhysik();
    const double rA = dRadiusKontrahiert, rB = pB->dRadiusKontrahiert;
    const double mA = dRelMasse, mB = pB->dRelMasse;
    CXPunkt C(P);
    // A point within 0.1 of (-1, -1) in both coordinates is not used as the contact point. It is
    // replaced by a point on the line from A's centre towards B's, at (rA + rB) * mA / (mA + mB).
    // For example, rA 2, rB 3, mA 1 and mB 4 give 5 * 1 / 5 = 1. A zero mass sum leaves C at A's
    // centre.
    if (std::fabs(P.dX + 1.0) <= 0.1 && std::fabs(P.dY + 1.0) <= 0.1)
    {
        C = pkOrg;
        const double summe = mA + mB;
        const double weg = summe != 0.0 ? (rA + rB) * mA / summe : 0.0;
        C.BewegePolar(pkOrg.RichtungZu(pB->pkOrg), weg);
    }
    const double i = pPhysik->StossMitDrehung(C, pkOrg, dGeschwindigkeit, mA, dRichtung, rA, dDrehDx, pB->pkOrg,
                                              pB->dGeschwindigkeit, mB, pB->dRichtung, rB, pB->dDrehDx, e);
    // The results held in the physics object are cleaned before use: velocity components below
    // 1e-9 and spins below 1e-14 become zero. The second body's x component is taken from
    // StossErgebnis2() rather than read back from dV2X.
    pPhysik->dV1X = Glatt(pPhysik->dV1X, 1e-9);
    pPhysik->dV1Y = Glatt(pPhysik->dV1Y, 1e-9);
    pPhysik->dV2X = Glatt(pPhysik->StossErgebnis2(), 1e-9);
    pPhysik->dV2Y = Glatt(pPhysik->dV2Y, 1e-9);
    pPhysik->dDreh1 = Glatt(pPhysik->dDreh1, 1e-14);
    pPhysik->dDreh2 = Glatt(pPhysik->dDreh2, 1e-14);
    const double v1x = pPhysik->dV1X, v1y = pPhysik->dV1Y, v2x = pPhysik->dV2X, v2y = pPhysik->dV2Y;
    const double w1 = pPhysik->dDreh1, w2 = pPhysik->dDreh2;

    // Each speed is set to zero first, so the new components below are applied to a body at rest.
    SetzeBetrag(0.0);
    pB->SetzeBetrag(0.0);
    // With relative impulse on, the new components go through the gravity-impulse objects, and
    // only when both bodies have one. In every other case they are added straight to the velocity.
    if (pArea->bRelImpuls != 0 && pGravImp != nullptr && pB->pGravImp != nullptr)
    {
        pGravImp->GibImpuls(v1x, v1y);
        pB->pGravImp->GibImpuls(v2x, v2y);
    }
    else
    {
        AddiereGeschwindigkeit(v1x, v1y);
        pB->AddiereGeschwindigkeit(v2x, v2y);
    }
    // Only bodies with auto-spin take the new spin. A result of 1111.1 or more is replaced by a
    // random spin from ZufallsDrehung.
    if (bAutoDreh != 0)
        dDrehDx = w1 >= 1111.1 ? ZufallsDrehung() : w1;
    if (pB->bAutoDreh != 0)
        pB->dDrehDx = w2 >= 1111.1 ? pB->ZufallsDrehung() : w2;
    // Both bodies' relativity is recomputed after their motion changed, and only then is the
    // impact value returned.
    BerechneRelativitaet(0.0);
    pB->BerechneRelativitaet(0.0);
    return i;
}

// c is the condition before the hit and i the impact value. A zero, negative or NaN i returns c
// unchanged. f grows as condition falls, because it divides by c, but only down to 0.5. Kinds
// other than Grv and Mbl lose nothing, so for them the result is only c floored at 0.01.
double CXMobile::ZustandNachTreffer(const double& c, const double& i) const
{
    if (!(i > 0.0))
        return c;
    const double f = dTrefferEffekt / std::max(c, 0.5) * dEmpfindlichkeit;
    double verlust = 0.0;
    const bool bGrv = lArt == klArtGrv;
    if (bGrv || lArt == klArtMbl)
    {
        // The impact is divided by the radius, with a minimum of 15 for Grv and 6 for Mbl, and
        // capped at 1. For example, an Mbl with f 1, i 3 and radius 6 loses 0.5, which gives 0.5
        // from c = 1.
        verlust = std::min(f * i / std::max(dRadius, bGrv ? 15.0 : 6.0), 1.0);
        // Below condition 0.5 the loss shrinks. Grv keeps 0.375 of it under 0.15 and 0.25 above
        // that. Mbl keeps the fraction c, so c 0.4 with a loss of 0.8 loses 0.32.
        if (c < 0.5)
        {
            if (bGrv)
                verlust *= c < 0.15 ? 0.375 : 0.25;
            else
                verlust *= c;
        }
        else if (verlust > 0.5)
        {
            // A loss above 0.5 at good condition is replaced by a draw starting at verlust - 0.5
            // with a span of 0.5. Without services or a random pool the computed loss stays.
            CXAreaDienste* pDienste = GibDienste();
            if (CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr)
                verlust = pZufall->Wert(verlust - 0.5, 0.5);
        }
    }
    // The floor of 0.01 keeps a hit from ever taking the condition to zero.
    return std::max(c - verlust, 0.01);
}

// Returns false for no partner. Otherwise it first demands that the bodies close in: d points from
// B to A. B's speed along d minus A's speed along d must be positive, so equal or opening motion
// returns false.
bool CXMobile::PruefeSchnellenKontakt(const CXMobile* pB) const
{
    if (pB == nullptr)
        return false;
    const CXPunkt& PA = pkOrg;
    const CXPunkt& PB = pB->pkOrg;
    const double d = PB.RichtungZu(PA);
    if (!(std::cos(d - pB->dRichtung) * pB->dGeschwindigkeit - std::cos(d - dRichtung) * dGeschwindigkeit > 0.0))
        return false;
    const double rA = KontaktRadius(*this);
    const double rB = KontaktRadius(*pB);

    // The sweep of one body against the front bar of the other: the bar
    // reaches one radius to the left of the front point and two to its right.
    auto kreuzen = [](const CXPunkt& P1, const double& r1, const double& h1, const double& v1, const CXPunkt& P2,
                      const double& r2, const double& h2)
    {
        // The sweep runs from the moving body's centre along its heading for its radius plus its
        // speed.
        CXPunkt ende(P1);
        ende.BewegePolar(h1, r1 + v1);
        CXPunkt F(P2);
        F.BewegePolar(h2, r2);
        CXPunkt links(F);
        links.BewegePolar(h2 + gdPiHalbe, r2);
        CXPunkt rechts(F);
        rechts.BewegePolar(h2 - gdPiHalbe, 2.0 * r2);
        return SchneidenSichStrecken(P1, ende, 1, links, rechts);
    };
    // Each body's sweep is tested against the other's bar, and a crossing in either test counts as
    // contact.
    return kreuzen(PB, rB, pB->dRichtung, pB->dGeschwindigkeit, PA, rA, dRichtung) ||
           kreuzen(PA, rA, dRichtung, dGeschwindigkeit, PB, rB, pB->dRichtung);
}

// Does nothing without the object store or the random pool. The pair count is the whole part of
// sqrt(v) while accelerating and of sqrt(v / 2) otherwise, with a minimum of 1. For example, v 16
// accelerating gives 4, and v 32 coasting also gives 4.
void CXMobile::ErzeugeAbgas()
{
    CXYphorinAreaObj* pObjekte = GibObjekte();
    CXAreaDienste* pDienste = GibDienste();
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    if (pObjekte == nullptr || pZufall == nullptr)
        return;
    const double h = dRichtung;
    const double v = dGeschwindigkeit;
    const double r = dRadius;
    const int n = std::max(1, GanzTeil(std::sqrt(dGeschwindigkeitDelta > 0.0 ? v : v / 2.0)));
    // The base lifetime comes from the pool and shrinks in proportion when the area's detail is
    // below 1.
    int f = pZufall->GanzZahl(19, 95);
    const double detail = pArea != nullptr ? pArea->dDetail : 1.0;
    if (detail < 1.0)
        f = GanzTeil(f * detail);
    int paare = n, leben = f;
    double vMin = 0.15 * v, vSpanne = 0.35 * v, abstand = 1.25 * r + 0.15 * v;
    // Kugel bodies emit half as many pairs with 0.35 of the lifetime, and vMin of -0.2 v lets
    // their particles move backwards. Grv bodies keep the pair count and take 0.7 of the lifetime.
    if (lArt == klArtKugel)
    {
        paare = n / 2;
        leben = GanzTeil(0.35 * f);
        vMin = -0.2 * v, vSpanne = 0.3 * v, abstand = 1.15 * r + 0.75 * v;
    }
    else if (lArt == klArtGrv)
    {
        leben = GanzTeil(0.7 * f);
        vMin = 0.1 * v, vSpanne = 0.25 * v, abstand = 1.05 * r + 0.25 * v;
    }
    // The start distance from the centre is scaled by the contraction, and coupled bodies stamp
    // the particles with their coupling master's id instead of their own.
    const double D = abstand * dKontraktion;
    const std::uint32_t urheber = pKoppelHerr != nullptr ? pKoppelHerr->lId : lId;
    // Half the opening angle of the fan about the direction of motion.
    constexpr double kdHalb = 0.9032078879070654;
    for (int i = 0; i < paare; ++i)
    {
        // Each pair is mirrored about the heading: w 0 puts the two particles at h ± kdHalb, and w
        // = kdHalb puts both on h.
        const double w = pZufall->Wert(0.0, 1.0) * 2.0 * kdHalb;
        const double s = pZufall->Wert(vMin, vSpanne);
        // Type 10007 goes to the first half of the pairs (i ≤ paare / 2) and to any draw s of at
        // least (vMin + vSpanne) / 2. The rest get 10000.
        const int typ = (i <= paare / 2 || s >= (vMin + vSpanne) / 2.0) ? 10007 : 10000;
        for (const double a : {h + kdHalb - w, h - kdHalb + w})
        {
            CXPunkt pk = pkOrg;
            pk.BewegePolar(a, D);
            pObjekte->ErzeugeKug(pk, a - WinkelDifferenz(h, a), s, 1.0, leben, typ, urheber, h, v, 0.0, 0.0);
        }
    }
}
