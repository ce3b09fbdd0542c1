// Hexagons of the painter.

#include "support/FigurenReferenz.h"
#include "support/PixelAufnahme.h"

#include "foundation/CXPkt.h"

#include <gtest/gtest.h>

namespace
{
TEST(CXPixel_SekTest, ZeilenBreiten)
{
    PixelAufnahme a(1000, 800);
    EXPECT_TRUE(a.maler.ZeichneSechsEck(a.S(), 500, 400, 0, 4, 9));
    EXPECT_EQ(a.Folge(), (std::vector<Pixel>{{500, 400}, {500, 400}}));

    a.Leere();
    a.maler.ZeichneSechsEck(a.S(), 500, 400, 1, 4, 9);
    EXPECT_EQ(a.Menge(), AusMuster(498, 399, ".XXX./XXXXX/.XXX."));

    a.Leere();
    a.maler.ZeichneSechsEck(a.S(), 500, 400, 10, 4, 9);
    const int halb[] = {6, 7, 7, 8, 8, 9, 9, 10, 11, 11, 12};
    std::set<Pixel> erwartet;
    for (int k = 0; k <= 10; ++k)
        for (int x = 500 - halb[k]; x <= 500 + halb[k]; ++x)
        {
            erwartet.insert({x, 390 + k});
            erwartet.insert({x, 410 - k});
        }
    EXPECT_EQ(a.Menge(), erwartet);
    // Without fill only the outline: the top side and two pixels per row.
    a.Leere();
    a.maler.ZeichneSechsEck(a.S(), 500, 400, 10, 4, 3);
    EXPECT_EQ(a.Menge().size(), 2u * 13u + 2u * 19u);
}

// Random hexagons and huge ones from a deep zoom against the row-by-row
// reference.
TEST(CXPixel_SekTest, WieZeileFuerZeile) { figuren_referenz::PruefeZufallsFiguren(true, 1000, 20240611); }

TEST(CXPixel_SekTest, RiesigeSechsEckeKostenNurDasFenster)
{
    using namespace figuren_referenz;
    const int s = kRiesigGroesse;
    const RiesigeFigur faelle[] = {
        {"hexagon far off", 0, INT_MAX / 2, INT_MAX / 2, 0},
        {"hexagon far above", 0, 300, -INT_MAX / 2, 0},
        {"hexagon covering", 0, kRiesigW / 2, kRiesigH / 2, kRiesigInnen},
        // The edges widen by 56 pixels every 97 rows.
        {"hexagon left corner in the window", 0, Runde(s * 0.57735) + static_cast<int>(s * 56LL / 97) + 300,
         kRiesigH / 2, -1},
    };
    for (const RiesigeFigur& f : faelle)
        PruefeRiesigeFigur(f);
}
}
