// The brake task: thrust against the heading until the target speed, the
// engine stop at the end and the next target speed by code.
#include "tasks/CXAfgb_BremsAuf.h"

#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{

class CXAfgb_BremsAufTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->TreibWerk(), nullptr);
        s->SetzeAusrichtung(0.0);
        s->dRichtung = 0.0;
    }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
};

TEST_F(CXAfgb_BremsAufTest, EndsOnceBelowTargetPlusTolerance)
{
    struct Fall
    {
        double v;
        double ziel;
        bool endet;
    };
    const Fall faelle[] = {{5.0, 5.0, true}, {5.0, 6.0, true}, {5.0, 4.99, true}, {5.0, 4.98, false}};
    for (const Fall& f : faelle)
    {
        s->dGeschwindigkeit = f.v;
        s->TreibWerk()->StoppeKlaenge();
        s->bTreibWerkStopp = 0;
        CXAfgb_BremsAuf t;
        t.dGeschwindigkeit = f.ziel;
        t.FuehreAus(s);
        EXPECT_EQ(t.bAufgabeAktiv == 0, f.endet) << f.ziel;
        // Braking starts the engine; the ending frame asks a running one to
        // stop.
        EXPECT_EQ(s->IstTreibWerkAn(), !f.endet) << f.ziel;
        if (!f.endet)
        {
            t.dGeschwindigkeit = 10.0;
            t.FuehreAus(s);
            EXPECT_EQ(t.bAufgabeAktiv, 0);
            EXPECT_EQ(s->bTreibWerkStopp, 1);
        }
    }
}

TEST_F(CXAfgb_BremsAufTest, TurnsRetrogradeAtAQuarterThrust)
{
    s->dGeschwindigkeit = 5.0;
    s->TreibWerk()->dLeistungSoll = 1.0;
    CXAfgb_BremsAuf t;
    const double vorher = std::fabs(WinkelDifferenzPi(s->Winkel(), gdPi));
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
    EXPECT_LT(std::fabs(WinkelDifferenzPi(s->Winkel(), gdPi)), vorher);
    EXPECT_DOUBLE_EQ(s->TreibWerk()->dLeistungSoll, 0.25);
}

TEST_F(CXAfgb_BremsAufTest, WithoutEngineWaitsForEver)
{
    delete s->pTreibWerk;
    s->pTreibWerk = nullptr;
    s->dGeschwindigkeit = 5.0;
    CXAfgb_BremsAuf t;
    for (int i = 0; i < 50; ++i)
        t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
    // Without an owner it ends at once.
    t.FuehreAus(nullptr);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
}

TEST_F(CXAfgb_BremsAufTest, NextTargetSpeedByCode)
{
    s->dGeschwindigkeit = 0.0;
    a.dienste.Ziehungen({40.0});
    CXAfgb_BremsAuf t;
    t.bNeuBestimmen = 1;
    t.lCode = 1001;
    t.FuehreAus(s);
    // 40 % of half the light speed 300.
    EXPECT_NEAR(t.dGeschwindigkeit, 60.0, 1e-12);
    t.Aktiviere();
    t.lCode = 7;
    t.FuehreAus(s);
    EXPECT_DOUBLE_EQ(t.dGeschwindigkeit, 0.0);
}

} // namespace
