// Poly-lines of the painter: each kind against the lines, triangles,
// rectangles, circles and marks it is made of.

#include "support/PixelAufnahme.h"

#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"

#include <gtest/gtest.h>

#include <string>
#include <list>
#include <memory>

namespace
{
// Builds the std::list of CXPunkt pointers the painter reads; besitz owns the points and liste
// only refers to them.
struct PunktListe
{
    explicit PunktListe(std::initializer_list<Pixel> punkte, std::initializer_list<double> radien = {})
    {
        auto r = radien.begin();
        for (const Pixel& p : punkte)
        {
            // Each CXPunkt lives on the heap, so its address stays valid while besitz grows.
            besitz.push_back(std::make_unique<CXPunkt>(static_cast<double>(p.first), static_cast<double>(p.second)));
            // Radii are given out in order; points past the end of radien keep the radius CXPunkt
            // starts with.
            if (r != radien.end())
                besitz.back()->dRadius = *r++;
            liste.push_back(besitz.back().get());
        }
    }
    std::vector<std::unique_ptr<CXPunkt>> besitz;
    std::list<CXPunkt*> liste;
};

using Segment = std::pair<Pixel, Pixel>;

struct PolFall
{
    // art is the poly-line kind; segmente are the plain lines it must produce, in drawing order,
    // since the test compares sequences.
    int art;
    std::vector<Segment> segmente;
};

class CXPixel_PolLinienTest : public ::testing::TestWithParam<PolFall>
{
};

// For styles 0 and 1 the poly-line must put exactly the pixels, in order, of its segments drawn
// one by one with ZeichneLinie.
TEST_P(CXPixel_PolLinienTest, SegmenteDerArt)
{
    const PolFall& f = GetParam();
    PunktListe p({{5, 5}, {20, 8}, {12, 20}, {30, 25}, {40, 10}});
    for (int stil : {0, 1})
    {
        PixelAufnahme a(60, 40), ref(60, 40);
        EXPECT_TRUE(a.maler.ZeichnePLinie(a.S(), f.art, &p.liste, 4, stil));
        for (const Segment& s : f.segmente)
            ref.maler.ZeichneLinie(ref.S(), nullptr, s.first.first, s.first.second, s.second.first, s.second.second, 4,
                                   stil);
        EXPECT_EQ(a.Folge(), ref.Folge()) << "kind " << f.art << " style " << stil;
        // Without fill the filled entry draws the same.
        PixelAufnahme b(60, 40);
        // Fill value 3 draws the same as the unfilled call, as it leaves only the frame in the
        // rectangle test.
        EXPECT_TRUE(b.maler.ZeichnePLinieGefuellt(b.S(), f.art, &p.liste, 4, 3, stil));
        EXPECT_EQ(b.Folge(), ref.Folge());
    }
}

// For P0..P4: kind 0 chains all points, 1 chains from P1, 2 joins P0-P1, each point to the one two
// later, and P3-P4, 3 closes the triangle P0..P2, 4 spans rectangles from pairs, 5 closes P0..P3,
// 6 joins P0 to each other point, 7 draws P0-P1 and P2-P3; the leftover points are not drawn.
INSTANTIATE_TEST_SUITE_P(
    Arten, CXPixel_PolLinienTest,
    ::testing::Values(
        PolFall{0, {{{5, 5}, {20, 8}}, {{20, 8}, {12, 20}}, {{12, 20}, {30, 25}}, {{30, 25}, {40, 10}}}},
        PolFall{1, {{{20, 8}, {12, 20}}, {{12, 20}, {30, 25}}, {{30, 25}, {40, 10}}}},
        PolFall{
            2,
            {{{5, 5}, {20, 8}}, {{5, 5}, {12, 20}}, {{20, 8}, {30, 25}}, {{12, 20}, {40, 10}}, {{30, 25}, {40, 10}}}},
        PolFall{3, {{{5, 5}, {20, 8}}, {{20, 8}, {12, 20}}, {{12, 20}, {5, 5}}}},
        PolFall{4,
                {{{5, 5}, {20, 5}},
                 {{20, 5}, {20, 8}},
                 {{20, 8}, {5, 8}},
                 {{5, 8}, {5, 5}},
                 {{12, 20}, {30, 20}},
                 {{30, 20}, {30, 25}},
                 {{30, 25}, {12, 25}},
                 {{12, 25}, {12, 20}}}},
        PolFall{5, {{{5, 5}, {20, 8}}, {{20, 8}, {12, 20}}, {{12, 20}, {30, 25}}, {{30, 25}, {5, 5}}}},
        PolFall{6, {{{5, 5}, {20, 8}}, {{5, 5}, {12, 20}}, {{5, 5}, {30, 25}}, {{5, 5}, {40, 10}}}},
        PolFall{7, {{{5, 5}, {20, 8}}, {{12, 20}, {30, 25}}}}),
    [](const ::testing::TestParamInfo<PolFall>& info) { return "Art" + std::to_string(info.param.art); });

TEST(CXPixel_PolTest, VierecksGruppen)
{
    PixelAufnahme a(60, 40), ref(60, 40);
    PunktListe acht({{1, 1}, {10, 1}, {10, 10}, {1, 10}, {20, 20}, {30, 20}, {30, 30}, {20, 30}});
    // Groups of four are compared as sets with two frames spanned by their first and third points,
    // so only coverage must agree, not order.
    EXPECT_TRUE(a.maler.ZeichnePLinie(a.S(), 5, &acht.liste, 4, 0));
    ref.maler.ZeichneRechtEck(ref.S(), 1, 1, 10, 10, 4, 3, 0, 0, 0);
    ref.maler.ZeichneRechtEck(ref.S(), 20, 20, 30, 30, 4, 3, 0, 0, 0);
    EXPECT_EQ(a.Menge(), ref.Menge());

    // Filled: the rectangle of the first and third point of each group; a
    // final group of three still counts.
    PunktListe sieben({{1, 1}, {10, 1}, {10, 10}, {1, 10}, {20, 20}, {30, 20}, {30, 30}});
    a.Leere();
    ref.Leere();
    // Of seven points the second group has only three, yet its rectangle is drawn because its
    // first and third points exist.
    EXPECT_TRUE(a.maler.ZeichnePLinieGefuellt(a.S(), 5, &sieben.liste, 4, 9, 0));
    ref.maler.ZeichneRechtEck(ref.S(), 1, 1, 10, 10, 4, 9, 0, 0, 0);
    ref.maler.ZeichneRechtEck(ref.S(), 20, 20, 30, 30, 4, 9, 0, 0, 0);
    EXPECT_EQ(a.Folge(), ref.Folge());

    // Incomplete groups draw nothing.
    PunktListe drei({{1, 1}, {10, 1}, {10, 10}});
    PunktListe eins({{1, 1}});
    PunktListe zwei({{1, 1}, {10, 1}});
    a.Leere();
    // Three points for kind 5, two for kind 3 and one for kinds 4 and 7 fall short of a group;
    // each call still returns true and draws nothing.
    EXPECT_TRUE(a.maler.ZeichnePLinie(a.S(), 5, &drei.liste, 4, 0));
    EXPECT_TRUE(a.maler.ZeichnePLinie(a.S(), 3, &zwei.liste, 4, 0));
    EXPECT_TRUE(a.maler.ZeichnePLinie(a.S(), 4, &eins.liste, 4, 0));
    EXPECT_TRUE(a.maler.ZeichnePLinie(a.S(), 7, &eins.liste, 4, 0));
    EXPECT_TRUE(a.maler.ZeichnePLinieGefuellt(a.S(), 5, &zwei.liste, 4, 9, 0));
    EXPECT_TRUE(a.Folge().empty());
}

TEST(CXPixel_PolTest, GefuellteFormen)
{
    PunktListe p({{5, 5}, {20, 8}, {12, 20}, {30, 25}, {40, 10}});
    PixelAufnahme a(60, 40), ref(60, 40);

    // Fan: triangles about P0, then the rim.
    EXPECT_TRUE(a.maler.ZeichnePLinieGefuellt(a.S(), 1, &p.liste, 4, 9, 0));
    ref.maler.FuelleDreiEck(ref.S(), 5, 5, 20, 8, 12, 20, 9);
    ref.maler.FuelleDreiEck(ref.S(), 5, 5, 12, 20, 30, 25, 9);
    ref.maler.FuelleDreiEck(ref.S(), 5, 5, 30, 25, 40, 10, 9);
    ref.maler.ZeichnePLinie(ref.S(), 1, &p.liste, 4, 0);
    EXPECT_EQ(a.Folge(), ref.Folge());

    // Strip: triangles of consecutive triples, then its outline.
    a.Leere();
    ref.Leere();
    // The strip fills each consecutive triple in turn and then draws its unfilled outline.
    a.maler.ZeichnePLinieGefuellt(a.S(), 2, &p.liste, 4, 9, 0);
    ref.maler.FuelleDreiEck(ref.S(), 5, 5, 20, 8, 12, 20, 9);
    ref.maler.FuelleDreiEck(ref.S(), 20, 8, 12, 20, 30, 25, 9);
    ref.maler.FuelleDreiEck(ref.S(), 12, 20, 30, 25, 40, 10, 9);
    ref.maler.ZeichnePLinie(ref.S(), 2, &p.liste, 4, 0);
    EXPECT_EQ(a.Folge(), ref.Folge());

    // Triangles: edges only when the fill differs from the colour.
    a.Leere();
    ref.Leere();
    // Line colour and fill are both 9, so the edges are skipped and only the fill remains.
    a.maler.ZeichnePLinieGefuellt(a.S(), 3, &p.liste, 9, 9, 0);
    ref.maler.FuelleDreiEck(ref.S(), 5, 5, 20, 8, 12, 20, 9);
    EXPECT_EQ(a.Folge(), ref.Folge());
    a.Leere();
    // ref still holds the fill from before, so adding the style 1 outline gives fill plus dashed
    // edges.
    a.maler.ZeichnePLinieGefuellt(a.S(), 3, &p.liste, 4, 9, 1);
    ref.maler.ZeichnePLinie(ref.S(), 3, &p.liste, 4, 1);
    EXPECT_EQ(a.Folge(), ref.Folge());

    // Boxes: rectangles with frame and fill.
    a.Leere();
    ref.Leere();
    // One rectangle per pair, P0-P1 and P2-P3, framed in 4 and filled with 9.
    a.maler.ZeichnePLinieGefuellt(a.S(), 4, &p.liste, 4, 9, 0);
    ref.maler.ZeichneRechtEck(ref.S(), 5, 5, 20, 8, 4, 9, 0, 0, 0);
    ref.maler.ZeichneRechtEck(ref.S(), 12, 20, 30, 25, 4, 9, 0, 0, 0);
    EXPECT_EQ(a.Folge(), ref.Folge());
}

TEST(CXPixel_PolTest, KreiseJePunkt)
{
    // Radius 5 draws a ring, -5 a disc filled with the line colour, and 0 the code 9 mark.
    PunktListe p({{15, 15}, {40, 20}, {50, 5}}, {5.0, -5.0, 0.0});
    PixelAufnahme a(60, 40), ref(60, 40);
    EXPECT_TRUE(a.maler.ZeichnePLinie(a.S(), 8, &p.liste, 4, 0));
    ref.maler.ZeichneKreis(ref.S(), CXPkt(15, 15), 5, 4);
    ref.maler.ZeichneKreisGefuellt(ref.S(), CXPkt(40, 20), 5, 4, 4);
    ref.maler.SetzeMarke(ref.S(), 9, 50, 5, 4);
    EXPECT_EQ(a.Folge(), ref.Folge());
    // The disc's centre carries colour 4, so the disc is filled.
    EXPECT_EQ(a.InFarbe(4).count({40, 20}), 1u);

    // Dashed rings for a style; filled discs with the fill colour.
    a.Leere();
    ref.Leere();
    // A style dashes only the ring; disc and mark stay as before.
    a.maler.ZeichnePLinie(a.S(), 8, &p.liste, 4, 2);
    ref.maler.ZeichneKreisGestrichelt(ref.S(), CXPkt(15, 15), 5, 4, 2);
    ref.maler.ZeichneKreisGefuellt(ref.S(), CXPkt(40, 20), 5, 4, 4);
    ref.maler.SetzeMarke(ref.S(), 9, 50, 5, 4);
    EXPECT_EQ(a.Folge(), ref.Folge());

    a.Leere();
    ref.Leere();
    // Filled mode turns the ring into a disc in the fill colour, while the negative-radius disc
    // keeps the line colour.
    a.maler.ZeichnePLinieGefuellt(a.S(), 8, &p.liste, 4, 9, 0);
    ref.maler.ZeichneKreisGefuellt(ref.S(), CXPkt(15, 15), 5, 4, 9);
    ref.maler.ZeichneKreisGefuellt(ref.S(), CXPkt(40, 20), 5, 4, 4);
    ref.maler.SetzeMarke(ref.S(), 9, 50, 5, 4);
    EXPECT_EQ(a.Folge(), ref.Folge());
    EXPECT_EQ(a.InFarbe(9).count({15, 15}), 1u);

    // Radius 0 alone: the four-pixel mark of code 9.
    PunktListe null({{20, 20}}, {0.0});
    a.Leere();
    a.maler.ZeichnePLinie(a.S(), 8, &null.liste, 4, 0);
    EXPECT_EQ(a.Menge(), AusMuster(19, 19, ".X./X.X/.X."));
}

TEST(CXPixel_PolTest, LeereUndUnbekannte)
{
    PixelAufnahme a(60, 40);
    PunktListe p({{5, 5}, {20, 8}});
    PunktListe leer({});
    PunktListe einer({{5, 5}});
    // Kind 9 is unknown to both entries and returns false.
    EXPECT_FALSE(a.maler.ZeichnePLinie(a.S(), 9, &p.liste, 4, 0));
    EXPECT_FALSE(a.maler.ZeichnePLinieGefuellt(a.S(), 9, &p.liste, 4, 9, 0));
    // A null list fails for both entries, and an empty list fails for kind 0.
    EXPECT_FALSE(a.maler.ZeichnePLinie(a.S(), 0, nullptr, 4, 0));
    EXPECT_FALSE(a.maler.ZeichnePLinieGefuellt(a.S(), 0, nullptr, 4, 9, 0));
    EXPECT_FALSE(a.maler.ZeichnePLinie(a.S(), 0, &leer.liste, 4, 0));
    // Filled fan and strip end on their outline, which an empty list fails.
    EXPECT_FALSE(a.maler.ZeichnePLinieGefuellt(a.S(), 1, &leer.liste, 4, 9, 0));
    EXPECT_FALSE(a.maler.ZeichnePLinieGefuellt(a.S(), 2, &leer.liste, 4, 9, 0));
    // A single point needs nothing drawn: true.
    for (int art : {0, 1, 2, 6})
        EXPECT_TRUE(a.maler.ZeichnePLinie(a.S(), art, &einer.liste, 4, 0)) << art;
    EXPECT_TRUE(a.Folge().empty());
    // Two points of a strip: P0-P1 twice.
    EXPECT_TRUE(a.maler.ZeichnePLinie(a.S(), 2, &p.liste, 4, 0));
    PixelAufnahme ref(60, 40);
    ref.maler.ZeichneLinie(ref.S(), nullptr, 5, 5, 20, 8, 4, 0);
    ref.maler.ZeichneLinie(ref.S(), nullptr, 5, 5, 20, 8, 4, 0);
    EXPECT_EQ(a.Folge(), ref.Folge());
}
}
