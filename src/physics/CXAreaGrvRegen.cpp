// Regeneration and mass transfer of the gravitational body: bodies heal,
// their density drifts toward the normal density of their kind, the kind
// follows the density, and a captured asteroid hands mass to its dominating
// gravitator.
#include "physics/CXAreaGrv.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXAreaGrvMtrie.h"
#include "physics/CXNahEintrag.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{
// Raises to the ninth power so that a correction stays tiny near the target and grows steeply with
// distance from it. For example, 0.5 becomes about 0.00195, while 0.9 becomes about 0.387.
double Hoch9(const double& x) { return std::pow(x, 9.0); }
} // namespace

// A captured asteroid keeps regenerating even at full condition, so it still goes through matter
// shedding and density drift while captured.
bool CXAreaGrv::RegeneriereAsteroid() { return Regeneriere(dZustandAnzeige < 1.0 || bEingefangen != 0); }

bool CXAreaGrv::RegenerierePlanet() { return Regeneriere(dZustandAnzeige < 1.0); }

bool CXAreaGrv::RegeneriereGravitator() { return Regeneriere(dZustandAnzeige < 1.0); }

// Returns false when no event is due, and true after exactly one of three outcomes: a
// condition-only restore, matter shedding, or the density handling. The step raises the effect
// throttle by 3 on true.
bool CXAreaGrv::Regeneriere(const bool& bLaeuft)
{
    const CXElemente* pKat = GibKatalog();
    if (!bLaeuft || pKat == nullptr || pEigen == nullptr)
        return false;
    const auto ulMod = static_cast<std::uint32_t>(lModRegen);
    // The event runs only on frames where lTakt is a multiple of lModRegen, unless bRegenSofort
    // forces it. A zero period with no forced flag never runs, which also avoids a modulo by zero.
    if (bRegenSofort == 0 && (ulMod == 0 || lTakt % ulMod != 0))
        return false;
    // The forced flag is consumed here, so it triggers only a single event.
    bRegenSofort = 0;
    SetzeRegenPeriode(0);
    // Type, condition and increment are captured before any branch changes them. Every later
    // condition change is c plus or minus s from this snapshot.
    const int lArtAlt = lTyp;
    const double c = dZustandAnzeige;
    const double s = dZustandZuwachs;
    // A gravitator triggers its ejection on every due event, before any of the branches below.
    if (lArtAlt == klGravitator)
        LoeseAuswurfAus();
    CXYphorinAreaObj* pObjekte = GibObjekte();
    if (pObjekte != nullptr && pObjekte->IstNurZustandRegen(lArtAlt))
    {
        // The scene wants the condition restored, nothing else.
        SetzeZustand(c + s);
        if (lArtAlt == klGravitator)
        {
            // The draw only sets a flag: a request still waiting for the
            // effect throttle stays.
            CXAreaDienste* pDienste = GibDienste();
            CXZufall* z = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
            // A draw below 67.0 requests the gravity-energy effect and any other draw requests the
            // impact sound. Without a random source the draw is 0.0, so a gravitator always gets
            // gravity energy.
            if ((z != nullptr ? z->Naechster() : 0.0) < 67.0)
                bGravEnergie = 1;
            else
                bEinschlagKlang = 1;
        }
        else
            bGravEnergie = 1;
        return true;
    }
    // When matter is shed, the density drift is skipped for this event, but the kind is still
    // re-derived from the density.
    if (pMtrie != nullptr && pMtrie->WirfMaterieAb(0.0))
    {
        // Shed matter: the next event comes at once while the body is still
        // too fast for its size.
        if (pArea != nullptr && FluchtMass() > pArea->GibMaxGeschwindigkeit())
            bRegenSofort = 1;
        return NachRegeneration(lArtAlt);
    }
    // From here on gravity energy is requested by default. The density branch may add the impact
    // sound on top of it.
    bGravEnergie = 1;

    // The band is the half-width of the normal window around n: dDichteMin for asteroids and
    // planets, dDichtePlanetMax for gravitators. klein and gross bound the normal radius for the
    // kind.
    double n = 0.0, band = pKat->dDichteMin, klein = 0.0, gross = 0.0;
    switch (lArtAlt)
    {
    case klAsteroid: n = pKat->dDichteAsteroid, klein = pEigen->dAstKleinR, gross = pEigen->dAstGrossR; break;
    case klPlanet: n = pKat->dDichtePlanet, klein = pEigen->dPlaKleinR, gross = pEigen->dPlaGrossR; break;
    default:
        n = pKat->dDichteGravitator, band = pKat->dDichtePlanetMax, klein = pEigen->dGrvKleinR,
        gross = pEigen->dGrvGrossR;
        break;
    }

    // Bodies that are too small, too thin or too light are removed outright, and their condition
    // is left untouched.
    if (dRadius < 1.5 || dDichte < pKat->dDichteMin || dMasse < pKat->dMasseMin)
        SetzeEntfernt(true);
    else if (dDichte > n - band && dDichte < n + band)
    {
        // Inside the normal window (n - band, n + band), the body heals by one increment and its
        // fracture stage drops by one, down to 0.
        if (lBruchStufe > 0)
            --lBruchStufe;
        SetzeZustand(c + s);
    }
    else
    {
        // A drift factor of zero or less leaves the density unchanged, and the body neither heals
        // nor loses condition.
        const double a = DriftFaktor();
        if (a > 0.0)
        {
            double f = 1.0;
            // Outside the normal radius range the correction depends on the radius. Note that the
            // small case divides by gross. For example, with radius 5, gross 20 and a = 1: 1 -
            // 5/20 = 0.75, and 0.75^9 is about 0.075, so f is about 0.925.
            if (dRadius < klein)
                f = 1.0 - Hoch9(1.0 - dRadius / gross) * a;
            else if (dRadius > gross)
                f = Hoch9(1.0 - gross / dRadius) * a + 1.0;
            else
            {
                // The target g defaults to n. A denser asteroid takes the first of star minimum,
                // planet minimum and asteroid maximum that its density exceeds. A planet takes the
                // first of star minimum and planet maximum that it exceeds.
                double g = n;
                if (lArtAlt == klAsteroid && dDichte > n)
                {
                    for (double x : {pKat->dDichteSternMin, pKat->dDichtePlanetMin, pKat->dDichteAsteroidMax})
                        if (dDichte > x)
                        {
                            g = x;
                            break;
                        }
                }
                else if (lArtAlt == klPlanet)
                {
                    for (double x : {pKat->dDichteSternMin, pKat->dDichtePlanetMax})
                        if (dDichte > x)
                        {
                            g = x;
                            break;
                        }
                }
                // Above the target, f < 1 pulls the density down; below it, f > 1 pushes it up.
                // For example, an asteroid with density 2, g = 1 and a = 1 gets f = 1 - 0.5^9,
                // about 0.998. Below n an asteroid is measured against n, not g.
                if (lArtAlt == klAsteroid)
                    f = dDichte > n ? 1.0 - Hoch9(1.0 - g / dDichte) * a : Hoch9(1.0 - dDichte / n) * a + 1.0;
                else
                    f = dDichte > g ? 1.0 - Hoch9(1.0 - g / dDichte) * a : Hoch9(1.0 - dDichte / g) * a + 1.0;
            }
            const double rho = dDichte;
            // The upper bound is never below the lower one, which keeps std::clamp within its
            // precondition even if the catalogue bounds are reversed.
            const double d = std::clamp(rho * f, pKat->dDichteMin, std::max(pKat->dDichteMin, pKat->dDichteMax));
            // Changes smaller than 0.001 are ignored, and the condition then stays as it was.
            if (std::fabs(d - rho) >= 0.001)
            {
                SetzeDichteGleicheMasse(d);
                // A density change costs one increment of condition instead of healing it.
                SetzeZustand(c - s);
                // A change of at least 0.0075 times the sum of old and new density (about 1.5% of
                // their mean) requests the impact sound. For example, going from 100 to 98
                // compares 1.485 against 2, so the sound plays. Gravitators always request it.
                if (lArtAlt == klGravitator || !((d + rho) * 0.0075 > std::fabs(d - rho)))
                    bEinschlagKlang = 1;
                else
                    bGravEnergie = 1;
                // Only a coupled asteroid reports the change to the store as a pair event.
                if (lArtAlt == klAsteroid && bGekoppelt != 0)
                    if (pObjekte != nullptr)
                        pObjekte->MeldePaarEreignis(lId, 0, 1);
            }
        }
    }
    // Every path that reaches the density handling, including removal, ends with the condition
    // check and reclassification.
    return NachRegeneration(lArtAlt);
}

bool CXAreaGrv::NachRegeneration(const int& lArtAlt)
{
    const CXElemente* pKat = GibKatalog();
    // Uses the same 0.015 threshold below which the step treats the body as ended.
    if (dZustandAnzeige < 0.015)
    {
        SetzeEntfernt(true);
        return true;
    }
    if (pKat == nullptr)
        return true;
    // The kind follows the density.
    int lNeu = lArtAlt;
    // Each kind moves at most one step per call. A planet is checked against the asteroid maximum
    // before the star minimum. A gravitator can only fall back to planet, never straight to
    // asteroid.
    if (lArtAlt == klAsteroid)
        lNeu = dDichte > pKat->dDichtePlanetMin ? klPlanet : dDichte > pKat->dDichteSternMin ? klGravitator : lNeu;
    else if (lArtAlt == klPlanet)
        lNeu = dDichte < pKat->dDichteAsteroidMax ? klAsteroid : dDichte > pKat->dDichteSternMin ? klGravitator : lNeu;
    else if (lArtAlt == klGravitator && dDichte < pKat->dDichtePlanetMax)
        lNeu = klPlanet;
    if (lNeu != lArtAlt)
    {
        // On a kind change, the new kind's defaults and layer are applied, and the density share
        // is recomputed from the unchanged density.
        WendeTypVorgabenAn(lNeu, 0);
        SetzeLayer(lNeu == klAsteroid ? 1003 : lNeu == klPlanet ? 1101 : 1201);
        BerechneDichteAnteil(dDichte);
    }
    return true;
}

// pPartner is set as soon as a partner is chosen, even when the function later returns false. The
// ring radii, the distance and bEingefangen are only written once the near-entry check has passed.
bool CXAreaGrv::PruefeEinfang(double& dRingAussen, double& dRingInnen, double& dAbstand, CXAreaGrv*& pPartner)
{
    pPartner = nullptr;
    CXYphorinAreaObj* pObjekte = GibObjekte();
    const CXSpielPhysik* pPhysik = pArea != nullptr ? pArea->GibPhysik() : nullptr;
    if (pArea == nullptr || pArea->bEinfang == 0 || pNaheObjekte == nullptr || pObjekte == nullptr ||
        pPhysik == nullptr || pEigen == nullptr)
        return false;
    // The first candidate is this body's nearest gravitator. The body itself never counts as a
    // candidate.
    CXAreaGrv* X = pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(pNaheObjekte->GibId(CXNaheObjekte::Gravitator)));
    if (X == nullptr || X == this)
        return false;
    // If the candidate has its own nearest gravitator Y, and this body lies inside Y's outer ring
    // where Y pulls harder, Y becomes the partner instead.
    if (X->pNaheObjekte != nullptr)
    {
        CXAreaGrv* Y =
            pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(X->pNaheObjekte->GibId(CXNaheObjekte::Gravitator)));
        if (Y != nullptr && Y != this && Y != X)
        {
            const double dY = pkOrg.Abstand(Y->pkOrg);
            const double dX = pkOrg.Abstand(X->pkOrg);
            if (dY < Y->dRingRadius2 &&
                pPhysik->GravBeschleunigung(Y->dRelMasse, dY) > pPhysik->GravBeschleunigung(X->dRelMasse, dX))
                X = Y;
        }
    }
    pPartner = X;
    const double Ro = X->dRingRadius2;
    const double Ri = X->dRingRadius1;
    const double D = pkOrg.Abstand(X->pkOrg);
    // Capture is only considered within 1.5 times the partner's outer ring radius.
    if (!(D < 1.5 * Ro))
        return false;
    // This limit grows with the partner's radius and the cube root of the density ratio. For
    // example, a partner radius of 10 and densities 8 and 1 give 2.21705 * 10 * 2, about 44.34. A
    // near-zero own density uses a ratio of 1.
    const double roche = 2.21705 * X->dRadius * (dDichte > 1e-7 ? std::cbrt(X->dDichte / dDichte) : 1.0);
    if (!(D < roche))
        return false;
    // Any near entry with a positive counter returns true at once, without marking the body
    // captured or filling in the ring values.
    if (pNaheObjekte->pEintraege != nullptr)
        for (const CXNahEintrag* e : *pNaheObjekte->pEintraege)
            if (e != nullptr && e->lZaehler > 0)
                return true;
    bEingefangen = 1;
    dRingAussen = Ro;
    dRingInnen = Ri;
    dAbstand = D;
    const double dFaktor = pArea->dFaktorA;
    // Past this point the result can only be true once the capture counter exceeds 36 and the area
    // factor is positive.
    if (!(pEigen->lEinfangZaehler > 36) || !(dFaktor > 0.0))
        return false;
    // k grows with distance: 0.5 to 1.0 from Ro out to 2Ro, 0.3 to 0.5 between the rings, and at
    // least 0.1 inside the inner ring. A distance exactly on Ri or Ro matches no branch, so k
    // stays 0.
    double k = 0.0;
    if (D > Ro)
        k = InterpoliereLinear(D, Ro, 0.5, 2.0 * Ro, 1.0);
    else if (D > Ri && D < Ro)
        k = InterpoliereLinear(D, Ri, 0.3, Ro, 0.5);
    else if (D < Ri)
        k = std::max(0.1, InterpoliereLinear(D, Ri / 4.0, 0.1, Ri, 0.3));
    // dj is zero or negative, so the required count 36 - j only rises. For example, a
    // type-to-stage ratio of 1, D = Ro, factor 1 and k = 0.5 give dj = -312.5, so the counter must
    // exceed roughly 348.
    const double dj = (lTyp + 1.0) / (lBruchStufe + 1.0) * -625.0 * (Ro > 0.0 ? D / Ro : 0.0) / dFaktor * k;
    const int j = GanzTeil(dj);
    if (!(static_cast<double>(pEigen->lEinfangZaehler) > 36.0 - j))
        return false;
    CXAreaDienste* pDienste = GibDienste();
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    // Passes with a 10% chance. Without a random source the value is 1.0, which never passes.
    return (pZufall != nullptr ? pZufall->Wert(0.0, 1.0) : 1.0) < 0.1;
}

// Runs on every sixth frame, and not while a forced regeneration is pending.
void CXAreaGrv::UebertrageMasse()
{
    if (pArea == nullptr || pArea->bMassenTransfer == 0 || pEigen == nullptr || lTakt % 6 != 0 || bRegenSofort != 0)
        return;
    // The flag is cleared first, so only this frame's test can set it again.
    bEingefangen = 0;
    double Ro = 0.0, Ri = 0.0, D = 0.0;
    CXAreaGrv* pPartner = nullptr;
    const bool bTest = PruefeEinfang(Ro, Ri, D, pPartner);
    // Both the counter and the test must be positive. The body is then removed, and no mass moves
    // this frame.
    if (pEigen->lEinfangZaehler > 0 && bTest)
    {
        SetzeEntfernt(true);
        return;
    }
    bool bGezaehlt = false;
    if (D > 0.0 && bEingefangen != 0 && pPartner != nullptr)
    {
        // A is 1 inside the inner ring, rises from 0.5 to 1 going inward between the rings, and
        // falls from 0.5 at Ro toward 0 at Ro + Ri. Transfer happens only where A is positive.
        double A = 0.0;
        if (D > Ro)
            A = InterpoliereLinear(D, Ro + Ri, 0.0, Ro, 0.5);
        else if (D < Ri)
            A = 1.0;
        else
            A = InterpoliereLinear(D, Ro, 0.5, Ri, 1.0);
        if (A > 0.0)
        {
            // bGezaehlt stops the counter from also being counted down at the end of this frame.
            pEigen->ZaehleEinfang(true);
            bGezaehlt = true;
            // The store counts the frame's tails; the tail thins out with
            // their number. It points away from the partner.
            if (CXYphorinAreaObj* pObjekte = GibObjekte())
                ++pObjekte->lKometenSchweife;
            if (pArea->pXploCo != nullptr)
                pArea->pXploCo->KometenSchweif(this, A, pPartner->pkOrg.RichtungZu(pkOrg));
            // The value returned for the unchanged density is applied again as the radius after
            // the mass drops.
            const double r = SetzeDichteGleicheMasse(dDichte);
            // For example, A = 0.5 gives o = 0.05^4 = 6.25e-6. A mass of 10000 at A = 1 with
            // factor 1 gives t = sqrt(10000 * 1e-4) = 1.
            const double o = std::fabs(A - 1.0) < 1e-6 ? 1e-4 : std::pow(0.1 * A, 4.0);
            const double t = std::sqrt(std::max(0.0, dMasse * o * pArea->dFaktorA));
            const CXElemente* pKat = GibKatalog();
            const double dMasseMin = pKat != nullptr ? pKat->dMasseMin : 0.0;
            // The partner gains exactly what this body loses, and its radius
            // is derived once from its new mass.
            if (t > 0.0)
            {
                double dUebertrag = 0.0;
                // Above the minimum mass, at most the whole mass moves. At or below it, the whole
                // mass is handed over only if matter is on, and the body is then marked dissolved
                // rather than reduced.
                if (dMasse > dMasseMin)
                {
                    dUebertrag = std::min(t, dMasse);
                    SetzeMasse(dMasse - dUebertrag);
                    SetzeRadius(r);
                }
                else if (IstMaterieAn())
                {
                    dUebertrag = dMasse;
                    bAufgeloest = 1;
                }
                if (dUebertrag > 0.0)
                {
                    pPartner->SetzeMasse(pPartner->dMasse + dUebertrag);
                    pPartner->SetzeDichteGleicheMasse(pPartner->dDichte);
                }
            }
        }
    }
    // The capture counter counts down on every run that did not count a capture.
    if (pEigen->lEinfangZaehler > 0 && !bGezaehlt)
        pEigen->ZaehleEinfang(false);
}
