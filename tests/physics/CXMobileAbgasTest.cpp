// Exhaust particles of a fast body: pairs either side of the direction of
// motion at the front rim, their count, kinds, lifetimes and velocities by the
// body's kind.

#include "physics/CXMobile.h"

#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaKug.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

// A play area of its own with one body in it.
struct AbgasFeld
{
    AbgasFeld(int art, double v, double h, double delta, double detail)
    {
        a->bRelativitaet = 0;
        a->pPhysik = new CXSpielPhysik();
        a->pPhysik->VerbindeMitArea(a.Zeiger());
        a->dDetail = detail;
        k = std::make_unique<CXMobile>(a.Zeiger(), art, CXString("ASTEROID.NORMAL"), 1.0, 400, 1003, 1);
        k->lTyp = art == CXMobGeo::klArtMbl ? 1001 : 0;
        k->SetzeRadius(10.0);
        k->SetzeMasse(4.0);
        k->SetzeOrt(CXPunkt(500.0, 400.0));
        k->SetzeRichtung(h);
        k->SetzeGeschwindigkeit(v);
        k->dGeschwindigkeitDelta = delta;
    }

    std::vector<CXAreaKug*> Partikel()
    {
        std::vector<CXAreaKug*> p;
        for (CXAreaKug* q : a.Objekte()->lstKug)
            if (q != nullptr && q->lTyp >= 10000)
                p.push_back(q);
        // The store puts new balls in front.
        return std::vector<CXAreaKug*>(p.rbegin(), p.rend());
    }

    KoerperArea a;
    std::unique_ptr<CXMobile> k;
};

struct Fall
{
    int art;
    double delta;
    double detail;
    int paare;
    double leben; // share of the drawn lifetime
    double vMin, vSpanne, abstand; // by speed v and radius r: a v, b v, c r + d v
    double c, d;
};

}

TEST(CXMobileAbgasTest, PairsByKindAtTheFrontRim)
{
    const double v = 16.0, h = 0.7, r = 10.0;
    // Pool: lifetime draw, then per pair the fan position and the speed.
    const std::vector<double> zuege = {40.0, 10.0, 90.0, 60.0, 20.0, 30.0, 70.0, 80.0, 5.0,  50.0, 50.0,
                                       15.0, 85.0, 35.0, 65.0, 45.0, 55.0, 25.0, 75.0, 95.0, 0.0,  100.0};
    const Fall faelle[] = {
        {CXMobGeo::klArtMbl, 1.0, 1.0, 4, 1.0, 0.15, 0.35, 0, 1.25, 0.15},
        // Without acceleration the count follows half the speed.
        {CXMobGeo::klArtMbl, 0.0, 1.0, 2, 1.0, 0.15, 0.35, 0, 1.25, 0.15},
        {CXMobGeo::klArtGrv, 1.0, 1.0, 4, 0.7, 0.1, 0.25, 0, 1.05, 0.25},
        {CXMobGeo::klArtKugel, 1.0, 1.0, 2, 0.35, -0.2, 0.3, 0, 1.15, 0.75},
        // A lower detail factor shortens the lives.
        {CXMobGeo::klArtMbl, 1.0, 0.5, 4, 1.0, 0.15, 0.35, 0, 1.25, 0.15},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE("kind " + std::to_string(f.art) + ", detail " + std::to_string(f.detail));
        AbgasFeld feld(f.art, v, h, f.delta, f.detail);
        feld.a.dienste.zufall.pWerte->assign(zuege.begin(), zuege.end());
        CXZufall gleich(1u);
        gleich.pWerte = std::make_unique<std::deque<double>>(zuege.begin(), zuege.end());
        const int lebenGezogen = gleich.GanzZahl(19, 95);
        feld.k->ErzeugeAbgas();

        const std::vector<CXAreaKug*> p = feld.Partikel();
        ASSERT_EQ(p.size(), static_cast<std::size_t>(2 * f.paare));
        const double vMin = f.vMin * v, vSpanne = f.vSpanne * v;
        const double D = f.c * r + f.d * v;
        // The drawn life by kind and detail; each particle then shortens its
        // own to between three quarters and all of it (lives up to 76).
        const int L = std::max(1, GanzTeil(GanzTeil(lebenGezogen * f.detail) * f.leben));
        ASSERT_LE(L, 76);
        for (std::size_t i = 0; i < p.size(); i += 2)
        {
            double eigenTempo[2] = {0.0, 0.0};
            double versatz[2] = {0.0, 0.0};
            for (int seite = 0; seite < 2; ++seite)
            {
                const CXAreaKug* q = p[i + seite];
                const double dx = q->pkOrg.dX - 500.0, dy = q->pkOrg.dY - 400.0;
                EXPECT_NEAR(std::hypot(dx, dy), D, 1e-9);
                const double winkel = std::atan2(dy, dx);
                versatz[seite] = std::remainder(winkel - h, 2.0 * gdPi);
                EXPECT_LE(std::fabs(versatz[seite]), 0.9032078879070654 + 1e-12);
                // The body's velocity plus the particle's own along the
                // mirror of its place about the direction of motion.
                const double eigen = 2.0 * winkel - h;
                const double ux = q->dGeschwindigkeit * std::cos(q->dRichtung) - v * std::cos(h);
                const double uy = q->dGeschwindigkeit * std::sin(q->dRichtung) - v * std::sin(h);
                eigenTempo[seite] = ux * std::cos(eigen) + uy * std::sin(eigen);
                EXPECT_NEAR(-ux * std::sin(eigen) + uy * std::cos(eigen), 0.0, 1e-9);
                EXPECT_GE(eigenTempo[seite], vMin - 1e-9);
                EXPECT_LE(eigenTempo[seite], vMin + vSpanne + 1e-9);
                EXPECT_LE(q->lLebensdauer, L);
                EXPECT_GE(q->lLebensdauer, GanzTeil(std::floor(0.75 * L)));
                EXPECT_EQ(q->lUrheberId, static_cast<std::int32_t>(feld.k->Id()));
            }
            // A pair lies mirrored about the direction of motion, with one
            // own speed and one kind.
            EXPECT_NEAR(versatz[0], -versatz[1], 1e-9);
            EXPECT_NEAR(eigenTempo[0], eigenTempo[1], 1e-9);
            const int paar = static_cast<int>(i / 2);
            const int typ = (paar <= f.paare / 2 || eigenTempo[0] >= (vMin + vSpanne) / 2.0 - 1e-9) ? 10007 : 10000;
            EXPECT_EQ(p[i]->lTyp, typ);
            EXPECT_EQ(p[i + 1]->lTyp, typ);
        }
    }
}

TEST(CXMobileAbgasTest, SlowBallSpawnsNothing)
{
    // One particle pair for a ball needs a speed count of at least 2.
    AbgasFeld feld(CXMobGeo::klArtKugel, 2.0, 0.0, 1.0, 1.0);
    feld.a.dienste.Ziehungen({40.0, 10.0, 90.0});
    feld.k->ErzeugeAbgas();
    EXPECT_TRUE(feld.Partikel().empty());
}
