// Pixels, spans and the fixed mark figures with their margins, captured from
// the painter's Points batch.

#include "support/PixelAufnahme.h"

#include "foundation/CXPkt.h"

#include <gtest/gtest.h>

#include <string>
#include <algorithm>

namespace
{
TEST(CXPixel_PixTest, PixelWirdEckeInDerMitteMitPalettenFarbe)
{
    PixelAufnahme a(60, 40);
    a.maler.SetzePixel(a.S(), 7, 3, 9);
    ASSERT_EQ(a.Ecken().size(), 1u);
    // A pixel becomes one vertex at the centre of its cell, hence the 0.5 offsets, with zero
    // texture coordinates.
    EXPECT_EQ(a.Ecken()[0].position, sf::Vector2f(7.5f, 3.5f));
    // Index 9 is looked up in the painter's palette; the expected colour is whatever that entry
    // holds.
    EXPECT_EQ(a.Ecken()[0].color, sf::Color(55, 55, 6, 255));
    EXPECT_EQ(a.Ecken()[0].texCoords, sf::Vector2f(0.f, 0.f));

    // A negative index takes the explicit colour; pixels are not clipped.
    a.maler.SetzePixel(a.S(), -5, 100, -1, sf::Color(1, 2, 3, 4));
    ASSERT_EQ(a.Ecken().size(), 2u);
    EXPECT_EQ(a.Ecken()[1].color, sf::Color(1, 2, 3, 4));
    EXPECT_EQ(a.Ecken()[1].position, sf::Vector2f(-4.5f, 100.5f));
}

TEST(CXPixel_PixTest, OhneFensterOderSammlungNichts)
{
    CXMalenSfml ohneFenster(nullptr, false);
    ohneFenster.SetzePixel(ohneFenster.pSammlung, 1, 1, 4);
    ohneFenster.SetzeSpanne(ohneFenster.pSammlung, 1, 1, 5, 4);
    // Without a window no vertex is collected and the size reads as 0 x 0.
    EXPECT_EQ(ohneFenster.pSammlung->GibPoints()->Anzahl(), 0);
    EXPECT_EQ(ohneFenster.GibBreite(), 0);
    EXPECT_EQ(ohneFenster.GibHoehe(), 0);

    PixelAufnahme a(60, 40);
    a.maler.SetzePixel(nullptr, 1, 1, 4);
    // A null collection is ignored, and no Points batch is created in the capture's collection.
    EXPECT_EQ(a.S()->GibBatch(CXDrawSfmlDrawCollection::SlotPoints), nullptr);
}

TEST(CXPixel_PixTest, SpannenUndPixelGruppen)
{
    PixelAufnahme a(60, 40);
    a.maler.SetzeSpanne(a.S(), 3, 2, 4, 4);
    // Spans of length 0 or below put nothing; the length 4 span covers x 3..6 on row 2.
    a.maler.SetzeSpanne(a.S(), 3, 5, 0, 4);
    a.maler.SetzeSpanne(a.S(), 3, 6, -2, 4);
    EXPECT_EQ(a.Folge(), (std::vector<Pixel>{{3, 2}, {4, 2}, {5, 2}, {6, 2}}));

    a.Leere();
    int xy[32];
    for (int i = 0; i < 16; ++i)
    {
        xy[2 * i] = i;
        xy[2 * i + 1] = 20 - i;
    }
    // xy holds 16 interleaved x,y pairs, and the pixels come out in array order.
    a.maler.SetzeSechzehnPixel(a.S(), xy, 4);
    const std::vector<Pixel> f = a.Folge();
    ASSERT_EQ(f.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(f[i], Pixel(i, 20 - i));
}

TEST(CXPixel_PixTest, BeispielFiguren)
{
    PixelAufnahme a(60, 40);
    // SetzeMarke returns true for a known code and leaves the pen at the mark's position with its
    // colour, as the next three checks show.
    EXPECT_TRUE(a.maler.SetzeMarke(a.S(), 4, 10, 10, 4));
    EXPECT_EQ(a.Menge(), (std::set<Pixel>{{10, 9}, {9, 10}, {10, 10}, {11, 10}, {10, 11}}));
    EXPECT_EQ(a.maler.lStiftX, 10);
    EXPECT_EQ(a.maler.lStiftY, 10);
    EXPECT_EQ(a.maler.lFarbe, 4);

    a.Leere();
    // Code 2 covers a 2 x 2 block reaching left and up from its position, so it is not centred on
    // it.
    a.maler.SetzeMarke(a.S(), 2, 11, 7, 4);
    EXPECT_EQ(a.Menge(), (std::set<Pixel>{{10, 6}, {11, 6}, {10, 7}, {11, 7}}));

    a.Leere();
    const CXPkt p(20, 20);
    a.maler.SetzeMarkeAnPunkt(a.S(), 9, p, 4);
    // SetzeMarkeAnPunkt takes its position from a CXPkt; code 9 at (20,20) leaves the centre empty
    // and sets its four neighbours.
    EXPECT_EQ(a.Menge(), AusMuster(19, 19, ".X./X.X/.X."));

    a.Leere();
    a.maler.SetzeMarke(a.S(), 11, 20, 20, 4);
    EXPECT_EQ(a.Menge(), AusMuster(17, 17, "..XXX../.XXXXX./XXXXXXX/XXXXXXX/XXXXXXX/.XXXXX./..XXX.."));
}

TEST(CXPixel_PixTest, RandDerFensterseiten)
{
    PixelAufnahme a(60, 40);
    // Code 3 at x = 0 misses its margin: nothing, but true.
    EXPECT_TRUE(a.maler.SetzeMarke(a.S(), 3, 0, 10, 4));
    EXPECT_TRUE(a.Folge().empty());
    // Code 9 is clipped pixel by pixel.
    EXPECT_TRUE(a.maler.SetzeMarke(a.S(), 9, 0, 10, 4));
    // Everything left of x = 0 is dropped, leaving three of the four neighbours of (0,10).
    EXPECT_EQ(a.Menge(), (std::set<Pixel>{{0, 9}, {1, 10}, {0, 11}}));
    a.Leere();
    // Code 200 has a left margin of 7 in the table below, so at x = 6 nothing is drawn while the
    // call still returns true.
    EXPECT_TRUE(a.maler.SetzeMarke(a.S(), 200, 6, 20, 4));
    EXPECT_TRUE(a.Folge().empty());
    EXPECT_TRUE(a.maler.SetzeMarke(a.S(), 200, 7, 20, 4));
    EXPECT_EQ(a.Menge().size(), 61u);
}

TEST(CXPixel_PixTest, UnbekannteCodesZeichnenNichts)
{
    PixelAufnahme a(60, 40);
    // None of these codes has a figure; both entries return false and put nothing.
    for (int code : {0, 12, 99, 110, 199, 210, -1})
    {
        EXPECT_FALSE(a.maler.ZeichneMarke(a.S(), code, 20, 20, 4)) << code;
        EXPECT_FALSE(a.maler.SetzeMarke(a.S(), code, 20, 20, 4)) << code;
    }
    EXPECT_TRUE(a.Folge().empty());
}

// Columns and rows each figure covers, and the margins of its position:
// xa <= x <= W - xb, ya <= y <= H - yb.
struct MarkenFall
{
    int code;
    // Offsets of the outermost pixels from the position, measured with the mark at (40,35) in an
    // 80 x 70 window.
    int x0, x1, y0, y1;
    // Margins: the figure is drawn only when xa <= x <= W - xb and ya <= y <= H - yb, and
    // otherwise not at all.
    int xa, xb, ya, yb;
};

class CXPixel_PixMarkenTest : public ::testing::TestWithParam<MarkenFall>
{
};

TEST_P(CXPixel_PixMarkenTest, AusdehnungUndRaender)
{
    const MarkenFall& f = GetParam();
    const int W = 80, H = 70;
    PixelAufnahme a(W, H);
    EXPECT_TRUE(a.maler.SetzeMarke(a.S(), f.code, 40, 35, 4));
    const std::set<Pixel> m = a.Menge();
    ASSERT_FALSE(m.empty());
    // Start values outside every figure's extent, so the first pixel sets all four.
    int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    for (const Pixel& p : m)
    {
        minX = std::min(minX, p.first - 40);
        maxX = std::max(maxX, p.first - 40);
        minY = std::min(minY, p.second - 35);
        maxY = std::max(maxY, p.second - 35);
    }
    EXPECT_EQ(minX, f.x0);
    EXPECT_EQ(maxX, f.x1);
    EXPECT_EQ(minY, f.y0);
    EXPECT_EQ(maxY, f.y1);

    // Drawn just inside each margin, not just outside it.
    const struct
    {
        int x, y;
        bool drin;
    } proben[] = {
        {f.xa, 35, true}, {f.xa - 1, 35, false}, {W - f.xb, 35, true}, {W - f.xb + 1, 35, false},
        {40, f.ya, true}, {40, f.ya - 1, false}, {40, H - f.yb, true}, {40, H - f.yb + 1, false},
    };
    // Each probe sits exactly on a margin or one past it. For code 100 xa = 4 while its extent
    // reaches only 3 to the left, so at x = 3 nothing is drawn although every column would fit.
    for (const auto& p : proben)
    {
        a.Leere();
        EXPECT_TRUE(a.maler.SetzeMarke(a.S(), f.code, p.x, p.y, 4));
        EXPECT_EQ(!a.Folge().empty(), p.drin) << "code " << f.code << " at " << p.x << "," << p.y;
    }
}

// Example for code 11: extent -3..3 with xa = 3 and xb = 4, so in width 80 it is drawn from x = 3
// up to x = 76, whose right column is 79.
INSTANTIATE_TEST_SUITE_P(
    Figuren, CXPixel_PixMarkenTest,
    ::testing::Values(MarkenFall{1, 0, 0, 0, 0, 0, 1, 0, 1}, MarkenFall{3, -1, 1, -1, 1, 1, 2, 1, 2},
                      MarkenFall{4, -1, 1, -1, 1, 1, 2, 1, 2}, MarkenFall{5, -1, 1, -1, 1, 1, 2, 1, 2},
                      MarkenFall{6, -1, 1, -1, 1, 1, 2, 1, 2}, MarkenFall{7, -1, 1, -1, 1, 1, 2, 1, 2},
                      MarkenFall{8, -1, 1, -1, 1, 1, 2, 1, 2}, MarkenFall{10, -2, 2, -2, 2, 2, 3, 2, 3},
                      MarkenFall{11, -3, 3, -3, 3, 3, 4, 3, 4}, MarkenFall{100, -3, 3, -3, 3, 4, 4, 4, 4},
                      MarkenFall{101, -2, 2, -3, 2, 3, 3, 4, 3}, MarkenFall{102, -3, 3, -3, 3, 4, 4, 4, 4},
                      MarkenFall{103, -2, 2, -2, 2, 3, 3, 3, 3}, MarkenFall{104, -3, 3, -3, 3, 4, 4, 4, 4},
                      MarkenFall{105, -3, 3, -3, 3, 4, 4, 4, 4}, MarkenFall{106, -3, 3, -3, 3, 4, 4, 4, 4},
                      MarkenFall{107, -3, 3, -2, 3, 4, 4, 4, 4}, MarkenFall{108, -3, 3, -3, 3, 4, 4, 4, 4},
                      MarkenFall{109, -3, 2, -1, 0, 4, 4, 2, 2}, MarkenFall{200, -6, 6, -6, 6, 7, 7, 7, 7},
                      MarkenFall{201, -5, 3, -5, 4, 6, 6, 6, 6}, MarkenFall{202, -6, 6, -6, 6, 7, 7, 7, 7},
                      MarkenFall{203, -4, 4, -4, 4, 5, 5, 5, 5}, MarkenFall{204, -6, 6, -6, 6, 7, 7, 7, 7},
                      MarkenFall{205, -6, 6, -6, 6, 7, 7, 7, 7}, MarkenFall{206, -5, 5, -6, 6, 7, 7, 7, 7},
                      MarkenFall{207, -6, 5, -6, 4, 7, 7, 7, 7}, MarkenFall{208, -6, 6, -4, 5, 7, 7, 7, 7},
                      MarkenFall{209, -5, 4, -2, 1, 6, 6, 3, 3}),
    [](const ::testing::TestParamInfo<MarkenFall>& info) { return "Code" + std::to_string(info.param.code); });
}
