// Outline shapes of gravitational bodies: the round outline (and the
// mega-gravitator's eighth), the jittered arcs, and the irregular outline of
// three circles with its kept parameters and its normalisation to the
// body's radius.

#include "physics/CXAreaGrvForm.h"

#include "definitions/CXElemente.h"
#include "foundation/CXPkListe.h"
#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobPkL.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{

// Names beginning with 'A' get the asteroid density, all others 0.0. Teil returns the source point
// list of the body's i-th part in list order.
class CXAreaGrvFormTest : public ::testing::Test
{
protected:
    CXAreaGrvFormTest()
    {
        a.RuesteAus();
        a.dienste.zufall.Fuelle();
    }

    CXAreaGrv* Koerper(const char* name, double r)
    {
        return new CXAreaGrv(a.Zeiger(), CXString(name), r, name[0] == 'A' ? a->pElemente->dDichteAsteroid : 0.0);
    }
    static CXPkListe* Teil(CXAreaGrv* k, int i)
    {
        auto it = k->pTeile->begin();
        std::advance(it, i);
        return (*it)->pQuelle;
    }

    TempOrdner ordner{true};
    KoerperArea a;
};

TEST_F(CXAreaGrvFormTest, RoundOutlineIsOneCircleAndAnEighthForMegaGravitators)
{
    struct Fall
    {
        const char* name;
        double r, erwartet;
    };
    // The expected radii show the mega-gravitator's circle at an eighth of its radius: 200 / 8 =
    // 25. The planet's circle is its full 120.
    const Fall faelle[] = {{"PLANET.NORMAL", 120.0, 120.0}, {"MEGAGRAV.NORMAL", 200.0, 25.0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXAreaGrv* k = Koerper(f.name, f.r);
        ASSERT_NE(k->pTeile, nullptr);
        ASSERT_EQ(k->pTeile->size(), 1u);
        CXPkListe* l = Teil(k, 0);
        EXPECT_EQ(l->lArt, 0);
        ASSERT_EQ(l->Anzahl(), 1);
        EXPECT_DOUBLE_EQ(l->HolePunkt(0).dRadius, f.erwartet);
        EXPECT_EQ(k->pForm->lUmrissArt, CXAreaGrvForm::klUmrissRund);
        EXPECT_EQ(k->bUmrissNeu, 0);
    }
}

TEST_F(CXAreaGrvFormTest, RefreshingARoundOutlineOnlyResizesTheCircle)
{
    CXAreaGrv* k = Koerper("PLANET.NORMAL", 120.0);
    const CXMobPkL* vorher = k->pTeile->front();
    // Only the base radius is changed, then the round outline is refreshed. The part must be the
    // same object, with just its circle radius now 80.
    k->CXMobGeo::SetzeRadius(80.0);
    k->pForm->SetzeRundUmriss();
    ASSERT_EQ(k->pTeile->size(), 1u);
    EXPECT_EQ(k->pTeile->front(), vorher);
    EXPECT_DOUBLE_EQ(Teil(k, 0)->HolePunkt(0).dRadius, 80.0);
}

TEST_F(CXAreaGrvFormTest, ArcRunsDownFromStartToEndWithJitteredRadii)
{
    CXAreaGrv* k = Koerper("PLANET.NORMAL", 100.0);
    CXAreaGrvForm& f = *k->pForm;
    const CXPunkt P(10.0, 20.0);
    struct Fall
    {
        double a, b;
        bool mitEnde;
    };
    const Fall faelle[] = {{2.0, 0.5, false}, {0.5, 2.0, false}, {1.0, 0.9, true}, {3.0, 0.0, true}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.a);
        const CXPunkt E(99.0, 99.0);
        CXPkListe F(3);
        // The fan list is seeded with one point at (7, 7), which the arc must end on.
        F.HaengeKopieAn(CXPunkt(7.0, 7.0));
        CXPkListe* bogen = f.BaueBogen(P, 50.0, fall.a, fall.b, fall.mitEnde ? &E : nullptr, &F);
        ASSERT_NE(bogen, nullptr);
        const double spanne = WinkelDifferenz(fall.a, fall.b);
        // n = max(1, round(2 x span)); for example, a span of 1.5 rad gives 3 generated points,
        // and an end point adds one more entry.
        const int n = std::max(1, Runde(2.0 * spanne));
        ASSERT_EQ(bogen->Anzahl(), fall.mitEnde ? n + 1 : n);
        // The list holds the arc's last point first; the first generated
        // point is the fan's first point.
        EXPECT_DOUBLE_EQ(bogen->HolePunkt(bogen->Anzahl() - 1).dX, 7.0);
        if (fall.mitEnde)
        {
            EXPECT_DOUBLE_EQ(bogen->HolePunkt(0).dX, 99.0);
        }
        // The first and last entries are excluded; the points between must lie between 0.95 and
        // 1.01 of the 50-unit radius from P.
        for (int i = fall.mitEnde ? 1 : 0; i < bogen->Anzahl() - 1; ++i)
        {
            const double d = bogen->HolePunkt(i).Abstand(P);
            EXPECT_GE(d, 0.95 * 50.0 - 1e-9);
            EXPECT_LE(d, 1.01 * 50.0 + 1e-9);
        }
        // One fan triangle per arc point, plus the seed point.
        EXPECT_EQ(F.Anzahl(), 1 + 3 * bogen->Anzahl());
        delete bogen;
    }
    // Equal start and end angles produce no arc.
    EXPECT_EQ(f.BaueBogen(P, 50.0, 1.0, 1.0, nullptr, nullptr), nullptr);
}

TEST_F(CXAreaGrvFormTest, IrregularOutlineReachesTheRadiusAndKeepsItsCircles)
{
    // The outline uses random draws, so it is rebuilt in 20 separate bodies.
    for (int lauf = 0; lauf < 20; ++lauf)
    {
        SCOPED_TRACE(lauf);
        CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 60.0);
        // Clearing dRadius0 before the rebuild forces new circles to be drawn; the result must be
        // at least 0.015.
        k->pForm->dRadius0 = 0.0;
        k->pForm->BaueUnregelUmriss();
        CXAreaGrvForm& f = *k->pForm;
        EXPECT_EQ(f.lUmrissArt, CXAreaGrvForm::klUmrissUnregel);
        EXPECT_GE(f.dRadius0, 0.015);
        EXPECT_GE(f.lSpiegel, 0);
        EXPECT_LE(f.lSpiegel, 2);
        ASSERT_NE(k->pUmriss, nullptr);
        EXPECT_EQ(k->pUmriss->pQuelle->Anzahl(), 3);
        ASSERT_NE(k->pTeile, nullptr);
        ASSERT_EQ(k->pTeile->size(), 2u);
        CXPkListe* F = Teil(k, 0);
        CXPkListe* L = Teil(k, 1);
        EXPECT_EQ(F->lArt, 3);
        EXPECT_EQ(L->lArt, 0);
        // Closed: the outline starts with a copy of its last point.
        EXPECT_TRUE(L->HolePunkt(0).IstGleichXY(L->HolePunkt(L->Anzahl() - 1), 1e-9));
        // Normalisation is checked on the outline's area centroid: it must sit at the origin, with
        // the farthest point exactly 60 from it.
        CXPunkt Z;
        ASSERT_TRUE(FlaechenSchwerpunkt(L->pListe, &Z));
        double m = 0.0;
        for (CXPunkt* p : *L->pListe)
            m = std::max(m, p->Abstand(Z));
        EXPECT_NEAR(m, 60.0, 1e-6);
        EXPECT_NEAR(Z.dX, 0.0, 1e-6);
        EXPECT_NEAR(Z.dY, 0.0, 1e-6);

        // A rebuild keeps the three circles; only the jitter changes.
        const double w1 = f.dWinkel1, a2 = f.dAbstand2, r0 = f.dRadius0, r1 = f.dRadius1, r2 = f.dRadius2;
        const int s = f.lSpiegel;
        f.BaueUnregelUmriss();
        EXPECT_DOUBLE_EQ(f.dWinkel1, w1);
        EXPECT_DOUBLE_EQ(f.dAbstand2, a2);
        EXPECT_DOUBLE_EQ(f.dRadius0, r0);
        EXPECT_DOUBLE_EQ(f.dRadius1, r1);
        EXPECT_DOUBLE_EQ(f.dRadius2, r2);
        EXPECT_EQ(f.lSpiegel, s);
        ASSERT_NE(k->pTeile, nullptr);
        EXPECT_EQ(k->pTeile->size(), 2u);
    }
}

TEST_F(CXAreaGrvFormTest, CirclesThatDoNotMeetLeaveOnlyTheModel)
{
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 60.0);
    CXAreaGrvForm& f = *k->pForm;
    // C1 lies far outside C0: no crossing points.
    f.dWinkel1 = 0.3;
    f.dWinkel2 = 5.9;
    f.dAbstand1 = 200.0;
    f.dAbstand2 = 20.0;
    f.dRadius0 = 30.0;
    f.dRadius1 = 10.0;
    f.dRadius2 = 15.0;
    // With no crossing points, the rebuild leaves no parts. The three-point model still stands,
    // and its second point carries dRadius1 = 10.
    f.BaueUnregelUmriss();
    EXPECT_EQ(k->pTeile, nullptr);
    ASSERT_NE(k->pUmriss, nullptr);
    EXPECT_EQ(k->pUmriss->pQuelle->Anzahl(), 3);
    EXPECT_DOUBLE_EQ(k->pUmriss->pQuelle->HolePunkt(1).dRadius, 10.0);
}

} // namespace
