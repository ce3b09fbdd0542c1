// Ship commands: their records, and their actions on a ship of a small area,
// also when the ship or the part they need is missing.
#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXKmmndAufgabeMachJagdAuf.h"
#include "ships/CXKmmndExodusMbl.h"
#include "ships/CXKmmndExplosionMbl.h"
#include "ships/CXKmmndFeuerMbl.h"
#include "ships/CXKmmndFusionZuSchrottMbl.h"
#include "ships/CXKmmndGravEnergieMbl.h"
#include "ships/CXKmmndImplosionMbl.h"
#include "ships/CXKmmndKollisionMbl.h"
#include "ships/CXKmmndOriMbl.h"
#include "ships/CXKmmndPosVekMbl.h"
#include "ships/CXKmmndPosVekOriMbl.h"
#include "ships/CXKmmndStoppTreibWerkMbl.h"
#include "ships/CXKmmndZerstorungMbl.h"
#include "ships/CXKmmndZuSchrottMbl.h"
#include "ships/CXKmmndZustandMbl.h"
#include "ships/CXKmmndZustandNeuMbl.h"
#include "ships/CXWaffeKK.h"
#include "support/KmmndFaelle.h"
#include "support/SchiffArea.h"
#include "tasks/CXAufgaben.h"
#include "world/commands/CXaKmmnds.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
// The fixture is one ship of type AUFKLARER with drive, weapon bay and pEigen present. It is named
// ALPHA, so name-based lookups can find it.
class CXaKmmndSchiffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("AUFKLARER", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pTreibWerk, nullptr);
        ASSERT_NE(s->pWaffen, nullptr);
        ASSERT_NE(s->pEigen, nullptr);
        s->SetzeName(CXString("ALPHA"));
    }
    // With no argument, the helper gives the fixture ship's id, narrowed to the commands' signed
    // 32-bit id fields.
    std::int32_t Id(const CXAreaMbl* p = nullptr) const { return static_cast<std::int32_t>((p ? p : s)->Id()); }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
};
}

// Each entry pairs a command with its expected kind and its written byte size. The (4 + 4) terms
// match the four-letter names BETA and ZIEL set here, so longer names would change those sizes.
// For example, the orientation record is 8 + 4 + 16 + 8 = 36 bytes.
TEST_F(CXaKmmndSchiffTest, RecordsByClass)
{
    CXMemoryS punkt;
    CXPunkt().Schreibe(punkt);
    // The point's size comes from a real write rather than a fixed number, so the
    // position-carrying records stay correct if the point format changes.
    const std::size_t p = punkt.Bytes().size();
    CXKmmndOriMbl ori;
    ori.Init(9);
    ori.lId = 4, ori.dWinkel = 1.5, ori.dReserve = 2.5, ori.lSchubCode = 1003, ori.lReserve = -7;
    CXKmmndPosVekMbl pv;
    pv.lId = 5, pv.dRichtung = 0.25, pv.dTempo = -3.0, pv.pkOrt = CXPunkt(7.0, 8.0);
    CXKmmndPosVekOriMbl pvo;
    pvo.lId = 6, pvo.lPromille = 400, pvo.pkOrt = CXPunkt(1.0, -1.0);
    CXKmmndStoppTreibWerkMbl stopp;
    stopp.sName = "BETA";
    CXKmmndAufgabeMachJagdAuf jagd;
    jagd.sZiel = "ZIEL", jagd.lWert4 = 11;
    CXKmmndFeuerMbl feuer;
    feuer.lWaffenNr = 2, feuer.lModus = 3;
    CXKmmndGravEnergieMbl grav;
    CXKmmndKollisionMbl koll;
    CXKmmndImplosionMbl impl;
    CXKmmndExplosionMbl expl;
    CXKmmndZuSchrottMbl schrott;
    CXKmmndFusionZuSchrottMbl fusion;
    fusion.lIdA = 1, fusion.lIdB = 2;
    CXKmmndZerstorungMbl zerst;
    CXKmmndZustandMbl zust;
    zust.dZustand = 0.5;
    CXKmmndZustandNeuMbl zustNeu;
    CXKmmndExodusMbl exodus;
    PruefeRecords({
        {&ori, 3001, 8 + 4 + 16 + 8},
        {&pv, 3002, 8 + 4 + 16 + p},
        {&pvo, 3003, 8 + 4 + 32 + 4 + p},
        {&stopp, 3005, 8 + 4 + (4 + 4)},
        {&jagd, 3010, 8 + 4 + (4 + 4) + 16},
        {&feuer, 3011, 8 + 12},
        {&grav, 3012, 8 + 4},
        {&koll, 3013, 8 + 4},
        {&impl, 3014, 8 + 4},
        {&expl, 3015, 8 + 4},
        {&schrott, 3016, 8 + 4},
        {&fusion, 3017, 8 + 8},
        {&zerst, 3018, 8 + 4},
        {&zust, 3019, 8 + 4 + 8},
        {&zustNeu, 3020, 8 + 4 + 8},
        {&exodus, 3021, 8 + 4},
    });
    // Init(9) set the due tick, which the write must leave untouched.
    EXPECT_EQ(ori.lFaellig, 9);
}

// The reset lambda clears the four flags before each case, so a flag left set by an earlier
// command cannot make a later check pass. Exodus runs last because the ship it destroys is not
// restored.
TEST_F(CXaKmmndSchiffTest, SimpleActionsOnTheShip)
{
    // Each command also runs for a missing ship and without a store, which
    // changes nothing and does not fail.
    PruefeAktionen<CXAreaMbl>(
        {
            {"gravity energy", MitId<CXKmmndGravEnergieMbl>(), [](const CXAreaMbl& m) { return m.bGravEnergie == 1; }},
            {"contact", MitId<CXKmmndKollisionMbl>(), [](const CXAreaMbl& m) { return m.bBeruehrung == 1; }},
            {"implosion", MitId<CXKmmndImplosionMbl>(), [](const CXAreaMbl& m) { return m.bImplosion == 1; }},
            {"explosion", MitId<CXKmmndExplosionMbl>(), [](const CXAreaMbl& m) { return m.bEinschlagKlang == 1; }},
            {"condition", MitId<CXKmmndZustandMbl>([](CXKmmndZustandMbl& k) { k.dZustand = 0.4; }),
             [](const CXAreaMbl& m) { return m.dZustand == 0.4; }},
            {"condition again", MitId<CXKmmndZustandNeuMbl>([](CXKmmndZustandNeuMbl& k) { k.dZustand = 0.7; }),
             [](const CXAreaMbl& m) { return m.dZustand == 0.7; }},
            {"removed", MitId<CXKmmndZerstorungMbl>(), [](const CXAreaMbl& m) { return m.bEntfernt == 1; }},
            // Last: the ship stays destroyed.
            {"exodus", MitId<CXKmmndExodusMbl>(), [](const CXAreaMbl& m) { return m.bZerstoert == 1; }},
        },
        *s, a.Objekte(), Id(), Id() + 1000,
        [](CXAreaMbl& m) { m.bGravEnergie = m.bBeruehrung = m.bImplosion = m.bEinschlagKlang = 0; });
}

TEST_F(CXaKmmndSchiffTest, OrientationTurnsAndSetsThePowerByCode)
{
    struct Fall
    {
        int code;
        bool bLaeuftDanach;
        double dSoll; // expected set power; below 0 unchanged
    };
    // 1003 leaves the engine; 0 asks it to stop; other codes are per mille,
    // and a code beyond full power (or negative, read unsigned) is full.
    const Fall faelle[] = {{1003, true, -1.0}, {0, true, -1.0}, {250, true, 0.25}, {5000, true, 1.0}, {-1, true, 1.0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.code);
        // Each case restarts the engine with the stop flag cleared, so every code acts on a
        // running engine.
        s->bTreibWerkStopp = 0;
        s->StarteTreibWerk(600);
        ASSERT_TRUE(s->IstTreibWerkAn());
        // The prior set power is kept for codes 1003 and 0, which must leave it as it was.
        const double vorher = s->pTreibWerk->dLeistungSoll;
        s->bKursHalten = 1;
        // The heading starts at 0, so one frame's turn toward 2.0 has to land strictly between the
        // two.
        s->SetzeAusrichtung(0.0);
        CXKmmndOriMbl k;
        k.lId = Id();
        k.dWinkel = 2.0;
        k.lSchubCode = f.code;
        k.FuehreAusArea(a.Objekte());
        // Heading hold: one frame's turn toward the angle, not all of it.
        EXPECT_GT(s->Winkel(), 0.0);
        EXPECT_LT(s->Winkel(), 2.0);
        EXPECT_EQ(s->IstTreibWerkAn(), f.bLaeuftDanach);
        // Only code 0 sets the stop flag, yet the engine still reports running: stopping is a
        // request, not an immediate shutdown.
        EXPECT_EQ(s->bTreibWerkStopp, f.code == 0 ? 1 : 0);
        // Worked values: 250 gives 0.25, and 5000 is capped at 1.0.
        EXPECT_DOUBLE_EQ(s->pTreibWerk->dLeistungSoll, f.dSoll < 0.0 ? vorher : f.dSoll);
    }
    // Without heading hold the orientation is set at once.
    s->bKursHalten = 0;
    CXKmmndOriMbl k;
    k.lId = Id();
    k.dWinkel = 2.0;
    k.lSchubCode = 1003;
    k.FuehreAusArea(a.Objekte());
    EXPECT_DOUBLE_EQ(s->Winkel(), 2.0);
}

TEST_F(CXaKmmndSchiffTest, MotionIsCarriedForwardFromTheDueTick)
{
    struct Fall
    {
        std::uint32_t takt;
        double tempo;
        double x; // expected position after the run
    };
    // In its due tick (30) the ship lands exactly on the stored point; ten
    // ticks later at speed -2 it is 20 units back along heading 0.
    for (const Fall& f : {Fall{30, 3.0, 100.0}, Fall{40, -2.0, 80.0}, Fall{35, 1.5, 107.5}})
    {
        SCOPED_TRACE(f.takt);
        // The world tick is set per case, and the command's due tick is always 30. The ship is
        // moved on by (world tick − 30) × speed along heading 0; for example, 5 ticks at 1.5 gives
        // 100 + 7.5 = 107.5.
        a.dienste.ulWeltTakt = f.takt;
        CXKmmndPosVekMbl k;
        k.Init(30);
        k.lId = Id();
        k.pkOrt = CXPunkt(100.0, 200.0);
        k.dTempo = f.tempo;
        k.FuehreAusArea(a.Objekte());
        EXPECT_DOUBLE_EQ(s->Ort().dX, f.x);
        EXPECT_DOUBLE_EQ(s->Ort().dY, 200.0);
        // The speed is reported as a magnitude and the direction stays 0, so a negative tempo
        // moves the ship backward rather than turning it.
        EXPECT_DOUBLE_EQ(s->Geschwindigkeit(), std::fabs(f.tempo));
        EXPECT_DOUBLE_EQ(s->Richtung(), 0.0);
    }

    // With orientation and power: placed, turned, power per mille set.
    a.dienste.ulWeltTakt = 50;
    s->bKursHalten = 0;
    // The engine is started first, so that the per-mille power has an engine to apply to: 300
    // gives 0.3.
    s->StarteTreibWerk(900);
    CXKmmndPosVekOriMbl k;
    k.Init(50);
    k.lId = Id();
    k.pkOrt = CXPunkt(-40.0, 10.0);
    k.dRichtung = 1.0;
    k.dTempo = 2.0;
    k.dWinkel = 0.75;
    k.lPromille = 300;
    k.FuehreAusArea(a.Objekte());
    EXPECT_DOUBLE_EQ(s->Ort().dX, -40.0);
    EXPECT_DOUBLE_EQ(s->Richtung(), 1.0);
    EXPECT_DOUBLE_EQ(s->Winkel(), 0.75);
    EXPECT_DOUBLE_EQ(s->pTreibWerk->dLeistungSoll, 0.3);
}

TEST_F(CXaKmmndSchiffTest, EngineStopFindsItsShipByIdOrName)
{
    CXAreaMbl* b = a.Schiff("AUFKLARER", 1);
    ASSERT_NE(b, nullptr);
    b->SetzeName(CXString("BETA"));
    // The body is named FELS, so a name can match an object in the area that is not a ship.
    auto* g = new CXAreaGrv(&a.area, "ASTEROID.NORMAL", 30.0, 0.0);
    g->SetzeName(CXString("FELS"));
    struct Fall
    {
        const char* name;
        std::int32_t id;
        const char* sName;
        bool bAlpha, bBeta; // which engines are asked to stop
    };
    // A given name takes over from the id entirely. A name that finds nothing, or finds a
    // non-ship, stops no engine at all, even with a valid id.
    const Fall faelle[] = {
        {"by id", Id(), "", true, false},
        {"the name wins over the id", Id(), "BETA", false, true},
        {"a name that finds nothing", Id(), "NIEMAND", false, false},
        {"a body that is no ship", Id(), "FELS", false, false},
        {"no id, no name", 0, "", false, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        // Both ships are reset each case, so a stop flag from a previous case cannot leak into
        // this one.
        for (CXAreaMbl* m : {s, b})
        {
            m->bTreibWerkStopp = 0;
            m->StarteTreibWerk(500);
        }
        CXKmmndStoppTreibWerkMbl k;
        k.lId = f.id;
        k.sName = f.sName;
        k.FuehreAusArea(a.Objekte());
        EXPECT_EQ(s->bTreibWerkStopp, f.bAlpha ? 1 : 0);
        EXPECT_EQ(b->bTreibWerkStopp, f.bBeta ? 1 : 0);
    }
}

TEST_F(CXaKmmndSchiffTest, FireGoesToTheWeaponBay)
{
    CXWaffeKK* w = s->pWaffen->lWaffen.front();
    // The weapon must hold ammunition, stocked or loaded, so that an empty weapon cannot be the
    // reason it fails to fire.
    ASSERT_GT(w->dVorrat + w->dGeladen, 0.0);
    CXKmmndFeuerMbl k;
    k.lId = Id();
    // A weapon number beyond any the bay holds leaves the weapon idle. Number 0 then makes it
    // fire.
    k.lWaffenNr = w->lWaffenNummer + 100;
    k.lModus = 1;
    k.FuehreAusArea(a.Objekte());
    EXPECT_EQ(w->bFeuern, 0);
    k.lWaffenNr = 0;
    k.FuehreAusArea(a.Objekte());
    EXPECT_EQ(w->bFeuern, 1);
    // A ship without a bay is left alone.
    CXAreaMbl* p = a.Schiff("PINASSE", 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->pWaffen, nullptr);
    k.lId = Id(p);
    k.FuehreAusArea(a.Objekte());
}

TEST_F(CXaKmmndSchiffTest, ScrapCommandsLeaveScrapBodies)
{
    CXAreaMbl* b = a.Schiff("AUFKLARER", 2);
    ASSERT_NE(b, nullptr);
    // The second ship is placed at (40, 0), apart from the first.
    b->SetzeOrt(CXPunkt(40.0, 0.0));
    // Scrap results are counted as bodies added to the area's lstGrv list.
    const std::size_t vorher = a.Objekte()->lstGrv.size();

    // A partner that does not exist, or the ship itself: nothing.
    CXKmmndFusionZuSchrottMbl fehl;
    fehl.lIdA = Id();
    fehl.lIdB = Id() + 1000;
    fehl.FuehreAusArea(a.Objekte());
    fehl.lIdB = Id();
    fehl.FuehreAusArea(a.Objekte());
    EXPECT_EQ(s->bZerstoert, 0);
    EXPECT_EQ(a.Objekte()->lstGrv.size(), vorher);

    // Fusing two ships destroys both and leaves exactly one scrap body.
    CXKmmndFusionZuSchrottMbl fusion;
    fusion.lIdA = Id();
    fusion.lIdB = Id(b);
    fusion.FuehreAusArea(a.Objekte());
    EXPECT_EQ(s->bZerstoert, 1);
    EXPECT_EQ(b->bZerstoert, 1);
    EXPECT_EQ(a.Objekte()->lstGrv.size(), vorher + 1);

    // Scrapping a single ship adds one more body, two in total.
    CXAreaMbl* c = a.Schiff("AUFKLARER", 1);
    ASSERT_NE(c, nullptr);
    CXKmmndZuSchrottMbl schrott;
    schrott.lId = Id(c);
    schrott.FuehreAusArea(a.Objekte());
    EXPECT_EQ(c->bZerstoert, 1);
    EXPECT_EQ(a.Objekte()->lstGrv.size(), vorher + 2);
}

TEST_F(CXaKmmndSchiffTest, HuntCommandOnlyGivesAnEmptyProgram)
{
    CXKmmndAufgabeMachJagdAuf k;
    // Id 0 finds no ship even though the target name is ALPHA, so the command does not use sZiel
    // to find the ship it acts on.
    k.lId = 0;
    k.sZiel = "ALPHA";
    k.FuehreAusArea(a.Objekte());
    EXPECT_EQ(s->pAufgaben, nullptr);
    k.lId = Id();
    k.FuehreAusArea(a.Objekte());
    // The new program belongs to the ship and holds no tasks.
    ASSERT_NE(s->pAufgaben, nullptr);
    EXPECT_EQ(s->pAufgaben->GibBesitzer(), s);
    EXPECT_EQ(s->pAufgaben->Anzahl(), 0);
    // A program the ship has is kept as it is.
    CXAufgaben* p = s->pAufgaben;
    // The wait task makes the existing program distinguishable. Running the command again must
    // keep this program and its one task, not replace it.
    p->FuegeWartenHinzu(5);
    k.FuehreAusArea(a.Objekte());
    EXPECT_EQ(s->pAufgaben, p);
    EXPECT_EQ(p->Anzahl(), 1);
}
