// The per-frame markings update of a moving body: own and relative trail
// points on the markings' point interval, and nothing for bodies that are not
// detected or carry no path graphics.

#include "physics/CXMobile.h"

#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

namespace
{

class CXMobileMarkenTest : public ::testing::Test
{
protected:
    // A live asteroid with markings and path graphics at (x, y).
    CXAreaGrv* Koerper(double x, double y)
    {
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        g->SetzeRadius(5.0);
        g->SetzeOrt(CXPunkt(x, y));
        g->lAlter = 0;
        return g;
    }

    // n frames: the body moves 10 units along x, its age goes up by one and
    // its markings are updated, as the move and post-move passes do.
    static void Frames(CXMobile* k, int n)
    {
        for (int i = 0; i < n; ++i)
        {
            k->SetzeOrt(CXPunkt(k->Ort().dX + 10.0, k->Ort().dY));
            ++k->lAlter;
            k->AktualisiereMarken();
        }
    }

    KoerperArea a;
};

TEST_F(CXMobileMarkenTest, BodiesComeWithPathGraphicsAndEmptyTrails)
{
    CXAreaGrv* g = Koerper(100.0, 100.0);
    ASSERT_NE(g->pMark, nullptr);
    ASSERT_NE(g->pGeoSpr, nullptr);
    ASSERT_NE(g->pGeoSpr->pSpur, nullptr);
    EXPECT_EQ(g->pGeoSpr->pSpur->Anzahl(), 0);
    EXPECT_EQ(g->pGeoSpr->pKoerper, g);
}

TEST_F(CXMobileMarkenTest, TrailPointsFollowThePointInterval)
{
    struct Fall
    {
        int lIntervall;
        int lErwartet; // points after 24 frames with ages 1..24
    };
    for (const Fall& f : {Fall{0, 24}, Fall{1, 24}, Fall{3, 8}, Fall{8, 3}, Fall{25, 0}})
    {
        SCOPED_TRACE(f.lIntervall);
        CXAreaGrv* g = Koerper(100.0, 100.0);
        g->pMark->lSpurIntervall = f.lIntervall;
        Frames(g, 24);
        EXPECT_EQ(g->pGeoSpr->pSpur->Anzahl(), f.lErwartet);
        if (f.lErwartet > 0)
        {
            // Newest first: the last recorded place.
            const int lLetztes = f.lIntervall <= 1 ? 24 : 24 / f.lIntervall * f.lIntervall;
            EXPECT_DOUBLE_EQ(g->pGeoSpr->pSpur->HolePunkt(0).dX, 100.0 + 10.0 * lLetztes);
        }
        // No reference body: the relative trail stays empty.
        EXPECT_EQ(g->pGeoSpr->pRelSpur->Anzahl(), 0);
    }
}

TEST_F(CXMobileMarkenTest, TrailPointsCarrySpeedHeadingAndFrameWithTheDetailFlag)
{
    CXAreaGrv* g = Koerper(100.0, 100.0);
    g->pMark->lSpurIntervall = 1;
    g->dGeschwindigkeit = 2.5;
    g->dRichtung = 0.75;
    a->ulBildZaehler = 77;
    Frames(g, 1);
    const CXPunkt& p = g->pGeoSpr->pSpur->HolePunkt(0);
    EXPECT_DOUBLE_EQ(p.dMasse, 2.5);
    EXPECT_DOUBLE_EQ(p.dDrehung, 0.75);
    EXPECT_EQ(p.lArt, 77);

    g->pMark->bSpurDaten = 0;
    Frames(g, 1);
    const CXPunkt& q = g->pGeoSpr->pSpur->HolePunkt(0);
    EXPECT_DOUBLE_EQ(q.dX, 120.0);
    EXPECT_DOUBLE_EQ(q.dMasse, 0.0) << "bare positions without the detail flag";
}

TEST_F(CXMobileMarkenTest, ZMarkedBodyMakesTheRelativeTrail)
{
    CXAreaGrv* z = Koerper(500.0, 400.0);
    CXAreaGrv* g = Koerper(100.0, 100.0);
    a.Objekte()->aMarkCache[CXYphorinAreaObj::klMarkeZ] = CXMarkCache{z->Id(), z};
    g->pMark->lSpurIntervall = 2;
    Frames(g, 4);
    ASSERT_EQ(g->pGeoSpr->pRelSpur->Anzahl(), 2);
    EXPECT_DOUBLE_EQ(g->pGeoSpr->pRelSpur->HolePunkt(0).dX, 140.0 - 500.0);
    EXPECT_DOUBLE_EQ(g->pGeoSpr->pRelSpur->HolePunkt(0).dY, 100.0 - 400.0);
    EXPECT_EQ(g->pGeoSpr->pSpur->Anzahl(), 2) << "the own trail is kept as well";
}

TEST_F(CXMobileMarkenTest, UndetectedBodiesAndBodiesWithoutPathGraphicsRecordNothing)
{
    CXAreaGrv* blind = Koerper(100.0, 100.0);
    blind->pMark->lSpurIntervall = 1;
    blind->SetzeErfasst(0);
    Frames(blind, 5);
    EXPECT_EQ(blind->pGeoSpr->pSpur->Anzahl(), 0);

    CXAreaGrv* ohne = Koerper(100.0, 300.0);
    ohne->pMark->lSpurIntervall = 1;
    delete ohne->pGeoSpr;
    ohne->pGeoSpr = nullptr;
    Frames(ohne, 5);
    EXPECT_EQ(ohne->pGeoSpr, nullptr);
}

} // namespace
