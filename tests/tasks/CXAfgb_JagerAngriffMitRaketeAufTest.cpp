// The fighter's rocket attack: the launch test, the launch sequences frame by
// frame (choosing and counting never in one frame) and the report.
#include "tasks/CXAfgb_JagerAngriffMitRaketeAuf.h"

#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "support/SchiffArea.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Fixture with the attacker at the origin facing angle 0, four rockets and no launch ramps. The
// target sits 2000 away and is in its enemy slot.
class CXAfgb_JagerAngriffMitRaketeAufTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a.area.bFrieden = 0;
        s = a.Schiff("PINASSE", 1);
        ziel = a.Schiff("PINASSE", 2);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(ziel, nullptr);
        ziel->SetzeOrt(CXPunkt(0.0, 2000.0));
        s->pNaheObjekte->SetzePlatz(CXNaheObjekte::Feind, static_cast<std::int32_t>(ziel->Id()), 2000.0, 0.0);
        // With no ramps a launch sequence counts 630 frames; one ramp, as in the short-sequence
        // test, gives 305.
        s->lRampen1 = s->lRampen2 = 0;
        s->lRaketen = 4;
        s->SetzeAusrichtung(0.0);
    }

    // Reads the signal of the rocket task's own type, klTyp.
    AufgabenSignal Signal() { return s->HoleAufgaben()->GibSignal(CXAfgb_JagerAngriffMitRaketeAuf::klTyp); }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaMbl* ziel = nullptr;
};

// StartChance writes the distance m and returns the chance. m is the larger of R/4 and 1.25 W (250
// for W of 0 or 100, 500 for 400, 1125 for 900). The chance is 1 - 0.85 (R - m)/(R - W), and 1
// without a bay or once m passes R.
TEST_F(CXAfgb_JagerAngriffMitRaketeAufTest, ChanceFallsFromRadarRangeToWeaponRange)
{
    struct Fall
    {
        double R, W, m, p;
    };
    // W = -1: no weapon bay. A bay of range 0 still takes the line.
    const Fall faelle[] = {{1000.0, -1.0, 250.0, 1.0},
                           {1000.0, 0.0, 250.0, 0.15 + 0.85 * 250.0 / 1000.0},
                           {1000.0, 400.0, 500.0, 1.0 - 0.85 * 500.0 / 600.0},
                           {1000.0, 100.0, 250.0, 1.0 - 0.85 * 750.0 / 900.0},
                           {1000.0, 900.0, 1125.0, 1.0}};
    for (const Fall& f : faelle)
    {
        // m starts at 0 so that the check sees the value StartChance writes.
        double m = 0.0;
        EXPECT_NEAR(CXAfgb_JagerAngriffMitRaketeAuf::StartChance(f.R, f.W, m), f.p, 1e-12) << f.W;
        EXPECT_DOUBLE_EQ(m, f.m) << f.W;
    }
}

TEST_F(CXAfgb_JagerAngriffMitRaketeAufTest, TwoLongSequencesReportInFrame1263)
{
    CXAfgb_JagerAngriffMitRaketeAuf t;
    // lOhnePruefung skips the launch test; the launch-test case shows that it draws from
    // Ziehungen.
    t.lOhnePruefung = 1;
    t.lRaketenZahl = 2;
    t.Aktiviere();
    std::vector<int> starts, wahl;
    int ende = 0;
    // Each sequence is one choosing frame plus 630 counted frames, and the launch falls 316 frames
    // after choosing. That gives choices in frames 1 and 632, launches in 317 and 948, and the end
    // in 632 + 631 = 1263.
    for (int f = 1; f <= 1300 && ende == 0; ++f)
    {
        const std::uint32_t zaehlerVorher = t.lStartZaehler;
        const std::uint32_t restVorher = t.lRestRaketen;
        const double winkelVorher = s->Winkel();
        t.FuehreAus(s);
        // A counter going from 0 to nonzero marks the choosing frame.
        if (zaehlerVorher == 0 && t.lStartZaehler != 0)
        {
            // The choosing frame sets the count and does not count it down.
            EXPECT_EQ(t.lStartZaehler, 630u) << f;
            EXPECT_EQ(t.bKurzeFolge, 0);
            EXPECT_EQ(s->Winkel(), winkelVorher) << f;
            wahl.push_back(f);
        }
        if (t.lRestRaketen < restVorher)
            starts.push_back(f);
        if (t.bAufgabeAktiv == 0)
            ende = f;
    }
    EXPECT_EQ(wahl, (std::vector<int>{1, 632}));
    EXPECT_EQ(starts, (std::vector<int>{317, 948}));
    EXPECT_EQ(ende, 1263);
    EXPECT_EQ(Signal().bErreicht, 1);
    EXPECT_EQ(Signal().lSignalWert, static_cast<std::int32_t>(ziel->Id()));
}

TEST_F(CXAfgb_JagerAngriffMitRaketeAufTest, ShortSequenceTurnsOnlyBeforeItsLaunch)
{
    s->lRampen1 = 1;
    CXAfgb_JagerAngriffMitRaketeAuf t;
    t.lOhnePruefung = 1;
    t.lRaketenZahl = 1;
    t.Aktiviere();
    t.FuehreAus(s);
    // One ramp gives the short sequence of 305 frames with its launch point at 152.
    ASSERT_EQ(t.lStartZaehler, 305u);
    EXPECT_EQ(t.lStartZeitpunkt, 152u);
    EXPECT_EQ(t.bKurzeFolge, 1);
    int gedreht = 0;
    // Frames 2 to 306 count the 305 frames down. Turning may happen only up to frame 1 + 152 =
    // 153; the rocket is gone by 306, and frame 307 ends the task.
    for (int f = 2; f <= 306; ++f)
    {
        const double vorher = s->Winkel();
        t.FuehreAus(s);
        if (s->Winkel() != vorher)
        {
            ++gedreht;
            EXPECT_LE(f, 153) << f;
        }
    }
    EXPECT_GT(gedreht, 0);
    EXPECT_EQ(t.lRestRaketen, 0u);
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
}

TEST_F(CXAfgb_JagerAngriffMitRaketeAufTest, LaunchTestDecidesByDistanceRocketsAndAlert)
{
    struct Fall
    {
        double d;
        int raketen;
        int alarm;
        bool startet;
    };
    // Radar 1000 without a weapon bay: at least 250 away, chance 1.
    const Fall faelle[] = {{2000.0, 4, 0, true}, {200.0, 4, 0, false}, {2000.0, 0, 0, false}, {200.0, 0, 3, true}};
    for (const Fall& f : faelle)
    {
        // Radar, rockets and alert are set per case on the same ships, and one draw of 50 is
        // queued each time.
        s->dRadarRadius = 1000.0;
        ziel->SetzeOrt(CXPunkt(0.0, f.d));
        s->lRaketen = f.raketen;
        s->lAlarmStufe = f.alarm;
        a.dienste.Ziehungen({50.0});
        CXAfgb_JagerAngriffMitRaketeAuf t;
        t.lRaketenZahl = 1;
        t.Aktiviere();
        t.FuehreAus(s);
        // At 2000 with rockets the attack launches; at 200 it does not, and without rockets it
        // does not. An alert level of 3 launches even at 200 with none.
        EXPECT_EQ(t.lStartZaehler != 0, f.startet) << f.d << " " << f.raketen << " " << f.alarm;
        EXPECT_EQ(t.bAufgabeAktiv == 0, !f.startet);
        if (!f.startet)
        {
            // A refused launch ends the task with its signal valid but not reached and no rockets
            // left to fire.
            EXPECT_EQ(Signal().bGueltig, 1);
            EXPECT_EQ(Signal().bErreicht, 0);
            EXPECT_EQ(t.lRestRaketen, 0u);
        }
    }
}

TEST_F(CXAfgb_JagerAngriffMitRaketeAufTest, PeaceEndsTheAttackAtTheEndOfTheFrame)
{
    a.area.bFrieden = 1;
    CXAfgb_JagerAngriffMitRaketeAuf t;
    t.lOhnePruefung = 1;
    t.lRaketenZahl = 1;
    t.Aktiviere();
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    // Under peace the task still runs one frame, counted in lLaufZaehler, then ends with its
    // signal valid but not reached.
    EXPECT_EQ(t.lLaufZaehler, 1);
    EXPECT_EQ(Signal().bGueltig, 1);
    EXPECT_EQ(Signal().bErreicht, 0);
}

} // namespace
