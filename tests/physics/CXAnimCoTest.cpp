/*
 * Tests the emitter store that the test area owns, with a recording effect controller in place of
 * the real one, so each test can read what would have been spawned from `spawns`. The fixture
 * fixes the frame counter at 100, the last idle value at 25 and every random draw at 50, then adds
 * emitters through three helpers with fixed geometry. Each call to `Emittiere` serves one emitter
 * class, chosen by `lReihe`. Other cases cover the 800-emitter cap, trimming under load, the
 * lifetime, type and speed arithmetic of single emitters, drift in `Schritt`, the record written
 * by `Schreibe` and read by `Lies`, and an area reset.
 */
#include "physics/CXAnimCo.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXAnimCoKugExplo.h"
#include "physics/CXAnimCoKugExploFE.h"
#include "physics/CXAnimCoKugExploFI.h"
#include "physics/CXAnimCoKugTrfrGrv.h"
#include "physics/CXAnimCoKugTrfrMbl.h"
#include "support/KoerperArea.h"
#include "support/XploAufnahme.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct CXAnimCoTest : ::testing::Test
{
    KoerperArea area;
    AufnahmeXploCo* xplo = nullptr;
    CXAnimCo* animco = nullptr;

    void SetUp() override
    {
        // The area owns the controller and deletes it.
        xplo = new AufnahmeXploCo(area.Zeiger());
        area->pXploCo = xplo;
        // A last idle value of 25 is above every threshold in the load table below, so tests that
        // leave it alone run with no trimming.
        area->dDetail = 1.0;
        area->lLetzterLeerlauf = 25;
        area->ulBildZaehler = 100;
        // Every draw returns 50 unless a test sets its own draws; the implosion's inward and
        // outward types depend on this value.
        area.dienste.Ziehungen({50.0});
        // This is the store the area made for itself, not a separate one, which lets the reset
        // test compare pointers.
        animco = dynamic_cast<CXAnimCo*>(area.Objekte()->pAnimCo);
        ASSERT_NE(animco, nullptr);
    }

    // The defaults give start frame 0, 2 balls per frame, a rest of 10 and a lifetime base of 30;
    // the round-trip test reads `start` back as `ulStartBild` and `leben` as `lLebenBasis`.
    void FuegeFIHinzu(std::uint32_t start = 0, int proBild = 2, int rest = 10, int leben = 30)
    {
        animco->FuegeKugExploFIHinzu(700001, start, proBild, rest, leben, 4, 20.0, CXPunkt(500, 400), CXPunkt(520, 400),
                                     0.0, 0.0, 2.0, 0.5);
    }
    void FuegeFEHinzu(std::uint32_t start = 0, int proBild = 2, int rest = 10)
    {
        animco->FuegeKugExploFEHinzu(700001, start, proBild, rest, 30, 4, 0, 1, 20.0, CXPunkt(500, 400),
                                     CXPunkt(520, 400), 0.0, 0.0, 2.0, 0.5);
    }
    // A true `mbl` fills `pTrfrMbl` and false fills `pTrfrGrv`. `naechstes` becomes
    // `ulNaechstesBild` and `intervall` becomes `lIntervall`; `salven` is the number of bursts
    // before the emitter is spent.
    void FuegeTrfrHinzu(bool mbl, std::uint32_t naechstes = 0, int salven = 3, int intervall = 5)
    {
        if (mbl)
            animco->FuegeKugTrfrMblHinzu(700002, naechstes, salven, intervall, 2, CXPunkt(500, 400), CXPunkt(480, 400),
                                         0.0, 0.1, 1.0, 20, 10004, 0.0, 0.0);
        else
            animco->FuegeKugTrfrGrvHinzu(700003, naechstes, salven, intervall, 2, CXPunkt(500, 400), CXPunkt(480, 400),
                                         0.0, 0.1, 1.0, 20, 10004, 0.0, 0.0);
    }
};
}

TEST_F(CXAnimCoTest, StoreHoldsAtMost800Emitters)
{
    // A next frame of 100000 lies far past the counter of 100, so none of these emitters comes due
    // by itself.
    for (int i = 0; i < 800; ++i)
        FuegeTrfrHinzu(true, 100000, 1);
    // The store is full, so this add and the two after it are refused.
    FuegeTrfrHinzu(false, 0, 1);
    FuegeFIHinzu();
    FuegeFEHinzu();
    EXPECT_EQ(animco->GibAnzahl(), 800);
    EXPECT_TRUE(animco->pTrfrGrv->empty());
    // One spent emitter makes room for the next.
    animco->pTrfrMbl->front()->ulNaechstesBild = 0;
    // Turn 4 serves the mobile hit list; its front emitter is now due and, with one salvo, is
    // removed after firing, which frees one place.
    animco->lReihe = 4;
    EXPECT_EQ(animco->Emittiere(), 1);
    EXPECT_EQ(animco->GibAnzahl(), 799);
    FuegeFIHinzu();
    EXPECT_EQ(animco->GibAnzahl(), 800);
}

TEST_F(CXAnimCoTest, ClassesTakeTurnsOneCallInSixIdle)
{
    EXPECT_EQ(animco->Emittiere(), 0);
    EXPECT_EQ(animco->lReihe, 0); // an empty store keeps its turn
    FuegeFIHinzu();
    FuegeFEHinzu();
    FuegeTrfrHinzu(true);
    FuegeTrfrHinzu(false);
    auto* burst = new CXAnimCoKugExplo();
    burst->lProBild = 1;
    burst->lRest = 10;
    animco->pExplo->push_back(burst);
    // Turn 0 implosion, 1 nothing, 2 ball burst, 3 explosion, 4 ship hit,
    // 5 body hit, then implosion again.
    const int erwartet[] = {1, 0, 1, 1, 1, 1, 1};
    // A draw of 50 is not above 50: the implosion's inward type is 10008.
    const int typen[][2] = {{10008, 10003}, {0, 0}, {0, 0}, {10003, 10000}, {10004, 0}, {10004, 0}, {10008, 10003}};
    // Seven calls cover the full cycle of six turns plus the wrap back to turn 0.
    for (int i = 0; i < 7; ++i)
    {
        SCOPED_TRACE(i);
        xplo->spawns.clear();
        // Each call serves one class and moves the turn on; turn 1 serves none, so it returns 0
        // and records nothing.
        EXPECT_EQ(animco->Emittiere(), erwartet[i]);
        EXPECT_EQ(xplo->spawns.empty(), erwartet[i] == 0);
        // A 0 in `typen` means the type is not checked for that turn.
        if (!xplo->spawns.empty() && typen[i][0] != 0)
        {
            EXPECT_EQ(xplo->spawns.front().lTyp, typen[i][0]);
        }
    }
}

TEST_F(CXAnimCoTest, UnderLoadListsAreCutAndOneEmitterEmits)
{
    struct Fall
    {
        int lLeerlauf;
        std::size_t lVorratNachher;
        int lErgebnis;
        std::size_t lTrefferNachher;
    };
    // Idle 8 and above trims nothing; at 7 the stock lists are cut to 100 and only one emitter
    // fires; the hit lists are cut only below 7; at -2 and below nothing fires, and at -3 the cut
    // goes down to 10.
    const Fall faelle[] = {
        {8, 150, 150, 150}, // relaxed: every due emitter emits
        {7, 100, 1, 150}, // cut to 100, one picked; hit lists untouched at 7
        {6, 100, 1, 100}, // hit lists cut below 7
        {-2, 100, 0, 100}, // overran: cut, no emission of the stock classes
        {-3, 10, 0, 10},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.lLeerlauf);
        // Every case starts from an emptied store that is bound to the area's objects again.
        animco->LoescheAlle();
        animco->Init(area.Objekte());
        for (int i = 0; i < 150; ++i)
        {
            // A rest of 1000 keeps every emitter alive through both calls, so the list sizes
            // change only by trimming.
            FuegeFEHinzu(0, 2, 1000);
            FuegeTrfrHinzu(true, 0, 1000);
        }
        area->lLetzterLeerlauf = f.lLeerlauf;
        // Turn 3 is the explosion class, whose list is `pExploFE`; the next call moves on to turn
        // 4.
        animco->lReihe = 3;
        EXPECT_EQ(animco->Emittiere(), f.lErgebnis);
        EXPECT_EQ(animco->pExploFE->size(), f.lVorratNachher);
        animco->Emittiere(); // ship hits
        EXPECT_EQ(animco->pTrfrMbl->size(), f.lTrefferNachher);
    }
}

TEST_F(CXAnimCoTest, HitEmitterBurstsAtItsFramesAndShrinksItsInterval)
{
    FuegeTrfrHinzu(true, 100, 3, 5);
    CXAnimCoKugTrfrMbl* e = animco->pTrfrMbl->front();
    // Each call sets the frame and forces turn 4, so it always serves the mobile hit list.
    auto turn = [&](std::uint32_t bild)
    {
        area->ulBildZaehler = bild;
        animco->lReihe = 4;
        return animco->Emittiere();
    };
    // One frame early, nothing is due.
    EXPECT_EQ(turn(99), 0);
    EXPECT_EQ(turn(100), 1);
    // After the burst at 100 the next frame is 100 + 5 = 105 and the interval drops to 4; the
    // burst at 105 then gives 105 + 4 = 109 and an interval of 3.
    EXPECT_EQ(e->ulNaechstesBild, 105u);
    EXPECT_EQ(e->lIntervall, 4);
    EXPECT_EQ(turn(104), 0);
    EXPECT_EQ(turn(105), 1);
    EXPECT_EQ(e->ulNaechstesBild, 109u);
    EXPECT_EQ(e->lIntervall, 3);
    // The third burst uses up all 3 salvos, and the emitter leaves the store.
    EXPECT_EQ(turn(109), 1);
    EXPECT_EQ(animco->GibAnzahl(), 0);
}

TEST_F(CXAnimCoTest, BallBurstLifetimesGrowByIntegerSteps)
{
    CXAnimCoKugExplo e;
    e.lProBild = 3;
    e.lRest = 3;
    e.lLeben = 12;
    e.lTyp = 10005;
    // Three balls per frame use up a rest of 3, so the call reports the emitter as spent.
    EXPECT_TRUE(e.Emittiere(area.Objekte(), area.dienste.GibZufall()));
    ASSERT_EQ(xplo->spawns.size(), 3u);
    // With `lLeben` 12 the three balls get 16, 18 and 20, a step of 2 per ball.
    EXPECT_EQ(xplo->spawns[0].lLeben, 16);
    EXPECT_EQ(xplo->spawns[1].lLeben, 18);
    EXPECT_EQ(xplo->spawns[2].lLeben, 20);
    // Only the first ball keeps the type with the first-type flag.
    xplo->spawns.clear();
    e.lRest = 10;
    e.bNurErsterTyp = 1;
    // A rest of 10 less 3 balls leaves 7, so the emitter is not spent yet.
    EXPECT_FALSE(e.Emittiere(area.Objekte(), area.dienste.GibZufall()));
    EXPECT_EQ(e.lRest, 7);
    ASSERT_EQ(xplo->spawns.size(), 3u);
    EXPECT_EQ(xplo->spawns[0].lTyp, 10005);
    EXPECT_EQ(xplo->spawns[1].lTyp, 0);
}

TEST_F(CXAnimCoTest, ImplosionEmitterPairsAndTypes)
{
    struct Fall
    {
        int lProBild;
        int lLebenBasis;
        double dZug;
        std::size_t erwartet;
        int innen;
        int aussen;
        int leben;
    };
    // Lifetime base 30, speed 0, m by k = int(r / 10): (30 m) + (rest + n)(i + m).
    const Fall faelle[] = {
        {1, 30, 95.0, 0, 0, 0, 0}, // n / 2 = 0: even the first pair filtered
        {1, 30, 55.0, 2, 10003, 10008, 30 + 11}, // k 5, m 1
        {1, 30, 45.0, 2, 10008, 10003, 30 + 11}, // k 4, m 1
        {1, 0, 55.0, 2, 10001, 10004, 0}, // no lifetime base
        {1, 30, 15.0, 2, 10008, 10003, 90 + 33}, // k 1, m 3
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.dZug);
        xplo->spawns.clear();
        area.dienste.Ziehungen({f.dZug});
        // Each case builds a fresh emitter and passes it its own rest as the second argument.
        CXAnimCoKugExploFI e;
        e.lProBild = f.lProBild;
        e.lRest = 10;
        e.lLebenBasis = f.lLebenBasis;
        e.dSplitterTempo = 2.0;
        e.pkZentrum = CXPunkt(500, 400);
        e.pkRand = CXPunkt(500, 420);
        e.ulQuelle = 700001;
        e.Emittiere(area.Objekte(), e.lRest);
        ASSERT_EQ(xplo->spawns.size(), f.erwartet);
        if (f.erwartet == 0)
            continue;
        // The types of `spawns[0]`, the inward ball, and `spawns[1]`, the outward ball, swap
        // around a draw of 50, as the cases 55 and 45 show.
        EXPECT_EQ(xplo->spawns[0].lTyp, f.innen);
        EXPECT_EQ(xplo->spawns[1].lTyp, f.aussen);
        EXPECT_EQ(xplo->spawns[0].lLeben, f.leben);
        // Inward, outward, both with the sideways swirl.
        EXPECT_NEAR(xplo->spawns[0].dRichtung, gdPiHalbe + gdPi, 1e-12);
        EXPECT_NEAR(xplo->spawns[1].dRichtung, gdPiHalbe, 1e-12);
        EXPECT_NEAR(xplo->spawns[1].dRichtung3, gdPi, 1e-12);
        EXPECT_EQ(xplo->spawns[0].ulQuelle, 700001u);
    }
}

TEST_F(CXAnimCoTest, EmitterSpeedsDecayWithTheBudget)
{
    area.dienste.Ziehungen({55.0});
    CXAnimCoKugExploFI e;
    e.lProBild = 3;
    e.lRest = 12;
    e.dSplitterTempo = 2.0;
    e.dWirbelTempo = 1.0;
    EXPECT_FALSE(e.Emittiere(area.Objekte(), e.lRest));
    EXPECT_EQ(e.lRest, 9);
    // After three balls the rest is 9, and both speeds are scaled by 1 − 0.3 / 9, so the splinter
    // speed goes from 2.0 to about 1.933.
    EXPECT_DOUBLE_EQ(e.dSplitterTempo, 2.0 * (1.0 - 0.3 / 9.0));
    EXPECT_DOUBLE_EQ(e.dWirbelTempo, 1.0 - 0.3 / 9.0);
}

TEST_F(CXAnimCoTest, OuterRingExplosionThrowsEveryBallWithoutSparks)
{
    // Draws of 10: type 10008, and the second half is filtered out.
    area.dienste.Ziehungen({10.0});
    CXAnimCoKugExploFE e;
    e.lProBild = 4;
    e.lRest = 10;
    e.lLebenBasis = 30;
    e.lRingAnzahl = 1;
    e.lRingIndex = 0;
    e.dSplitterTempo = 2.0;
    e.pkZentrum = CXPunkt(500, 400);
    e.pkRing = CXPunkt(520, 400);
    // Four balls are due, but only two spawns are recorded, because the draw of 10 filters out the
    // second half.
    e.Emittiere(area.Objekte(), e.lRest);
    ASSERT_EQ(xplo->spawns.size(), 2u);
    for (const Spawn& s : xplo->spawns)
        EXPECT_EQ(s.lTyp, 10008);
    // m = 3 for ring index 0.
    EXPECT_EQ(xplo->spawns[0].lLeben, 90 + 14 * 3);
}

TEST_F(CXAnimCoTest, EmittersDriftWithTheirOwnMotion)
{
    FuegeTrfrHinzu(false);
    CXAnimCoKugTrfrGrv* e = animco->pTrfrGrv->front();
    e->dRichtung = 0.0;
    e->dTempo = 2.0;
    // One step moves the spray point and the rear point by the speed of 2 along direction 0, from
    // 500 to 502 and from 480 to 482.
    animco->Schritt();
    EXPECT_DOUBLE_EQ(e->pkSpray.dX, 502.0);
    EXPECT_DOUBLE_EQ(e->pkHinten.dX, 482.0);
}

TEST_F(CXAnimCoTest, RecordReadsBack)
{
    FuegeFIHinzu(7, 3, 9, 40);
    FuegeFEHinzu(8, 2, 6);
    FuegeTrfrHinzu(true, 11, 2, 4);
    FuegeTrfrHinzu(false, 12, 3, 5);
    animco->lReihe = 3;
    CXMemoryS ms;
    animco->Schreibe(ms);
    // A store built without an area reads the bytes; no bytes left over shows that `Lies` takes
    // exactly what `Schreibe` wrote.
    CXMemoryL ein(ms.Bytes());
    CXAnimCo gelesen;
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(ein.BytesLeft(), 0);
    EXPECT_EQ(gelesen.GibAnzahl(), 4);
    EXPECT_EQ(gelesen.lReihe, 3);
    EXPECT_EQ(gelesen.pExploFI->front()->ulStartBild, 7u);
    EXPECT_EQ(gelesen.pExploFI->front()->lLebenBasis, 40);
    EXPECT_EQ(gelesen.pExploFE->front()->lRest, 6);
    EXPECT_EQ(gelesen.pTrfrMbl->front()->ulNaechstesBild, 11u);
    EXPECT_EQ(gelesen.pTrfrGrv->front()->lIntervall, 5);
    // Each emitter's record carries its class name.
    EXPECT_EQ(gelesen.pTrfrGrv->front()->sKlassenName, "CXAnimCoKugTrfrGrv");
}

// A record of another class in a list is read past and dropped; the rest of
// the store reads on.
TEST_F(CXAnimCoTest, RecordOfAnotherClassInAListIsDropped)
{
    CXMemoryS ms;
    // The ball-burst list holds one implosion emitter.
    ms.PutInt(1);
    ms.PutInt(1);
    ms.PutString("CXAnimCoKugExploFI");
    CXAnimCoKugExploFI fi;
    fi.lRest = 9;
    fi.Schreibe(ms);
    // These four empty lists follow the first one.
    for (int i = 0; i < 4; ++i)
        ms.PutInt(0);
    // Then comes the turn, read back as 2, and one last int that the test does not check.
    ms.PutInt(2);
    ms.PutInt(25);
    CXMemoryL ein(ms.Bytes());
    CXAnimCo gelesen;
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(ein.BytesLeft(), 0);
    EXPECT_EQ(gelesen.GibAnzahl(), 0);
    EXPECT_EQ(gelesen.lReihe, 2);
}

TEST_F(CXAnimCoTest, AreaResetEmptiesTheStore)
{
    FuegeFIHinzu();
    FuegeTrfrHinzu(true);
    // The reset empties the store but keeps the same instance and its lists.
    area.Objekte()->LoescheAlles(true);
    EXPECT_EQ(animco, area.Objekte()->pAnimCo);
    EXPECT_EQ(animco->GibAnzahl(), 0);
    ASSERT_NE(animco->pExploFI, nullptr);
}
