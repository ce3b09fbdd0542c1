// Landing list: registering landings on a host, releasing every landed ship
// at once, single take-offs (also of a landed ship another ship touches),
// and the archive record with its -1 for no list.

#include "physics/CXLandung.h"

#include "foundation/CXBinOStream.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

// Writes each value with PutInt in the order given, so an expected archive record is built the
// same way CXLandung::Schreibe writes its own.
std::string Bytes(std::initializer_list<std::int32_t> werte)
{
    CXMemoryS ms;
    for (std::int32_t w : werte)
        ms.PutInt(w);
    return ms.Bytes();
}

// Copies the landing list in its order. A missing list and an empty list both give an empty
// vector, so a test that must tell them apart also compares pGelandet with nullptr.
std::vector<std::int32_t> Ids(const CXLandung& l)
{
    return l.pGelandet ? std::vector<std::int32_t>(l.pGelandet->begin(), l.pGelandet->end())
                       : std::vector<std::int32_t>{};
}

class CXLandungTest : public ::testing::Test
{
protected:
    // Bodies are owned by the area's store.
    CXAreaGrv* Wirt()
    {
        // The host is made a planet through lTyp. Its area pointer is what ties it to the store
        // that later frees it.
        auto* p = new CXAreaGrv(a.Zeiger(), CXString("PLANET.NORMAL"), 30.0, 1.0);
        p->lTyp = CXAreaGrv::klPlanet;
        return p;
    }
    CXAreaMbl* Schiff()
    {
        // Sets every flag that landing should clear (auto-turn, direction 2.5, motion, trail kinds
        // 1 and 2). It also sets trail kind 3, which landing must leave, so each test can see
        // exactly what Lande changed.
        auto* p = new CXAreaMbl(a.Zeiger(), 0, CXString("PINASSE"));
        p->lTyp = 1001;
        p->ErzeugeMark();
        p->bAutoDreh = 1;
        p->dRichtung = 2.5;
        p->bBewegen = 1;
        p->pMark->bSpurArt1 = 1;
        p->pMark->bSpurArt2 = 1;
        p->pMark->bSpurArt3 = 1;
        return p;
    }
    static std::int32_t Id(const CXMobGeo* p) { return static_cast<std::int32_t>(p->Id()); }

    KoerperArea a;
};

TEST_F(CXLandungTest, DefaultsHaveNoListAndNoHost)
{
    CXLandung l;
    EXPECT_EQ(l.sKlassenName, "CXLandung");
    EXPECT_EQ(l.pGelandet, nullptr);
    EXPECT_EQ(l.pWirt, nullptr);

    CXAreaGrv* wirt = Wirt();
    l.pWirt = wirt;
    l.Lande(Schiff());
    // SetzeVorgaben is called while a list is held, to show that it frees the list and also drops
    // the host.
    l.SetzeVorgaben();
    EXPECT_EQ(l.pGelandet, nullptr) << "a held list is freed";
    EXPECT_EQ(l.pWirt, nullptr);
}

TEST_F(CXLandungTest, LandingHoldsTheShipOnItsHost)
{
    CXAreaGrv* wirt = Wirt();
    CXAreaMbl* s1 = Schiff();
    CXAreaMbl* s2 = Schiff();
    CXLandung l;
    l.pWirt = wirt;

    EXPECT_TRUE(l.Lande(s1));
    EXPECT_EQ(s1->lGelandetAufId, Id(wirt));
    EXPECT_EQ(s1->bAutoDreh, 0);
    EXPECT_EQ(s1->dRichtung, 0.0);
    EXPECT_EQ(s1->bBewegen, 0);
    EXPECT_EQ(s1->pMark->bSpurArt1, 0);
    EXPECT_EQ(s1->pMark->bSpurArt2, 0);
    EXPECT_EQ(s1->pMark->bSpurArt3, 1) << "other trail kinds stay";
    EXPECT_EQ(s2->bBewegen, 1) << "the other ship is untouched";

    EXPECT_TRUE(l.Lande(s2));
    // Landing s1 a second time is accepted and appended: Lande does not look for duplicates.
    EXPECT_TRUE(l.Lande(s1));
    EXPECT_EQ(Ids(l), (std::vector<std::int32_t>{Id(s1), Id(s2), Id(s1)})) << "landing order, repeats kept";
}

TEST_F(CXLandungTest, LandingWithoutHostOrBodyChangesNothing)
{
    CXAreaMbl* s = Schiff();
    CXLandung ohneWirt;
    // Without a host, Lande returns false and neither builds a list nor touches the ship's host
    // id, motion, direction or trail flags.
    EXPECT_FALSE(ohneWirt.Lande(s));
    EXPECT_EQ(ohneWirt.pGelandet, nullptr);
    EXPECT_EQ(s->lGelandetAufId, 0);
    EXPECT_EQ(s->bBewegen, 1);
    EXPECT_EQ(s->dRichtung, 2.5);
    EXPECT_EQ(s->pMark->bSpurArt1, 1);

    CXLandung ohneKoerper;
    ohneKoerper.pWirt = Wirt();
    EXPECT_FALSE(ohneKoerper.Lande(nullptr));
    EXPECT_EQ(ohneKoerper.pGelandet, nullptr);
}

TEST_F(CXLandungTest, ALandedBodyWithoutMarkingsStillLands)
{
    // This body gets no ErzeugeMark call, so pMark stays null and Lande must skip the trail flags
    // yet still stop its motion.
    auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
    ASSERT_EQ(s->pMark, nullptr);
    CXLandung l;
    l.pWirt = Wirt();
    EXPECT_TRUE(l.Lande(s));
    EXPECT_EQ(s->bBewegen, 0);
}

TEST_F(CXLandungTest, ReleasingAllClearsTheHostIdOfEveryListedShip)
{
    CXAreaGrv* wirt = Wirt();
    CXAreaGrv* andererKoerper = Wirt();
    CXAreaMbl* s1 = Schiff();
    CXAreaMbl* s2 = Schiff();
    CXLandung l;
    l.pWirt = wirt;
    l.Lande(s1);
    l.Lande(s2);
    // An id of no object and the id of a body that is no ship.
    l.pGelandet->push_back(4242);
    l.pGelandet->push_back(Id(andererKoerper));
    andererKoerper->lGelandetAufId = 77;

    // LasseAlleStarten resets lGelandetAufId only for ids that resolve to ships. The unknown 4242
    // is skipped and the planet keeps its 77. It then drops the list but keeps the host.
    l.LasseAlleStarten();
    EXPECT_EQ(s1->lGelandetAufId, 0);
    EXPECT_EQ(s2->lGelandetAufId, 0);
    EXPECT_EQ(s1->bBewegen, 0) << "motion is not given back here";
    EXPECT_EQ(andererKoerper->lGelandetAufId, 77) << "only ships are released";
    EXPECT_EQ(l.pGelandet, nullptr);
    EXPECT_EQ(l.pWirt, wirt);

    EXPECT_TRUE(l.Lande(s1)) << "the host can take landings again";
    EXPECT_EQ(Ids(l), std::vector<std::int32_t>{Id(s1)});
}

TEST_F(CXLandungTest, ReleasingAllWithoutListOrHostDoesNothing)
{
    CXAreaMbl* s = Schiff();
    CXLandung ohneListe;
    ohneListe.pWirt = Wirt();
    ohneListe.LasseAlleStarten();
    EXPECT_EQ(ohneListe.pGelandet, nullptr);

    CXLandung ohneWirt;
    // Without a host, LasseAlleStarten does nothing at all: the list is kept and the ship's host
    // id stays 5.
    ohneWirt.pGelandet = new CXLandung::Ids{Id(s)};
    s->lGelandetAufId = 5;
    ohneWirt.LasseAlleStarten();
    EXPECT_EQ(s->lGelandetAufId, 5);
    EXPECT_EQ(Ids(ohneWirt), std::vector<std::int32_t>{Id(s)});
}

TEST_F(CXLandungTest, ATakeOffRemovesOnlyTheFirstEntryOfTheId)
{
    CXAreaMbl* s1 = Schiff();
    CXAreaMbl* s2 = Schiff();
    CXLandung l;
    // Starte returns false when there is no list. Otherwise it removes only the first entry with
    // the id, so {s1, s2, s1} becomes {s2, s1}.
    EXPECT_FALSE(l.Starte(s1->Id())) << "no list";
    l.pWirt = Wirt();
    l.Lande(s1);
    l.Lande(s2);
    l.Lande(s1);
    EXPECT_TRUE(l.Starte(s1->Id()));
    EXPECT_EQ(Ids(l), (std::vector<std::int32_t>{Id(s2), Id(s1)}));
    EXPECT_FALSE(l.Starte(4242));
    EXPECT_EQ(l.Anzahl(), 2);
}

TEST_F(CXLandungTest, TheStoreReleasesTheShipsOfAHostItRemoves)
{
    CXYphorinAreaObj* obj = a.Objekte();
    CXAreaGrv* wirt = Wirt();
    CXAreaMbl* s1 = Schiff();
    CXAreaMbl* s2 = Schiff();
    // RegistriereLandung creates the host's pLandung on first use and points its pWirt back at the
    // host.
    wirt->RegistriereLandung(s1, false);
    wirt->RegistriereLandung(s2, false);
    ASSERT_NE(wirt->pLandung, nullptr);
    EXPECT_EQ(wirt->pLandung->pWirt, wirt);
    EXPECT_EQ(wirt->pLandung->Anzahl(), 2);

    // A removed ship leaves the list; the others are released with the host.
    ASSERT_TRUE(obj->EntferneMbl(s2->Id()));
    EXPECT_EQ(Ids(*wirt->pLandung), std::vector<std::int32_t>{Id(s1)});
    // Removing the host through the store releases the ships still listed, so s1's host id goes
    // back to 0.
    ASSERT_TRUE(obj->EntferneGrv(wirt->Id()));
    EXPECT_EQ(s1->lGelandetAufId, 0);
}

TEST_F(CXLandungTest, ALandedShipTouchedByAnotherShipLiftsOffItsHost)
{
    // A physics object is tied to the area with gravity off, so the collision pass sees only the
    // two ships touching.
    a->pPhysik = new CXSpielPhysik();
    a->pPhysik->VerbindeMitArea(a.Zeiger());
    a->bGravitation = 0;
    CXAreaGrv* wirt1 = Wirt();
    CXAreaGrv* wirt2 = Wirt();
    wirt1->SetzeOrt(CXPunkt(100.0, 100.0));
    wirt2->SetzeOrt(CXPunkt(100.0, 700.0));
    // s1 and s2 touch; s3 stands on s1's host far from both.
    CXAreaMbl* s1 = Schiff();
    CXAreaMbl* s2 = Schiff();
    CXAreaMbl* s3 = Schiff();
    s1->SetzeOrt(CXPunkt(500.0, 400.0));
    // s2 stands exactly one radius from s1, close enough for the pass to count them as touching.
    s2->SetzeOrt(CXPunkt(500.0 + s1->dRadius, 400.0));
    s3->SetzeOrt(CXPunkt(900.0, 100.0));
    wirt1->RegistriereLandung(s1, false);
    wirt2->RegistriereLandung(s2, false);
    wirt1->RegistriereLandung(s3, false);

    // A single collision pass. Both touched ships must leave their hosts' lists and regain motion
    // with landing distance 0, while s3 on wirt1 stays landed.
    a.Objekte()->KollisionsDurchgang();

    ASSERT_GT(s1->lBeruehrZeit, 0) << "the two ships touched";
    for (CXAreaMbl* s : {s1, s2})
    {
        EXPECT_EQ(s->lGelandetAufId, 0);
        EXPECT_EQ(s->bBewegen, 1);
        EXPECT_EQ(s->dLandeAbstand, 0.0);
    }
    EXPECT_EQ(Ids(*wirt1->pLandung), std::vector<std::int32_t>{Id(s3)}) << "only the touched ship left";
    EXPECT_EQ(Ids(*wirt2->pLandung), std::vector<std::int32_t>{});
    EXPECT_EQ(s3->lGelandetAufId, Id(wirt1));
}

TEST_F(CXLandungTest, RecordHoldsTheCountOrMinusOneAndTheIds)
{
    struct Fall
    {
        const char* was;
        // When abheben is set, every landed id is taken off again, which leaves an empty list
        // rather than no list.
        std::vector<std::int32_t> landungen; // ids landed, then taken off
        bool abheben;
        std::string bytes;
    };
    CXAreaMbl* s1 = Schiff();
    CXAreaMbl* s2 = Schiff();
    // The record is -1 when there is no list. Otherwise it is the count followed by the ids in
    // list order: 0 for an emptied list, 2 plus both ids for two landings.
    const Fall faelle[] = {
        {"no landing yet", {}, false, Bytes({-1})},
        {"emptied by take-offs", {Id(s1)}, true, Bytes({0})},
        {"two landed", {Id(s1), Id(s2)}, false, Bytes({2, Id(s1), Id(s2)})},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        CXLandung l;
        l.pWirt = Wirt();
        for (std::int32_t id : f.landungen)
            l.Lande(a.Objekte()->FindeMblNachId(static_cast<std::uint32_t>(id)));
        if (f.abheben)
            for (std::int32_t id : f.landungen)
                l.Starte(static_cast<std::uint32_t>(id));
        CXMemoryS ms;
        l.Schreibe(ms);
        EXPECT_EQ(ms.Bytes(), f.bytes);

        CXLandung gelesen;
        // The reader starts with a list holding 99, to show that Lies replaces any list it already
        // has rather than appending to it.
        gelesen.pGelandet = new CXLandung::Ids{99};
        CXMemoryL ml(ms.Bytes());
        gelesen.Lies(ml);
        EXPECT_FALSE(ml.Failed());
        EXPECT_EQ(ml.BytesLeft(), 0);
        // Whether a list exists at all must survive the round trip, not only its contents.
        EXPECT_EQ(gelesen.pGelandet == nullptr, l.pGelandet == nullptr);
        EXPECT_EQ(Ids(gelesen), Ids(l));
        EXPECT_EQ(gelesen.pWirt, nullptr) << "the host is not archived";
    }
}

TEST_F(CXLandungTest, ACountBeyondTheRecordFailsTheStreamWithoutAList)
{
    CXLandung l;
    // The count 1000000 promises far more ids than the single 7 that follows. Lies must fail the
    // stream and leave no list behind.
    CXMemoryL ml(Bytes({1000000, 7}));
    l.Lies(ml);
    EXPECT_TRUE(ml.Failed());
    EXPECT_EQ(l.pGelandet, nullptr);
}

} // namespace
