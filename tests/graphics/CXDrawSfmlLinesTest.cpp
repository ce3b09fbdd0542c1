// Line batches: half-pixel lines, dashes and the dash pattern table, without a
// window.

#include "graphics/CXDrawSfmlDrawCollection.h"

#include "foundation/CXPkt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<CXPkt*>* Punkte(std::initializer_list<std::pair<double, double>> xy)
{
    auto* v = new std::vector<CXPkt*>();
    for (const auto& p : xy)
        v->push_back(new CXPkt(p.first, p.second));
    return v;
}

TEST(CXDrawSfmlLinesTest, LinienMitHalbemPixel)
{
    CXDrawSfmlLines lines;
    const sf::Color c(10, 20, 30, 255);
    EXPECT_TRUE(lines.FuegeLinienHinzu(c, Punkte({{1, 2}, {5, 7.25}}), true));
    ASSERT_EQ(lines.Anzahl(), 2);
    EXPECT_EQ(lines.AnzahlPunkte(), 2);
    EXPECT_EQ(lines.aEcken[0].position, sf::Vector2f(1.5f, 2.5f));
    EXPECT_EQ(lines.aEcken[1].position, sf::Vector2f(5.5f, 7.75f));
    EXPECT_EQ(lines.aEcken[1].color, c);
    EXPECT_FALSE(lines.FuegeLinienHinzu(c, nullptr, true));
    EXPECT_FALSE(lines.FuegeLinienHinzu(c, Punkte({}), true));

    // Without ownership the caller keeps the points.
    std::vector<CXPkt*>* v = Punkte({{0, 0}, {3, 3}});
    EXPECT_TRUE(lines.FuegeGestrichelteLinieHinzu(c, 0, v, false));
    EXPECT_EQ(lines.Anzahl(), 4);
    for (CXPkt* p : *v)
        delete p;
    delete v;

    const std::size_t kapazitaet = lines.aEcken.capacity();
    lines.Leere();
    EXPECT_EQ(lines.Anzahl(), 0);
    EXPECT_EQ(lines.aEcken.capacity(), kapazitaet);
}

// Dash vertex pairs along the x axis, as (from, to).
std::vector<std::pair<float, float>> Striche(const CXDrawSfmlLines& lines)
{
    std::vector<std::pair<float, float>> s;
    for (std::size_t i = 0; i + 1 < lines.aEcken.size(); i += 2)
    {
        EXPECT_FLOAT_EQ(lines.aEcken[i].position.y, lines.aEcken[i + 1].position.y);
        s.emplace_back(lines.aEcken[i].position.x, lines.aEcken[i + 1].position.x);
    }
    return s;
}

TEST(CXDrawSfmlLinesTest, GestrichelteLinien)
{
    const sf::Color c(10, 20, 30, 255);
    {
        // Style 6 over 60 pixels: four periods, moved in by one pixel.
        CXDrawSfmlLines lines;
        EXPECT_TRUE(lines.FuegeGestrichelteLinieHinzu(c, 6, Punkte({{0, 0}, {60, 0}}), true));
        EXPECT_EQ(Striche(lines), (std::vector<std::pair<float, float>>{
                                      {1, 9}, {11, 14}, {16, 24}, {26, 29}, {31, 39}, {41, 44}, {46, 54}, {56, 59}}));
    }
    {
        // Coinciding points: one period laid from the start along angle 0.
        CXDrawSfmlLines lines;
        EXPECT_TRUE(lines.FuegeGestrichelteLinieHinzu(c, 1, Punkte({{7, 3}, {7, 3}}), true));
        EXPECT_EQ(Striche(lines), (std::vector<std::pair<float, float>>{{7, 8}}));
        EXPECT_FLOAT_EQ(lines.aEcken[0].position.y, 3.f);
    }
    {
        // Each segment restarts the pattern; style 1 over 20: five periods, centred.
        CXDrawSfmlLines lines;
        EXPECT_TRUE(lines.FuegeGestrichelteLinieHinzu(c, 1, Punkte({{0, 0}, {20, 0}, {40, 0}}), true));
        EXPECT_EQ(Striche(lines).size(), 10u);
        EXPECT_EQ(Striche(lines)[0], (std::pair<float, float>{1.5f, 2.5f}));
        EXPECT_EQ(Striche(lines)[5], (std::pair<float, float>{21.5f, 22.5f}));
    }
    for (int stil : {7, 9, 100, -1})
    {
        CXDrawSfmlLines lines;
        EXPECT_FALSE(lines.FuegeGestrichelteLinieHinzu(c, stil, Punkte({{0, 0}, {60, 0}}), true)) << stil;
        EXPECT_EQ(lines.Anzahl(), 0);
    }
}

// A segment of more than a million periods gets no dashes: coordinates in
// the int range would otherwise ask for up to a billion vertices. Up to the
// million every period is laid.
TEST(CXDrawSfmlLinesTest, SegmentsBeyondAMillionPeriodsGetNoDashes)
{
    const sf::Color c(10, 20, 30, 255);
    struct Fall
    {
        double laenge;
        bool hinzu;
        int ecken;
    };
    // Style 1: period 4, one dash of 1 per period.
    const Fall faelle[] = {{4.0e6, true, 2000000}, {4.0e6 + 4.0, false, 0}, {8.0e6, false, 0}};
    for (const Fall& f : faelle)
    {
        CXDrawSfmlLines lines;
        EXPECT_EQ(lines.FuegeGestrichelteLinieHinzu(c, 1, Punkte({{0, 0}, {f.laenge, 0}}), true), f.hinzu) << f.laenge;
        EXPECT_EQ(lines.AnzahlPunkte(), f.ecken) << f.laenge;
    }
}

TEST(CXDrawSfmlLinesTest, StrichelMusterTabelle)
{
    struct
    {
        int stil, anzahl, periode, luecke;
    } const faelle[] = {{1, 2, 4, 3},  {2, 2, 5, 3},   {3, 2, 10, 7},   {4, 2, 10, 6},  {5, 2, 16, 11},
                        {6, 4, 15, 2}, {8, 2, 20, 12}, {16, 2, 38, 22}, {32, 2, 72, 40}};
    for (const auto& f : faelle)
    {
        const int* m = nullptr;
        int n = 0, p = 0, g = 0;
        ASSERT_TRUE(CXDrawSfmlLines::GibStrichelMuster(f.stil, m, n, p, g)) << f.stil;
        EXPECT_EQ(n, f.anzahl);
        EXPECT_EQ(p, f.periode);
        EXPECT_EQ(g, f.luecke);
    }
    const int* m = nullptr;
    int n, p, g;
    EXPECT_FALSE(CXDrawSfmlLines::GibStrichelMuster(0, m, n, p, g));
    EXPECT_FALSE(CXDrawSfmlLines::GibStrichelMuster(256 + 7, m, n, p, g));
}
}
