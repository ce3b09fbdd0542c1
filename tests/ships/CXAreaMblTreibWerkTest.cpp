/*
 * Checks the engine's numbers on pinnaces built per test with a chosen power-plant kind:
 * propellant and exhaust speed, overload factor, start ramp and bridge texts, stop timing, the
 * automatic stop on shortage or heat, damage, nozzle marks and part colours, a save and read-back,
 * the task check and sparks. The fixture's Schiff registers a fresh definition under a unique name
 * for each ship, so tests that loop over kinds get independent ships. Most tests set engine fields
 * directly, call one method or run frames, and compare against hand-worked numbers.
 */
#include "ships/CXAreaMblTreibWerk.h"

#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXZustand.h"
#include "support/SchiffArea.h"
#include "support/TeilFarben.h"
#include "support/SchadensMarken.h"
#include "tasks/CXAfgb.h"
#include "tasks/CXAufgaben.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

class CXAreaMblTreibWerkTest : public ::testing::Test
{
protected:
    SchiffArea a;
    // Gives each definition a fresh name (PN0, PN1 and so on), since one test alone builds nine
    // ships.
    int lNummer = 0;

    // A pinnace whose power plant is of the given kind.
    CXAreaMbl* Schiff(int lKraftWerkArt)
    {
        const std::string name = "PN" + std::to_string(lNummer++);
        CXDefAreaMbl* d = a.NeueDefinition(name.c_str());
        d->SetzeTyp(1001);
        d->SetzeGroesse(15.9984);
        // The plant kind is set after FuelleTeile fills the parts and before Registriere, so the
        // ship built from that name carries it.
        CXDefAreaMbl::FuelleTeile(d);
        d->lKraftWerkArt = lKraftWerkArt;
        a.Registriere(d);
        CXAreaMbl* s = a.Schiff(name.c_str());
        // EXPECT rather than ASSERT, because gtest's ASSERT needs a void function; callers check
        // the pointer themselves.
        EXPECT_NE(s, nullptr);
        EXPECT_NE(s != nullptr ? s->pTreibWerk : nullptr, nullptr);
        return s;
    }
};

TEST_F(CXAreaMblTreibWerkTest, ElasticCollisionKeepsMomentumAndEnergy)
{
    CXSpielPhysik* p = a->GibPhysik();
    struct Fall
    {
        double va, ma, vb, mb;
    };
    // The cases cover a light body striking a heavy one at rest, opposite speeds, a vanishing mass
    // and two equal bodies; momentum and twice the kinetic energy must both hold, within a
    // tolerance scaled by the first body's share.
    const Fall faelle[] = {
        {300.0, 1.0, 0.0, 999.0}, {3.0, 2.0, -1.0, 5.0}, {0.5, 1e-6, 0.0, 1e4}, {2.0, 7.0, 2.0, 7.0}};
    for (const Fall& f : faelle)
    {
        p->ElastischerStoss1D(f.va, f.ma, f.vb, f.mb);
        const double va2 = p->dV1X, vb2 = p->dV2X;
        EXPECT_NEAR(f.ma * va2 + f.mb * vb2, f.ma * f.va + f.mb * f.vb, 1e-9 * (1.0 + std::fabs(f.ma * f.va)));
        EXPECT_NEAR(f.ma * va2 * va2 + f.mb * vb2 * vb2, f.ma * f.va * f.va + f.mb * f.vb * f.vb,
                    1e-9 * (1.0 + f.ma * f.va * f.va));
    }
    p->ElastischerStoss1D(300.0, 1.0, 0.0, 999.0);
    // For a struck body at rest, the elastic formula gives 2 · 1 · 300 / (1 + 999) = 0.6.
    EXPECT_NEAR(p->StossErgebnis2(), 0.6, 1e-12);
}

TEST_F(CXAreaMblTreibWerkTest, ExhaustSpeedFollowsThePropellant)
{
    // Fission and antimatter plants drive with hydrogen, fusion with helium.
    struct Fall
    {
        int art;
        int stoff;
        double v;
    };
    // Kind 2 drives at about half the exhaust speed of kinds 1 and 3, and for every kind the least
    // flow is 0.0005 of the most.
    for (const Fall& f : {Fall{1, 1, 298.807}, Fall{2, 2, 149.951}, Fall{3, 1, 298.807}})
    {
        CXAreaMbl* s = Schiff(f.art);
        ASSERT_NE(s, nullptr);
        const CXAreaMblTreibWerk* tw = s->pTreibWerk;
        EXPECT_EQ(tw->lStoff, f.stoff) << f.art;
        EXPECT_NEAR(tw->dAStromVg, f.v, 5e-4) << f.art;
        EXPECT_DOUBLE_EQ(tw->dAstmMMin, 0.0005 * tw->dAstmMMax) << f.art;
        EXPECT_GT(tw->dAstmMMax, 0.0) << f.art;
    }
}

TEST_F(CXAreaMblTreibWerkTest, OverloadFactorFollowsTheBatteryAtFullPower)
{
    CXAreaMbl* s = Schiff(1);
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    CXAreaMblKraftWerk* kw = s->pKraftWerk;
    struct Fall
    {
        double leistung;
        double anteil;
        int alarm;
        double f;
    };
    // Only full power with alarm level 0 raises the factor; the 0.4 case is written as 1.5 plus
    // 0.05/0.15 of 0.5, about 1.667, between 1.5 at 0.35 and 2.0 at 0.6, while 0.1 and an empty
    // battery give 1.0.
    const Fall faelle[] = {{1.0, 0.6, 0, 2.0},   {1.0, 0.4, 0, 1.5 + 0.05 / 0.15 * 0.5},
                           {1.0, 0.25, 0, 1.25}, {1.0, 0.1, 0, 1.0},
                           {0.99, 0.6, 0, 1.0},  {1.0, 0.6, 2, 1.0},
                           {1.0, 0.35, 0, 1.5},  {1.0, 0.0, 0, 1.0}};
    for (const Fall& f : faelle)
    {
        tw->dLeistung = f.leistung;
        kw->dLadung = f.anteil * kw->dAkkuKapazitaet;
        s->lAlarmStufe = f.alarm;
        EXPECT_NEAR(tw->UeberlastFaktor(), f.f, 1e-12) << f.anteil << " " << f.leistung << " " << f.alarm;
    }
}

TEST_F(CXAreaMblTreibWerkTest, StartRampsByThePlantKindAndSetsTheBridgeText)
{
    struct Fall
    {
        int art;
        double schritte;
    };
    // Starte(500) sets target 0.5 and a step of target over the kind's frame count (e.g. 0.5 / 150
    // for kind 1), so every target takes the same number of frames, and the power starts at 0.
    for (const Fall& f : {Fall{1, 150.0}, Fall{2, 112.5}, Fall{3, 75.0}})
    {
        CXAreaMbl* s = Schiff(f.art);
        ASSERT_NE(s, nullptr);
        CXAreaMblTreibWerk* tw = s->pTreibWerk;
        tw->Starte(500);
        EXPECT_EQ(tw->bLaeuft, 1);
        EXPECT_DOUBLE_EQ(tw->dLeistungSoll, 0.5);
        EXPECT_DOUBLE_EQ(tw->dLeistungSchritt, 0.5 / f.schritte);
        EXPECT_DOUBLE_EQ(tw->dLeistung, 0.0);
        EXPECT_EQ(tw->sStatusText, CXString("Meldung von Brücke: Halbe Kraft voraus"));
    }
}

TEST_F(CXAreaMblTreibWerkTest, RampReachesEveryTargetAfterItsFrames)
{
    // Full power after 150 frames (kind 1), 112.5 (kind 2: the 113th frame
    // reaches it) and 75 (kind 3), for every target in thousandths.
    struct Fall
    {
        int art;
        int frames;
    };
    for (const Fall& f : {Fall{1, 150}, Fall{2, 113}, Fall{3, 75}})
    {
        CXAreaMbl* s = Schiff(f.art);
        ASSERT_NE(s, nullptr);
        CXAreaMblTreibWerk* tw = s->pTreibWerk;
        for (int promille = 1; promille <= 1000; ++promille)
        {
            // Each start begins from the same state (sounds stopped, tank full, engine cold, no
            // stop asked, ship at rest), so nothing left by the previous target affects this one.
            tw->StoppeKlaenge();
            tw->dInhalt = tw->dKapazitaet;
            tw->dTemperatur = 0.0;
            s->bTreibWerkStopp = 0;
            s->SetzeGeschwindigkeit(0.0);
            tw->Starte(promille);
            ASSERT_EQ(tw->bLaeuft, 1) << f.art << " " << promille;
            const double soll = tw->dLeistungSoll;
            ASSERT_EQ(soll, promille / 1000.0) << f.art << " " << promille;
            for (int i = 1; i < f.frames; ++i)
            {
                tw->Schritt();
                ASSERT_LT(tw->dLeistung, soll) << f.art << " " << promille << " frame " << i;
            }
            tw->Schritt();
            // Exact equality here and on the next frame shows the ramp lands on the target itself
            // and stays there; for kind 2, 112 steps of target/112.5 stay below and the 113th
            // reaches it.
            ASSERT_EQ(tw->dLeistung, soll) << f.art << " " << promille;
            tw->Schritt();
            ASSERT_EQ(tw->dLeistung, soll) << f.art << " " << promille;
        }
    }
}

TEST_F(CXAreaMblTreibWerkTest, TargetPowerChoosesTheBridgeText)
{
    CXAreaMbl* s = Schiff(1);
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    struct Fall
    {
        double soll;
        const char* text;
    };
    const Fall faelle[] = {
        {0.9600001, "Meldung von Brücke: Alle Kraft voraus"},   {0.96, "Meldung von Brücke: Volle Kraft voraus"},
        {0.7, "Meldung von Brücke: Lange Kraft voraus"},        {0.45, "Meldung von Brücke: Halbe Kraft voraus"},
        {1.0 / 3.0, "Meldung von Brücke: Kleine Kraft voraus"}, {0.03, "Meldung von Brücke: Hauptsach' voraus"}};
    for (const Fall& f : faelle)
    {
        tw->SetzeSchub(f.soll, true);
        EXPECT_EQ(tw->sStatusText, CXString(f.text)) << f.soll;
        EXPECT_DOUBLE_EQ(tw->dAstmMGrenze, tw->dAstmMMax * f.soll);
    }
    // A fraction of 4 means a target of 1/4.
    tw->SetzeSchubBruchteil(4, true);
    EXPECT_DOUBLE_EQ(tw->dLeistungSoll, 0.25);
    tw->SetzeSchubMinimal(true);
    EXPECT_EQ(tw->sStatusText, CXString("Meldung von Brücke: Hauptsach' voraus"));
    // A lower target lowers the power at once; a higher one does not raise it.
    tw->dLeistung = 0.02;
    tw->SetzeSchubVoll(false);
    EXPECT_DOUBLE_EQ(tw->dLeistung, 0.02);
    tw->dLeistung = 0.8;
    tw->SetzeSchubHalb(false);
    EXPECT_DOUBLE_EQ(tw->dLeistung, 0.5);
}

TEST_F(CXAreaMblTreibWerkTest, StoppingTakesAFifthOfTheRamp)
{
    CXAreaMbl* s = Schiff(1);
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    tw->bLaeuft = 1;
    tw->dLeistung = 0.3;
    tw->dLeistungSchritt = 0.01;
    int n = 1;
    // With a step of 0.01, the sixth call ends the stop, as power 0.3 falling by 0.05 per call
    // would; the ASSERT bounds the loop in case it never ends.
    while (!tw->PruefeStopp())
    {
        ASSERT_LT(n, 20);
        ++n;
    }
    EXPECT_EQ(n, 6);
    EXPECT_EQ(tw->bLaeuft, 0);
    EXPECT_EQ(tw->sStatusText, CXString("Meldung von Brücke: Stopp"));
    // Once the engine has stopped, a further call reports no stop.
    EXPECT_FALSE(tw->PruefeStopp());
}

TEST_F(CXAreaMblTreibWerkTest, LowStartsKeepTheirThrustOnEveryPlantKind)
{
    for (int art = 1; art <= 3; ++art)
        for (int promille : {100, 200, 297})
        {
            CXAreaMbl* s = Schiff(art);
            ASSERT_NE(s, nullptr);
            CXAreaMblTreibWerk* tw = s->pTreibWerk;
            // Every kind runs 150 frames, the longest ramp, so each has reached its target by the
            // end.
            s->StarteTreibWerk(promille);
            // The first frames of the ramp expel less than the smallest flow;
            // the engine keeps running and expelling all the same.
            for (int i = 0; i < 150; ++i)
            {
                s->Schritt(0);
                ASSERT_EQ(tw->bLaeuft, 1) << art << " " << promille << " frame " << i;
                ASSERT_EQ(s->bTreibWerkStopp, 0) << art << " " << promille << " frame " << i;
                ASSERT_GT(tw->dAstmM, 0.0) << art << " " << promille << " frame " << i;
            }
            EXPECT_NEAR(tw->dLeistung, promille / 1000.0, 1e-9);
            EXPECT_GT(s->Geschwindigkeit(), 0.0);
        }
}

TEST_F(CXAreaMblTreibWerkTest, ShortageOrHeatAsksForTheStop)
{
    enum class Grund
    {
        Trocken,
        Heiss,
        OhneBedarf
    };
    for (Grund g : {Grund::Trocken, Grund::Heiss, Grund::OhneBedarf})
    {
        CXAreaMbl* s = Schiff(1);
        ASSERT_NE(s, nullptr);
        CXAreaMblTreibWerk* tw = s->pTreibWerk;
        s->StarteTreibWerk(1000);
        // Twenty frames at full power come first, so the stop below comes from the cause set next
        // and not from the start.
        for (int i = 0; i < 20; ++i)
            s->Schritt(0);
        ASSERT_EQ(s->bTreibWerkStopp, 0);
        if (g == Grund::Trocken)
            tw->dInhalt = 0.0;
        else if (g == Grund::Heiss)
            // Well above the emergency mark, so this frame's radiation
            // cannot bring it below.
            tw->dTemperatur = 5.0 * tw->dTempMarke3;
        else
            tw->dAstmMGrenze = tw->dAstmM = 0.0;
        const double v = s->Geschwindigkeit();
        // One frame is enough to ask for the stop, and the speed must not rise in it; the engine
        // then winds down within 40 frames and the request clears.
        s->Schritt(0);
        EXPECT_EQ(s->bTreibWerkStopp, 1) << static_cast<int>(g);
        EXPECT_LE(s->Geschwindigkeit(), v) << static_cast<int>(g);
        for (int i = 0; i < 40 && tw->bLaeuft != 0; ++i)
            s->Schritt(0);
        EXPECT_EQ(tw->bLaeuft, 0) << static_cast<int>(g);
        EXPECT_EQ(s->bTreibWerkStopp, 0) << static_cast<int>(g);
    }
}

TEST_F(CXAreaMblTreibWerkTest, EngineDamageAndDestruction)
{
    CXAreaMbl* s = Schiff(1);
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    s->StarteTreibWerk(1000);
    // Losing half leaves condition 0.5 with a positive result; a further 0.495 leaves 0.005,
    // destroys and stops the engine and returns 0.01; a repair then returns 0, and Starte no
    // longer runs it.
    EXPECT_GT(tw->AendereZustand(-0.5), 0.0);
    EXPECT_DOUBLE_EQ(tw->dZustand, 0.5);
    EXPECT_DOUBLE_EQ(tw->AendereZustand(-0.495), std::sqrt(0.01) * std::sqrt(0.01));
    EXPECT_EQ(tw->bTreibWerkVorhanden, 0);
    EXPECT_EQ(tw->bLaeuft, 0);
    EXPECT_DOUBLE_EQ(tw->AendereZustand(0.5), 0.0);
    tw->Starte(1000);
    EXPECT_EQ(tw->bLaeuft, 0);
}

TEST_F(CXAreaMblTreibWerkTest, LostNozzleAndWreckedEngineRecolourTheirParts)
{
    CXAreaMbl* s = Schiff(1);
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    const auto farben = TeilFarben(*s);
    // MitFarbe changes the list only for a part that exists, so these checks fail if the ship
    // shows no such part.
    ASSERT_NE(MitFarbe(farben, "TreibWerk", 0), farben) << "the pinnace shows its engine as a part";
    ASSERT_NE(MitFarbe(farben, "Tank", 0), farben) << "and the engine's tank";

    s->bZeigen = s->bImBild = 1;
    tw->pDuesenZustaende->front()->dWert = 0.012;
    // A nozzle at 0.012 is lost here: its state drops to 0 and only the engine part turns 255,
    // while the tank keeps its colour.
    tw->PruefeDuesen();
    EXPECT_DOUBLE_EQ(tw->pDuesenZustaende->front()->dWert, 0.0);
    EXPECT_EQ(TeilFarben(*s), MitFarbe(farben, "TreibWerk", 255));

    // Wrecking the engine wears its tank down to the floor as well.
    tw->AendereZustand(-0.995);
    EXPECT_EQ(tw->bTreibWerkVorhanden, 0);
    // The destroyed engine and its tank both show 248.
    EXPECT_EQ(TeilFarben(*s), MitFarbe(MitFarbe(farben, "TreibWerk", 248), "Tank", 248));
}

TEST_F(CXAreaMblTreibWerkTest, NozzleMarksAreRenewedWithoutAnOwner)
{
    // The renewal takes no owner body, so no attempt is refused for lying
    // outside the ship's circles: the nozzle gets the whole count of its
    // condition's band (as for a part without owner of the nozzle's radius).
    struct Fall
    {
        const char* typ;
        double zustand;
        int marken;
    };
    for (const Fall& f : {Fall{"PINASSE", 0.1, 14}, Fall{"TANKERTW", 0.5, 2}})
    {
        CXAreaMbl* s = a.Schiff(f.typ);
        ASSERT_NE(s, nullptr) << f.typ;
        CXAreaMblTreibWerk* tw = s->pTreibWerk;
        ASSERT_NE(tw, nullptr) << f.typ;
        ASSERT_NE(tw->pDuesen, nullptr);
        ASSERT_FALSE(tw->pDuesen->empty());
        s->bZeigen = s->bImBild = 1;
        s->lAlter = 30;
        CXZustand* z = tw->pDuesenZustaende->front();
        z->dWert = f.zustand;
        tw->PruefeDuesen();
        // The expected count is checked both against MarkenOhneBesitzer at the nozzle's radius and
        // against the marks the nozzle state now holds.
        EXPECT_EQ(MarkenOhneBesitzer(f.zustand, tw->pDuesen->front()->dRadius), f.marken) << f.typ;
        EXPECT_EQ(z->AnzahlMarken(), f.marken) << f.typ;
        s->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaMblTreibWerkTest, RecordReadsBackWithEmptyHistories)
{
    CXAreaMbl* s = Schiff(2);
    ASSERT_NE(s, nullptr);
    CXMemoryS ms;
    // The record is written, read into a fresh engine and written again, and the two byte
    // sequences must match.
    s->pTreibWerk->Schreibe(ms);
    CXAreaMblTreibWerk gelesen;
    CXMemoryL l(ms.Bytes());
    gelesen.Lies(l);
    ASSERT_FALSE(l.Failed());
    // The heat share read back is 1 − √0.85, about 0.078.
    EXPECT_NEAR(gelesen.dAbwaermeAnteil, 1.0 - std::sqrt(0.85), 1e-12);
    ASSERT_NE(gelesen.pVerlaufAstmM, nullptr);
    EXPECT_TRUE(gelesen.pVerlaufAstmM->empty());
    EXPECT_EQ(gelesen.lDuesen, s->pTreibWerk->lDuesen);
    CXMemoryS zurueck;
    gelesen.Schreibe(zurueck);
    EXPECT_TRUE(zurueck.Bytes() == ms.Bytes());
}

TEST_F(CXAreaMblTreibWerkTest, TaskRunsWhileTheShipsProgramHasACurrentTask)
{
    // The engine keeps its start and stop sounds quiet while this holds.
    CXAreaMbl* s = Schiff(1);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->AufgabeLaeuft()) << "no program";
    CXAufgaben* p = s->HoleAufgaben();
    p->FuegeWartenHinzu(1000);
    // Adding a task is not enough; the program must run once before the task counts as current.
    EXPECT_FALSE(s->AufgabeLaeuft()) << "the program has not run yet";
    p->FuehreAus();
    EXPECT_TRUE(s->AufgabeLaeuft());
    p->lstAufgaben.front()->BeendePlain();
    p->FuehreAus();
    EXPECT_FALSE(s->AufgabeLaeuft()) << "no task left active";
}

} // namespace

// A damaged, running engine throws sparks only while its ship is shown in
// the view: one per nozzle with the emission draw 0.
TEST_F(CXAreaMblTreibWerkTest, SparksOnlyWhileTheShipIsShownInTheView)
{
    CXAreaMbl* s = Schiff(1);
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    ASSERT_NE(tw->pDuesen, nullptr);
    const std::size_t n = tw->pDuesen->size();
    tw->dZustand = 0.2;
    tw->bLaeuft = 1;
    s->SetzeOrtMitBild(CXPunkt(500.0, 400.0));
    struct Fall
    {
        std::uint8_t zeigen, imBild;
        std::size_t funken;
    };
    const Fall faelle[] = {{1, 1, n}, {1, 0, 0}, {0, 1, 0}};
    for (const Fall& f : faelle)
    {
        // Traced as 11, 10 and 1 for the three flag pairs.
        SCOPED_TRACE(10 * f.zeigen + f.imBild);
        s->bZeigen = f.zeigen;
        s->bImBild = f.imBild;
        s->bErschienen = 1;
        a.dienste.Ziehungen({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        // Only balls added by this call are counted.
        const std::size_t vorher = a.Objekte()->lstKug.size();
        tw->ZeichneFunken();
        EXPECT_EQ(a.Objekte()->lstKug.size() - vorher, f.funken);
    }
}
