/*
 * Exercises the near-object list: recording into per-category slots and into a list of counted
 * entries, ageing those entries, choosing a target inside a direction cone, and writing and
 * reading the binary record. Erfasse fills the slot for a category and, when its bEintrag argument
 * is set, also adds or refreshes an entry. RaeumeAuf then ages the entries. ZielImKegel searches
 * the entries and falls back to the Feind and Asteroid slots. The small Schiff, Speicher and
 * Frager types give ZielImKegel just enough of a ship, an object store and an asking ship to test
 * its ship conditions.
 */
#include "physics/CXNaheObjekte.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXMobile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace
{

// A ship as the target choice reads it.
struct Schiff
{
    // Compared with the excluded-type argument of ZielImKegel; lPartei is compared by Frager to
    // decide hostility.
    int lTyp = 0;
    int lPartei = 0;
    int Typ() const { return lTyp; }
};

// An object store that knows ships by id.
struct Speicher
{
    // Ships keyed by id; an id absent from the map, such as 500 in the ship cases, stands for an
    // entry with no ship behind it.
    std::map<std::uint32_t, Schiff> schiffe;
    Schiff* FindeMblNachId(const std::uint32_t& id) const
    {
        auto it = schiffe.find(id);
        // The lookup is const, but the caller receives a non-const pointer into the map, which
        // stays valid while the map is unchanged.
        return it == schiffe.end() ? nullptr : const_cast<Schiff*>(&it->second);
    }
};

// The asking ship: hostile to every other party.
struct Frager
{
    // Null by default, so GibObjekte yields no store; the cone tables that never look up ships
    // leave it that way.
    Speicher* pSpeicher = nullptr;
    int lPartei = 1;
    Speicher* GibObjekte() const { return pSpeicher; }
    // Any party other than lPartei, which is 1 by default, counts as hostile; a null ship is never
    // hostile.
    bool IstFeindlichZu(const Schiff* s) const { return s && s->lPartei != lPartei; }
};

// Returns the entry ids in list order, so tests can check both order and removal; a null list
// gives an empty vector.
std::vector<std::int32_t> Ids(const CXNaheObjekte& n)
{
    std::vector<std::int32_t> ids;
    if (n.pEintraege)
        for (const CXNahEintrag* e : *n.pEintraege)
            ids.push_back(e->lId);
    return ids;
}

// Builds the expected record by copying each value's in-memory bytes, so the expected layout
// follows the host's byte order. Int appends 4 bytes, Dbl 8 bytes and Byte 1 byte.
struct Bytes
{
    std::string s;
    Bytes& Int(std::int32_t v)
    {
        char b[4];
        std::memcpy(b, &v, 4);
        s.append(b, 4);
        return *this;
    }
    Bytes& Dbl(double v)
    {
        char b[8];
        std::memcpy(b, &v, 8);
        s.append(b, 8);
        return *this;
    }
    Bytes& Byte(std::uint8_t v)
    {
        s.push_back(static_cast<char>(v));
        return *this;
    }
};

} // namespace

TEST(CXNaheObjekteTest, StartsEmpty)
{
    CXNaheObjekte n;
    EXPECT_EQ(n.sKlassenName, "CXNaheObjekte");
    EXPECT_EQ(n.pBesitzer, nullptr);
    ASSERT_NE(n.pEintraege, nullptr);
    EXPECT_EQ(n.Anzahl(), 0);
    for (int p = 0; p < CXNaheObjekte::klPlaetze; ++p)
    {
        EXPECT_EQ(n.lPlatzId[p], 0);
        EXPECT_EQ(n.dPlatzAbstand[p], 0.0);
        EXPECT_EQ(n.dPlatzRichtung[p], 0.0);
    }

    CXMobile koerper;
    CXNaheObjekte eigene(&koerper);
    EXPECT_EQ(eigene.pBesitzer, &koerper);
    EXPECT_EQ(eigene.sKlassenName, "CXNaheObjekte");

    // Initialising again clears slots and entries.
    n.Erfasse(1, 700, 0.5, 40.0, 1, 1);
    // Follows an Erfasse with category 1, so the Planet slot and one entry are set; afterwards
    // both must be gone.
    n.Initialisiere();
    EXPECT_EQ(n.GibId(CXNaheObjekte::Planet), 0);
    EXPECT_EQ(n.Anzahl(), 0);
}

// Category 0 maps to Asteroid, 1 to Planet, both 2 and 3 to Gravitator, and 4 to Mobil, while 5
// and negative categories fill no slot. Each case is recorded once with bEintrag 0 and once with
// bEintrag 1.
TEST(CXNaheObjekteTest, RecordingFillsTheCategorySlot)
{
    struct Fall
    {
        std::int32_t kategorie;
        // -1 equals no loop index p, so every slot must stay zero.
        int platz; // -1: no slot
    };
    const Fall faelle[] = {
        {0, CXNaheObjekte::Asteroid},
        {1, CXNaheObjekte::Planet},
        {2, CXNaheObjekte::Gravitator},
        {3, CXNaheObjekte::Gravitator},
        {4, CXNaheObjekte::Mobil},
        {5, -1},
        {-1, -1},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.kategorie);
        CXNaheObjekte n;
        n.Erfasse(f.kategorie, 900, 1.25, 333.0, 0, 1);
        for (int p = 0; p < CXNaheObjekte::klPlaetze; ++p)
        {
            const bool gefuellt = p == f.platz;
            EXPECT_EQ(n.lPlatzId[p], gefuellt ? 900 : 0) << p;
            EXPECT_EQ(n.dPlatzAbstand[p], gefuellt ? 333.0 : 0.0) << p;
            EXPECT_EQ(n.dPlatzRichtung[p], gefuellt ? 1.25 : 0.0) << p;
        }
        // No entry without bEintrag.
        EXPECT_EQ(n.Anzahl(), 0);

        // With bEintrag and the fresh flag both 1, a new entry is created, whatever the category,
        // even one that has no slot.
        n.Erfasse(f.kategorie, 901, 2.5, 100.0, 1, 1);
        ASSERT_EQ(n.Anzahl(), 1);
        const CXNahEintrag* e = n.FindeEintrag(901);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->lKategorie, f.kategorie);
        EXPECT_EQ(e->dAbstand, 100.0);
        EXPECT_EQ(e->dRichtung, 2.5);
        EXPECT_EQ(e->bFrisch, 1);
        // A new fresh entry starts with counter 2.
        EXPECT_EQ(e->lZaehler, 2);
    }

    // Id 0 fills the slot but records no entry.
    CXNaheObjekte n;
    // Id 55 gets both a slot value and an entry. The next call with id 0 overwrites the slot id
    // with 0 and its distance with 6.0 but adds no entry.
    n.Erfasse(0, 55, 0.1, 5.0, 1, 1);
    n.Erfasse(0, 0, 0.2, 6.0, 1, 1);
    EXPECT_EQ(n.GibId(CXNaheObjekte::Asteroid), 0);
    EXPECT_EQ(n.GibAbstand(CXNaheObjekte::Asteroid), 6.0);
    EXPECT_EQ(Ids(n), std::vector<std::int32_t>{55});
}

TEST(CXNaheObjekteTest, RefreshingAnEntry)
{
    CXNaheObjekte n;
    n.ErfasseEintrag(0, 10, 0.5, 50.0, 1);
    // A new entry that is not fresh starts with counter 0.
    n.ErfasseEintrag(1, 11, 0.7, 70.0, 0);
    EXPECT_EQ(n.FindeEintrag(10)->lZaehler, 2);
    EXPECT_EQ(n.FindeEintrag(11)->lZaehler, 0);
    EXPECT_EQ(n.FindeEintrag(11)->bFrisch, 0);

    // The same id again updates the first entry: fresh adds one, a counter
    // at 0 becomes 2, not fresh clears it.
    n.ErfasseEintrag(2, 10, 1.5, 20.0, 1);
    const CXNahEintrag* e = n.FindeEintrag(10);
    // The counter goes from 2 to 3, while category, distance and direction are replaced by the new
    // values.
    EXPECT_EQ(e->lZaehler, 3);
    EXPECT_EQ(e->lKategorie, 2);
    EXPECT_EQ(e->dAbstand, 20.0);
    EXPECT_EQ(e->dRichtung, 1.5);
    n.ErfasseEintrag(1, 11, 0.7, 70.0, 1);
    // A counter at 0 that is refreshed jumps to 2 rather than 1.
    EXPECT_EQ(n.FindeEintrag(11)->lZaehler, 2);
    n.ErfasseEintrag(2, 10, 1.5, 20.0, 0);
    // The pointer e taken earlier still sees the change, because refreshing updates the entry in
    // place and adds none.
    EXPECT_EQ(e->lZaehler, 0);
    EXPECT_EQ(e->bFrisch, 0);
    EXPECT_EQ(n.Anzahl(), 2);

    n.ErfasseEintrag(0, 0, 0.0, 1.0, 1);
    EXPECT_EQ(n.Anzahl(), 2);
    EXPECT_EQ(n.FindeEintrag(0), nullptr);
    EXPECT_EQ(n.FindeEintrag(12), nullptr);

    // A counter at the top stays there.
    n.FindeEintrag(11)->lZaehler = std::numeric_limits<std::int32_t>::max();
    n.ErfasseEintrag(1, 11, 0.7, 70.0, 1);
    EXPECT_EQ(n.FindeEintrag(11)->lZaehler, std::numeric_limits<std::int32_t>::max());
}

// Each RaeumeAuf lowers counters by one and clears bFrisch. It drops an entry whose counter is
// already 0 unless a slot other than Freund names it. Trace: id 3 starts at 0 and goes at once. Id
// 1 goes 2, 1, 0 and is gone on the third pass. Id 2 goes 3, 2, 1, 0 and is gone on the fourth. Id
// 25, named only by Freund, goes on the first pass.
TEST(CXNaheObjekteTest, AgeingKeepsFreshCountingAndNamedEntries)
{
    CXNaheObjekte n;
    n.ErfasseEintrag(0, 1, 0.0, 10.0, 1); // fresh: two more clean-ups
    n.ErfasseEintrag(0, 2, 0.0, 10.0, 1);
    n.ErfasseEintrag(0, 2, 0.0, 10.0, 1); // refreshed: three
    n.ErfasseEintrag(0, 3, 0.0, 10.0, 0); // not fresh: gone at once
    // Named by slots; the Freund slot keeps nothing.
    const std::int32_t benannt[] = {20, 21, 22, 23, 24, 25};
    for (std::int32_t id : benannt)
        n.ErfasseEintrag(4, id, 0.0, 10.0, 0);
    // SetzePlatz takes slot, id, distance, direction, as the Record test confirms through
    // GibAbstand and GibRichtung.
    n.SetzePlatz(CXNaheObjekte::Gravitator, 20, 1.0, 0.0);
    n.SetzePlatz(CXNaheObjekte::Planet, 21, 1.0, 0.0);
    n.SetzePlatz(CXNaheObjekte::Asteroid, 22, 1.0, 0.0);
    n.SetzePlatz(CXNaheObjekte::Mobil, 23, 1.0, 0.0);
    n.SetzePlatz(CXNaheObjekte::Feind, 24, 1.0, 0.0);
    n.SetzePlatz(CXNaheObjekte::Freund, 25, 1.0, 0.0);

    n.RaeumeAuf();
    EXPECT_EQ(Ids(n), (std::vector<std::int32_t>{1, 2, 20, 21, 22, 23, 24}));
    EXPECT_EQ(n.FindeEintrag(1)->lZaehler, 1);
    EXPECT_EQ(n.FindeEintrag(1)->bFrisch, 0);
    n.RaeumeAuf();
    EXPECT_EQ(Ids(n), (std::vector<std::int32_t>{1, 2, 20, 21, 22, 23, 24}));
    EXPECT_EQ(n.FindeEintrag(1)->lZaehler, 0);
    n.RaeumeAuf();
    EXPECT_EQ(Ids(n), (std::vector<std::int32_t>{2, 20, 21, 22, 23, 24}));
    n.RaeumeAuf();
    EXPECT_EQ(Ids(n), (std::vector<std::int32_t>{20, 21, 22, 23, 24}));
    EXPECT_EQ(n.FindeEintrag(20)->lZaehler, 0);

    // Once no slot names them they go.
    n.Erfasse(3, 99, 0.0, 1.0, 0, 0);
    n.RaeumeAuf();
    EXPECT_EQ(Ids(n), (std::vector<std::int32_t>{21, 22, 23, 24}));
}

// ZielImKegel takes the asker, an optional other list, the cone centre, the half-width, an
// excluded ship type, a hostile-only flag and a first-match flag. Only categories 0 to 2 are
// candidates, and a distance tie keeps the earlier entry. A direction exactly at the half-width is
// outside: 1.0 − 0.75 = 0.25 is not below 0.25. Without a hit the Feind slot id is returned, then
// the Asteroid slot id, but an empty list returns 0.
TEST(CXNaheObjekteTest, TargetInConeTable)
{
    // Cone of half-width 0.25 around 1.0.
    struct Eintrag
    {
        std::int32_t kategorie, id;
        double richtung, abstand;
    };
    struct Fall
    {
        const char* name;
        std::vector<Eintrag> eintraege;
        // When set, the first entry inside the cone is returned instead of the nearest.
        std::uint8_t bErster;
        std::int32_t feind, asteroid;
        std::int32_t erwartet;
    };
    const std::vector<Fall> faelle = {
        {"empty list ignores the fallback slots", {}, 0, 7, 8, 0},
        {"nearest in the cone", {{0, 1, 1.1, 50.0}, {1, 2, 0.9, 30.0}, {0, 3, 2.0, 5.0}}, 0, 0, 0, 2},
        {"equal distance: first wins", {{0, 1, 1.1, 30.0}, {1, 2, 0.9, 30.0}}, 0, 0, 0, 1},
        {"exactly the half-width is outside", {{0, 1, 0.75, 10.0}, {0, 2, 1.2, 90.0}}, 0, 0, 0, 2},
        {"categories 3, 4 and negative are skipped",
         {{3, 1, 1.0, 10.0}, {4, 2, 1.0, 10.0}, {-1, 3, 1.0, 10.0}, {0, 4, 1.0, 99.0}},
         0,
         0,
         0,
         4},
        {"first match ends the search", {{0, 1, 2.0, 1.0}, {1, 2, 1.1, 80.0}, {0, 3, 1.0, 10.0}}, 1, 0, 0, 2},
        {"no hit: the Feind slot", {{0, 1, 3.0, 10.0}}, 0, 7, 8, 7},
        {"no hit and no Feind: the Asteroid slot", {{0, 1, 3.0, 10.0}}, 0, 0, 8, 8},
        {"a non-ship passes without conditions", {{2, 500, 1.0, 10.0}}, 0, 0, 0, 500},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXNaheObjekte n;
        for (const Eintrag& e : f.eintraege)
            n.ErfasseEintrag(e.kategorie, e.id, e.richtung, e.abstand, 1);
        n.SetzePlatz(CXNaheObjekte::Feind, f.feind, 0.0, 0.0);
        n.SetzePlatz(CXNaheObjekte::Asteroid, f.asteroid, 0.0, 0.0);
        Frager frager;
        // The asker has no store; category 2 still passes when neither the type nor the hostility
        // condition is asked for.
        EXPECT_EQ(n.ZielImKegel(&frager, nullptr, 1.0, 0.25, 0, 0, f.bErster), f.erwartet);
    }
}

TEST(CXNaheObjekteTest, TargetConeWrapsAroundZero)
{
    CXNaheObjekte n;
    n.ErfasseEintrag(1, 1, gdZweiPi - 0.1, 40.0, 1);
    n.ErfasseEintrag(1, 2, 0.5, 10.0, 1);
    Frager frager;
    EXPECT_EQ(n.ZielImKegel(&frager, nullptr, 0.1, 0.3, 0, 0, 0), 1);
    EXPECT_EQ(n.ZielImKegel(&frager, nullptr, gdZweiPi - 0.05, 0.3, 0, 0, 0), 1);
}

TEST(CXNaheObjekteTest, TargetFromAnotherList)
{
    CXNaheObjekte eigene, andere;
    eigene.ErfasseEintrag(0, 1, 1.0, 10.0, 1);
    eigene.SetzePlatz(CXNaheObjekte::Feind, 66, 0.0, 0.0);
    andere.ErfasseEintrag(0, 2, 1.0, 20.0, 1);
    andere.SetzePlatz(CXNaheObjekte::Feind, 77, 0.0, 0.0);
    Frager frager;
    // Both entries lie at 1.0, and the own entry is nearer (10 against 20), yet 2 is returned:
    // only the other list's entries are searched.
    EXPECT_EQ(eigene.ZielImKegel(&frager, &andere, 1.0, 0.2, 0, 0, 0), 2);
    // The fallback comes from the asking list.
    EXPECT_EQ(eigene.ZielImKegel(&frager, &andere, 3.0, 0.2, 0, 0, 0), 66);
    CXNaheObjekte leer;
    // An empty other list yields 0 even though the asking list holds Feind 66.
    EXPECT_EQ(eigene.ZielImKegel(&frager, &leer, 1.0, 0.2, 0, 0, 0), 0);
}

// A non-zero excluded type requires an existing ship of a different type. The hostile-only flag
// requires an existing hostile ship. A failing ship lets the farther asteroid 9 win.
TEST(CXNaheObjekteTest, TargetShipConditions)
{
    Speicher speicher;
    speicher.schiffe[100] = Schiff{1013, 2}; // hostile, excluded type
    speicher.schiffe[101] = Schiff{1001, 1}; // own party
    speicher.schiffe[102] = Schiff{1002, 3}; // hostile
    Frager frager;
    frager.pSpeicher = &speicher;

    struct Fall
    {
        const char* name;
        std::int32_t id;
        std::int32_t ohneTyp;
        std::uint8_t nurFeinde;
        bool trifft;
    };
    const Fall faelle[] = {
        {"excluded type", 100, 1013, 0, false},
        {"other type", 101, 1013, 0, true},
        {"no ship with an excluded type", 500, 1013, 0, false},
        {"hostile", 102, 0, 1, true},
        {"own party", 101, 0, 1, false},
        {"no ship when hostile only", 500, 0, 1, false},
        {"hostile of the excluded type", 100, 1013, 1, false},
        {"hostile of another type", 102, 1013, 1, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXNaheObjekte n;
        n.ErfasseEintrag(2, f.id, 1.0, 10.0, 1);
        // A farther asteroid in the cone is the target when the ship fails.
        n.ErfasseEintrag(0, 9, 1.0, 90.0, 1);
        EXPECT_EQ(n.ZielImKegel(&frager, nullptr, 1.0, 0.2, f.ohneTyp, f.nurFeinde, 0), f.trifft ? f.id : 9);
    }

    // Without an asker no ship can be found.
    CXNaheObjekte n;
    n.ErfasseEintrag(2, 102, 1.0, 10.0, 1);
    // The template argument is spelled out because nullptr cannot deduce Frager; no asteroid or
    // slot fallback exists here, so the result is 0.
    EXPECT_EQ(n.ZielImKegel<Frager>(nullptr, nullptr, 1.0, 0.2, 0, 1, 0), 0);
}

// Record layout: six int32 slot ids, then six pairs of doubles (distance, direction), an int32
// entry count, and per entry category int32, id int32, distance double, fresh byte and counter
// int32. The entry direction is not stored, so it reads back as 0.
TEST(CXNaheObjekteTest, Record)
{
    CXNaheObjekte n;
    for (int p = 0; p < CXNaheObjekte::klPlaetze; ++p)
        n.SetzePlatz(static_cast<CXNaheObjekte::Platz>(p), 10 + p, 100.0 + p, 0.5 * p);
    n.ErfasseEintrag(1, 5, 2.0, 44.5, 1);
    n.ErfasseEintrag(4, 6, 3.0, 12.25, 0);

    CXMemoryS ar;
    n.Schreibe(ar);
    Bytes erwartet;
    for (int p = 0; p < 6; ++p)
        erwartet.Int(10 + p);
    for (int p = 0; p < 6; ++p)
        erwartet.Dbl(100.0 + p).Dbl(0.5 * p);
    erwartet.Int(2);
    erwartet.Int(1).Int(5).Dbl(44.5).Byte(1).Int(2);
    erwartet.Int(4).Int(6).Dbl(12.25).Byte(0).Int(0);
    EXPECT_EQ(ar.Bytes(), erwartet.s);

    // Read back: slots replaced, entries appended with direction 0.
    CXMemoryL leser(ar.Bytes());
    CXNaheObjekte gelesen;
    gelesen.ErfasseEintrag(0, 77, 1.0, 1.0, 1);
    // Reading replaces the slot values but appends entries after the existing 77.
    gelesen.Lies(leser);
    EXPECT_FALSE(leser.Failed());
    EXPECT_EQ(leser.BytesLeft(), 0);
    EXPECT_EQ(gelesen.GibId(CXNaheObjekte::Freund), 15);
    EXPECT_EQ(gelesen.GibAbstand(CXNaheObjekte::Mobil), 103.0);
    EXPECT_EQ(gelesen.GibRichtung(CXNaheObjekte::Feind), 2.0);
    EXPECT_EQ(Ids(gelesen), (std::vector<std::int32_t>{77, 5, 6}));
    EXPECT_EQ(gelesen.FindeEintrag(5)->dAbstand, 44.5);
    EXPECT_EQ(gelesen.FindeEintrag(5)->dRichtung, 0.0);
    EXPECT_EQ(gelesen.FindeEintrag(5)->lZaehler, 2);
    EXPECT_EQ(gelesen.FindeEintrag(6)->lKategorie, 4);

    // An empty list writes a count of 0.
    CXNaheObjekte leer;
    CXMemoryS ar2;
    leer.Schreibe(ar2);
    // Six ids of 4 bytes, twelve doubles of 8 bytes and a 4-byte count give 124 bytes.
    EXPECT_EQ(ar2.Bytes().size(), 6u * 4u + 12u * 8u + 4u);
}

TEST(CXNaheObjekteTest, RecordWithImpossibleCountFailsWithoutEntries)
{
    CXNaheObjekte n;
    CXMemoryS ar;
    n.Schreibe(ar);
    std::string bytes = ar.Bytes();
    // Claim a million entries with none following.
    const std::int32_t viele = 1000000;
    // The list is empty, so the last four bytes are the entry count.
    std::memcpy(&bytes[bytes.size() - 4], &viele, 4);
    CXMemoryL leser(bytes);
    CXNaheObjekte gelesen;
    gelesen.Lies(leser);
    // Running out of bytes must mark the stream failed and leave the list without entries.
    EXPECT_TRUE(leser.Failed());
    EXPECT_EQ(gelesen.Anzahl(), 0);
}
