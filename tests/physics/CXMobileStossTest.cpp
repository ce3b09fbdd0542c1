// Impacts of moving bodies: the collision applied to both bodies, the loss
// of condition by an impact and the contact test of fast bodies.

#include "physics/CXMobile.h"

#include "foundation/Mathe.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

class CXMobileStossTest : public ::testing::Test
{
protected:
    CXMobileStossTest()
    {
        a->bRelativitaet = 0;
        a->bRelImpuls = 0;
        a->pPhysik = new CXSpielPhysik();
        a->pPhysik->VerbindeMitArea(a.Zeiger());
    }

    std::unique_ptr<CXMobile> Koerper(double x, double v, double h, int art = CXMobGeo::klArtGrv)
    {
        auto k = std::make_unique<CXMobile>(a.Zeiger(), art, CXString("ASTEROID.NORMAL"), 1.0, 400, 1003, 1);
        k->ErzeugeGravImp();
        k->lTyp = art == CXMobGeo::klArtMbl ? 1001 : 0;
        k->SetzeRadius(5.0);
        k->SetzeMasse(4.0);
        k->SetzeOrt(CXPunkt(x, 400.0));
        k->SetzeRichtung(h);
        k->SetzeGeschwindigkeit(v);
        return k;
    }

    static double Vx(const CXMobile& k) { return k.dGeschwindigkeit * std::cos(k.dRichtung); }

    KoerperArea a;
};

struct Stoss
{
    double e;
    double vA, vB; // along x
    double vANeu, vBNeu;
};

TEST_F(CXMobileStossTest, HeadOnCollisionSetsBothVelocities)
{
    const Stoss faelle[] = {
        {1.0, 2.0, -1.0, -1.0, 2.0}, // equal masses swap
        {0.0, 2.0, -1.0, 0.5, 0.5}, // equal normal speeds
        {1.0, 3.0, 0.0, 0.0, 3.0},
    };
    for (const Stoss& f : faelle)
    {
        SCOPED_TRACE(f.e);
        auto A = Koerper(400.0, std::fabs(f.vA), f.vA < 0 ? gdPi : 0.0);
        auto B = Koerper(410.0, std::fabs(f.vB), f.vB < 0 ? gdPi : 0.0);
        A->bAutoDreh = B->bAutoDreh = 1;
        A->dDrehDx = 0.01;
        B->dDrehDx = -0.02;
        const double pVor = 4.0 * (f.vA + f.vB);
        const double i = A->BerechneStoss(B.get(), f.e, CXPunkt(-1.0, -1.0));
        EXPECT_GT(i, 0.0);
        EXPECT_NEAR(Vx(*A), f.vANeu, 1e-9);
        EXPECT_NEAR(Vx(*B), f.vBNeu, 1e-9);
        EXPECT_NEAR(A->dGeschwindigkeit * std::sin(A->dRichtung), 0.0, 1e-12);
        EXPECT_NEAR(4.0 * (Vx(*A) + Vx(*B)), pVor, 1e-9);
        // A central hit leaves the spins alone.
        EXPECT_NEAR(A->dDrehDx, 0.01, 1e-12);
        EXPECT_NEAR(B->dDrehDx, -0.02, 1e-12);
    }
}

TEST_F(CXMobileStossTest, ContactModeGoesThroughTheImpulse)
{
    a->bRelImpuls = 1;
    auto A = Koerper(400.0, 2.0, 0.0);
    auto B = Koerper(410.0, 0.0, 0.0);
    A->pGravImp->lIntervalle = 0;
    a->bRelativitaet = 1;
    A->BerechneStoss(B.get(), 1.0, CXPunkt(405.0, 400.0));
    EXPECT_EQ(A->pGravImp->lIntervalle, 2) << "the new velocity was applied as an impulse";
    EXPECT_NEAR(Vx(*B), 2.0, 1e-4);
}

struct Treffer
{
    int art;
    double c, i, erwartet;
};

TEST_F(CXMobileStossTest, ConditionAfterAHit)
{
    // f = 1 / max(c, 0.5) with hit effect and sensitivity 1; radius 5.
    const Treffer faelle[] = {
        {CXMobGeo::klArtMbl, 0.4, 2.4, 0.08}, // raw loss 0.8, times c
        {CXMobGeo::klArtMbl, 0.05, 2.4, 0.01}, // never below 0.01
        {CXMobGeo::klArtGrv, 0.3, 6.0, 0.1}, // raw loss 0.8, a quarter
        {CXMobGeo::klArtGrv, 0.1, 6.0, 0.01}, // below 0.15: 0.375 of it
        {CXMobGeo::klArtGrv, 0.8, 0.0, 0.8}, // no impact
        {CXMobGeo::klArtGrv, 0.8, -1.0, 0.8},        {CXMobGeo::klArtBoj, 0.8, 6.0, 0.8}, // no loss for other kinds
        {CXMobGeo::klArtGrv, 0.8, 1.5, 0.8 - 0.125}, // 1.5 / 15 / 0.8
    };
    for (const Treffer& f : faelle)
    {
        SCOPED_TRACE(f.c);
        auto k = Koerper(400.0, 0.0, 0.0, f.art);
        k->dTrefferEffekt = 1.0;
        k->dEmpfindlichkeit = 1.0;
        EXPECT_NEAR(k->ZustandNachTreffer(f.c, f.i), f.erwartet, 1e-12);
    }
}

TEST_F(CXMobileStossTest, HeavyHitOnAHealthyBodyDrawsItsLoss)
{
    auto k = Koerper(400.0, 0.0, 0.0);
    k->dTrefferEffekt = 1.0;
    k->dEmpfindlichkeit = 1.0;
    // Raw loss 0.9 at condition 0.8 is drawn from [0.4, 0.9].
    a.dienste.Ziehungen({50.0});
    EXPECT_NEAR(k->ZustandNachTreffer(0.8, 0.9 * 15.0 * 0.8), 0.8 - 0.65, 1e-12);
    a.dienste.Ziehungen({0.0});
    EXPECT_NEAR(k->ZustandNachTreffer(0.8, 0.9 * 15.0 * 0.8), 0.8 - 0.4, 1e-12);
}

struct Schnell
{
    double xB, hA, hB;
    bool kontakt;
};

TEST_F(CXMobileStossTest, FastContactCrossesTheSweptPaths)
{
    const Schnell faelle[] = {
        {430.0, 0.0, gdPi, true}, // head-on, reaches within the step
        {600.0, 0.0, gdPi, false}, // head-on, too far
        {430.0, gdPi, 0.0, false}, // moving apart
        {430.0, 0.0, 0.0, false}, // same speed, same way: no approach
    };
    for (const Schnell& f : faelle)
    {
        SCOPED_TRACE(f.xB);
        auto A = Koerper(400.0, 30.0, f.hA);
        auto B = Koerper(f.xB, 30.0, f.hB);
        EXPECT_EQ(A->PruefeSchnellenKontakt(B.get()), f.kontakt);
    }
    auto A = Koerper(400.0, 30.0, 0.0);
    EXPECT_FALSE(A->PruefeSchnellenKontakt(nullptr));
}

} // namespace
