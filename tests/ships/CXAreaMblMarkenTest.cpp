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
    };
    for (const Fall& f : {Fall{true, true, true, true}, Fall{false, true, true, false}, Fall{true, false, true, false},
                          Fall{true, true, false, false}})
    {
        SCOPED_TRACE(testing::Message() << f.bSpieler << f.bMarken << f.bBahn);
        CXAreaMbl* s = a.Schiff("PINASSE");
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pTreibWerk, nullptr);
        ASSERT_NE(s->Mark(), nullptr);
        s->bSpielerMbl = f.bSpieler ? 1 : 0;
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
        s->Mark()->bSpurDaten = 1;
        s->bSpielerMbl = f.bSpieler ? 1 : 0;
        s->pTreibWerk->bLaeuft = f.bLaeuft ? 1 : 0;
        s->MerkeSpurPunkt();
        const int n = s->pGeoSpr->pSpur->Anzahl();
        ASSERT_GE(n, 1);
        EXPECT_EQ(s->pGeoSpr->pSpur->HolePunkt(n - 1).sName, f.sName);
        s->SetzeZerstoert(true);
    }
}
