// Rectangles of the painter: frames, fills, dashed frames and patterns.

#include "support/PixelAufnahme.h"

#include "foundation/CXPkt.h"

#include <gtest/gtest.h>

namespace
{
TEST(CXPixel_RekTest, RahmenFuellungUndBlock)
{
    PixelAufnahme a(60, 40);
    // Frame in colour 7, interior in fill 9: a 10 x 6 rectangle with an 8 x 4 interior of 32
    // pixels.
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), 5, 5, 14, 10, 7, 9, 0, 0, 0));
    std::set<Pixel> innen, rahmen;
    for (int y = 5; y <= 10; ++y)
        for (int x = 5; x <= 14; ++x)
            (x == 5 || x == 14 || y == 5 || y == 10 ? rahmen : innen).insert({x, y});
    EXPECT_EQ(innen.size(), 32u);
    EXPECT_EQ(a.InFarbe(7), rahmen);
    EXPECT_EQ(a.InFarbe(9), innen);

    a.Leere();
    // Corners given in reverse order are accepted, and a fill equal to the frame colour gives one
    // solid block.
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), 14, 10, 5, 5, 7, 7, 0, 0, 0));
    std::set<Pixel> alles = rahmen;
    alles.insert(innen.begin(), innen.end());
    EXPECT_EQ(a.InFarbe(7), alles);
    EXPECT_EQ(a.Menge(), alles);

    a.Leere();
    // Fill 3 leaves the interior empty.
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), 5, 5, 14, 10, 7, 3, 0, 0, 0));
    EXPECT_EQ(a.Menge(), rahmen);
}

TEST(CXPixel_RekTest, AmFensterrandGeklemmt)
{
    PixelAufnahme a(60, 40);
    // The left side at -3 is clamped to column 0, which takes the frame colour on every row.
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), -3, 5, 14, 10, 7, 9, 0, 0, 0));
    for (int y = 5; y <= 10; ++y)
        EXPECT_EQ(a.Bild().at({0, y}), a.Farbe(7)) << y;

    // Dashed, the side outside the window is not drawn at all.
    a.Leere();
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), -3, 5, 14, 10, 7, 3, 0, 0, 1));
    for (const Pixel& p : a.Menge())
        EXPECT_NE(p.first, 0);
    EXPECT_FALSE(a.Menge().empty());

    a.Leere();
    // A rectangle of zero width or one wholly outside returns false and draws nothing.
    EXPECT_FALSE(a.maler.ZeichneRechtEck(a.S(), 8, 5, 8, 10, 7, 9, 0, 0, 0));
    EXPECT_FALSE(a.maler.ZeichneRechtEck(a.S(), 70, 5, 90, 10, 7, 9, 0, 0, 0));
    EXPECT_TRUE(a.Folge().empty());
}

TEST(CXPixel_RekTest, GestrichelterRahmen)
{
    PixelAufnahme a(60, 40);
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), 2, 3, 12, 9, 7, 9, 0, 0, 1));
    // Each side is a dashed line of style 1 from its first end: 3 off, 1 on.
    std::set<Pixel> rahmen;
    // Top and bottom start at x = 2: the gap covers 2..4, pixels fall on 5 and 9, and 13 is past
    // the corner.
    for (int x = 5; x <= 12; x += 4)
    {
        rahmen.insert({x, 3});
        rahmen.insert({x, 9});
    }
    // The sides start at y = 3, so only y = 6 lands on a dash before the corner at 9.
    for (int y = 6; y <= 9; y += 4)
    {
        rahmen.insert({12, y});
        rahmen.insert({2, y});
    }
    std::set<Pixel> innen;
    for (int y = 4; y <= 8; ++y)
        for (int x = 3; x <= 11; ++x)
            innen.insert({x, y});
    // The fill covers the whole interior whatever the dashes.
    EXPECT_EQ(a.InFarbe(9), innen);
    EXPECT_EQ(a.InFarbe(7), rahmen);
}

TEST(CXPixel_RekTest, Muster108AlsGitter)
{
    PixelAufnahme a(60, 40);
    // Pattern 108 with spacing 3 adds grid lines on every third row and column from the top-left
    // corner, besides the frame.
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), 20, 20, 29, 25, 7, 7, 3, 108, 0));
    std::set<Pixel> erwartet;
    for (int y = 20; y <= 25; ++y)
        for (int x = 20; x <= 29; ++x)
            if (x == 20 || x == 29 || y == 20 || y == 25 || (x - 20) % 3 == 0 || (y - 20) % 3 == 0)
                erwartet.insert({x, y});
    EXPECT_EQ(a.Menge(), erwartet);
}

TEST(CXPixel_RekTest, MusterTest)
{
    struct
    {
        int art, dx, dy, s;
        bool ja;
    } const faelle[] = {
        {101, 2, 3, 3, true},  {101, 2, 5, 3, false},  {102, 1, 2, 3, true},  {103, 5, 2, 3, true},
        {103, 5, 1, 3, false}, {104, 4, 1, 3, true},   {105, 4, 1, 3, false}, {105, 3, 3, 3, true},
        {106, 7, 6, 3, true},  {107, 7, 6, 3, false},  {108, 7, 6, 3, true},  {109, 7, 6, 3, false},
        {110, 6, 3, 3, true},  {110, 6, 2, 3, false},  {111, 4, 2, 3, true},  {112, 3, 3, 3, true},
        {112, 3, 4, 3, false}, {113, 4, 3, 3, true},   {113, 4, 5, 3, false}, {116, 0, 0, 1, false},
        {100, 0, 0, 1, false}, {102, -1, -2, 3, true}, {103, -4, 3, 7, true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(CXPixel_Rek::PruefeMuster(f.art, f.dx, f.dy, f.s), f.ja) << f.art << " " << f.dx << "," << f.dy;
    // Pattern 115 never passes where the spacing does not divide dx * dy.
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(CXPixel_Rek::PruefeMuster(115, 2, 5, 3));
}
}
