// Ellipses of the painter: rings of marks around a focus or the centre, and
// axis-parallel ellipses.

#include "support/PixelAufnahme.h"

#include "foundation/CXPkt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
TEST(CXPixel_EliTest, BrennpunktUndMittelpunkt)
{
    PixelAufnahme a(1000, 800);
    // a = 100, b = 80, c = 60: the first mark lies a - c to the right of the focus.
    EXPECT_TRUE(a.maler.ZeichneEllipseBrennPunkt(a.S(), CXPkt(300, 300), 100.0, 80.0, 60.0, 0.0, 4, 1, 4));
    EXPECT_EQ(a.Folge(), (std::vector<Pixel>{{340, 300}, {300, 364}, {140, 300}, {300, 236}}));

    a.Leere();
    EXPECT_TRUE(a.maler.ZeichneEllipseMittelPunkt(a.S(), CXPkt(300, 300), 100.0, 80.0, 60.0, 0.0, 4, 1, 4));
    EXPECT_EQ(a.Folge(), (std::vector<Pixel>{{400, 300}, {300, 380}, {200, 300}, {300, 220}}));

    // Other size codes put whole marks, even without the margin test.
    a.Leere();
    a.maler.ZeichneEllipseBrennPunkt(a.S(), CXPkt(300, 300), 100.0, 80.0, 60.0, 0.0, 1, 4, 4);
    EXPECT_EQ(a.Menge(), AusMuster(339, 299, ".X./XXX/.X."));
}

TEST(CXPixel_EliTest, KeineEllipseKeinePunkte)
{
    PixelAufnahme a(1000, 800);
    struct
    {
        double a, b, c;
    } const faelle[] = {{100, 80, 100}, {100, 80, 150}, {0, 80, 0}, {-5, 3, -10}, {100, 80, -100}, {NAN, 1, 0}};
    for (const auto& f : faelle)
    {
        EXPECT_TRUE(a.maler.ZeichneEllipseBrennPunkt(a.S(), CXPkt(300, 300), f.a, f.b, f.c, 0.0, 36, 1, 4));
        EXPECT_TRUE(a.maler.ZeichneEllipseMittelPunkt(a.S(), CXPkt(300, 300), f.a, f.b, f.c, 0.0, 36, 1, 4));
    }
    EXPECT_TRUE(a.Folge().empty());

    // No point count (or a negative one) puts the one mark at angle 0.
    for (int n : {0, -3})
    {
        a.Leere();
        a.maler.ZeichneEllipseBrennPunkt(a.S(), CXPkt(300, 300), 100.0, 80.0, 60.0, 0.0, n, 1, 4);
        EXPECT_EQ(a.Folge(), (std::vector<Pixel>{{340, 300}})) << n;
    }
}

TEST(CXPixel_EliTest, AchsenEllipse)
{
    PixelAufnahme a(1000, 800), k(1000, 800);
    // Equal radii give the circle.
    a.maler.ZeichneAchsenEllipse(a.S(), CXPkt(500, 400), 37, 37, 4);
    k.maler.ZeichneKreis(k.S(), CXPkt(500, 400), 37, 4);
    EXPECT_EQ(a.Folge(), k.Folge());

    a.Leere();
    EXPECT_TRUE(a.maler.ZeichneAchsenEllipse(a.S(), CXPkt(500, 400), 20, 8, 4));
    const std::set<Pixel> m = a.Menge();
    int minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;
    for (const Pixel& p : m)
    {
        minX = std::min(minX, p.first);
        maxX = std::max(maxX, p.first);
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
        EXPECT_TRUE(m.count({1000 - p.first, p.second}) && m.count({p.first, 800 - p.second}));
    }
    EXPECT_EQ(minX, 480);
    EXPECT_EQ(maxX, 520);
    EXPECT_EQ(minY, 392);
    EXPECT_EQ(maxY, 408);
    EXPECT_TRUE(m.count({480, 400}) && m.count({520, 400}) && m.count({500, 392}));

    // Filled: the outline in the colour, inside the fill.
    a.Leere();
    EXPECT_TRUE(a.maler.ZieheAchsenEllipseFlaeche(a.S(), 500, 400, 20, 8, 4, 9));
    EXPECT_EQ(a.InFarbe(4), m);
    EXPECT_TRUE(a.InFarbe(9).count({500, 400}));

    // The enclosing test uses the smaller radius.
    a.Leere();
    EXPECT_TRUE(a.maler.ZeichneAchsenEllipse(a.S(), CXPkt(500, 400), 700, 300, 4));
    EXPECT_FALSE(a.Folge().empty());
    a.Leere();
    EXPECT_TRUE(a.maler.ZeichneAchsenEllipseGestrichelt(a.S(), CXPkt(500, 400), 700, 300, 4, 1));
    EXPECT_FALSE(a.Folge().empty());
    a.Leere();
    EXPECT_TRUE(a.maler.ZeichneAchsenEllipse(a.S(), CXPkt(500, 400), 2000, 1000, 4));
    EXPECT_TRUE(a.Folge().empty());
    EXPECT_FALSE(a.maler.ZieheAchsenEllipseFlaeche(a.S(), 500, 400, 0, 8, 4, 9));
    EXPECT_FALSE(a.maler.ZieheAchsenEllipseRand(a.S(), 5000, 400, 20, 8, 4));
}
}
