/*
 * Forecasts the path of one body, named by lMobId and lKoerperArt, over klSchritte steps and
 * stores the points in that body's path graphics. SammleAnzieher must fill the attractor id list
 * first, from the body's nearby-object slots and the bearing targets. Berechne returns false while
 * the list is empty. For each step Berechne sums the pull of every attractor, taken from that
 * attractor's own stored forecast at the same step, and then advances the body in lMark's number
 * of sub-steps. Schreibe and Lies archive the flags, the ids, the rest time and the attractor
 * list.
 */
#include "physics/CXFlgbahn.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPunkt.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"
#include "world/store/PeilZiele.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace
{

// The Typ() value that Berechne treats as a mega-gravitator, which gets a stationary forecast.
constexpr int klMegaGravitator = 3;

// The forecast points of a body's path graphics, front first.
std::vector<CXPunkt> BahnPunkte(const CXMobile* p)
{
    // Copies the points by value and skips null entries; a body without path graphics yields an
    // empty vector.
    std::vector<CXPunkt> v;
    const CXYpPkDepot* pBahn = p->pGeoSpr != nullptr ? p->pGeoSpr->pBahn : nullptr;
    if (pBahn != nullptr && pBahn->pListe != nullptr)
        for (const CXPunkt* q : *pBahn->pListe)
            if (q != nullptr)
                v.push_back(*q);
    return v;
}

// Replaces the body's forecast by the points.
void LegeBahnAb(CXMobile* p, const std::vector<CXPunkt>& punkte)
{
    // pGeoSpr must not be null; Berechne checks it before calling. The depot is created on first
    // use, sized for the points.
    CXYpGeoSpr* g = p->pGeoSpr;
    if (g->pBahn == nullptr)
        g->pBahn = new CXYpPkDepot(static_cast<int>(punkte.size()), p->lArt, p->Typ(), p->GibDienste());
    g->pBahn->LoeschePunkte();
    for (const CXPunkt& q : punkte)
        g->pBahn->HaengeKopieAn(q);
}

// A forecast point: position with frames, speed and heading.
CXPunkt BahnPunkt(const CXPunkt& pk, const int& lFrames, const double& v, const double& h)
{
    // Reuses CXPunkt fields: lArt holds the frame count, dMasse the speed and dDrehung the
    // heading.
    CXPunkt p(pk.dX, pk.dY);
    p.lArt = lFrames;
    p.dMasse = v;
    p.dDrehung = h;
    return p;
}

bool GleicherVerbund(const CXMobile* a, const CXMobile* b)
{
    // Two bodies count as one compound only when both have the same non-null owner; uncoupled
    // bodies never match.
    return a->pKoppelHerr != nullptr && a->pKoppelHerr == b->pKoppelHerr;
}

} // namespace

CXFlgbahn::CXFlgbahn()
{
    sKlassenName = "CXFlgbahn";
    // The list is owned by this object and freed in the destructor.
    pAnzieher = new std::list<std::int32_t>();
    SetzeVorgaben();
}

CXFlgbahn::~CXFlgbahn() { delete pAnzieher; }

void CXFlgbahn::SetzeVorgaben()
{
    sKlassenName = "CXFlgbahn";
    bAn = 1;
    bKreuzung = 0;
    lMobId = 0;
    lRestZeit = 0;
    // Body kind -1 makes FindeKoerper search both the gravitational and the ship lookup.
    lKoerperArt = -1;
    LeereAnzieher();
}

void CXFlgbahn::Schreibe(CXBinOStream& ar)
{
    ar.PutByte(bAn);
    ar.PutByte(bKreuzung);
    ar.PutInt(lKoerperArt);
    ar.PutInt(lMobId);
    ar.PutInt(lRestZeit);
    ar.PutInt(static_cast<std::int32_t>(pAnzieher->size()));
    for (std::int32_t id : *pAnzieher)
        ar.PutInt(id);
}

void CXFlgbahn::Lies(CXBinOStream& ar)
{
    ar.GetByte(bAn);
    ar.GetByte(bKreuzung);
    ar.GetInt(lKoerperArt);
    ar.GetInt(lMobId);
    ar.GetInt(lRestZeit);
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    LeereAnzieher();
    // The list is cleared first, so a count of zero or less, a failed stream or a count that
    // CheckCount rejects leaves it empty.
    if (anzahl <= 0 || ar.Failed() || !ar.CheckCount(anzahl, 4))
        return;
    for (std::int32_t i = 0; i < anzahl && !ar.Failed(); ++i)
    {
        std::int32_t id = 0;
        ar.GetInt(id);
        // An id is kept only if its read succeeded, so a stream that fails midway keeps the ids
        // read before.
        if (!ar.Failed())
            pAnzieher->push_back(id);
    }
}

void CXFlgbahn::LeereAnzieher() { pAnzieher->clear(); }

CXMobile* CXFlgbahn::FindeKoerper(CXYphorinAreaObj* pObjekte, const std::int32_t& lId, const int& lArt, const int& lTyp)
{
    if (pObjekte == nullptr)
        return nullptr;
    const auto ulId = static_cast<std::uint32_t>(lId);
    CXMobile* p = nullptr;
    // Kind 1 searches only gravitational bodies, kind 2 only ships, and -1 tries gravitational
    // bodies first.
    if (lArt == -1 || lArt == 1)
        p = pObjekte->FindeGrvNachId(ulId);
    // The ship map comes first in the target lookup, so a ship with the id
    // is found even when a gravitational body shares it.
    if (p == nullptr && (lArt == -1 || lArt == 2) && pObjekte->FindeMblNachId(ulId) != nullptr)
        p = dynamic_cast<CXMobile*>(pObjekte->FindeZielNachId(ulId));
    // With a type given, a body of another type gives nullptr, not a fallback search.
    if (p != nullptr && lTyp != -1 && p->Typ() != lTyp)
        return nullptr;
    return p;
}

void CXFlgbahn::SammleAnzieher(CXYphorinAreaObj* pObjekte)
{
    // Ids are appended without clearing, so the list is normally emptied through LeereAnzieher or
    // SetzeVorgaben before a new collection.
    CXMobile* pKoerper = FindeKoerper(pObjekte, lMobId, lKoerperArt, -1);
    if (pKoerper == nullptr)
        return;
    if (pKoerper->pNaheObjekte != nullptr)
    {
        for (CXNaheObjekte::Platz platz :
             {CXNaheObjekte::Gravitator, CXNaheObjekte::Planet, CXNaheObjekte::Asteroid, CXNaheObjekte::Mobil})
        {
            // Empty slots hold an id of at most klKeinKoerper and are skipped.
            const std::int32_t id = pKoerper->pNaheObjekte->GibId(platz);
            if (id > klKeinKoerper)
                pAnzieher->push_back(id);
        }
    }
    if (auto* pPeilung = dynamic_cast<PeilZiele*>(pObjekte->GibPeilMessung()))
        pPeilung->SammleZiele(lMobId, *pAnzieher, this);
}

bool CXFlgbahn::Berechne(CXYphorinAreaObj* pObjekte)
{
    // No forecast is made until SammleAnzieher has found at least one attractor.
    if (pObjekte == nullptr || lMobId == 0 || pAnzieher->empty())
        return false;
    CXMobile* pKoerper = FindeKoerper(pObjekte, lMobId, lKoerperArt, -1);
    if (pKoerper == nullptr || !pKoerper->IstLebendig() || pKoerper->pGeoSpr == nullptr ||
        pKoerper->IstGeneratorAktiv() || pKoerper->pMark == nullptr)
        return false;

    // The Z-marked body the couplings pass kept this frame.
    CXMobile* pReferenz = pObjekte->aMarkCache[CXYphorinAreaObj::klMarkeZ].pObjekt;
    // The body itself is never its own reference frame.
    if (pReferenz == pKoerper)
        pReferenz = nullptr;
    std::vector<CXPunkt> punkte;

    const CXPunkt& pkStart = pKoerper->Ort();
    // Mega-gravitators and captured bodies get klSchritte + 1 copies of the start point, with
    // frame count, speed and heading left at their defaults.
    if (pKoerper->Typ() == klMegaGravitator || pKoerper->bGefangen != 0)
    {
        punkte.assign(klSchritte + 1, CXPunkt(pkStart.dX, pkStart.dY));
        LegeBahnAb(pKoerper, punkte);
        return true;
    }

    // Sub-steps per step, from the markings; the property codes and an
    // archive may set any count, so a step takes at least one.
    const int n = std::max(1, static_cast<int>(pKoerper->pMark->lBahnPunkte));
    const CXYphorinArea* pArea = pKoerper->pArea;
    const double vMax = pArea != nullptr ? pArea->GibMaxGeschwindigkeit() : 0.0;
    const CXSpielPhysik* pPhysik = pArea != nullptr ? pArea->GibPhysik() : nullptr;
    double h = pKoerper->dRichtung;
    // g is the distance covered per step, the speed times n sub-steps. It is capped every step at
    // vMax times n.
    double g = pKoerper->dGeschwindigkeit * n;
    punkte.reserve(klSchritte + 1);
    // The attractors' forecasts as they stand before this one is computed.
    std::map<const CXMobile*, std::vector<CXPunkt>> bahnen;
    punkte.push_back(BahnPunkt(pkStart, 0, pKoerper->dGeschwindigkeit, h));

    for (int i = 0; i < klSchritte; ++i)
    {
        g = std::min(g, vMax * n);
        const CXPunkt pkSchritt = punkte.back();
        CXPunkt pkMitte(pkSchritt.dX, pkSchritt.dY);
        // Pull is measured from a point half a step ahead along the current heading.
        pkMitte.BewegePolar(h, g / 2.0);

        double ax = 0.0;
        double ay = 0.0;
        for (std::int32_t id : *pAnzieher)
        {
            CXMobile* pA = FindeKoerper(pObjekte, id, -1, -1);
            if (pA == nullptr || pA == pKoerper || !pA->IstLebendig() || pA->IstGeneratorAktiv() ||
                GleicherVerbund(pA, pKoerper) || pA->pGeoSpr == nullptr || pPhysik == nullptr)
                continue;
            auto it = bahnen.find(pA);
            if (it == bahnen.end())
                it = bahnen.emplace(pA, BahnPunkte(pA)).first;
            const std::vector<CXPunkt>& bahnA = it->second;
            // Point i and point i + 1 of the attractor's forecast must exist. An attractor whose
            // forecast is shorter adds no pull from this step on.
            if (bahnA.size() < static_cast<std::size_t>(i + 2))
                continue;
            const CXPunkt& p0 = bahnA[static_cast<std::size_t>(i)];
            const CXPunkt& p1 = bahnA[static_cast<std::size_t>(i) + 1];
            const double rs = pA->Radius() + pKoerper->Radius();
            // Distances are held at no less than the sum of the radii, so the pull stays finite
            // when the bodies touch or overlap.
            const double d0 = std::max(pkMitte.Abstand(p0), rs);
            const double d1 = std::max(pkMitte.Abstand(p1), rs);
            const double dm = std::max((d0 + d1) / 2.0, rs);
            const CXPunkt pkZiel((p0.dX + p1.dX) / 2.0, (p0.dY + p1.dY) / 2.0);
            const double u = pkMitte.RichtungZu(pkZiel);
            const double M = pA->WirksameMasse();
            // Simpson's rule with weights 1, 4, 1 over the pull at the start distance, the mean
            // distance and the end distance of the attractor's step, aimed at the midpoint of that
            // step.
            const double S = (pPhysik->GravBeschleunigung(M, d0) + 4.0 * pPhysik->GravBeschleunigung(M, dm) +
                              pPhysik->GravBeschleunigung(M, d1)) /
                             6.0;
            // Damps strong pull more the further the forecast runs. The factor's weight rises from
            // n/(n+klSchritte) toward 1, so with S = 0.5 the reduction grows toward 5 %.
            const double zug = S * (1.0 - 0.1 * S * (n + i) / (n + klSchritte));
            ax += zug * CosExakt(u);
            ay += zug * SinExakt(u);
        }

        CXPunkt pk(pkSchritt.dX, pkSchritt.dY);
        double v = g / n;
        // Each sub-step adds the same summed acceleration to the velocity, then takes the new
        // heading and speed and moves by that speed.
        for (int k = 0; k < n; ++k)
        {
            const double vx = CosExakt(h) * v + ax;
            const double vy = SinExakt(h) * v + ay;
            h = WinkelVonVektor(vy, vx);
            v = std::hypot(vx, vy);
            pk.BewegePolar(h, v);
        }

        double vPunkt = v;
        double hPunkt = h;
        // Only the stored speed and heading are made relative to the Z-marked reference, by adding
        // its velocity turned by pi; positions stay absolute.
        if (pReferenz != nullptr && pPhysik != nullptr)
            pPhysik->AddierePolar(v, h, pReferenz->dGeschwindigkeit, pReferenz->dRichtung + std::numbers::pi, 0.0,
                                  vPunkt, hPunkt);
        // Each stored point carries the frames elapsed so far, n times the steps done.
        punkte.push_back(BahnPunkt(pk, n * (i + 1), vPunkt, hPunkt));
        // The next step starts from the last sub-step's speed, scaled back to a per-step distance.
        g = v * n;
    }
    LegeBahnAb(pKoerper, punkte);
    return true;
}
