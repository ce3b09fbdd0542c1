// Stopping the bodies of a category: keywords in any case, the reversed
// heading of a negative speed, and an unknown keyword that keeps waiting.
#include "tasks/CXAfgb_ObjekteStoppenAuf.h"

#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{

class CXAfgb_ObjekteStoppenAufTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        g->SetzeOrt(CXPunkt(100.0, 100.0));
        a.Objekte()->FuegeGrvHinzu(g);
        for (CXMobile* p : {static_cast<CXMobile*>(s), static_cast<CXMobile*>(g)})
        {
            p->dGeschwindigkeit = 4.0;
            p->dRichtung = 1.0;
        }
    }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaGrv* g = nullptr;
};

TEST_F(CXAfgb_ObjekteStoppenAufTest, CategoriesByKeyword)
{
    struct Fall
    {
        const char* kategorie;
        double vSchiff, vAsteroid;
    };
    const Fall faelle[] = {{"jeden", 2.0, 2.0}, {"MOBILE", 2.0, 4.0}, {"Asteroiden", 4.0, 2.0}, {"PLANETEN", 4.0, 4.0}};
    for (const Fall& f : faelle)
    {
        s->dGeschwindigkeit = g->dGeschwindigkeit = 4.0;
        CXAfgb_ObjekteStoppenAuf t;
        t.sKategorie = f.kategorie;
        t.dGeschwindigkeit = 2.0;
        t.FuehreAus(s);
        EXPECT_EQ(t.bAufgabeAktiv, 0) << f.kategorie;
        EXPECT_DOUBLE_EQ(s->dGeschwindigkeit, f.vSchiff) << f.kategorie;
        EXPECT_DOUBLE_EQ(g->dGeschwindigkeit, f.vAsteroid) << f.kategorie;
    }
}

TEST_F(CXAfgb_ObjekteStoppenAufTest, NegativeSpeedReversesTheHeading)
{
    CXAfgb_ObjekteStoppenAuf t;
    t.sKategorie = "ASTEROIDEN";
    t.dGeschwindigkeit = -2.0;
    t.FuehreAus(s);
    EXPECT_DOUBLE_EQ(g->dGeschwindigkeit, 2.0);
    EXPECT_NEAR(std::fabs(WinkelDifferenzPi(g->dRichtung, 1.0 + gdPi)), 0.0, 1e-9);
}

TEST_F(CXAfgb_ObjekteStoppenAufTest, UnknownKeywordKeepsTheTaskArmed)
{
    for (const char* k : {"", "SCHIFFE"})
    {
        CXAfgb_ObjekteStoppenAuf t;
        t.sKategorie = k;
        t.FuehreAus(s);
        t.FuehreAus(s);
        EXPECT_EQ(t.bAufgabeAktiv, 1) << k;
        EXPECT_DOUBLE_EQ(s->dGeschwindigkeit, 4.0);
    }
}

} // namespace
