// The markings update of a ship: the player's ship computes its braking
// distances while its predicted path is shown, and only then.
#include "ships/CXAreaMbl.h"

#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/SchiffArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

TEST(CXAreaMblMarkenTest, PlayerShipShowsBrakingDistancesOnlyWithItsPath)
{
    TempOrdner ordner(true);
    SchiffArea a;
    a.dienste.zufall.Fuelle();
    struct Fall
    {
        bool bSpieler, bMarken, bBahn;
        bool bWeg;
        // The path update fails (no trail list) and switches the path
        // display off: the distances come before it and are still computed.
        bool bBahnFehlt = false;
    };
    // Only the first and last cases meet all three conditions: the player's ship, marks active and
    // the path display on. Each of the other three drops one of them.
    for (const Fall& f : {Fall{true, true, true, true}, Fall{false, true, true, false}, Fall{true, false, true, false},
                          Fall{true, true, false, false}, Fall{true, true, true, true, true}})
    {
        SCOPED_TRACE(testing::Message() << f.bSpieler << f.bMarken << f.bBahn << f.bBahnFehlt);
        CXAreaMbl* s = a.Schiff("PINASSE");
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pTreibWerk, nullptr);
        ASSERT_NE(s->Mark(), nullptr);
        if (f.bBahnFehlt)
        {
            // The ship may not have a geo sprite yet; one is created so that its trail list can be
            // removed.
            if (s->pGeoSpr == nullptr)
                s->ErzeugeGeoSpr();
            ASSERT_NE(s->pGeoSpr, nullptr);
            delete s->pGeoSpr->pSpur;
            s->pGeoSpr->pSpur = nullptr;
        }
        s->bSpielerMbl = f.bSpieler ? 1 : 0;
        // Marks are switched on or off for the whole area, not for the ship.
        a->SetzeMarkenAktiv(f.bMarken ? 1 : 0);
        s->Mark()->bMarkiert = 1;
        s->Mark()->bSpurArt2 = f.bBahn ? 1 : 0;
        s->SetzeGeschwindigkeit(3.0);
        s->dGeschwindigkeitDelta = -0.5;
        s->pTreibWerk->bLaeuft = 0;
        EXPECT_TRUE(s->AktualisiereMarken());
        if (f.bWeg)
        {
            // 3^2 / (2 x 0.5), negative while the engine is off.
            EXPECT_DOUBLE_EQ(s->dBremsWeg, -9.0);
        }
        else
        {
            EXPECT_DOUBLE_EQ(s->dBremsWeg, 0.0);
        }
        // The path display stays on only when it was asked for and the trail list exists; the
        // failing path update switches it off.
        EXPECT_EQ(s->Mark()->bSpurArt2, f.bBahn && !f.bBahnFehlt ? 1 : 0);
        // Each case takes a fresh PINASSE and destroys it at the end.
        s->SetzeZerstoert(true);
    }
}

TEST(CXAreaMblMarkenTest, TrailPointsOfThePlayerShipUnderThrustAreNamedT)
{
    TempOrdner ordner(true);
    SchiffArea a;
    a.dienste.zufall.Fuelle();
    struct Fall
    {
        bool bSpieler, bLaeuft;
        const char* sName;
    };
    // Only the player's ship under thrust names its trail point T. With the engine off, or on an
    // AI ship, the point is named X.
    for (const Fall& f : {Fall{true, true, "T"}, Fall{true, false, "X"}, Fall{false, true, "X"}})
    {
        SCOPED_TRACE(testing::Message() << f.bSpieler << f.bLaeuft);
        CXAreaMbl* s = a.Schiff("PINASSE");
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pTreibWerk, nullptr);
        ASSERT_NE(s->Mark(), nullptr);
        if (s->pGeoSpr == nullptr)
            s->ErzeugeGeoSpr();
        ASSERT_NE(s->pGeoSpr, nullptr);
        ASSERT_NE(s->pGeoSpr->pSpur, nullptr);
        // Turns on trail data so that MerkeSpurPunkt appends a point.
        s->Mark()->bSpurDaten = 1;
        s->bSpielerMbl = f.bSpieler ? 1 : 0;
        s->pTreibWerk->bLaeuft = f.bLaeuft ? 1 : 0;
        s->MerkeSpurPunkt();
        const int n = s->pGeoSpr->pSpur->Anzahl();
        ASSERT_GE(n, 1);
        // The newest point is the last one in the trail.
        EXPECT_EQ(s->pGeoSpr->pSpur->HolePunkt(n - 1).sName, f.sName);
        s->SetzeZerstoert(true);
    }
}

TEST(CXAreaMblMarkenTest, BrakingDistancesTakeTheEnginesThrustAcceleration)
{
    TempOrdner ordner(true);
    SchiffArea a;
    a.dienste.zufall.Fuelle();
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    ASSERT_NE(tw, nullptr);
    ASSERT_NE(s->Mark(), nullptr);
    s->bSpielerMbl = 1;
    a->SetzeMarkenAktiv(1);
    s->Mark()->bMarkiert = 1;
    s->Mark()->bSpurArt2 = 1;
    // The engine's own frames, up to full power, leave this frame's thrust
    // impulse and the largest speed gain per frame; a charged battery gives
    // the overload factor 2.
    s->StarteTreibWerk(1000);
    // Steps the engine on its own, at most 500 frames, until it has thrust and full power.
    for (int i = 0; i < 500 && !(tw->dSchub > 0.0 && tw->dLeistung >= 1.0); ++i)
        tw->Schritt();
    ASSERT_TRUE(tw->bLaeuft != 0);
    ASSERT_GT(tw->dSchub, 0.0);
    const double b = tw->dBeschlMax;
    // The largest acceleration is the largest thrust divided by the ship's total rest mass.
    ASSERT_NEAR(b, tw->dSchubMax / s->GesamtRuheMasse(), 1e-12 * b);
    const double f = tw->UeberlastFaktor();
    ASSERT_DOUBLE_EQ(f, 2.0);
    // The speed is 5 percent of c. With no speed change and no gravity, only the engine's
    // acceleration brakes the ship.
    const double v = 0.05 * a->dC;
    s->SetzeGeschwindigkeit(v);
    s->dGeschwindigkeitDelta = 0.0;
    s->dGravX = s->dGravY = 0.0;
    EXPECT_TRUE(s->AktualisiereMarken());
    EXPECT_NEAR(s->dBremsWegSchub, v * v / (2.0 * b), 1e-9 * s->dBremsWegSchub);
    // With f = 2, the full-thrust distance v^2 / (2 f b) is half the plain one.
    EXPECT_NEAR(s->dBremsWegVollSchub, v * v / (2.0 * f * b), 1e-9 * s->dBremsWegVollSchub);
}
