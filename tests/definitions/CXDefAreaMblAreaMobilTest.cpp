// Area mobiles: hit circles, drawn parts, the tractor bay and the turrets.

#include "definitions/CXDefAreaMblAreaMobil.h"
#include "support/SchiffTypPruefung.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace schifftyp;

// Ziel(type, s) builds the target definition, and the writer fills it in its constructor. The
// writer object only has to exist.
TEST(CXDefAreaMblAreaMobilTest, FortyOneCirclesInOrder)
{
    auto d = Ziel(1003, 24);
    CXDefAreaMblAreaMobil schreiber(d.get());
    // The (code, count) pairs add up to the 41 circles: 1+9+1+3+3+2+2+1+1+1+12+1+1+2+1 = 41.
    const std::vector<int> erwartet = Folge({{0, 1},
                                             {100, 9},
                                             {201, 1},
                                             {501, 3},
                                             {502, 3},
                                             {501, 2},
                                             {502, 2},
                                             {401, 1},
                                             {402, 1},
                                             {403, 1},
                                             {301, 12},
                                             {901, 1},
                                             {902, 1},
                                             {903, 2},
                                             {701, 1}});
    EXPECT_EQ(Codes(*d), erwartet);
    // Pairs with the negative y first.
    EXPECT_LT(Kreis(*d, 4).dY, 0.0);
    EXPECT_GT(Kreis(*d, 5).dY, 0.0);
    // Index 40 is the last circle, the single code 701. For s = 24 its x is 0.765664 × 24 =
    // 18.375936.
    EXPECT_NEAR(Kreis(*d, 40).dX, 0.765664 * 24, 1e-9);
}

// The values the family gives for s = 24.
TEST(CXDefAreaMblAreaMobilTest, ValuesAtSizeTwentyFour)
{
    auto d = Ziel(1003, 24);
    CXDefAreaMblAreaMobil schreiber(d.get());
    // Amounts scale with s³ = 13824. Hull volume 184.799232 is 13824 × 0.013368, and compartment
    // size 80.331264 is 13824 × 0.005811.
    EXPECT_NEAR(d->dHulleVolumen, 184.799232, 1e-9);
    EXPECT_NEAR(d->dAbteilungenGroesse, 80.331264, 1e-9);
    ASSERT_EQ(Anzahl(d->pKraftWerkTankZellen), 1);
    // The single plant cell lies at x = 0.364605 × 24 = 8.75052, and its radius is the plant size.
    EXPECT_NEAR(Erster(d->pKraftWerkTankZellen).dX, 8.75052, 1e-9);
    EXPECT_DOUBLE_EQ(Erster(d->pKraftWerkTankZellen).dRadius, d->dKraftWerkGroesse);
    // This type sets no outer reach, so dMaxRadius keeps 0.
    EXPECT_DOUBLE_EQ(d->dMaxRadius, 0.0);
    EXPECT_EQ(d->sWaffenWerkName, "Traktor");
    EXPECT_EQ(d->lKraftWerkArt, 3);
    EXPECT_EQ(d->lTreibWerkArt, 1);
    EXPECT_EQ(Anzahl(d->pWaffenWerkPunkte), 1);
    EXPECT_EQ(d->pZusatzPunkte, nullptr);
    EXPECT_TRUE(d->pWaffen.empty());
}

TEST(CXDefAreaMblAreaMobilTest, ElevenPartOutlinesAndTheirNames)
{
    auto d = Ziel(1005, 25.9992);
    CXDefAreaMblAreaMobil schreiber(d.get());
    // The engine and tank picture names repeat across parts, so they are held once here.
    const char* tw = "RAreaMobilTreibWerk_0_177_2560";
    const char* tank = "KAreaMobilTank_272_272_2560";
    const std::vector<Teil> erwartet = {
        {"KAreaMobilKraftWerkAM_340_340_2560", "KraftWerk", 2200, 2, 1},
        {tw, "TreibWerk", 2400, 2, 1},
        {tw, "TreibWerk", 2400, 2, 1},
        {"RAreaMobilDuse_96_96_2560", "TreibWerk", 2400, 2, 1},
        {"RAreaMobilDuse_96_96_2560", "TreibWerk", 2400, 2, 1},
        {tank, "Tank", 2500, 2, 1},
        {tank, "Tank", 2500, 2, 1},
        {tank, "Tank", 2500, 2, 1},
        {"RAreaMobilAkkus_0_260_2560", "Akku", 2300, 2, 1},
        {"RAreaMobilAbteilungen_432_480_2560", "Hulle", 2600, 2, 1},
        {"RAreaMobilTraktor_132_132_2560", "Traktor", 2700, 2, 1},
    };
    EXPECT_EQ(Teile(*d), erwartet);
    // The four entries are the names of the two engines and the two nozzles, all four of them
    // TreibWerk parts.
    EXPECT_EQ(Namen(d->pDuesenBilder).size(), 4u);
    EXPECT_EQ(Namen(d->pZusatzBilder0), std::vector<std::string>{"RAreaMobilAbteilungen_432_480_2560"});
    // Three tank cells, each with its own copy of the tank picture name.
    EXPECT_EQ(Namen(d->pTreibWerkTankZellBilder), (std::vector<std::string>{tank, tank, tank}));
    EXPECT_EQ(Anzahl(d->pTreibWerkTankZellen), 3);
    EXPECT_EQ(Anzahl(d->pDuesen), 2);
}

TEST(CXDefAreaMblAreaMobilTest, TurretOnTheArmedTypes)
{
    struct Fall
    {
        std::int32_t lTyp;
        const char* sTurm;
        const char* sName;
    };
    // Type 1003 carries no turret. Types 1004 to 1006 each carry one turret, whose type name and
    // member name differ by type.
    const Fall faelle[] = {{1003, nullptr, nullptr},
                           {1004, "KAMPFTURM1RD_AREAMOBIL", "KampfTurm1rd"},
                           {1005, "KAMPFTURM1GT_AREAMOBIL", "KampfTurm1gt"},
                           {1006, "KAMPFTURM1BG_AREAMOBIL", "KampfTurm1bg"}};
    for (const Fall& f : faelle)
    {
        auto d = Ziel(f.lTyp, 20);
        CXDefAreaMblAreaMobil schreiber(d.get());
        if (f.sTurm == nullptr)
        {
            EXPECT_TRUE(d->pMitglieder.empty());
            continue;
        }
        ASSERT_EQ(d->pMitglieder.size(), 1u) << f.lTyp;
        const MitgliedEintrag& m = *d->pMitglieder.front();
        EXPECT_EQ(m.sTypName, f.sTurm);
        EXPECT_EQ(m.sMitgliedName, f.sName);
        EXPECT_EQ(m.bKoppelFlag, 1);
        // The turret sits straight behind at angle π, at 0.144927 × 20 = 2.89854 from the centre,
        // with no relative turn.
        EXPECT_NEAR(m.dWinkel, std::numbers::pi, 1e-12);
        EXPECT_NEAR(m.dAbstand, 0.144927 * 20, 1e-12);
        EXPECT_DOUBLE_EQ(m.dRelWinkel, 0.0);
    }
}
