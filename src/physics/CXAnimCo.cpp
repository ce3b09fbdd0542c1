/*
 * Keeps a play area's debris emitters in five heap-allocated lists, one per emitter class, and
 * drives them. The adders build emitters and queue them up to a shared cap of 800. Schritt moves
 * them, TruemmerGravitation bends them toward bodies, and Emittiere gives one class per call its
 * turn to spawn balls. Gravity and emission read the field reached through the owner's owner for
 * its last idle time, frame counter and detail factor. Emitters that report their budget spent are
 * deleted by the store.
 */
#include "physics/CXAnimCo.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "foundation/LoescheObjektListe.h"
#include "foundation/Mathe.h"
#include "physics/CXAnimCoKugExplo.h"
#include "physics/CXAnimCoKugExploFE.h"
#include "physics/CXAnimCoKugExploFI.h"
#include "physics/CXAnimCoKugTrfrGrv.h"
#include "physics/CXAnimCoKugTrfrMbl.h"
#include "physics/CXAreaGrv.h"
#include "physics/EffektHilfen.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <limits>
#include <string>

namespace
{
// Frees every emitter through LoescheObjektListe, then the list itself, and nulls the pointer so
// later counts see no list; a null list is left alone.
template <class T>
void LoescheListe(std::list<T*>*& p)
{
    if (!p)
        return;
    LoescheObjektListe(*p);
    delete p;
    p = nullptr;
}

template <class T>
std::size_t Groesse(const std::list<T*>* p)
{
    return p ? p->size() : 0;
}

// Drops emitters from the back until the list holds at most n.
template <class T>
void KuerzeAuf(std::list<T*>* p, std::size_t n)
{
    while (p && p->size() > n)
    {
        delete p->back();
        p->pop_back();
    }
}

// Per-class dispatch for EmittiereVorrat: the ball burst gets the area's random source, while
// implosions and explosions are handed their lRest, which their Emittiere leaves unnamed.
bool EmittiereEiner(CXAnimCoKugExplo* e, CXYphorinAreaObj* o) { return e->Emittiere(o, EffektZufall(o)); }
bool EmittiereEiner(CXAnimCoKugExploFI* e, CXYphorinAreaObj* o) { return e->Emittiere(o, e->lRest); }
bool EmittiereEiner(CXAnimCoKugExploFE* e, CXYphorinAreaObj* o) { return e->Emittiere(o, e->lRest); }

template <class T>
void SchreibeListe(CXBinOStream& ar, const std::list<T*>* p)
{
    // Count first, then per emitter a marker 1, its class name and its own fields; a missing list
    // writes only a count of 0.
    ar.PutInt(static_cast<std::int32_t>(Groesse(p)));
    if (!p)
        return;
    for (T* e : *p)
    {
        ar.PutInt(1);
        ar.PutString(e->sKlassenName);
        e->Schreibe(ar);
    }
}

template <class T>
void LiesListe(CXBinOStream& ar, std::list<T*>* p)
{
    // Read emitters are appended, so the lists should be empty beforehand, as Init leaves them;
    // with a null list each record is still read and then deleted, keeping the stream aligned.
    std::int32_t n = 0;
    ar.GetInt(n);
    if (!ar.CheckCount(n, 4))
        return;
    for (std::int32_t i = 0; i < n && !ar.Failed(); ++i)
    {
        std::string name;
        // When the header cannot be read, that index is passed over without creating anything; the
        // loop also ends once the stream reports failure.
        if (!LiesObjektKopf(ar, name))
            continue;
        CXObjekt* o = CXObjekt::CreateByName(name);
        if (!o)
        {
            // A record carries no length: an unknown one cannot be skipped.
            ar.SetFailed();
            return;
        }
        o->Lies(ar);
        // A record of another class is read past and dropped: each list is
        // stepped as its own emitter class, so a foreign one in it would be
        // run as the wrong class.
        T* e = dynamic_cast<T*>(o);
        if (e && p)
            p->push_back(e);
        else
            delete o;
    }
}
}

CXAnimCo::CXAnimCo() { Init(nullptr); }

CXAnimCo::~CXAnimCo()
{
    pBesitzer = nullptr;
    LoescheAlle();
}

void CXAnimCo::Init(CXYphorinAreaObj* pObjekte)
{
    sKlassenName = "CXAnimCo";
    pBesitzer = pObjekte;
    // Frees any emitters and lists already held, so Init also resets a used store.
    LoescheAlle();
    pExplo = new std::list<CXAnimCoKugExplo*>();
    pExploFI = new std::list<CXAnimCoKugExploFI*>();
    pExploFE = new std::list<CXAnimCoKugExploFE*>();
    pTrfrMbl = new std::list<CXAnimCoKugTrfrMbl*>();
    pTrfrGrv = new std::list<CXAnimCoKugTrfrGrv*>();
    lReihe = 0;
}

void CXAnimCo::LoescheAlle()
{
    LoescheListe(pExplo);
    LoescheListe(pExploFI);
    LoescheListe(pExploFE);
    LoescheListe(pTrfrMbl);
    LoescheListe(pTrfrGrv);
}

int CXAnimCo::GibAnzahl() const
{
    return static_cast<int>(Groesse(pExplo) + Groesse(pExploFI) + Groesse(pExploFE) + Groesse(pTrfrMbl) +
                            Groesse(pTrfrGrv));
}

// ---------------------------------------------------------------- adders

void CXAnimCo::FuegeKugExploFIHinzu(const std::uint32_t& ulQuelle, const std::uint32_t& ulStartBild,
                                    const int& lProBild, const int& lRest, const int& lLebenBasis,
                                    const int& lRingGroesse, const double& dKoerperRadius, const CXPunkt& pkZentrum,
                                    const CXPunkt& pkRand, const double& dRichtung, const double& dTempo,
                                    const double& dSplitterTempo, const double& dWirbelTempo)
{
    // The cap counts all five classes together, so 800 emitters of any mix block every adder; a
    // null list also drops the request.
    if (GibAnzahl() >= klHoechstZahl || !pExploFI)
        return;
    auto* e = new CXAnimCoKugExploFI();
    e->ulQuelle = ulQuelle;
    e->ulStartBild = ulStartBild;
    e->lProBild = lProBild;
    e->lRest = lRest;
    e->lLebenBasis = lLebenBasis;
    e->lRingGroesse = lRingGroesse;
    e->dKoerperRadius = dKoerperRadius;
    e->pkZentrum.KopierePunkt(pkZentrum);
    e->pkRand.KopierePunkt(pkRand);
    e->dRichtung = dRichtung;
    e->dTempo = dTempo;
    e->dSplitterTempo = dSplitterTempo;
    e->dWirbelTempo = dWirbelTempo;
    // New implosions go to the front, so KuerzeAuf, which cuts from the back, removes the oldest.
    pExploFI->push_front(e);
}

void CXAnimCo::FuegeKugExploFEHinzu(const std::uint32_t& ulQuelle, const std::uint32_t& ulStartBild,
                                    const int& lProBild, const int& lRest, const int& lLebenBasis,
                                    const int& lRingGroesse, const int& lRingIndex, const int& lRingAnzahl,
                                    const double& dBasisAbstand, const CXPunkt& pkZentrum, const CXPunkt& pkRing,
                                    const double& dRichtung, const double& dTempo, const double& dSplitterTempo,
                                    const double& dWirbelTempo)
{
    if (GibAnzahl() >= klHoechstZahl || !pExploFE)
        return;
    auto* e = new CXAnimCoKugExploFE();
    e->ulQuelle = ulQuelle;
    e->ulStartBild = ulStartBild;
    e->lProBild = lProBild;
    e->lRest = lRest;
    e->lLebenBasis = lLebenBasis;
    e->lRingGroesse = lRingGroesse;
    e->lRingIndex = lRingIndex;
    e->lRingAnzahl = lRingAnzahl;
    e->dBasisAbstand = dBasisAbstand;
    e->pkZentrum.KopierePunkt(pkZentrum);
    e->pkRing.KopierePunkt(pkRing);
    e->dRichtung = dRichtung;
    e->dTempo = dTempo;
    e->dSplitterTempo = dSplitterTempo;
    e->dWirbelTempo = dWirbelTempo;
    // Explosions append at the back, so thinning drops the newest first.
    pExploFE->push_back(e);
}

namespace
{
template <class T>
T* NeuerTreffer(const std::uint32_t& ulQuelle, const std::uint32_t& ulNaechstesBild, const int& lSalvenRest,
                const int& lIntervall, const int& lProSalve, const CXPunkt& pkSpray, const CXPunkt& pkHinten,
                const double& dStartRichtung, const double& dWinkelSchritt, const double& dKugTempo,
                const int& lLebenBasis, const int& lTyp, const double& dRichtung, const double& dTempo)
{
    T* e = new T();
    e->ulQuelle = ulQuelle;
    e->ulNaechstesBild = ulNaechstesBild;
    e->lSalvenRest = lSalvenRest;
    e->lIntervall = lIntervall;
    e->lProSalve = lProSalve;
    e->pkSpray.KopierePunkt(pkSpray);
    e->pkHinten.KopierePunkt(pkHinten);
    e->dStartRichtung = dStartRichtung;
    e->dWinkelSchritt = dWinkelSchritt;
    e->dKugTempo = dKugTempo;
    e->lLebenBasis = lLebenBasis;
    e->lTyp = lTyp;
    e->dRichtung = dRichtung;
    e->dTempo = dTempo;
    return e;
}
}

void CXAnimCo::FuegeKugTrfrMblHinzu(const std::uint32_t& ulQuelle, const std::uint32_t& ulNaechstesBild,
                                    const int& lSalvenRest, const int& lIntervall, const int& lProSalve,
                                    const CXPunkt& pkSpray, const CXPunkt& pkHinten, const double& dStartRichtung,
                                    const double& dWinkelSchritt, const double& dKugTempo, const int& lLebenBasis,
                                    const int& lTyp, const double& dRichtung, const double& dTempo)
{
    if (GibAnzahl() >= klHoechstZahl || !pTrfrMbl)
        return;
    pTrfrMbl->push_front(NeuerTreffer<CXAnimCoKugTrfrMbl>(ulQuelle, ulNaechstesBild, lSalvenRest, lIntervall, lProSalve,
                                                          pkSpray, pkHinten, dStartRichtung, dWinkelSchritt, dKugTempo,
                                                          lLebenBasis, lTyp, dRichtung, dTempo));
}

void CXAnimCo::FuegeKugTrfrGrvHinzu(const std::uint32_t& ulQuelle, const std::uint32_t& ulNaechstesBild,
                                    const int& lSalvenRest, const int& lIntervall, const int& lProSalve,
                                    const CXPunkt& pkSpray, const CXPunkt& pkHinten, const double& dStartRichtung,
                                    const double& dWinkelSchritt, const double& dKugTempo, const int& lLebenBasis,
                                    const int& lTyp, const double& dRichtung, const double& dTempo)
{
    if (GibAnzahl() >= klHoechstZahl || !pTrfrGrv)
        return;
    pTrfrGrv->push_front(NeuerTreffer<CXAnimCoKugTrfrGrv>(ulQuelle, ulNaechstesBild, lSalvenRest, lIntervall, lProSalve,
                                                          pkSpray, pkHinten, dStartRichtung, dWinkelSchritt, dKugTempo,
                                                          lLebenBasis, lTyp, dRichtung, dTempo));
}

// ---------------------------------------------------------------- step

void CXAnimCo::Schritt()
{
    // An empty store returns at once; otherwise the loops use all five list pointers unchecked, so
    // they must exist as Init leaves them.
    if (GibAnzahl() == 0)
        return;
    for (CXAnimCoKugExplo* e : *pExplo)
        e->pkOrt.BewegePolar(e->dRichtung, e->dTempo);
    for (CXAnimCoKugExploFI* e : *pExploFI)
    {
        // Both points move by the same step, so the centre-to-edge direction that Emittiere reads
        // is kept.
        e->pkZentrum.BewegePolar(e->dRichtung, e->dTempo);
        e->pkRand.BewegePolar(e->dRichtung, e->dTempo);
    }
    for (CXAnimCoKugExploFE* e : *pExploFE)
    {
        e->pkZentrum.BewegePolar(e->dRichtung, e->dTempo);
        e->pkRing.BewegePolar(e->dRichtung, e->dTempo);
    }
    auto treffer = [](CXAnimCoKugTrfrMbl* e)
    {
        e->pkSpray.BewegePolar(e->dRichtung, e->dTempo);
        e->pkHinten.BewegePolar(e->dRichtung, e->dTempo);
    };
    for (CXAnimCoKugTrfrMbl* e : *pTrfrMbl)
        treffer(e);
    for (CXAnimCoKugTrfrGrv* e : *pTrfrGrv)
        treffer(e);
}

void CXAnimCo::TruemmerGravitation(const std::list<CXAreaGrv*>* pKoerper)
{
    if (GibAnzahl() == 0)
        return;
    const CXYphorinArea* area = pBesitzer ? pBesitzer->pBesitzer : nullptr;
    const int L = area ? area->lLetzterLeerlauf : 25;
    lLeerlauf = L;
    // An idle time of -2 or less skips gravity entirely, as does a missing or empty body list.
    if (!pKoerper || pKoerper->empty() || L <= -2)
        return;
    const double D = area ? area->dDetail : 1.0;
    // Lower detail drops small bodies: above 0.87 every type pulls, above 0.67 only types from
    // 10000, else only from 10001; at D 0.8 a type-2 body is skipped.
    const int schwelle = D > 0.87 ? 0 : D > 0.67 ? 10000 : 10001;
    for (CXAreaGrv* b : *pKoerper)
    {
        if (!b || !b->IstLebendig() || b->Typ() < schwelle)
            continue;
        // Range is unlimited unless both field and body have matter; then types 0, 1 and 2 reach
        // 15000, 60000 and 180000 times D, and any other type gets 0, which no distance is below.
        double R = std::numeric_limits<double>::max();
        if (area && area->bMaterie && b->bMaterie)
        {
            const int t = b->Typ();
            R = t == 0 ? 15000.0 * D : t == 1 ? 60000.0 * D : t == 2 ? 180000.0 * D : 0.0;
        }
        const CXPunkt& ort = b->Ort();
        const double rho = b->dRadiusKontrahiert;
        // Ball bursts are pulled at their point with the contracted radius; implosions and
        // explosions test range at their centre, then call their own Gravitation.
        for (CXAnimCoKugExplo* e : *pExplo)
            if (R > ort.Abstand(e->pkOrt))
                ZieheEmitter(*b, e->pkOrt, rho, e->dRichtung, e->dTempo);
        for (CXAnimCoKugExploFI* e : *pExploFI)
            if (R > ort.Abstand(e->pkZentrum))
                e->Gravitation(b);
        for (CXAnimCoKugExploFE* e : *pExploFE)
            if (R > ort.Abstand(e->pkZentrum))
                e->Gravitation(b);
        // Hit emitters are pulled, with radius 0, only while the spray point lies outside the
        // contracted radius, distance floored at 15: a body of radius 10 always pulls, one of 40
        // skips a spray 30 away.
        auto treffer = [&](CXAnimCoKugTrfrMbl* e)
        {
            const double delta = ort.Abstand(e->pkSpray);
            if (R > delta && std::max(delta, 15.0) > rho)
                ZieheEmitter(*b, e->pkSpray, 0.0, e->dRichtung, e->dTempo);
        };
        for (CXAnimCoKugTrfrMbl* e : *pTrfrMbl)
            treffer(e);
        for (CXAnimCoKugTrfrGrv* e : *pTrfrGrv)
            treffer(e);
    }
}

// ---------------------------------------------------------------- emission

template <class T>
int CXAnimCo::EmittiereVorrat(std::list<T*>* pListe, int L, std::uint32_t F, double D)
{
    if (!pListe || pListe->empty())
        return 0;
    // Runs before every emission, so lifetime and budget are scaled anew each time: at D 0.5 a
    // budget of 50 becomes 25, never below 1.
    auto bereite = [&](T* e)
    {
        e->SkaliereLebensdauer(D);
        e->lRest = std::max(1, GanzTeil(e->lRest * D));
        return EmittiereEiner(e, pBesitzer);
    };
    // Idle time above 7: every emitter whose start frame has come emits, and each finished one is
    // deleted; n counts those that emitted.
    if (L > 7)
    {
        int n = 0;
        for (auto it = pListe->begin(); it != pListe->end();)
        {
            T* e = *it;
            if (e->ulStartBild > F)
            {
                ++it;
                continue;
            }
            ++n;
            if (bereite(e))
            {
                delete e;
                it = pListe->erase(it);
            }
            else
                ++it;
        }
        return n;
    }
    // Idle time 7 or less: the list is cut to 100, or 10 below -2. At -2 or less nothing emits;
    // otherwise one randomly drawn emitter emits if due. With L 3 and 130 emitters, 30 are deleted
    // and one survivor gets the turn.
    KuerzeAuf(pListe, L >= -2 ? 100u : 10u);
    if (L <= -2)
        return 0;
    const int idx = GanzTeil(EffektWert(EffektZufall(pBesitzer), 0.0, static_cast<double>(pListe->size())));
    if (idx < 0 || static_cast<std::size_t>(idx) >= pListe->size())
        return 0;
    auto it = std::next(pListe->begin(), idx);
    T* e = *it;
    if (e->ulStartBild > F)
        return 0;
    if (bereite(e))
    {
        delete e;
        pListe->erase(it);
    }
    return 1;
}

template <class T>
int CXAnimCo::EmittiereTreffer(std::list<T*>* pListe, int L, std::uint32_t F, double D, int lMindestLeben)
{
    if (!pListe || pListe->empty())
        return 0;
    // Thinning starts below 7 here, so an idle time of exactly 7 thins the other classes but not
    // the hits; all due hit emitters emit at any idle time.
    if (L < 7)
        KuerzeAuf(pListe, L >= -2 ? 100u : 10u);
    CXZufall* z = EffektZufall(pBesitzer);
    int n = 0;
    for (auto it = pListe->begin(); it != pListe->end();)
    {
        T* e = *it;
        if (e->ulNaechstesBild > F)
        {
            ++it;
            continue;
        }
        // Only positive lifetimes scale, floored at lMindestLeben (6 for ship hits, 1 for body
        // hits); the salvo size is floored at 1.
        if (e->lLebenBasis > 0)
            e->lLebenBasis = std::max(lMindestLeben, GanzTeil(e->lLebenBasis * D));
        e->lProSalve = std::max(1, GanzTeil(e->lProSalve * D));
        ++n;
        if (e->Emittiere(pBesitzer, z))
        {
            delete e;
            it = pListe->erase(it);
            continue;
        }
        // The next salvo waits lIntervall frames and the interval shrinks by one: from frame 100
        // with interval 3, salvos fall due at 103, 105, 106, then on every later turn.
        e->ulNaechstesBild += static_cast<std::uint32_t>(e->lIntervall);
        if (e->lIntervall > 0)
            --e->lIntervall;
        ++it;
    }
    return n;
}

int CXAnimCo::Emittiere()
{
    if (GibAnzahl() == 0)
        return 0;
    const CXYphorinArea* area = pBesitzer ? pBesitzer->pBesitzer : nullptr;
    const int L = area ? area->lLetzterLeerlauf : 25;
    lLeerlauf = L;
    const std::uint32_t F = area ? area->ulBildZaehler : 0;
    const double D = area ? area->dDetail : 1.0;
    int n = 0;
    // Turn 1 has no case, so each list gets one turn in six calls and one call in six emits
    // nothing; turn 5 wraps to 0.
    switch (lReihe)
    {
    case 0: n = EmittiereVorrat(pExploFI, L, F, D); break;
    case 2: n = EmittiereVorrat(pExplo, L, F, D); break;
    case 3: n = EmittiereVorrat(pExploFE, L, F, D); break;
    case 4: n = EmittiereTreffer(pTrfrMbl, L, F, D, 6); break;
    case 5: n = EmittiereTreffer(pTrfrGrv, L, F, D, 1); break;
    default: break;
    }
    lReihe = lReihe >= 5 ? 0 : lReihe + 1;
    return n;
}

// ---------------------------------------------------------------- archive

void CXAnimCo::Schreibe(CXBinOStream& ar)
{
    // List order, then turn and idle time; Lies reads in this same order.
    SchreibeListe(ar, pExplo);
    SchreibeListe(ar, pExploFI);
    SchreibeListe(ar, pExploFE);
    SchreibeListe(ar, pTrfrMbl);
    SchreibeListe(ar, pTrfrGrv);
    ar.PutInt(lReihe);
    ar.PutInt(lLeerlauf);
}

void CXAnimCo::Lies(CXBinOStream& ar)
{
    LiesListe(ar, pExplo);
    LiesListe(ar, pExploFI);
    LiesListe(ar, pExploFE);
    LiesListe(ar, pTrfrMbl);
    LiesListe(ar, pTrfrGrv);
    ar.GetInt(lReihe);
    ar.GetInt(lLeerlauf);
}
