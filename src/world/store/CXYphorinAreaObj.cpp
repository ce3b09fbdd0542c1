/*
 * Holds an area's object store: Mbl, Grv, Kug and Boj objects, each in a list with an id map that
 * keeps the object's list node, together with traces, radar circles, queued pair events, mark
 * caches, census counters and the owned helper parts. Insertion puts an object at the front and
 * registers its id. Removal runs per-type cleanup (landings, couplings, marks) while the object is
 * still findable, then unlinks and deletes it. SetzeLevelZurueck clears counters and bearings.
 * LoescheAlles empties every list, resets the field's id allocator, and either rebuilds or deletes
 * the parts. The archive writes the object lists backwards so that front insertion on reading
 * restores the order; afterwards the marks are resolved and every part is pointed back at the
 * store.
 */
#include "world/store/CXYphorinAreaObj.h"

#include "definitions/CXDefAreaGrv.h"
#include "definitions/CXDefAreaMbl.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "foundation/CXZeit.h"
#include "foundation/Konstanten.h"
#include "foundation/LoescheObjektListe.h"
#include "navigation/CXAuswahl.h"
#include "navigation/CXGravFeld.h"
#include "navigation/CXMarks.h"
#include "navigation/CXPeilMessung.h"
#include "physics/CXAnimCo.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXKoppelung.h"
#include "physics/CXLandung.h"
#include "ships/CXAreaMbl.h"
#include "world/commands/CXKmmnds.h"
#include "world/commands/CXaKmmnds.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>

namespace
{

// Puts an object at the front of its list and, unless bMitId is false, into
// its map. An id already in the map refuses the object.
template <class T>
bool FuegeEin(std::list<T*>& liste, std::map<std::uint32_t, CXIdEintrag<T>>& karte, T* p, bool bMitId)
{
    if (p == nullptr)
        return false;
    // The duplicate check comes before insertion, so a refused object leaves list and map
    // untouched and still belongs to the caller.
    if (bMitId && karte.count(p->Id()) != 0)
        return false;
    liste.push_front(p);
    // The map keeps the list iterator; std::list iterators stay valid when other nodes change, so
    // removal needs no search through the list.
    if (bMitId)
        karte.emplace(p->Id(), CXIdEintrag<T>{p, liste.begin()});
    return true;
}

template <class T>
T* Finde(const std::map<std::uint32_t, CXIdEintrag<T>>& karte, std::uint32_t id)
{
    auto it = karte.find(id);
    // An unknown id yields null.
    return it != karte.end() ? it->second.pObjekt : nullptr;
}

// Takes the object with the id out of its list and map and deletes it; vorher
// runs on it first, while it is still listed. False when the id has no entry;
// an entry without an object is dropped (false).
template <class T, class Vorher>
bool EntferneAus(std::list<T*>& liste, std::map<std::uint32_t, CXIdEintrag<T>>& karte, std::uint32_t id, Vorher vorher)
{
    auto it = karte.find(id);
    if (it == karte.end())
        return false;
    T* p = it->second.pObjekt;
    if (p == nullptr)
    {
        karte.erase(it);
        return false;
    }
    // vorher runs before the unlink, so its lookups, such as finding a landing host, still see the
    // object.
    vorher(p);
    liste.erase(it->second.itKnoten);
    karte.erase(it);
    delete p;
    return true;
}

// Every object of a list deleted, its map entry (if any) erased; list empty.
template <class T>
void LoescheListe(std::list<T*>& liste, std::map<std::uint32_t, CXIdEintrag<T>>& karte)
{
    std::list<T*> alt;
    // Swapping first means the store's list is already empty while its objects are being deleted.
    alt.swap(liste);
    for (T* p : alt)
    {
        if (p == nullptr)
            continue;
        auto it = karte.find(p->Id());
        // The map entry is erased only if it points at this very object, so an unmapped object
        // that shares an id leaves another object's entry alone.
        if (it != karte.end() && it->second.pObjekt == p)
            karte.erase(it);
        delete p;
    }
    // Any entry left over, including one whose object was not listed, goes too.
    karte.clear();
}

// Writes an object list from its last entry to its first, so that reading
// it back with front insertion restores the order.
template <class T>
void SchreibeRueckwaerts(CXBinOStream& ar, const std::list<T*>& liste)
{
    // The count goes first, then the objects from back to front.
    ar.PutInt(static_cast<std::int32_t>(liste.size()));
    for (auto it = liste.rbegin(); it != liste.rend(); ++it)
        SchreibeObjekt(ar, *it);
}

// Reads an object list written by SchreibeRueckwaerts and inserts every
// object through einfuegen; an object the store refuses is deleted.
template <class T, class Einfuegen>
void LiesObjekte(CXBinOStream& ar, Einfuegen einfuegen)
{
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    LiesObjektEintraege<T>(ar, anzahl,
                           [&einfuegen](T* p)
                           {
                               // An object refused by insertion, such as a duplicate id, is
                               // deleted so it does not leak.
                               if (!einfuegen(p))
                                   delete p;
                           });
}

template <class T>
void LoescheTeil(T*& p)
{
    delete p;
    // The pointer is nulled so that repeated deletes and later null checks are harmless.
    p = nullptr;
}

// A type registry is emptied before it goes.
template <class T>
void LoescheRegister(T*& p)
{
    if (p != nullptr)
        p->LoescheAlle();
    LoescheTeil(p);
}

} // namespace

// ---------------------------------------------------------------------------
// CXYphorinObj

CXYphorinObj::CXYphorinObj()
{
    sKlassenName = "CXYphorinObj";
    Init(nullptr);
}

CXYphorinObj::~CXYphorinObj()
{
    delete pUhrA;
    delete pUhrB;
    pBesitzer = nullptr;
}

bool CXYphorinObj::Init(CXYphorinArea* pArea)
{
    // The clocks from a previous Init are released before new ones are made.
    delete pUhrA;
    delete pUhrB;
    pBesitzer = pArea;
    pUhrA = new CXZeit();
    pUhrB = new CXZeit();
    // Load measurement with 25 is requested only when there is an owner.
    if (pBesitzer != nullptr)
        pBesitzer->MesseLast(25);
    dZeitKollision = dZeitBewegung = dZeitAufraeumen = 0.0;
    ulGewaehltId = 0;
    bErscheinen = 1;
    return true;
}

void CXYphorinObj::SetzeBesitzer(CXYphorinArea* pArea) { pBesitzer = pArea; }

void CXYphorinObj::Schreibe(CXBinOStream& ar)
{
    // The record is the selected id followed by the appeared flag.
    ar.PutUInt(ulGewaehltId);
    ar.PutByte(bErscheinen);
}

void CXYphorinObj::Lies(CXBinOStream& ar)
{
    ar.GetUInt(ulGewaehltId);
    ar.GetByte(bErscheinen);
}

// ---------------------------------------------------------------------------
// Construction and destruction

CXYphorinAreaObj::CXYphorinAreaObj() { Init(); }

CXYphorinAreaObj::CXYphorinAreaObj(CXYphorinArea* pArea)
{
    // The base is re-initialised with the area first, so the Init below sees an owner and creates
    // the type registries.
    CXYphorinObj::Init(pArea);
    Init();
    // The parts are created after Init, because Init sets all part pointers to null.
    auto* pWahl = new CXAuswahl();
    pWahl->pRegister = this;
    pAuswahl = pWahl;
    pMarks = new CXMarks();
    pMarks->pRegister = this;
    pKommandos = new CXaKmmnds(this);
    auto* pEmitter = new CXAnimCo();
    pEmitter->Init(this);
    pAnimCo = pEmitter;
}

CXYphorinAreaObj::~CXYphorinAreaObj()
{
    // false makes LoescheAlles delete the parts as well, not rebuild them.
    LoescheAlles(false);
    // The registries go only after every object is gone.
    LoescheRegister(pDefGrv);
    LoescheRegister(pDefMbl);
    lstPaarEreignisse.clear();
    pBesitzer = nullptr;
}

bool CXYphorinAreaObj::Init()
{
    sKlassenName = "CXYphorinAreaObj";
    lZerfallZaehler = 0;
    lEffektSperre = 0;
    lFortschritt[0] = lFortschritt[1] = 0;
    // Event flags 0 to 4 start at 1 and the rest at 0.
    for (int i = 0; i < klEreignisFlaggenAnzahl; ++i)
        bEreignis[i] = i < 5 ? 1 : 0;
    // Only called while constructing: the part pointers hold nothing yet.
    pGravFeld = pAuswahl = pPeilMessung = pFlugbahn = pAnimCo = nullptr;
    pMarks = nullptr;
    pKommandos = nullptr;
    // With the parts still null, this only empties the lists and resets the field's ids.
    LoescheAlles(false);
    pDefGrv = nullptr;
    pDefMbl = nullptr;
    // ErzeugeTypen dereferences the owner, so the types are created only when there is one.
    if (pBesitzer != nullptr)
        ErzeugeTypen();
    // pPeilMessung is null here, so the bearing step inside does nothing.
    SetzeLevelZurueck();
    return true;
}

void CXYphorinAreaObj::ErzeugeTypen()
{
    // The body types take their densities from the area's catalogue; an
    // area without one lends them a catalogue of its own values.
    std::unique_ptr<CXElemente> pLeihe;
    const CXElemente* pKatalog = pBesitzer->pElemente;
    if (pKatalog == nullptr)
    {
        pLeihe = std::make_unique<CXElemente>(pBesitzer);
        // The borrowed catalogue is destroyed when this function returns, so it serves only the
        // creation of the standard types below.
        pKatalog = pLeihe.get();
    }
    pDefGrv = new CXDefAreaGrv(this);
    pDefGrv->ErzeugeStandardTypen(*pKatalog, *pBesitzer);

    const CXAreaDienste* pDienste = pBesitzer->GibDienste();
    // An area without services gives the ship registry a null drawing service.
    pDefMbl = new CXDefAreaMbl(this, pDienste != nullptr ? pDienste->GibZeichnen() : nullptr);
    pDefMbl->ErzeugeStandardTypen();
}

void CXYphorinAreaObj::MarkiereVorgaben(const std::uint8_t& v)
{
    // A value of 0 marks nothing and leaves the display flag as it is.
    if (v == 0 || pMarks == nullptr)
        return;
    pMarks->SetzeMarkiert(v, nullptr);
    pMarks->bAnzeige1 = 1;
}

void CXYphorinAreaObj::LoescheTeile()
{
    LoescheTeil(pAuswahl);
    LoescheTeil(pMarks);
    LoescheTeil(pPeilMessung);
    LoescheTeil(pFlugbahn);
    LoescheTeil(pAnimCo);
    LoescheTeil(pKommandos);
}

// ---------------------------------------------------------------------------
// Resets

void CXYphorinAreaObj::SetzeLevelZurueck()
{
    if (pBesitzer != nullptr)
        pBesitzer->MesseLast(25);
    ulGewaehltId = 0;
    dZeitKollision = dZeitBewegung = 0.0;
    bErscheinen = 1;
    dZeitAufraeumen = 0.0;
    std::fill(std::begin(dAbschnittZeit), std::end(dAbschnittZeit), 0.0);
    pkBezug.KopierePunkt(gpkUngesetzt);
    pkBezug.lArt = 0;
    // The first statistic restarts at 1.0 and all others at 0.
    dStatistik[0] = 1.0;
    std::fill(std::begin(dStatistik) + 1, std::end(dStatistik), 0.0);
    for (CXMarkCache& m : aMarkCache)
        m = CXMarkCache{};
    lAnzahlLebendig = lAnzahlGrv = lAnzahlMegaGrav = lAnzahlGravitatoren = 0;
    lAnzahlPlaneten = lAnzahlAsteroiden = lKometenSchweife = lAnzahlKoppelMbl = 0;
    lAnzahlMbl = lAnzahlZielKreise = lAnzahlBoj = lAnzahlKug = lAnzahlGezeichnet = 0;
    lKugelnNeu = lGezeichnetMegaGrav = lGezeichnetGravitatoren = 0;
    lGezeichnetPlaneten = lGezeichnetAsteroiden = 0;
    std::fill(std::begin(lZaehlReserve), std::end(lZaehlReserve), 0);
    std::fill(std::begin(lEreignisZaehler), std::end(lEreignisZaehler), 0);
    if (pBesitzer != nullptr)
        pBesitzer->lRandWert1 = 0;
    // The trajectory part is deleted, not reset; it is null until something creates it again.
    LoescheTeil(pFlugbahn);
    // The bearings name bodies by id, and the ids restart with the level:
    // the list stays, its bearings go.
    if (auto* pPeil = dynamic_cast<CXPeilMessung*>(pPeilMessung))
        pPeil->LoescheAlle();
    // Both found slots become empty, with nothing left to count.
    ulInnenId = ulAussenId = 0;
    lInnenRest = lAussenRest = 0;
}

void CXYphorinAreaObj::LoescheAlles(const bool& bNeu)
{
    // Pending pair events name objects that are about to go.
    lstPaarEreignisse.clear();
    // The ships go first; LoescheAlleMbl clears the Z and ship mark slots.
    LoescheAlleMbl();
    // These four slots point at objects in the lists emptied next.
    for (int i : {klMarkeZ, klMarkeAsteroid, klMarkePlanet, klMarkeGravitator})
        aMarkCache[i] = CXMarkCache{};
    LoescheListe(lstGrv, mapGrv);
    // The Grv list has changed, so it gets a fresh stamp, as it does on every Grv insertion and
    // removal.
    ulGrvStand = NeuerGrvStand();
    LoescheListe(lstKug, mapKug);
    LoescheAlleBoj();
    LoescheObjektListe(lstSpuren);
    LoescheRadarListe();

    if (pBesitzer != nullptr)
    {
        // The field's id allocator back to its state after Init.
        CXYphorinFeld& feld = *pBesitzer;
        feld.ulSchlichteZaehler = CXYphorinFeld::klErsteSchlichteId;
        feld.ulIdZaehler = CXYphorinFeld::klErsteId;
        feld.ulLetzteSchlichteId = 0;
        feld.bSchlichteUmlauf = 0;
        feld.ulLetzteId = 0;
        // The free-id list is emptied, so the next ids come from the counters just reset.
        feld.vFreieIds.clear();
    }
    LoescheTeil(pGravFeld);

    // With bNeu, the emitter and the command part are rebuilt for this store; otherwise every part
    // is deleted, which is the destructor's path.
    if (bNeu)
    {
        if (auto* pEmitter = dynamic_cast<CXAnimCo*>(pAnimCo))
        {
            pEmitter->LoescheAlle();
            pEmitter->Init(this);
        }
        // The command part is replaced only when one existed.
        if (pKommandos != nullptr)
        {
            delete pKommandos;
            pKommandos = new CXaKmmnds(this);
        }
    }
    else
        LoescheTeile();
}

// ---------------------------------------------------------------------------
// Owner and appeared flag

void CXYphorinAreaObj::SetzeBesitzer(CXYphorinArea* pArea)
{
    pBesitzer = pArea;
    // Every listed object takes the new area, so the objects and the store agree on one owner.
    for (CXAreaMbl* p : lstMbl)
        if (p != nullptr)
            p->pArea = pArea;
    for (CXAreaGrv* p : lstGrv)
        if (p != nullptr)
            p->pArea = pArea;
    for (CXAreaKug* p : lstKug)
        if (p != nullptr)
            p->pArea = pArea;
    for (CXAreaBoj* p : lstBoj)
        if (p != nullptr)
            p->pArea = pArea;
}

void CXYphorinAreaObj::SetzeErscheinenAlle(const bool& b)
{
    const std::uint8_t v = b ? 1 : 0;
    bErscheinen = v;
    for (CXAreaMbl* p : lstMbl)
        if (p != nullptr)
            p->bErschienen = v;
    for (CXAreaGrv* p : lstGrv)
        if (p != nullptr)
            p->bErschienen = v;
    for (CXAreaKug* p : lstKug)
        if (p != nullptr)
            p->bErschienen = v;
    for (CXAreaBoj* p : lstBoj)
        if (p != nullptr)
            p->bErschienen = v;
}

// ---------------------------------------------------------------------------
// Insertion and removal

bool CXYphorinAreaObj::FuegeMblHinzu(CXAreaMbl* p) { return FuegeEin(lstMbl, mapMbl, p, true); }

bool CXYphorinAreaObj::FuegeGrvHinzu(CXAreaGrv* p)
{
    // The stamp is renewed even when the insertion is refused.
    ulGrvStand = NeuerGrvStand();
    return FuegeEin(lstGrv, mapGrv, p, true);
}

std::uint64_t CXYphorinAreaObj::NeuerGrvStand()
{
    // The counter is process-wide and starts at 1, so a stamp is never 0 and no two stores share
    // one. Relaxed order is enough, since only uniqueness counts.
    static std::atomic<std::uint64_t> naechster{1};
    return naechster.fetch_add(1, std::memory_order_relaxed);
}

// With bMitId false, as Lies uses for effect particles, the object joins the list only and can't
// be found by id.
bool CXYphorinAreaObj::FuegeKugHinzu(CXAreaKug* p, const bool& bMitId) { return FuegeEin(lstKug, mapKug, p, bMitId); }

bool CXYphorinAreaObj::FuegeBojHinzu(CXAreaBoj* p) { return FuegeEin(lstBoj, mapBoj, p, true); }

void CXYphorinAreaObj::VergissMarken(const CXMobile* p)
{
    if (p == nullptr)
        return;
    // Every slot that refers to p is reset, not just the first one.
    for (CXMarkCache& m : aMarkCache)
        if (m.pObjekt == p)
            m = CXMarkCache{};
}

bool CXYphorinAreaObj::EntferneMbl(const std::uint32_t& ulId)
{
    return EntferneAus(
        lstMbl, mapMbl, ulId,
        [this](CXAreaMbl* p)
        {
            // A landed ship leaves its host's landing list.
            if (p->lGelandetAufId != 0)
            {
                // The host is looked up in the ship's own store, falling back to this one, and is
                // told through RegistriereLandung with true.
                CXYphorinAreaObj* pObjekte = p->GibObjekte();
                if (pObjekte == nullptr)
                    pObjekte = this;
                if (CXAreaGrv* pWirt = pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(p->lGelandetAufId)))
                    pWirt->RegistriereLandung(p, true);
            }

            // For an owner of a coupling, its members are marked destroyed and then the coupling
            // is dissolved. A member whose master is another ship breaks the master's coupling
            // apart instead.
            if (p->bGekoppelt == 1)
            {
                if (p->pKoppelung != nullptr)
                {
                    // The owner takes its members down with it.
                    if (p->pKoppelung->pMitglieder != nullptr)
                    {
                        for (CXKoppl* k : *p->pKoppelung->pMitglieder)
                            if (k != nullptr && k->pMobil != nullptr)
                                k->pMobil->SetzeZerstoert(true);
                        p->LoeseKoppelung();
                    }
                }
                else if (p->pKoppelHerr != nullptr && p->pKoppelHerr != p && p->pKoppelHerr->pKoppelung != nullptr)
                    p->pKoppelHerr->pKoppelung->SprengeAuseinander();
            }
            // Marks are cleared last, after the coupling steps.
            VergissMarken(p);
        });
}

bool CXYphorinAreaObj::EntferneGrv(const std::uint32_t& ulId)
{
    // The stamp is renewed before the lookup, even when the id is absent.
    ulGrvStand = NeuerGrvStand();
    return EntferneAus(lstGrv, mapGrv, ulId,
                       [this](CXAreaGrv* p)
                       {
                           // Bodies landed on it take off before it goes.
                           if (p->pLandung != nullptr)
                               p->pLandung->LasseAlleStarten();
                           VergissMarken(p);
                       });
}

bool CXYphorinAreaObj::EntferneKug(const std::uint32_t& ulId)
{
    return EntferneAus(lstKug, mapKug, ulId, [this](CXAreaKug* p) { VergissMarken(p); });
}

bool CXYphorinAreaObj::EntferneBoj(const std::uint32_t& ulId)
{
    // Boj objects need no cleanup before deletion.
    return EntferneAus(lstBoj, mapBoj, ulId, [](CXAreaBoj*) {});
}

void CXYphorinAreaObj::LoescheAlleMbl()
{
    for (int i : {klMarkeZ, klMarkeMbl})
        aMarkCache[i] = CXMarkCache{};
    // The Z-mark may also point at a ship; clear any slot that does.
    for (CXAreaMbl* p : lstMbl)
        VergissMarken(p);
    // All mark slots are clear by now, so deletion leaves no cached pointer behind.
    LoescheListe(lstMbl, mapMbl);
}

void CXYphorinAreaObj::LoescheAlleBoj() { LoescheListe(lstBoj, mapBoj); }

// ---------------------------------------------------------------------------
// Lookups

CXAreaMbl* CXYphorinAreaObj::FindeMblNachId(const std::uint32_t& ulId) const { return Finde(mapMbl, ulId); }

CXAreaGrv* CXYphorinAreaObj::FindeGrvNachId(const std::uint32_t& ulId) const { return Finde(mapGrv, ulId); }

CXAreaBoj* CXYphorinAreaObj::FindeBojNachId(const std::uint32_t& ulId) const { return Finde(mapBoj, ulId); }

CXMobile* CXYphorinAreaObj::FindeObjektNachId(const std::uint32_t& ulId) const
{
    // The Grv map is searched before the Mbl map; Kug and Boj objects are never returned here.
    if (CXAreaGrv* p = FindeGrvNachId(ulId))
        return p;
    return FindeMblNachId(ulId);
}

// Targets are searched in the order Mbl, Grv, Boj; Kug objects are not targets.
CXMobGeo* CXYphorinAreaObj::FindeZielNachId(const std::uint32_t& ulId) const
{
    if (CXAreaMbl* p = FindeMblNachId(ulId))
        return p;
    if (CXAreaGrv* p = FindeGrvNachId(ulId))
        return p;
    return FindeBojNachId(ulId);
}

CXMobile* CXYphorinAreaObj::FindeObjektNachName(const CXString& sName) const
{
    // A linear search, Mbl before Grv; the first match in list order (newest first) wins.
    for (CXAreaMbl* p : lstMbl)
        if (p != nullptr && p->sName == sName)
            return p;
    for (CXAreaGrv* p : lstGrv)
        if (p != nullptr && p->sName == sName)
            return p;
    return nullptr;
}

bool CXYphorinAreaObj::IstIdBelegt(const std::uint32_t& ulId) const
{
    if (mapMbl.count(ulId) != 0 || mapGrv.count(ulId) != 0 || mapKug.count(ulId) != 0 || mapBoj.count(ulId) != 0)
        return true;
    // Effect particles have no map entry.
    return std::any_of(lstKug.begin(), lstKug.end(),
                       [&](const CXAreaKug* p) { return p != nullptr && p->Id() == ulId; });
}

void CXYphorinAreaObj::MerkeGefunden(const int& lSlot, const std::uint32_t& ulId)
{
    // Any slot other than klGefundenInnen means the outer slot; storing an id sets its counter to
    // 1.
    if (lSlot == klGefundenInnen)
        ulInnenId = ulId, lInnenRest = 1;
    else
        ulAussenId = ulId, lAussenRest = 1;
}

CXMobile* CXYphorinAreaObj::GibGefunden(const int& lSlot) const
{
    // The id counts until the move pass clears it, whatever frames are left.
    const std::uint32_t id = lSlot == klGefundenInnen ? ulInnenId : ulAussenId;
    // Id 0 means empty; an id whose object is gone yields null.
    return id != 0 ? FindeObjektNachId(id) : nullptr;
}

void CXYphorinAreaObj::LeereGefunden(const int& lSlot)
{
    if (lSlot == klGefundenInnen)
        ulInnenId = 0, lInnenRest = 0;
    else
        ulAussenId = 0, lAussenRest = 0;
}

CXAreaMbl* CXYphorinAreaObj::FindeSpielerMbl() const
{
    // The first ship in list order, which puts the newest first, with the player flag set.
    for (CXAreaMbl* p : lstMbl)
        if (p != nullptr && p->bSpielerMbl != 0)
            return p;
    return nullptr;
}

CXMobile* CXYphorinAreaObj::FindeSpielerMobil() const { return FindeSpielerMbl(); }

// ---------------------------------------------------------------------------
// Shared queues and counters

void CXYphorinAreaObj::ErhoeheEffektSperre(const int& lZiel)
{
    // At or above the limit nothing changes. Otherwise the value rises by at least one and reaches
    // at least lZiel: 3 with target 7 gives 7, and 3 with target 1 gives 4.
    if (lEffektSperre >= klEffektSperreGrenze)
        return;
    lEffektSperre = std::max(lEffektSperre + 1, lZiel);
}

int CXYphorinAreaObj::MeldePaarEreignis(const std::uint32_t& ulId, const std::uint32_t& ulPartnerId, const int& lCode)
{
    lstPaarEreignisse.push_back(CXPaarEreignis{ulId, ulPartnerId, lCode});
    // The result is the new queue length, for example 1 for the first event after a clear.
    return static_cast<int>(lstPaarEreignisse.size());
}

void CXYphorinAreaObj::LoescheRadarListe() { LoescheObjektListe(lstRadar); }

bool CXYphorinAreaObj::FuegeRadarHinzu(CXAreaMbl* p)
{
    if (p == nullptr || p->bAktiv == 0)
        return false;
    if (!p->IstSelbststaendig())
        return false;
    if (p->bSpielerMbl == 0 && p->Typ() != CXAreaMbl::klTypRadar)
        return false;
    // The negated comparison also rejects a NaN radius.
    if (!(p->dRadarRadius > 0.0))
        return false;
    if (p->FindeKraftWerk() == nullptr)
        return false;
    // Party 0 or the player's party (the area's neutral party).
    const int lSpielerPartei = pBesitzer != nullptr ? pBesitzer->lNeutrale : 0;
    if (p->lPartei != 0 && p->lPartei != lSpielerPartei)
        return false;

    auto* pKreis = new CXPunkt();
    pKreis->KopierePunkt(p->Ort());
    pKreis->dRadius = p->RadarReichweite();
    // A new circle goes in front if the list is empty or the circle is larger than any present
    // circle, and at the back otherwise. For radii [5, 3], a new 4 exceeds 3 and gives [4, 5, 3],
    // while a new 2 is appended.
    const bool bVorne =
        lstRadar.empty() || std::any_of(lstRadar.begin(), lstRadar.end(),
                                        [&](const CXPunkt* k) { return k != nullptr && pKreis->dRadius > k->dRadius; });
    if (bVorne)
        lstRadar.push_front(pKreis);
    else
        lstRadar.push_back(pKreis);
    return true;
}

std::uint32_t CXYphorinAreaObj::GibWeltTakt() const
{
    // Without an owner or services the clock reads 0.
    const CXAreaDienste* dienste = pBesitzer != nullptr ? pBesitzer->GibDienste() : nullptr;
    return dienste != nullptr ? dienste->GibWeltTakt() : 0;
}

// ---------------------------------------------------------------------------
// Archive record

void CXYphorinAreaObj::Schreibe(CXBinOStream& ar)
{
    // Lies reads this exact order; any field added here must be added there at the same place.
    CXYphorinObj::Schreibe(ar);
    for (std::uint8_t b : bEreignis)
        ar.PutByte(b);
    ar.PutInt(lFortschritt[0]);
    ar.PutInt(lFortschritt[1]);
    ar.PutByte(bAlleMblMarkiert);
    ar.PutByte(bAlleGrvMarkiert);
    ar.PutInt(lZerfallZaehler);
    ar.PutInt(lEffektSperre);
    for (std::int32_t v : lEreignisZaehler)
        ar.PutInt(v);
    // Marks are stored by id only; Lies resolves the pointers once the lists are read.
    for (const CXMarkCache& m : aMarkCache)
        ar.PutUInt(m.ulId);
    for (double v : dStatistik)
        ar.PutDouble(v);
    pkBezug.Schreibe(ar);

    SchreibeRueckwaerts(ar, lstMbl);
    SchreibeRueckwaerts(ar, lstGrv);
    SchreibeRueckwaerts(ar, lstKug);
    SchreibeRueckwaerts(ar, lstBoj);
    // Traces and radar circles are written in list order, not reversed.
    SchreibeObjektListe(ar, lstSpuren);
    SchreibeObjektListe(ar, lstRadar);

    // Each pair event takes 12 bytes: two ids and a code.
    ar.PutInt(static_cast<std::int32_t>(lstPaarEreignisse.size()));
    for (const CXPaarEreignis& e : lstPaarEreignisse)
    {
        ar.PutUInt(e.ulId);
        ar.PutUInt(e.ulPartnerId);
        ar.PutInt(e.lCode);
    }

    // The parts follow in a fixed order that Lies mirrors.
    SchreibeObjekt(ar, pMarks);
    SchreibeObjekt(ar, pDefGrv);
    SchreibeObjekt(ar, pDefMbl);
    SchreibeObjekt(ar, pAuswahl);
    SchreibeObjekt(ar, pPeilMessung);
    SchreibeObjekt(ar, pFlugbahn);
    SchreibeObjekt(ar, pAnimCo);
    SchreibeObjekt(ar, pKommandos);
    SchreibeObjekt(ar, pGravFeld);
}

void CXYphorinAreaObj::Lies(CXBinOStream& ar)
{
    CXYphorinObj::Lies(ar);
    for (std::uint8_t& b : bEreignis)
        ar.GetByte(b);
    ar.GetInt(lFortschritt[0]);
    ar.GetInt(lFortschritt[1]);
    ar.GetByte(bAlleMblMarkiert);
    ar.GetByte(bAlleGrvMarkiert);
    ar.GetInt(lZerfallZaehler);
    ar.GetInt(lEffektSperre);
    for (std::int32_t& v : lEreignisZaehler)
        ar.GetInt(v);
    for (CXMarkCache& m : aMarkCache)
    {
        ar.GetUInt(m.ulId);
        // Pointers stay null until the object lists have been read.
        m.pObjekt = nullptr;
    }
    for (double& v : dStatistik)
        ar.GetDouble(v);
    pkBezug.Lies(ar);

    // Objects pass through the insert functions so the maps are rebuilt; an id already present is
    // refused and the object is deleted.
    LiesObjekte<CXAreaMbl>(ar, [this](CXAreaMbl* p) { return FuegeMblHinzu(p); });
    LiesObjekte<CXAreaGrv>(ar, [this](CXAreaGrv* p) { return FuegeGrvHinzu(p); });
    // Effect particles are inserted without a map entry, as when they are created.
    LiesObjekte<CXAreaKug>(ar, [this](CXAreaKug* p) { return FuegeKugHinzu(p, !p->IstEffekt()); });
    LiesObjekte<CXAreaBoj>(ar, [this](CXAreaBoj* p) { return FuegeBojHinzu(p); });
    LiesObjektListe(ar, lstSpuren);
    LiesObjektListe(ar, lstRadar);

    // The cached marks point at objects read above (looking them up before
    // the lists were read would find nothing).
    for (CXMarkCache& m : aMarkCache)
        m.pObjekt = m.ulId != 0 ? FindeObjektNachId(m.ulId) : nullptr;

    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    // Events are appended to whatever the queue already holds; a count the stream cannot hold at
    // 12 bytes each is ignored.
    if (anzahl > 0 && !ar.Failed() && ar.CheckCount(anzahl, 12))
    {
        for (std::int32_t i = 0; i < anzahl && !ar.Failed(); ++i)
        {
            CXPaarEreignis e;
            ar.GetUInt(e.ulId);
            ar.GetUInt(e.ulPartnerId);
            ar.GetInt(e.lCode);
            lstPaarEreignisse.push_back(e);
        }
    }

    // Each part read is pointed back at this store; the command part gets this through Init
    // instead.
    LiesObjekt(ar, pMarks);
    if (pMarks != nullptr)
        pMarks->pRegister = this;
    LiesObjekt(ar, pDefGrv);
    if (pDefGrv != nullptr)
        pDefGrv->pBesitzer = this;
    LiesObjekt(ar, pDefMbl);
    if (pDefMbl != nullptr)
        pDefMbl->pBesitzer = this;
    LiesObjekt(ar, pAuswahl);
    if (auto* pWahl = dynamic_cast<CXAuswahl*>(pAuswahl))
        pWahl->pRegister = this;
    LiesObjekt(ar, pPeilMessung);
    if (auto* pPeil = dynamic_cast<CXPeilMessung*>(pPeilMessung))
        pPeil->pRegister = this;
    LiesObjekt(ar, pFlugbahn);
    if (auto* pBahn = dynamic_cast<CXGrvFlugbahn*>(pFlugbahn))
        pBahn->pObjekte = this;
    LiesObjekt(ar, pAnimCo);
    if (auto* pEmitter = dynamic_cast<CXAnimCo*>(pAnimCo))
        pEmitter->pBesitzer = this;
    LiesObjekt(ar, pKommandos);
    if (pKommandos != nullptr)
        pKommandos->Init(this);
    LiesObjekt(ar, pGravFeld);
    if (auto* pFeld = dynamic_cast<CXGravFeld*>(pGravFeld))
        pFeld->pBesitzer = this;

    // Objects read without an area take the store's.
    SetzeBesitzer(pBesitzer);
}
