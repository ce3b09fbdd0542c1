// The wait for an enemy: confirmation frames, the range rules of the two
// kinds of party, the time-out and peace, and re-arming.
#include "tasks/CXAfgb_WartenAufFeind.h"

#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/SchiffArea.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

namespace
{

class CXAfgb_WartenAufFeindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a.area.bFrieden = 0;
        s = a.Schiff("PINASSE", 1);
        feind = a.Schiff("PINASSE", 2);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(feind, nullptr);
        ASSERT_NE(s->pNaheObjekte, nullptr);
        // R0 100 at the full share: the owner's radar range is 100.
        s->dRadarRadius = 100.0;
        s->dRadarReichweite = 1.0;
        feind->dRadarReichweite = 0.0;
        Abstand(50.0);
        s->pNaheObjekte->SetzePlatz(CXNaheObjekte::Feind, static_cast<std::int32_t>(feind->Id()), 50.0, 0.0);
    }

    void Abstand(double d) { feind->SetzeOrt(CXPunkt(d, 0.0)); }

    AufgabenSignal Signal() { return s->HoleAufgaben()->GibSignal(CXAfgb_WartenAufFeind::klTyp); }

    // Frames until the task ends (limit + 1 when it does not).
    int LaufeBisEnde(CXAfgb_WartenAufFeind& t, int limit)
    {
        for (int i = 1; i <= limit; ++i)
        {
            t.FuehreAus(s);
            if (t.bAufgabeAktiv == 0)
                return i;
        }
        return limit + 1;
    }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaMbl* feind = nullptr;
};

TEST_F(CXAfgb_WartenAufFeindTest, ReportsAfterTheConfirmationFrames)
{
    for (int start : {0, 1, 5})
    {
        CXAfgb_WartenAufFeind t;
        t.lStartZahl = t.lZahl = start;
        EXPECT_EQ(LaufeBisEnde(t, 20), start + 1) << start;
        EXPECT_EQ(Signal().bGueltig, 1);
        EXPECT_EQ(Signal().bErreicht, 1);
        EXPECT_EQ(Signal().lSignalWert, static_cast<std::int32_t>(feind->Id()));
        EXPECT_EQ(t.lLaufZaehler, 1);
    }
}

TEST_F(CXAfgb_WartenAufFeindTest, RangeOfAShipOutsideTheDefaultParty)
{
    struct Fall
    {
        double d;
        bool treibWerk;
        double radar;
        bool inReichweite;
    };
    // Radar range 100: inside it always; a running engine shows 24.5 times
    // as far, a running radar 7 times.
    const Fall faelle[] = {{90.0, false, 0.0, true},   {150.0, false, 0.0, false}, {150.0, false, 0.5, true},
                           {750.0, false, 0.5, false}, {750.0, true, 0.0, true},   {2400.0, true, 0.0, true},
                           {2500.0, true, 0.0, false}};
    for (const Fall& f : faelle)
    {
        Abstand(f.d);
        feind->dRadarReichweite = f.radar;
        feind->TreibWerk()->StoppeKlaenge();
        if (f.treibWerk)
            feind->StarteTreibWerk(1000);
        ASSERT_EQ(feind->IstTreibWerkAn(), f.treibWerk);
        EXPECT_EQ(CXAfgb_WartenAufFeind::IstInReichweite(s, feind), f.inReichweite) << f.d;
        CXAfgb_WartenAufFeind t;
        t.lStartZahl = t.lZahl = 0;
        EXPECT_EQ(LaufeBisEnde(t, 3) == 1, f.inReichweite) << f.d;
    }
}

// The owner's radar range is R0 times its current share: with its radar off
// (share 0) an enemy at half of R0 is out of range, at the full share in it.
TEST_F(CXAfgb_WartenAufFeindTest, RangeFollowsTheOwnersRadarShare)
{
    s->dRadarRadius = 4500.0;
    Abstand(2250.0);
    for (const double anteil : {0.0, 1.0})
    {
        s->dRadarReichweite = anteil;
        EXPECT_EQ(CXAfgb_WartenAufFeind::IstInReichweite(s, feind), anteil > 0.0) << anteil;
        CXAfgb_WartenAufFeind t;
        t.lStartZahl = t.lZahl = 0;
        EXPECT_EQ(LaufeBisEnde(t, 3) == 1, anteil > 0.0) << anteil;
    }
}

// The default party is the area's player party: an owner of that party
// counts an enemy only when it is detected and hostile; an owner of any
// other party goes by the distance rules.
TEST_F(CXAfgb_WartenAufFeindTest, DefaultPartySeesDetectedEnemiesOnly)
{
    s->lPartei = 0;
    Abstand(50.0); // within the owner's radar range of 100
    feind->SetzeErfasst(0);
    struct Fall
    {
        int neutrale;
        bool inReichweite;
    };
    // Party 0 is the default party: the enemy is not detected. With the
    // player party -1 (after friendly fire) party 0 is any other party.
    const Fall faelle[] = {{0, false}, {-1, true}};
    for (const Fall& f : faelle)
    {
        a.area.lNeutrale = f.neutrale;
        EXPECT_EQ(CXAfgb_WartenAufFeind::IstInReichweite(s, feind), f.inReichweite) << f.neutrale;
    }
}

TEST_F(CXAfgb_WartenAufFeindTest, LeavingRangeRestartsTheCount)
{
    CXAfgb_WartenAufFeind t;
    t.lStartZahl = t.lZahl = 2;
    t.FuehreAus(s);
    t.FuehreAus(s);
    Abstand(5000.0);
    t.FuehreAus(s);
    EXPECT_EQ(t.lZahl, 2);
    Abstand(50.0);
    // The count starts again: three frames in range are needed.
    EXPECT_EQ(LaufeBisEnde(t, 10), 3);
}

TEST_F(CXAfgb_WartenAufFeindTest, TimeOutAndPeaceEndTheWait)
{
    // No enemy anywhere: the time-out of 10 reports after 10 frames with the
    // cached id 0.
    s->pNaheObjekte->SetzePlatz(CXNaheObjekte::Feind, 0, 0.0, 0.0);
    CXAfgb_WartenAufFeind t;
    t.lStartFrist = t.lFrist = 10;
    EXPECT_EQ(LaufeBisEnde(t, 30), 10);
    EXPECT_EQ(Signal().bErreicht, 1);
    EXPECT_EQ(Signal().lSignalWert, 0);
    // Re-arming reloads the time-out; peace ends a running time-out in the
    // next frame.
    t.Aktiviere();
    EXPECT_EQ(t.lFrist, 10);
    a.area.bFrieden = 1;
    EXPECT_EQ(LaufeBisEnde(t, 30), 1);
    // Without a time-out, peace does not end it.
    CXAfgb_WartenAufFeind ohne;
    Abstand(5000.0);
    EXPECT_EQ(LaufeBisEnde(ohne, 30), 31);
    EXPECT_EQ(Signal().bGueltig, 0);
}

} // namespace
