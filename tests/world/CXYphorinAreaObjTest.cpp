// Object store: ids, insertion, removal and lookups, the mark cache, the
// shared queues, resets and the archive record.

#include "definitions/CXDefAreaGrv.h"
#include "definitions/CXDefAreaMbl.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "navigation/CXAuswahl.h"
#include "navigation/CXGravFeld.h"
#include "navigation/CXMarks.h"
#include "navigation/CXPeilMessung.h"
#include "physics/CXAnimCo.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKoppelung.h"
#include "physics/CXLandung.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "world/commands/CXKmmnd.h"
#include "world/commands/CXKmmnds.h"
#include "world/commands/CXaKmmnd.h"
#include "world/commands/CXaKmmnds.h"
#include "world/field/AreaWerte.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Counts how many ZaehlKmmnd objects have been destroyed; a test sets it to 0 just before queueing
// one, so after a reset the value shows whether the store's command list deleted its entries
// rather than only dropping them.
int gKommandosGeloescht = 0;

// A command with no behaviour of its own except bumping gKommandosGeloescht in its destructor,
// which makes the deletion of queued commands visible.
class ZaehlKmmnd : public CXaKmmnd
{
public:
    ~ZaehlKmmnd() override { ++gKommandosGeloescht; }
};

// Asks the class factory for an instance of the named class and lets unique_ptr delete it at once;
// true only when the factory returned an object, which lets a test skip itself when a class cannot
// yet be rebuilt from a record.
bool FabrikKennt(const char* name)
{
    std::unique_ptr<CXObjekt> p(CXObjekt::CreateByName(name));
    return p != nullptr;
}

// Every test gets a fresh area with its own store; objects built against the area appear in obj's
// lists without any explicit add call, and the tests never delete them, leaving them to the store.
class CXYphorinAreaObjTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The area must exist first and the store must be hooked into area->pObjekte before any
        // helper runs, because the helpers hand the area to the constructors that register the new
        // objects.
        area = std::make_unique<CXYphorinArea>();
        area->pObjekte = new CXYphorinAreaObj(area.get());
        obj = area->pObjekte;
    }

    // Builds a body from the PLANET.NORMAL type with the two given numbers, then overwrites name
    // and type so tests can tell bodies apart; klPlanet is the default, and some tests pass
    // klAsteroid or klGravitator for the mark cache and compounds.
    CXAreaGrv* Koerper(const char* name, int typ = CXAreaGrv::klPlanet)
    {
        auto* p = new CXAreaGrv(area.get(), CXString("PLANET.NORMAL"), 30.0, 1.0);
        p->sName = name;
        p->lTyp = typ;
        return p;
    }
    // Builds a ship of the given party from the ZIELKREIS0 definition; type 1001 is what the radar
    // tests use as a type that earns no radar circle unless the ship is the player's.
    CXAreaMbl* Schiff(const char* name, int partei = 0)
    {
        auto* p = new CXAreaMbl(area.get(), partei, CXString("ZIELKREIS0"));
        p->sName = name;
        p->lTyp = 1001;
        return p;
    }
    // The default area's field is the origin alone: a ball placed anywhere
    // else is destroyed at once and never reaches the store.
    CXAreaKug* Kugel(int typ) { return new CXAreaKug(area.get(), typ, CXPunkt(0.0, 0.0), 0.0, 1.0, -1); }
    // Builds a buoy at (3, 4); each call draws from the reusable id range, which the id tests use
    // to watch the free stack.
    CXAreaBoj* Boje() { return new CXAreaBoj(area.get(), CXPunkt(3.0, 4.0), 100001, 50); }

    // Copies the names in list order, so a comparison checks both content and order (newest
    // entries come first).
    static std::vector<std::string> Namen(const std::list<CXAreaGrv*>& l)
    {
        std::vector<std::string> v;
        for (auto* p : l)
            v.push_back(p->sName.Std());
        return v;
    }
    static std::vector<std::string> Namen(const std::list<CXAreaMbl*>& l)
    {
        std::vector<std::string> v;
        for (auto* p : l)
            v.push_back(p->sName.Std());
        return v;
    }

    // obj is only a shortcut to area->pObjekte; the area is held by unique_ptr and is destroyed
    // with the fixture.
    std::unique_ptr<CXYphorinArea> area;
    CXYphorinAreaObj* obj = nullptr;
};

using Texte = std::vector<std::string>;

// ---------------------------------------------------------------- ids

TEST_F(CXYphorinAreaObjTest, ReusableIdsStartAfter655605AndFreedIdsComeBackLastInFirstOut)
{
    // Three fresh buoys take consecutive reusable ids starting at 655606.
    CXAreaBoj* a = Boje();
    CXAreaBoj* b = Boje();
    CXAreaBoj* c = Boje();
    EXPECT_EQ(a->Id(), 655606u);
    EXPECT_EQ(b->Id(), 655607u);
    EXPECT_EQ(c->Id(), 655608u);

    // Freeing 655606 and then 655607 pushes them in that order, so the free stack holds [655606,
    // 655607] with 655607 on top.
    ASSERT_TRUE(obj->EntferneBoj(655606u));
    ASSERT_TRUE(obj->EntferneBoj(655607u));
    // The pops run 655607, then 655606, and only with the stack empty does the counter resume at
    // 655609, one past the last id it handed out.
    EXPECT_EQ(Boje()->Id(), 655607u);
    EXPECT_EQ(Boje()->Id(), 655606u);
    EXPECT_EQ(Boje()->Id(), 655609u);
}

TEST_F(CXYphorinAreaObjTest, ShipsAndBodiesTakePlainIds)
{
    // Ships and bodies draw from the plain counter starting at 256, and bIdAusZaehler stays 0 for
    // such an id.
    CXAreaMbl* s = Schiff("s");
    CXAreaGrv* g = Koerper("g");
    EXPECT_EQ(s->Id(), 256u);
    EXPECT_EQ(s->bIdAusZaehler, 0);
    EXPECT_EQ(g->Id(), 257u);
    EXPECT_EQ(Boje()->Id(), 655606u) << "the reusable range is untouched";
    // Removing a ship with a plain id pushes nothing onto vFreieIds, unlike the buoy removals
    // above.
    ASSERT_TRUE(obj->EntferneMbl(256u));
    EXPECT_TRUE(area->vFreieIds.empty()) << "a plain id is not handed out again";
}

TEST_F(CXYphorinAreaObjTest, IdCounterWrapsBackTo655605)
{
    // Putting the counter just below the top of the 32-bit range shows the wrap: 4294967294 is
    // still handed out, and the next id is 655605 rather than 4294967295 or 0, followed by 655606.
    area->ulIdZaehler = 4294967293u;
    EXPECT_EQ(Boje()->Id(), 4294967294u);
    EXPECT_EQ(Boje()->Id(), 655605u);
    EXPECT_EQ(Boje()->Id(), 655606u);
}

TEST_F(CXYphorinAreaObjTest, EffectParticlesTakePlainIdsThatWrapAfter655349AndSkipIdsInUse)
{
    // Effect particles (types 10000 and 10003 here) use a plain counter of their own starting at
    // 256, and ulLetzteSchlichteId records the last one given.
    EXPECT_EQ(Kugel(10000)->Id(), 256u);
    EXPECT_EQ(Kugel(10003)->Id(), 257u);
    EXPECT_EQ(area->ulLetzteSchlichteId, 257u);

    // With the counter at 655348, the next particle gets 655349, the top of that range; the one
    // after wraps around and has to step past the ids still in use.
    area->ulSchlichteZaehler = 655348u;
    EXPECT_EQ(Kugel(10000)->Id(), 655349u);
    // 256 and 257 are still held by the first two particles.
    EXPECT_EQ(Kugel(10000)->Id(), 258u);
    EXPECT_EQ(Kugel(10000)->Id(), 259u);
    // Plain ids never go back on the free stack.
    obj->LoescheAlleBoj();
    const std::size_t vorher = area->vFreieIds.size();
    // Deleting a particle directly and then popping its dangling list node shows that destroying
    // an object with a plain id leaves the free stack unchanged.
    delete obj->lstKug.front();
    obj->lstKug.pop_front();
    EXPECT_EQ(area->vFreieIds.size(), vorher);

    // Emptying the store starts the plain ids afresh, with no ids to skip.
    EXPECT_EQ(area->bSchlichteUmlauf, 1);
    obj->LoescheAlles(true);
    EXPECT_EQ(area->bSchlichteUmlauf, 0);
    EXPECT_EQ(Kugel(10000)->Id(), 256u);
}

TEST_F(CXYphorinAreaObjTest, FullResetDeletesEverythingAndRestartsBothIdRanges)
{
    // One object of every kind plus a counting command, so the reset has something to delete in
    // every list, every map and the command queue.
    Koerper("a");
    Schiff("s");
    Kugel(101);
    Kugel(10000);
    Boje();
    gKommandosGeloescht = 0;
    obj->pKommandos->FuegeHinzu(new ZaehlKmmnd());

    obj->LoescheAlles(true);

    EXPECT_TRUE(obj->lstGrv.empty());
    EXPECT_TRUE(obj->lstMbl.empty());
    EXPECT_TRUE(obj->lstKug.empty());
    EXPECT_TRUE(obj->lstBoj.empty());
    EXPECT_TRUE(obj->mapGrv.empty() && obj->mapMbl.empty() && obj->mapKug.empty() && obj->mapBoj.empty());
    EXPECT_TRUE(area->vFreieIds.empty());
    // A reset with renewal deletes the old command list together with its command (the counter
    // reads 1) and leaves a new, empty list owned by the store.
    ASSERT_NE(obj->pKommandos, nullptr);
    EXPECT_EQ(gKommandosGeloescht, 1);
    EXPECT_EQ(obj->pKommandos->Anzahl(), 0);
    EXPECT_EQ(obj->pKommandos->pBesitzer, obj);

    // Both id ranges start over: the reusable range is back at 655606 and the particle range at
    // 256.
    EXPECT_EQ(Boje()->Id(), 655606u);
    EXPECT_EQ(Kugel(10000)->Id(), 256u);
}

TEST_F(CXYphorinAreaObjTest, ResetWithoutRenewalDeletesTheCommandList)
{
    // Without renewal no command list is created again, so any code that runs after
    // LoescheAlles(false) has to cope with a null pKommandos.
    obj->LoescheAlles(false);
    EXPECT_EQ(obj->pKommandos, nullptr);
}

// ---------------------------------------------------------------- insertion and lookups

TEST_F(CXYphorinAreaObjTest, NewestObjectComesFirstAndWinsTheNameLookup)
{
    // Two bodies with the same name: the newer one sits at the front of the list and is the one
    // the name lookup returns, while the id lookup still finds the older one.
    CXAreaGrv* erst = Koerper("Erde");
    CXAreaGrv* zweit = Koerper("Erde");
    EXPECT_EQ(Namen(obj->lstGrv), (Texte{"Erde", "Erde"}));
    EXPECT_EQ(obj->lstGrv.front(), zweit);
    EXPECT_EQ(obj->FindeObjektNachName(CXString("Erde")), zweit);
    EXPECT_EQ(obj->FindeGrvNachId(erst->Id()), erst);
    // The name match is exact and case-sensitive: neither a lowercase spelling nor a prefix
    // matches.
    EXPECT_EQ(obj->FindeObjektNachName(CXString("erde")), nullptr);
    EXPECT_EQ(obj->FindeObjektNachName(CXString("Erd")), nullptr);
}

TEST_F(CXYphorinAreaObjTest, NameLookupSearchesShipsBeforeBodiesAndSkipsBallsAndBuoys)
{
    // The body named Luna is created before the ship named Luna, yet the ship is the one found, so
    // list age does not decide between the two kinds.
    Koerper("Luna");
    CXAreaMbl* s = Schiff("Luna");
    Koerper("Mars");
    // A buoy and a ball are given names only to show that the name lookup never returns them.
    CXAreaBoj* b = Boje();
    b->sName = "Boje";
    CXAreaKug* k = Kugel(101);
    k->sName = "Ball";
    EXPECT_EQ(obj->FindeObjektNachName(CXString("Luna")), s);
    EXPECT_NE(obj->FindeObjektNachName(CXString("Mars")), nullptr);
    EXPECT_EQ(obj->FindeObjektNachName(CXString("Boje")), nullptr);
    EXPECT_EQ(obj->FindeObjektNachName(CXString("Ball")), nullptr);
}

TEST_F(CXYphorinAreaObjTest, LookupsByIdFollowTheirMapOrder)
{
    CXAreaGrv* g = Koerper("g");
    CXAreaMbl* s = Schiff("s");
    CXAreaBoj* b = Boje();
    CXAreaKug* k = Kugel(101);

    // FindeObjektNachId covers bodies and ships only; FindeZielNachId covers ships and buoys but
    // not balls; FindeMblNachId finds ships only; an id nobody holds gives null.
    EXPECT_EQ(obj->FindeObjektNachId(g->Id()), g);
    EXPECT_EQ(obj->FindeObjektNachId(s->Id()), s);
    EXPECT_EQ(obj->FindeObjektNachId(b->Id()), nullptr);
    EXPECT_EQ(obj->FindeObjektNachId(k->Id()), nullptr);
    EXPECT_EQ(obj->FindeZielNachId(b->Id()), b);
    EXPECT_EQ(obj->FindeZielNachId(s->Id()), s);
    EXPECT_EQ(obj->FindeZielNachId(k->Id()), nullptr);
    EXPECT_EQ(obj->FindeMblNachId(g->Id()), nullptr);
    EXPECT_EQ(obj->FindeZielNachId(12345u), nullptr);

    // One id in two maps (bodies made outside the allocator): the body map
    // wins for moving bodies, the ship map for targets.
    auto* g2 = new CXAreaGrv();
    g2->lId = 42;
    auto* s2 = new CXAreaMbl();
    s2->lId = 42;
    ASSERT_TRUE(obj->FuegeGrvHinzu(g2));
    ASSERT_TRUE(obj->FuegeMblHinzu(s2));
    // With the id in both maps, the general lookup returns the body and the target lookup returns
    // the ship.
    EXPECT_EQ(obj->FindeObjektNachId(42u), g2);
    EXPECT_EQ(obj->FindeZielNachId(42u), s2);
}

TEST_F(CXYphorinAreaObjTest, PlayerShipIsTheFirstFlaggedShipInListOrder)
{
    // An empty store and a store with only unflagged ships both give null; only bSpielerMbl marks
    // the player's ship.
    EXPECT_EQ(obj->FindeSpielerMbl(), nullptr);
    CXAreaMbl* alt = Schiff("alt");
    Schiff("andere");
    EXPECT_EQ(obj->FindeSpielerMbl(), nullptr);
    alt->bSpielerMbl = 1;
    EXPECT_EQ(obj->FindeSpielerMbl(), alt);
    // Because the newest ship is at the front of lstMbl, a second flagged ship takes the result
    // away from the older one.
    CXAreaMbl* neu = Schiff("neu");
    neu->bSpielerMbl = 1;
    EXPECT_EQ(obj->FindeSpielerMbl(), neu);
}

TEST_F(CXYphorinAreaObjTest, DuplicateIdIsRefusedAndRemovalByThatIdDeletesTheRegisteredObject)
{
    // Two hand-built bodies share id 700000 so that the second add runs into the duplicate check.
    auto* erst = new CXAreaGrv();
    erst->lId = 700000;
    erst->sName = "erst";
    auto* doppelt = new CXAreaGrv();
    doppelt->lId = 700000;
    doppelt->sName = "doppelt";

    EXPECT_TRUE(obj->FuegeGrvHinzu(erst));
    // The refused add returns false and neither lists nor maps the object; ownership stays with
    // the caller, which deletes it below.
    EXPECT_FALSE(obj->FuegeGrvHinzu(doppelt));
    EXPECT_EQ(Namen(obj->lstGrv), (Texte{"erst"}));
    EXPECT_EQ(obj->FindeGrvNachId(700000u), erst);

    // Removal by id deletes the object the map holds (erst), and removing the same id a second
    // time reports false.
    EXPECT_TRUE(obj->EntferneGrv(700000u));
    EXPECT_TRUE(obj->lstGrv.empty());
    EXPECT_FALSE(obj->EntferneGrv(700000u));
    // The refused object stayed with its creator.
    EXPECT_EQ(doppelt->sName, "doppelt");
    delete doppelt;

    // A null pointer is refused by the add methods for ships and balls.
    EXPECT_FALSE(obj->FuegeMblHinzu(nullptr));
    EXPECT_FALSE(obj->FuegeKugHinzu(nullptr, true));
}

TEST_F(CXYphorinAreaObjTest, BallsGetAMapEntryOnlyAsCannonBalls)
{
    // A cannon ball (type 102) gets both a list entry and a map entry; an effect particle (10004)
    // gets only the list entry.
    CXAreaKug* ball = Kugel(102);
    CXAreaKug* teilchen = Kugel(10004);
    EXPECT_EQ(obj->lstKug.size(), 2u);
    EXPECT_EQ(obj->mapKug.size(), 1u);

    // Removal goes through the ball map, so a particle cannot be removed by id and stays in the
    // list.
    EXPECT_FALSE(obj->EntferneKug(teilchen->Id()));
    EXPECT_EQ(obj->lstKug.size(), 2u);
    EXPECT_TRUE(obj->EntferneKug(ball->Id()));
    EXPECT_EQ(obj->lstKug.size(), 1u);
    EXPECT_EQ(obj->lstKug.front(), teilchen);
}

TEST_F(CXYphorinAreaObjTest, RemovalOfUnknownIdsChangesNothing)
{
    Koerper("g");
    Schiff("s");
    Boje();
    // None of these ids was handed out in this test (655605 is only reached after a wrap), so
    // every removal must return false and leave all three objects in place.
    for (std::uint32_t id : {0u, 1u, 655605u, 999999u})
    {
        EXPECT_FALSE(obj->EntferneGrv(id));
        EXPECT_FALSE(obj->EntferneMbl(id));
        EXPECT_FALSE(obj->EntferneKug(id));
        EXPECT_FALSE(obj->EntferneBoj(id));
    }
    EXPECT_EQ(obj->lstGrv.size() + obj->lstMbl.size() + obj->lstBoj.size(), 3u);
}

TEST_F(CXYphorinAreaObjTest, RemovalUnlinksTheRightNodeAndFreesTheId)
{
    // Three ships are listed newest first, c, b, a; removing the middle one has to unlink exactly
    // that node and its map entry.
    CXAreaMbl* a = Schiff("a");
    CXAreaMbl* b = Schiff("b");
    Schiff("c");
    CXAreaBoj* boje = Boje();
    const std::uint32_t idB = b->Id();
    const std::uint32_t idBoje = boje->Id();

    EXPECT_TRUE(obj->EntferneMbl(idB));
    EXPECT_EQ(Namen(obj->lstMbl), (Texte{"c", "a"}));
    EXPECT_EQ(obj->FindeMblNachId(idB), nullptr);
    EXPECT_EQ(obj->FindeMblNachId(a->Id()), a);

    // Removing a buoy pushes its reusable id onto the top of the free stack, where the next buoy
    // will find it.
    EXPECT_TRUE(obj->EntferneBoj(idBoje));
    EXPECT_TRUE(obj->lstBoj.empty());
    ASSERT_FALSE(area->vFreieIds.empty());
    EXPECT_EQ(area->vFreieIds.back(), idBoje);
}

// ---------------------------------------------------------------- mark cache

TEST_F(CXYphorinAreaObjTest, RemovingAnObjectClearsEveryCacheSlotThatPointsAtIt)
{
    // Each mark-cache slot holds an id and a pointer; the planet is placed in two slots so the
    // test can check that removal clears every slot that points at it, not only the first one.
    CXAreaGrv* planet = Koerper("p");
    CXAreaGrv* anderer = Koerper("q", CXAreaGrv::klAsteroid);
    CXAreaMbl* schiff = Schiff("s");
    obj->aMarkCache[CXYphorinAreaObj::klMarkeZ] = {planet->Id(), planet};
    obj->aMarkCache[CXYphorinAreaObj::klMarkePlanet] = {planet->Id(), planet};
    obj->aMarkCache[CXYphorinAreaObj::klMarkeAsteroid] = {anderer->Id(), anderer};
    obj->aMarkCache[CXYphorinAreaObj::klMarkeMbl] = {schiff->Id(), schiff};

    ASSERT_TRUE(obj->EntferneGrv(planet->Id()));
    // A cleared slot loses both its pointer and its id (0), while slots pointing at other objects
    // keep their values.
    EXPECT_EQ(obj->aMarkCache[CXYphorinAreaObj::klMarkeZ].pObjekt, nullptr);
    EXPECT_EQ(obj->aMarkCache[CXYphorinAreaObj::klMarkeZ].ulId, 0u);
    EXPECT_EQ(obj->aMarkCache[CXYphorinAreaObj::klMarkePlanet].pObjekt, nullptr);
    EXPECT_EQ(obj->aMarkCache[CXYphorinAreaObj::klMarkeAsteroid].pObjekt, anderer);
    EXPECT_EQ(obj->aMarkCache[CXYphorinAreaObj::klMarkeMbl].pObjekt, schiff);

    ASSERT_TRUE(obj->EntferneMbl(schiff->Id()));
    EXPECT_EQ(obj->aMarkCache[CXYphorinAreaObj::klMarkeMbl].pObjekt, nullptr);
    EXPECT_EQ(obj->aMarkCache[CXYphorinAreaObj::klMarkeAsteroid].pObjekt, anderer);
}

TEST_F(CXYphorinAreaObjTest, DeletingAllShipsClearsTheZAndShipSlots)
{
    // LoescheAlleMbl empties the ship list and map and clears the slots that point at a ship, here
    // the Z slot and the ship slot; the gravitator slot pointing at a body stays.
    CXAreaGrv* g = Koerper("g", CXAreaGrv::klGravitator);
    CXAreaMbl* s = Schiff("s");
    obj->aMarkCache[CXYphorinAreaObj::klMarkeZ] = {s->Id(), s};
    obj->aMarkCache[CXYphorinAreaObj::klMarkeMbl] = {s->Id(), s};
    obj->aMarkCache[CXYphorinAreaObj::klMarkeGravitator] = {g->Id(), g};

    obj->LoescheAlleMbl();
    EXPECT_TRUE(obj->lstMbl.empty());
    EXPECT_TRUE(obj->mapMbl.empty());
    EXPECT_EQ(obj->aMarkCache[CXYphorinAreaObj::klMarkeZ].pObjekt, nullptr);
    EXPECT_EQ(obj->aMarkCache[CXYphorinAreaObj::klMarkeMbl].pObjekt, nullptr);
    EXPECT_EQ(obj->aMarkCache[CXYphorinAreaObj::klMarkeGravitator].pObjekt, g);
}

// ---------------------------------------------------------------- landing and compounds

TEST_F(CXYphorinAreaObjTest, RemovingALandedShipTakesItOffItsHostsLandingList)
{
    CXAreaGrv* planet = Koerper("p");
    CXAreaMbl* a = Schiff("a");
    CXAreaMbl* b = Schiff("b");
    // RegistriereLandung records the host id on the ship (lGelandetAufId) and appends the ship id
    // to the host's pLandung->pGelandet list.
    planet->RegistriereLandung(a, false);
    planet->RegistriereLandung(b, false);
    ASSERT_EQ(a->lGelandetAufId, static_cast<std::int32_t>(planet->Id()));

    // Removing ship a takes only its own id off the host's list and leaves b's entry there.
    ASSERT_TRUE(obj->EntferneMbl(a->Id()));
    ASSERT_NE(planet->pLandung->pGelandet, nullptr);
    EXPECT_EQ(*planet->pLandung->pGelandet, (std::list<std::int32_t>{static_cast<std::int32_t>(b->Id())}));
}

TEST_F(CXYphorinAreaObjTest, RemovingAHostReleasesItsLandedShipsFirst)
{
    CXAreaGrv* planet = Koerper("p");
    CXAreaMbl* a = Schiff("a");
    CXAreaMbl* b = Schiff("b");
    planet->RegistriereLandung(a, false);
    planet->RegistriereLandung(b, false);

    // Removing the host first resets lGelandetAufId on each landed ship to 0, so no ship keeps the
    // id of a deleted body; the ships themselves stay in the store.
    ASSERT_TRUE(obj->EntferneGrv(planet->Id()));
    EXPECT_EQ(a->lGelandetAufId, 0);
    EXPECT_EQ(b->lGelandetAufId, 0);
    EXPECT_EQ(obj->lstMbl.size(), 2u);
}

TEST_F(CXYphorinAreaObjTest, RemovingACompoundOwnerDestroysAndReleasesItsMembers)
{
    CXAreaMbl* herr = Schiff("herr");
    CXAreaMbl* glied = Schiff("glied");
    CXAreaGrv* fels = Koerper("fels", CXAreaGrv::klAsteroid);
    // The compound is built by hand here: a new CXKoppelung is begun with the owner before members
    // are coupled with KoppleAn.
    herr->pKoppelung = new CXKoppelung();
    herr->pKoppelung->Beginne(herr);
    herr->KoppleAn(glied, 0, 0, 0, 0, 0, 1.0);
    herr->KoppleAn(fels, 0, 0, 0, 0, 0, 1.0);
    ASSERT_EQ(glied->pKoppelHerr, herr);

    // Removing the owner marks both members (a ship and an asteroid) destroyed and clears their
    // coupling fields; they stay in their lists, since only the flag changes.
    ASSERT_TRUE(obj->EntferneMbl(herr->Id()));
    EXPECT_EQ(glied->bZerstoert, 1);
    EXPECT_EQ(fels->bZerstoert, 1);
    EXPECT_EQ(glied->bGekoppelt, 0);
    EXPECT_EQ(glied->pKoppelHerr, nullptr);
    EXPECT_EQ(fels->pKoppelHerr, nullptr);
}

TEST_F(CXYphorinAreaObjTest, RemovingACompoundMemberBlowsTheCompoundApart)
{
    CXAreaGrv* herr = Koerper("herr");
    CXAreaMbl* glied = Schiff("glied");
    CXAreaMbl* anderes = Schiff("anderes");
    herr->pKoppelung = new CXKoppelung();
    herr->pKoppelung->Beginne(herr);
    herr->KoppleAn(glied, 0, 0, 0, 0, 0, 1.0);
    herr->KoppleAn(anderes, 0, 0, 0, 0, 0, 1.0);

    // Removing a member instead dissolves the whole compound: owner and remaining member are
    // uncoupled, but neither is destroyed, unlike removing the owner.
    ASSERT_TRUE(obj->EntferneMbl(glied->Id()));
    EXPECT_EQ(herr->bGekoppelt, 0);
    EXPECT_EQ(anderes->bGekoppelt, 0);
    EXPECT_EQ(anderes->bZerstoert, 0);
    EXPECT_EQ(herr->bZerstoert, 0);
}

// A gravitational body removed through the body list leaves its compound
// first: the compound of its owner goes, nothing keeps a record of it and its
// partners are free.
TEST_F(CXYphorinAreaObjTest, RemovingACoupledBodyDissolvesItsCompoundFirst)
{
    // Both cases run on the same fixture; LoescheAlles(false) at the end of each pass leaves the
    // store empty for the next one, and the loop never touches the command list that this reset
    // removes.
    for (const bool herrGeht : {false, true})
    {
        SCOPED_TRACE(herrGeht ? "owner removed" : "member removed");
        CXAreaGrv* herr = Koerper("herr");
        CXAreaGrv* glied = Koerper("glied", CXAreaGrv::klAsteroid);
        CXAreaGrv* anderes = Koerper("anderes", CXAreaGrv::klAsteroid);
        // KoppleAn on a body with no compound creates one, as the non-null pKoppelung shows,
        // counting the owner and both members as 3.
        herr->KoppleAn(glied, 0, 0, 0, 0, 0, 1.0);
        herr->KoppleAn(anderes, 0, 0, 0, 0, 0, 1.0);
        ASSERT_NE(herr->pKoppelung, nullptr);
        ASSERT_EQ(herr->pKoppelung->Anzahl(), 3);

        ASSERT_TRUE(obj->EntferneGrv((herrGeht ? herr : glied)->Id()));
        // The two bodies that survive the removal in each case are the ones whose coupling state
        // must be cleared.
        for (CXAreaGrv* p : herrGeht ? std::vector<CXAreaGrv*>{glied, anderes} : std::vector<CXAreaGrv*>{herr, anderes})
        {
            EXPECT_EQ(p->pKoppelung, nullptr);
            EXPECT_EQ(p->bGekoppelt, 0);
            EXPECT_EQ(p->pKoppelHerr, nullptr);
        }
        obj->LoescheAlles(false);
    }
}

// Compounds of ships and bodies, owners before and after their members in
// the lists: emptying the store deletes them in either order without
// touching a deleted body.
TEST_F(CXYphorinAreaObjTest, EmptyingAStoreOfCompoundsIsSafeInEitherOrder)
{
    // The creation order places owners on both sides of their members: lstMbl becomes schiff3,
    // schiffGlied, schiffHerr (owner after its ship member), and lstGrv becomes planet, fels2,
    // fels1 (owner before its member).
    CXAreaMbl* schiffHerr = Schiff("schiffHerr");
    CXAreaGrv* fels1 = Koerper("fels1", CXAreaGrv::klAsteroid);
    CXAreaMbl* schiffGlied = Schiff("schiffGlied");
    schiffHerr->KoppleAn(fels1, 0, 0, 0, 0, 0, 1.0);
    schiffHerr->KoppleAn(schiffGlied, 0, 0, 0, 0, 0, 1.0);
    CXAreaGrv* fels2 = Koerper("fels2", CXAreaGrv::klAsteroid);
    CXAreaMbl* schiff3 = Schiff("schiff3");
    CXAreaGrv* planet = Koerper("planet");
    planet->KoppleAn(fels2, 0, 0, 0, 0, 0, 1.0);
    planet->KoppleAn(schiff3, 0, 0, 0, 0, 0, 1.0);
    ASSERT_EQ(schiffHerr->pKoppelung->Anzahl(), 3);
    ASSERT_EQ(planet->pKoppelung->Anzahl(), 3);
    obj->LoescheAlles(false);
    EXPECT_TRUE(obj->lstMbl.empty());
    EXPECT_TRUE(obj->lstGrv.empty());
}

// ---------------------------------------------------------------- shared queues

TEST_F(CXYphorinAreaObjTest, EffectThrottleRisesOnlyBelowSeven)
{
    // Each case gives the throttle before the call, the target and the expected value after it.
    struct Fall
    {
        int vorher, ziel, nachher;
    };
    // The table follows one rule: below 7 the throttle becomes the larger of the target and its
    // old value plus one (5 with target 5 gives 6; 3 with target -4 gives 4), and at 7 or more it
    // stays unchanged.
    const Fall faelle[] = {{0, 5, 5}, {4, 5, 5}, {5, 5, 6}, {6, 20, 20}, {7, 20, 7}, {0, 0, 1}, {3, -4, 4}, {9, 1, 9}};
    for (const Fall& f : faelle)
    {
        obj->lEffektSperre = f.vorher;
        obj->ErhoeheEffektSperre(f.ziel);
        EXPECT_EQ(obj->lEffektSperre, f.nachher) << f.vorher << " -> target " << f.ziel;
    }
}

TEST_F(CXYphorinAreaObjTest, PairEventsQueueInOrder)
{
    // MeldePaarEreignis appends to the queue and returns its new length; negative codes are kept
    // as they are.
    EXPECT_EQ(obj->MeldePaarEreignis(1u, 2u, 3), 1);
    EXPECT_EQ(obj->MeldePaarEreignis(4u, 5u, -6), 2);
    ASSERT_EQ(obj->lstPaarEreignisse.size(), 2u);
    EXPECT_EQ(obj->lstPaarEreignisse.back().ulId, 4u);
    EXPECT_EQ(obj->lstPaarEreignisse.back().ulPartnerId, 5u);
    EXPECT_EQ(obj->lstPaarEreignisse.back().lCode, -6);
}

class CXYphorinAreaObjRadarKreisTest : public CXYphorinAreaObjTest
{
protected:
    // Makes a radar-type ship with its own power plant and radar radius reichweite; the circle
    // radius is this radius times dRadarReichweite, so 1.0 keeps it unscaled.
    CXAreaMbl* RadarSchiff(double reichweite)
    {
        CXAreaMbl* s = Schiff("r");
        s->lTyp = CXAreaMbl::klTypRadar;
        s->pKraftWerk = new CXAreaMblKraftWerk();
        s->dRadarRadius = reichweite;
        s->dRadarReichweite = 1.0; // the full share
        return s;
    }
    // Reads the circle radii in lstRadar order.
    std::vector<double> Radien() const
    {
        std::vector<double> v;
        for (CXPunkt* p : obj->lstRadar)
            v.push_back(p->dRadius);
        return v;
    }
};

TEST_F(CXYphorinAreaObjRadarKreisTest, LargerCirclesGoToTheFront)
{
    // The order depends on the last circle: 1.0 is smaller than the last radius 5.0 and goes to
    // the back, while 3.0 is larger than the last radius 1.0 and goes to the front, although it is
    // smaller than 5.0.
    ASSERT_TRUE(obj->FuegeRadarHinzu(RadarSchiff(5.0)));
    ASSERT_TRUE(obj->FuegeRadarHinzu(RadarSchiff(1.0)));
    EXPECT_EQ(Radien(), (std::vector<double>{5.0, 1.0}));
    ASSERT_TRUE(obj->FuegeRadarHinzu(RadarSchiff(3.0)));
    EXPECT_EQ(Radien(), (std::vector<double>{3.0, 5.0, 1.0}));

    // After clearing, radii added in falling order each go to the back, and the list stays sorted
    // 5, 1, 0.5.
    obj->LoescheRadarListe();
    EXPECT_TRUE(obj->lstRadar.empty());
    obj->FuegeRadarHinzu(RadarSchiff(5.0));
    obj->FuegeRadarHinzu(RadarSchiff(1.0));
    obj->FuegeRadarHinzu(RadarSchiff(0.5));
    EXPECT_EQ(Radien(), (std::vector<double>{5.0, 1.0, 0.5}));
}

TEST_F(CXYphorinAreaObjRadarKreisTest, CircleCopiesThePositionAndScalesByTheRadarShare)
{
    // The circle copies the ship's position (10, -20) and has radius 100 × 0.5 = 50.
    CXAreaMbl* s = RadarSchiff(100.0);
    s->dRadarReichweite = 0.5;
    s->SetzeOrt(CXPunkt(10.0, -20.0));
    ASSERT_TRUE(obj->FuegeRadarHinzu(s));
    const CXPunkt* k = obj->lstRadar.front();
    EXPECT_DOUBLE_EQ(k->dX, 10.0);
    EXPECT_DOUBLE_EQ(k->dY, -20.0);
    EXPECT_DOUBLE_EQ(k->dRadius, 50.0);
}

TEST_F(CXYphorinAreaObjRadarKreisTest, OnlyQualifyingShipsGetACircle)
{
    // Each case changes a freshly built radar ship, or couples it to a fresh owner ship, and
    // states whether it still gets a circle.
    struct Fall
    {
        const char* was;
        void (*aendere)(CXAreaMbl*, CXAreaMbl* herr);
        bool erwartet;
    };
    const Fall faelle[] = {
        {"qualifies", [](CXAreaMbl*, CXAreaMbl*) {}, true},
        {"inactive", [](CXAreaMbl* s, CXAreaMbl*) { s->bAktiv = 0; }, false},
        {"other type", [](CXAreaMbl* s, CXAreaMbl*) { s->lTyp = 1001; }, false},
        {"other type, player's ship",
         [](CXAreaMbl* s, CXAreaMbl*)
         {
             s->lTyp = 1001;
             s->bSpielerMbl = 1;
         },
         true},
        {"no radar range", [](CXAreaMbl* s, CXAreaMbl*) { s->dRadarRadius = 0.0; }, false},
        {"no power plant",
         [](CXAreaMbl* s, CXAreaMbl*)
         {
             delete s->pKraftWerk;
             s->pKraftWerk = nullptr;
         },
         false},
        {"foreign party", [](CXAreaMbl* s, CXAreaMbl*) { s->lPartei = 2; }, false},
        {"compound member", [](CXAreaMbl* s, CXAreaMbl* herr) { herr->KoppleAn(s, 0, 0, 0, 0, 0, 1.0); }, false},
        {"compound owner", [](CXAreaMbl* s, CXAreaMbl*) { s->ErzeugeKoppelung(); }, true},
        {"power plant of the compound owner",
         [](CXAreaMbl* s, CXAreaMbl* herr)
         {
             delete s->pKraftWerk;
             s->pKraftWerk = nullptr;
             s->bSpielerMbl = 1;
             herr->pKraftWerk = new CXAreaMblKraftWerk();
             // The owner's power plant would serve, but a member that does
             // not own its compound is never independent.
             herr->KoppleAn(s, 0, 0, 0, 0, 0, 1.0);
         },
         false},
    };
    // The radar list is cleared on each pass, so the expected size is 1 or 0 for that case alone.
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        obj->LoescheRadarListe();
        CXAreaMbl* s = RadarSchiff(10.0);
        CXAreaMbl* herr = Schiff("herr");
        f.aendere(s, herr);
        EXPECT_EQ(obj->FuegeRadarHinzu(s), f.erwartet);
        EXPECT_EQ(obj->lstRadar.size(), f.erwartet ? 1u : 0u);
    }
    // A null ship is refused.
    EXPECT_FALSE(obj->FuegeRadarHinzu(nullptr));
}

TEST_F(CXYphorinAreaObjRadarKreisTest, ThePlayersPartyCountsBesideParty0)
{
    // lNeutrale serves as the player's party: a ship qualifies in party 0 or in that party, and
    // with lNeutrale at -1 only party 0 qualifies.
    struct Fall
    {
        int spielerPartei, partei;
        bool erwartet;
    } const faelle[] = {
        {0, 0, true}, {0, 2, false}, {2, 2, true}, {2, 0, true}, {2, 3, false}, {-1, 0, true}, {-1, 4, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "player's party " << f.spielerPartei << ", ship's " << f.partei);
        area->lNeutrale = f.spielerPartei;
        obj->LoescheRadarListe();
        CXAreaMbl* s = RadarSchiff(10.0);
        s->lPartei = f.partei;
        EXPECT_EQ(obj->FuegeRadarHinzu(s), f.erwartet);
    }
}

// ErzeugeMbl keeps a party between 0 and 4 and replaces any other value, such as 7, -1, 5 or 9,
// with lNeutrale.
TEST_F(CXYphorinAreaObjTest, ShipSpawnerGivesThePlayersPartyOutside0To4)
{
    struct Fall
    {
        int spielerPartei, partei, erwartet;
    } const faelle[] = {
        {3, 7, 3}, {3, -1, 3}, {3, 5, 3}, {3, 0, 0}, {3, 4, 4}, {0, 9, 0}, {-1, 9, -1},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "player's party " << f.spielerPartei << ", given " << f.partei);
        area->lNeutrale = f.spielerPartei;
        // The ship is built from the ZIELKREIS0 definition at (1, 2); only its party is checked
        // here.
        CXAreaMbl* s =
            obj->ErzeugeMbl(f.partei, CXString("ZIELKREIS0"), CXString("Kreis"), false, CXPunkt(1.0, 2.0), 0.0, 0.0, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->lPartei, f.erwartet);
    }
}

TEST_F(CXYphorinAreaObjTest, PowerPlantIsTakenFromTheCompoundOwner)
{
    CXAreaMbl* herr = Schiff("herr");
    CXAreaMbl* glied = Schiff("glied");
    herr->pKraftWerk = new CXAreaMblKraftWerk();
    herr->pKoppelung = new CXKoppelung();
    herr->pKoppelung->Beginne(herr);
    herr->KoppleAn(glied, 0, 0, 0, 0, 0, 1.0);
    // A member without a power plant of its own is given the owner's, and the owner returns its
    // own.
    EXPECT_EQ(glied->FindeKraftWerk(), herr->pKraftWerk);
    EXPECT_EQ(herr->FindeKraftWerk(), herr->pKraftWerk);
    // After the compound is dissolved the member has no power plant to borrow, so the result is
    // null.
    herr->LoeseKoppelung();
    EXPECT_EQ(glied->FindeKraftWerk(), nullptr);
}

// Objects of all four kinds, including a particle that is not in any map, so the flag has to reach
// every list entry.
TEST_F(CXYphorinAreaObjTest, AppearedFlagReachesEveryObject)
{
    CXAreaGrv* g = Koerper("g");
    CXAreaMbl* s = Schiff("s");
    CXAreaKug* k = Kugel(10001);
    CXAreaBoj* b = Boje();
    // SetzeErscheinenAlle sets the store's own bErscheinen as well as bErschienen on each object,
    // both off and on.
    obj->SetzeErscheinenAlle(false);
    EXPECT_EQ(obj->bErscheinen, 0);
    for (CXMobGeo* p : std::initializer_list<CXMobGeo*>{g, s, k, b})
        EXPECT_EQ(p->bErschienen, 0);
    obj->SetzeErscheinenAlle(true);
    for (CXMobGeo* p : std::initializer_list<CXMobGeo*>{g, s, k, b})
        EXPECT_EQ(p->bErschienen, 1);
}

// ---------------------------------------------------------------- lifecycle

TEST_F(CXYphorinAreaObjTest, ConstructionWithAnAreaSetsDefaultsAndTheCommandList)
{
    // Building a store with an area names the class, links back to the area, creates a command
    // list it owns and both clocks.
    EXPECT_EQ(obj->sKlassenName, "CXYphorinAreaObj");
    EXPECT_EQ(obj->pBesitzer, area.get());
    ASSERT_NE(obj->pKommandos, nullptr);
    EXPECT_EQ(obj->pKommandos->pBesitzer, obj);
    EXPECT_NE(obj->pUhrA, nullptr);
    EXPECT_NE(obj->pUhrB, nullptr);
    // Event flags 1 to 5 start at 1 and all others at 0.
    for (int i = 0; i < CXYphorinAreaObj::klEreignisFlaggenAnzahl; ++i)
        EXPECT_EQ(obj->bEreignis[i], i < 5 ? 1 : 0) << "flag " << i + 1;
    // Statistic 0 starts at 1.0 and the reference point at (-1, -1) with kind 0, the same values a
    // level reset restores.
    EXPECT_DOUBLE_EQ(obj->dStatistik[0], 1.0);
    EXPECT_DOUBLE_EQ(obj->pkBezug.dX, -1.0);
    EXPECT_DOUBLE_EQ(obj->pkBezug.dY, -1.0);
    EXPECT_EQ(obj->pkBezug.lArt, 0);
    // The load meter was fed 25 ms.
    EXPECT_EQ(area->lLetzterLeerlauf, 25);
}

TEST_F(CXYphorinAreaObjTest, ConstructionWithAnAreaBuildsBothTypeRegistriesAndTheDefaultMarkings)
{
    // Both type registries and the markings are created with the store and point back at it; the
    // counts are the number of types each registry holds.
    ASSERT_NE(obj->GibDefGrv(), nullptr);
    EXPECT_EQ(obj->GibDefGrv()->pBesitzer, obj);
    EXPECT_EQ(obj->GibDefGrv()->Anzahl(), 58);
    EXPECT_NE(obj->GibDefGrv()->Finde(CXString("GRAVITATOR.BS_SONNE")), nullptr);
    ASSERT_NE(obj->GibDefMbl(), nullptr);
    EXPECT_EQ(obj->GibDefMbl()->pBesitzer, obj);
    EXPECT_EQ(obj->GibDefMbl()->pDefinitionen.size(), 43u);
    EXPECT_NE(obj->GibDefMbl()->Finde(CXString("ZIELKREIS0")), nullptr);
    ASSERT_NE(obj->GibMarks(), nullptr);
    EXPECT_EQ(obj->GibMarks()->pRegister, obj);
}

TEST_F(CXYphorinAreaObjTest, BodyTypesFollowTheOwnerAreasValues)
{
    // The sun's radius follows c, G and the speed limit of the area (300
    // at the default values): an area with a lower speed limit gives the
    // registry of its values.
    CXYphorinArea langsam;
    langsam.dMaxTempo = 200.0;
    CXYphorinAreaObj store(&langsam);

    // The expected registry is built separately from fixed values with the same limit and compared
    // on the radius of one type.
    FesteAreaWerte werte;
    werte.dMaxTempo = 200.0;
    const CXElemente katalog(&werte);
    CXDefAreaGrv soll;
    soll.ErzeugeStandardTypen(katalog, werte);
    const CXDefAreaGrv* pSonne = store.GibDefGrv()->Finde(CXString("GRAVITATOR.YSONNE"));
    const CXDefAreaGrv* pSoll = soll.Finde(CXString("GRAVITATOR.YSONNE"));
    ASSERT_NE(pSonne, nullptr);
    ASSERT_NE(pSoll, nullptr);
    EXPECT_DOUBLE_EQ(pSonne->dRadius, pSoll->dRadius);
    // The same type in the default store has a larger radius, so the limit really changes the
    // result.
    EXPECT_LT(pSonne->dRadius, obj->GibDefGrv()->Finde(CXString("GRAVITATOR.YSONNE"))->dRadius);
    // The local registry is emptied before it goes out of scope.
    soll.LoescheAlle();
}

TEST_F(CXYphorinAreaObjTest, RebuildKeepsRegistriesAndMarkingsAndDropsPairEvents)
{
    // The registry and marking pointers are kept, and a marking setting is changed, so that after
    // the reset it is clear the same objects survived, not new ones.
    CXDefAreaGrv* grv = obj->GibDefGrv();
    CXDefAreaMbl* mbl = obj->GibDefMbl();
    CXMarks* marks = obj->GibMarks();
    marks->bSpur = 1;
    Koerper("g");
    obj->MeldePaarEreignis(1u, 2u, 3);

    // A reset with renewal empties the objects and the pair-event queue but keeps both registries
    // with all their types and the markings with their settings.
    obj->LoescheAlles(true);
    EXPECT_TRUE(obj->lstGrv.empty());
    EXPECT_TRUE(obj->lstPaarEreignisse.empty());
    EXPECT_EQ(obj->GibDefGrv(), grv);
    EXPECT_EQ(grv->Anzahl(), 58);
    EXPECT_EQ(obj->GibDefMbl(), mbl);
    EXPECT_EQ(mbl->pDefinitionen.size(), 43u);
    EXPECT_EQ(obj->GibMarks(), marks);
    EXPECT_EQ(marks->bSpur, 1);

    // Emptied for good, the store drops its parts but keeps its registries.
    obj->LoescheAlles(false);
    EXPECT_EQ(obj->GibMarks(), nullptr);
    EXPECT_EQ(obj->GibDefGrv(), grv);
    EXPECT_EQ(obj->GibDefMbl(), mbl);
}

TEST_F(CXYphorinAreaObjTest, SwitchingTheFieldsMarkingsOnMarksTheDefaults)
{
    CXMarks* marks = obj->GibMarks();
    // The first switch-off shows the markings start with both defaults at 0.
    area->SetzeMarkenAktiv(0);
    EXPECT_EQ(area->SindMarkenAktiv(), 0);
    EXPECT_EQ(marks->bMarkiert, 0);
    EXPECT_EQ(marks->bAnzeige1, 0);
    // Switching on sets both defaults on the markings, bMarkiert and bAnzeige1.
    area->SetzeMarkenAktiv(1);
    EXPECT_EQ(area->SindMarkenAktiv(), 1);
    EXPECT_EQ(marks->bMarkiert, 1);
    EXPECT_EQ(marks->bAnzeige1, 1);
    // Switching off leaves the defaults as they are.
    area->SetzeMarkenAktiv(0);
    EXPECT_EQ(marks->bMarkiert, 1);
}

TEST_F(CXYphorinAreaObjTest, LevelResetKeepsObjectsAndThrottleButClearsTheFrameBookkeeping)
{
    // Every field that a level reset either keeps or clears gets a non-default value, so each
    // expectation below tells which group the field belongs to.
    CXAreaGrv* g = Koerper("g");
    obj->lEffektSperre = 4;
    obj->lZerfallZaehler = 2;
    obj->lFortschritt[0] = 50;
    obj->bEreignis[9] = 1;
    obj->dStatistik[0] = 0.3;
    obj->dStatistik[17] = 9.0;
    obj->dAbschnittZeit[2] = 1.5;
    obj->aMarkCache[CXYphorinAreaObj::klMarkePlanet] = {g->Id(), g};
    obj->lEreignisZaehler[4] = 3;
    obj->lAnzahlLebendig = 12;
    obj->ulInnenId = g->Id();
    obj->lInnenRest = 1;
    obj->ulGewaehltId = 5;
    obj->MeldePaarEreignis(1u, 2u, 3);
    obj->pkBezug.SetzeXY(5.0, 6.0);
    obj->pkBezug.lArt = 3;
    area->lLetzterLeerlauf = 3;
    // The bearings name bodies by id; the ids restart with the next level.
    auto* peil = static_cast<CXPeilMessung*>(obj->ErzeugePeilMessung());
    ASSERT_EQ(peil->SchaltePeilung(static_cast<std::int32_t>(g->Id()), 1, 7, 1), 1);
    peil->bPeilAnzeige = 1;

    // SetzeLevelZurueck is the narrow reset: objects, throttle, decay counter, progress, event
    // flags and pair events stay.
    obj->SetzeLevelZurueck();

    // The bearing list object and its display flag survive, but its entries are emptied.
    EXPECT_EQ(obj->GibPeilMessung(), peil) << "the list stays";
    EXPECT_TRUE(peil->lstPeilungen.empty());
    EXPECT_EQ(peil->bPeilAnzeige, 1);

    EXPECT_EQ(obj->lstGrv.size(), 1u);
    EXPECT_EQ(obj->lEffektSperre, 4);
    EXPECT_EQ(obj->lZerfallZaehler, 2);
    EXPECT_EQ(obj->lFortschritt[0], 50);
    EXPECT_EQ(obj->bEreignis[9], 1);
    EXPECT_EQ(obj->lstPaarEreignisse.size(), 1u);
    // Statistics return to 1.0 at index 0 and 0 elsewhere, section times go to 0, cache pointers
    // are cleared, counters and ids are zeroed, the reference point goes back to (-1, -1), and the
    // area's idle meter is reset to 25.
    EXPECT_DOUBLE_EQ(obj->dStatistik[0], 1.0);
    EXPECT_DOUBLE_EQ(obj->dStatistik[17], 0.0);
    EXPECT_DOUBLE_EQ(obj->dAbschnittZeit[2], 0.0);
    EXPECT_EQ(obj->aMarkCache[CXYphorinAreaObj::klMarkePlanet].pObjekt, nullptr);
    EXPECT_EQ(obj->lEreignisZaehler[4], 0);
    EXPECT_EQ(obj->lAnzahlLebendig, 0);
    EXPECT_EQ(obj->ulInnenId, 0u);
    EXPECT_EQ(obj->lInnenRest, 0);
    EXPECT_EQ(obj->ulGewaehltId, 0u);
    EXPECT_DOUBLE_EQ(obj->pkBezug.dX, -1.0);
    EXPECT_EQ(obj->pkBezug.lArt, 0);
    EXPECT_EQ(area->lLetzterLeerlauf, 25);
}

TEST(CXYphorinAreaObjOhneAreaTest, FactoryStoreHasNoPartsAndResetsWithoutAnOwner)
{
    // A store built without an area has no owner, no command list, no registries, no markings and
    // no selection, and its world tick reads 0.
    CXYphorinAreaObj obj;
    EXPECT_EQ(obj.pBesitzer, nullptr);
    EXPECT_EQ(obj.pKommandos, nullptr);
    EXPECT_EQ(obj.pDefGrv, nullptr);
    EXPECT_EQ(obj.pDefMbl, nullptr);
    EXPECT_EQ(obj.pMarks, nullptr);
    EXPECT_EQ(obj.pAuswahl, nullptr);
    EXPECT_EQ(obj.GibWeltTakt(), 0u);

    auto* g = new CXAreaGrv();
    g->lId = 9;
    ASSERT_TRUE(obj.FuegeGrvHinzu(g));
    // The level reset works without an owner and keeps the body.
    obj.SetzeLevelZurueck();
    EXPECT_EQ(obj.lstGrv.size(), 1u);
    // Even with renewal requested, the ownerless store empties its lists but gets no command list.
    obj.LoescheAlles(true);
    EXPECT_TRUE(obj.lstGrv.empty());
    EXPECT_EQ(obj.pKommandos, nullptr);
}

// ---------------------------------------------------------------- archive record

TEST_F(CXYphorinAreaObjTest, RecordStartsWithTheBaseFieldsAndTheEventFlags)
{
    // Little-endian 0x01020304 makes the byte order of the first field visible, and flag 31 gets a
    // value no other flag has.
    obj->ulGewaehltId = 0x01020304u;
    obj->bErscheinen = 0;
    obj->bEreignis[31] = 7;
    CXMemoryS aus;
    obj->Schreibe(aus);
    const std::string& b = aus.Bytes();
    ASSERT_GT(b.size(), 40u);
    // The record begins with the 4-byte selected id followed by one byte for bErscheinen.
    EXPECT_EQ(b.substr(0, 5), std::string("\x04\x03\x02\x01\x00", 5));
    // The event flags follow from offset 5 at one byte each, so flags 1 to 5 read 1 from
    // construction and flag 31 lands at offset 36.
    EXPECT_EQ(b.substr(5, 5), std::string("\1\1\1\1\1", 5));
    EXPECT_EQ(b[5 + 31], 7);
}

// Every field at its offset and width: a swap of two fields of the same
// width in writer and reader alike would still round-trip.
TEST_F(CXYphorinAreaObjTest, RecordLaysOutEveryFieldAtItsOffset)
{
    // Encodes a 32-bit value as four little-endian bytes.
    auto i32 = [](std::int32_t v)
    {
        std::string b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
        return b;
    };
    // Uses the stream's own double encoding, so the test makes no assumption about how a double is
    // laid out.
    auto f64 = [](double v)
    {
        CXMemoryS s;
        s.PutDouble(v);
        return s.Bytes();
    };

    // Each field gets a distinct value, so any field written at the wrong offset or width changes
    // the bytes.
    obj->ulGewaehltId = 0x0A0B0C0Du;
    obj->bErscheinen = 0;
    for (int i = 0; i < CXYphorinAreaObj::klEreignisFlaggenAnzahl; ++i)
        obj->bEreignis[i] = static_cast<std::uint8_t>(100 + i);
    obj->lFortschritt[0] = 50;
    obj->lFortschritt[1] = 100;
    obj->bAlleMblMarkiert = 2;
    obj->bAlleGrvMarkiert = 3;
    obj->lZerfallZaehler = 11;
    obj->lEffektSperre = 12;
    for (int i = 0; i < CXYphorinAreaObj::klEreignisZaehlerAnzahl; ++i)
        obj->lEreignisZaehler[i] = 21 + i;
    for (int i = 0; i < CXYphorinAreaObj::klMarkenAnzahl; ++i)
        obj->aMarkCache[i].ulId = 31u + static_cast<std::uint32_t>(i);
    for (int i = 0; i < CXYphorinAreaObj::klStatistikAnzahl; ++i)
        obj->dStatistik[i] = 0.25 * (i + 1);
    obj->pkBezug.SetzeXY(7.0, 8.0);
    obj->MeldePaarEreignis(41u, 42u, -43);

    CXMemoryS aus;
    obj->Schreibe(aus);
    const std::string& b = aus.Bytes();

    // Header order: id (4), appear flag (1), 32 flags, two progress ints, the two mark bytes,
    // decay counter, throttle, 9 event counters, 5 mark-cache ids (pointers are not written), 18
    // doubles, then the reference point in its own encoding.
    std::string kopf = i32(0x0A0B0C0D) + std::string(1, '\0');
    for (int i = 0; i < 32; ++i)
        kopf += static_cast<char>(100 + i);
    kopf += i32(50) + i32(100) + std::string("\2\3", 2) + i32(11) + i32(12);
    for (int i = 0; i < 9; ++i)
        kopf += i32(21 + i);
    for (int i = 0; i < 5; ++i)
        kopf += i32(31 + i);
    for (int i = 0; i < 18; ++i)
        kopf += f64(0.25 * (i + 1));
    CXMemoryS punkt;
    obj->pkBezug.Schreibe(punkt);
    kopf += punkt.Bytes();
    // 4 + 1 + 32 + 8 + 2 + 8 + 36 + 20 + 144 = 255 bytes before the point.
    ASSERT_EQ(kopf.size(), 255u + punkt.Bytes().size());

    // Six empty lists, the pair-event queue, then the parts: markings, the
    // two registries and the selection present; bearings and previews absent;
    // the emitter store with five empty lists, turn 0 and idle copy 0; the
    // command list present and empty; no gravity-field map.
    std::string rest;
    // Each of the six object lists is written as a count of 0; the pair-event queue has count 1,
    // then id, partner and code.
    for (int i = 0; i < 6; ++i)
        rest += i32(0);
    rest += i32(1) + i32(41) + i32(42) + i32(-43);
    CXMemoryS teile;
    // A present part is written as 1, the length of its class name, the name and then its own
    // data, as checked for CXMarks.
    SchreibeObjekt(teile, obj->pMarks);
    SchreibeObjekt(teile, obj->pDefGrv);
    SchreibeObjekt(teile, obj->pDefMbl);
    ASSERT_EQ(teile.Bytes().substr(0, 4 + 4 + 7), i32(1) + i32(7) + "CXMarks");
    SchreibeObjekt(teile, obj->pAuswahl);
    rest += teile.Bytes();
    // The two parts that were never created are written as 0; the emitter store follows with its
    // name and seven zeros (five empty lists, turn 0, idle copy 0).
    for (int i = 0; i < 2; ++i)
        rest += i32(0);
    rest += i32(1) + i32(8) + "CXAnimCo";
    for (int i = 0; i < 7; ++i)
        rest += i32(0);
    // The command list is present with a count of 0, and the final 0 stands for the missing
    // gravity-field map.
    rest += i32(1) + i32(9) + "CXaKmmnds" + i32(0);
    rest += i32(0);

    EXPECT_EQ(b, kopf + rest);
}

TEST_F(CXYphorinAreaObjTest, NullListEntryIsWrittenAsZeroAndReadBackAsNothing)
{
    // A null entry in the buoy list is written as 0; it is cleared again straight after writing so
    // the fixture store never handles it.
    obj->lstBoj.push_back(nullptr);
    CXMemoryS aus;
    obj->Schreibe(aus);
    obj->lstBoj.clear();

    CXYphorinArea zweite;
    zweite.pObjekte = new CXYphorinAreaObj(&zweite);
    CXMemoryL ein(aus.Bytes());
    // Reading skips the 0 entry, leaves the buoy list empty and uses up the whole record without
    // failing.
    zweite.pObjekte->Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_TRUE(zweite.pObjekte->lstBoj.empty());
    EXPECT_EQ(ein.BytesLeft(), 0);
}

TEST_F(CXYphorinAreaObjTest, RecordRoundTripsScalarsAndPairEvents)
{
    // Values that differ from the constructor defaults, so that a field which is not read back
    // would show as a mismatch.
    obj->ulGewaehltId = 77;
    obj->bErscheinen = 0;
    obj->bEreignis[0] = 0;
    obj->bEreignis[20] = 1;
    obj->lFortschritt[1] = 100;
    obj->bAlleMblMarkiert = 1;
    obj->lZerfallZaehler = 3;
    obj->lEffektSperre = 6;
    obj->lEreignisZaehler[8] = -2;
    obj->aMarkCache[CXYphorinAreaObj::klMarkeMbl].ulId = 123456;
    for (int i = 0; i < CXYphorinAreaObj::klStatistikAnzahl; ++i)
        obj->dStatistik[i] = i * 0.5 - 1.0;
    obj->pkBezug.SetzeXY(8.0, 9.0);
    obj->pkBezug.lArt = 4;
    obj->MeldePaarEreignis(11u, 22u, 3);
    // An id near the top of the unsigned range checks that pair-event ids are read back without
    // sign loss.
    obj->MeldePaarEreignis(0xFFFFFFF0u, 5u, -1);

    CXMemoryS aus;
    obj->Schreibe(aus);

    CXYphorinArea zweite;
    zweite.pObjekte = new CXYphorinAreaObj(&zweite);
    CXYphorinAreaObj& neu = *zweite.pObjekte;
    CXMemoryL ein(aus.Bytes());
    neu.Lies(ein);
    ASSERT_FALSE(ein.Failed());
    EXPECT_EQ(ein.BytesLeft(), 0);

    EXPECT_EQ(neu.ulGewaehltId, 77u);
    EXPECT_EQ(neu.bErscheinen, 0);
    EXPECT_EQ(neu.bEreignis[0], 0);
    EXPECT_EQ(neu.bEreignis[20], 1);
    EXPECT_EQ(neu.lFortschritt[1], 100);
    EXPECT_EQ(neu.bAlleMblMarkiert, 1);
    EXPECT_EQ(neu.lZerfallZaehler, 3);
    EXPECT_EQ(neu.lEffektSperre, 6);
    EXPECT_EQ(neu.lEreignisZaehler[8], -2);
    // The mark-cache id comes back, but its pointer stays null because no object with that id
    // exists in the new store.
    EXPECT_EQ(neu.aMarkCache[CXYphorinAreaObj::klMarkeMbl].ulId, 123456u);
    EXPECT_EQ(neu.aMarkCache[CXYphorinAreaObj::klMarkeMbl].pObjekt, nullptr);
    for (int i = 0; i < CXYphorinAreaObj::klStatistikAnzahl; ++i)
        EXPECT_DOUBLE_EQ(neu.dStatistik[i], i * 0.5 - 1.0);
    EXPECT_DOUBLE_EQ(neu.pkBezug.dX, 8.0);
    EXPECT_EQ(neu.pkBezug.lArt, 4);
    ASSERT_EQ(neu.lstPaarEreignisse.size(), 2u);
    EXPECT_EQ(neu.lstPaarEreignisse.front().ulId, 11u);
    EXPECT_EQ(neu.lstPaarEreignisse.back().ulId, 0xFFFFFFF0u);
    EXPECT_EQ(neu.lstPaarEreignisse.back().lCode, -1);
    // The command list was read in place and belongs to the new store.
    ASSERT_NE(neu.pKommandos, nullptr);
    EXPECT_EQ(neu.pKommandos->pBesitzer, &neu);
}

// Every owned part read from the record belongs to the reading store, also
// when the class factory made the part (a store from the factory has none).
TEST_F(CXYphorinAreaObjTest, EveryPartReadFromTheRecordPointsAtTheReadingStore)
{
    // The optional parts are created so the record holds every part; pAnimCo already exists from
    // construction.
    obj->ErzeugePeilMessung();
    obj->ErzeugeGrvFlugbahn();
    obj->ErzeugeGravFeld();
    ASSERT_NE(obj->pPeilMessung, nullptr);
    ASSERT_NE(obj->pFlugbahn, nullptr);
    ASSERT_NE(obj->pAnimCo, nullptr);
    ASSERT_NE(obj->pGravFeld, nullptr);

    CXMemoryS aus;
    obj->Schreibe(aus);

    // The store from the factory starts with no parts at all, so every part checked below was made
    // while reading the record.
    std::unique_ptr<CXObjekt> roh(CXObjekt::CreateByName("CXYphorinAreaObj"));
    auto* neu = dynamic_cast<CXYphorinAreaObj*>(roh.get());
    ASSERT_NE(neu, nullptr);
    CXMemoryL ein(aus.Bytes());
    neu->Lies(ein);
    ASSERT_FALSE(ein.Failed());
    EXPECT_EQ(ein.BytesLeft(), 0);

    CXMarks* marks = neu->pMarks;
    auto* wahl = dynamic_cast<CXAuswahl*>(neu->pAuswahl);
    auto* peil = dynamic_cast<CXPeilMessung*>(neu->pPeilMessung);
    auto* bahn = dynamic_cast<CXGrvFlugbahn*>(neu->pFlugbahn);
    auto* emitter = dynamic_cast<CXAnimCo*>(neu->pAnimCo);
    auto* feld = dynamic_cast<CXGravFeld*>(neu->pGravFeld);
    ASSERT_NE(marks, nullptr);
    ASSERT_NE(neu->pDefGrv, nullptr);
    ASSERT_NE(neu->pDefMbl, nullptr);
    ASSERT_NE(wahl, nullptr);
    ASSERT_NE(peil, nullptr);
    ASSERT_NE(bahn, nullptr);
    ASSERT_NE(emitter, nullptr);
    ASSERT_NE(neu->pKommandos, nullptr);
    ASSERT_NE(feld, nullptr);
    // Each part's back-pointer must name the reading store, not the store that wrote the record.
    EXPECT_EQ(marks->pRegister, neu);
    EXPECT_EQ(neu->pDefGrv->pBesitzer, neu);
    EXPECT_EQ(neu->pDefMbl->pBesitzer, neu);
    EXPECT_EQ(wahl->pRegister, neu);
    EXPECT_EQ(peil->pRegister, neu);
    EXPECT_EQ(bahn->pObjekte, neu);
    EXPECT_EQ(emitter->pBesitzer, neu);
    EXPECT_EQ(neu->pKommandos->pBesitzer, neu);
    EXPECT_EQ(feld->pBesitzer, neu);
}

TEST_F(CXYphorinAreaObjTest, RecordRoundTripsTheObjectListsInTheirOrder)
{
    // The test is skipped if the factory cannot rebuild any of the classes that appear in this
    // record.
    for (const char* name : {"CXAreaGrv", "CXAreaMbl", "CXAreaKug", "CXAreaBoj", "CXKmmnd"})
        if (!FabrikKennt(name))
            GTEST_SKIP() << "the class factory does not know " << name << " yet";

    // Three bodies, two ships, a cannon ball, a particle, a buoy and one command, with the planet
    // slot of the mark cache pointing at Venus.
    Koerper("Merkur");
    CXAreaGrv* venus = Koerper("Venus");
    Koerper("Erde");
    Schiff("S1");
    Schiff("S2");
    Kugel(101);
    Kugel(10002);
    Boje();
    obj->aMarkCache[CXYphorinAreaObj::klMarkePlanet] = {venus->Id(), venus};
    auto* k = new CXKmmnd();
    k->lFaellig = 99;
    obj->pKommandos->FuegeHinzu(k);

    CXMemoryS aus;
    obj->Schreibe(aus);

    // The reader is a store without an area, so whatever it holds comes from the record alone.
    CXYphorinAreaObj neu;
    CXMemoryL ein(aus.Bytes());
    neu.Lies(ein);
    ASSERT_FALSE(ein.Failed());
    // Lists come back in the written order, newest first, and only the cannon ball gets a map
    // entry again.
    EXPECT_EQ(Namen(neu.lstGrv), (Texte{"Erde", "Venus", "Merkur"}));
    EXPECT_EQ(Namen(neu.lstMbl), (Texte{"S2", "S1"}));
    ASSERT_EQ(neu.lstKug.size(), 2u);
    EXPECT_EQ(neu.lstKug.front()->Typ(), 10002);
    EXPECT_EQ(neu.mapKug.size(), 1u);
    EXPECT_EQ(neu.lstBoj.size(), 1u);
    EXPECT_EQ(neu.FindeGrvNachId(venus->Id())->sName, "Venus");
    // After reading, the cached id is linked to the new Venus object, not to the old pointer.
    EXPECT_EQ(neu.aMarkCache[CXYphorinAreaObj::klMarkePlanet].pObjekt, neu.FindeGrvNachId(venus->Id()));
    ASSERT_NE(neu.pKommandos, nullptr);
    EXPECT_EQ(neu.pKommandos->pBesitzer, &neu);
    ASSERT_EQ(neu.pKommandos->Anzahl(), 1);
    // The command is read back into a list owned by the new store, keeping its lFaellig value of
    // 99.
    EXPECT_EQ(neu.pKommandos->pListe->front()->lFaellig, 99);
}

} // namespace
