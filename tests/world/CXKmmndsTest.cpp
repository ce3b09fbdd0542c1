// Deferred commands: the due-command sweep of the area and world lists, the
// list's ownership and its archive record.

#include "foundation/CXBinOStream.h"
#include "world/commands/CXKmmnd.h"
#include "world/commands/CXKmmnds.h"
#include "world/commands/CXaKmmnd.h"
#include "world/commands/CXaKmmnds.h"
#include "world/commands/CXwKmmnd.h"
#include "world/commands/CXwKmmnds.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// What ran, in order: "<name>:A" for an area run, "<name>:W" for a world run.
std::vector<std::string> gLauf;
// Counts destroyed test commands; every test destructor adds one, so tests can check that a sweep
// deletes each command it runs and that a list deletes what it still holds.
int gGeloescht = 0;
// The store the last area run was given.
CXYphorinAreaObj* gStore = nullptr;

// Area-side test command that logs each run into gLauf and keeps the store it was handed in
// gStore. It can also queue one more command into a list while it runs, which checks what a sweep
// does when its own list changes under it.
class ProtokollAKmmnd : public CXaKmmnd
{
public:
    ProtokollAKmmnd(std::string name, std::int32_t faellig) : sName(std::move(name)) { lFaellig = faellig; }
    ~ProtokollAKmmnd() override { ++gGeloescht; }
    void FuehreAusArea(CXYphorinAreaObj* p) override
    {
        gLauf.push_back(sName + ":A");
        gStore = p;
        if (pNachschub != nullptr)
        {
            // The follow-up is due at tick 0 and is named after its parent plus "+", so the next
            // sweep at tick 0 runs it and the log shows where it came from.
            auto* neu = new ProtokollAKmmnd(sName + "+", 0);
            if (bNachschubVorne)
                pNachschub->FuegeVorneHinzu(neu);
            else
                pNachschub->FuegeHinzu(neu);
            // Clearing the target means each command queues at most one follow-up, even if it runs
            // again.
            pNachschub = nullptr;
        }
    }
    void FuehreAusWelt(CXYphorinWelt*) override { gLauf.push_back(sName + ":W"); }

    std::string sName;
    // A list to queue one more command into while running, at its end or,
    // with bNachschubVorne, at its front.
    CXKmmnds* pNachschub = nullptr;
    bool bNachschubVorne = false;
};

// World-side counterpart that only logs, so tests can see which operation a list calls on a
// command of either side.
class ProtokollWKmmnd : public CXwKmmnd
{
public:
    ProtokollWKmmnd(std::string name, std::int32_t faellig) : sName(std::move(name)) { lFaellig = faellig; }
    ~ProtokollWKmmnd() override { ++gGeloescht; }
    void FuehreAusArea(CXYphorinAreaObj*) override { gLauf.push_back(sName + ":A"); }
    void FuehreAusWelt(CXYphorinWelt*) override { gLauf.push_back(sName + ":W"); }
    std::string sName;
};

// Gives the entries' names in list order. Plain CXKmmnd entries have no test name, so their class
// tag stands in for them.
std::vector<std::string> Namen(const CXKmmnds& liste)
{
    std::vector<std::string> v;
    for (CXKmmnd* p : *liste.pListe)
    {
        if (auto* a = dynamic_cast<ProtokollAKmmnd*>(p))
            v.push_back(a->sName);
        else if (auto* w = dynamic_cast<ProtokollWKmmnd*>(p))
            v.push_back(w->sName);
        else
            v.push_back(p->sKlassenName);
    }
    return v;
}

// The log, deletion count and store pointer are globals shared by all tests, so each test starts
// by clearing them.
class CXKmmndsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gLauf.clear();
        gGeloescht = 0;
        gStore = nullptr;
    }
};

using Namensliste = std::vector<std::string>;

TEST_F(CXKmmndsTest, BaseCommandDefaultsAndRecord)
{
    CXKmmnd k;
    EXPECT_EQ(k.sKlassenName, "CXKmmnd");
    EXPECT_EQ(k.lArt, 1000);
    EXPECT_EQ(k.lFaellig, 0);

    k.lArt = 3004;
    k.lFaellig = 77;
    CXMemoryS aus;
    k.Schreibe(aus);
    // The record is the kind and then the due tick, each as four little-endian bytes: 3004 is
    // 0x0BBC, giving BC 0B 00 00, and 77 is 0x4D, giving 4D 00 00 00.
    ASSERT_EQ(aus.Bytes(), std::string("\xBC\x0B\0\0\x4D\0\0\0", 8));

    CXMemoryL ein(aus.Bytes());
    CXKmmnd gelesen;
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(gelesen.lArt, 3004);
    EXPECT_EQ(gelesen.lFaellig, 77);
}

TEST_F(CXKmmndsTest, ListTagsAndOwners)
{
    CXaKmmnds a;
    CXwKmmnds w;
    CXKmmnds k;
    EXPECT_EQ(a.sKlassenName, "CXaKmmnds");
    EXPECT_EQ(w.sKlassenName, "CXwKmmnds");
    EXPECT_EQ(k.sKlassenName, "CXKmmnds");
    EXPECT_EQ(a.pBesitzer, nullptr);
    EXPECT_EQ(w.pBesitzer, nullptr);
    ASSERT_NE(a.pListe, nullptr);
    EXPECT_EQ(a.Anzahl(), 0);

    // A list built with a store records it as its owner, while the default-built lists above have
    // none.
    CXYphorinAreaObj store;
    CXaKmmnds mitBesitzer(&store);
    EXPECT_EQ(mitBesitzer.pBesitzer, &store);
}

// FuegeHinzu returns the new count. A sweep walks the entries from the back, so with the same due
// tick the newest runs first, and it returns how many it ran.
TEST_F(CXKmmndsTest, DueCommandsRunNewestFirstAndAreDeleted)
{
    CXaKmmnds liste;
    EXPECT_EQ(liste.FuegeHinzu(new ProtokollAKmmnd("A", 5)), 1);
    EXPECT_EQ(liste.FuegeHinzu(new ProtokollAKmmnd("B", 5)), 2);
    EXPECT_EQ(liste.FuegeHinzu(new ProtokollAKmmnd("C", 5)), 3);

    // A command runs once its due tick is at most the tick given, so due 5 waits at tick 4.
    EXPECT_EQ(liste.FuehreFaelligeAus(4u), 0);
    EXPECT_TRUE(gLauf.empty());
    EXPECT_EQ(Namen(liste), (Namensliste{"A", "B", "C"}));

    EXPECT_EQ(liste.FuehreFaelligeAus(5u), 3);
    EXPECT_EQ(gLauf, (Namensliste{"C:A", "B:A", "A:A"}));
    EXPECT_EQ(liste.Anzahl(), 0);
    EXPECT_EQ(gGeloescht, 3);
}

TEST_F(CXKmmndsTest, OnlyTheRunCommandIsRemovedWaitingOnesKeepTheirOrder)
{
    CXaKmmnds liste;
    liste.FuegeHinzu(new ProtokollAKmmnd("W1", 100));
    liste.FuegeHinzu(new ProtokollAKmmnd("Jetzt", 10));
    liste.FuegeHinzu(new ProtokollAKmmnd("W2", 200));

    // Only the entry due at 10 is at most 50, and removing it leaves the two waiting ones in their
    // queued order.
    EXPECT_EQ(liste.FuehreFaelligeAus(50u), 1);
    EXPECT_EQ(gLauf, (Namensliste{"Jetzt:A"}));
    EXPECT_EQ(Namen(liste), (Namensliste{"W1", "W2"}));
    EXPECT_EQ(gGeloescht, 1);
}

TEST_F(CXKmmndsTest, DueTickZeroRunsAtTickZeroAndLargeDueTicksWait)
{
    // A paused world keeps its tick; a command due at 0 still runs. A due
    // tick compared as unsigned (-1 is 4294967295) keeps waiting.
    struct Fall
    {
        std::int32_t faellig;
        std::uint32_t takt;
        bool laeuft;
    };
    // Due and tick are compared as unsigned. A due of -1 reads as 4294967295 and runs only at tick
    // 0xFFFFFFFF, and 0x80000000 (2147483648) stays above 0x7FFFFFFF.
    const Fall faelle[] = {
        {0, 0u, true},
        {0, 123u, true},
        {124, 123u, false},
        {123, 123u, true},
        {-1, 1000000u, false},
        {-1, 0xFFFFFFFFu, true},
        {static_cast<std::int32_t>(0x80000000u), 0x7FFFFFFFu, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "due " << f.faellig << " tick " << f.takt);
        gLauf.clear();
        CXaKmmnds liste;
        liste.FuegeHinzu(new ProtokollAKmmnd("K", f.faellig));
        EXPECT_EQ(liste.FuehreFaelligeAus(f.takt), f.laeuft ? 1 : 0);
        EXPECT_EQ(gLauf.size(), f.laeuft ? 1u : 0u);
        EXPECT_EQ(liste.Anzahl(), f.laeuft ? 0 : 1);
    }
}

TEST_F(CXKmmndsTest, CommandPutInFrontIsFirstInTheListAndRunsAfterTheOthers)
{
    CXaKmmnds liste;
    liste.FuegeHinzu(new ProtokollAKmmnd("A", 0));
    liste.FuegeHinzu(new ProtokollAKmmnd("B", 0));
    // Putting a command in front also returns the new count. A null command is not added, so the
    // count stays at 3.
    EXPECT_EQ(liste.FuegeVorneHinzu(new ProtokollAKmmnd("V", 0)), 3);
    EXPECT_EQ(liste.FuegeVorneHinzu(nullptr), 3);
    EXPECT_EQ(Namen(liste), (Namensliste{"V", "A", "B"}));

    EXPECT_EQ(liste.FuehreFaelligeAus(0u), 3);
    // Because the sweep runs from the back, the command placed in front runs last.
    EXPECT_EQ(gLauf, (Namensliste{"B:A", "A:A", "V:A"}));
    EXPECT_EQ(liste.Anzahl(), 0);
}

TEST_F(CXKmmndsTest, CommandQueuedDuringASweepWaitsForTheNextSweep)
{
    // Queued at either end while the sweep runs; the commands around the
    // running one stay in place.
    for (const bool vorne : {false, true})
    {
        SCOPED_TRACE(vorne ? "front" : "back");
        gLauf.clear();
        CXaKmmnds liste;
        liste.FuegeHinzu(new ProtokollAKmmnd("A", 0));
        auto* k = new ProtokollAKmmnd("K", 0);
        k->pNachschub = &liste;
        k->bNachschubVorne = vorne;
        liste.FuegeHinzu(k);
        liste.FuegeHinzu(new ProtokollAKmmnd("W", 10));

        // K runs before A because the sweep goes from the back, and W is not due at tick 0. K's
        // follow-up is not run in this sweep at either end, so the sweep reports 2.
        EXPECT_EQ(liste.FuehreFaelligeAus(0u), 2);
        EXPECT_EQ(gLauf, (Namensliste{"K:A", "A:A"}));
        // Queued in front, K+ sits before W. Queued at the back, it comes after W.
        EXPECT_EQ(Namen(liste), vorne ? (Namensliste{"K+", "W"}) : (Namensliste{"W", "K+"}));

        EXPECT_EQ(liste.FuehreFaelligeAus(0u), 1);
        EXPECT_EQ(gLauf, (Namensliste{"K:A", "A:A", "K+:A"}));
        EXPECT_EQ(Namen(liste), (Namensliste{"W"}));
    }
}

// An area list calls the area operation with its owner store whichever side the command belongs
// to, and a world list always calls the world operation.
TEST_F(CXKmmndsTest, AreaListRunsAreaOperationWithItsStoreWorldListTheWorldOperation)
{
    CXYphorinAreaObj store;
    CXaKmmnds area(&store);
    area.FuegeHinzu(new ProtokollAKmmnd("a", 0));
    area.FuegeHinzu(new ProtokollWKmmnd("w-in-area", 0));

    CXwKmmnds welt;
    welt.FuegeHinzu(new ProtokollAKmmnd("a-in-welt", 0));
    welt.FuegeHinzu(new ProtokollWKmmnd("w", 0));

    EXPECT_EQ(area.FuehreFaelligeAus(0u), 2);
    EXPECT_EQ(gLauf, (Namensliste{"w-in-area:A", "a:A"}));
    EXPECT_EQ(gStore, &store);

    gLauf.clear();
    EXPECT_EQ(welt.FuehreFaelligeAus(0u), 2);
    EXPECT_EQ(gLauf, (Namensliste{"w:W", "a-in-welt:W"}));
}

// Sweeps without a tick argument read the world tick through their owners. The area list goes
// through its store, the area and the world, and the world list reads its world directly.
TEST_F(CXKmmndsTest, SweepsReadTheWorldTickThroughTheirOwners)
{
    CXYphorinWelt welt(nullptr);
    welt.lWeltTakt = 10;
    CXYphorinArea area;
    area.CXYphorinFeld::SetzeBesitzer(&welt); // the world serves the area
    area.pObjekte = new CXYphorinAreaObj(&area);
    CXaKmmnds* areaListe = area.pObjekte->pKommandos;
    ASSERT_NE(areaListe, nullptr);
    areaListe->FuegeHinzu(new ProtokollAKmmnd("a10", 10));
    areaListe->FuegeHinzu(new ProtokollAKmmnd("a11", 11));

    CXwKmmnds weltListe(&welt);
    weltListe.FuegeHinzu(new ProtokollWKmmnd("w9", 9));
    weltListe.FuegeHinzu(new ProtokollWKmmnd("w12", 12));

    // At tick 10, a10 runs and a11 waits, and w9 runs and w12 waits. Raising the tick to 12 lets
    // both remaining commands run.
    EXPECT_EQ(areaListe->FuehreFaelligeAus(), 1);
    EXPECT_EQ(gStore, area.pObjekte);
    EXPECT_EQ(weltListe.FuehreFaelligeAus(), 1);
    EXPECT_EQ(gLauf, (Namensliste{"a10:A", "w9:W"}));

    welt.lWeltTakt = 12;
    EXPECT_EQ(areaListe->FuehreFaelligeAus(), 1);
    EXPECT_EQ(weltListe.FuehreFaelligeAus(), 1);
    EXPECT_EQ(areaListe->Anzahl() + weltListe.Anzahl(), 0);
}

// With no owner the tick is taken as 0, so only the commands due at 0 run.
TEST_F(CXKmmndsTest, SweepsWithoutOwnerUseTickZero)
{
    CXaKmmnds area;
    area.FuegeHinzu(new ProtokollAKmmnd("jetzt", 0));
    area.FuegeHinzu(new ProtokollAKmmnd("spaeter", 1));
    EXPECT_EQ(area.FuehreFaelligeAus(), 1);
    EXPECT_EQ(Namen(area), (Namensliste{"spaeter"}));

    CXwKmmnds welt;
    welt.FuegeHinzu(new ProtokollWKmmnd("jetzt", 0));
    welt.FuegeHinzu(new ProtokollWKmmnd("spaeter", 1));
    EXPECT_EQ(welt.FuehreFaelligeAus(), 1);
    EXPECT_EQ(Namen(welt), (Namensliste{"spaeter"}));
}

// Deleting the inner list leaves the sweep with nothing to walk, and it returns 0 for either form
// of the call.
TEST_F(CXKmmndsTest, EmptyOrMissingListDoesNothing)
{
    CXaKmmnds liste;
    EXPECT_EQ(liste.FuehreFaelligeAus(10u), 0);
    delete liste.pListe;
    liste.pListe = nullptr;
    EXPECT_EQ(liste.FuehreFaelligeAus(10u), 0);
    EXPECT_EQ(liste.FuehreFaelligeAus(), 0);
    // Queuing makes the list again.
    EXPECT_EQ(liste.FuegeHinzu(new ProtokollAKmmnd("x", 0)), 1);
    // A null command is not added, so the count stays at 1.
    EXPECT_EQ(liste.FuegeHinzu(nullptr), 1);
}

TEST_F(CXKmmndsTest, DestructorDeletesEveryCommand)
{
    {
        // Destroying the list deletes both commands even though neither was ever due.
        auto liste = std::make_unique<CXwKmmnds>();
        liste->FuegeHinzu(new ProtokollWKmmnd("a", 5));
        liste->FuegeHinzu(new ProtokollWKmmnd("b", 6));
    }
    EXPECT_EQ(gGeloescht, 2);
}

// The list record is the entry count and then, for each entry, a 1, the length-prefixed class name
// and that command's own kind and due tick. 1003 is 0x03EB and 1000 is 0x03E8.
TEST_F(CXKmmndsTest, ListRecordHoldsCountThenOwnedEntries)
{
    CXaKmmnds liste;
    auto* a = new CXKmmnd();
    a->lArt = 1003;
    a->lFaellig = 7;
    liste.FuegeHinzu(a);
    liste.FuegeHinzu(new CXKmmnd());

    CXMemoryS aus;
    liste.Schreibe(aus);
    const std::string eintrag = std::string("\1\0\0\0\7\0\0\0CXKmmnd", 15);
    std::string erwartet("\2\0\0\0", 4);
    erwartet.append(eintrag).append("\xEB\x03\0\0\7\0\0\0", 8).append(eintrag).append("\xE8\x03\0\0\0\0\0\0", 8);
    EXPECT_EQ(aus.Bytes(), erwartet);

    // Reading rebuilds entries from their class names through the factory, so the read half only
    // makes sense once the factory knows CXKmmnd.
    std::unique_ptr<CXObjekt> probe(CXObjekt::CreateByName("CXKmmnd"));
    if (!probe)
        GTEST_SKIP() << "the class factory does not know CXKmmnd yet";
    CXMemoryL ein(aus.Bytes());
    CXaKmmnds gelesen;
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    ASSERT_EQ(gelesen.Anzahl(), 2);
    EXPECT_EQ(gelesen.pListe->front()->lArt, 1003);
    EXPECT_EQ(gelesen.pListe->front()->lFaellig, 7);
    EXPECT_EQ(gelesen.pListe->back()->lArt, 1000);
}

// The header promises two entries, but the first names a class the factory cannot build. Reading
// stops there, marks the stream failed and leaves the list empty.
TEST_F(CXKmmndsTest, ReadingAnUnknownTagStopsTheListAndFailsTheStream)
{
    CXMemoryS aus;
    aus.PutInt(2);
    aus.PutInt(1);
    aus.PutString("CXKmmndGibtEsNicht");
    aus.PutInt(1000);
    aus.PutInt(0);
    CXMemoryL ein(aus.Bytes());
    CXaKmmnds gelesen;
    gelesen.Lies(ein);
    EXPECT_TRUE(ein.Failed());
    EXPECT_EQ(gelesen.Anzahl(), 0);
}

} // namespace
