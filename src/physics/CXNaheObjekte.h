#pragma once
// Neighbour list of a moving body: the nearest body of each category in fixed
// slots, and a short-lived list of further neighbours. The pair pass records
// into it, the couplings pass ages it once per frame; ships choose targets
// from it and the orbit displays read the nearest bodies.

#include "foundation/CXObjekt.h"
#include "foundation/Mathe.h"
#include "physics/CXNahEintrag.h"

#include <cstdint>
#include <list>

class CXBinOStream;
class CXMobile;

class CXNaheObjekte : public CXObjekt
{
public:
    // The slots, in memory and archive order.
    enum Platz
    {
        Gravitator = 0, // categories 2 and 3
        Planet, // category 1
        Asteroid, // category 0
        Mobil, // category 4
        Feind, // nearest hostile ship
        Freund, // nearest ship that is not hostile
        klPlaetze
    };
    using Eintraege = std::list<CXNahEintrag*>;

    // Class factory: no owner.
    CXNaheObjekte();
    // The list of a body (not owned).
    explicit CXNaheObjekte(CXMobile* besitzer);
    CXNaheObjekte(const CXNaheObjekte&) = delete;
    CXNaheObjekte& operator=(const CXNaheObjekte&) = delete;
    // Deletes every entry and the list.
    ~CXNaheObjekte() override;

    // Record: the six slot ids, the six (distance, direction) pairs, the
    // entry count and per entry category, id, distance, fresh flag and
    // counter. The reader appends the entries it reads with direction 0.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Every slot 0 and a new empty entry list.
    void Initialisiere();

    // Fills the category's slot with the id, distance and direction and, when
    // bEintrag is set and the id is not 0, records the entry as well.
    void Erfasse(const std::int32_t& kategorie, const std::int32_t& id, const double& richtung, const double& abstand,
                 const std::uint8_t& bEintrag, const std::uint8_t& bFrisch);
    // Records or refreshes the entry of the id (an id of 0 records nothing).
    // A fresh refresh adds one clean-up to its lifetime (two for a counter at
    // 0), a new fresh entry lives two clean-ups; without bFrisch the counter
    // is 0.
    void ErfasseEintrag(const std::int32_t& kategorie, const std::int32_t& id, const double& richtung,
                        const double& abstand, const std::uint8_t& bFrisch);
    // The first entry with the id, or null.
    CXNahEintrag* FindeEintrag(const std::int32_t& id) const;
    // Per-frame ageing: keeps entries named by a slot other than Freund, still
    // counting or fresh (counter down by one, fresh flag cleared) and deletes
    // the others.
    void RaeumeAuf();

    std::int32_t GibId(Platz p) const { return lPlatzId[p]; }
    double GibAbstand(Platz p) const { return dPlatzAbstand[p]; }
    double GibRichtung(Platz p) const { return dPlatzRichtung[p]; }
    void SetzePlatz(Platz p, const std::int32_t& id, const double& abstand, const double& richtung);
    int Anzahl() const { return pEintraege ? static_cast<int>(pEintraege->size()) : 0; }

    // True when the entry's direction lies strictly within halbeBreite of
    // richtung.
    static bool ImKegel(const CXNahEintrag& e, const double& richtung, const double& halbeBreite);

    // Target choice: the nearest entry of category 0, 1 or 2 (of the other
    // list when one is given) whose direction lies in the cone; the first of
    // equally near ones wins, and with bErsterTreffer the first in the cone.
    // Category 2 entries are looked up as ships in the asker's object store:
    // with an excluded type (not 0) ships of that type and ids that are no
    // ship are skipped; with bNurFeinde the ship must exist and be hostile to
    // the asker. Without a hit the Feind slot's id, or when that is 0 the
    // Asteroid slot's, is the result. A missing or empty list gives 0.
    //
    // The asker is a body with GibObjekte() (a store with FindeMblNachId)
    // and IstFeindlichZu(ship); ships have Typ().
    template <class Frager>
    std::int32_t ZielImKegel(Frager* pFrager, const CXNaheObjekte* pAndere, const double& richtung,
                             const double& halbeBreite, const std::int32_t& lOhneTyp, const std::uint8_t& bNurFeinde,
                             const std::uint8_t& bErsterTreffer) const
    {
        const Eintraege* pListe = pAndere ? pAndere->pEintraege : pEintraege;
        if (!pListe || pListe->empty())
            return 0;
        std::int32_t lZiel = 0;
        double dBester = 0.0;
        bool bGefunden = false;
        for (const CXNahEintrag* e : *pListe)
        {
            if (e->lKategorie < 0 || e->lKategorie > 2)
                continue;
            if (!ImKegel(*e, richtung, halbeBreite))
                continue;
            if (bGefunden && !(e->dAbstand < dBester))
                continue;
            if (e->lKategorie == 2 && (lOhneTyp != 0 || bNurFeinde))
            {
                auto* pObjekte = pFrager ? pFrager->GibObjekte() : nullptr;
                auto* pSchiff = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(e->lId)) : nullptr;
                if (lOhneTyp != 0 && (!pSchiff || pSchiff->Typ() == lOhneTyp))
                    continue;
                if (bNurFeinde && (!pSchiff || !pFrager->IstFeindlichZu(pSchiff)))
                    continue;
            }
            lZiel = e->lId;
            dBester = e->dAbstand;
            bGefunden = true;
            if (bErsterTreffer)
                break;
        }
        if (lZiel == 0)
            lZiel = lPlatzId[Feind] != 0 ? lPlatzId[Feind] : lPlatzId[Asteroid];
        return lZiel;
    }

    std::int32_t lPlatzId[klPlaetze] = {0, 0, 0, 0, 0, 0};
    double dPlatzAbstand[klPlaetze] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double dPlatzRichtung[klPlaetze] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    // Per slot: the body id last found in the object store and the store's
    // body-map state then (CXYphorinAreaObj::GibGrvStand); while both match,
    // that body still exists without another lookup. Not archived.
    std::int32_t lGefundenId[klPlaetze] = {0, 0, 0, 0, 0, 0};
    std::uint64_t ulGefundenStand[klPlaetze] = {0, 0, 0, 0, 0, 0};
    CXMobile* pBesitzer = nullptr; // not owned, not archived
    Eintraege* pEintraege = nullptr;

private:
    void LoescheEintraege();
};
