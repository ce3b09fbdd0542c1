#include "foundation/Mathe.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "ships/AusweichDaten.h"
#include "ships/CXAreaMblEigen.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class CXAreaMblEigenAusweichenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE");
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->TreibWerk(), nullptr);
        s->SetzeOrt(CXPunkt(0.0, 0.0));
        s->SetzeAusrichtung(0.0);
        s->dRichtung = 0.0;
        s->dGeschwindigkeit = 0.0;
        s->dBremsWegVollSchub = 0.0;
        b = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        b->SetzeOrt(CXPunkt(10.0, 0.0));
        a.Objekte()->FuegeGrvHinzu(b);
        // Without forecasts the obstacle is taken where it is.
        for (CXMobile* p : {static_cast<CXMobile*>(s), static_cast<CXMobile*>(b)})
            if (p->pGeoSpr != nullptr && p->pGeoSpr->pBahn != nullptr)
                p->pGeoSpr->pBahn->LoeschePunkte();
    }

    // A target point at x on the axis, at rest.
    static CXPunkt Ziel(double x) { return CXPunkt(x, 0.0); }

    bool Steuere(const CXPunkt& pkZiel, double u = 0.0, double dMin = 0.0)
    {
        double merk = 0.0;
        return CXAreaMblEigen::WeicheHindernisAus(s, dMin, u, 0.0, 1.0, CXPunkt(1.0e6, 1.0e6), pkZiel, 0.0, 0.0, merk);
    }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaGrv* b = nullptr;
};

TEST_F(CXAreaMblEigenAusweichenTest, SafetyFactorGrowsWithSpeedUpToTen)
{
    struct Fall
    {
        double v;
        double faktor;
    };
    const Fall faelle[] = {{0.0, 1.5}, {1.0, 5.0}, {2.0, 8.5}, {2.43, 10.0}, {50.0, 10.0}};
    for (const Fall& f : faelle)
    {
        EXPECT_NEAR(CXAreaMblEigen::SicherheitsAbstand(0.0, f.v, 1.0, 2.0), 2.0 * f.faktor, 0.02) << f.v;
        // The time scale divides it; the minimum distance bounds it below.
        EXPECT_NEAR(CXAreaMblEigen::SicherheitsAbstand(0.0, f.v, 2.0, 2.0), f.faktor, 0.01) << f.v;
        EXPECT_DOUBLE_EQ(CXAreaMblEigen::SicherheitsAbstand(1000.0, f.v, 1.0, 2.0), 1000.0);
    }
}

TEST_F(CXAreaMblEigenAusweichenTest, ArrivedInsideTheSafetyZoneOfTheTarget)
{
    const double r = s->dRadiusKontrahiert;
    ASSERT_GT(r, 0.0);
    struct Fall
    {
        double v;
        double u;
        double anteil; // target distance in units of the safety distance
        bool angekommen;
    };
    // Outside the speed band only two thirds of the zone count; inside it
    // the whole zone does.
    const Fall faelle[] = {
        {0.0, 0.0, 0.66, true}, {0.0, 0.0, 0.68, false}, {1.0, 0.0, 0.66, true}, {1.0, 0.0, 0.9, false},
        {1.0, 1.0, 0.9, true},  {1.0, 1.0, 1.1, false},  {3.0, 3.0, 0.99, true}, {3.0, 2.0, 0.9, false},
    };
    for (const Fall& f : faelle)
    {
        s->dGeschwindigkeit = f.v;
        const double D = CXAreaMblEigen::SicherheitsAbstand(0.0, f.v, 1.0, r);
        EXPECT_EQ(Steuere(Ziel(-f.anteil * D), f.u), f.angekommen) << f.v << " " << f.u << " " << f.anteil;
    }
    double merk = 0.0;
    EXPECT_FALSE(CXAreaMblEigen::WeicheHindernisAus(nullptr, 0.0, 0.0, 0.0, 1.0, CXPunkt(), CXPunkt(), 0.0, 0.0, merk));
}

TEST_F(CXAreaMblEigenAusweichenTest, HeadOnApproachTurnsOrThrustsBySpeed)
{
    // Target 1000 ahead at rest: the wanted speed is 7.5 / 1500 x 1000 = 5.
    struct Fall
    {
        double ausrichtung;
        double v;
        bool treibWerkAn;
        double drehZiel; // the turn target of the frame
    };
    const double e1 = gdPi / 1000.0;
    const Fall faelle[] = {
        {0.0, 5.0, false, gdPi}, // right speed: turn the back to the course, engine off
        {0.0, 2.0, true, e1}, // too slow, nose ahead: thrust
        {gdPi, 2.0, false, e1}, // too slow, nose behind: no thrust
        {gdPi, 20.0, true, gdPi - e1}, // too fast, tail ahead: brake
        {0.0, 20.0, false, gdPi - e1}, // too fast, nose ahead: no thrust
    };
    for (const Fall& f : faelle)
    {
        s->SetzeAusrichtung(f.ausrichtung);
        s->dGeschwindigkeit = f.v;
        s->TreibWerk()->StoppeKlaenge();
        if (!f.treibWerkAn)
            s->StarteTreibWerk(1000);
        ASSERT_EQ(s->IstTreibWerkAn(), !f.treibWerkAn);
        EXPECT_FALSE(Steuere(Ziel(1000.0)));
        EXPECT_EQ(s->IstTreibWerkAn(), f.treibWerkAn) << f.ausrichtung << " " << f.v;
        // The nose moved toward the turn target, not away from it.
        EXPECT_LT(std::fabs(WinkelDifferenzPi(f.drehZiel, s->Winkel())),
                  std::fabs(WinkelDifferenzPi(f.drehZiel, f.ausrichtung)))
            << f.ausrichtung << " " << f.v;
    }
}

TEST_F(CXAreaMblEigenAusweichenTest, TangentsTouchTheAvoidanceCircle)
{
    struct Fall
    {
        double r2;
        double r3;
        double radius; // the circle the tangents touch
        double laenge;
        double halb;
    };
    // A radius beyond the distance hands the alarm distance over and the
    // tangents go round the minimum distance instead.
    const Fall faelle[] = {{6.0, 2.0, 6.0, 8.0, 0.6435011087932844},
                           {12.0, 4.0, 4.0, std::sqrt(84.0), std::atan2(4.0, std::sqrt(84.0))}};
    for (const Fall& f : faelle)
    {
        AusweichDaten d;
        d.dAbstand = 10.0;
        d.dRichtung = 0.0;
        d.dRadius1 = 20.0;
        d.dRadius2 = f.r2;
        d.dRadius3 = f.r3;
        d.pkLinks = s->Ort();
        d.pkRechts = s->Ort();
        ASSERT_EQ(CXAreaMblEigen::BerechneAusweichKurs(s, b, d), 3) << f.r2;
        EXPECT_NEAR(d.dLaengeLinks, f.laenge, 1e-12);
        EXPECT_NEAR(d.dLaengeRechts, f.laenge, 1e-12);
        EXPECT_NEAR(d.dWinkelLinks, f.halb, 1e-12);
        EXPECT_NEAR(d.dWinkelRechts, gdZweiPi - f.halb, 1e-12);
        for (const CXPunkt* p : {&d.pkLinks, &d.pkRechts})
        {
            EXPECT_NEAR(p->Abstand(b->Ort()), f.radius, 1e-9);
            // The line from the ship meets the radius at a right angle.
            const double skalar = p->dX * (p->dX - b->Ort().dX) + p->dY * (p->dY - b->Ort().dY);
            EXPECT_NEAR(skalar, 0.0, 1e-9);
        }
        EXPECT_EQ(d.bUmlauf, 0);
        if (f.r2 > 10.0)
        {
            EXPECT_DOUBLE_EQ(d.dRadius1, f.r2);
        }
    }
}

TEST_F(CXAreaMblEigenAusweichenTest, DecisionByDistanceAndClosingMotion)
{
    struct Fall
    {
        double bTempo;
        double bRichtung;
        double r1;
        double r3;
        int ergebnis;
        double faktor; // growth of the radii by the closing speed
        int naehern;
    };
    const Fall faelle[] = {
        {4.0, 0.0, 5.0, 2.0, 0, 1.0, 0}, // moving apart beyond the alarm distance
        {4.0, gdPi, 5.0, 2.0, 3, 1.2, 1}, // closing head-on: evaluated at any distance
        {0.0, 0.0, 20.0, 2.0, 3, 1.0, 1}, // at rest inside the alarm distance
        {0.0, 0.0, 20.0, 12.0, 2, 1.0, 1}, // minimum distance beyond the distance: keep away
    };
    for (const Fall& f : faelle)
    {
        b->dGeschwindigkeit = f.bTempo;
        b->dRichtung = f.bRichtung;
        AusweichDaten d;
        d.dAbstand = 10.0;
        d.dRadius1 = f.r1;
        d.dRadius2 = 6.0;
        d.dRadius3 = f.r3;
        const int e = CXAreaMblEigen::BerechneAusweichKurs(s, b, d);
        EXPECT_EQ(e, f.ergebnis) << f.bTempo << " " << f.bRichtung << " " << f.r1;
        if (e != 0)
        {
            EXPECT_NEAR(d.dRadius2, 6.0 * f.faktor, 1e-12);
            EXPECT_NEAR(d.dRadius3, f.r3 * f.faktor, 1e-12);
            EXPECT_EQ(d.bUmlauf, 0);
        }
        EXPECT_EQ(d.bNaehern, f.naehern);
    }
    AusweichDaten ohne;
    EXPECT_EQ(CXAreaMblEigen::BerechneAusweichKurs(nullptr, b, ohne), 0);
}

TEST_F(CXAreaMblEigenAusweichenTest, NearestApproachOfThePredictedPathsBecomesTheObstaclePoint)
{
    // The ship's forecast runs along +x; the obstacle (without path
    // graphics) crosses it flying toward -y.
    s->dGeschwindigkeit = 1.0;
    if (s->pGeoSpr == nullptr)
        s->pGeoSpr = new CXYpGeoSpr();
    if (s->pGeoSpr->pBahn == nullptr)
        s->pGeoSpr->pBahn = new CXYpPkDepot(25, 0, 0, nullptr);
    s->pGeoSpr->pBahn->LoeschePunkte();
    delete b->pGeoSpr;
    b->pGeoSpr = nullptr;
    for (int i = 0; i < 10; ++i)
        s->pGeoSpr->pBahn->HaengeKopieAn(CXPunkt(i, 0.0));
    b->SetzeOrt(CXPunkt(10.0, 5.0));
    b->dRichtung = gdPiDreiHalbe;
    b->dGeschwindigkeit = 1.0;
    struct Fall
    {
        double r3;
        double x;
        double y;
    };
    // Pairs 7 and 8 are equally near (3.61); the second one is taken. Only
    // an approach within half the minimum distance moves the point.
    const Fall faelle[] = {{10.0, 10.0, -3.0}, {6.0, 10.0, 5.0}};
    for (const Fall& f : faelle)
    {
        AusweichDaten d;
        d.dAbstand = b->Ort().Abstand(s->Ort());
        d.dRichtung = s->Ort().RichtungZu(b->Ort());
        d.dRadius1 = 100.0;
        d.dRadius2 = 3.0;
        d.dRadius3 = f.r3;
        CXAreaMblEigen::BerechneAusweichKurs(s, b, d);
        EXPECT_NEAR(d.pkZiel.dX, f.x, 1e-9) << f.r3;
        EXPECT_NEAR(d.pkZiel.dY, f.y, 1e-9) << f.r3;
        EXPECT_NEAR(d.dAbstand, std::hypot(f.x, f.y), 1e-9);
    }
}

} // namespace
