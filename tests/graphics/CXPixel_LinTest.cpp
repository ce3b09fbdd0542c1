// Lines of the painter, captured from its Points batch.

#include "support/PixelAufnahme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <iterator>
#include <utility>
#include <vector>

namespace
{
// One table row: the two ends as given to ZeichneLinie and the exact pixel sequence expected when
// drawing from (x1,y1) to (x2,y2).
struct LinienFall
{
    int x1, y1, x2, y2;
    std::vector<Pixel> pixel;
};

class CXPixel_LinTabelleTest : public ::testing::TestWithParam<LinienFall>
{
};

// Draws each line in the listed direction and then reversed; the reversed draw must cover the same
// pixels with none twice, though their order may differ.
TEST_P(CXPixel_LinTabelleTest, PixelInBeidenRichtungen)
{
    const LinienFall& f = GetParam();
    PixelAufnahme a(60, 40);
    EXPECT_TRUE(a.maler.ZeichneLinie(a.S(), nullptr, f.x1, f.y1, f.x2, f.y2, 4, 0));
    EXPECT_EQ(a.Folge(), f.pixel);
    a.Leere();
    EXPECT_TRUE(a.maler.ZeichneLinie(a.S(), nullptr, f.x2, f.y2, f.x1, f.y1, 4, 0));
    // The set comparison ignores order, and the size check on the next line catches a pixel put
    // twice, which the set alone would hide.
    EXPECT_EQ(a.Menge(), std::set<Pixel>(f.pixel.begin(), f.pixel.end()));
    EXPECT_EQ(a.Folge().size(), f.pixel.size());
}

// Traced through ReferenzLinie for 0,0 to 5,2: d = 5, ad = 2, the error starts at 2 and goes 4, 6,
// so y steps before x = 2, then 3, 5, 7 and steps again before x = 5. For 0,0 to 1,1 the error
// never exceeds d, the walk stops at (1,0) and the end point (1,1) is added as a third pixel.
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
        // Builds names such as Von0_0Nach5_2; gtest needs each name unique and made of letters,
        // digits and underscores.
        const LinienFall& f = info.param;
        return "Von" + std::to_string(f.x1) + "_" + std::to_string(f.y1) + "Nach" + std::to_string(f.x2) + "_" +
               std::to_string(f.y2);
    });

TEST(CXPixel_LinTest, KlippenAmFensterrand)
{
    PixelAufnahme a(60, 40);
    // The line enters the window through its top edge; the first pixel must be (2,0) and every
    // pixel must lie inside 60 x 40.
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
    // Drawn back from the far end the sequence must be identical, so both directions have to be
    // walked in one order.
    a.maler.ZeichneLinie(a.S(), nullptr, 70, 30, -10, -5, 4, 0);
    EXPECT_EQ(a.Folge(), hin);

    // The clipped ends themselves.
    int x1 = -10, y1 = -5, x2 = 70, y2 = 30;
    // Art 3 is the shallow sloped kind in ReferenzLinie's numbering and the slope is dy/dx =
    // 35/80; KlippeLinie moves the ends in place and returns true when a part stays visible.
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
        // The return value reports visibility: every case lies outside 60 x 40, where x = 60 and y
        // = 40 already count as outside, except the zero-length line at the origin.
        const bool sichtbar = a.maler.ZeichneLinie(a.S(), nullptr, f.x1, f.y1, f.x2, f.y2, 4, 0);
        EXPECT_EQ(sichtbar, f.x1 == 0 && f.y1 == 0) << f.x1 << "," << f.y1 << " " << f.x2 << "," << f.y2;
    }
    // Only the single-point line may leave a pixel.
    EXPECT_EQ(a.Folge(), (std::vector<Pixel>{{0, 0}}));

    // Without window nothing is visible.
    CXMalenSfml ohne(nullptr, false);
    // A painter with no window reports false and draws nothing even for a line that would fit.
    EXPECT_FALSE(ohne.ZeichneLinie(ohne.pSammlung, nullptr, 0, 0, 5, 5, 4, 0));
}

TEST(CXPixel_LinTest, FerneEndenWerdenVorDemZiehenGeklippt)
{
    PixelAufnahme a(1920, 1200);
    // Differences such as INT_MAX - INT_MIN overflow int, so these ends check that the painter
    // neither overflows nor walks billions of steps.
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
    // The horizontal and the fifth, nearly horizontal line add one pixel per column (1920); the
    // vertical, both diagonals and the nearly vertical sixth line leave through top and bottom and
    // add 1200 each.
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
        // Fills a with the length of the drawn run and b with the gap before it, as ReferenzLinie
        // uses them; styles 6 and 8 share a pattern, and 7, 127, 200 and -3 all give 10 and 10.
        CXPixel_Lin::GibStrichMuster(f.stil, a, b);
        EXPECT_EQ(a, f.a) << f.stil;
        EXPECT_EQ(b, f.b) << f.stil;
    }
}

TEST(CXPixel_LinTest, GestrichelteLinienBeginnenMitDerLuecke)
{
    PixelAufnahme a(60, 40);
    // Style 1 gives a = 1, b = 3: the phase starts at -3, so x = 3, 4, 5 fall in the gap, 6 is
    // drawn, the phase resets to -3, and every fourth pixel follows up to 30.
    EXPECT_TRUE(a.maler.ZeichneLinie(a.S(), nullptr, 3, 3, 30, 3, 4, 1));
    EXPECT_EQ(a.Folge(), (std::vector<Pixel>{{6, 3}, {10, 3}, {14, 3}, {18, 3}, {22, 3}, {26, 3}, {30, 3}}));

    a.Leere();
    // Style 32 has a gap of 40, longer than these 8 pixels, so nothing shows.
    a.maler.ZeichneLinie(a.S(), nullptr, 3, 3, 10, 3, 4, 32);
    EXPECT_TRUE(a.Folge().empty());

    // Vertical and flat dashed lines step the same phase along the major axis.
    a.Leere();
    // Style 2 is a = 2, b = 3: along y 0..12 the gap is 0..2, the run 3..4, the gap 5..7, the run
    // 8..9 and the gap 10..12.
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
    // With a run list the walk is recorded as spans of row, first x and last x instead of pixels;
    // the three spans hold the pixels of the first table row.
    EXPECT_TRUE(a.maler.ZeichneLinie(a.S(), &l, 0, 0, 5, 2, 4, 0));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ((std::vector<int>{l[0].lY, l[0].lXAnfang, l[0].lXEnde}), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ((std::vector<int>{l[1].lY, l[1].lXAnfang, l[1].lXEnde}), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ((std::vector<int>{l[2].lY, l[2].lXAnfang, l[2].lXEnde}), (std::vector<int>{2, 5, 5}));

    l.clear();
    // Two spans because the end point (1,1) is added on row 1 after the walk stopped at (1,0).
    a.maler.ZeichneLinie(a.S(), &l, 0, 0, 1, 1, 4, 0);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ((std::vector<int>{l[0].lY, l[0].lXAnfang, l[0].lXEnde}), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ((std::vector<int>{l[1].lY, l[1].lXAnfang, l[1].lXEnde}), (std::vector<int>{1, 1, 1}));

    // Run lists are not clipped; no pixel is put.
    l.clear();
    // Although the line lies wholly outside the window it still yields one span per row, y from -9
    // to -2.
    a.maler.ZeichneLinie(a.S(), &l, -3, -9, -1, -2, 4, 0);
    EXPECT_EQ(l.size(), 8u);
    EXPECT_TRUE(a.Folge().empty());
}

// The plain point-by-point walk the painter's lines follow: kind, order and
// clipping as the painter's; then the error term from half the major extent,
// one step of the minor axis each time it passes the major extent (none after
// the last point), the dash starting with its gap, and the end point when the
// minor axis fell short of it.
std::vector<Pixel> ReferenzLinie(int x1, int y1, int x2, int y2, int stil, int breite, int hoehe)
{
    // Kinds: 1 horizontal, 2 vertical, 3 sloped with |slope| <= 1, 4 steeper; steigung stays 0 for
    // the two axis kinds.
    int art = 0;
    double steigung = 0.0;
    if (y1 == y2)
        art = 1;
    else if (x1 == x2)
        art = 2;
    else
    {
        // Widening to long long keeps the differences exact for ends near INT_MIN and INT_MAX.
        steigung = static_cast<double>(static_cast<long long>(y2) - y1) /
                   static_cast<double>(static_cast<long long>(x2) - x1);
        art = std::fabs(steigung) <= 1.0 ? 3 : 4;
    }
    // Vertical lines are ordered by y and all others by x before clipping, so both directions
    // reach KlippeLinie with the same ends and clip alike.
    if (art == 2 ? y2 < y1 : x2 < x1)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // No visible part means no pixels.
    if (!CXPixel_Lin::KlippeLinie(art, x1, y1, x2, y2, steigung, 0, 0, breite, hoehe))
        return {};
    const bool flach = art == 1 || art == 3;
    // Steep lines were ordered by x for clipping but are walked along y, so they are flipped again
    // when y falls.
    if (!flach && y2 < y1)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    int a = 1, b = 0;
    if (stil != 0)
        CXPixel_Lin::GibStrichMuster(stil, a, b);
    // A negative phase is inside the gap; a pixel is kept at phase 0..a-1, after which the gap
    // starts over. Solid lines keep a = 1, b = 0, so the phase stays at 0.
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
    // d is the major extent and ad the absolute minor extent, both held in long long like the
    // slope.
    const long long d = static_cast<long long>(h2) - h1;
    const long long ad = std::llabs(flach ? static_cast<long long>(y2) - y1 : static_cast<long long>(x2) - x1);
    const int s = (flach ? y2 > y1 : x2 > x1) ? 1 : -1;
    int m = flach ? y1 : x1;
    // With f starting at d/2 the first minor step comes half a major extent earlier than it would
    // from 0.
    long long f = d / 2;
    for (int h = h1; h <= h2; ++h)
    {
        flach ? punkt(h, m) : punkt(m, h);
        if (h == h2)
            break;
        f += ad;
        // Strictly greater: an error equal to d does not step, which is why 0,0 to 1,1 stays on
        // row 0 and needs the end-point check after the loop.
        if (f > d)
        {
            f -= d;
            // The minor coordinate never moves past its end value, so the walk cannot overshoot
            // the last row or column.
            if (m != m2)
                m += s;
        }
    }
    // When the walk ended short of the end's minor coordinate, the end point is added as one more
    // point, still subject to the dash phase.
    if (m != m2)
        punkt(x2, y2);
    return pixel;
}

// 0 is solid; 7 and -3 are not among the listed patterns and take the 10 and 10 fallback.
const int kStile[] = {0, 1, 2, 3, 4, 5, 6, 8, 16, 32, 7, -3};

// Lines in every direction, solid and in every dash style, short, long and
// reaching past the window, point for point as the plain walk draws them
// (the painter takes the dash run by run and jumps over the gaps).
TEST(CXPixel_LinTest, LinienWieDerSchrittweiseGang)
{
    struct
    {
        int breite, hoehe;
        int l[4];
    } const linien[] = {
        {60, 40, {0, 0, 57, 23}},       {60, 40, {3, 38, 50, 1}},         {60, 40, {7, 2, 19, 39}},
        {60, 40, {40, 39, 28, 0}},      {60, 40, {0, 0, 1, 1}},           {60, 40, {5, 5, 5, 30}},
        {60, 40, {2, 20, 55, 20}},      {60, 40, {0, 0, 58, 29}},         {60, 40, {59, 0, 0, 39}},
        {60, 40, {10, 3, 12, 37}},      {60, 40, {10, 10, 10, 10}},       {60, 40, {-10, -5, 70, 30}},
        {60, 40, {-40, 3, 90, 33}},     {60, 40, {-5, 45, 64, -8}},       {60, 40, {20, -30, 35, 70}},
        {60, 40, {-7, 20, 80, 20}},     {60, 40, {30, -9, 30, 49}},       {60, 40, {-100, -99, 159, 160}},
        {1920, 1200, {0, 0, 1919, 1199}}, {1920, 1200, {1919, 3, 0, 1197}}, {1920, 1200, {17, 1199, 1900, 2}},
        {1920, 1200, {-240, -150, 2159, 1349}}, {1920, 1200, {5, -2000, 1500, 3000}},
        {1920, 1200, {0, 600, 1919, 601}}, {1920, 1200, {-3000, 1100, 5000, 90}},
    };
    for (const int stil : kStile)
        for (const auto& f : linien)
        {
            // A fresh capture per line, so each comparison sees only that line's pixels.
            PixelAufnahme a(f.breite, f.hoehe);
            const auto& l = f.l;
            a.maler.ZeichneLinie(a.S(), nullptr, l[0], l[1], l[2], l[3], 4, stil);
            // Horizontal solid lines go in as one span, left to right.
            EXPECT_EQ(a.Folge(), ReferenzLinie(l[0], l[1], l[2], l[3], stil, f.breite, f.hoehe))
                << l[0] << "," << l[1] << " " << l[2] << "," << l[3] << " style " << stil;
        }
}

// Many random lines of every length, direction and style, many of them
// clipped, against the plain walk.
TEST(CXPixel_LinTest, ZufallsLinienWieDerSchrittweiseGang)
{
    // A fixed seed makes every run draw the same lines, so a reported line can be copied into the
    // table test.
    std::uint32_t z = 12345;
    auto zufall = [&](int n)
    {
        // Linear congruential step in 32-bit unsigned arithmetic, where wrap-around is defined;
        // the low 8 bits are dropped because they repeat quickly.
        z = z * 1103515245u + 12345u;
        return static_cast<int>((z >> 8) % static_cast<std::uint32_t>(n));
    };
    struct
    {
        int breite, hoehe, linien, rand;
    } const fenster[] = {{60, 40, 200000, 40}, {1920, 1200, 3000, 600}};
    for (const auto& fe : fenster)
    {
        PixelAufnahme a(fe.breite, fe.hoehe);
        int abweichend = 0;
        // Stops after five mismatches per window so a broken painter does not flood the output.
        for (int i = 0; i < fe.linien && abweichend < 5; ++i)
        {
            // Starts fall up to rand pixels outside the window on each side, so many lines are
            // clipped.
            const int x1 = zufall(fe.breite + 2 * fe.rand) - fe.rand, y1 = zufall(fe.hoehe + 2 * fe.rand) - fe.rand;
            // Short lines about as often as long ones.
            const int weite = i % 2 ? 6 : fe.breite + 2 * fe.rand;
            // For odd i the second end lies within 6 of the first in each axis; for even i it is
            // drawn from the same widened range as the first.
            const int x2 = i % 2 ? x1 + zufall(2 * weite + 1) - weite : zufall(weite) - fe.rand;
            const int y2 = i % 2 ? y1 + zufall(2 * weite + 1) - weite : zufall(fe.hoehe + 2 * fe.rand) - fe.rand;
            const int stil = kStile[zufall(static_cast<int>(std::size(kStile)))];
            a.Leere();
            a.maler.ZeichneLinie(a.S(), nullptr, x1, y1, x2, y2, 4, stil);
            const std::vector<Pixel> erwartet = ReferenzLinie(x1, y1, x2, y2, stil, fe.breite, fe.hoehe);
            if (a.Folge() != erwartet)
            {
                ++abweichend;
                ADD_FAILURE() << x1 << "," << y1 << " " << x2 << "," << y2 << " style " << stil << " in "
                              << fe.breite << "x" << fe.hoehe;
            }
        }
    }
}
}
