/*
 * Runs the evasive manoeuvre one frame at a time. FuehreAus builds a fresh candidate list each
 * frame from the neighbour list and a cone ahead of the ship. Erfasse turns each close body into a
 * candidate through the per-category radius table and the ship's course computation, and Steuere
 * picks one candidate and sets heading and thrust. The candidate list pWegpunkte lives only within
 * one FuehreAus call. lNachlauf carries the remaining thrust frames across frames, and lRestZeit
 * carries the time limit.
 */
#include "tasks/CXAfgb_AusweichManover.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblEigen.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// Rows from heaviest to lightest category: k1..k3 divide G M, f3 and f1 set the lower bounds, n
// sets the counting reach, and the last value is the priority later loaded into lNachlauf.
const CXAfgb_AusweichManover::Zeile CXAfgb_AusweichManover::kGravitator = {"GRAVITATOR", 3.0, 4.5, 7.5,
                                                                           2.75,         3.0, 8.0, 100};
const CXAfgb_AusweichManover::Zeile CXAfgb_AusweichManover::kPlanet = {"PLANET", 0.75, 1.125, 1.6875,
                                                                       2.25,     2.5,  5.0,   75};
const CXAfgb_AusweichManover::Zeile CXAfgb_AusweichManover::kAsteroid = {"ASTEROID", 0.2, 0.3, 0.4, 1.75, 2.0, 4.0, 50};
const CXAfgb_AusweichManover::Zeile CXAfgb_AusweichManover::kSchiff = {"AREAMOBILE", 0.05, 0.075, 0.1125,
                                                                       1.5,          1.75, 4.0,   25};

namespace
{

// Angle handed to ZielImKegel for the search along the ship's heading.
constexpr double kdKegel = 0.2945243112740431;

// Sign of x as -1, 0 or 1; the result is 0 only for exactly zero.
double Vorzeichen(const double& x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

} // namespace

// Planet row with G M = 9 and rs + ro = 2: R1 = 16, R2 ≈ 7.11 and R3 ≈ 3.16. R3 is raised to
// 2.25*2 = 4.5. R2 stays 7.11, since it is above 1.25*4.5 = 5.625. R1 becomes 2.5*7.11 ≈ 17.78.
// The bounds run R3, then R2, then R1, because each uses the one already raised.
void CXAfgb_AusweichManover::Radien(const Zeile& z, const double& G, const double& M, const double& rs,
                                    const double& ro, double& R1, double& R2, double& R3)
{
    R1 = G * M / (z.k1 * z.k1);
    R2 = G * M / (z.k2 * z.k2);
    R3 = G * M / (z.k3 * z.k3);
    R3 = std::max(R3, z.f3 * (rs + ro));
    R2 = std::max(R2, 1.25 * R3);
    R1 = std::max(R1, z.f1 * R2);
}

CXAfgb_AusweichManover::CXAfgb_AusweichManover() { SetzeVorgaben(); }

// Frees any candidates still held.
CXAfgb_AusweichManover::~CXAfgb_AusweichManover() { LoescheWegpunkte(); }

void CXAfgb_AusweichManover::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_AusweichManover";
    sKurzName = "AusweichManover";
    lAufgabenTyp = klTyp;
    // Also frees leftover candidates, so a reset task owns none.
    LoescheWegpunkte();
    dReserve1 = 1.0;
    dReserve2 = 0.0;
    lNachlauf = lZeitLimit = lRestZeit = 0;
    bUmlaufKurs = 0;
    bAufgabeAktiv = 1;
}

// Only the tuning and timer fields are saved; the candidate list is rebuilt every frame and never
// written.
void CXAfgb_AusweichManover::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutDouble(dReserve1).PutDouble(dReserve2).PutInt(lNachlauf).PutInt(lZeitLimit).PutInt(lRestZeit);
    ar.PutByte(bUmlaufKurs);
}

void CXAfgb_AusweichManover::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetDouble(dReserve1).GetDouble(dReserve2).GetInt(lNachlauf).GetInt(lZeitLimit).GetInt(lRestZeit);
    ar.GetByte(bUmlaufKurs);
}

// Leaves pWegpunkte null, so a second call does nothing.
void CXAfgb_AusweichManover::LoescheWegpunkte()
{
    if (pWegpunkte == nullptr)
        return;
    for (AusweichPunkt* p : *pWegpunkte)
        delete p;
    delete pWegpunkte;
    pWegpunkte = nullptr;
}

bool CXAfgb_AusweichManover::Erfasse(CXAreaMbl* s, CXMobile* pKoerper, const Zeile& z, const double& n, const double& d,
                                     const double& richtung, const char* szArt)
{
    const CXSpielPhysik* physik = s->Physik();
    // Without physics G is 0, so all three radii start at 0 and only the size-based lower bounds
    // remain.
    const double G = physik != nullptr ? physik->dGravKonstante : 0.0;
    auto* p = new AusweichPunkt();
    Radien(z, G, pKoerper->RelMasse(), s->dRadius, pKoerper->dRadius, p->d.dRadius1, p->d.dRadius2, p->d.dRadius3);
    // A body farther than n R1 does not count: nothing is recorded and false is returned. With R1
    // ≈ 17.78 and the planet's n = 5, the reach is about 88.9.
    if (d > n * p->d.dRadius1)
    {
        delete p;
        return false;
    }
    p->d.dAbstand = d;
    p->d.dRichtung = richtung;
    p->d.pkLinks = s->Ort();
    p->d.pkRechts = s->Ort();
    // BerechneAusweichKurs fills the rest of d and returns a mode. Only a positive mode keeps the
    // candidate, pushed to the front, yet the body still counts as seen. pWegpunkte must already
    // exist.
    p->lModus = CXAreaMblEigen::BerechneAusweichKurs(s, pKoerper, p->d);
    if (p->lModus > 0)
    {
        p->sArt = szArt;
        p->lObjektId = static_cast<std::int32_t>(pKoerper->Id());
        p->lPrioritaet = z.lPrioritaet;
        pWegpunkte->push_front(p);
    }
    else
        delete p;
    return true;
}

void CXAfgb_AusweichManover::FuehreAus(CXMobile* pBesitzer)
{
    CXAreaMbl* s = AlsSchiff(pBesitzer);
    if (s == nullptr)
        return;
    // With no neighbour list or object store the manoeuvre finishes at once.
    bool bFertig = s->pNaheObjekte == nullptr || s->GibObjekte() == nullptr;
    bool bLaufen = false;
    if (!bFertig)
    {
        // A value of 0 means no limit. A loaded limit counts down each frame, and reaching 0 ends
        // the task with signal value 1 and cuts the engine before any evasion is computed.
        if (lRestZeit != 0)
        {
            --lRestZeit;
            if (lRestZeit == 0)
            {
                SetzeSignalVon(s, klTyp, 1, 0, 0);
                BeendeStandard();
                StoppeTreibWerkSofort(s);
                return;
            }
        }
        SetzeSignalVon(s, klTyp, 0, 0, 0);
        // The id kept under signal 24 is never taken as an obstacle, neither from the neighbour
        // list nor from the cone.
        const std::int32_t lFlugZiel = SignalWertVon(s, 24);
        // Any leftover list is freed before a new one is made; Erfasse pushes into this list.
        LoescheWegpunkte();
        pWegpunkte = new std::list<AusweichPunkt*>();
        CXYphorinAreaObj* pObjekte = s->GibObjekte();
        const CXNaheObjekte* pNahe = s->pNaheObjekte;

        // The nearest body of each category.
        struct Kategorie
        {
            CXNaheObjekte::Platz platz;
            const Zeile* zeile;
        };
        const Kategorie kategorien[] = {{CXNaheObjekte::Gravitator, &kGravitator},
                                        {CXNaheObjekte::Planet, &kPlanet},
                                        {CXNaheObjekte::Asteroid, &kAsteroid},
                                        {CXNaheObjekte::Mobil, &kSchiff}};
        // Ids of counted non-gravitator bodies, so that the body ahead is not recorded twice; a
        // gravitator is left out and can therefore be recorded again from the cone.
        std::vector<std::int32_t> erfasst;
        for (const Kategorie& k : kategorien)
        {
            const std::int32_t id = pNahe->GibId(k.platz);
            if (id == 0 || id == lFlugZiel)
                continue;
            CXMobile* p = pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(id));
            if (p == nullptr)
                continue;
            // Each category uses its own row's counting factor n.
            if (Erfasse(s, p, *k.zeile, k.zeile->n, pNahe->GibAbstand(k.platz), pNahe->GibRichtung(k.platz),
                        k.zeile->szArt) &&
                k.platz != CXNaheObjekte::Gravitator)
                erfasst.push_back(id);
        }

        // The body ahead.
        const std::int32_t idVorne = pNahe->ZielImKegel(s, nullptr, s->dRichtung, kdKegel, 0, 0, 0);
        // The cone hit is skipped when it is the fly-to target or was already counted above.
        if (idVorne != 0 && idVorne != lFlugZiel && std::find(erfasst.begin(), erfasst.end(), idVorne) == erfasst.end())
        {
            if (CXMobile* p = pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(idVorne)))
            {
                // Ships take the ship row; otherwise Typ 0 takes the asteroid row and any other
                // type the planet row. The reach is fixed at 4 R1, and distance and direction are
                // measured directly.
                const Zeile& z = p->lArt == CXMobGeo::klArtMbl ? kSchiff : (p->Typ() == 0 ? kAsteroid : kPlanet);
                Erfasse(s, p, z, 4.0, s->Ort().Abstand(p->Ort()), s->Ort().RichtungZu(p->Ort()), "MOB_IN_BEWRI");
            }
        }

        // With no candidate recorded there is nothing to evade, so the task finishes. Otherwise
        // Steuere decides, and false from it also finishes.
        if (pWegpunkte->empty())
            bFertig = true;
        else
            bFertig = !Steuere(s, bLaufen);
    }
    // Candidates are freed every frame whatever the outcome, so none survive between frames.
    LoescheWegpunkte();
    if (bFertig)
    {
        // Signals completion, cuts the engine and ends.
        SetzeSignalVon(s, klTyp, 1, 1, 0);
        StoppeTreibWerkSofort(s);
        BeendeStandard();
        return;
    }
    // The engine is started at 1000 only when it is off, so a running engine keeps its setting;
    // when no thrust is wanted it stops at once.
    if (bLaufen && !s->IstTreibWerkAn())
        s->StarteTreibWerk(1000);
    else if (!bLaufen)
        StoppeTreibWerkSofort(s);
}

bool CXAfgb_AusweichManover::Steuere(CXAreaMbl* s, bool& bLaufen)
{
    // With two or more candidates a copy of the winner is pushed to the front, so the steering
    // below always reads the front element; a single candidate is used directly.
    if (pWegpunkte->size() >= 2)
    {
        // The chosen record: a copy in front that takes the winner's values.
        std::vector<AusweichPunkt*> kandidaten(pWegpunkte->begin(), pWegpunkte->end());
        AusweichPunkt* pWahl = kandidaten.front();
        double dMin = std::numeric_limits<double>::max();
        bool bUmlauf = false;
        // The first pass finds the nearest candidate. bUmlauf gathers the orbit flag only from
        // candidates that were the running minimum at some point.
        for (AusweichPunkt* p : kandidaten)
            if (p->d.dAbstand < dMin)
            {
                dMin = p->d.dAbstand;
                pWahl = p;
                bUmlauf = bUmlauf || p->d.bUmlauf != 0;
            }
        // If one of them orbits, a second pass reweighs all candidates. A cone hit counts a
        // quarter of its distance, an orbiting candidate half, and one that is both an eighth. A
        // cone hit at 40 (weight 10) thus beats a neighbour at 12.
        if (bUmlauf)
            for (AusweichPunkt* p : kandidaten)
            {
                double w = p->d.dAbstand;
                if (p->sArt.EqualsNoCase(CXString("MOB_IN_BEWRI")))
                    w *= 0.25;
                if (p->d.bUmlauf != 0)
                    w *= 0.5;
                if (w < dMin)
                {
                    dMin = w;
                    pWahl = p;
                }
            }
        auto* pKopie = new AusweichPunkt(*pWahl);
        pKopie->sArt = "AUSWEICHMANOVER";
        // In mode 3 the left limit takes the candidate value with the smallest wrapped difference
        // from that candidate's own course, and the right limit the largest.
        if (pKopie->lModus == 3)
        {
            double links = pKopie->d.dWinkelLinks;
            double rechts = pKopie->d.dWinkelRechts;
            for (const AusweichPunkt* p : kandidaten)
            {
                const double c = p->d.dKurs;
                if (WinkelDifferenzPi(c, links) > WinkelDifferenzPi(c, p->d.dWinkelLinks))
                    links = p->d.dWinkelLinks;
                if (WinkelDifferenzPi(c, p->d.dWinkelRechts) > WinkelDifferenzPi(c, rechts))
                    rechts = p->d.dWinkelRechts;
            }
            pKopie->d.dWinkelLinks = links;
            pKopie->d.dWinkelRechts = rechts;
        }
        pWegpunkte->push_front(pKopie);
    }

    const AusweichPunkt& w = *pWegpunkte->front();
    // The chosen candidate's orbit flag is kept in the task across frames and saved.
    bUmlaufKurs = w.d.bUmlauf;
    const CXMobile* pHindernis = s->GibObjekte()->FindeObjektNachId(static_cast<std::uint32_t>(w.lObjektId));
    const double kurs = w.d.dKurs;
    // X, G and H are the wrapped differences from the candidate's course to the obstacle direction
    // and to the left and right limit angles.
    const double X = WinkelDifferenzPi(kurs, w.d.dRichtung);
    const double G = WinkelDifferenzPi(kurs, w.d.dWinkelLinks);
    const double H = WinkelDifferenzPi(kurs, w.d.dWinkelRechts);
    const bool bSeite = w.d.bNaehern != 0;
    // Mode 2 turns at right angles to the obstacle direction: direction minus pi/2 with bNaehern
    // set, plus pi/2 otherwise.
    if (w.lModus == 2)
    {
        const double E = bSeite ? w.d.dRichtung - gdPiHalbe : w.d.dRichtung + gdPiHalbe;
        s->DreheZu(false, E, 4.0, true);
        const CXSpielPhysik* physik = s->Physik();
        const double vFlucht = physik != nullptr && pHindernis != nullptr && w.d.dAbstand > 0.0
                                   ? physik->FluchtGeschwindigkeit(pHindernis->RelMasse(), w.d.dAbstand)
                                   : 0.0;
        // Thrust stops once the speed exceeds 1.15 times the escape speed at that distance and the
        // heading is within pi/8 of the course. Without physics or obstacle the escape speed is 0.
        if (s->dGeschwindigkeit > 1.15 * vFlucht && std::fabs(WinkelDifferenzPi(E, kurs)) < gdPi / 8.0)
            bLaufen = false;
        else
            bLaufen = s->PruefeSektorVorne(bSeite, E, false, false, true, true);
    }
    else
    {
        // The course counts as free when neither limit is farther from the course than X, or when
        // both limits lie on one side of the course (G and H of one sign, X nonzero).
        const bool bFrei = (std::fabs(G) <= std::fabs(X) && std::fabs(H) <= std::fabs(X)) ||
                           (X * G > 0.0 && H * G > 0.0) || (X * G < 0.0 && H * G < 0.0);
        if (bFrei)
        {
            // A free course with no thrust frames left ends the manoeuvre. Otherwise the ship
            // holds the course and uses up one frame only when the sector ahead allows thrust.
            if (lNachlauf <= 0)
                return false;
            s->DreheZu(false, kurs, 1.0, true);
            if (s->PruefeSektorVorne(bSeite, kurs, false, false, true, true))
            {
                --lNachlauf;
                bLaufen = true;
            }
            return true;
        }
        // When the course is blocked, the ship heads at right angles to the course toward the
        // limit nearer to it. With dUmlaufTempo above 0.5, a fixed small angle tilts that toward
        // bSeite's side.
        const double v = std::fabs(H) <= std::fabs(G) ? Vorzeichen(H) : Vorzeichen(G);
        double A2 = v > 0.0 ? kurs + gdPiHalbe : kurs - gdPiHalbe;
        if (w.d.dUmlaufTempo > 0.5)
            A2 += bSeite ? 0.19634954084936207 : -0.19634954084936207;
        // The ship faces opposite A2 and thrusts backwards along it, gated by the rear sector
        // check.
        const double A1 = A2 + gdPi;
        s->DreheZu(false, A1, 2.0, true);
        bLaufen = s->PruefeSektorHinten(H > 0.0, A2, false, false, true, true);
    }
    SetzeSignalVon(s, klTyp, 1, 1, w.lObjektId);
    // The priority is loaded only when the counter has run out; it becomes the number of thrust
    // frames granted once the course is free, for example 75 for a planet.
    if (lNachlauf == 0)
        lNachlauf = w.lPrioritaet;
    return true;
}
