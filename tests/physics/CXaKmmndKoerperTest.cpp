// Body and ball commands: their records by layout and their actions on a
// small store.
#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXAnimCo.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKmmndAddAreaGrv.h"
#include "physics/CXKmmndAddKKugel.h"
#include "physics/CXKmmndCheckRelativGrv.h"
#include "physics/CXKmmndExodusGrv.h"
#include "physics/CXKmmndExodusKug.h"
#include "physics/CXKmmndExplosionGrv.h"
#include "physics/CXKmmndFusionGrv.h"
#include "physics/CXKmmndGravEnergieGrv.h"
#include "physics/CXKmmndInRocheGrenzeGrv.h"
#include "physics/CXKmmndKollisionGrv.h"
#include "physics/CXKmmndKometenSchweif.h"
#include "physics/CXKmmndNeueDatenGrv.h"
#include "physics/CXKmmndNeueForm1Grv.h"
#include "physics/CXKmmndNeueForm2Grv.h"
#include "physics/CXKmmndPosVekOriGrv.h"
#include "physics/CXKmmndRegenGrv.h"
#include "physics/CXKmmndTemperaturGrv.h"
#include "physics/CXKmmndZerstorungGrv.h"
#include "physics/CXKmmndZustandGrv.h"
#include "support/KmmndFaelle.h"
#include "support/KoerperArea.h"
#include "support/XploAufnahme.h"
#include "world/commands/CXaKmmnds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
// Fixture with one asteroid in a store. A recording effect controller is installed so commands
// that trigger effects can be seen in its spawns list.
struct CXaKmmndKoerperTest : ::testing::Test
{
    KoerperArea area;
    // Recording controller: tests read its spawns to see which effect hooks a command called, and
    // with what source id.
    AufnahmeXploCo* xplo = nullptr;
    CXAreaGrv* koerper = nullptr;

    void SetUp() override
    {
        xplo = new AufnahmeXploCo(area.Zeiger());
        area->pXploCo = xplo;
        area->dDetail = 1.0;
        // The draw pool yields 50. The ball throttle cases and the drawn values in the new-data
        // test depend on it.
        area.dienste.Ziehungen({50.0});
        koerper = new CXAreaGrv(area.Zeiger(), "ASTEROID.NORMAL", 30.0, 0.0);
        ASSERT_TRUE(koerper->IstLebendig());
        // All three radii and both masses get fixed values, so shape commands start from a known
        // state.
        koerper->dRadius = koerper->dRadiusKontrahiert = koerper->dAnzeigeRadius = 30.0;
        koerper->dRelMasse = koerper->dMasse = 1e5;
        // Commands find their body by id in the store. Without this lookup each action would
        // quietly do nothing, the same as for a missing body.
        ASSERT_EQ(area.Objekte()->FindeGrvNachId(koerper->Id()), koerper);
    }

    // Commands carry signed 32-bit ids, so the body's id is narrowed once here.
    std::int32_t Id() const { return static_cast<std::int32_t>(koerper->Id()); }
};
}

// Each entry gives the command, its type code and its expected record size: an 8-byte head plus
// the fields. For example, Zustand is 8 + 4 for the id + 8 for the double. Strings take a 4-byte
// length plus their characters: "ASTEROID.ZUFALL" is 4 + 15.
TEST_F(CXaKmmndKoerperTest, RecordsByLayout)
{
    CXKmmndZerstorungGrv a;
    // Init sets the due tick. It is checked at the end to show that writing the record leaves it
    // unchanged.
    a.Init(7);
    a.lId = 12345;
    CXKmmndTemperaturGrv c;
    c.lId = 1, c.lWert1 = -2, c.lWert2 = 3;
    CXKmmndZustandGrv d;
    d.lId = 4, d.dZustand = 0.5;
    CXKmmndKometenSchweif e;
    e.lId = 5, e.dIntensitaet = 0.3, e.dRichtung = 1.25;
    CXKmmndInRocheGrenzeGrv f;
    f.lId = 6, f.bInnen = 1, f.bZaehlen = 1;
    CXKmmndAddAreaGrv add;
    add.sDefName = "ASTEROID.ZUFALL";
    add.sName = "Rock";
    add.pkOrt = CXPunkt(3.0, 4.0);
    CXKmmndAddKKugel kug;
    kug.lTyp = 10004;
    kug.pkOrt = CXPunkt(1.0, 2.0);
    CXMemoryS punkt;
    CXPunkt().Schreibe(punkt);
    // The size of a written point is measured rather than assumed. It then enters the add-body and
    // add-ball sizes as p.
    const std::size_t p = punkt.Bytes().size();
    PruefeRecords({
        {&a, 4005, 8 + 4},
        {&c, 4015, 8 + 12},
        {&d, 4011, 8 + 4 + 8},
        {&e, 4006, 8 + 4 + 16},
        {&f, 4019, 8 + 4 + 2},
        {&add, 4000, 8 + 1 + 8 + 6 * 8 + (4 + 15) + (4 + 4) + p},
        {&kug, 1000, 8 + 4 + 5 * 8 + 8 + p},
    });
    EXPECT_EQ(a.lFaellig, 7);
}

// Each case names a command, builds it with the body's id, and tests the body with the predicate.
// Id() + 1 serves as the missing body's id.
TEST_F(CXaKmmndKoerperTest, SimpleActionsOnTheBody)
{
    // Each command also runs for a missing body and without a store, which
    // changes nothing and does not fail.
    PruefeAktionen<CXAreaGrv>(
        {
            {"removed", MitId<CXKmmndZerstorungGrv>(), [](const CXAreaGrv& g) { return g.bEntfernt == 1; }},
            {"gravity energy", MitId<CXKmmndGravEnergieGrv>(), [](const CXAreaGrv& g) { return g.bGravEnergie == 1; }},
            {"relativity", MitId<CXKmmndCheckRelativGrv>(), [](const CXAreaGrv& g) { return g.bRelativNeu == 1; }},
            {"contact", MitId<CXKmmndKollisionGrv>(), [](const CXAreaGrv& g) { return g.bBeruehrung == 1; }},
            {"temperature", MitId<CXKmmndTemperaturGrv>([](CXKmmndTemperaturGrv& k) { k.lWert1 = 17, k.lWert2 = -4; }),
             [](const CXAreaGrv& g) { return g.lTmp1 == 17 && g.lTmp2 == -4; }},
            {"condition", MitId<CXKmmndZustandGrv>([](CXKmmndZustandGrv& k) { k.dZustand = -0.4; }),
             [](const CXAreaGrv& g) { return g.dZustand == 0.4 && g.dZustandAnzeige == 0.4; }},
            {"regeneration now", MitId<CXKmmndRegenGrv>(), [](const CXAreaGrv& g) { return g.bRegenSofort == 1; }},
            {"shape with the body's own type",
             MitId<CXKmmndNeueForm1Grv>([](CXKmmndNeueForm1Grv& k) { k.dRadius = 40.0, k.dDichte = 2.0; }),
             [](const CXAreaGrv& g)
             {
                 // Mass is recomputed from the new radius's volume times the new density. Mass =
                 // volume * 2 checks that.
                 return g.bGravEnergie == 1 && g.lTyp == CXAreaGrv::klAsteroid && g.dRadius == 40.0 &&
                        g.Dichte() == 2.0 && g.dMasse == g.dVolumen * 2.0;
             }},
            {"shape, type, generation and condition",
             MitId<CXKmmndNeueForm2Grv>(
                 [](CXKmmndNeueForm2Grv& k)
                 {
                     k.lTyp = CXAreaGrv::klPlanet, k.lGeneration = 3;
                     k.dRadius = 50.0, k.dDichte = 3.0, k.dZustand = 0.6;
                 }),
             [](const CXAreaGrv& g)
             {
                 return g.bGravEnergie == 1 && g.lTyp == CXAreaGrv::klPlanet && g.dRadius == 50.0 &&
                        g.Dichte() == 3.0 && g.lBruchStufe == 3 && g.dZustand == 0.6;
             }},
            // Last: the body stays destroyed.
            {"exodus", MitId<CXKmmndExodusGrv>(), [](const CXAreaGrv& g) { return g.bZerstoert == 1; }},
        },
        *koerper, area.Objekte(), Id(), Id() + 1,
        [](CXAreaGrv& g)
        {
            // Runs between cases to clear the flags the predicates read. This way each case proves
            // that its own command set the flag, not an earlier one.
            g.bEntfernt = g.bGravEnergie = g.bBeruehrung = 0;
            g.bRelativNeu = g.bRegenSofort = 0;
        });
}

TEST_F(CXaKmmndKoerperTest, MotionIsCarriedForwardFromTheDueTick)
{
    // The rule moves by elapsed ticks times the stored speed with its sign:
    // 10 ticks at speed -2 along heading 0 go 20 units back.
    area.dienste.ulWeltTakt = 30;
    CXKmmndPosVekOriGrv k;
    k.Init(20);
    k.lId = Id();
    k.pkOrt = CXPunkt(100.0, 200.0);
    k.dRichtung = 0.0;
    k.dTempo = -2.0;
    k.dWinkel = 1.0;
    k.FuehreAusArea(area.Objekte());
    EXPECT_DOUBLE_EQ(koerper->Ort().dX, 80.0);
    EXPECT_DOUBLE_EQ(koerper->Ort().dY, 200.0);
    // The speed reads back as its size, 2, and the heading stays 0. The negative sign shows only
    // in the position carried forward.
    EXPECT_DOUBLE_EQ(koerper->Geschwindigkeit(), 2.0);
    EXPECT_DOUBLE_EQ(koerper->Richtung(), 0.0);
    EXPECT_DOUBLE_EQ(koerper->Winkel(), 1.0);
    // The command records that it advanced the position.
    EXPECT_EQ(k.bVorgerueckt, 1);
    // Due now: no advance.
    CXKmmndPosVekOriGrv jetzt;
    // Due tick 30 equals the world tick, so zero ticks have passed and the position is taken as
    // sent.
    jetzt.Init(30);
    jetzt.lId = Id();
    jetzt.pkOrt = CXPunkt(5.0, 6.0);
    jetzt.dTempo = 3.0;
    jetzt.FuehreAusArea(area.Objekte());
    EXPECT_DOUBLE_EQ(koerper->Ort().dX, 5.0);
    EXPECT_EQ(jetzt.bVorgerueckt, 0);
}

// The comet tail goes through the effect controller's spawn hook, with the body as source. The
// explosion is queued on the animation controller's explosion list instead.
TEST_F(CXaKmmndKoerperTest, EffectCommandsGoThroughTheController)
{
    CXKmmndKometenSchweif schweif;
    schweif.lId = Id();
    schweif.dIntensitaet = 0.5;
    schweif.dRichtung = 0.0;
    schweif.FuehreAusArea(area.Objekte());
    EXPECT_FALSE(xplo->spawns.empty());
    for (const Spawn& s : xplo->spawns)
        EXPECT_EQ(s.ulQuelle, koerper->Id());

    CXKmmndExplosionGrv explo;
    explo.lId = Id();
    explo.FuehreAusArea(area.Objekte());
    // The store's animation controller must be a CXAnimCo for its explosion list to be read.
    auto* animco = dynamic_cast<CXAnimCo*>(area.Objekte()->pAnimCo);
    ASSERT_NE(animco, nullptr);
    EXPECT_FALSE(animco->pExploFE->empty());
}

TEST_F(CXaKmmndKoerperTest, NewDataSetsEveryFieldOfTheBody)
{
    CXKmmndNeueDatenGrv k;
    k.lId = Id();
    k.pkOrt = CXPunkt(300.0, 310.0);
    k.lTyp = CXAreaGrv::klPlanet;
    k.dRadius = 60.0;
    k.dDichte = 1.5;
    k.lRegenIntervall = 300;
    k.lEcken = 0;
    k.lGeneration = 2;
    k.dZustand = -0.3;
    k.FuehreAusArea(area.Objekte());
    EXPECT_DOUBLE_EQ(koerper->Ort().dX, 300.0);
    EXPECT_EQ(koerper->lTyp, CXAreaGrv::klPlanet);
    EXPECT_DOUBLE_EQ(koerper->dRadius, 60.0);
    EXPECT_DOUBLE_EQ(koerper->Dichte(), 1.5);
    EXPECT_DOUBLE_EQ(koerper->dMasse, koerper->dVolumen * 1.5);
    // The regeneration phase is the interval plus the body's id: 300 + Id().
    EXPECT_EQ(koerper->lModRegen, 300 + Id());
    EXPECT_EQ(koerper->lEcken, 0);
    EXPECT_EQ(koerper->lBruchStufe, 2);
    // A negative condition is stored by its size: -0.3 becomes 0.3.
    EXPECT_DOUBLE_EQ(koerper->dZustand, 0.3);

    // Interval 0 and a negative corner count are drawn for the body.
    k.lRegenIntervall = 0;
    k.lEcken = -1;
    k.FuehreAusArea(area.Objekte());
    // Interval 0 makes the command draw an interval, so the phase lies above the id. A negative
    // corner count is replaced by a drawn count of zero or more.
    EXPECT_GT(koerper->lModRegen, Id());
    EXPECT_GE(koerper->lEcken, 0);
}

// With lIdB past the partner's id no body is found, so nothing changes. When both bodies exist,
// only body A records the partner; B's merge id stays 0.
TEST_F(CXaKmmndKoerperTest, FusionNamesThePartnerOnlyWhenBothExist)
{
    auto* partner = new CXAreaGrv(area.Zeiger(), "ASTEROID.NORMAL", 20.0, 0.0);
    CXKmmndFusionGrv k;
    k.lIdA = Id();
    k.lIdB = static_cast<std::int32_t>(partner->Id()) + 100;
    k.FuehreAusArea(area.Objekte());
    EXPECT_EQ(koerper->lVerschmelzId, 0u);
    k.lIdB = static_cast<std::int32_t>(partner->Id());
    k.FuehreAusArea(area.Objekte());
    EXPECT_EQ(koerper->lVerschmelzId, partner->Id());
    EXPECT_EQ(partner->lVerschmelzId, 0u);
}

TEST_F(CXaKmmndKoerperTest, RocheCommandSetsTheFlagAndCountsCaptures)
{
    ASSERT_NE(koerper->pEigen, nullptr);
    struct Fall
    {
        std::uint8_t bInnen;
        std::uint8_t bZaehlen;
        std::int32_t vorher;
        std::int32_t nachher;
    };
    // The cases are: inside with counting adds one (4 to 5), and wraps from the int32 maximum to
    // 1; outside resets to 0; a count flag of 2 also resets to 0.
    for (const Fall& f : {Fall{1, 1, 4, 5}, Fall{1, 1, 2147483647, 1}, Fall{0, 0, 9, 0}, Fall{1, 2, 9, 0}})
    {
        SCOPED_TRACE(f.vorher);
        koerper->pEigen->lEinfangZaehler = f.vorher;
        // The flag starts opposite to the command's value, so the check shows the command set it.
        koerper->bEingefangen = f.bInnen == 0 ? 1 : 0;
        CXKmmndInRocheGrenzeGrv k;
        k.lId = Id();
        k.bInnen = f.bInnen;
        k.bZaehlen = f.bZaehlen;
        k.FuehreAusArea(area.Objekte());
        EXPECT_EQ(koerper->bEingefangen, f.bInnen);
        EXPECT_EQ(koerper->pEigen->lEinfangZaehler, f.nachher);
    }
}

TEST_F(CXaKmmndKoerperTest, BodySpawnTakesNameMotionAndOrientation)
{
    CXKmmndAddAreaGrv k;
    k.sDefName = "ASTEROID.NORMAL";
    k.sName = "Rock";
    k.pkOrt = CXPunkt(400.0, 300.0);
    k.dRichtung = 0.5;
    k.dTempo = 1.5;
    k.dDrehung = 0.01;
    k.dWinkel = 2.0;
    k.lGeneration = 1;
    const std::size_t vorher = area.Objekte()->lstGrv.size();
    k.FuehreAusArea(area.Objekte());
    ASSERT_EQ(area.Objekte()->lstGrv.size(), vorher + 1);
    // The store puts the newest body at the front of lstGrv, so front() is the spawned body.
    const CXAreaGrv* g = area.Objekte()->lstGrv.front();
    EXPECT_EQ(g->sName, "Rock");
    EXPECT_DOUBLE_EQ(g->Ort().dX, 400.0);
    EXPECT_DOUBLE_EQ(g->Richtung(), 0.5);
    EXPECT_DOUBLE_EQ(g->Geschwindigkeit(), 1.5);
    EXPECT_DOUBLE_EQ(g->dDrehDx, 0.01);
    EXPECT_DOUBLE_EQ(g->Winkel(), 2.0);
    EXPECT_EQ(g->lBruchStufe, 1);
}

TEST_F(CXaKmmndKoerperTest, BallSpawnByKind)
{
    struct Fall
    {
        int lArt;
        int lTyp;
        std::int32_t lSchonNeu; // balls already spawned this frame
        std::size_t kugeln;
    };
    // 1000 spawns nothing; 5000 builds the ball and asks the throttle only
    // for particles; 5001 goes through the store's spawner. The pool gives
    // 50, which the throttle refuses past 160 balls in a frame.
    for (const Fall& f :
         {Fall{1000, 101, 0, 0}, Fall{5000, 101, 0, 1}, Fall{5000, 101, 300, 1}, Fall{5000, 10004, 0, 1},
          Fall{5000, 10004, 200, 0}, Fall{5001, 10004, 0, 1}, Fall{5001, 10004, 200, 0}, Fall{5001, 101, 300, 1}})
    {
        SCOPED_TRACE(testing::Message() << f.lArt << " " << f.lTyp << " " << f.lSchonNeu);
        xplo->spawns.clear();
        // Presets the balls already spawned this frame. Cannon balls (101) still spawn at 300;
        // particles (10004) are refused at 200, both by the direct way and through the spawner.
        area.Objekte()->lKugelnNeu = f.lSchonNeu;
        const std::size_t vorher = area.Objekte()->lstKug.size();
        CXKmmndAddKKugel k;
        k.lArt = f.lArt;
        k.lTyp = f.lTyp;
        k.lLeben = 100;
        k.lQuelle = 4711;
        k.dTempo1 = 1.0;
        k.dTrefferFaktor = 2.0;
        k.pkOrt = CXPunkt(50.0, 60.0);
        k.FuehreAusArea(area.Objekte());
        // Only the count difference is checked, since the list may already hold balls from earlier
        // cases.
        EXPECT_EQ(area.Objekte()->lstKug.size() - vorher, f.kugeln);
        // The effect controller's hooks are not involved.
        EXPECT_TRUE(xplo->spawns.empty());
        if (f.kugeln == 1)
        {
            // The store puts the newest ball first.
            const CXAreaKug* kugel = area.Objekte()->lstKug.front();
            EXPECT_EQ(kugel->lUrheberId, 4711);
            EXPECT_EQ(kugel->lTyp, f.lTyp);
            // Both ways double the type's own hit effect (5 for a cannon
            // ball, 0.0005 for a particle).
            EXPECT_DOUBLE_EQ(kugel->dTrefferEffekt, 2.0 * (f.lTyp == 101 ? 5.0 : 0.0005));
        }
    }
}

TEST_F(CXaKmmndKoerperTest, BallExodusFindsCannonBallsOnly)
{
    auto* kanone = new CXAreaKug(area.Zeiger(), 101, CXPunkt(10, 10), 0.0, 1.0, 100);
    auto* teilchen = new CXAreaKug(area.Zeiger(), 10004, CXPunkt(10, 10), 0.0, 1.0, 100);
    ASSERT_TRUE(kanone->IstLebendig());
    ASSERT_TRUE(teilchen->IstLebendig());
    // The same exodus command is sent to both balls. Only the cannon ball leaves; the particle
    // stays alive.
    for (CXAreaKug* k : {kanone, teilchen})
    {
        CXKmmndExodusKug c;
        c.lId = static_cast<std::int32_t>(k->Id());
        c.FuehreAusArea(area.Objekte());
    }
    EXPECT_FALSE(kanone->IstLebendig());
    EXPECT_TRUE(teilchen->IstLebendig());
}

TEST_F(CXaKmmndKoerperTest, QueuedCommandRunsOnceWhenDue)
{
    auto* k = new CXKmmndZustandGrv();
    k->Init(5);
    k->lId = Id();
    k->dZustand = -0.2;
    koerper->dZustand = 1.0;
    area.Objekte()->pKommandos->FuegeHinzu(k);
    // FuehreFaelligeAus returns how many commands ran. At tick 4 the command due at 5 is not run
    // and the condition keeps 1.0.
    EXPECT_EQ(area.Objekte()->pKommandos->FuehreFaelligeAus(4), 0);
    EXPECT_DOUBLE_EQ(koerper->dZustand, 1.0);
    EXPECT_EQ(area.Objekte()->pKommandos->FuehreFaelligeAus(5), 1);
    // The queued condition -0.2 is stored by its size. After running, the command leaves the
    // queue, so it runs only once.
    EXPECT_DOUBLE_EQ(koerper->dZustand, 0.2);
    EXPECT_EQ(area.Objekte()->pKommandos->Anzahl(), 0);
}
