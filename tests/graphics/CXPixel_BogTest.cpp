// Circles and arcs of the painter.

#include "support/PixelAufnahme.h"

#include "foundation/Mathe.h"
#include "foundation/CXPkt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace
{
// Rows of the radius-5 circle: offset, then its pixels relative to the centre.
TEST(CXPixel_BogTest, RadiusFuenfZeilen)
{
    PixelAufnahme a(1000, 800);
    EXPECT_TRUE(a.maler.ZeichneKreis(a.S(), CXPkt(500, 400), 5, 4));
    std::set<Pixel> erwartet;
    auto zeile = [&](int dy, std::initializer_list<int> xs)
    {
        for (int x : xs)
        {
            erwartet.insert({500 + x, 400 + dy});
            erwartet.insert({500 + x, 400 - dy});
        }
    };
    zeile(5, {-2, -1, 0, 1, 2});
    zeile(4, {-3, 3});
    zeile(3, {-4, 4});
    for (int dy = 0; dy <= 2; ++dy)
        zeile(dy, {-5, 5});
    EXPECT_EQ(a.Menge(), erwartet);

    // Filled, the inside of every row is the fill colour.
    a.Leere();
    EXPECT_TRUE(a.maler.ZeichneKreisGefuellt(a.S(), CXPkt(500, 400), 5, 4, 9));
    EXPECT_EQ(a.InFarbe(4), erwartet);
    std::set<Pixel> innen;
    for (const Pixel& p : erwartet)
        if (p.first < 500)
            for (int x = p.first + 1; x < 1000 - p.first; ++x)
                if (!erwartet.count({x, p.second}))
                    innen.insert({x, p.second});
    EXPECT_EQ(a.InFarbe(9), innen);
    EXPECT_EQ(innen.size(), 2u * 5u + 2u * 7u + 5u * 9u);
}

TEST(CXPixel_BogTest, GeschlossenUndSymmetrisch)
{
    PixelAufnahme a(1000, 1000);
    for (int r : {4, 6, 11, 37, 100, 333, 480})
    {
        a.Leere();
        ASSERT_TRUE(a.maler.ZeichneKreis(a.S(), CXPkt(500, 500), r, 4));
        const std::set<Pixel> m = a.Menge();
        for (const Pixel& p : m)
        {
            const int dx = p.first - 500, dy = p.second - 500;
            ASSERT_TRUE(m.count({500 - dx, 500 + dy}) && m.count({500 + dx, 500 - dy})) << r;
            const double d = std::hypot(dx, dy);
            ASSERT_LE(std::fabs(d - r), 1.5) << r << " " << dx << "," << dy;
            // Every pixel has an 8-neighbour on the outline: no gaps.
            int nachbarn = 0;
            for (int ex = -1; ex <= 1; ++ex)
                for (int ey = -1; ey <= 1; ++ey)
                    if ((ex || ey) && m.count({p.first + ex, p.second + ey}))
                        ++nachbarn;
            ASSERT_GE(nachbarn, 2) << r << " " << dx << "," << dy;
        }
    }
}

TEST(CXPixel_BogTest, AussenUndUmschliessend)
{
    PixelAufnahme a(60, 40);
    EXPECT_FALSE(a.maler.ZeichneKreis(a.S(), CXPkt(-10, 20), 4, 4));
    EXPECT_FALSE(a.maler.ZeichneKreis(a.S(), CXPkt(20, 20), 0, 4));
    EXPECT_FALSE(a.maler.ZeichneKreisGefuellt(a.S(), CXPkt(20, 80), 10, 4, 9));
    EXPECT_TRUE(a.maler.ZeichneKreis(a.S(), CXPkt(30, 20), 100, 4));
    EXPECT_TRUE(a.maler.ZeichneKreisGestrichelt(a.S(), CXPkt(30, 20), 100, 4, 1));
    EXPECT_TRUE(a.maler.ZeichneKreisGefuellt(a.S(), CXPkt(30, 20), 100, 4, 3));
    EXPECT_TRUE(a.Folge().empty());

    // With a real fill the enclosing circle fills the whole window.
    EXPECT_TRUE(a.maler.ZeichneKreisGefuellt(a.S(), CXPkt(30, 20), 100, 4, 9));
    EXPECT_EQ(a.InFarbe(9).size(), 60u * 40u);
}

TEST(CXPixel_BogTest, GefuelltAmLinkenRand)
{
    PixelAufnahme a(60, 40);
    const int r = 6;
    EXPECT_TRUE(a.maler.ZeichneKreisGefuellt(a.S(), CXPkt(0, 20), r, 4, 9));
    const auto bild = a.Bild();
    for (int x = 0; x < r; ++x)
        EXPECT_EQ(bild.at({x, 20}), a.Farbe(9)) << x;
    EXPECT_EQ(bild.at({r, 20}), a.Farbe(4));
    EXPECT_EQ(bild.count({r + 1, 20}), 0u);
}

TEST(CXPixel_BogTest, TeilweiseSichtbarWieImGrossenFenster)
{
    // A circle cut by the window shows exactly the pixels of the same circle
    // drawn whole in a big window.
    struct
    {
        int cx, cy, r;
    } const faelle[] = {{30, 20, 50}, {-20, 10, 35}, {70, 45, 28}, {30, -300, 320}, {-500, 20, 530}};
    for (const auto& f : faelle)
        for (int fuellung : {-1, 9})
        {
            PixelAufnahme klein(60, 40), gross(3000, 3000);
            const int ox = 1500, oy = 1500;
            if (fuellung < 0)
            {
                klein.maler.ZeichneKreis(klein.S(), CXPkt(f.cx, f.cy), f.r, 4);
                gross.maler.ZeichneKreis(gross.S(), CXPkt(f.cx + ox, f.cy + oy), f.r, 4);
            }
            else
            {
                klein.maler.ZeichneKreisGefuellt(klein.S(), CXPkt(f.cx, f.cy), f.r, 4, fuellung);
                gross.maler.ZeichneKreisGefuellt(gross.S(), CXPkt(f.cx + ox, f.cy + oy), f.r, 4, fuellung);
            }
            std::map<Pixel, sf::Color> ausschnitt;
            for (const auto& [p, c] : gross.Bild())
                if (p.first >= ox && p.first < ox + 60 && p.second >= oy && p.second < oy + 40)
                    ausschnitt[{p.first - ox, p.second - oy}] = c;
            EXPECT_EQ(klein.Bild(), ausschnitt) << f.cx << "," << f.cy << " r " << f.r << " fill " << fuellung;
        }
}

TEST(CXPixel_BogTest, RiesigeKreiseGehenNurDieFensterZeilen)
{
    PixelAufnahme a(1920, 1200);
    EXPECT_TRUE(a.maler.ZeichneKreisGefuellt(a.S(), CXPkt(960, 600), INT_MAX, 4, 9));
    EXPECT_TRUE(a.maler.ZeichneKreis(a.S(), CXPkt(960, 2000000000), 1999999000, 4));
    EXPECT_TRUE(a.maler.ZieheKreisRandGestrichelt(a.S(), -1000000000, 600, 1000000500, 4, 3));
    // Each circle walks at most the window's rows, not the radius.
    EXPECT_LE(a.maler.llSchritte, 3LL * 1200);
    EXPECT_EQ(a.AnzahlBedeckt(), 1920u * 1200u);
    for (const sf::Vertex& e : a.Ecken())
        ASSERT_TRUE(e.color == a.Farbe(9) || e.color == a.Farbe(4));
}

TEST(CXPixel_BogTest, GestrichelteViertel)
{
    PixelAufnahme a(1000, 800);
    EXPECT_TRUE(a.maler.ZeichneKreisGestrichelt(a.S(), CXPkt(500, 400), 5, 4, 1));
    // Each quarter starts at the centre row with phase -1 and puts dashes of
    // two pixels with gaps of three; the centre row itself stays empty.
    std::set<Pixel> erwartet;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
        {
            erwartet.insert({500 + 5 * sx, 400 + 2 * sy});
            erwartet.insert({500 + 4 * sx, 400 + 3 * sy});
            erwartet.insert({500, 400 + 5 * sy});
        }
    EXPECT_EQ(a.Menge(), erwartet);
}

// Points of an arc as the painter steps them.
Pixel BogenPunkt(int cx, int cy, double r, double w)
{
    return {cx + static_cast<int>(std::trunc(r * CosExakt(w))), cy + static_cast<int>(std::trunc(r * SinExakt(w)))};
}

TEST(CXPixel_BogTest, ViertelkreisAusLinien)
{
    PixelAufnahme a(1000, 800), ref(1000, 800);
    const double r = 100.0, s = 0.0, e = gdPiHalbe;
    EXPECT_TRUE(a.maler.ZeichneBogen(a.S(), CXPkt(500, 400), r, s, e, 4));
    // 44 lines of 2 degrees, then the line to the end point.
    const double schritt = 0.03490658503988659;
    Pixel p = BogenPunkt(500, 400, r, s);
    double w = s;
    for (int k = 0; k < 44; ++k)
    {
        w += schritt;
        const Pixel q = BogenPunkt(500, 400, r, w);
        ref.maler.ZeichneLinie(ref.S(), nullptr, p.first, p.second, q.first, q.second, 4, 0);
        p = q;
    }
    const Pixel ende = BogenPunkt(500, 400, r, e);
    ASSERT_NE(ende, p);
    ref.maler.ZeichneLinie(ref.S(), nullptr, p.first, p.second, ende.first, ende.second, 4, 0);
    EXPECT_EQ(a.Folge(), ref.Folge());
    EXPECT_EQ(ende, Pixel(500, 500));
}

TEST(CXPixel_BogTest, GepunktetUndLeer)
{
    PixelAufnahme a(1000, 800);
    EXPECT_TRUE(a.maler.ZeichneBogenGepunktet(a.S(), CXPkt(500, 400), 50.0, 0.0, gdPiHalbe, 4, 1));
    std::vector<Pixel> erwartet;
    const double schritt = gdPiHalbe / 19.0;
    for (int k = 0; k < 19; ++k)
        erwartet.push_back(BogenPunkt(500, 400, 50.0, k * schritt));
    erwartet.push_back(BogenPunkt(500, 400, 50.0, gdPiHalbe));
    EXPECT_EQ(a.Folge(), erwartet);

    // Start and end on the same pixel: no line, false.
    a.Leere();
    EXPECT_FALSE(a.maler.ZeichneBogen(a.S(), CXPkt(500, 400), 100.0, 0.3, 0.3005, 4));
    EXPECT_TRUE(a.Folge().empty());
    // An arc whose circle encloses the window: true, nothing drawn.
    EXPECT_TRUE(a.maler.ZeichneBogen(a.S(), CXPkt(500, 400), 5000.0, 0.0, 1.0, 4));
    EXPECT_TRUE(a.Folge().empty());
}

TEST(CXPixel_BogTest, GepunktetMitRiesigemRadius)
{
    // Arcs of huge circles that cross the window: every dot inside the
    // window is put as the plain walk over all dots puts it, and the dots
    // far outside are skipped.
    struct
    {
        int cx, cy;
        double r, s, e;
        int stil;
    } const faelle[] = {
        {960, 1000000600, 1000000000.0, 0.1, 6.2, 1}, // nearly the whole circle, top in the window
        {-300000, 600, 300500.0, 5.5, 0.8, 2}, // wraps past 0, crosses the left part
        {960, -2000000000, 2000000300.0, 1.0, 2.2, 3}, // bottom of a circle, top rows of the window
        {5000, 5000, 6000.0, 3.0, 5.0, 1}, // a small one, dots mostly inside
    };
    // The arcs are millions of dots long; what is walked is the part near
    // the window and a few skips towards it.
    const long long kHoechstPunkte = 2LL * (1920 + 1200);
    for (const auto& f : faelle)
    {
        PixelAufnahme a(1920, 1200);
        EXPECT_TRUE(a.maler.ZeichneBogenGepunktet(a.S(), CXPkt(f.cx, f.cy), f.r, f.s, f.e, 4, f.stil));
        // The dots outside the window are skipped, not tried one by one.
        EXPECT_LE(a.maler.llSchritte, kHoechstPunkte) << f.r;
        // The plain walk, for the part of the arc that can reach the window.
        int dash = 0, luecke = 0;
        CXPixel_Lin::GibStrichMuster(f.stil, dash, luecke);
        const double t = WinkelDifferenz(f.e, f.s);
        const long long n = static_cast<long long>(t / (4.0 * dash / f.r));
        const double schritt = t / static_cast<double>(n);
        std::vector<Pixel> erwartet;
        auto dazu = [&](double w)
        {
            const Pixel p = BogenPunkt(f.cx, f.cy, f.r, w);
            if (p.first >= 0 && p.first < 1920 && p.second >= 0 && p.second < 1200)
                erwartet.push_back(p);
        };
        // Circle points inside the window lie within pi * rho / r of the
        // angle phi0 of the circle point nearest the window's centre (rho:
        // half the window's diagonal, with room to spare); walk only those
        // dots when there are too many to walk them all.
        const double rho = 1200.0;
        const double phi0 = std::atan2(600.0 - f.cy, 960.0 - f.cx);
        const double delta = std::min(gdPi, gdPi * rho / f.r);
        const double o = WinkelDifferenz(phi0 - delta, f.s);
        std::vector<std::pair<long long, long long>> bereiche{{0, n}};
        if (n > 5000000)
            bereiche = {
                {static_cast<long long>((o - gdZweiPi) / schritt) - 1,
                 static_cast<long long>((o - gdZweiPi + 2 * delta) / schritt) + 2},
                {static_cast<long long>(o / schritt) - 1, static_cast<long long>((o + 2 * delta) / schritt) + 2}};
        for (const auto& [von, bis] : bereiche)
            for (long long k = std::max(von, 0LL); k < std::min(bis, n); ++k)
                dazu(f.s + static_cast<double>(k) * schritt);
        dazu(f.e);
        ASSERT_FALSE(erwartet.empty()) << f.r;
        EXPECT_EQ(a.Folge(), erwartet) << f.r;
    }
}

}
