// Filled triangles, marker triangles and rectangles of the painter.

#include "support/PixelAufnahme.h"

#include "foundation/CXPkt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <random>

namespace
{
// The fill of a triangle as the run lists of its three edges give it: the
// reference the row-wise fill of the painter must match inside the window.
std::set<Pixel> ReferenzDreiEck(CXMalenSfml& maler, int W, int H, const int X[3], const int Y[3])
{
    std::set<Pixel> s;
    // oben becomes the corner with the smallest Y; on ties corner 1 wins, then corner 2, then
    // corner 0, since only a strictly smaller Y replaces it.
    int oben = 1;
    if (Y[2] < Y[oben])
        oben = 2;
    if (Y[0] < Y[oben])
        oben = 0;
    // The other two corners are taken in cyclic order. The swap makes mitte strictly higher than
    // unten, so on equal Y the later corner in that order becomes mitte.
    int mitte = (oben + 1) % 3, unten = (oben + 2) % 3;
    if (Y[mitte] >= Y[unten])
        std::swap(mitte, unten);
    // The three edges are traced into run lists with a null collection, so nothing is queued; lang
    // spans from the top to the bottom corner.
    Laufliste lang, ober, unter;
    maler.ZeichneLinie(nullptr, &lang, X[oben], Y[oben], X[unten], Y[unten], 4, 0);
    maler.ZeichneLinie(nullptr, &ober, X[oben], Y[oben], X[mitte], Y[mitte], 4, 0);
    maler.ZeichneLinie(nullptr, &unter, X[mitte], Y[mitte], X[unten], Y[unten], 4, 0);
    // fuelle pairs each run of the short edge B with the run of the long edge A on the same row.
    // The four end comparisons decide whether each list is walked forwards or backwards, because
    // an edge may be traced from either end.
    auto fuelle = [&](const Laufliste& A, const Laufliste& B)
    {
        // A short edge with fewer than two runs adds nothing; its row is covered by the other
        // short edge's runs.
        if (B.size() < 2)
            return;
        bool aVor, bVor;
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
            EXPECT_EQ(a.lY, b.lY);
            // Each row spans from the leftmost to the rightmost end of both runs, clamped to
            // columns 0..W−1. Rows outside 0..H−1 are dropped, which is what the painter must
            // match at the window border.
            const int lo = std::max(std::min({a.lXAnfang, a.lXEnde, b.lXAnfang, b.lXEnde}), 0);
            const int hi = std::min(std::max({a.lXAnfang, a.lXEnde, b.lXAnfang, b.lXEnde}), W - 1);
            if (b.lY >= 0 && b.lY < H)
                for (int x = lo; x <= hi; ++x)
                    s.insert({x, b.lY});
        }
    };
    // The middle row is visited by both calls; the set keeps it once.
    fuelle(lang, ober);
    fuelle(lang, unter);
    return s;
}

TEST(CXPixelDreiEck, GleicheEckenZeichnenNichts)
{
    PixelAufnahme a(60, 40);
    // Two coinciding corners make the call return false and queue nothing.
    EXPECT_FALSE(a.maler.FuelleDreiEck(a.S(), 0, 0, 0, 0, 5, 5, 9));
    EXPECT_FALSE(a.maler.FuelleDreiEck(a.S(), 1, 2, 5, 5, 1, 2, 9));
    EXPECT_TRUE(a.Folge().empty());
}

TEST(CXPixelDreiEck, KleinesDreieckZeilenweise)
{
    PixelAufnahme a(60, 40);
    // Corners (10,10), (14,14), (10,18): row y spans x = 10 up to 10 + min(y − 10, 18 − y). For
    // example, row 14 is 10..14, five pixels, all in fill colour 9.
    EXPECT_TRUE(a.maler.FuelleDreiEck(a.S(), 10, 10, 14, 14, 10, 18, 9));
    std::set<Pixel> erwartet;
    for (int y = 10; y <= 18; ++y)
        for (int x = 10; x <= 10 + std::min(y - 10, 18 - y); ++x)
            erwartet.insert({x, y});
    EXPECT_EQ(a.Menge(), erwartet);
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

// 400 random triangles from a fixed seed, with corners up to 90 pixels beyond the 60×40 window,
// are compared with the reference.
TEST(CXPixelDreiEck, GleichDenLauflistenAuchAmRand)
{
    const int W = 60, H = 40;
    PixelAufnahme a(W, H);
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
        // Every fifth triangle gets a flat side and every seventh a vertical one.
        if (n % 5 == 0)
            Y[1] = Y[0]; // flat sides
        if (n % 7 == 0)
            X[2] = X[1]; // vertical sides
        a.Leere();
        // Triangles with any two corners equal must put nothing, so their reference is the empty
        // set.
        const bool gleich =
            (X[0] == X[1] && Y[0] == Y[1]) || (X[1] == X[2] && Y[1] == Y[2]) || (X[0] == X[2] && Y[0] == Y[2]);
        a.maler.FuelleDreiEck(a.S(), X[0], Y[0], X[1], Y[1], X[2], Y[2], 9);
        const std::set<Pixel> ref = gleich ? std::set<Pixel>() : ReferenzDreiEck(a.maler, W, H, X, Y);
        ASSERT_EQ(a.Menge(), ref) << X[0] << "," << Y[0] << " " << X[1] << "," << Y[1] << " " << X[2] << "," << Y[2];
    }
}

TEST(CXPixelDreiEck, FerneEckeBleibtSchnellUndGenau)
{
    // A triangle with moderately far corners agrees with the traced run
    // lists; with far-off corners it still fills only visible rows.
    PixelAufnahme k(300, 200);
    const int X[3] = {100, 80000, 90};
    const int Y[3] = {50, 3000, 90000};
    // The corners lie far outside the 300×200 window yet are still small enough for the reference
    // to trace.
    k.maler.FuelleDreiEck(k.S(), X[0], Y[0], X[1], Y[1], X[2], Y[2], 9);
    EXPECT_EQ(k.Menge(), ReferenzDreiEck(k.maler, 300, 200, X, Y));

    const int W = 1920, H = 1200;
    PixelAufnahme a(W, H);
    const auto t0 = std::chrono::steady_clock::now();
    // These corners reach the int limits. Both calls must finish within two seconds and put
    // vertices only strictly inside the window.
    EXPECT_TRUE(a.maler.FuelleDreiEck(a.S(), 100, 50, 2000000000, 3000, -2000000000, 2100000000, 9));
    EXPECT_TRUE(a.maler.FuelleDreiEck(a.S(), INT_MIN, INT_MIN, INT_MAX, INT_MIN + 5, 0, INT_MAX, 9));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
    for (const sf::Vertex& e : a.Ecken())
        ASSERT_TRUE(e.position.x > 0.f && e.position.x < W && e.position.y > 0.f && e.position.y < H);
    // The huge second triangle covers the whole window.
    EXPECT_EQ(a.AnzahlBedeckt(), static_cast<std::size_t>(W) * H);
}

// Half-widths of the marker triangle below its apex, for sizes up to 10.
const int kHalbBreiten[] = {1, 1, 2, 2, 3, 3, 4, 5, 5, 6};

TEST(CXPixelGSDreiEck, SenkrechtHalbbreitenUndBasis)
{
    PixelAufnahme a(100, 100);
    const CXPkt spitze(50, 20);
    // Apex (50,20), size 10, direction 1: row 20 + k spans 50 ± kHalbBreiten[k − 1]. For k = 10
    // the half-width is 6, so the base is 44..56, thirteen pixels.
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
        // On rows 21..29 both edge ends are in colour 4. The centre holds fill 9 only once the
        // half-width exceeds 1, because with half-width 1 no pixel lies between the ends.
        EXPECT_EQ(bild.at({50 - kHalbBreiten[k - 1], 20 + k}), a.Farbe(4));
        EXPECT_EQ(bild.at({50 + kHalbBreiten[k - 1], 20 + k}), a.Farbe(4));
        if (kHalbBreiten[k - 1] > 1)
        {
            EXPECT_EQ(bild.at({50, 20 + k}), a.Farbe(9));
        }
    }
    int basis = 0;
    for (const auto& [p, c] : bild)
        if (p.second == 30 && c == a.Farbe(4))
            ++basis;
    EXPECT_EQ(basis, 13);

    // Direction 3 stands above its apex.
    a.Leere();
    // Direction 3 mirrors the figure about row 20: y maps to 40 − y, so row 20 + k becomes 20 − k.
    a.maler.ZeichneGSDreiEck(a.S(), spitze, 10, 3, 4, 9);
    std::set<Pixel> gespiegelt;
    for (const Pixel& p : erwartet)
        gespiegelt.insert({p.first, 40 - p.second});
    EXPECT_EQ(a.Menge(), gespiegelt);
}

TEST(CXPixelGSDreiEck, RechterFensterrand)
{
    PixelAufnahme a(60, 40);
    // The apex is at x = 58 in a 60-wide window. On rows 6 and 7 (half-width 1) the right edge
    // lands on column 59. From row 8 to 14 the edge lies beyond it and column 59 stays empty. The
    // base row 15 is a solid run clamped to column 59.
    a.maler.ZeichneGSDreiEck(a.S(), CXPkt(58, 5), 10, 1, 4, 9);
    const auto bild = a.Bild();
    EXPECT_EQ(bild.at({59, 6}), a.Farbe(4));
    EXPECT_EQ(bild.at({59, 7}), a.Farbe(4));
    for (int y = 8; y <= 14; ++y)
        EXPECT_EQ(bild.count({59, y}), 0u) << y;
    EXPECT_EQ(bild.at({59, 15}), a.Farbe(4));
}

TEST(CXPixelGSDreiEck, GroesseNullUndUngueltigeRichtung)
{
    PixelAufnahme a(60, 40);
    for (int r = 1; r <= 4; ++r)
    {
        a.Leere();
        // Size 0 puts only the apex, in each of the four directions.
        EXPECT_TRUE(a.maler.ZeichneGSDreiEck(a.S(), CXPkt(20, 20), 0, r, 4, 9));
        EXPECT_EQ(a.Menge(), (std::set<Pixel>{{20, 20}})) << r;
    }
    a.Leere();
    // Directions 0 and 5 are rejected with false, and nothing is queued.
    EXPECT_FALSE(a.maler.ZeichneGSDreiEck(a.S(), CXPkt(20, 20), 5, 0, 4, 9));
    EXPECT_FALSE(a.maler.ZeichneGSDreiEck(a.S(), CXPkt(20, 20), 5, 5, 4, 9));
    EXPECT_TRUE(a.Folge().empty());
}

TEST(CXPixelGSDreiEck, WaagrechtIstDieGedrehteFigur)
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
                    // Direction 2 maps an offset (dx, dy) of direction 1 to (−dy, dx), and
                    // direction 4 maps it to (dy, dx). This is checked for sizes 1 to 40, both
                    // with fill 9 and with fill 3.
                    gedreht.insert({r == 2 ? x - dy : x + dy, y + dx});
                }
                EXPECT_EQ(a.Menge(), gedreht) << "size " << s << " dir " << r << " fill " << fuellung;
            }
        }
}

TEST(CXPixelRechtEck, RahmenFuellungUndBlock)
{
    PixelAufnahme a(60, 40);
    // The rectangle (5,5)..(14,10) is 10×6 = 60 pixels: 28 frame pixels in colour 7 and an 8×4 =
    // 32-pixel inside in fill 9.
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), 5, 5, 14, 10, 7, 9, 0, 0, 0));
    std::set<Pixel> innen, rahmen;
    for (int y = 5; y <= 10; ++y)
        for (int x = 5; x <= 14; ++x)
            (x == 5 || x == 14 || y == 5 || y == 10 ? rahmen : innen).insert({x, y});
    EXPECT_EQ(innen.size(), 32u);
    EXPECT_EQ(a.InFarbe(7), rahmen);
    EXPECT_EQ(a.InFarbe(9), innen);

    a.Leere();
    // With swapped corners the rectangle is the same, and with fill equal to the frame colour the
    // whole block is in colour 7.
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), 14, 10, 5, 5, 7, 7, 0, 0, 0));
    std::set<Pixel> alles = rahmen;
    alles.insert(innen.begin(), innen.end());
    EXPECT_EQ(a.InFarbe(7), alles);
    EXPECT_EQ(a.Menge(), alles);

    a.Leere();
    // Fill colour 3 leaves the inside empty; only the frame is put.
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), 5, 5, 14, 10, 7, 3, 0, 0, 0));
    EXPECT_EQ(a.Menge(), rahmen);
}

TEST(CXPixelRechtEck, AmFensterrandGeklemmt)
{
    PixelAufnahme a(60, 40);
    // The left corner at −3 is clamped to column 0, and that clamped side is still drawn solid.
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
    // Zero width, or a rectangle lying wholly right of the window, returns false and queues
    // nothing.
    EXPECT_FALSE(a.maler.ZeichneRechtEck(a.S(), 8, 5, 8, 10, 7, 9, 0, 0, 0));
    EXPECT_FALSE(a.maler.ZeichneRechtEck(a.S(), 70, 5, 90, 10, 7, 9, 0, 0, 0));
    EXPECT_TRUE(a.Folge().empty());
}

TEST(CXPixelRechtEck, GestrichelterRahmen)
{
    PixelAufnahme a(60, 40);
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), 2, 3, 12, 9, 7, 9, 0, 0, 1));
    // Each side is a dashed line of style 1 from its first end: 3 off, 1 on.
    std::set<Pixel> rahmen;
    // The top and bottom sides start at x = 2, so dashes fall at 5 and 9. The right side starts at
    // y = 3, giving 6; the left side gives (2,6).
    for (int x = 5; x <= 12; x += 4)
    {
        rahmen.insert({x, 3});
        rahmen.insert({x, 9});
    }
    for (int y = 6; y <= 9; y += 4)
    {
        rahmen.insert({12, y});
        rahmen.insert({2, y});
    }
    std::set<Pixel> innen;
    // The inside is everything strictly within the frame: 9×5 pixels in fill 9.
    for (int y = 4; y <= 8; ++y)
        for (int x = 3; x <= 11; ++x)
            innen.insert({x, y});
    EXPECT_EQ(a.InFarbe(9), innen);
    EXPECT_EQ(a.InFarbe(7), rahmen);
}

TEST(CXPixelRechtEck, Muster108AlsGitter)
{
    PixelAufnahme a(60, 40);
    // Pattern 108 with spacing 3 keeps the frame plus every third column and every third row
    // counted from the corner (20,20), which forms a grid.
    EXPECT_TRUE(a.maler.ZeichneRechtEck(a.S(), 20, 20, 29, 25, 7, 7, 3, 108, 0));
    std::set<Pixel> erwartet;
    for (int y = 20; y <= 25; ++y)
        for (int x = 20; x <= 29; ++x)
            if (x == 20 || x == 29 || y == 20 || y == 25 || (x - 20) % 3 == 0 || (y - 20) % 3 == 0)
                erwartet.insert({x, y});
    EXPECT_EQ(a.Menge(), erwartet);
}

TEST(CXPixelRechtEck, MusterTest)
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
    // Each case gives pattern number, offsets dx and dy, spacing and the expected result. Patterns
    // 100 and 116 fail, and negative offsets pass for 102 and 103.
    for (const auto& f : faelle)
        EXPECT_EQ(CXPixel_Rek::PruefeMuster(f.art, f.dx, f.dy, f.s), f.ja) << f.art << " " << f.dx << "," << f.dy;
    // Pattern 115 never passes where the spacing does not divide dx * dy.
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(CXPixel_Rek::PruefeMuster(115, 2, 5, 3));
}
}
