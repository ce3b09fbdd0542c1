/*
 * Tests the wait on the distance between the owner and a named ship, plus related waits that use
 * the same two-ship setup: collision, inside, objects or no objects within a contracted radius,
 * cannon-ball hits and radar detection. SetUp makes two ships of radius 15 from one definition,
 * names them, and sets event slot 4 of the object store to 1 so a test can tell whether a task
 * cleared it. Lauf moves the target along x, runs one frame per distance and collects
 * bAufgabeAktiv, and most tests compare that per-frame list. Some tests also read what the tasks
 * write into the store: ulAussenId, ulInnenId and lAussenRest.
 */
#include "tasks/CXAfgb_WartenAufAusserhalb.h"

#include "support/SchiffArea.h"
#include "tasks/CXAfgb_WartenAufImA1Radar.h"
#include "tasks/CXAfgb_WartenAufInnerhalb.h"
#include "tasks/CXAfgb_WartenAufKKugTreffer.h"
#include "tasks/CXAfgb_WartenAufKeineObjekteInnerhalb.h"
#include "tasks/CXAfgb_WartenAufKollision.h"
#include "tasks/CXAfgb_WartenAufObjekteInnerhalb.h"
#include "tasks/CXAufgaben.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Waits on the distance between two ships: the owner at the origin and a
// second ship placed by the test.
class CXAfgb_WartenAufAusserhalbTest : public ::testing::Test
{
protected:
    SchiffArea a;
    CXAreaMbl* selbst = nullptr;
    CXAreaMbl* ziel = nullptr;

    void SetUp() override
    {
        CXDefAreaMbl* d = a.NeueDefinition("LEER");
        d->SetzeTyp(1020);
        a.Registriere(d);
        selbst = a.Schiff("LEER");
        ziel = a.Schiff("LEER");
        ASSERT_NE(selbst, nullptr);
        ASSERT_NE(ziel, nullptr);
        selbst->SetzeName("Selbst");
        ziel->SetzeName("Ziel");
        // Radius 15 each: apart beyond 30.
        ASSERT_DOUBLE_EQ(selbst->Radius(), 15.0);
        // Starts at 1 so a task that ends with bErfolg 0 shows up as a 0 here.
        a.Objekte()->bEreignis[4] = 1;
    }

    // Distances are between centres along x. With radius 15 on each ship, 40 counts as apart and
    // 20 as touching.
    void Abstand(double d) { ziel->SetzeOrt(CXPunkt(d, 0.0)); }

    // Runs the task for the distances, one frame each; the frames in which
    // the task was still armed afterwards.
    std::vector<int> Lauf(CXAfgb& t, std::initializer_list<double> abstaende)
    {
        // One entry per distance, in order, so an entry's index in the result is the frame number
        // minus one.
        std::vector<int> v;
        for (double d : abstaende)
        {
            Abstand(d);
            t.FuehreAus(selbst);
            v.push_back(t.bAufgabeAktiv);
        }
        return v;
    }
};

TEST_F(CXAfgb_WartenAufAusserhalbTest, EndsOnTheSecondFrameApartAndATouchRestartsTheCount)
{
    CXAfgb_WartenAufAusserhalb w;
    w.sObjekt = "Ziel";
    // Trace: 40 apart, 20 touching restarts the count, then 40 and 40 end the wait on the second
    // frame apart in a row. Afterwards the store holds the owner in ulAussenId and 1 in
    // lAussenRest.
    EXPECT_EQ(Lauf(w, {40.0, 20.0, 40.0, 40.0}), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(a.Objekte()->ulAussenId, selbst->Id()) << "the owner goes into the second slot";
    EXPECT_EQ(a.Objekte()->lAussenRest, 1);
    EXPECT_EQ(a.Objekte()->bEreignis[4], 1);
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, CountsOfZeroEndInTheFirstOrSecondFrameApart)
{
    CXAfgb_WartenAufAusserhalb w;
    w.sObjekt = "Ziel";
    // With both counts at 0, the first frame apart ends the wait. With only lStartZahl at 0, the
    // second frame does. A touch first does not delay that, because the touch reloads the count
    // from lStartZahl, which is 0.
    w.lStartZahl = 0;
    w.lRestZahl = 0;
    EXPECT_EQ(Lauf(w, {40.0}), (std::vector<int>{0}));
    CXAfgb_WartenAufAusserhalb v;
    v.sObjekt = "Ziel";
    v.lStartZahl = 0;
    EXPECT_EQ(Lauf(v, {40.0, 40.0}), (std::vector<int>{1, 0}));
    CXAfgb_WartenAufAusserhalb u;
    u.sObjekt = "Ziel";
    u.lStartZahl = 0;
    EXPECT_EQ(Lauf(u, {20.0, 40.0}), (std::vector<int>{1, 0}));
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, FailedSuccessFlagIsAndedIntoTheLevel)
{
    CXAfgb_WartenAufAusserhalb w;
    w.sObjekt = "Ziel";
    // With bErfolg 0, ending the wait also clears event slot 4, because the flag is combined into
    // the level by AND.
    w.bErfolg = 0;
    Lauf(w, {40.0, 40.0});
    EXPECT_EQ(w.bAufgabeAktiv, 0);
    EXPECT_EQ(a.Objekte()->bEreignis[4], 0);
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, InactiveOwnerOrMissingObjectDoesNothing)
{
    CXAfgb_WartenAufAusserhalb w;
    // An unknown name keeps the wait armed and leaves the status empty. For v, an inactive owner
    // (bAktiv 0) never ends the wait either, even with the target apart.
    w.sObjekt = "Niemand";
    EXPECT_EQ(Lauf(w, {40.0, 40.0, 40.0}), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(w.sStatus.IsEmpty());
    CXAfgb_WartenAufAusserhalb v;
    v.sObjekt = "Ziel";
    selbst->bAktiv = 0;
    EXPECT_EQ(Lauf(v, {40.0, 40.0, 40.0}), (std::vector<int>{1, 1, 1}));
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, StoredIdIsKeptWhenTheNameChangesHands)
{
    CXAfgb_WartenAufAusserhalb w;
    w.sObjekt = "Ziel";
    // The first frame stores the target's id in lObjektId. Later frames go by that id, so a second
    // ship named "Ziel" at 100 does not end the wait while the first target stays at 20.
    Lauf(w, {20.0});
    EXPECT_EQ(w.lObjektId, ziel->Id());
    // Another ship takes the name; the task keeps watching the first.
    CXAreaMbl* zwei = a.Schiff("LEER");
    zwei->SetzeName("Ziel");
    zwei->SetzeOrt(CXPunkt(100.0, 0.0));
    EXPECT_EQ(Lauf(w, {20.0, 20.0}), (std::vector<int>{1, 1}));
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, StatusShowsTheCounterTextWhileCounting)
{
    CXAfgb_WartenAufAusserhalb w;
    w.sObjekt = "Ziel";
    // Count 3 with one frame apart leaves 2, which appears in both counter fields followed by the
    // owner's name. When the wait runs through the task list, the list copies the status into
    // sStatusText: count 2 after one frame shows 1.
    w.lStartZahl = w.lRestZahl = 3;
    Lauf(w, {40.0});
    EXPECT_EQ(w.sStatus, "<<2>>                <<2>>\n\n\nSelbst");
    CXAufgaben* p = selbst->HoleAufgaben();
    auto* t = new CXAfgb_WartenAufAusserhalb();
    t->sObjekt = "Ziel";
    t->lStartZahl = t->lRestZahl = 2;
    p->HaengeAn(t);
    Abstand(40.0);
    p->FuehreAus();
    EXPECT_EQ(p->sStatusText.Std(), "<<1>>                <<1>>\n\n\nSelbst") << "the interpreter copies the status";
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, CollisionWaitEndsWithinTheRadiiAndHalfTheObjectsSpeed)
{
    CXAfgb_WartenAufKollision k;
    k.sObjekt = "Ziel";
    // Target speed 4: radii 15 + 15 plus half the speed (2) gives 32. At 32 the wait holds and at
    // 31.9 it ends, so the test is strictly below.
    ziel->SetzeGeschwindigkeit(4.0);
    EXPECT_EQ(Lauf(k, {32.0, 31.9}), (std::vector<int>{1, 0}));
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, InsideWaitRecordsItsObjectInTheFirstSlot)
{
    CXAfgb_WartenAufInnerhalb w;
    w.sObjekt = "Ziel";
    // 10 is inside and 16 is not, so the 16 restarts the count; two frames in a row at 10 then end
    // the wait. ulInnenId records the target, and the status is just the owner's name.
    EXPECT_EQ(Lauf(w, {10.0, 16.0, 10.0, 10.0}), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(a.Objekte()->ulInnenId, ziel->Id());
    EXPECT_EQ(w.sStatus, "Selbst");
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, InsideWaitWithSupplyThresholdsNeedsPlantAndEngineToTest)
{
    // Without plant and engine the supplies are not tested and the owner
    // stays active; the threshold lines show zero.
    CXAfgb_WartenAufInnerhalb w;
    // lMunitionMin adds a threshold line to the status. With no plant or engine fitted, that line
    // shows 0 against 10 and the owner stays active.
    w.sObjekt = "Ziel";
    w.lMunitionMin = 10;
    Lauf(w, {10.0});
    EXPECT_EQ(selbst->bAktiv, 1);
    EXPECT_EQ(w.sStatus.Std(), "Selbst\n? WaffenLager  : (0 < 10)");
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, AreaWaitsFindShipsInsideTheContractedRadius)
{
    // Contracted radius 50 puts the target at 40 inside. drin (category 2, type filter 1020) ends
    // on the second frame. keins never ends because the owner is always found. nichts with
    // category -1 finds nothing and ends on the second frame.
    selbst->dRadiusKontrahiert = 50.0;
    CXAfgb_WartenAufObjekteInnerhalb drin;
    drin.lKategorie = 2;
    drin.lTypFilter = 1020;
    EXPECT_EQ(Lauf(drin, {40.0, 40.0}), (std::vector<int>{1, 0}));
    CXAfgb_WartenAufKeineObjekteInnerhalb keins;
    keins.lKategorie = 2;
    // The owner itself lies inside its own radius: a search for ships
    // always finds one.
    EXPECT_EQ(Lauf(keins, {60.0, 60.0, 60.0}), (std::vector<int>{1, 1, 1}));
    CXAfgb_WartenAufKeineObjekteInnerhalb nichts;
    nichts.lKategorie = -1;
    EXPECT_EQ(Lauf(nichts, {40.0, 40.0}), (std::vector<int>{1, 0})) << "category -1 searches nothing";
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, NoShipsInsideWaitLeavesOutShipsOnTheirWayIn)
{
    selbst->dRadiusKontrahiert = 50.0;
    // The owner is still counting down its arrival; the other ship inside
    // the radius is found until it counts down as well.
    selbst->lEinflugWarten = 5;
    CXAfgb_WartenAufKeineObjekteInnerhalb keins;
    keins.lKategorie = 2;
    EXPECT_EQ(Lauf(keins, {40.0, 40.0}), (std::vector<int>{1, 1}));
    EXPECT_EQ(a.Objekte()->ulAussenId, ziel->lId);
    ziel->lEinflugWarten = -3;
    EXPECT_EQ(Lauf(keins, {40.0, 40.0}), (std::vector<int>{1, 0}));
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, HitWaitEndsAtOnceWhenTheHitsAreThereAlready)
{
    // lTreffer already equals lTrefferSoll (3), so the wait ends in its first frame. With
    // lTrefferSoll 5 it stays armed and both counter fields show 2.
    ziel->lTreffer = 3;
    CXAfgb_WartenAufKKugTreffer w;
    w.sObjekt = "Ziel";
    w.lTrefferSoll = 3;
    EXPECT_EQ(Lauf(w, {40.0}), (std::vector<int>{0}));
    CXAfgb_WartenAufKKugTreffer v;
    v.sObjekt = "Ziel";
    v.lTrefferSoll = 5;
    Lauf(v, {40.0});
    EXPECT_EQ(v.bAufgabeAktiv, 1);
    EXPECT_EQ(v.sStatus, "<<2>>                <<2>>\n\n\nSelbst");
}

TEST_F(CXAfgb_WartenAufAusserhalbTest, RadarWaitEndsInTheFrameAfterItsCountOfDetections)
{
    CXAfgb_WartenAufImA1Radar w;
    w.sObjekt = "Ziel";
    // Count 0 with the target detected ends the wait in the first frame. With count 1, the trace
    // detected, not, detected, detected ends only on the second detected frame in a row, because
    // the undetected frame restarts the count.
    w.lStartZahl = w.lRestZahl = 0;
    ziel->SetzeErfasst(1);
    EXPECT_EQ(Lauf(w, {40.0}), (std::vector<int>{0}));
    CXAfgb_WartenAufImA1Radar v;
    v.sObjekt = "Ziel";
    v.lStartZahl = v.lRestZahl = 1;
    ziel->SetzeErfasst(0);
    std::vector<int> spur;
    for (int erfasst : {1, 0, 1, 1})
    {
        ziel->SetzeErfasst(static_cast<std::uint8_t>(erfasst));
        v.FuehreAus(selbst);
        spur.push_back(v.bAufgabeAktiv);
    }
    EXPECT_EQ(spur, (std::vector<int>{1, 1, 1, 0}));
}

} // namespace
