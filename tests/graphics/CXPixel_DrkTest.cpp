// Filled triangles and marker triangles of the painter.

#include "support/FigurenReferenz.h"
#include "support/PixelAufnahme.h"

#include "foundation/CXPkt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

namespace
{
// The fill of a triangle as the run lists of its three edges give it: the
// reference the row-wise fill of the painter must match inside the window.
std::set<Pixel> ReferenzDreiEck(CXMalenSfml& maler, int W, int H, const int X[3], const int Y[3])
{
    // Builds the expected fill by tracing each of the three edges into its own Laufliste and then,
    // for each row of the shorter edges, filling from the leftmost to the rightmost end of that
    // row's runs on both edges. Rows outside [0, H) are dropped and columns are clamped to [0,
    // W-1]. The result is compared with the pixels that FuelleDreiEck actually sets.
    std::set<Pixel> s;
    // Ties for the smallest Y keep the earlier candidate, because the test is strictly less. The
    // order of preference is index 1, then 2, then 0.
    int oben = 1;
    if (Y[2] < Y[oben])
        oben = 2;
    if (Y[0] < Y[oben])
        oben = 0;
    int mitte = (oben + 1) % 3, unten = (oben + 2) % 3;
    // With >= the two lower corners are ordered so that Y[mitte] <= Y[unten]. Equal Y puts (oben +
    // 1) % 3 last.
    if (Y[mitte] >= Y[unten])
        std::swap(mitte, unten);
    Laufliste lang, ober, unter;
    // No surface is passed; only the runs are collected. lang runs from the top corner to the
    // bottom corner, and ober and unter split the other side at mitte.
    maler.ZeichneLinie(nullptr, &lang, X[oben], Y[oben], X[unten], Y[unten], 4, 0);
    maler.ZeichneLinie(nullptr, &ober, X[oben], Y[oben], X[mitte], Y[mitte], 4, 0);
    maler.ZeichneLinie(nullptr, &unter, X[mitte], Y[mitte], X[unten], Y[unten], 4, 0);
    auto fuelle = [&](const Laufliste& A, const Laufliste& B)
    {
        // A short edge with a single run is a horizontal side. Its row is also the end row of the
        // other short edge, so skipping it loses no pixel.
        if (B.size() < 2)
            return;
        bool aVor, bVor;
        // The two edges share a row at their common corner, and this picks the ends that meet. For
        // lang and ober both fronts are the top row. For lang and unter both backs are the bottom
        // row, so both are walked from the back.
        if (A.front().lY == B.front().lY)
            aVor = bVor = true;
        else if (A.back().lY == B.back().lY)
            aVor = bVor = false;
        else if (A.back().lY == B.front().lY)
        {
            aVor = false;
            bVor = true;
        }
        else
        {
            aVor = true;
            bVor = false;
        }
        for (std::size_t i = 0; i < B.size(); ++i)
        {
            const CXLauf& a = aVor ? A[i] : A[A.size() - 1 - i];
            const CXLauf& b = bVor ? B[i] : B[B.size() - 1 - i];
            // Run i of both edges must lie on the same row. This holds only if each edge has
            // exactly one run per row, which this check enforces.
            EXPECT_EQ(a.lY, b.lY);
            // Example: runs [12,15] and [20,18] on one row give lo = 12 and hi = 20. Both values
            // are then clamped to the window.
            const int lo = std::max(std::min({a.lXAnfang, a.lXEnde, b.lXAnfang, b.lXEnde}), 0);
            const int hi = std::min(std::max({a.lXAnfang, a.lXEnde, b.lXAnfang, b.lXEnde}), W - 1);
            if (b.lY >= 0 && b.lY < H)
                for (int x = lo; x <= hi; ++x)
                    s.insert({x, b.lY});
        }
    };
    fuelle(lang, ober);
    fuelle(lang, unter);
    return s;
}

TEST(CXPixel_DrkTest, GleicheEckenZeichnenNichts)
{
    PixelAufnahme a(60, 40);
    // Two equal corners make a degenerate triangle. It returns false and draws nothing, whichever
    // pair is equal.
    EXPECT_FALSE(a.maler.FuelleDreiEck(a.S(), 0, 0, 0, 0, 5, 5, 9));
    EXPECT_FALSE(a.maler.FuelleDreiEck(a.S(), 1, 2, 5, 5, 1, 2, 9));
    EXPECT_TRUE(a.Folge().empty());
}

TEST(CXPixel_DrkTest, KleinesDreieckZeilenweise)
{
    PixelAufnahme a(60, 40);
    // Corners (10,10), (14,14) and (10,18) give rows whose right end is 10 + min(y - 10, 18 - y).
    // For example, row 12 spans x 10..12 and row 14 spans 10..14.
    EXPECT_TRUE(a.maler.FuelleDreiEck(a.S(), 10, 10, 14, 14, 10, 18, 9));
    std::set<Pixel> erwartet;
    for (int y = 10; y <= 18; ++y)
        for (int x = 10; x <= 10 + std::min(y - 10, 18 - y); ++x)
            erwartet.insert({x, y});
    EXPECT_EQ(a.Menge(), erwartet);
    // Every pixel is in the fill colour 9. No outline colour 4 is drawn.
    EXPECT_EQ(a.InFarbe(9), erwartet);

    // A flat bottom leaves the lower fill step a single row: false, although
    // the upper step has filled the whole triangle.
    a.Leere();
    EXPECT_FALSE(a.maler.FuelleDreiEck(a.S(), 10, 10, 6, 14, 14, 14, 9));
    erwartet.clear();
    for (int y = 10; y <= 14; ++y)
        for (int x = 10 - (y - 10); x <= 10 + (y - 10); ++x)
            erwartet.insert({x, y});
    EXPECT_EQ(a.Menge(), erwartet);
}

TEST(CXPixel_DrkTest, GleichDenLauflistenAuchAmRand)
{
    const int W = 60, H = 40;
    PixelAufnahme a(W, H);
    // The fixed seed makes the 400 triangles repeatable. The coordinate ranges reach far past the
    // 60 by 40 window, so clipping on all four sides is exercised.
    std::mt19937 zufall(1234);
    std::uniform_int_distribution<int> kx(-90, 150), ky(-80, 120);
    for (int n = 0; n < 400; ++n)
    {
        int X[3], Y[3];
        for (int i = 0; i < 3; ++i)
        {
            X[i] = kx(zufall);
            Y[i] = ky(zufall);
        }
        // At n = 0 and every 35th n, both conditions apply, so one triangle has a horizontal side
        // and a vertical side.
        if (n % 5 == 0)
            Y[1] = Y[0]; // flat sides
        if (n % 7 == 0)
            X[2] = X[1]; // vertical sides
        a.Leere();
        const bool gleich =
            (X[0] == X[1] && Y[0] == Y[1]) || (X[1] == X[2] && Y[1] == Y[2]) || (X[0] == X[2] && Y[0] == Y[2]);
        a.maler.FuelleDreiEck(a.S(), X[0], Y[0], X[1], Y[1], X[2], Y[2], 9);
        // Degenerate triangles must draw nothing at all. The reference is only traced for real
        // ones.
        const std::set<Pixel> ref = gleich ? std::set<Pixel>() : ReferenzDreiEck(a.maler, W, H, X, Y);
        ASSERT_EQ(a.Menge(), ref) << X[0] << "," << Y[0] << " " << X[1] << "," << Y[1] << " " << X[2] << "," << Y[2];
    }
}

TEST(CXPixel_DrkTest, FerneEckeGehtNurSichtbareZeilen)
{
    // A triangle with moderately far corners agrees with the traced run
    // lists; with far-off corners it still fills only visible rows.
    PixelAufnahme k(300, 200);
    const int X[3] = {100, 80000, 90};
    const int Y[3] = {50, 3000, 90000};
    // The corners are far enough out that tracing the reference edges stays cheap, so the clipped
    // fill can be checked pixel by pixel.
    k.maler.FuelleDreiEck(k.S(), X[0], Y[0], X[1], Y[1], X[2], Y[2], 9);
    EXPECT_EQ(k.Menge(), ReferenzDreiEck(k.maler, 300, 200, X, Y));

    const int W = 1920, H = 1200;
    PixelAufnahme a(W, H);
    EXPECT_TRUE(a.maler.FuelleDreiEck(a.S(), 100, 50, 2000000000, 3000, -2000000000, 2100000000, 9));
    // Corners at the int limits test that the row walk and the edge slopes cope with differences
    // near the full int range.
    EXPECT_TRUE(a.maler.FuelleDreiEck(a.S(), INT_MIN, INT_MIN, INT_MAX, INT_MIN + 5, 0, INT_MAX, 9));
    // Each half of each triangle walks at most the window's rows.
    EXPECT_LE(a.maler.llSchritte, 4LL * H);
    for (const sf::Vertex& e : a.Ecken())
        ASSERT_TRUE(e.position.x > 0.f && e.position.x < W && e.position.y > 0.f && e.position.y < H);
    // The huge second triangle covers the whole window.
    EXPECT_EQ(a.AnzahlBedeckt(), static_cast<std::size_t>(W) * H);
}

// Half-widths of the marker triangle below its apex, for sizes up to 10.
const int kHalbBreiten[] = {1, 1, 2, 2, 3, 3, 4, 5, 5, 6};

TEST(CXPixel_DrkTest, SenkrechtHalbbreitenUndBasis)
{
    PixelAufnahme a(100, 100);
    const CXPkt spitze(50, 20);
    // The arguments are the apex, size 10, direction 1, outline colour 4 and fill 9. Row 20 + k
    // spans a half-width of kHalbBreiten[k - 1] about x = 50.
    EXPECT_TRUE(a.maler.ZeichneGSDreiEck(a.S(), spitze, 10, 1, 4, 9));
    const auto bild = a.Bild();
    std::set<Pixel> erwartet{{50, 20}};
    for (int k = 1; k <= 10; ++k)
        for (int x = 50 - kHalbBreiten[k - 1]; x <= 50 + kHalbBreiten[k - 1]; ++x)
            erwartet.insert({x, 20 + k});
    EXPECT_EQ(a.Menge(), erwartet);
    // Edges in the colour, the inside in the fill, the base run of 13 in the colour.
    for (int k = 1; k < 10; ++k)
    {
        EXPECT_EQ(bild.at({50 - kHalbBreiten[k - 1], 20 + k}), a.Farbe(4));
        EXPECT_EQ(bild.at({50 + kHalbBreiten[k - 1], 20 + k}), a.Farbe(4));
        // Rows with half-width 1 have no pixel between the two edges, so the centre is only
        // checked from half-width 2 on.
        if (kHalbBreiten[k - 1] > 1)
        {
            EXPECT_EQ(bild.at({50, 20 + k}), a.Farbe(9));
        }
    }
    int basis = 0;
    for (const auto& [p, c] : bild)
        if (p.second == 30 && c == a.Farbe(4))
            ++basis;
    // The base row 30 has half-width 6, which gives 2 * 6 + 1 = 13 pixels, all in the outline
    // colour.
    EXPECT_EQ(basis, 13);

    // Direction 3 stands above its apex.
    a.Leere();
    a.maler.ZeichneGSDreiEck(a.S(), spitze, 10, 3, 4, 9);
    std::set<Pixel> gespiegelt;
    for (const Pixel& p : erwartet)
        gespiegelt.insert({p.first, 40 - p.second});
    EXPECT_EQ(a.Menge(), gespiegelt);
}

TEST(CXPixel_DrkTest, RechterFensterrand)
{
    PixelAufnahme a(60, 40);
    // The apex is at x = 58, so column 59 is one step right of it. That column is set in rows 6
    // and 7, where half-width 1 puts the right edge on it, and in base row 15. Rows 8 to 14 leave
    // it empty.
    a.maler.ZeichneGSDreiEck(a.S(), CXPkt(58, 5), 10, 1, 4, 9);
    const auto bild = a.Bild();
    EXPECT_EQ(bild.at({59, 6}), a.Farbe(4));
    EXPECT_EQ(bild.at({59, 7}), a.Farbe(4));
    for (int y = 8; y <= 14; ++y)
        EXPECT_EQ(bild.count({59, y}), 0u) << y;
    EXPECT_EQ(bild.at({59, 15}), a.Farbe(4));
}

TEST(CXPixel_DrkTest, GroesseNullUndUngueltigeRichtung)
{
    PixelAufnahme a(60, 40);
    for (int r = 1; r <= 4; ++r)
    {
        a.Leere();
        // Size 0 draws only the apex pixel, in each of the four directions.
        EXPECT_TRUE(a.maler.ZeichneGSDreiEck(a.S(), CXPkt(20, 20), 0, r, 4, 9));
        EXPECT_EQ(a.Menge(), (std::set<Pixel>{{20, 20}})) << r;
    }
    a.Leere();
    // Only directions 1 to 4 are accepted. Both 0 and 5 return false and draw nothing.
    EXPECT_FALSE(a.maler.ZeichneGSDreiEck(a.S(), CXPkt(20, 20), 5, 0, 4, 9));
    EXPECT_FALSE(a.maler.ZeichneGSDreiEck(a.S(), CXPkt(20, 20), 5, 5, 4, 9));
    EXPECT_TRUE(a.Folge().empty());
}

TEST(CXPixel_DrkTest, WaagrechtIstDieGedrehteFigur)
{
    for (int s : {1, 2, 7, 10, 23, 40})
        for (int fuellung : {3, 9})
        {
            PixelAufnahme a(200, 200);
            const int x = 100, y = 100;
            a.maler.ZeichneGSDreiEck(a.S(), CXPkt(x, y), s, 1, 4, fuellung);
            const std::set<Pixel> senkrecht = a.Menge();
            for (int r : {2, 4})
            {
                a.Leere();
                a.maler.ZeichneGSDreiEck(a.S(), CXPkt(x, y), s, r, 4, fuellung);
                std::set<Pixel> gedreht;
                for (const Pixel& p : senkrecht)
                {
                    const int dx = p.first - x, dy = p.second - y;
                    // Offset (dx, dy) of direction 1 becomes (-dy, dx) for direction 2 and (dy,
                    // dx) for direction 4. These are the rotations that point the apex sideways.
                    gedreht.insert({r == 2 ? x - dy : x + dy, y + dx});
                }
                EXPECT_EQ(a.Menge(), gedreht) << "size " << s << " dir " << r << " fill " << fuellung;
            }
        }
}

// Random marker triangles and huge ones from a deep zoom against the
// row-by-row reference.
TEST(CXPixel_DrkTest, GSDreiEckWieZeileFuerZeile) { figuren_referenz::PruefeZufallsFiguren(false, 2400, 20240612); }

TEST(CXPixel_DrkTest, RiesigeGSDreiEckeKostenNurDasFenster)
{
    using namespace figuren_referenz;
    const int s = kRiesigGroesse, W = kRiesigW, H = kRiesigH;
    // The apex positions either lie near the int limits, leaving the figure far from the window,
    // or sit half a size away so the figure covers it. PruefeRiesigeFigur checks each case against
    // its last value.
    const RiesigeFigur faelle[] = {
        {"triangle 1 far off", 1, -INT_MAX / 2, INT_MAX / 2, 0},
        {"triangle 1 covering", 1, W / 2, -s / 2, kRiesigInnen},
        {"triangle 3 covering", 3, W / 2, s / 2, kRiesigInnen},
        {"triangle 3 base row in the window", 3, W / 2, s + 200, 279LL * (W - 2) + W},
        {"triangle 2 far off", 2, INT_MAX, INT_MIN / 2, 0},
        {"triangle 2 covering", 2, s / 2, H / 2, kRiesigInnen},
        {"triangle 4 covering", 4, -s / 2, H / 2, kRiesigInnen},
        {"triangle 4 far above", 4, -s / 2, INT_MIN, 0},
    };
    for (const RiesigeFigur& f : faelle)
        PruefeRiesigeFigur(f);
}
}
