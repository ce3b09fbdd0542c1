// The evasive manoeuvre: the danger radii, ending without obstacles, the
// program's fly-to target that is never evaded, the time limit, and a ship
// on a collision course that never touches the obstacle.
#include "tasks/CXAfgb_AusweichManover.h"

#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/SchiffArea.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace
{

using A = CXAfgb_AusweichManover;

class CXAfgb_AusweichManoverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pNaheObjekte, nullptr);
        s->SetzeAusrichtung(0.0);
        s->dRichtung = 0.0;
        b = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        b->SetzeRadius(5.0);
        b->SetzeOrt(CXPunkt(60.0, 0.0));
        a.Objekte()->FuegeGrvHinzu(b);
        OhneVorausBahn();
    }

    // Neither body has a forecast, so the obstacle is taken where it is.
    void OhneVorausBahn()
    {
        for (CXMobile* p : {static_cast<CXMobile*>(s), static_cast<CXMobile*>(b)})
            if (p->pGeoSpr != nullptr && p->pGeoSpr->pBahn != nullptr)
                p->pGeoSpr->pBahn->LoeschePunkte();
    }

    // The owner's neighbour list names the asteroid as its nearest one.
    void Sieht()
    {
        s->pNaheObjekte->SetzePlatz(CXNaheObjekte::Asteroid, static_cast<std::int32_t>(b->Id()),
                                    s->Ort().Abstand(b->Ort()), s->Ort().RichtungZu(b->Ort()));
    }

    AufgabenSignal Signal() { return s->HoleAufgaben()->GibSignal(A::klTyp); }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaGrv* b = nullptr;
};

TEST_F(CXAfgb_AusweichManoverTest, RadiiAreGravityOverSquaresWithSizeFloors)
{
    struct Fall
    {
        const A::Zeile* z;
        double k1, k2, k3, f3, f1;
    };
    const Fall faelle[] = {{&A::kGravitator, 3.0, 4.5, 7.5, 2.75, 3.0},
                           {&A::kPlanet, 0.75, 1.125, 1.6875, 2.25, 2.5},
                           {&A::kAsteroid, 0.2, 0.3, 0.4, 1.75, 2.0},
                           {&A::kSchiff, 0.05, 0.075, 0.1125, 1.5, 1.75}};
    for (const Fall& f : faelle)
    {
        // A heavy body: the radii are G M / k^2, the alarm distance at least
        // f1 times the avoidance radius.
        double R1 = 0.0, R2 = 0.0, R3 = 0.0;
        A::Radien(*f.z, 1.0, 1.0e6, 1.0, 1.0, R1, R2, R3);
        EXPECT_DOUBLE_EQ(R3, 1.0e6 / (f.k3 * f.k3)) << f.z->szArt;
        EXPECT_DOUBLE_EQ(R2, 1.0e6 / (f.k2 * f.k2)) << f.z->szArt;
        EXPECT_DOUBLE_EQ(R1, std::max(1.0e6 / (f.k1 * f.k1), f.f1 * R2)) << f.z->szArt;
        // A light one: the floors by the radii sum 10.
        A::Radien(*f.z, 1.0, 1.0e-9, 4.0, 6.0, R1, R2, R3);
        EXPECT_DOUBLE_EQ(R3, 10.0 * f.f3) << f.z->szArt;
        EXPECT_DOUBLE_EQ(R2, 1.25 * R3) << f.z->szArt;
        EXPECT_DOUBLE_EQ(R1, f.f1 * R2) << f.z->szArt;
    }
}

TEST_F(CXAfgb_AusweichManoverTest, EndsAtOnceWithoutObstacles)
{
    s->StarteTreibWerk(1000);
    ASSERT_TRUE(s->IstTreibWerkAn());
    A t;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_EQ(Signal().bErreicht, 1);
    EXPECT_EQ(Signal().lSignalWert, 0);
    EXPECT_FALSE(s->IstTreibWerkAn());
    EXPECT_EQ(t.pWegpunkte, nullptr);
}

TEST_F(CXAfgb_AusweichManoverTest, TheFlyToTargetIsNeverEvaded)
{
    Sieht();
    s->HoleAufgaben()->SetzeSignalWerte(24, 0, 0, static_cast<std::int32_t>(b->Id()));
    A t;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_EQ(Signal().lSignalWert, 0);
    // Without that, the same asteroid is evaded.
    s->HoleAufgaben()->SetzeSignalWerte(24, 0, 0, 0);
    A u;
    u.FuehreAus(s);
    EXPECT_EQ(u.bAufgabeAktiv, 1);
    EXPECT_EQ(Signal().lSignalWert, static_cast<std::int32_t>(b->Id()));
    EXPECT_EQ(u.lNachlauf, A::kAsteroid.lPrioritaet);
}

TEST_F(CXAfgb_AusweichManoverTest, TimeLimitEndsInItsLastFrame)
{
    Sieht();
    A t;
    t.lZeitLimit = 3;
    t.Aktiviere();
    int ende = 0;
    for (int f = 1; f <= 5 && ende == 0; ++f)
    {
        t.FuehreAus(s);
        if (t.bAufgabeAktiv == 0)
            ende = f;
    }
    EXPECT_EQ(ende, 3);
    EXPECT_EQ(Signal().bGueltig, 1);
    EXPECT_EQ(Signal().bErreicht, 0);
}

TEST_F(CXAfgb_AusweichManoverTest, CollisionCourseNeverComesCloserThanTheRadiiSum)
{
    // The ship flies straight at the asteroid; the manoeuvre runs every frame
    // (re-armed like a looping program) and the ship moves on its own step.
    a.area.bFrieden = 0;
    b->SetzeOrt(CXPunkt(400.0, 0.0));
    s->dGeschwindigkeit = 1.5;
    A t;
    double dMin = std::numeric_limits<double>::max();
    int gesteuert = 0;
    for (int f = 0; f < 1500; ++f)
    {
        Sieht();
        OhneVorausBahn();
        if (t.bAufgabeAktiv == 0)
            t.Aktiviere();
        t.FuehreAus(s);
        if (t.bAufgabeAktiv != 0)
            ++gesteuert;
        s->Schritt(0);
        dMin = std::min(dMin, s->Ort().Abstand(b->Ort()));
    }
    EXPECT_GT(gesteuert, 0);
    EXPECT_GT(dMin, s->dRadius + b->dRadius);
}

} // namespace
