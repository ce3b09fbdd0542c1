// Tankers: hit circles, tanks, drawn parts and the share-out of the fuel.

#include "definitions/CXDefAreaMblTankerKwTw.h"
#include "support/SchiffTypPruefung.h"

#include <gtest/gtest.h>

using namespace schifftyp;

// The expected list is written as (code, count) pairs whose counts add up to 62
// (1+3+1+4+1+1+1+40+10). Traced out, the pairs put code 0 at circle 0 and 100 at circles 1 to 3.
// Then come 201 at 4 and 501 at 5 to 8. The single circles 401, 402 and 403 sit at 9, 10 and 11,
// and the forty 301 circles at 12 to 51.
TEST(CXDefAreaMblTankerKwTwTest, SixtyTwoCirclesWithTankCodesVOU)
{
    auto d = Ziel(1014, 49.9992);
    CXDefAreaMblTankerKwTw schreiber(d.get());
    const std::vector<int> erwartet = Folge({{0, 1},
                                             {100, 3},
                                             {201, 1},
                                             {501, 4},
                                             {401, 1},
                                             {402, 1},
                                             {403, 1},
                                             {301, 40},
                                             {901, 1},
                                             {902, 1},
                                             {903, 1},
                                             {904, 1},
                                             {905, 1},
                                             {906, 1},
                                             {907, 1},
                                             {908, 1},
                                             {909, 1},
                                             {910, 1}});
    // Order matters as well as counts, so inserting a circle anywhere shifts every later index
    // used below.
    EXPECT_EQ(Codes(*d), erwartet);
    // Every expected coordinate is a fraction of the size, so the absolute tolerance of 1e-9
    // applies to values of up to about 30.6 (0.61165 × 49.9992).
    const double s = 49.9992;
    // The rear tank V on the axis, then O above and U below.
    EXPECT_NEAR(Kreis(*d, 9).dX, -0.61165 * s, 1e-9);
    EXPECT_NEAR(Kreis(*d, 10).dY, 0.529705 * s, 1e-9);
    EXPECT_NEAR(Kreis(*d, 11).dY, -0.529705 * s, 1e-9);
    // Battery rows: first row at negative y, then its mirror image.
    EXPECT_NEAR(Kreis(*d, 12).dX, 0.273786 * s, 1e-9);
    // Circle 12 is the first of the forty circles coded 301, so the battery checks start right
    // after the three tank circles 9 to 11.
    EXPECT_NEAR(Kreis(*d, 12).dY, -0.13568 * s, 1e-9);
    EXPECT_NEAR(Kreis(*d, 16).dY, 0.13568 * s, 1e-9);
    EXPECT_NEAR(Kreis(*d, 20).dX, -0.252863 * s, 1e-9);
    EXPECT_NEAR(Kreis(*d, 12).dRadius, 0.021359 * s, 1e-9);
}

TEST(CXDefAreaMblTankerKwTwTest, PartsValuesAndLists)
{
    const double s = 31.9992;
    auto d = Ziel(1015, s);
    CXDefAreaMblTankerKwTw schreiber(d.get());
    // The cube is formed once, in the same grouping as the expected products below, so
    // EXPECT_DOUBLE_EQ can demand a result that matches to within a few units of rounding.
    const double w = s * s * s;
    // Products are taken in the order written.
    EXPECT_DOUBLE_EQ(d->dHulleVolumen, w * 0.010323 * 0.5);
    EXPECT_DOUBLE_EQ(d->dAkkuZellVolumen, w * 0.000766 * 10);
    EXPECT_DOUBLE_EQ(d->dTreibWerkTankZellVolumen, w * 0.094935 * 0.5);
    EXPECT_EQ(d->lKraftWerkArt, 3);
    EXPECT_EQ(d->lTreibWerkArt, 1);
    // An ASSERT rather than an EXPECT, because the iterator is advanced twice below and would run
    // past the end of a shorter list.
    ASSERT_EQ(Anzahl(d->pTreibWerkTankZellen), 3);
    auto it = d->pTreibWerkTankZellen->begin();
    // The first engine tank cell sits at the same x as circle 9 in the test above, the rear tank
    // V. The next two match O and U by the sign of y, the same order as the picture names checked
    // below.
    EXPECT_NEAR((*it)->dX, -0.61165 * s, 1e-9);
    EXPECT_GT((*++it)->dY, 0.0);
    EXPECT_LT((*++it)->dY, 0.0);
    EXPECT_EQ(Anzahl(d->pKraftWerkTankZellen), 1);
    EXPECT_EQ(Anzahl(d->pDuesen), 1);
    EXPECT_EQ(Anzahl(d->pAkkuZellen), 1);
    EXPECT_EQ(Namen(d->pDuesenBilder),
              (std::vector<std::string>{"RTankerKwTwTreibWerk_300_108_2060", "RTankerKwTwDuse_0_57_2060"}));
    EXPECT_EQ(Namen(d->pTreibWerkTankZellBilder),
              (std::vector<std::string>{"KTankerKwTwTankV_377_377_2060", "KTankerKwTwTankO_377_377_2060",
                                        "KTankerKwTwTankU_377_377_2060"}));
    std::vector<int> layer;
    for (const Teil& t : Teile(*d))
        layer.push_back(t.lLayer);
    // Eight parts, checked in the order returned, so swapping two parts fails even when the set of
    // layers is unchanged.
    EXPECT_EQ(layer, (std::vector<int>{2200, 2400, 2400, 2500, 2500, 2500, 2300, 2600}));
}

TEST(CXDefAreaMblTankerKwTwTest, FuelShareByType)
{
    struct Fall
    {
        std::int32_t lTyp;
        bool bGeteilt;
        double dKraftWerk;
        double dTreibWerk;
    };
    // Plant tank 80 and engine tank 20 before the share-out.
    const Fall faelle[] = {
        {1014, true, 33.0, 67.0}, {1015, true, 85.0, 15.0}, {1016, false, 80.0, 20.0}, {1003, false, 80.0, 20.0}};
    // Only 1014 and 1015 report a share-out, and in both the two tanks still add up to 100 (33+67,
    // 85+15). For 1016 and 1003 the call returns false and leaves 80 and 20 as they were.
    for (const Fall& f : faelle)
    {
        // Reset on every pass, because the call writes its result back into these two variables.
        double kw = 80.0;
        double tw = 20.0;
        EXPECT_EQ(TeileTankerVorrat(f.lTyp, kw, tw), f.bGeteilt) << f.lTyp;
        EXPECT_NEAR(kw, f.dKraftWerk, 1e-12) << f.lTyp;
        EXPECT_NEAR(tw, f.dTreibWerk, 1e-12) << f.lTyp;
    }
}
