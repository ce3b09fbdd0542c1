/*
 * Keeps a body's neighbour list: six fixed slots of id, distance and direction, plus a heap list
 * of heap entries that this object owns. Erfasse fills a slot by category and may pass on to
 * ErfasseEintrag, which refreshes the entry with the same id or appends a new one. RaeumeAuf then
 * ages the entries and deletes those that have run out and that no checked slot names. Schreibe
 * and Lies archive slots and entries in the same order, leaving out each entry's direction. The
 * list is freed through LoescheEintraege and is recreated by Initialisiere, or by Lies and
 * ErfasseEintrag when they find it null.
 */
#include "physics/CXNaheObjekte.h"

#include "foundation/CXBinOStream.h"

#include <limits>

namespace
{

// Category, id, distance, fresh flag and counter of an archived entry.
constexpr std::int64_t klEintragBytes = 4 + 4 + 8 + 1 + 4;

} // namespace

CXNaheObjekte::CXNaheObjekte()
{
    sKlassenName = "CXNaheObjekte";
    // Initialisiere also allocates the empty entry list, so a default-built object starts with a
    // list rather than null.
    Initialisiere();
}

// Delegating runs the default constructor first, so the slots and the list are ready before the
// owner pointer is stored.
CXNaheObjekte::CXNaheObjekte(CXMobile* besitzer) : CXNaheObjekte() { pBesitzer = besitzer; }

CXNaheObjekte::~CXNaheObjekte() { LoescheEintraege(); }

// Frees each entry, then the list, and nulls the pointer, so a second call or the destructor
// afterwards does nothing.
void CXNaheObjekte::LoescheEintraege()
{
    if (!pEintraege)
        return;
    for (CXNahEintrag* e : *pEintraege)
        delete e;
    delete pEintraege;
    pEintraege = nullptr;
}

void CXNaheObjekte::Initialisiere()
{
    for (int i = 0; i < klPlaetze; ++i)
    {
        lPlatzId[i] = 0;
        dPlatzAbstand[i] = 0.0;
        dPlatzRichtung[i] = 0.0;
    }
    // Initialisiere may run on a live object; freeing first keeps the old entries from being lost
    // when the new list replaces the pointer.
    LoescheEintraege();
    pEintraege = new Eintraege();
}

void CXNaheObjekte::Schreibe(CXBinOStream& ar)
{
    for (int i = 0; i < klPlaetze; ++i)
        ar.PutInt(lPlatzId[i]);
    for (int i = 0; i < klPlaetze; ++i)
    {
        ar.PutDouble(dPlatzAbstand[i]);
        ar.PutDouble(dPlatzRichtung[i]);
    }
    // The count is written even for a null list (Anzahl gives 0), so a reader always finds it
    // right after the slots.
    ar.PutInt(Anzahl());
    if (!pEintraege)
        return;
    // Each entry takes 21 bytes here (4+4+8+1+4); its direction is not written, which matches
    // klEintragBytes used by Lies.
    for (const CXNahEintrag* e : *pEintraege)
    {
        ar.PutInt(e->lKategorie);
        ar.PutInt(e->lId);
        ar.PutDouble(e->dAbstand);
        ar.PutByte(e->bFrisch);
        ar.PutInt(e->lZaehler);
    }
}

void CXNaheObjekte::Lies(CXBinOStream& ar)
{
    for (int i = 0; i < klPlaetze; ++i)
        ar.GetInt(lPlatzId[i]);
    for (int i = 0; i < klPlaetze; ++i)
    {
        ar.GetDouble(dPlatzAbstand[i]);
        ar.GetDouble(dPlatzRichtung[i]);
    }
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    // The count and the 21-byte entry size go to CheckCount; when it refuses, no entries are read,
    // while the slots read above stay set.
    if (!ar.CheckCount(anzahl, klEintragBytes))
        return;
    // Read entries are appended, so any entries already in the list stay ahead of them.
    if (!pEintraege)
        pEintraege = new Eintraege();
    // The stream is checked before each entry, so a failed read ends the loop at the next turn.
    for (std::int32_t i = 0; i < anzahl && !ar.Failed(); ++i)
    {
        // Default-built, so dRichtung stays 0 in every entry read from an archive.
        CXNahEintrag* e = new CXNahEintrag();
        ar.GetInt(e->lKategorie);
        ar.GetInt(e->lId);
        ar.GetDouble(e->dAbstand);
        ar.GetByte(e->bFrisch);
        ar.GetInt(e->lZaehler);
        pEintraege->push_back(e);
    }
}

void CXNaheObjekte::SetzePlatz(Platz p, const std::int32_t& id, const double& abstand, const double& richtung)
{
    lPlatzId[p] = id;
    dPlatzAbstand[p] = abstand;
    dPlatzRichtung[p] = richtung;
}

void CXNaheObjekte::Erfasse(const std::int32_t& kategorie, const std::int32_t& id, const double& richtung,
                            const double& abstand, const std::uint8_t& bEintrag, const std::uint8_t& bFrisch)
{
    // Example: category 3 lands in the Gravitator slot just as 2 does; 5 or a negative category
    // touches no slot, yet it may still be recorded as an entry below.
    switch (kategorie)
    {
    case 0: SetzePlatz(Asteroid, id, abstand, richtung); break;
    case 1: SetzePlatz(Planet, id, abstand, richtung); break;
    case 2:
    case 3: SetzePlatz(Gravitator, id, abstand, richtung); break;
    case 4: SetzePlatz(Mobil, id, abstand, richtung); break;
    default: break;
    }
    // The slot is always set, but an entry only when bEintrag is given and the id is not 0.
    if (bEintrag && id != 0)
        ErfasseEintrag(kategorie, id, richtung, abstand, bFrisch);
}

void CXNaheObjekte::ErfasseEintrag(const std::int32_t& kategorie, const std::int32_t& id, const double& richtung,
                                   const double& abstand, const std::uint8_t& bFrisch)
{
    if (id == 0)
        return;
    // Matching is by id alone, so a refresh may change an entry's category.
    if (CXNahEintrag* e = FindeEintrag(id))
    {
        e->lKategorie = kategorie;
        e->lId = id;
        e->dAbstand = abstand;
        e->dRichtung = richtung;
        e->bFrisch = bFrisch;
        // Example: a fresh refresh turns counter 0 into 2 and 3 into 4. A refresh that is not
        // fresh drops the counter to 0, so the entry is deleted at the next clean-up unless a slot
        // names it.
        if (bFrisch)
        {
            // A counter read from an archive may already stand at the top.
            if (e->lZaehler == 0)
                e->lZaehler = 2;
            else if (e->lZaehler < std::numeric_limits<std::int32_t>::max())
                ++e->lZaehler;
        }
        else
            e->lZaehler = 0;
        return;
    }
    if (!pEintraege)
        pEintraege = new Eintraege();
    // Only reached when no entry has this id, so this method never adds a second entry for an id.
    pEintraege->push_back(new CXNahEintrag(kategorie, id, abstand, richtung, bFrisch, bFrisch ? 2 : 0));
}

CXNahEintrag* CXNaheObjekte::FindeEintrag(const std::int32_t& id) const
{
    if (!pEintraege)
        return nullptr;
    // Linear scan in list order; an id that appears twice (possible after Lies) yields its first
    // entry.
    for (CXNahEintrag* e : *pEintraege)
        if (e->lId == id)
            return e;
    return nullptr;
}

void CXNaheObjekte::RaeumeAuf()
{
    if (!pEintraege)
        return;
    // erase returns the following iterator, so the iterator is advanced by hand only for kept
    // entries.
    for (auto it = pEintraege->begin(); it != pEintraege->end();)
    {
        CXNahEintrag* e = *it;
        // The Freund slot is not checked, so an entry named only by it gets no protection from
        // that slot.
        const bool bBenannt = e->lId == lPlatzId[Asteroid] || e->lId == lPlatzId[Planet] ||
                              e->lId == lPlatzId[Gravitator] || e->lId == lPlatzId[Mobil] || e->lId == lPlatzId[Feind];
        // Example: a new fresh entry (counter 2) goes to 1 at the first clean-up and to 0 at the
        // second, and is deleted at the third unless it was refreshed or a slot names it. A new
        // entry that is not fresh goes at the first.
        if (bBenannt || e->lZaehler != 0 || e->bFrisch)
        {
            // A named entry already at 0 is kept without its counter going negative.
            if (e->lZaehler > 0)
                --e->lZaehler;
            e->bFrisch = 0;
            ++it;
        }
        else
        {
            delete e;
            it = pEintraege->erase(it);
        }
    }
}

bool CXNaheObjekte::ImKegel(const CXNahEintrag& e, const double& richtung, const double& halbeBreite)
{
    double d = WinkelDifferenz(richtung, e.dRichtung);
    // Differences above π are shifted down by 2π and compared as signed angles: a difference of
    // 350° becomes −10° and lies inside a 15° half-width.
    if (d > gdPi)
        d -= gdZweiPi;
    // Both bounds are strict, so a half-width of 0 matches no entry.
    return -halbeBreite < d && d < halbeBreite;
}
