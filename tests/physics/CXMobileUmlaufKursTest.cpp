// The course into an orbit along the predicted path: no path keeps the
// heading, a path that bends back toward the body is followed at its far or
// middle point, and one that does not sets the flag and veers by pi/8.

#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXMobile.h"

#include "foundation/Mathe.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

class CXMobileUmlaufKursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a.area.pPhysik = new CXSpielPhysik();
        a.area.pPhysik->VerbindeMitArea(a.Zeiger());
        k = std::make_unique<CXMobile>(a.Zeiger(), CXMobGeo::klArtGrv, CXString("ASTEROID.NORMAL"), 1.0, 400, 1003, 1);
        z = std::make_unique<CXMobile>(a.Zeiger(), CXMobGeo::klArtGrv, CXString("ASTEROID.NORMAL"), 1.0, 400, 1003, 1);
        k->SetzeOrt(CXPunkt(0.0, 0.0));
        k->dRichtung = 1.0;
        z->SetzeOrt(CXPunkt(100.0, 0.0));
        z->dRelMasse = 5.0e6;
        k->pGeoSpr = new CXYpGeoSpr();
        k->pGeoSpr->pBahn = new CXYpPkDepot(25, 0, 0, nullptr);
    }

    // 25 path points: point i at (x[i], 0 + i) with heading h[i] (the last
    // value repeats to the end).
    void Bahn(const std::vector<double>& x, const std::vector<double>& h)
    {
        for (int i = 0; i < 25; ++i)
        {
            CXPunkt p(x[std::min<std::size_t>(i, x.size() - 1)], static_cast<double>(i));
            p.dDrehung = h[std::min<std::size_t>(i, h.size() - 1)];
            k->pGeoSpr->pBahn->HaengeKopieAn(p);
        }
    }

    double Perihel(const double& r) const { return a.area.pPhysik->PerihelGeschwindigkeit(z->dRelMasse, r, 0.25); }

    KoerperArea a;
    std::unique_ptr<CXMobile> k;
    std::unique_ptr<CXMobile> z;
};

TEST_F(CXMobileUmlaufKursTest, WithoutPathOrTargetTheHeadingStays)
{
    double v = 7.0;
    std::uint8_t f = 9;
    EXPECT_DOUBLE_EQ(k->KursZurUmlaufbahn(z.get(), v, f), 1.0);
    EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_EQ(f, 0);
    Bahn({10.0}, {1.0});
    v = 7.0;
    f = 9;
    EXPECT_DOUBLE_EQ(k->KursZurUmlaufbahn(nullptr, v, f), 1.0);
    EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_EQ(f, 0);
    // A target on the ship's own place gives no infinite orbit speed.
    z->SetzeOrt(k->Ort());
    k->KursZurUmlaufbahn(z.get(), v, f);
    EXPECT_DOUBLE_EQ(v, 0.0);
}

TEST_F(CXMobileUmlaufKursTest, FollowsTheFarOrMiddlePointOrVeers)
{
    struct Fall
    {
        const char* name;
        std::vector<double> x, h;
        double kurs;
        int lPunkt; // path point whose distance gives the speed; -1: the ship's own
        std::uint8_t f;
    };
    // The ship heads 1.0 rad; the target lies 100 away.
    const double D = 100.0;
    const Fall faelle[] = {
        // Far point near (within 0.526 rad) and nearer than the target.
        {"far", {50.0}, {0.7}, 1.0 - 0.3, 24, 0},
        // Far point turned too much, middle point close in angle and near.
        {"middle",
         {50.0},
         {0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 2.0},
         0.95,
         12,
         0},
        // Both too far off in angle: veer by pi/8 against the far point's side.
        {"veer right", {50.0}, {2.0}, 1.0 + gdPi / 8.0, -1, 1},
        {"veer left", {50.0}, {0.2}, 1.0 - gdPi / 8.0, -1, 1},
        // Within angle but the far point lies beyond the target.
        {"beyond", {300.0}, {1.0}, 1.0 - gdPi / 8.0, -1, 1},
    };
    for (const Fall& c : faelle)
    {
        SCOPED_TRACE(c.name);
        k->pGeoSpr->pBahn->LoeschePunkte();
        Bahn(c.x, c.h);
        double v = 0.0;
        std::uint8_t f = 7;
        const double kurs = k->KursZurUmlaufbahn(z.get(), v, f);
        EXPECT_NEAR(kurs, c.kurs, 1e-12);
        EXPECT_EQ(f, c.f);
        // The speed is that at perihelion of an e = 0.25 orbit through the
        // chosen point (the ship's own distance when it veers).
        const double r = c.lPunkt < 0 ? D : z->Ort().Abstand(CXPunkt(c.x[0], static_cast<double>(c.lPunkt)));
        EXPECT_NEAR(v, Perihel(r), 1e-9 * Perihel(r));
    }
}

} // namespace
