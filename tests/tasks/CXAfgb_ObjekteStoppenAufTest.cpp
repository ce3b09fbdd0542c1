// Stopping the bodies of a category: keywords in any case, the reversed
// heading of a negative speed, and an unknown keyword that keeps waiting.
#include "tasks/CXAfgb_ObjekteStoppenAuf.h"

#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "support/SchiffArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

namespace
{

// Fixture with one ship and one asteroid, both moving at speed 4 with heading 1, so each case can
// see which of the two bodies the task changed.
class CXAfgb_ObjekteStoppenAufTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ship is the task's owner; every test runs FuehreAus on it.
        s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        g->SetzeOrt(CXPunkt(100.0, 100.0));
        // The asteroid is added to the store so that a category search over the area's objects can
        // reach it.
        a.Objekte()->FuegeGrvHinzu(g);
        // Both pointers are cast to CXMobile so one braced list can hold them, since speed and
        // heading are set through that base.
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
    // Expected speeds per keyword: jeden reaches both bodies, MOBILE only the ship, Asteroiden
    // only the asteroid, and PLANETEN neither, as the fixture holds no planet.
    const Fall faelle[] = {{"jeden", 2.0, 2.0}, {"MOBILE", 2.0, 4.0}, {"Asteroiden", 4.0, 2.0}, {"PLANETEN", 4.0, 4.0}};
    for (const Fall& f : faelle)
    {
        // Both speeds are reset each round because the previous case may have left one of them at
        // 2.
        s->dGeschwindigkeit = g->dGeschwindigkeit = 4.0;
        // A fresh task each round, so bAufgabeAktiv from an earlier case cannot carry over.
        CXAfgb_ObjekteStoppenAuf t;
        t.sKategorie = f.kategorie;
        t.dGeschwindigkeit = 2.0;
        t.FuehreAus(s);
        // Every recognised keyword ends the task in its first frame, PLANETEN included, even
        // though it matched nothing.
        EXPECT_EQ(t.bAufgabeAktiv, 0) << f.kategorie;
        EXPECT_DOUBLE_EQ(s->dGeschwindigkeit, f.vSchiff) << f.kategorie;
        EXPECT_DOUBLE_EQ(g->dGeschwindigkeit, f.vAsteroid) << f.kategorie;
    }
}

TEST_F(CXAfgb_ObjekteStoppenAufTest, NegativeSpeedReversesTheHeading)
{
    CXAfgb_ObjekteStoppenAuf t;
    t.sKategorie = "ASTEROIDEN";
    // A speed of -2 sets magnitude 2 and turns the heading by pi, from 1 to 1 + pi; the angle
    // difference is compared so a heading wrapped onto another turn still counts as equal.
    t.dGeschwindigkeit = -2.0;
    t.FuehreAus(s);
    EXPECT_DOUBLE_EQ(g->dGeschwindigkeit, 2.0);
    EXPECT_NEAR(std::fabs(WinkelDifferenzPi(g->dRichtung, 1.0 + gdPi)), 0.0, 1e-9);
}

TEST_F(CXAfgb_ObjekteStoppenAufTest, AStopRequestsAnExplosionOfEveryBodyItStops)
{
    struct Fall
    {
        double v;
        std::uint8_t bExplosion;
    };
    // Speeds with magnitude below 1e-6, on either side of zero, count as a stop and flag an impact
    // on both bodies; 1e-6 itself and 2.0 do not.
    const Fall faelle[] = {{0.0, 1}, {5e-7, 1}, {-5e-7, 1}, {1e-6, 0}, {2.0, 0}};
    for (const Fall& f : faelle)
    {
        // The flags are cleared each round because an earlier stop leaves them at 1.
        s->bEinschlagKlang = g->bEinschlagKlang = 0;
        CXAfgb_ObjekteStoppenAuf t;
        t.sKategorie = "JEDEN";
        t.dGeschwindigkeit = f.v;
        t.FuehreAus(s);
        EXPECT_EQ(s->bEinschlagKlang, f.bExplosion) << f.v;
        EXPECT_EQ(g->bEinschlagKlang, f.bExplosion) << f.v;
    }
}

TEST_F(CXAfgb_ObjekteStoppenAufTest, ShipsInAJumpKeepTheirSpeed)
{
    CXAreaMbl* springer = a.Schiff("PINASSE", 2);
    ASSERT_NE(springer, nullptr);
    springer->dGeschwindigkeit = 4.0;
    // A positive lEinflugWarten marks the second ship as in a jump; the MOBILE stop passes over
    // it, so it keeps speed 4 and gets no impact flag.
    springer->lEinflugWarten = 30;
    CXAfgb_ObjekteStoppenAuf t;
    t.sKategorie = "MOBILE";
    t.dGeschwindigkeit = 0.0;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_DOUBLE_EQ(s->dGeschwindigkeit, 0.0);
    EXPECT_DOUBLE_EQ(springer->dGeschwindigkeit, 4.0);
    EXPECT_EQ(springer->bEinschlagKlang, 0);
    // With every ship in a jump, the registry reports that nothing changed.
    s->lEinflugWarten = 30;
    EXPECT_FALSE(a.Objekte()->SetzeGeschwindigkeitTyp(4, 1.0));
}

TEST_F(CXAfgb_ObjekteStoppenAufTest, UnknownKeywordKeepsTheTaskArmed)
{
    // Neither an empty keyword nor SCHIFFE is recognised; two frames show that the task keeps
    // waiting instead of ending later, and the ship keeps speed 4.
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
