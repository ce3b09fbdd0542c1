#include "physics/CXSpielPhysik.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "world/field/CXYphorinArea.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace
{

constexpr double G = 6.67259e-06;

// A moving body as far as the relative motion reads it.
struct Koerper
{
    CXPunkt pk;
    double dRichtung = 0.0;
    double dGeschwindigkeit = 0.0;
    const CXPunkt& Ort() const { return pk; }
};

// Velocity components of one body in a solution.
struct Geschw
{
    double x;
    double y;
};

Geschw Polar(double v, double h) { return {v * std::cos(h), v * std::sin(h)}; }

double Punkt(const Geschw& a, const Geschw& b) { return a.x * b.x + a.y * b.y; }

} // namespace

TEST(CXSpielPhysikTest, ElasticLineCollisionTable)
{
    struct Fall
    {
        double V1, m1, V2, m2;
        double erwartet1, erwartet2;
    };
    const Fall faelle[] = {
        // Equal masses exchange their velocities.
        {3.0, 2.0, -1.0, 2.0, -1.0, 3.0},
        {5.0, 1.0, 0.0, 1.0, 0.0, 5.0},
        // A resting target takes 2 m1 V1 / (m1 + m2).
        {4.0, 1.0, 0.0, 3.0, -2.0, 2.0},
        // A wall-like heavy partner reflects the light body.
        {2.0, 1.0, 0.0, 1e12, -2.0 + 4e-12, 4e-12},
    };
    for (const Fall& f : faelle)
    {
        CXSpielPhysik ph;
        ph.dV1Y = ph.dV2Y = 7.0;
        ph.ElastischerStoss1D(f.V1, f.m1, f.V2, f.m2);
        EXPECT_NEAR(ph.dV1X, f.erwartet1, 1e-9) << f.V1 << " " << f.m1 << " " << f.V2 << " " << f.m2;
        EXPECT_NEAR(ph.dV2X, f.erwartet2, 1e-9);
        EXPECT_EQ(ph.dV1Y, 0.0);
        EXPECT_EQ(ph.dV2Y, 0.0);
        // Momentum and kinetic energy are kept.
        EXPECT_NEAR(f.m1 * ph.dV1X + f.m2 * ph.dV2X, f.m1 * f.V1 + f.m2 * f.V2, 1e-9 * (f.m1 + f.m2));
        EXPECT_NEAR(f.m1 * ph.dV1X * ph.dV1X + f.m2 * ph.dV2X * ph.dV2X, f.m1 * f.V1 * f.V1 + f.m2 * f.V2 * f.V2, 1e-6);
    }
}

TEST(CXSpielPhysikTest, ElasticLineCollisionWithoutMassHasNoSolution)
{
    CXSpielPhysik ph;
    ph.ElastischerStoss1D(1.0, 5e-11, 2.0, 5e-11);
    EXPECT_EQ(ph.dV1X, DBL_MAX);
    EXPECT_EQ(ph.dV2X, DBL_MAX);
    EXPECT_EQ(ph.dV1Y, DBL_MAX);
    EXPECT_EQ(ph.dV2Y, DBL_MAX);

    // Opposite masses cancel as well.
    ph.ElastischerStoss1D(1.0, 3.0, 2.0, -3.0);
    EXPECT_EQ(ph.dV1X, DBL_MAX);
}

TEST(CXSpielPhysikTest, SecondResultSnapsToZero)
{
    CXSpielPhysik ph;
    ph.dV2X = 5e-10;
    EXPECT_EQ(ph.StossErgebnis2(), 0.0);
    EXPECT_EQ(ph.dV2X, 0.0);
    ph.dV2X = -2e-9;
    EXPECT_EQ(ph.StossErgebnis2(), -2e-9);
    EXPECT_EQ(ph.dV2X, -2e-9);

    // The thrust gain of a resting mass hit by a small exhaust mass.
    ph.ElastischerStoss1D(100.0, 1.0, 0.0, 99.0);
    EXPECT_DOUBLE_EQ(ph.StossErgebnis2(), 2.0);
}

// Central hits: the contact point lies on the line of centres, so the lever is
// 0 and spins pass through; the normal components follow the restitution and
// the tangential components stay.
TEST(CXSpielPhysikTest, CentralBounceTable)
{
    struct Fall
    {
        double n; // direction from body 2 to body 1
        double m1, V1, h1, w1;
        double m2, V2, h2, w2;
        double e;
    };
    const Fall faelle[] = {
        {0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 2.0, 0.0, 0.0, 1.0},  {0.0, 2.0, 1.0, gdPi, 0.01, 2.0, 3.0, 0.0, -0.02, 1.0},
        {0.7, 5.0, 1.5, 4.0, 0.0, 1.0, 2.5, 0.3, 0.1, 1.0},  {2.2, 1.0, 0.8, 5.5, -0.3, 10.0, 0.4, 2.0, 0.0, 1.0},
        {0.7, 5.0, 1.5, 4.0, 0.02, 1.0, 2.5, 0.3, 0.1, 0.0}, {4.0, 3.0, 2.0, 1.0, 0.0, 7.0, 1.0, 3.5, 0.05, 0.0},
        {1.0, 3.0, 2.0, 1.0, 0.0, 7.0, 1.0, 3.5, 0.05, 0.5},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "n=" << f.n << " e=" << f.e << " m1=" << f.m1);
        const double r1 = 10.0, r2 = 15.0;
        const CXPunkt Q2(100.0, 200.0);
        CXPunkt Q1(Q2);
        Q1.BewegePolar(f.n, r1 + r2);
        CXPunkt C(Q2);
        C.BewegePolar(f.n, r2);

        CXSpielPhysik ph;
        const double stoss = ph.StossMitDrehung(C, Q1, f.V1, f.m1, f.h1, r1, f.w1, Q2, f.V2, f.m2, f.h2, r2, f.w2, f.e);
        EXPECT_NEAR(ph.dHebel, 0.0, 1e-9);
        EXPECT_NEAR(ph.dDreh1, f.w1, 1e-12);
        EXPECT_NEAR(ph.dDreh2, f.w2, 1e-12);

        const Geschw nV = Polar(1.0, f.n), tV = Polar(1.0, f.n + gdPiHalbe);
        const Geschw v1 = Polar(f.V1, f.h1), v2 = Polar(f.V2, f.h2);
        const Geschw v1n{ph.dV1X, ph.dV1Y}, v2n{ph.dV2X, ph.dV2Y};
        const double u1 = Punkt(v1, nV), u2 = Punkt(v2, nV);
        const double u1neu = Punkt(v1n, nV), u2neu = Punkt(v2n, nV);

        EXPECT_NEAR(Punkt(v1n, tV), Punkt(v1, tV), 1e-9);
        EXPECT_NEAR(Punkt(v2n, tV), Punkt(v2, tV), 1e-9);
        EXPECT_NEAR(f.m1 * u1neu + f.m2 * u2neu, f.m1 * u1 + f.m2 * u2, 1e-9);
        // Separation speed = e x approach speed.
        EXPECT_NEAR(u1neu - u2neu, -f.e * (u1 - u2), 1e-9);
        if (f.e == 1.0)
        {
            EXPECT_NEAR(f.m1 * (v1n.x * v1n.x + v1n.y * v1n.y) + f.m2 * (v2n.x * v2n.x + v2n.y * v2n.y),
                        f.m1 * f.V1 * f.V1 + f.m2 * f.V2 * f.V2, 1e-9);
        }
        if (f.e == 0.0)
        {
            EXPECT_NEAR(u1neu, u2neu, 1e-9);
        }

        // Impact value: |J| / (2 (m1 + m2)) with J the normal momentum change.
        const double J = f.m1 * (u1 - u1neu);
        EXPECT_NEAR(stoss, std::fabs(J) / (2.0 * (f.m1 + f.m2)), 1e-9);
    }
}

TEST(CXSpielPhysikTest, HeadOnEqualMassesSwap)
{
    CXSpielPhysik ph;
    const CXPunkt Q1(20.0, 0.0), Q2(0.0, 0.0), C(10.0, 0.0);
    // Body 1 flies left at 3, body 2 right at 1.
    ph.StossMitDrehung(C, Q1, 3.0, 4.0, gdPi, 10.0, 0.0, Q2, 1.0, 4.0, 0.0, 10.0, 0.0, 1.0);
    EXPECT_NEAR(ph.dV1X, 1.0, 1e-12);
    EXPECT_NEAR(ph.dV2X, -3.0, 1e-12);
    EXPECT_NEAR(ph.dV1Y, 0.0, 1e-12);
    EXPECT_NEAR(ph.dV2Y, 0.0, 1e-12);
}

TEST(CXSpielPhysikTest, EqualNormalSpeedsWithoutSpinGiveNoImpulse)
{
    CXSpielPhysik ph;
    const CXPunkt Q1(0.0, 0.0), Q2(-20.0, 0.0), C(-10.0, 4.0);
    // Both move along +x at the same speed; body 2 also sideways.
    const double h2 = std::atan2(1.0, 2.0);
    const double V2 = std::hypot(2.0, 1.0);
    const double stoss = ph.StossMitDrehung(C, Q1, 2.0, 1.0, 0.0, 10.0, 0.0, Q2, V2, 3.0, h2, 10.0, 0.0, 0.8);
    EXPECT_EQ(stoss, 0.0);
    EXPECT_NEAR(ph.dV1X, 2.0, 1e-12);
    EXPECT_NEAR(ph.dV1Y, 0.0, 1e-12);
    EXPECT_NEAR(ph.dV2X, 2.0, 1e-12);
    EXPECT_NEAR(ph.dV2Y, 1.0, 1e-12);
    EXPECT_EQ(ph.dDreh1, 0.0);
    EXPECT_EQ(ph.dDreh2, 0.0);
}

// Off-centre hits: the lever is the signed distance of the line of impact from
// body 1's centre, and the spin change of each body has the sign of the torque
// its impulse exerts about its centre, however small the lever.
TEST(CXSpielPhysikTest, OffCentreLeverAndSpinDirection)
{
    struct Fall
    {
        double n;
        double versatz; // offset of the contact point along n + pi/2
    };
    const Fall faelle[] = {
        {0.0, 50.0}, {0.0, -50.0}, {0.0, 5.0}, {0.0, -5.0}, {0.0, -0.5}, {1.3, 7.0}, {1.3, -7.0}, {4.1, -30.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "n=" << f.n << " offset=" << f.versatz);
        const double r1 = 100.0, r2 = 80.0, m1 = 3.0, m2 = 5.0;
        const CXPunkt Q2(0.0, 0.0);
        CXPunkt Q1(Q2);
        Q1.BewegePolar(f.n, 170.0);
        CXPunkt C(Q2);
        C.BewegePolar(f.n, 80.0);
        C.BewegePolar(f.n + gdPiHalbe, f.versatz);

        CXSpielPhysik ph;
        // Body 2 runs into the resting body 1.
        ph.StossMitDrehung(C, Q1, 0.0, m1, 0.0, r1, 0.0, Q2, 2.0, m2, f.n, r2, 0.0, 0.6);
        EXPECT_NEAR(ph.dHebel, -f.versatz, 1e-9);

        const double p1x = m1 * ph.dV1X, p1y = m1 * ph.dV1Y;
        const double torque1 = (C.dX - Q1.dX) * p1y - (C.dY - Q1.dY) * p1x;
        const double p2x = m2 * ph.dV2X - m2 * 2.0 * std::cos(f.n);
        const double p2y = m2 * ph.dV2Y - m2 * 2.0 * std::sin(f.n);
        const double torque2 = (C.dX - Q2.dX) * p2y - (C.dY - Q2.dY) * p2x;
        ASSERT_NE(ph.dDreh1, 0.0);
        ASSERT_NE(ph.dDreh2, 0.0);
        EXPECT_GT(ph.dDreh1 * torque1, 0.0);
        EXPECT_GT(ph.dDreh2 * torque2, 0.0);
    }
}

TEST(CXSpielPhysikTest, RestingSpinningDiscsStayFinite)
{
    CXSpielPhysik ph;
    const CXPunkt Q1(0.0, 0.0), Q2(-20.0, 0.0), C(-10.0, 5.0);
    const double stoss = ph.StossMitDrehung(C, Q1, 0.0, 2.0, 0.0, 10.0, 0.1, Q2, 0.0, 2.0, 0.0, 10.0, 0.1, 0.5);
    // Lever -5, both contact speeds -0.5: q = 1, J = 1 / 1.5 x 1.5 = 1. With
    // both bodies at rest the speed term of the damping is 0:
    // g = (0 + 0.5) x 50 / 50^2.
    EXPECT_DOUBLE_EQ(stoss, 1.0 / 8.0);
    for (double w : {ph.dV1X, ph.dV1Y, ph.dV2X, ph.dV2Y, ph.dDreh1, ph.dDreh2})
        EXPECT_TRUE(std::isfinite(w)) << w;
    EXPECT_DOUBLE_EQ(ph.dV1X, -0.5);
    EXPECT_DOUBLE_EQ(ph.dV2X, 0.5);
    EXPECT_DOUBLE_EQ(ph.dDreh1, 0.1 + 5.0 / 100.0 * 0.01);
    EXPECT_DOUBLE_EQ(ph.dDreh2, 0.1 - 5.0 / 100.0 * 0.01);
}

TEST(CXSpielPhysikTest, BounceWithoutMassOrRadiusDoesNothing)
{
    struct Fall
    {
        double m1, r1, m2, r2;
    };
    const Fall faelle[] = {
        {0.0, 10.0, 1.0, 10.0},
        {1.0, 1e-10, 1.0, 10.0},
        {1.0, 10.0, -2.0, 10.0},
        {1.0, 10.0, 1.0, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Fall& f : faelle)
    {
        CXSpielPhysik ph;
        ph.dV1X = ph.dV1Y = ph.dV2X = ph.dV2Y = ph.dDreh1 = ph.dDreh2 = ph.dHebel = 9.0;
        const CXPunkt Q1(0.0, 0.0), Q2(-20.0, 0.0), C(-10.0, 3.0);
        EXPECT_EQ(ph.StossMitDrehung(C, Q1, 1.0, f.m1, gdPi, f.r1, 0.2, Q2, 1.0, f.m2, 0.0, f.r2, 0.1, 1.0), 0.0);
        for (double w : {ph.dV1X, ph.dV1Y, ph.dV2X, ph.dV2Y, ph.dDreh1, ph.dDreh2, ph.dHebel})
            EXPECT_EQ(w, 0.0);
    }
}

TEST(CXSpielPhysikTest, ImpulseSolverUsesSpinsAndDamping)
{
    // Lever 2 on both, equal discs (I = 50), e = 1, body 1 at rest spinning,
    // body 2 running in along the normal.
    CXSpielPhysik ph;
    const double stoss = ph.BerechneStossImpuls(0.0, 0.0, 1.0, 2.0, 0.5, 50.0, 0.0, 3.0, 0.0, 1.0, 2.0, 0.0, 50.0, 1.0);
    // s1 = 1, s2 = 0: q = 0 - 1 - 3 = -4; J = -4 / (4/50 + 2 + 4/50) x 2.
    const double J = -4.0 / (0.08 + 2.0 + 0.08) * 2.0;
    EXPECT_DOUBLE_EQ(stoss, std::fabs(J) / 4.0);
    EXPECT_DOUBLE_EQ(ph.dV1X, -J);
    EXPECT_DOUBLE_EQ(ph.dV2X, 3.0 + J);
    EXPECT_EQ(ph.dV1Y, 0.0);
    EXPECT_EQ(ph.dV2Y, 0.0);
    // k = 0 / 9, g = (0 + 0) x 50 / 50^2 = 0: e = 1 with one body at rest
    // leaves the spins.
    EXPECT_DOUBLE_EQ(ph.dDreh1, 0.5);
    EXPECT_DOUBLE_EQ(ph.dDreh2, 0.0);

    // Opposed contact speeds count as none; e = 0.5 damps with
    // g = (min/sum^2 + 0.5) x min(a, b) / max(a, b)^2.
    ph.BerechneStossImpuls(1.0, gdPi, 2.0, 1.0, 0.4, 4.0, 0.0, 1.0, 0.0, 2.0, 1.0, -0.3, 4.0, 0.5);
    const double J2 = (-1.0 - 1.0) / (0.25 + 0.5 + 0.5 + 0.25) * 1.5;
    const double g = (1.0 / 4.0 + 0.5) * 2.0 / 4.0;
    EXPECT_DOUBLE_EQ(ph.dDreh1, 0.4 - 1.0 * J2 / 4.0 * g);
    EXPECT_DOUBLE_EQ(ph.dDreh2, 1.0 * J2 / 4.0 * g - 0.3);
}

TEST(CXSpielPhysikTest, PolarSumTable)
{
    struct Fall
    {
        double m1, a1, m2, a2, grenze;
        double betrag, winkel;
    };
    const double w34 = std::atan2(4.0, 3.0);
    const Fall faelle[] = {
        {1.0, 0.0, 1.0, gdPi, 0.0, 0.0, 0.0},
        {3.0, 0.0, 4.0, gdPiHalbe, 0.0, 5.0, w34},
        {3.0, 0.0, 4.0, gdPiHalbe, -1.0, 5.0, w34},
        {10.0, 0.0, 10.0, gdPiHalbe, 5.0, 5.0 * std::sqrt(2.0), gdPi / 4.0},
        {2.0, gdPiDreiHalbe, 0.0, 0.0, 0.0, 2.0, gdPiDreiHalbe},
        {1.0, gdPi, 1.0, gdPiDreiHalbe, 0.5, std::sqrt(0.5), 5.0 * gdPi / 4.0},
    };
    CXSpielPhysik ph;
    for (const Fall& f : faelle)
    {
        double betrag = -1.0, winkel = -1.0;
        ph.AddierePolar(f.m1, f.a1, f.m2, f.a2, f.grenze, betrag, winkel);
        EXPECT_NEAR(betrag, f.betrag, 1e-12) << f.m1 << " " << f.a1 << " " << f.m2 << " " << f.a2;
        EXPECT_NEAR(winkel, f.winkel, 1e-12);
    }
    // The outputs may be the inputs.
    double m = 3.0, a = 0.0;
    ph.AddierePolar(m, a, 4.0, gdPiHalbe, 0.0, m, a);
    EXPECT_NEAR(m, 5.0, 1e-12);
    EXPECT_NEAR(a, w34, 1e-12);
}

TEST(CXSpielPhysikTest, Clamps)
{
    CXSpielPhysik ph;
    double x = 7.0, y = -9.0;
    ph.BegrenzeKomponenten(x, y, 5.0);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, -5.0);
    x = -2.0;
    y = 3.0;
    ph.BegrenzeKomponenten(x, y, 5.0);
    EXPECT_EQ(x, -2.0);
    EXPECT_EQ(y, 3.0);

    struct Fall
    {
        double faktor, grenze, x;
        bool ergebnis;
        double xNachher;
    };
    const Fall faelle[] = {
        {2.0, 10.0, 5.0, true, 5.0},   {2.0, 10.0, 6.0, false, 5.0}, {2.0, 10.0, -6.0, false, -5.0},
        {4.0, 10.0, -2.5, true, -2.5}, {0.5, 1.0, 3.0, false, 2.0},
    };
    for (const Fall& f : faelle)
    {
        double wert = f.x;
        EXPECT_EQ(ph.BegrenzeAufProdukt(f.faktor, f.grenze, wert), f.ergebnis) << f.x;
        EXPECT_EQ(wert, f.xNachher);
    }
}

TEST(CXSpielPhysikTest, OrbitSpeedsAndAcceleration)
{
    CXSpielPhysik ph;
    const double M = 2e8, r = 800.0;
    const double kreis = std::sqrt(G * M / r);
    EXPECT_DOUBLE_EQ(ph.KreisbahnGeschwindigkeit(M, r), kreis);
    EXPECT_DOUBLE_EQ(ph.FluchtGeschwindigkeit(M, r), std::sqrt(2.0) * kreis);
    EXPECT_DOUBLE_EQ(ph.PerihelGeschwindigkeit(M, r, 0.0), kreis);
    // At perihelion: v^2 = G M (1 + e) / r.
    EXPECT_NEAR(ph.PerihelGeschwindigkeit(M, r, 0.5), std::sqrt(G * M * 1.5 / r), 1e-12);
    EXPECT_DOUBLE_EQ(ph.GravBeschleunigungBetrag(M, r), G * M / (r * r));
    EXPECT_DOUBLE_EQ(ph.GravBeschleunigungBetrag(M, -r), G * M / (r * r));
    EXPECT_DOUBLE_EQ(ph.GravBeschleunigung(M, -r), G * M / (r * r));
}

TEST(CXSpielPhysikTest, AreaSuppliesTheConstants)
{
    CXYphorinArea area;
    area.dG = 2.5e-5;
    area.dPhysikKonstante2 = 17.0;
    CXSpielPhysik ph;
    EXPECT_EQ(ph.sKlassenName, "CXSpielPhysik");
    EXPECT_EQ(ph.pArea, nullptr);
    ph.dV1X = ph.dV2Y = ph.dDreh2 = ph.dHebel = 3.0;
    ph.VerbindeMitArea(&area);
    EXPECT_EQ(ph.pArea, &area);
    EXPECT_EQ(ph.dGravKonstante, 2.5e-5);
    EXPECT_EQ(ph.dKonstante2, 17.0);
    for (double w : {ph.dV1X, ph.dV1Y, ph.dV2X, ph.dV2Y, ph.dDreh1, ph.dDreh2, ph.dHebel})
        EXPECT_EQ(w, 0.0);
    EXPECT_DOUBLE_EQ(ph.KreisbahnGeschwindigkeit(4.0, 1.0), std::sqrt(1e-4));

    ph.SetzeVorgaben();
    EXPECT_EQ(ph.pArea, nullptr);
}

TEST(CXSpielPhysikTest, RelativeMotionTable)
{
    struct Fall
    {
        double h1, V1, h2, V2;
        double relWinkel, relTempo, bahnWinkel;
        bool ergebnis;
        bool kreuzt;
    };
    // Body 2 lies 100 units to the right of body 1 (direction 0). The
    // crossing flag marks a relative heading turned clockwise from the
    // direction to body 2.
    const Fall faelle[] = {
        // Nearly towards body 2, off to either side.
        {0.1, 2.0, 0.0, 0.0, 0.1, 2.0, gdPiHalbe - 0.1, true, false},
        {gdZweiPi - 0.1, 2.0, 0.0, 0.0, gdZweiPi - 0.1, 2.0, gdPiHalbe + 0.1, true, true},
        // Nearly away from it.
        {gdPi + 0.1, 2.0, 0.0, 0.0, gdPi + 0.1, 2.0, -gdPiHalbe - 0.1, false, true},
        {gdPi - 0.1, 2.0, 0.0, 0.0, gdPi - 0.1, 2.0, -gdPiHalbe + 0.1, false, false},
        // Across on the bound side: path angle 0.
        {gdPiHalbe, 1.0, 0.0, 0.0, gdPiHalbe, 1.0, 0.0, true, false},
        {gdPiDreiHalbe + 0.2, 1.0, 0.0, 0.0, gdPiDreiHalbe + 0.2, 1.0, gdPi - 0.2, true, true},
        // Both moving: only the difference counts.
        {0.1, 3.0, 0.1, 1.0, 0.1, 2.0, gdPiHalbe - 0.1, true, false},
        {0.0, 1.0, gdPiHalbe, 1.0, gdPiDreiHalbe + gdPi / 4.0, std::sqrt(2.0), gdPi * 0.75, true, true},
    };
    CXSpielPhysik ph;
    const CXPunkt P1(10.0, 20.0), P2(110.0, 20.0);
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "h1=" << f.h1 << " h2=" << f.h2);
        double relWinkel = -1, relTempo = -1, bahnWinkel = -1, richtung = -1, abstand = -1;
        std::uint8_t kreuzung = 7;
        EXPECT_EQ(ph.RelativeBahnDaten(P1, f.h1, f.V1, P2, f.h2, f.V2, relWinkel, relTempo, bahnWinkel, richtung,
                                       abstand, kreuzung),
                  f.ergebnis);
        EXPECT_NEAR(relWinkel, f.relWinkel, 1e-12);
        EXPECT_NEAR(relTempo, f.relTempo, 1e-12);
        EXPECT_NEAR(bahnWinkel, f.bahnWinkel, 1e-12);
        EXPECT_EQ(richtung, 0.0);
        EXPECT_EQ(abstand, 100.0);
        // Set to 1 when crossing, left alone otherwise.
        EXPECT_EQ(kreuzung, f.kreuzt ? 1 : 7);
    }
}

TEST(CXSpielPhysikTest, RelativeMotionOfBodies)
{
    CXSpielPhysik ph;
    Koerper a, b;
    a.pk.SetzeXY(0.0, 0.0);
    b.pk.SetzeXY(0.0, 50.0);
    a.dRichtung = gdPiHalbe;
    a.dGeschwindigkeit = 4.0;
    b.dRichtung = gdPiHalbe;
    b.dGeschwindigkeit = 1.0;
    double relWinkel = -1.0, relTempo = -1.0;
    EXPECT_TRUE(ph.RelativBewegung(&a, &b, relWinkel, relTempo));
    EXPECT_NEAR(relWinkel, gdPiHalbe, 1e-12);
    EXPECT_NEAR(relTempo, 3.0, 1e-12);

    // The faster body behind the slower one: moving apart.
    a.dGeschwindigkeit = 1.0;
    b.dGeschwindigkeit = 4.0;
    EXPECT_FALSE(ph.RelativBewegung(&a, &b, relWinkel, relTempo));
    EXPECT_NEAR(relWinkel, gdPiDreiHalbe, 1e-12);
    EXPECT_NEAR(relTempo, 3.0, 1e-12);

    relWinkel = relTempo = 9.0;
    EXPECT_FALSE(ph.RelativBewegung<Koerper>(nullptr, &b, relWinkel, relTempo));
    EXPECT_FALSE(ph.RelativBewegung<Koerper>(&a, nullptr, relWinkel, relTempo));
    EXPECT_EQ(relWinkel, 9.0);
    EXPECT_EQ(relTempo, 9.0);
}

TEST(CXSpielPhysikTest, OrbitClassification)
{
    // V1 = 1 about M = 1e8: rc = G M = 667.259, distance tolerances rc/15
    // growing by 1.25. The central body rests at the origin, body 1 lies on
    // +x, so the direction to the centre is pi.
    const double M = 1e8;
    const double rc = G * M;
    const double k1 = rc / 15.0;
    struct Fall
    {
        double abstand, h1, V1, h2, V2;
        const char* name;
        bool gebunden;
    };
    const double quer = gdPiDreiHalbe; // direction to the centre + pi/2
    const Fall faelle[] = {
        {rc, quer, 1.0, 0.0, 0.0, "Kreis", true},
        {rc + 0.9 * k1, quer, 1.0, 0.0, 0.0, "Kreis", true},
        {rc, quer + 0.04, 1.0, 0.0, 0.0, "Ellipse1", true},
        {rc - 1.1 * k1, quer, 1.0, 0.0, 0.0, "Ellipse1", true},
        {rc + 1.4 * k1, quer, 1.0, 0.0, 0.0, "Ellipse2", true},
        {rc, quer - 0.09, 1.0, 0.0, 0.0, "Ellipse2", true},
        {rc + 1.8 * k1, quer, 1.0, 0.0, 0.0, "Ellipse3", true},
        {rc, quer + 0.16, 1.0, 0.0, 0.0, "Ellipse3", true},
        {rc + 2.5 * k1, quer, 1.0, 0.0, 0.0, "Ellipse4", true},
        // Heading direction - pi/2: path angle pi.
        {rc, gdPiHalbe, 1.0, 0.0, 0.0, "Ellipse4", true},
        // (sqrt 2 - 1) V1 < 0.05 away from rc: the relative speed counts as
        // the escape speed.
        {5000.0, quer, 0.1, 0.0, 0.0, "Parabel", false},
        // A moving centre raises the relative speed above sqrt 2 V1.
        {rc, quer, 1.0, gdPiHalbe, 1.0, "Hyperbel", false},
        {rc, quer, 1.0, gdPiHalbe, std::sqrt(2.0) - 1.0, "Parabel", false},
    };
    CXSpielPhysik ph;
    const CXPunkt P2(0.0, 0.0);
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.name << " at " << f.abstand << " heading " << f.h1);
        const CXPunkt P1(f.abstand, 0.0);
        CXString name("alt");
        std::uint8_t gebundeneSeite = 9, kreuzung = 0;
        double relWinkel = 0, relTempo = 0, bahnWinkel = 0, richtung = 0, abstand = 0;
        const bool ergebnis =
            ph.BestimmeBahnTyp(P1, f.h1, f.V1, std::numeric_limits<double>::quiet_NaN(), P2, f.h2, f.V2, M, name,
                               gebundeneSeite, relWinkel, relTempo, bahnWinkel, richtung, abstand, kreuzung);
        EXPECT_EQ(ergebnis, f.gebunden);
        EXPECT_STREQ(name.GetBuffer(), f.name);
        EXPECT_NEAR(richtung, gdPi, 1e-12);
        EXPECT_NEAR(abstand, f.abstand, 1e-9);
        EXPECT_EQ(gebundeneSeite, bahnWinkel >= 0.0 ? 1 : 0);
    }
}

TEST(CXSpielPhysikTest, TangentTable)
{
    struct Fall
    {
        double d, dir, p;
        std::uint8_t seite;
        double richtung, laenge;
    };
    const double c = std::atan2(3.0, 4.0);
    const Fall faelle[] = {
        {5.0, 1.0, 3.0, 1, 1.0 - c, 4.0},
        {5.0, 1.0, 3.0, 0, 1.0 + c, 4.0},
        {5.0, 1.0, 3.0, 2, 1.0 + c, 4.0},
        {5.0, 0.1, 3.0, 1, 0.1 - c + gdZweiPi, 4.0},
        // On and inside the circle: dir and d as they are.
        {3.0, 1.0, 3.0, 1, 1.0, 3.0},
        {2.0, 7.5, 3.0, 0, 7.5, 2.0},
    };
    CXSpielPhysik ph;
    for (const Fall& f : faelle)
    {
        double laenge = -1.0;
        EXPECT_NEAR(ph.TangenteAnKreis(f.d, f.dir, f.p, f.seite, laenge), f.richtung, 1e-12) << f.d << " " << f.dir;
        EXPECT_NEAR(laenge, f.laenge, 1e-12);
    }
}

TEST(CXSpielPhysikTest, Multiply)
{
    CXSpielPhysik ph;
    EXPECT_EQ(ph.Multipliziere(-3.0, 2.0, 0), -6.0);
    EXPECT_EQ(ph.Multipliziere(-3.0, 2.0, 1), 6.0);
    EXPECT_EQ(ph.Multipliziere(-3.0, 2.0, 2), -6.0);
    EXPECT_EQ(ph.Multipliziere(-3.0, -2.0, 1), 6.0);
}

TEST(CXSpielPhysikTest, CompoundSpin)
{
    CXSpielPhysik ph;
    CXPkListe liste;
    CXPunkt zentrum(-1.0, -1.0);
    double drehung = 5.0, radius = 2.0;
    EXPECT_FALSE(ph.SchwerpunktDrehung(nullptr, zentrum, drehung, radius));

    CXPunkt a(0.0, 0.0);
    a.dMasse = 1.0;
    a.dDrehung = 0.1;
    a.dRadius = 1.0;
    liste.HaengeKopieAn(a);
    EXPECT_FALSE(ph.SchwerpunktDrehung(&liste, zentrum, drehung, radius));
    EXPECT_EQ(zentrum.dX, -1.0);
    EXPECT_EQ(drehung, 5.0);
    EXPECT_EQ(radius, 2.0);

    CXPunkt b(4.0, 0.0);
    b.dMasse = 3.0;
    b.dDrehung = 0.0;
    b.dRadius = 1.0;
    liste.HaengeKopieAn(b);
    ASSERT_TRUE(ph.SchwerpunktDrehung(&liste, zentrum, drehung, radius));
    EXPECT_DOUBLE_EQ(zentrum.dX, 3.0);
    EXPECT_DOUBLE_EQ(zentrum.dY, 0.0);
    EXPECT_EQ(zentrum.lX, 3);
    // The first member reaches 3 + 1 from the centre.
    EXPECT_DOUBLE_EQ(radius, 4.0);
    // L = 1 x 0.1 x 1 / 2; spin = 2 L / (R^2 M).
    EXPECT_DOUBLE_EQ(drehung, 0.1 / (16.0 * 4.0));

    // A larger given radius stays.
    radius = 10.0;
    ASSERT_TRUE(ph.SchwerpunktDrehung(&liste, zentrum, drehung, radius));
    EXPECT_DOUBLE_EQ(radius, 10.0);
    EXPECT_DOUBLE_EQ(drehung, 0.1 / (100.0 * 4.0));
}

TEST(CXSpielPhysikTest, CompoundWithoutMassHasNoSpin)
{
    CXSpielPhysik ph;
    CXPkListe liste;
    liste.HaengeKopieAn(CXPunkt(2.0, 3.0));
    liste.HaengeKopieAn(CXPunkt(6.0, 3.0));
    CXPunkt zentrum;
    double drehung = 1.0, radius = 0.0;
    ASSERT_TRUE(ph.SchwerpunktDrehung(&liste, zentrum, drehung, radius));
    EXPECT_EQ(zentrum.dX, 2.0);
    EXPECT_EQ(zentrum.dY, 3.0);
    EXPECT_EQ(radius, 4.0);
    EXPECT_EQ(drehung, 0.0);
}

TEST(CXSpielPhysikTest, RecordIsNineDoubles)
{
    CXSpielPhysik ph;
    const double werte[9] = {6.67259e-06, 567030.0, 1.5, -2.5, 3.25, -4.0, 0.125, -0.0625, 7.75};
    ph.dGravKonstante = werte[0];
    ph.dKonstante2 = werte[1];
    ph.dV1X = werte[2];
    ph.dV1Y = werte[3];
    ph.dV2X = werte[4];
    ph.dV2Y = werte[5];
    ph.dDreh1 = werte[6];
    ph.dDreh2 = werte[7];
    ph.dHebel = werte[8];

    CXMemoryS ar;
    ph.Schreibe(ar);
    ASSERT_EQ(ar.Bytes().size(), 72u);
    for (int i = 0; i < 9; ++i)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &werte[i], 8);
        for (int b = 0; b < 8; ++b)
            EXPECT_EQ(static_cast<unsigned char>(ar.Bytes()[8 * i + b]), (bits >> (8 * b)) & 0xFF)
                << "double " << i << " byte " << b;
    }

    CXMemoryL leser(ar.Bytes());
    CXSpielPhysik gelesen;
    gelesen.Lies(leser);
    EXPECT_FALSE(leser.Failed());
    EXPECT_EQ(leser.BytesLeft(), 0);
    const double gelesenWerte[9] = {gelesen.dGravKonstante, gelesen.dKonstante2, gelesen.dV1X,
                                    gelesen.dV1Y,           gelesen.dV2X,        gelesen.dV2Y,
                                    gelesen.dDreh1,         gelesen.dDreh2,      gelesen.dHebel};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(gelesenWerte[i], werte[i]) << i;
}
