// Velocities held as x and y while the body loop of the collision pass runs
// (the store's bXYModus): an open body takes changes as a closed one does,
// up to rounding, keeps its speed current and capped, and gets its heading
// back when it is closed.

#include "physics/CXMobile.h"

#include "foundation/Mathe.h"
#include "physics/CXMobGravImp.h"
#include "support/KoerperArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{

double WinkelAbstand(const double& a, const double& b) { return std::fabs(std::remainder(a - b, gdZweiPi)); }

class CXMobileXYTest : public ::testing::Test
{
protected:
    CXMobileXYTest()
    {
        a->bRelativitaet = 1;
        a->bRelMasse = 1;
    }

    std::unique_ptr<CXMobile> Koerper(const double& v, const double& h)
    {
        auto k =
            std::make_unique<CXMobile>(a.Zeiger(), CXMobGeo::klArtGrv, CXString("ASTEROID.NORMAL"), 1.0, 400, 1003, 1);
        k->ErzeugeGravImp();
        k->SetzeRadius(5.0);
        k->SetzeMasse(10.0);
        k->SetzeOrt(CXPunkt(500.0, 400.0));
        k->SetzeRichtung(h);
        k->SetzeGeschwindigkeit(v);
        return k;
    }

    CXYphorinAreaObj* O() { return a.Objekte(); }

    KoerperArea a;
};

struct Fall
{
    const char* name;
    double v, h;
    std::vector<std::pair<double, double>> stoesse;
    bool bImpuls; // through the relativistic impulse instead of the plain sum
};

std::vector<std::pair<double, double>> VieleKleine()
{
    std::vector<std::pair<double, double>> s;
    for (int i = 0; i < 200; ++i)
        s.emplace_back(1e-6 * std::cos(i), 1e-6 * std::sin(0.7 * i));
    return s;
}

TEST_F(CXMobileXYTest, OpenBodyTakesChangesAsAClosedOneDoes)
{
    const double vmax = a->GibMaxGeschwindigkeit();
    const Fall faelle[] = {
        {"on an axis", 5.0, gdPiHalbe, {{0.0, 0.0}}, false},
        {"at rest", 0.0, 2.0, {{0.01, -0.02}, {0.0, 0.0}}, false},
        {"many small pulls", 0.3, 1.0, VieleKleine(), false},
        {"many small impulses", 0.3, 4.0, VieleKleine(), true},
        // Within 1e-9 of the axis the sideways part of the motion counts as
        // 0 at each change: tiny sideways pulls do not add up.
        {"near an axis", 1.0, 1e-10, std::vector<std::pair<double, double>>(50, {0.0, 1e-12}), false},
        // Beyond the cap the speed stays at the cap along the summed
        // heading, and later changes start from there.
        {"at the cap",
         vmax * (1.0 - 1e-12),
         0.5,
         {{10.0 * std::cos(0.5), 10.0 * std::sin(0.5)}, {0.0, 1e-3}, {-0.5, 0.0}},
         false},
        {"impulses across bands", 100.0, 2.5, {{0.01, 0.02}, {50.0, -30.0}, {-120.0, 10.0}}, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        auto stoss = [&f](CXMobile& k, const std::pair<double, double>& s)
        {
            if (f.bImpuls)
                k.pGravImp->GibImpuls(s.first, s.second);
            else
                k.AddiereGeschwindigkeit(s.first, s.second);
        };
        O()->bXYModus = false;
        auto zu = Koerper(f.v, f.h);
        std::vector<double> tempo;
        for (const auto& s : f.stoesse)
        {
            stoss(*zu, s);
            tempo.push_back(zu->dGeschwindigkeit);
        }
        EXPECT_EQ(zu->bXYOffen, 0);

        O()->bXYModus = true;
        auto offen = Koerper(f.v, f.h);
        for (std::size_t i = 0; i < f.stoesse.size(); ++i)
        {
            stoss(*offen, f.stoesse[i]);
            ASSERT_EQ(offen->bXYOffen, 1);
            // The speed is current at every change, never above the cap.
            EXPECT_NEAR(offen->dGeschwindigkeit, tempo[i], 1e-14 * std::max(1.0, tempo[i])) << i;
            EXPECT_LE(offen->dGeschwindigkeit, vmax);
        }
        EXPECT_EQ(O()->vXYOffen.size(), 1u);
        O()->SchliesseAlleXY();
        O()->bXYModus = false;
        EXPECT_EQ(offen->bXYOffen, 0);
        EXPECT_TRUE(O()->vXYOffen.empty());
        EXPECT_NEAR(offen->dGeschwindigkeit, zu->dGeschwindigkeit, 1e-14 * std::max(1.0, zu->dGeschwindigkeit));
        EXPECT_LT(WinkelAbstand(offen->dRichtung, zu->dRichtung), 1e-13);
        EXPECT_GE(offen->dRichtung, 0.0);
        EXPECT_LT(offen->dRichtung, gdZweiPi);
    }
}

TEST_F(CXMobileXYTest, OnAnAxisTheHeadingComesBackExactly)
{
    O()->bXYModus = true;
    auto k = Koerper(5.0, gdPiHalbe);
    k->AddiereGeschwindigkeit(0.0, 0.0);
    O()->SchliesseAlleXY();
    EXPECT_EQ(k->dGeschwindigkeit, 5.0);
    EXPECT_EQ(k->dRichtung, gdPiHalbe);
}

TEST_F(CXMobileXYTest, ABodyThatTookNoChangeKeepsItsHeading)
{
    O()->bXYModus = true;
    // A heading that a round trip through x and y would not give back
    // bit for bit, and one at rest that it would lose altogether.
    for (const double v : {0.0, 2.0})
    {
        auto k = Koerper(v, 5.0);
        ASSERT_TRUE(k->OeffneXY());
        O()->SchliesseAlleXY();
        EXPECT_EQ(k->dRichtung, 5.0);
        EXPECT_EQ(k->dGeschwindigkeit, v);
    }
}

TEST_F(CXMobileXYTest, OnlyTheStoresLoopOpensABody)
{
    auto k = Koerper(1.0, 0.5);
    k->AddiereGeschwindigkeit(0.1, 0.1);
    k->pGravImp->GibImpuls(0.1, 0.1);
    EXPECT_EQ(k->bXYOffen, 0);
    EXPECT_FALSE(k->OeffneXY());
    EXPECT_TRUE(O()->vXYOffen.empty());
}

TEST_F(CXMobileXYTest, ABodyDeletedWhileOpenLeavesTheStoresList)
{
    O()->bXYModus = true;
    auto bleibt = Koerper(1.0, 0.0);
    auto geht = Koerper(1.0, 0.0);
    bleibt->AddiereGeschwindigkeit(0.1, 0.0);
    geht->AddiereGeschwindigkeit(0.1, 0.0);
    ASSERT_EQ(O()->vXYOffen.size(), 2u);
    geht.reset();
    ASSERT_EQ(O()->vXYOffen.size(), 1u);
    EXPECT_EQ(O()->vXYOffen.front(), bleibt.get());
    O()->SchliesseAlleXY();
    O()->bXYModus = false;
}

} // namespace
