// Lines of the painter, captured from its Points batch.

#include "support/PixelAufnahme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct LinienFall
{
    int x1, y1, x2, y2;
    std::vector<Pixel> pixel;
};

class CXPixel_LinTabelleTest : public ::testing::TestWithParam<LinienFall>
{
};

TEST_P(CXPixel_LinTabelleTest, PixelInBeidenRichtungen)
{
    const LinienFall& f = GetParam();
    PixelAufnahme a(60, 40);
    EXPECT_TRUE(a.maler.ZeichneLinie(a.S(), nullptr, f.x1, f.y1, f.x2, f.y2, 4, 0));
    EXPECT_EQ(a.Folge(), f.pixel);
    a.Leere();
    EXPECT_TRUE(a.maler.ZeichneLinie(a.S(), nullptr, f.x2, f.y2, f.x1, f.y1, 4, 0));
    EXPECT_EQ(a.Menge(), std::set<Pixel>(f.pixel.begin(), f.pixel.end()));
    EXPECT_EQ(a.Folge().size(), f.pixel.size());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, CXPixel_LinTabelleTest,
    ::testing::Values(LinienFall{0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
                      LinienFall{0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
                      LinienFall{0, 0, 1, 1, {{0, 0}, {1, 0}, {1, 1}}}, LinienFall{10, 10, 10, 10, {{10, 10}}},
                      LinienFall{2, 7, 6, 7, {{2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}}},
                      LinienFall{4, 9, 4, 6, {{4, 6}, {4, 7}, {4, 8}, {4, 9}}},
                      LinienFall{0, 5, 4, 1, {{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}}},
                      LinienFall{0, 3, 6, 0, {{0, 3}, {1, 3}, {2, 2}, {3, 2}, {4, 1}, {5, 1}, {6, 0}}}),
    [](const ::testing::TestParamInfo<LinienFall>& info)
    {
        const LinienFall& f = info.param;
        return "Von" + std::to_string(f.x1) + "_" + std::to_string(f.y1) + "Nach" + std::to_string(f.x2) + "_" +
               std::to_string(f.y2);
    });

TEST(CXPixel_LinTest, KlippenAmFensterrand)
{
    PixelAufnahme a(60, 40);
    EXPECT_TRUE(a.maler.ZeichneLinie(a.S(), nullptr, -10, -5, 70, 30, 4, 0));
    const std::vector<Pixel> hin = a.Folge();
    ASSERT_FALSE(hin.empty());
    EXPECT_EQ(hin.front(), Pixel(2, 0));
    for (const Pixel& p : hin)
    {
        EXPECT_GE(p.first, 0);
        EXPECT_LT(p.first, 60);
        EXPECT_GE(p.second, 0);
        EXPECT_LT(p.second, 40);
    }
    a.Leere();
    a.maler.ZeichneLinie(a.S(), nullptr, 70, 30, -10, -5, 4, 0);
    EXPECT_EQ(a.Folge(), hin);

    // The clipped ends themselves.
    int x1 = -10, y1 = -5, x2 = 70, y2 = 30;
    EXPECT_TRUE(CXPixel_Lin::KlippeLinie(3, x1, y1, x2, y2, 35.0 / 80.0, 0, 0, 60, 40));
    EXPECT_EQ(x1, 2);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, 59);
    EXPECT_EQ(y2, 26);
}

TEST(CXPixel_LinTest, UnsichtbareLinienZeichnenNichts)
{
    struct
    {
        int x1, y1, x2, y2;
    } const faelle[] = {
        {-20, 5, -1, 5},   {60, 5, 90, 5},    {5, 40, 30, 40},   {5, -1, 5, -30},
        {-10, 50, 10, 70}, {55, -10, 75, 10}, {-10, 60, 10, 45}, {0, 0, 0, 0},
    };
    PixelAufnahme a(60, 40);
    for (const auto& f : faelle)
    {
        const bool sichtbar = a.maler.ZeichneLinie(a.S(), nullptr, f.x1, f.y1, f.x2, f.y2, 4, 0);
        EXPECT_EQ(sichtbar, f.x1 == 0 && f.y1 == 0) << f.x1 << "," << f.y1 << " " << f.x2 << "," << f.y2;
    }
    EXPECT_EQ(a.Folge(), (std::vector<Pixel>{{0, 0}}));

    // Without window nothing is visible.
    CXMalenSfml ohne(nullptr, false);
    EXPECT_FALSE(ohne.ZeichneLinie(ohne.pSammlung, nullptr, 0, 0, 5, 5, 4, 0));
}

TEST(CXPixel_LinTest, FerneEndenWerdenVorDemZiehenGeklippt)
{
    PixelAufnahme a(1920, 1200);
    const int faelle[][4] = {
        {INT_MIN, 600, INT_MAX, 600},         {900, INT_MIN, 900, INT_MAX},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {2000000000, -1999998801, -2000000000, 2000001199},
        {-2000000000, 10, 2000000000, 1100},  {5, -2000000000, 1500, 2000000000},
    };
    for (const auto& f : faelle)
        EXPECT_TRUE(a.maler.ZeichneLinie(a.S(), nullptr, f[0], f[1], f[2], f[3], 4, 0));
    // The ends are clipped to the window before the line is traced.
    EXPECT_LE(a.maler.llSchritte, 6LL * 1920);
    for (const Pixel& p : a.Folge())
    {
        ASSERT_GE(p.first, 0);
        ASSERT_LT(p.first, 1920);
        ASSERT_GE(p.second, 0);
        ASSERT_LT(p.second, 1200);
    }
    EXPECT_EQ(a.Folge().size(), 1920u + 1200u + 1200u + 1200u + 1920u + 1200u);
}

TEST(CXPixel_LinTest, StrichMuster)
{
    struct
    {
        int stil, a, b;
    } const faelle[] = {{1, 1, 3},    {2, 2, 3},    {3, 3, 7},   {4, 4, 6},     {5, 5, 11},    {6, 8, 12},  {8, 8, 12},
                        {16, 16, 22}, {32, 32, 40}, {7, 10, 10}, {127, 10, 10}, {200, 10, 10}, {-3, 10, 10}};
    for (const auto& f : faelle)
    {
        int a = 0, b = 0;
        CXPixel_Lin::GibStrichMuster(f.stil, a, b);
        EXPECT_EQ(a, f.a) << f.stil;
        EXPECT_EQ(b, f.b) << f.stil;
    }
}

TEST(CXPixel_LinTest, GestrichelteLinienBeginnenMitDerLuecke)
{
    PixelAufnahme a(60, 40);
    EXPECT_TRUE(a.maler.ZeichneLinie(a.S(), nullptr, 3, 3, 30, 3, 4, 1));
    EXPECT_EQ(a.Folge(), (std::vector<Pixel>{{6, 3}, {10, 3}, {14, 3}, {18, 3}, {22, 3}, {26, 3}, {30, 3}}));

    a.Leere();
    a.maler.ZeichneLinie(a.S(), nullptr, 3, 3, 10, 3, 4, 32);
    EXPECT_TRUE(a.Folge().empty());

    // Vertical and flat dashed lines step the same phase along the major axis.
    a.Leere();
    a.maler.ZeichneLinie(a.S(), nullptr, 5, 0, 5, 12, 4, 2);
    EXPECT_EQ(a.Folge(), (std::vector<Pixel>{{5, 3}, {5, 4}, {5, 8}, {5, 9}}));
    a.Leere();
    a.maler.ZeichneLinie(a.S(), nullptr, 0, 0, 9, 3, 4, 1);
    EXPECT_EQ(a.Folge(), (std::vector<Pixel>{{3, 1}, {7, 2}}));
}

TEST(CXPixel_LinTest, LauflisteStattPixel)
{
    PixelAufnahme a(60, 40);
    Laufliste l;
    EXPECT_TRUE(a.maler.ZeichneLinie(a.S(), &l, 0, 0, 5, 2, 4, 0));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ((std::vector<int>{l[0].lY, l[0].lXAnfang, l[0].lXEnde}), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ((std::vector<int>{l[1].lY, l[1].lXAnfang, l[1].lXEnde}), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ((std::vector<int>{l[2].lY, l[2].lXAnfang, l[2].lXEnde}), (std::vector<int>{2, 5, 5}));

    l.clear();
    a.maler.ZeichneLinie(a.S(), &l, 0, 0, 1, 1, 4, 0);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ((std::vector<int>{l[0].lY, l[0].lXAnfang, l[0].lXEnde}), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ((std::vector<int>{l[1].lY, l[1].lXAnfang, l[1].lXEnde}), (std::vector<int>{1, 1, 1}));

    // Run lists are not clipped; no pixel is put.
    l.clear();
    a.maler.ZeichneLinie(a.S(), &l, -3, -9, -1, -2, 4, 0);
    EXPECT_EQ(l.size(), 8u);
    EXPECT_TRUE(a.Folge().empty());
}

// The plain point-by-point walk the painter's lines follow: the error term
// from half the major extent, one step of the minor axis each time it passes
// the major extent (none after the last point), the dash starting with its
// gap, and the end point when the minor axis fell short of it.
std::vector<Pixel> ReferenzLinie(int x1, int y1, int x2, int y2, int stil)
{
    const bool flach = std::abs(x2 - x1) >= std::abs(y2 - y1);
    if (flach ? x2 < x1 : y2 < y1)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    int a = 1, b = 0;
    if (stil != 0)
        CXPixel_Lin::GibStrichMuster(stil, a, b);
    long long phase = -b;
    std::vector<Pixel> pixel;
    auto punkt = [&](int x, int y)
    {
        if (stil == 0 || phase >= 0)
            pixel.emplace_back(x, y);
        if (++phase >= a)
            phase = -b;
    };
    const int h1 = flach ? x1 : y1, h2 = flach ? x2 : y2, m2 = flach ? y2 : x2;
    const long long d = h2 - h1, ad = std::abs((flach ? y2 - y1 : x2 - x1));
    const int s = (flach ? y2 > y1 : x2 > x1) ? 1 : -1;
    int m = flach ? y1 : x1;
    long long f = d / 2;
    for (int h = h1; h <= h2; ++h)
    {
        flach ? punkt(h, m) : punkt(m, h);
        if (h == h2)
            break;
        f += ad;
        if (f > d)
        {
            f -= d;
            if (m != m2)
                m += s;
        }
    }
    if (m != m2)
        punkt(x2, y2);
    return pixel;
}

// Lines in every direction, solid and dashed, point for point as the plain
// walk draws them (the painter takes the dash run by run).
TEST(CXPixel_LinTest, LinienWieDerSchrittweiseGang)
{
    const int linien[][4] = {{0, 0, 57, 23}, {3, 38, 50, 1},  {7, 2, 19, 39}, {40, 39, 28, 0}, {0, 0, 1, 1},
                             {5, 5, 5, 30},  {2, 20, 55, 20}, {0, 0, 58, 29}, {59, 0, 0, 39},  {10, 3, 12, 37}};
    PixelAufnahme a(60, 40);
    for (const int stil : {0, 1, 3, 5, 16})
        for (const auto& l : linien)
        {
            a.Leere();
            a.maler.ZeichneLinie(a.S(), nullptr, l[0], l[1], l[2], l[3], 4, stil);
            // Horizontal solid lines go in as one span, left to right.
            EXPECT_EQ(a.Folge(), ReferenzLinie(l[0], l[1], l[2], l[3], stil))
                << l[0] << "," << l[1] << " " << l[2] << "," << l[3] << " style " << stil;
        }
}
}
