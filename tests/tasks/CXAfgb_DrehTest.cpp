// The turn task: turning step by step until within pi/1000 (also for angles
// outside [0, 2pi)), the heading sentinel, and new angles by code.
#include "tasks/CXAfgb_Dreh.h"

#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class CXAfgb_DrehTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        s->SetzeAusrichtung(0.0);
    }

    int LaufeBisEnde(CXAfgb_Dreh& t, int limit)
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
};

TEST_F(CXAfgb_DrehTest, TurnsUntilWithinAThousandthOfPi)
{
    for (double ziel : {1.0, 5.5, -0.5, 2.0 * gdZweiPi + 1.0})
    {
        s->SetzeAusrichtung(0.0);
        CXAfgb_Dreh t;
        t.dWinkel = ziel;
        const int n = LaufeBisEnde(t, 5000);
        ASSERT_LE(n, 5000) << ziel;
        EXPECT_GT(n, 1) << ziel;
        EXPECT_LT(std::fabs(WinkelDifferenzPi(s->Winkel(), ziel)), gdPi / 1000.0) << ziel;
        EXPECT_EQ(t.lLaufZaehler, 1);
        // Without a new angle the re-armed task ends at once.
        t.Aktiviere();
        EXPECT_EQ(LaufeBisEnde(t, 5), 1);
        EXPECT_DOUBLE_EQ(t.dWinkel, ziel);
    }
}

TEST_F(CXAfgb_DrehTest, HeadingSentinelTakesOneStepAndEnds)
{
    s->dRichtung = 1.0;
    CXAfgb_Dreh t;
    t.dWinkel = CXAfgb_Dreh::kdKurs;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_GT(s->Winkel(), 0.0);
    EXPECT_LT(s->Winkel(), 1.0);
}

TEST_F(CXAfgb_DrehTest, NewAngleByCodeWhenItEnds)
{
    // Random draws 50 and 25 of 100: pi and pi/2.
    a.dienste.Ziehungen({50.0, 25.0, 25.0});
    CXAfgb_Dreh t;
    t.lCode = 1001;
    t.bNeuBestimmen = 1;
    t.dWinkel = 0.0;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_NEAR(t.dWinkel, gdPi, 1e-12);

    struct Fall
    {
        int code;
        bool bucht;
        double loesung;
        double erwartet;
    };
    const Fall faelle[] = {
        {1016, true, 0.7, 0.7}, // the bay's lead direction
        {1016, true, -1.0, gdPiHalbe}, // none: a random angle
        {1016, true, 0.0, gdPiHalbe}, // exactly 0 counts as none
        {1016, false, 0.7, 3.0}, // no bay: unchanged
        {1002, true, 0.7, 0.0}, // any other code: 0
        {1003, true, 0.7, 0.0},
    };
    for (const Fall& f : faelle)
    {
        CXAreaMbl* k = a.Schiff(f.bucht ? "AUFKLARER" : "PINASSE", 1);
        ASSERT_NE(k, nullptr);
        a.dienste.Ziehungen({25.0});
        ASSERT_EQ(k->pWaffen != nullptr, f.bucht);
        if (k->pWaffen != nullptr)
            k->pWaffen->dLetzteLoesung = f.loesung;
        CXAfgb_Dreh d;
        d.lCode = f.code;
        d.dWinkel = 3.0;
        d.BestimmeWinkel(k);
        EXPECT_NEAR(d.dWinkel, f.erwartet, 1e-12) << f.code << " " << f.loesung;
    }
}

} // namespace
