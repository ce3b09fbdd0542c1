/*
 * Keeps a body's point lists for its past track, its forecast path, both of those relative to a
 * reference body, and the lines to its neighbours, plus a set of gravity rings and two track
 * colours. The object owns the five depots: each is replaced by deleting the old one and creating
 * a new one, and LoescheSpuren deletes them all. A forecast comes either from a circle through the
 * newest track points or, failing that, from a straight line along the heading, laid out by
 * BerechneKreisBahn or BerechneGeradeBahn. The relative forecast either subtracts the reference's
 * forecast point by point or is built the same way from the relative velocity.
 * BerechneBahnElemente fits an ellipse to the relative track, and KleinsterBahnAbstand searches
 * two equal-length paths for the point where they stop closing in.
 */
#include "navigation/CXYpGeoSpr.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "foundation/Geometrie.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{

// Position of a body: the compound's centre when it is coupled.
CXPunkt KoerperOrt(const CXMobile* p) { return p->bGekoppelt != 0 ? p->SchwerpunktOrt() : CXPunkt(p->Ort()); }

const CXAreaDienste* Welt(const CXMobile* p) { return p->GibDienste(); }

// Null when there is no area or object store, or when its flight-path handler is not a
// CXGrvFlugbahn.
CXGrvFlugbahn* Verwalter(const CXYphorinArea* pArea)
{
    if (pArea == nullptr || pArea->pObjekte == nullptr)
        return nullptr;
    return dynamic_cast<CXGrvFlugbahn*>(pArea->pObjekte->pFlugbahn);
}

// The depots hold heap points they own, so each point is deleted before the list is cleared.
void LeereListe(CXYpPkDepot* p)
{
    if (p == nullptr || p->pListe == nullptr)
        return;
    for (CXPunkt* q : *p->pListe)
        delete q;
    p->pListe->clear();
}

} // namespace

CXYpGeoSpr::CXYpGeoSpr() { SetzeVorgaben(); }

// Without an owner nothing else is set; without a mark the colours are set but no depots are made.
CXYpGeoSpr::CXYpGeoSpr(CXMobile* pBesitzer)
{
    SetzeVorgaben();
    pKoerper = pBesitzer;
    if (pKoerper == nullptr)
        return;
    const CXAreaDienste* pWelt = Welt(pKoerper);
    if (CXZufall* z = pWelt != nullptr ? pWelt->GibZufall() : nullptr)
        cSpurFarbe1 = static_cast<std::uint8_t>(z->GanzZahl(75, 100));
    // The second colour is 4 below the first, wrapping as an unsigned byte.
    cSpurFarbe2 = static_cast<std::uint8_t>(cSpurFarbe1 - 4);
    const CXMark* m = pKoerper->pMark;
    if (m == nullptr)
        return;
    const int art = pKoerper->lArt;
    const int typ = pKoerper->Typ();
    delete pSpur;
    pSpur = new CXYpPkDepot(m->lSpurLaenge, art, typ, pWelt);
    delete pBahn;
    pBahn = new CXYpPkDepot(m->lRelativBahnLaenge, art, typ, pWelt);
    const CXPunkt ort(pKoerper->Ort());
    // The forecast starts full of copies of the current position, so its list has its capacity in
    // points from the start.
    for (int i = 0; i < pBahn->lKapazitaet; ++i)
        pBahn->FuegeKopieVorneEin(ort);
    ErzeugeRelativSpur();
    ErzeugeRelativBahn();
    delete pNachbarLinien;
    pNachbarLinien = new CXYpPkDepot(m->lSpurLaenge, art, typ, pWelt);
    // The neighbour-line depot is marked with kind 6 instead of the owner's kind.
    pNachbarLinien->lArt = 6;
}

// Deletes all five depots before the owner pointer is dropped; the owner is not deleted.
CXYpGeoSpr::~CXYpGeoSpr()
{
    LoescheSpuren();
    pKoerper = nullptr;
}

void CXYpGeoSpr::LoescheSpuren()
{
    for (CXYpPkDepot** p : {&pSpur, &pBahn, &pRelSpur, &pRelBahn, &pNachbarLinien})
    {
        delete *p;
        *p = nullptr;
    }
}

// Only nulls the depot pointers without deleting them, so it suits only a new object, as in the
// constructors.
void CXYpGeoSpr::SetzeVorgaben()
{
    sKlassenName = "CXYpGeoSpr";
    pKoerper = nullptr;
    pSpur = pBahn = pRelSpur = pRelBahn = pNachbarLinien = nullptr;
    for (GravRing& r : aRinge)
        r = GravRing{};
    cSpurFarbe1 = 237;
    cSpurFarbe2 = 201;
    bKoerperLebt = 1;
}

// Order: the five depots, each ring's radius, speed and colour, then the two colours and the live
// flag; Lies reads the same order.
void CXYpGeoSpr::Schreibe(CXBinOStream& ar)
{
    for (CXYpPkDepot* p : {pSpur, pBahn, pRelSpur, pRelBahn, pNachbarLinien})
        SchreibeObjekt(ar, p);
    for (const GravRing& r : aRinge)
    {
        ar.PutDouble(r.dRingRadius);
        ar.PutDouble(r.dKreisGeschw);
        ar.PutByte(r.cRingFarbe);
    }
    ar.PutByte(cSpurFarbe1);
    ar.PutByte(cSpurFarbe2);
    ar.PutByte(bKoerperLebt);
}

void CXYpGeoSpr::Lies(CXBinOStream& ar)
{
    for (CXYpPkDepot** p : {&pSpur, &pBahn, &pRelSpur, &pRelBahn, &pNachbarLinien})
        LiesObjekt(ar, *p);
    for (GravRing& r : aRinge)
    {
        ar.GetDouble(r.dRingRadius);
        ar.GetDouble(r.dKreisGeschw);
        ar.GetByte(r.cRingFarbe);
    }
    ar.GetByte(cSpurFarbe1);
    ar.GetByte(cSpurFarbe2);
    ar.GetByte(bKoerperLebt);
}

// Replaces the relative track with a new, empty depot sized from the mark; without an owner or
// mark the old one stays.
void CXYpGeoSpr::ErzeugeRelativSpur()
{
    if (pKoerper == nullptr || pKoerper->pMark == nullptr)
        return;
    delete pRelSpur;
    pRelSpur = new CXYpPkDepot(pKoerper->pMark->lSpurLaenge, pKoerper->lArt, pKoerper->Typ(), Welt(pKoerper));
}

void CXYpGeoSpr::ErzeugeRelativBahn()
{
    if (pKoerper == nullptr || pKoerper->pMark == nullptr)
        return;
    delete pRelBahn;
    pRelBahn = new CXYpPkDepot(pKoerper->pMark->lRelativBahnLaenge, pKoerper->lArt, pKoerper->Typ(), Welt(pKoerper));
}

// Changes only the two track depots; the forecast depots keep their sizes.
void CXYpGeoSpr::SetzeSpurKapazitaet(const int& n)
{
    if (pSpur != nullptr)
        pSpur->SetzeKapazitaet(n);
    if (pRelSpur != nullptr)
        pRelSpur->SetzeKapazitaet(n);
}

// ---------------------------------------------------------------- forecast

bool CXYpGeoSpr::AktualisiereBahn()
{
    // Returns false only when owner, mark or track is missing; every other case builds a forecast
    // and returns true.
    if (pKoerper == nullptr || pKoerper->pMark == nullptr || pSpur == nullptr)
        return false;
    const CXPunkt P = KoerperOrt(pKoerper);
    const double v = pKoerper->dGeschwindigkeit;
    const double h = pKoerper->dRichtung;
    const int n = pKoerper->pMark->lBahnPunkte;
    if (pSpur->Anzahl() > 2)
    {
        const CXPunkt N0 = pSpur->HolePunkt(0);
        const CXPunkt N3 = pSpur->HolePunkt(3);
        const CXPunkt N4 = pSpur->HolePunkt(4);
        CXPunkt zentrum;
        double r = 0.0;
        bool gefunden = false;
        CXPunkt erster = N0;
        // When the body is within 5 of the newest track point, that point would nearly repeat it,
        // so the circle uses the three newest track points; otherwise it uses the position and the
        // two newest.
        if (P.IstGleichXY(N0, 5.0))
            gefunden = UmkreisDreiPunkte(N0, pSpur->HolePunkt(1), pSpur->HolePunkt(2), &zentrum, &r);
        else
        {
            erster = P;
            gefunden = UmkreisDreiPunkte(P, N0, pSpur->HolePunkt(1), &zentrum, &r);
        }
        if (gefunden)
        {
            BerechneKreisBahn(zentrum, r, h, v, n, P, pBahn, 0);
            // With bSpurArt3 and more than 23 track points, a second circle through the first
            // point and track points 3 and 4 is blended into the first forecast.
            if (pKoerper->pMark->bSpurArt3 != 0 && pSpur->Anzahl() > 23)
            {
                CXPunkt zentrum2;
                double r2 = 0.0;
                if (UmkreisDreiPunkte(erster, N3, N4, &zentrum2, &r2))
                    BerechneKreisBahn(zentrum2, r2, h, v, n, P, pBahn, 1);
            }
        }
        else
            BerechneGeradeBahn(P, h, v, n, pBahn);
    }
    else
        BerechneGeradeBahn(P, h, v, n, pBahn);
    return true;
}

// Lays out klBahnPunkte points on the circle around C from the body's angle, each n time steps
// apart; with bMischen 0 it rebuilds the list, otherwise it averages into the points already
// there.
void CXYpGeoSpr::BerechneKreisBahn(const CXPunkt& C, const double& r, const double& h, const double& v, const int& n,
                                   const CXPunkt& P, CXYpPkDepot* pZiel, const std::uint8_t& bMischen)
{
    if (pZiel == nullptr)
        return;
    if (bMischen == 0)
        LeereListe(pZiel);
    // Angle per point is arc length n·v over r; n = 10, v = 2, r = 100 gives 0.2 rad. A zero
    // radius gives no step.
    double delta = r != 0.0 ? n * v / r : 0.0;
    const double phi0 = C.RichtungZu(P);
    CXPunkt A(C);
    A.BewegePolar(phi0, r);
    CXPunkt B(C);
    B.BewegePolar(phi0 + delta, 2.5 * r);
    CXPunkt D(A);
    D.BewegePolar(h, 2.5 * r);
    // Segment A–D runs along the heading; if it does not cross the ray from C through the next
    // circle point, the body goes round the other way and the step is negated.
    if (!SchneidenSichStrecken(A, D, 1, C, B))
        delta = -delta;
    double phi = phi0;
    for (int i = 0; i < klBahnPunkte; ++i)
    {
        CXPunkt Q(C);
        Q.BewegePolar(phi, r);
        Q.dDrehung = phi;
        // lArt carries the step count of the point, i times n; the relative forecast tests it for
        // zero.
        Q.lArt = i * n;
        if (bMischen == 0)
            pZiel->HaengeKopieAn(Q);
        else
        {
            CXPunkt E = pZiel->HolePunkt(i);
            const int anzahl = pZiel->Anzahl();
            // A point already within 0.5 of the new one is kept as it is.
            if (anzahl > 0 && Q.IstGleichXY(E, 0.5))
            {
                phi += delta;
                continue;
            }
            // The blended point is the midpoint of the old and new points.
            E.BewegePolar(E.RichtungZu(Q), E.Abstand(Q) / 2.0);
            if (anzahl == 0)
                pZiel->HaengeKopieAn(E);
            else
            {
                CXPunkt* ziel = nullptr;
                // Indexes past the end write the last point and index 0 the first; others write
                // the i-th point in place.
                if (i >= anzahl - 1)
                    ziel = pZiel->pListe->back();
                else if (i <= 0)
                    ziel = pZiel->pListe->front();
                else
                    ziel = *std::next(pZiel->pListe->begin(), i);
                if (ziel != nullptr)
                    *ziel = E;
            }
        }
        phi += delta;
    }
}

// Rebuilds the list with klBahnPunkte points along heading h, n·v apart; P = (0, 0), h = 0, n =
// 10, v = 3 gives x = 0, 30, 60 and so on.
void CXYpGeoSpr::BerechneGeradeBahn(const CXPunkt& P, const double& h, const double& v, const int& n,
                                    CXYpPkDepot* pZiel)
{
    if (pZiel == nullptr)
        return;
    LeereListe(pZiel);
    CXPunkt Q(P);
    // The stored angle is at right angles to the heading.
    Q.dDrehung = h + gdPiHalbe;
    for (int i = 0; i < klBahnPunkte; ++i)
    {
        Q.lArt = i * n;
        pZiel->HaengeKopieAn(Q);
        Q.BewegePolar(h, n * v);
    }
}

// Builds the relative forecast against pReferenz, shown at pkBezug.
bool CXYpGeoSpr::AktualisiereRelativBahn(CXMobile* pReferenz, const CXPunkt& pkBezug)
{
    if (pKoerper == nullptr || pReferenz == nullptr)
        return false;
    // With a CXGrvFlugbahn handler, the relative forecast is the difference of the two bodies'
    // forecasts, placed at pkBezug; this path returns false even when it filled the list.
    if (Verwalter(pReferenz->pArea) != nullptr)
    {
        if (pRelBahn == nullptr)
            return false;
        LeereListe(pRelBahn);
        const CXYpGeoSpr* pR = pReferenz->pGeoSpr;
        if (pR == nullptr || pBahn == nullptr || pR->pBahn == nullptr || pBahn->pListe == nullptr ||
            pR->pBahn->pListe == nullptr)
            return false;
        auto itA = pBahn->pListe->begin();
        auto itB = pR->pBahn->pListe->begin();
        // Runs to the end of the shorter forecast.
        for (int k = 0; itA != pBahn->pListe->end() && itB != pR->pBahn->pListe->end(); ++itA, ++itB, ++k)
        {
            const CXPunkt& a = **itA;
            const CXPunkt& b = **itB;
            double dx = 0.0, dy = 0.0;
            // The difference is used for the first pair and wherever both points have a non-zero
            // step count; any other point sits on pkBezug itself.
            if (k == 0 || (a.lArt != 0 && b.lArt != 0))
            {
                dx = a.dX - b.dX;
                dy = a.dY - b.dY;
            }
            CXPunkt q(pkBezug);
            q.dX += dx;
            q.dY += dy;
            q.lArt = a.lArt;
            q.dMasse = a.dMasse;
            q.dDrehung = a.dDrehung;
            q.dRadius = a.dRadius;
            pRelBahn->HaengeKopieAn(q);
        }
        return false;
    }
    if (pKoerper->pMark == nullptr || pRelSpur == nullptr)
        return false;
    const CXPunkt P = KoerperOrt(pKoerper);
    // Relative velocity: own velocity vector minus the reference's, split into x and y.
    const double wx = CosExakt(pKoerper->dRichtung) * pKoerper->dGeschwindigkeit -
                      CosExakt(pReferenz->dRichtung) * pReferenz->dGeschwindigkeit;
    const double wy = SinExakt(pKoerper->dRichtung) * pKoerper->dGeschwindigkeit -
                      SinExakt(pReferenz->dRichtung) * pReferenz->dGeschwindigkeit;
    const double w = std::hypot(wx, wy);
    const double hw = WinkelVonVektor(wy, wx);
    const int n = pKoerper->pMark->lBahnPunkte;
    if (w > 0.0 && pRelSpur->Anzahl() > 2)
    {
        CXPunkt zentrum;
        double r = 0.0;
        // The relative track points are offsets from the reference, so the circle's centre is
        // moved by the reference's position to bring it into field coordinates.
        if (UmkreisDreiPunkte(pRelSpur->HolePunkt(0), pRelSpur->HolePunkt(1), pRelSpur->HolePunkt(2), &zentrum, &r))
        {
            const CXPunkt& ro = pReferenz->Ort();
            zentrum.dX += ro.dX;
            zentrum.dY += ro.dY;
            zentrum.dZ += ro.dZ;
            // When the three points give no circle, the relative forecast is left as it was.
            BerechneKreisBahn(zentrum, r, hw, w, n, P, pRelBahn, 0);
        }
    }
    else
        BerechneGeradeBahn(P, hw, w, n, pRelBahn);
    return true;
}

// ---------------------------------------------------------------- neighbours and orbit elements

void CXYpGeoSpr::AktualisiereNachbarLinien()
{
    // Rebuilds the neighbour lines as a list of positions; each insertion goes to the front, so
    // the body itself, inserted last, ends up first.
    if (pKoerper == nullptr || pNachbarLinien == nullptr)
        return;
    LeereListe(pNachbarLinien);
    CXNaheObjekte* N = pKoerper->pNaheObjekte;
    const CXYphorinArea* pArea = pKoerper->pArea;
    const CXYphorinAreaObj* pObj = pArea != nullptr ? pArea->pObjekte : nullptr;
    if (N == nullptr || pObj == nullptr)
        return;
    bool eingefuegt = false;
    auto einfuegen = [&](const CXMobile* p)
    {
        pNachbarLinien->FuegeKopieVorneEin(CXPunkt(p->Ort()));
        eingefuegt = true;
    };
    const CXGrvFlugbahn* pVerwalter = Verwalter(pArea);
    // Without a handler, or with its display off, the lines go to the nearest asteroid, planet and
    // gravitator.
    if (pVerwalter == nullptr || pVerwalter->bAnzeige == 0)
    {
        const std::pair<int, CXNaheObjekte::Platz> kategorien[] = {
            {0, CXNaheObjekte::Asteroid}, {1, CXNaheObjekte::Planet}, {2, CXNaheObjekte::Gravitator}};
        for (const auto& [kategorie, platz] : kategorien)
        {
            const std::int32_t id = N->GibId(platz);
            if (id == 0)
                continue;
            // An id that no longer matches an object is reset by Erfasse for its category.
            if (const CXMobile* p = pObj->FindeObjektNachId(static_cast<std::uint32_t>(id)))
                einfuegen(p);
            else
                N->Erfasse(kategorie, 0, 0.0, 0.0, 0, 0);
        }
    }
    else
    {
        // The attracting bodies of every preview that names a body.
        for (const CXFlgbahn* f : pVerwalter->pBahnen)
        {
            if (f == nullptr || f->lMobId == 0 || f->pAnzieher == nullptr)
                continue;
            // Every non-zero attractor id that still matches an object adds a line, so a body
            // attracting several previews appears more than once.
            for (std::int32_t id : *f->pAnzieher)
                if (id != 0)
                    if (const CXMobile* p = pObj->FindeObjektNachId(static_cast<std::uint32_t>(id)))
                        einfuegen(p);
        }
    }
    const std::int32_t idSchiff = N->GibId(CXNaheObjekte::Mobil);
    const CXMobile* pSchiff = idSchiff != 0 ? pObj->FindeObjektNachId(static_cast<std::uint32_t>(idSchiff)) : nullptr;
    // A matching nearest ship adds its position and then the body's own.
    if (pSchiff != nullptr)
    {
        einfuegen(pSchiff);
        einfuegen(pKoerper);
    }
    else
    {
        // A stale ship id is reset with category 4.
        if (idSchiff != 0)
            N->Erfasse(4, 0, 0.0, 0.0, 0, 0);
        // The body's own position is added only when some neighbour went in, so an empty result
        // stays empty.
        if (eingefuegt)
            einfuegen(pKoerper);
    }
}

bool CXYpGeoSpr::BerechneBahnElemente(const CXPunkt& F, CXPunkt& pkMitte, double& a, double& b, CXPunkt& pkF2,
                                      double& c, double& e, double& achse, const std::uint8_t& bMitteln)
{
    // Needs more than five relative track points, since indices up to 5 are read.
    if (pKoerper == nullptr || pKoerper->pMark == nullptr || pRelSpur == nullptr || pRelSpur->Anzahl() <= 5)
        return false;
    // Relative track points are offsets; adding the focus F turns them into field coordinates.
    auto absolut = [&](int i)
    {
        CXPunkt p = pRelSpur->HolePunkt(i);
        p.dX += F.dX;
        p.dY += F.dY;
        return p;
    };
    CXPunkt T1, T2;
    // With bSpurDaten the first two points are used with their stored angles; otherwise points 1
    // and 4 get a direction from the points either side of them, from 2 toward 0 and from 5 toward
    // 3.
    if (pKoerper->pMark->bSpurDaten != 0)
    {
        T1 = absolut(0);
        T2 = absolut(1);
    }
    else
    {
        T1 = absolut(1);
        T1.dDrehung = absolut(2).RichtungZu(absolut(0));
        T2 = absolut(4);
        T2.dDrehung = absolut(5).RichtungZu(absolut(3));
    }
    return BahnEllipseAusTangenten(F, T1, T2, &pkMitte, &a, &b, &pkF2, &c, &e, &achse, bMitteln);
}

// ---------------------------------------------------------------- closest approach

bool KleinsterBahnAbstand(const CXPkListe* pListe1, const CXPkListe* pListe2, CXPunkt& pkMitte, CXPunkt& pk1,
                          CXPunkt& pk2)
{
    pkMitte = gpkNull;
    pk1 = gpkNull;
    pk2 = gpkNull;
    if (pListe1 == nullptr || pListe2 == nullptr || pListe1->Anzahl() == 0 || pListe1->Anzahl() != pListe2->Anzahl())
        return false;
    bool gefunden = false;
    int i = 0;
    double vorher = 0.0;
    auto itA = pListe1->pListe->begin();
    auto itB = pListe2->pListe->begin();
    for (; itA != pListe1->pListe->end() && itB != pListe2->pListe->end(); ++itA, ++itB)
    {
        ++i;
        const double d = (*itA)->Abstand(**itB);
        // The first pair only seeds the comparison; a pair at equal distance also ends the walk.
        if (i == 1 || d < vorher)
        {
            vorher = d;
            continue;
        }
        pk1 = **itA;
        pk2 = **itB;
        gefunden = true;
        break;
    }
    // Paths that keep closing to the end give their last pair.
    if (!gefunden)
    {
        pk1 = *pListe1->pListe->back();
        pk2 = *pListe2->pListe->back();
    }
    pkMitte = pk1;
    // The midpoint between the two chosen points.
    pkMitte.BewegePolar(pk1.RichtungZu(pk2), pk1.Abstand(pk2) / 2.0);
    // True only when the distance turned upward within the first 24 pairs.
    return gefunden && i < 25;
}
