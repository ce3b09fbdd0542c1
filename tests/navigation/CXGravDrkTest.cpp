// Field triangles and contour lines: the triangle index table, strict level
// crossings, contours of a linear and of an inverse-square field, the level
// series and steps, the slope and the contour colours.

#include "navigation/CXGravDrk.h"

#include "foundation/CXPunkt.h"
#include "navigation/CXGravFeld.h"
#include "navigation/CXGravHli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace
{

// Builds a point whose dMasse holds the sample value, used as the corner height.
CXPunkt Pk(double x, double y, double wert)
{
    CXPunkt p(x, y);
    p.dMasse = wert;
    return p;
}

// A map whose samples lie on a grid of the given cell size with values f.
void FuelleGitter(CXGravFeld& feld, int nx, int ny, double zelle, const std::function<double(double, double)>& f)
{
    // nx by ny cells give (nx + 1) * (ny + 1) samples, pushed row by row with y outermost. For
    // example, 3 by 1 gives samples 0..3 on y = 0 and 4..7 on the next row.
    feld.lAnzahlX = nx;
    feld.lAnzahlY = ny;
    feld.LoescheMessPunkte();
    // The lowest and highest sample values are stored as dMin and dMax, which the step and level
    // rules read.
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i <= ny; ++i)
        for (int j = 0; j <= nx; ++j)
        {
            const double x = j * zelle, y = i * zelle;
            const double w = f(x, y);
            feld.MessPunkte.push_back(new CXPunkt(Pk(x, y, w)));
            lo = std::min(lo, w);
            hi = std::max(hi, w);
        }
    feld.dMin = lo;
    feld.dMax = hi;
}

} // namespace

TEST(CXGravDrkTest, TriangleCornersFollowTheIndexTable)
{
    CXGravFeld feld;
    // The value of every sample is its index.
    int n = 0;
    // The counting lambda makes each sample's value equal its index, so a corner's dMasse tells
    // which sample it is.
    FuelleGitter(feld, 3, 1, 10.0, [&n](double, double) { return n++; });
    feld.bDreiecke = 1;
    feld.BaueDreiecke();
    // Two triangles per cell. The split runs 0-5 in cell 0, 2-5 in cell 1 and 2-7 in cell 2, so
    // the diagonal alternates from cell to cell.
    const std::vector<std::vector<int>> erwartet = {{0, 5, 4}, {0, 1, 5}, {2, 5, 1}, {2, 6, 5}, {2, 7, 6}, {2, 3, 7}};
    ASSERT_EQ(feld.Dreiecke.size(), erwartet.size());
    size_t i = 0;
    for (const CXGravDrk* t : feld.Dreiecke)
    {
        const std::vector<int> ecken = {static_cast<int>(t->pkEcke1.dMasse), static_cast<int>(t->pkEcke2.dMasse),
                                        static_cast<int>(t->pkEcke3.dMasse)};
        EXPECT_EQ(ecken, erwartet[i]) << "triangle " << i;
        ++i;
    }
    // With no contour switch set here, the triangles are built without contours.
    EXPECT_TRUE(feld.Dreiecke.front()->HoehenLinien.empty());

    CXGravFeld standard;
    FuelleGitter(standard, 42, 34, 5.0, [](double x, double y) { return x + y; });
    standard.bDreiecke = 1;
    standard.BaueDreiecke();
    // 42 * 34 cells at two triangles each give 2856.
    EXPECT_EQ(standard.Dreiecke.size(), 2856u);
}

TEST(CXGravDrkTest, LevelsCrossOnlyStrictly)
{
    // The corner values are 0, 0.125 and 1, at (0,0), (10,0) and (0,10).
    const CXGravDrk t(Pk(0, 0, 0.0), Pk(10, 0, 0.125), Pk(0, 10, 1.0), 0);
    CXPunkt a, b;
    struct Fall
    {
        double hoehe;
        bool schnitt;
    };
    // A level equal to a corner value, or outside 0..1, gives no crossing. The middle corner's
    // 0.125 is refused too.
    for (const Fall& f : {Fall{0.0, false}, Fall{1.0, false}, Fall{0.125, false}, Fall{-1.0, false}, Fall{2.0, false}})
        EXPECT_EQ(t.SchnittMitHoehe(f.hoehe, a, b), f.schnitt) << f.hoehe;
    // 0.126 crosses the edges 2->3 and 3->1.
    ASSERT_TRUE(t.SchnittMitHoehe(0.126, a, b));
    // Fraction along edge 2->3 from (10,0) to (0,10): 0.001 / 0.875 of the way, interpolated
    // linearly in the values.
    const double s23 = (0.126 - 0.125) / (1.0 - 0.125);
    EXPECT_NEAR(a.dX, 10.0 - 10.0 * s23, 1e-9);
    EXPECT_NEAR(a.dY, 10.0 * s23, 1e-9);
    const double s31 = (0.126 - 1.0) / (0.0 - 1.0);
    EXPECT_NEAR(b.dX, 0.0, 1e-9);
    EXPECT_NEAR(b.dY, 10.0 - 10.0 * s31, 1e-9);
    // Both ends carry the level itself as their value.
    EXPECT_EQ(a.dMasse, 0.126);
    EXPECT_EQ(b.dMasse, 0.126);
}

TEST(CXGravDrkTest, LinearFieldGivesStraightSharedContours)
{
    const double A = 0.3, B = 0.7, C = 2.0, L = 40.0;
    CXGravFeld feld;
    // Values run from 2 at the origin to 2 + 18 + 35 = 55 at (60, 50), so level 40 crosses the
    // grid inside.
    FuelleGitter(feld, 6, 5, 10.0, [&](double x, double y) { return A * x + B * y + C; });
    feld.bDreiecke = 1;
    feld.BaueDreiecke();
    std::map<std::pair<long, long>, int> enden;
    int segmente = 0;
    for (CXGravDrk* t : feld.Dreiecke)
        if (t->ErzeugeHoehenLinie(L, 0.5))
        {
            ++segmente;
            const CXGravHli* h = t->HoehenLinien.back();
            for (const CXPunkt* p : {&h->pkAnfang, &h->pkEnde})
            {
                EXPECT_NEAR(A * p->dX + B * p->dY + C, L, 1e-9);
                // Ends are rounded to a millionth, so the same point computed by two neighbouring
                // triangles falls on one key.
                ++enden[{std::lround(p->dX * 1e6), std::lround(p->dY * 1e6)}];
            }
        }
    ASSERT_GT(segmente, 3);
    // Inside the grid every end is shared by the neighbouring triangle;
    // only the two ends on the border stand alone.
    int einzeln = 0;
    for (const auto& [pk, anzahl] : enden)
    {
        EXPECT_LE(anzahl, 2);
        einzeln += anzahl == 1 ? 1 : 0;
    }
    EXPECT_EQ(einzeln, 2);
}

TEST(CXGravDrkTest, InverseSquareContoursLieOnTheirCircle)
{
    CXGravFeld feld;
    const double zelle = 0.05;
    FuelleGitter(feld, 40, 40, zelle,
                 [](double x, double y)
                 {
                     const double r2 = (x - 1.0) * (x - 1.0) + (y - 1.0) * (y - 1.0);
                     // Clamping r2 at 0.01 caps the value at 100 near the centre (1,1). The 40
                     // cells of 0.05 cover 0..2, so the circles fit inside the grid.
                     return 1.0 / std::max(r2, 0.01);
                 });
    feld.bDreiecke = 1;
    feld.BaueDreiecke();
    for (double L : {1.0, 2.0, 4.0})
    {
        int n = 0;
        for (CXGravDrk* t : feld.Dreiecke)
            if (t->ErzeugeHoehenLinie(L, 0.0))
            {
                ++n;
                for (const CXPunkt* p : {&t->HoehenLinien.back()->pkAnfang, &t->HoehenLinien.back()->pkEnde})
                    EXPECT_NEAR(std::hypot(p->dX - 1.0, p->dY - 1.0), 1.0 / std::sqrt(L), 0.02) << L;
            }
        EXPECT_GT(n, 8) << L;
    }
}

TEST(CXGravDrkTest, StepRules)
{
    struct Fall
    {
        std::uint8_t impuls;
        double diff;
        double stufe;
    };
    // Each case gives the step expected for a value range from 0 to diff, with and without
    // bImpuls.
    const Fall faelle[] = {{1, 10.0, 2.0}, {1, 500.0, 100.0}, {1, 5000.0, 500.0}, {0, 5.0, 0.2}, {0, 100.0, 0.5}};
    for (const Fall& f : faelle)
    {
        CXGravFeld feld;
        FuelleGitter(feld, 1, 1, 1.0, [](double, double) { return 0.0; });
        feld.dMin = 0.0;
        feld.dMax = f.diff;
        feld.bHoehenLinien = 1;
        // Halving is switched off so that the equal-step rule sets dStufe.
        feld.bHalbiereStufen = 0;
        feld.bImpuls = f.impuls;
        feld.BaueDreiecke();
        EXPECT_NEAR(feld.dStufe, f.stufe, 1e-9) << f.diff;
    }
}

TEST(CXGravDrkTest, LevelSeries)
{
    // One cell with corners 0, 0, 1, 1 (values rise with y).
    CXGravFeld feld;
    // Values are y / 10: the bottom row is 0 and the top row is 1.
    FuelleGitter(feld, 1, 1, 10.0, [](double, double y) { return y / 10.0; });
    feld.bHoehenLinien = 1;
    feld.BaueDreiecke();
    ASSERT_EQ(feld.Dreiecke.size(), 2u);
    // Halving: levels 0.95, 0.475, ... with values 1, 0.5, ..., ten at most.
    std::vector<double> werte, hoehen;
    for (const CXGravHli* h : feld.Dreiecke.front()->HoehenLinien)
    {
        werte.push_back(h->dWert);
        hoehen.push_back(h->pkAnfang.dMasse);
    }
    // The series from 0.95 is halved, and stops after ten levels.
    ASSERT_EQ(werte.size(), 10u);
    for (size_t i = 0; i < werte.size(); ++i)
    {
        EXPECT_DOUBLE_EQ(werte[i], std::pow(0.5, static_cast<double>(i)));
        // Level i is 0.95 * 0.5^i, and its dWert is 0.5^i.
        EXPECT_NEAR(hoehen[i], 0.95 * std::pow(0.5, static_cast<double>(i)), 1e-12);
    }
    // Equal steps: 1.05 * min, then every 0.04 (diff / 25) below max.
    feld.bHalbiereStufen = 0;
    // With dMin 0.1 the range is 0.9, so the step is 0.036 and the first level is 1.05 * 0.1 =
    // 0.105.
    feld.dMin = 0.1;
    feld.BaueDreiecke();
    std::vector<double> gleich;
    for (const CXGravHli* h : feld.Dreiecke.front()->HoehenLinien)
        gleich.push_back(h->pkAnfang.dMasse);
    ASSERT_FALSE(gleich.empty());
    EXPECT_NEAR(gleich.front(), 0.105, 1e-12);
    for (size_t i = 1; i < gleich.size(); ++i)
        EXPECT_NEAR(gleich[i] - gleich[i - 1], 0.9 / 25.0, 1e-12);
    EXPECT_EQ(gleich.size(), 25u); // 0.105 + 24 * 0.036 = 0.969 < 1
}

TEST(CXGravDrkTest, SlopeOfAPlaneAndOfAFlatTriangle)
{
    // The last argument 1 switches on the slope computation. Three equal corners give a slope of
    // 0, a direction of 0 and a highest value of 0.4.
    CXGravDrk flach(Pk(0, 0, 0.4), Pk(10, 0, 0.4), Pk(0, 10, 0.4), 1);
    EXPECT_EQ(flach.dNeigung, 0.0);
    EXPECT_EQ(flach.dRichtung, 0.0);
    EXPECT_EQ(flach.dHoechsterWert, 0.4);
    // f = 0.2 x rises toward +x with slope angle atan(0.2).
    CXGravDrk schraeg(Pk(0, 0, 0.0), Pk(10, 0, 2.0), Pk(0, 10, 0.0), 1);
    EXPECT_NEAR(schraeg.dNeigung, std::atan(0.2), 1e-9);
    // remainder folds the direction into -pi..pi, so both 0 and 2 pi pass.
    EXPECT_NEAR(std::remainder(schraeg.dRichtung, 2 * M_PI), 0.0, 1e-9);
    EXPECT_EQ(schraeg.dHoechsterWert, 2.0);
    // Without the switch nothing is computed.
    CXGravDrk ohne(Pk(0, 0, 0.0), Pk(10, 0, 2.0), Pk(0, 10, 0.0), 0);
    // With the switch off even the highest value stays 0.
    EXPECT_EQ(ohne.dHoechsterWert, 0.0);
}

TEST(CXGravDrkTest, ContourColours)
{
    // Levels map to steps: 0.25 gives 16 and 1.0 gives 33, while 0 and negative values give 0.
    EXPECT_EQ(HoehenLinienStufe(0.25), 16);
    EXPECT_EQ(HoehenLinienStufe(1.0), 33);
    EXPECT_EQ(HoehenLinienStufe(0.0), 0);
    EXPECT_EQ(HoehenLinienStufe(-1.0), 0);
    const std::pair<double, unsigned char> tabelle[] = {{0.01, 141}, {0.02, 134}, {0.05, 220}, {0.1, 219},
                                                        {0.2, 172},  {0.4, 94},   {0.55, 217}, {0.65, 169},
                                                        {0.75, 215}, {0.8, 217},  {1.0, 217}};
    for (const auto& [v, c] : tabelle)
        EXPECT_EQ(HoehenLinienFarbe(v, nullptr), c) << v;
}

TEST(CXGravDrkTest, GridWithoutCellsAcrossGivesNoTriangles)
{
    for (int nx : {0, -1})
    {
        CXGravFeld feld;
        FuelleGitter(feld, 2, 2, 1.0, [](double x, double) { return x; });
        // Samples for 2 by 2 cells are present, but a cell count across of 0 or -1 must yield no
        // triangles.
        feld.lAnzahlX = nx;
        feld.bDreiecke = 1;
        feld.BaueDreiecke();
        EXPECT_TRUE(feld.Dreiecke.empty()) << nx;
    }
}
