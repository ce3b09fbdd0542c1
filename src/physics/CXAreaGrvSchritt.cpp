// The per-frame step of the gravitational body: it turns the requests that
// the pair pass and earlier steps left on the body into their consequences
// and then moves the body.
#include "physics/CXAreaGrv.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "physics/CXAreaGrvEigen.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSys.h"
#include "physics/CXAreaGrvMtrie.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKoppelung.h"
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
// Tolerates a missing store, so each call site can raise the throttle without its own null check.
void ErhoeheSperre(CXYphorinAreaObj* pObjekte, const int& n)
{
    if (pObjekte != nullptr)
        pObjekte->ErhoeheEffektSperre(n);
}
} // namespace

// Applies only to gravitators, or to other bodies moving faster than 0.75c. A collapse happens
// when the spin speed or the circular-orbit speed at the contracted radius, plus the body's own
// speed, exceeds c, or when the gravitational acceleration there reaches c.
bool CXAreaGrv::PruefeKollaps()
{
    if (pArea == nullptr)
        return false;
    const double c = pArea->dC;
    if (lTyp != klGravitator && !(dGeschwindigkeit > 0.75 * c))
        return false;
    const CXSpielPhysik* pPhysik = pArea->GibPhysik();
    if (pPhysik == nullptr)
        return false;
    const double r = dRadiusKontrahiert;
    const double M = dRelMasse;
    const double v = dGeschwindigkeit;
    const double u1 = pPhysik->Multipliziere(dDrehDx, r, 1) + v;
    const double u2 = pPhysik->KreisbahnGeschwindigkeit(M, r) + v;
    if (!(std::max(u1, u2) > c) && !(pPhysik->GravBeschleunigung(M, r) >= c))
        return false;

    lTyp = klMegaGravitator;
    // The random interval is offset by the body's id, so bodies that draw the same interval still
    // differ in period.
    lModRegen = static_cast<std::int32_t>(static_cast<std::uint32_t>(ZufallsRegenIntervall()) + lId);
    lEcken = 0;
    dZustandZuwachs = 0.0;
    dTrefferEffekt = ZufallsTrefferEffekt();
    BerechneDichteAnteil(dDichte);
    SetzeZustand(1.0);
    dGeschwindigkeitDelta = 0.0;
    SetzeBetrag(0.0);
    dDrehDx = 0.0;
    GibGeoSprFrei(1);
    const double m = dMasse;
    const double G = pArea->GravitationsKonstante();
    // For example, G = 1, m = 100 and c = 10 give a = 1, b = 2 and s = sqrt(10), about 3.16, so R
    // = 1. A c at or below 0.0001 makes s 0, and R becomes 0 or less. All of these use the mass
    // before halving.
    const double a = G * m / (c * c);
    const double b = 2.0 * G * m / (c * c);
    const double s = c > 0.0001 ? std::sqrt(G * m / c) : 0.0;
    const double R = std::min({a, s, b});
    // Half the mass is gone: the store's current mass total follows until
    // the clean-up pass sums it again; SetzeMasse keeps dMasseMax.
    if (CXYphorinAreaObj* pObjekte = GibObjekte())
        pObjekte->dStatistik[2] -= m / 2.0;
    SetzeMasse(m / 2.0);
    // The radius becomes R with the halved mass. The density derived from it is then kept while
    // the mass is set again.
    SetzeDichteGleicheMasse(SetzeRadiusGibDichte(R));
    bEinschlagKlang = 1;
    bUmrissNeu = 1;
    lAnzeigeZeit = 25;
    return true;
}

void CXAreaGrv::VerarbeiteTreffer()
{
    if ((lTyp != klAsteroid && lTyp != klPlanet) || !HatTreffer())
        return;
    CXYphorinAreaObj* pObjekte = GibObjekte();
    const CXElemente* pKat = GibKatalog();
    const int n = static_cast<int>(pTrefferListe->size());
    // The hit count saturates at INT32_MAX instead of overflowing.
    lTreffer = lTreffer < INT32_MAX - n ? lTreffer + n : INT32_MAX;
    const double h = dTrefferEffekt;
    const double H = HarmonischeSumme(n);
    const double g = lBruchStufe;
    // k falls from 1.0 at scrap density to 0.333 at planet density, and is clamped to between 0.1
    // and 1.0.
    double k = 1.0;
    if (pKat != nullptr)
        k = std::clamp(InterpoliereLinear(dDichte, pKat->dDichteSchrott, 1.0, pKat->dDichtePlanet, 0.333), 0.1, 1.0);
    double a = h;
    double E = 0.0;
    CXMobile* pSchuetze = nullptr;
    for (const std::int32_t lKugelId : *pTrefferListe)
    {
        if (pObjekte == nullptr)
            break;
        const auto it = pObjekte->mapKug.find(static_cast<std::uint32_t>(lKugelId));
        if (it == pObjekte->mapKug.end() || it->second.pObjekt == nullptr)
            continue;
        CXAreaKug* pKugel = it->second.pObjekt;
        // A ball fired by a ship earns the player 10 points while a level
        // is played.
        if (pKugel->lUrheberId != 0)
        {
            CXMobile* m = pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(pKugel->lUrheberId));
            if (m != nullptr && m->lArt == klArtMbl)
            {
                pSchuetze = m;
                if (CXAreaDienste* d = GibDienste())
                    d->AddiereBonus(10);
            }
        }
        // Each ball multiplies a by one plus its own hit effect, so later balls in the list weigh
        // more. For example, h = 0.1 and two balls with effect 0.5 give 0.15 and then 0.225.
        a = (1.0 + pKugel->dTrefferEffekt) * a;
        // For example, an impact of 1, k = 1 and fracture stage 0 give e = (3 + 1) * 0.25 * 1 * 10
        // * H * a = 10 * H * a.
        const double e = (3.0 * pKugel->dEinschlag + k) * 0.25 * (g + 1.0) * 10.0 * H * a;
        if (e > 0.0)
        {
            E += e;
            if (CXXploCo* pXplo = pArea != nullptr ? pArea->pXploCo : nullptr)
                pXplo->KugelEinschlagGrv(this, pKugel, e);
            // Only balls that deliver positive energy are destroyed.
            pKugel->SetzeZerstoert(true);
        }
    }
    const double c = ZustandNachTreffer(dZustandAnzeige, E);
    SetzeZustand(-c);
    // A surviving body restarts its regeneration period. The sound depends on the mean energy per
    // hit: strong above 10, weak above 0.1, and none otherwise.
    if (c >= 0.015)
    {
        SetzeRegenPeriode(0);
        if (E / n > 10.0)
            KlangEinschlagGrv(true);
        else if (E / n > 0.1)
            KlangEinschlagGrv(false);
        return;
    }
    // The destruction bonus adds half the contracted radius, the magnitude of -0.0005 times the
    // mass, and 50. For example, radius 20 and mass 10000 give 10 + 5 + 50 = 65.
    if (pSchuetze != nullptr)
    {
        if (CXAreaDienste* d = GibDienste())
            d->AddiereBonus(GanzTeil(dRadiusKontrahiert * 0.5) - GanzTeil(-0.0005 * dMasse) + 50);
        pSchuetze->SpieleKlang("DoppelKlick", true);
    }
    // The body dissolves if the store's event counter 3 is above 1, if it is tiny, or if it is
    // already fractured. Otherwise it is removed, which the next step turns into a break-up.
    if ((pObjekte != nullptr && pObjekte->lEreignisZaehler[3] > 1) || dRadiusKontrahiert < 1.5 || g > 0.0)
        bAufgeloest = 1;
    else
        SetzeEntfernt(true);
}

// Every path ends in CXMobile::Schritt. lBruchZaehler is the caller's running break-up count: it
// is raised for each body that ends here and is also passed on as the throttle increase.
bool CXAreaGrv::SchrittGrv(const std::uint8_t& bPausiert, int& lBruchZaehler)
{
    CXYphorinAreaObj* pObjekte = GibObjekte();
    CXAreaDienste* pDienste = GibDienste();

    // 1. End of the body: it breaks up through the area's effect store, or
    // without one it is destroyed at once.
    CXXploCo* pXplo = pArea != nullptr ? pArea->pXploCo : nullptr;
    // Uses the same 0.015 condition threshold as the regeneration's removal check.
    const bool A = bEntfernt != 0 || dZustandAnzeige < 0.015;
    bool r = false;
    if (A)
    {
        ++lBruchZaehler;
        // The compound breaks up with it: member ships are to be scrapped,
        // the other members break up as well.
        if (bGekoppelt != 0 && pKoppelHerr != nullptr && pKoppelHerr->pKoppelung != nullptr)
            pKoppelHerr->pKoppelung->LoeseBeiZerstoerung();
        if (pXplo != nullptr)
        {
            // A negative running count is passed on as 0.
            const std::uint32_t n = lBruchZaehler > 0 ? static_cast<std::uint32_t>(lBruchZaehler) : 0u;
            r = pXplo->ZerbrechenGrv(n, this);
            KlangZerstoerungGrv();
            // A body the break-up reports gone leaves with the clean-up; its
            // removed flag is cleared below.
            if (r)
                ZerstoereMitMarken(true);
        }
        else
        {
            ZerstoereMitMarken(true);
            r = true;
        }
        // The removed flag is cleared in either case. A body whose break-up reports false
        // continues through this step, and it ends again next frame if its condition is still
        // below 0.015.
        bEntfernt = 0;
        ErhoeheSperre(pObjekte, lBruchZaehler);
    }
    // Dissolving always destroys the body, plays implosion then explosion, raises the throttle by
    // 2 and skips the rest of the step.
    if (bAufgeloest != 0)
    {
        // Every member of its compound vanishes with it.
        if (bGekoppelt != 0 && pKoppelHerr != nullptr && pKoppelHerr->pKoppelung != nullptr)
            pKoppelHerr->pKoppelung->EntferneMitglieder();
        if (pXplo != nullptr)
        {
            pXplo->ImplosionGrv(this, 1);
            pXplo->ExplosionGrv(this);
        }
        KlangZerstoerungGrv();
        bAufgeloest = 0;
        ZerstoereMitMarken(true);
        ErhoeheSperre(pObjekte, 2);
        return CXMobile::Schritt(bPausiert);
    }
    // Only a break-up that reported the body gone skips the remaining steps.
    if (A && r)
        return CXMobile::Schritt(bPausiert);

    // 2. Collapse into a mega-gravitator.
    PruefeKollaps();

    if (pEigen != nullptr)
    {
        // 3. Outline.
        if (bUmrissNeu != 0)
            WaehleUmriss();
        // 4. Paused: only the display.
        if (bPausiert != 0)
        {
            pEigen->AktualisiereDarstellung();
            return CXMobile::Schritt(bPausiert);
        }
        // The throttle is read once here, so any increase earlier in this frame blocks
        // regeneration.
        const int lSperre = pObjekte != nullptr ? pObjekte->lEffektSperre : 0;
        // 5. Regeneration by kind.
        if (bZerstoert == 0 && bEntfernt == 0 && bAufgeloest == 0 && bEinschlagKlang == 0 && bImplosion == 0 &&
            lVerschmelzId == 0 && IstMaterieAn() && bMaterieRgn != 0 && bGefangen == 0 && lSperre == 0)
        {
            // Regeneration needs no pending event flags and no pending merge. It also needs matter
            // on, regeneration enabled, the body not caught and a throttle of 0.
            bool r5 = false;
            if (lTyp == klAsteroid)
                r5 = RegeneriereAsteroid();
            else if (lTyp == klPlanet)
                r5 = RegenerierePlanet();
            else if (lTyp == klGravitator)
                r5 = RegeneriereGravitator();
            else if (lTyp == klMegaGravitator)
            {
                // Mega-gravitators never heal. On their period they only request an effect, using
                // the same 67.0 split as a gravitator's condition-only restore.
                const auto ulMod = static_cast<std::uint32_t>(lModRegen);
                if (bRegenSofort != 0 || (ulMod != 0 && lTakt % ulMod == 0))
                {
                    bRegenSofort = 0;
                    SetzeRegenPeriode(0);
                    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
                    if ((pZufall != nullptr ? pZufall->Naechster() : 0.0) >= 67.0)
                        bEinschlagKlang = 1;
                    else
                        bGravEnergie = 1;
                }
            }
            // Only a regeneration of the first three kinds raises the throttle; the
            // mega-gravitator branch never does.
            if (r5)
                ErhoeheSperre(pObjekte, 3);
        }
        // 6. Display and mass transfer.
        pEigen->AktualisiereDarstellung();
        // Mass transfer runs for asteroids on every unpaused step, whether or not regeneration
        // ran.
        if (lTyp == klAsteroid)
            UebertrageMasse();

        // The form age is -1 until the body reaches age 256. It is then set to the age, capped at
        // INT32_MAX, and counts up by one per step without overflowing.
        if (lAlter >= 256)
        {
            // 7.
            lFormAlter = lFormAlter == -1 ? static_cast<std::int32_t>(std::min<std::uint32_t>(lAlter, INT32_MAX))
                                          : (lFormAlter < INT32_MAX ? lFormAlter + 1 : lFormAlter);
            // 8. Effect requests, the first that applies: one that needs the
            // throttle at 0 waits without holding up the ones behind it.
            const int s = pObjekte != nullptr ? pObjekte->lEffektSperre : 0;
            // The throttle is read again, so any regeneration or break-up increase this frame
            // delays implosion, explosion and gravity energy. Density and contact updates run
            // regardless.
            if (bImplosion != 0 && s == 0)
            {
                if (pXplo != nullptr)
                    pXplo->ImplosionGrv(this, 0);
                KlangImplosionGrv();
                bImplosion = 0;
                ErhoeheSperre(pObjekte, 2);
            }
            else if (bEinschlagKlang != 0 && s == 0)
            {
                if (pXplo != nullptr)
                    pXplo->ExplosionGrv(this);
                KlangExplosionGrv();
                KlangEinschlag();
                ErhoeheSperre(pObjekte, 2);
            }
            else if (bDichteNeu != 0)
            {
                if (pMtrie != nullptr)
                    pMtrie->AktualisiereDichte();
                bDichteNeu = 0;
                lBeruehrZeit -= lBeruehrZeit / 2;
                ErhoeheSperre(pObjekte, 1);
            }
            else if (bBeruehrung != 0)
            {
                if (pMtrie != nullptr)
                    pMtrie->AktualisiereDichte();
                // Contact applies the frame's accumulated impact to the condition before the
                // impact is reset below.
                if (dEinschlag > 0.0)
                    SetzeZustand(ZustandNachTreffer(Zustand(), dEinschlag));
                KlangStossGrv();
                bBeruehrung = 0;
                ErhoeheSperre(pObjekte, 1);
            }
            else if (bGravEnergie != 0 && s == 0)
            {
                if (pXplo != nullptr)
                    pXplo->GravEnergie(this);
                bGravEnergie = 0;
                ErhoeheSperre(pObjekte, 1);
            }
            // 9. Merge and swallow.
            if (lVerschmelzId != 0)
            {
                // The id is cleared before the lookup, so a partner that is missing is not
                // retried. The throttle rises either way.
                const std::uint32_t id = lVerschmelzId;
                lVerschmelzId = 0;
                if (CXAreaGrv* pAnderer = pObjekte != nullptr ? pObjekte->FindeGrvNachId(id) : nullptr)
                    if (pMtrie != nullptr)
                        pMtrie->Verschmelze(pAnderer);
                ErhoeheSperre(pObjekte, 3);
            }
            if (lSchluckId != 0)
            {
                const std::uint32_t id = lSchluckId;
                lSchluckId = 0;
                // The ship must be known both as a mobile and as an object, or nothing is
                // swallowed.
                CXMobile* pSchiff = pObjekte != nullptr && pObjekte->FindeMblNachId(id) != nullptr
                                        ? pObjekte->FindeObjektNachId(id)
                                        : nullptr;
                if (pMtrie != nullptr && pSchiff != nullptr)
                    pMtrie->Schlucke(pSchiff);
                ErhoeheSperre(pObjekte, 3);
            }
            // 10. Projectile hits, unless the area's hit switch suspends them.
            if (HatTreffer() && (pArea == nullptr || pArea->bTrefferAus == 0))
            {
                // While the area's hit switch is set, hits are neither applied nor cleared, so
                // they are handled once it is released.
                VerarbeiteTreffer();
                LeereTrefferListe();
                ErhoeheSperre(pObjekte, 1);
            }
            // Collisions and impact are reset on every step past age 256, whether or not any
            // request was handled.
            LeereStossListe();
            dEinschlag = 0.0;
        }
    }
    return CXMobile::Schritt(bPausiert);
}

// ---------------------------------------------------------------- orbit observation

void CXAreaGrv::BeobachteUmlauf()
{
    // Observation requires area observation on, a mark with system recognition, and the body's own
    // data.
    if (pArea == nullptr || pArea->lBahnBeobachtung <= 0 || pMark == nullptr || pMark->bSystemerkennung == 0 ||
        pEigen == nullptr)
        return;
    // A fixed orbit has its stored centre observed every frame. An orbit not
    // yet fixed has the centre searched on the type's cadence, and in every
    // frame while the last search succeeded.
    auto* pSys = dynamic_cast<CXYpGeoSys*>(pEigen->pGeoSys);
    // A fixed orbit skips the type switches, frame limits and cadence.
    if (pSys != nullptr && pSys->bBahnFest != 0)
    {
        pSys->Beobachte(nullptr, true);
        return;
    }

    // Per type: the area switch, the frame the area must have reached and
    // the cadence in body steps.
    std::uint8_t bSchalter = 0;
    std::uint32_t ulAbBild = 0, ulTakt = 0;
    switch (lTyp)
    {
    case klPlanet:
        bSchalter = pArea->bBahnBeobachtungPlaneten;
        ulAbBild = 49;
        ulTakt = 264;
        break;
    case klGravitator:
        bSchalter = pArea->bBahnBeobachtungPlaneten;
        ulAbBild = 25;
        ulTakt = 288;
        break;
    case klAsteroid:
        bSchalter = pArea->bBahnBeobachtungAsteroiden;
        ulAbBild = 73;
        ulTakt = 312;
        break;
    default: return;
    }
    // Each kind observes only once its area switch is on and the frame counter has reached that
    // kind's start frame.
    if (bSchalter == 0 || pArea->ulBildZaehler < ulAbBild)
        return;
    // A successful last search is consumed here and runs this frame regardless of the cadence. It
    // then holds only if the next search succeeds again.
    if (bBahnBeobachtung == 1)
        bBahnBeobachtung = 0;
    else if (lTakt % ulTakt != 0)
        return;

    const CXYphorinAreaObj* pObjekte = GibObjekte();
    const std::int32_t lZMark = pObjekte != nullptr ? pObjekte->GibZMarkId() : 0;
    auto PlatzId = [this](CXNaheObjekte::Platz p) { return pNaheObjekte != nullptr ? pNaheObjekte->GibId(p) : 0; };
    // The local pointer is nulled too, so a later Erzeuge in the same call builds a fresh system.
    auto Verwerfe = [this, &pSys]()
    {
        delete pEigen->pGeoSys;
        pEigen->pGeoSys = nullptr;
        pSys = nullptr;
    };
    // An existing system is reused. Otherwise whatever pGeoSys held is deleted, including an
    // object of another type that failed the cast, and replaced.
    auto Erzeuge = [this, &pSys]()
    {
        if (pSys == nullptr)
        {
            delete pEigen->pGeoSys;
            pSys = new CXYpGeoSys(pEigen, this);
            pEigen->pGeoSys = pSys;
        }
    };
    // Observes round the centre of the art when the holder of its category's
    // E-mark is the Z-marked body; true when it was.
    auto BeobachteBeiZMark = [&](const int& lEMarkTyp, const int& lArt)
    {
        // A zero E-mark never matches, so the function returns false without observing.
        const std::int32_t lEMark = pObjekte != nullptr ? pObjekte->GibEMarkId(1, lEMarkTyp) : 0;
        if (lEMark == 0 || lEMark != lZMark)
            return false;
        bBahnBeobachtung = pSys->BeobachteZentrum(lArt) ? 1 : 0;
        return true;
    };

    // Planets and gravitators keep their system even when the marks do not match. Only the absence
    // of a nearest gravitator discards it.
    if (lTyp == klPlanet || lTyp == klGravitator)
    {
        if (PlatzId(CXNaheObjekte::Gravitator) == 0)
        {
            Verwerfe();
            return;
        }
        Erzeuge();
        BeobachteBeiZMark(klGravitator, 2);
        return;
    }
    // Asteroids prefer their nearest planet over their nearest gravitator. They discard the system
    // whenever the marks do not match.
    if (PlatzId(CXNaheObjekte::Planet) != 0)
    {
        Erzeuge();
        if (!BeobachteBeiZMark(klPlanet, 1))
            Verwerfe();
    }
    else if (PlatzId(CXNaheObjekte::Gravitator) != 0)
    {
        Erzeuge();
        if (!BeobachteBeiZMark(klGravitator, 2))
            Verwerfe();
    }
    else
        Verwerfe();
}
