/*
 * Checks the geometry helpers against hand-worked tables: the bounding box of a point list,
 * circle/circle crossings, line/line crossings with their on-segment code, contact of moving
 * discs, the centroid of a polygon, the circumcircle of three points and an orbit ellipse built
 * from a focus and two tangent points. Output points start out marked by Markiert, so each test
 * can tell whether a function wrote a point through a setter that clears the extra attributes or
 * left it as it was. ErwartePunkt checks the double coordinates and also that the integer copies
 * equal Runde of them. Lists are built as non-owning pointer lists over points that the test owns.
 */
#include "foundation/Geometrie.h"

#include "foundation/Mathe.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace
{
// A point list that owns its points, as the point-list class does.
struct Liste
{
    // Owning raw pointers, one per constructor pair and in the same order; freed only by the
    // destructor.
    std::list<CXPunkt*> punkte;
    Liste(std::initializer_list<std::pair<double, double>> pkte)
    {
        for (const auto& [x, y] : pkte)
            punkte.push_back(new CXPunkt(x, y));
    }
    // Deletes every point, so a Liste must outlive any call that still uses its pointers.
    ~Liste()
    {
        for (CXPunkt* p : punkte)
            delete p;
    }
    // Copying is deleted because a copy would delete the same points a second time.
    Liste(const Liste&) = delete;
    Liste& operator=(const Liste&) = delete;
};

// An output point that carries attributes, so that clearing them shows.
CXPunkt Markiert(double x = 77.0, double y = 88.0)
{
    // Name, radius and kind are set so that a function which writes the point through SetzeXY
    // visibly clears them; the default coordinates 77/88 are what ErwarteUnberuehrt looks for.
    CXPunkt p(x, y);
    p.sName = "alt";
    p.dRadius = 9.0;
    p.lArt = 4;
    return p;
}

// Besides the coordinates within tol, the integer coordinates must equal Runde of the doubles,
// which shows the point was written in one consistent step.
void ErwartePunkt(const CXPunkt& p, double x, double y, double tol, const char* was)
{
    EXPECT_NEAR(p.dX, x, tol) << was;
    EXPECT_NEAR(p.dY, y, tol) << was;
    EXPECT_EQ(p.lX, Runde(p.dX)) << was;
    EXPECT_EQ(p.lY, Runde(p.dY)) << was;
}

// Only holds for points made by Markiert() with its default coordinates; it checks x, y and the
// name and nothing else.
void ErwarteUnberuehrt(const CXPunkt& p)
{
    EXPECT_EQ(p.dX, 77.0);
    EXPECT_EQ(p.dY, 88.0);
    EXPECT_EQ(p.sName, "alt");
}
} // namespace

// ------------------------------------------------------------ bounding box

TEST(GeometrieTest, UmgebendesRechteckTable)
{
    struct Fall
    {
        const char* name;
        std::vector<std::pair<double, double>> punkte;
        double minX, minY, maxX, maxY;
        // A diagonal of 5 for the several-points case comes from the box (-2, 1)..(1, 5), whose
        // sides 3 and 4 give hypot 5.
        double diagonale; // infinity: the empty list
    };
    // For the empty list the box keeps its start values: min at DBL_MAX and max at -DBL_MAX, so
    // any real point would shrink it.
    const Fall faelle[] = {
        {"empty list", {}, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, HUGE_VAL},
        {"one point", {{3.0, -2.0}}, 3.0, -2.0, 3.0, -2.0, 0.0},
        {"several points", {{1.0, 5.0}, {-2.0, 1.0}, {0.5, 2.0}, {1.0, 1.0}, {-0.5, 4.5}}, -2.0, 1.0, 1.0, 5.0, 5.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        std::list<CXPunkt*> liste;
        // besitz owns the points for this iteration only, while liste holds the plain pointers the
        // function expects.
        std::vector<std::unique_ptr<CXPunkt>> besitz;
        for (const auto& [x, y] : f.punkte)
        {
            besitz.push_back(std::make_unique<CXPunkt>(x, y));
            liste.push_back(besitz.back().get());
        }
        CXPunkt min = Markiert(), max = Markiert();
        const double diagonale = UmgebendesRechteck(liste, &min, &max);
        // An infinite diagonal is checked by isinf and sign rather than by equality.
        if (std::isinf(f.diagonale))
        {
            EXPECT_TRUE(std::isinf(diagonale));
            EXPECT_GT(diagonale, 0.0);
        }
        else
        {
            EXPECT_DOUBLE_EQ(diagonale, f.diagonale);
        }
        EXPECT_EQ(min.dX, f.minX);
        EXPECT_EQ(min.dY, f.minY);
        EXPECT_EQ(max.dX, f.maxX);
        EXPECT_EQ(max.dY, f.maxY);
        // Only one integer coordinate of each corner is sampled; together with the name and radius
        // checks this shows the corners were set through SetzeXY.
        EXPECT_EQ(min.lX, Runde(min.dX));
        EXPECT_EQ(max.lY, Runde(max.dY));
        // Written with SetzeXY: the attributes are cleared.
        EXPECT_TRUE(min.sName.IsEmpty());
        EXPECT_EQ(max.dRadius, 0.0);
    }
}

// ------------------------------------------------------------ circle/circle

TEST(GeometrieTest, SchnittKreisKreisTable)
{
    struct Erwartung
    {
        double x1, y1, x2, y2;
    };
    struct Fall
    {
        const char* name;
        double ax, ay, ra, bx, by, rb;
        // Optional reference point; when present, its address is passed and the crossing nearer to
        // it comes first.
        std::optional<CXPunkt> bezug;
        // A case without an expectation must return false and leave both marked outputs as they
        // were.
        std::optional<Erwartung> ergebnis; // nothing: false, outputs untouched
        double tol;
    };
    // sqrt(1 - 0.5^2): the y offset where two unit circles whose centres are 1 apart cross, at x =
    // 0.5.
    const double h = 0.8660254037844386;
    // In "general position" the centres (1, 2) and (4, 6) lie 5 apart with radii 5, so the chord
    // midpoint is (2.5, 4), the half chord is sqrt(25 - 6.25) = 5h and the crossings lie 5h along
    // the normal (-0.8, 0.6). With reference (0, -5) the lower point (0.5, -h) comes first; from
    // (-3, 0) both crossings are equally far, and the order stays as without a reference.
    const Fall faelle[] = {
        {"touching from outside", 0, 0, 1, 2, 0, 1, std::nullopt, std::nullopt, 0},
        {"apart", 0, 0, 1, 5, 0, 1, std::nullopt, std::nullopt, 0},
        {"concentric", 0, 0, 1, 0, 0, 2, std::nullopt, std::nullopt, 0},
        {"centres within 1e-6", 0, 0, 1, 5e-7, -5e-7, 1.5, std::nullopt, std::nullopt, 0},
        // Equal radii: without the centre test these would cross at (0, +-1).
        {"centres 5e-7 apart, equal radii", 0, 0, 1, 5e-7, 0, 1, std::nullopt, std::nullopt, 0},
        {"centres exactly 1e-6 apart", 0, 0, 1, 1e-6, 0, 1, std::nullopt, Erwartung{5e-7, 1, 5e-7, -1}, 1e-9},
        {"small circle inside", 0, 0, 10, 1, 0, 2, std::nullopt, std::nullopt, 0},
        {"almost touching", 0, 0, 1, -1.9999, 0, 1, std::nullopt, Erwartung{-0.99995, 0.0099999, -0.99995, -0.0099999},
         1e-7},
        {"touching branch left", 0, 0, 1, -1.99999999, 0, 1, std::nullopt, Erwartung{-1, 0, -1, 0}, 1e-7},
        {"touching branch right", 0, 0, 1, 1.99999999, 0, 1, std::nullopt, Erwartung{1, 0, 1, 0}, 1e-7},
        {"unit circles", 0, 0, 1, 1, 0, 1, std::nullopt, Erwartung{0.5, h, 0.5, -h}, 1e-12},
        {"reference picks the nearer", 0, 0, 1, 1, 0, 1, CXPunkt(0.0, -5.0), Erwartung{0.5, -h, 0.5, h}, 1e-12},
        {"equal distances to the reference", 0, 0, 1, 1, 0, 1, CXPunkt(-3.0, 0.0), Erwartung{0.5, h, 0.5, -h}, 1e-12},
        {"common vertical line", 0, 0, 1, 0, 1, 1, std::nullopt, Erwartung{h, 0.5, h, 0.5}, 1e-12},
        {"general position", 1, 2, 5, 4, 6, 5, std::nullopt,
         Erwartung{2.5 - 0.8 * 5 * h, 4 + 0.6 * 5 * h, 2.5 + 0.8 * 5 * h, 4 - 0.6 * 5 * h}, 1e-9},
        // Slightly negative discriminant (inner near-contact) still gives points.
        {"tolerant discriminant", 0, 0, 1, 0.5, 0, 0.495, std::nullopt,
         Erwartung{-0.9950001253140626, 0.09987367333286516, -0.9950001253140626, -0.09987367333286516}, 1e-12},
        {"discriminant below -0.015", 0, 0, 1, 0.5, 0, 0.49, std::nullopt, std::nullopt, 0},
        // Inner contact on a vertical line: y lies just beyond rA, and y^2 within
        // 1e-6 of rA^2 still counts (x offset 0).
        {"y^2 within 1e-6 of rA^2", 0, 0, 1, 0, 0.5, 0.4999999, std::nullopt, Erwartung{0, 1.0000001, 0, 1.0000001},
         1e-12},
        {"y^2 beyond 1e-6 of rA^2", 0, 0, 1, 0, 0.5, 0.499999, std::nullopt, std::nullopt, 0},
        // The crossing lies at x offset -1e-4; the candidate with +1e-4 misses
        // circle B by only 1.8e-4, which the 1e-6 sign check still rejects.
        {"sign check within 1e-6", 0, 0, 1, -1, 0.5, 1.1179445446890467, std::nullopt,
         Erwartung{-1e-4, 0.99999999499999999, -0.800059996, -0.599919997}, 1e-9},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        const CXPkt A(f.ax, f.ay);
        const CXPunkt B(f.bx, f.by);
        CXPunkt erster = Markiert(), zweiter = Markiert();
        // &*f.bezug takes the address of the value held by the optional; nullptr stands for no
        // reference point.
        const bool ok = SchnittKreisKreis(A, f.ra, B, f.rb, f.bezug ? &*f.bezug : nullptr, &erster, &zweiter);
        // ASSERT stops the case here, so f.ergebnis is dereferenced below only when it holds a
        // value.
        ASSERT_EQ(ok, f.ergebnis.has_value());
        if (!ok)
        {
            ErwarteUnberuehrt(erster);
            ErwarteUnberuehrt(zweiter);
            continue;
        }
        ErwartePunkt(erster, f.ergebnis->x1, f.ergebnis->y1, f.tol, "first");
        ErwartePunkt(zweiter, f.ergebnis->x2, f.ergebnis->y2, f.tol, "second");
        // One attribute of each output is enough to show both were written through the clearing
        // setter.
        EXPECT_TRUE(erster.sName.IsEmpty());
        EXPECT_EQ(zweiter.dRadius, 0.0);
    }
}

TEST(GeometrieTest, SchnittKreisKreisCrossingsLieOnBothCircles)
{
    // Centres 3 and 4 apart in x and y, so 5 apart; with both radii 5 the circles must cross in
    // two points.
    const CXPkt A(1.0, 2.0);
    const CXPunkt B(4.0, 6.0);
    CXPunkt p, q;
    ASSERT_TRUE(SchnittKreisKreis(A, 5.0, B, 5.0, nullptr, &p, &q));
    for (const CXPunkt* x : {&p, &q})
    {
        // The distance to A is computed by hand, while B uses its Abstand method; both must equal
        // the radius 5.
        EXPECT_NEAR(std::hypot(x->dX - 1.0, x->dY - 2.0), 5.0, 1e-9);
        EXPECT_NEAR(B.Abstand(*x), 5.0, 1e-9);
    }
    EXPECT_GT(p.dY, q.dY); // without reference the first has the larger y offset
    // Outputs are optional.
    EXPECT_TRUE(SchnittKreisKreis(A, 5.0, B, 5.0, nullptr, nullptr, nullptr));
}

// ------------------------------------------------------------ line/line

TEST(GeometrieTest, LageAufStreckenTable)
{
    struct Fall
    {
        double t, u;
        int code;
    };
    // The code has 1 for t within [0, 1] and 2 for u within [0, 1], so 3 means both and 0 neither.
    // A margin of 1e-5 still counts as inside, as -0.00001 and 1.00001 give 3, while 2e-5 outside,
    // as -0.00002 or 1.00002, does not.
    const Fall faelle[] = {
        {-0.00001, 1.00001, 3}, {-0.00002, 0.5, 2}, {0.5, 1.00002, 1}, {0.0, 1.0, 3},
        {2.0, -1.0, 0},         {1.5, 0.2, 2},      {0.2, 1.5, 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(LageAufStrecken(f.t, f.u), f.code) << f.t << " " << f.u;
}

TEST(GeometrieTest, SchnittGeradeGeradeTable)
{
    struct Fall
    {
        const char* name;
        double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
        bool ergebnis;
        int code;
        // geschrieben says whether the crossing point is written at all; the return value alone
        // does not tell this.
        bool geschrieben;
        double sx, sy;
    };
    // A crossing that lies on neither segment returns false but still writes the point and code 0,
    // while parallel lines, one line and a degenerate segment write no point. In "oblique, beyond
    // a" the lines cross at (2, 2), which is at t = 2 on a (0,0)-(1,1) but inside b, hence code 2.
    const Fall faelle[] = {
        {"cross", 0, 0, 10, 0, 5, -5, 5, 5, true, 3, true, 5, 0},
        {"on b only", 0, 0, 10, 0, 20, -5, 20, 5, true, 2, true, 20, 0},
        {"on neither", 0, 0, 1, 0, 5, 1, 5, 2, false, 0, true, 5, 0},
        {"vertical a, cross", 5, -5, 5, 5, 0, 0, 10, 0, true, 3, true, 5, 0},
        {"vertical a, on a only", 5, -5, 5, 5, 20, 0, 30, 0, true, 1, true, 5, 0},
        {"vertical a, on b only", 5, 10, 5, 20, 0, 0, 10, 0, true, 2, true, 5, 0},
        {"oblique", 0, 0, 4, 4, 0, 4, 4, 0, true, 3, true, 2, 2},
        {"oblique, beyond a", 0, 0, 1, 1, 0, 4, 4, 0, true, 2, true, 2, 2},
        // b's slope is below the "small" limit and is neglected.
        {"almost horizontal b", 0, 0, 4, 4, 0, 2, 10, 2.000005, true, 3, true, 2, 2},
        {"almost vertical a", 0, 0, 5e-7, 10, -5, 5, 5, 5, true, 3, true, 2.5e-7, 5},
        // Cross product of the directions 9e-6 and 1.1e-5: only the parallel
        // test with its 1e-5 limit tells the two apart.
        {"nearly parallel, below 1e-5", 0, 0, 0.5, 0.5, 0, -4.5e-6, 1, 1.0000135, false, 0, false, 0, 0},
        {"nearly parallel, above 1e-5", 0, 0, 0.5, 0.5, 0, -5.5e-6, 1, 1.0000165, true, 3, true, 0.25, 0.25},
        {"parallel", 0, 0, 10, 0, 0, 1, 10, 1, false, 0, false, 0, 0},
        {"same line", 0, 0, 10, 0, 2, 0, 5, 0, false, 0, false, 0, 0},
        {"point segment", 3, 3, 3, 3, 0, 0, 10, 5, false, 0, false, 0, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        // Starting at -7 shows that every case writes the code, even the parallel ones that end
        // with 0.
        int code = -7;
        CXPunkt schnitt = Markiert();
        const bool ok = SchnittGeradeGerade(CXPunkt(f.a1x, f.a1y), CXPunkt(f.a2x, f.a2y), CXPunkt(f.b1x, f.b1y),
                                            CXPunkt(f.b2x, f.b2y), &code, &schnitt);
        EXPECT_EQ(ok, f.ergebnis);
        EXPECT_EQ(code, f.code);
        if (f.geschrieben)
        {
            ErwartePunkt(schnitt, f.sx, f.sy, 1e-9, "crossing");
            EXPECT_TRUE(schnitt.sName.IsEmpty());
        }
        else
        {
            ErwarteUnberuehrt(schnitt);
        }
        // Without a crossing output the code is the same.
        int code2 = -7;
        // The same call with no crossing output must still give the same code, so the code cannot
        // depend on writing the point.
        SchnittGeradeGerade(CXPunkt(f.a1x, f.a1y), CXPunkt(f.a2x, f.a2y), CXPunkt(f.b1x, f.b1y), CXPunkt(f.b2x, f.b2y),
                            &code2, nullptr);
        EXPECT_EQ(code2, f.code);
    }
}

TEST(GeometrieTest, SchneidenSichStreckenByModeAndCode)
{
    struct Paar
    {
        CXPunkt a1, a2, b1, b2;
        int code;
    };
    // The five pairs give the codes 3, 1, 2 and 0, plus a parallel pair that also gives 0.
    const Paar paare[] = {
        {CXPunkt(0.0, 0.0), CXPunkt(10.0, 0.0), CXPunkt(5.0, -5.0), CXPunkt(5.0, 5.0), 3},
        {CXPunkt(5.0, -5.0), CXPunkt(5.0, 5.0), CXPunkt(20.0, 0.0), CXPunkt(30.0, 0.0), 1},
        {CXPunkt(0.0, 0.0), CXPunkt(10.0, 0.0), CXPunkt(20.0, -5.0), CXPunkt(20.0, 5.0), 2},
        {CXPunkt(0.0, 0.0), CXPunkt(1.0, 0.0), CXPunkt(5.0, 1.0), CXPunkt(5.0, 2.0), 0},
        {CXPunkt(0.0, 0.0), CXPunkt(10.0, 0.0), CXPunkt(0.0, 1.0), CXPunkt(10.0, 1.0), 0},
    };
    for (const Paar& p : paare)
    {
        int code = -1;
        // The code is taken from SchnittGeradeGerade first, so each mode of SchneidenSichStrecken
        // is checked against it: mode 0 is true for any code above 0, mode 1 only for 3, and mode
        // 2 is false for all five pairs.
        SchnittGeradeGerade(p.a1, p.a2, p.b1, p.b2, &code, nullptr);
        ASSERT_EQ(code, p.code);
        EXPECT_EQ(SchneidenSichStrecken(p.a1, p.a2, 0, p.b1, p.b2), p.code > 0) << p.code;
        EXPECT_EQ(SchneidenSichStrecken(p.a1, p.a2, 1, p.b1, p.b2), p.code == 3) << p.code;
        EXPECT_FALSE(SchneidenSichStrecken(p.a1, p.a2, 2, p.b1, p.b2)) << p.code;
    }
}

// ------------------------------------------------------------ moving discs

TEST(GeometrieTest, BeruehrenSichKreiseTable)
{
    struct Fall
    {
        const char* name;
        // Disc 1 sits at the origin and disc 2 at (x2, 0); kurs and v are each disc's course and
        // speed, and luecke is the expected gap.
        double x2, r1, r2;
        double kurs1, v1, kurs2, v2;
        unsigned char modus;
        bool beruehrt;
        double luecke;
    };
    // The gap is centre distance minus both radii, e.g. 19.5 - 20 = -0.5, and 0 when one centre
    // lies inside the other disc. With radius 0.5 raised to 1.5, disc 2 at 9.6 gives 9.6 - 10.5 =
    // -0.9. Course 0 moves disc 1 towards disc 2 and course pi moves disc 2 towards disc 1. At
    // speed 10 the allowance is 0.015 * 10 = 0.15, so a gap of 0.14 touches and 0.16 does not.
    // With speed -30 an overlap of 0.3 fails and 0.4 counts, bracketing 3.5% of the radius 10,
    // which is 0.35.
    const Fall faelle[] = {
        {"clear overlap at rest", 19.5, 10, 10, 0, 0, 0, 0, 0, true, -0.5},
        {"apart at rest", 20.5, 10, 10, 0, 0, 0, 0, 0, false, 0.5},
        {"exactly touching at rest", 20.0, 10, 10, 0, 0, 0, 0, 0, false, 0.0},
        {"small overlap at rest", 19.8, 10, 10, 0, 0, 0, 0, 0, true, -0.2},
        {"centre inside", 3.0, 10, 2, 0, 0, 0, 0, 0, true, 0.0},
        {"inside test uses radius 1.5 at least", 9.6, 10, 0.5, 0, 0, 0, 0, 0, true, -0.9},
        {"tiny disc deep inside", 9.0, 10, 0.5, 0, 0, 0, 0, 0, true, 0.0},
        {"approaching", 20.1, 10, 10, 0, 10, 0, 0, 0, true, 0.1},
        {"separating", 20.1, 10, 10, gdPi, 10, 0, 0, 0, false, 0.1},
        {"approaching, too far", 20.2, 10, 10, 0, 10, 0, 0, 0, false, 0.2},
        {"approaching, within 0.015 * speed", 20.14, 10, 10, 0, 10, 0, 0, 0, true, 0.14},
        {"approaching, just beyond 0.015 * speed", 20.16, 10, 10, 0, 10, 0, 0, 0, false, 0.16},
        {"second approaching, just beyond", 20.16, 10, 10, 0, 0, gdPi, 10, 0, false, 0.16},
        // Only a negative speed (not moving) shows the 3.5% overlap rule apart
        // from the speed allowance.
        {"overlap below 3.5%, negative speed", 19.7, 10, 10, 0, -30, 0, 0, 0, false, -0.3},
        {"overlap above 3.5%, negative speed", 19.6, 10, 10, 0, -30, 0, 0, 0, true, -0.4},
        {"second approaching", 20.1, 10, 10, 0, 0, gdPi, 10, 0, true, 0.1},
        {"second leaving", 20.1, 10, 10, 0, 0, 0, 10, 0, false, 0.1},
        {"moving away at an angle", 19.9, 10, 10, 2.0, 10, 0, 0, 0, false, -0.1},
        {"mode 1 overlap", 19.9, 10, 10, gdPiHalbe, 10, 0, 0, 1, true, -0.1},
        {"mode 1 apart", 20.1, 10, 10, 0, 10, 0, 0, 1, false, 0.1},
        {"mode 1 clear overlap at rest", 19.5, 10, 10, 0, 0, 0, 0, 1, true, -0.5},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        // Starting at 123 shows that the gap is written in every case, touching or not.
        double luecke = 123.0;
        const bool ok = BeruehrenSichKreise(CXPunkt(0.0, 0.0), f.r1, f.kurs1, f.v1, CXPunkt(f.x2, 0.0), f.r2, f.kurs2,
                                            f.v2, f.modus, &luecke);
        EXPECT_EQ(ok, f.beruehrt);
        EXPECT_NEAR(luecke, f.luecke, 1e-12);
    }
}

// ------------------------------------------------------------ centroid

TEST(GeometrieTest, FlaechenSchwerpunktTable)
{
    struct Fall
    {
        const char* name;
        std::vector<std::pair<double, double>> punkte;
        bool ergebnis;
        double x, y;
    };
    // Open polygons are closed only for the computation. For the right triangle the centroid is
    // the vertex mean ((0+6+0)/3, (0+0+3)/3) = (2, 1); in the last case it is ((0+3+2e-4)/3, 1).
    // Fewer than three distinct points or zero area fail.
    const Fall faelle[] = {
        {"closed square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, true, 1, 1},
        {"open square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true, 1, 1},
        {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, true, 1, 1},
        {"open triangle", {{0, 0}, {3, 0}, {0, 3}}, true, 1, 1},
        {"right triangle", {{0, 0}, {6, 0}, {0, 3}}, true, 2, 1},
        {"shifted square", {{10, 20}, {14, 20}, {14, 22}, {10, 22}}, true, 12, 21},
        {"two points", {{0, 0}, {1, 1}}, false, 0, 0},
        {"one point", {{4, 4}}, false, 0, 0},
        {"three points, closed", {{0, 0}, {1, 0}, {0, 0}}, false, 0, 0},
        {"zero area", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, false, 0, 0},
        // First and last point within 1.5e-4: already closed, only three points.
        {"closed within 1.5e-4", {{0, 0}, {3, 3}, {1e-4, 0}}, false, 0, 0},
        {"open beyond 1.5e-4", {{0, 0}, {3, 3}, {2e-4, 0}}, true, 1 + 2e-4 / 3, 1},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        std::list<CXPunkt*> liste;
        std::vector<std::unique_ptr<CXPunkt>> besitz;
        for (const auto& [x, y] : f.punkte)
        {
            besitz.push_back(std::make_unique<CXPunkt>(x, y));
            liste.push_back(besitz.back().get());
        }
        // The pointer list is copied before the call so the test can see that the list comes back
        // with the same pointers in the same order.
        const std::list<CXPunkt*> vorher = liste;
        CXPunkt schwerpunkt = Markiert();
        EXPECT_EQ(FlaechenSchwerpunkt(&liste, &schwerpunkt), f.ergebnis);
        EXPECT_EQ(liste, vorher); // the temporary closing point is gone again
        if (f.ergebnis)
        {
            ErwartePunkt(schwerpunkt, f.x, f.y, 1e-12, "centroid");
            EXPECT_TRUE(schwerpunkt.sName.IsEmpty());
        }
        else
        {
            ErwarteUnberuehrt(schwerpunkt);
        }
    }

    // An empty list and a null list both fail without writing the marked output.
    std::list<CXPunkt*> leer;
    CXPunkt p = Markiert();
    EXPECT_FALSE(FlaechenSchwerpunkt(&leer, &p));
    EXPECT_FALSE(FlaechenSchwerpunkt(nullptr, &p));
    ErwarteUnberuehrt(p);
    Liste quadrat({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    // A null output is allowed: the call still reports success and the square keeps its 4 points.
    EXPECT_TRUE(FlaechenSchwerpunkt(&quadrat.punkte, nullptr));
    EXPECT_EQ(quadrat.punkte.size(), 4u);
}

// ------------------------------------------------------------ circumcircle

TEST(GeometrieTest, UmkreisDreiPunkteTable)
{
    struct Fall
    {
        const char* name;
        CXPunkt p1, p2, p3;
        bool ergebnis;
        double mx, my, r;
    };
    // Circle with centre (30, 40) and radius 50; aufKreis gives its point at angle w.
    const double R = 50.0, MX = 30.0, MY = 40.0;
    auto aufKreis = [&](double w) { return CXPunkt(MX + R * std::cos(w), MY + R * std::sin(w)); };
    // p1, p2, p3 symmetric on a circle about the origin whose chord midpoints
    // lie dist from the centre: only the bisector from p1 points inwards, so
    // the centre is found only within its 100-unit segment.
    auto symmetrisch = [](double dist, int i)
    {
        // Adjacent points are phi = 60 degrees apart on a circle of radius r = dist / cos(30
        // degrees), so each chord midpoint lies r cos(phi/2) = dist from the origin, which is the
        // circumcentre.
        const double phi = gdPi / 3, r = dist / std::cos(phi / 2), w = 0.7 + (i - 1) * phi;
        return CXPunkt(r * std::cos(w), r * std::sin(w));
    };
    // The circumradius of the symmetric points for dist 100.0005.
    const double rNah = 100.0005 / std::cos(gdPi / 6);
    // The bisector limit lies between the last two cases: with midpoints 100.0005 from the centre
    // it is found, while 100.002 fails. In "right angle" the hypotenuse from (0, 0) to (2, 0) is a
    // diameter, so the centre is (1, 0) with radius 1.
    const Fall faelle[] = {
        {"right angle", CXPunkt(0.0, 0.0), CXPunkt(1.0, 1.0), CXPunkt(2.0, 0.0), true, 1, 0, 1},
        {"general", aufKreis(0.3), aufKreis(1.2), aufKreis(2.0), true, MX, MY, R},
        {"p1 and p2 share y", CXPunkt(0.0, 0.0), CXPunkt(1.0, 0.0), CXPunkt(2.0, 1.0), false, 0, 0, 0},
        {"p2 and p3 share x", CXPunkt(0.0, 0.0), CXPunkt(1.0, 1.0), CXPunkt(1.0, 2.0), false, 0, 0, 0},
        {"centre beyond both bisector segments", CXPunkt(0.0, 0.0), CXPunkt(100.0, 1.0), CXPunkt(200.0, 0.0), false, 0,
         0, 0},
        {"collinear", CXPunkt(0.0, 0.0), CXPunkt(1.0, 1.0), CXPunkt(2.0, 2.0), false, 0, 0, 0},
        {"centre at 100.0005 on one bisector", symmetrisch(100.0005, 0), symmetrisch(100.0005, 1),
         symmetrisch(100.0005, 2), true, 0, 0, rNah},
        {"centre at 100.002 on one bisector", symmetrisch(100.002, 0), symmetrisch(100.002, 1), symmetrisch(100.002, 2),
         false, 0, 0, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXPunkt zentrum = Markiert();
        // z = 5 and a radius of -1 make any write visible; on failure both the centre (with z and
        // dRadius) and the radius are expected to be zeroed.
        zentrum.SetzeZ(5.0);
        double radius = -1.0;
        EXPECT_EQ(UmkreisDreiPunkte(f.p1, f.p2, f.p3, &zentrum, &radius), f.ergebnis);
        ErwartePunkt(zentrum, f.mx, f.my, 1e-9, "centre");
        EXPECT_NEAR(radius, f.r, 1e-9);
        EXPECT_TRUE(zentrum.sName.IsEmpty());
        if (f.ergebnis)
        {
            // On success the circle's radius is also stored in the centre point's dRadius.
            EXPECT_NEAR(zentrum.dRadius, f.r, 1e-9);
        }
        else
        {
            EXPECT_EQ(zentrum.dZ, 0.0);
            EXPECT_EQ(zentrum.dRadius, 0.0);
        }
    }

    // Without a centre output nothing is written.
    double radius = -1.0;
    // These are the failing "p1 and p2 share y" points; unlike the table case with a centre, the
    // radius is left at -1 instead of zeroed.
    EXPECT_FALSE(UmkreisDreiPunkte(CXPunkt(0.0, 0.0), CXPunkt(1.0, 0.0), CXPunkt(2.0, 1.0), nullptr, &radius));
    EXPECT_EQ(radius, -1.0);
}

// ------------------------------------------------------------ orbit ellipse

namespace
{
// Point of the ellipse with centre (0, 0), semi-axes 5 and 3 at parameter t,
// with the tangent direction in dDrehung.
CXPunkt EllipsenPunkt(double t, double zusatzDrehung = 0.0)
{
    // Semi-axes 5 and 3 give c = sqrt(25 - 9) = 4, foci (-4, 0) and (4, 0), and eccentricity 4 / 5
    // = 0.8.
    CXPunkt p(5.0 * std::cos(t), 3.0 * std::sin(t));
    // The tangent is the derivative (-5 sin t, 3 cos t), given to atan2 as (y, x); an extra
    // rotation of pi reverses it.
    p.dDrehung = NormiereWinkel(std::atan2(3.0 * std::cos(t), -5.0 * std::sin(t)) + zusatzDrehung);
    return p;
}

struct Bahn
{
    // Every output starts at 11 or as a marked point, so a field left unwritten would show.
    CXPunkt zentrum = Markiert();
    CXPunkt f2 = Markiert();
    double a = 11, b = 11, c = 11, e = 11, achse = 11;
};
} // namespace

TEST(GeometrieTest, BahnEllipseAusTangentenFindsTheOrbit)
{
    const CXPunkt F1(-4.0, 0.0);
    // Either orientation of the tangents gives the same orbit.
    for (double umkehr : {0.0, gdPi})
    {
        SCOPED_TRACE(umkehr);
        Bahn bahn;
        ASSERT_TRUE(BahnEllipseAusTangenten(F1, EllipsenPunkt(1.0, umkehr), EllipsenPunkt(2.2, umkehr), &bahn.zentrum,
                                            &bahn.a, &bahn.b, &bahn.f2, &bahn.c, &bahn.e, &bahn.achse, 0));
        ErwartePunkt(bahn.f2, 4.0, 0.0, 1e-9, "second focus");
        ErwartePunkt(bahn.zentrum, 0.0, 0.0, 1e-9, "centre");
        EXPECT_TRUE(bahn.zentrum.sName.IsEmpty());
        EXPECT_TRUE(bahn.f2.sName.IsEmpty());
        EXPECT_NEAR(bahn.a, 5.0, 1e-9);
        EXPECT_NEAR(bahn.b, 3.0, 1e-9);
        EXPECT_NEAR(bahn.c, 4.0, 1e-9);
        EXPECT_NEAR(bahn.e, 0.8, 1e-9);
        EXPECT_NEAR(WinkelDifferenzPi(bahn.achse, 0.0), 0.0, 1e-9);
    }
}

TEST(GeometrieTest, BahnEllipseAusTangentenMode1AveragesAAndC)
{
    const CXPunkt F1(-4.0, 0.0);
    struct Fall
    {
        unsigned char modus;
        double aVorher, cVorher;
        double a, c;
    };
    // Mode 1 averages with the previous values: a = (7 + 5) / 2 = 6, c = (2 + 4) / 2 = 3. A
    // previous a of 0 and a previous c of -1 are not averaged, so 5 and 4 are kept. Mode 0 ignores
    // the previous values.
    const Fall faelle[] = {
        {1, 7.0, 2.0, 6.0, 3.0},
        {1, 0.0, 2.0, 5.0, 3.0}, // a without a previous value
        {1, 7.0, -1.0, 6.0, 4.0},
        {0, 7.0, 2.0, 5.0, 4.0},
    };
    for (const Fall& f : faelle)
    {
        Bahn bahn;
        bahn.a = f.aVorher;
        bahn.c = f.cVorher;
        ASSERT_TRUE(BahnEllipseAusTangenten(F1, EllipsenPunkt(1.0), EllipsenPunkt(2.2), &bahn.zentrum, &bahn.a, &bahn.b,
                                            &bahn.f2, &bahn.c, &bahn.e, &bahn.achse, f.modus));
        EXPECT_NEAR(bahn.a, f.a, 1e-9);
        EXPECT_NEAR(bahn.c, f.c, 1e-9);
        EXPECT_NEAR(bahn.e, f.c / f.a, 1e-9);
        // e and b follow from the averaged a and c, not from the fitted ellipse alone.
        EXPECT_NEAR(bahn.b, std::sqrt(f.a * f.a - f.c * f.c), 1e-9);
        // The centre lies c from F1 along the axis.
        ErwartePunkt(bahn.zentrum, -4.0 + f.c, 0.0, 1e-9, "centre");
    }
    // Mode 1 without in/out pointers still works.
    EXPECT_TRUE(BahnEllipseAusTangenten(F1, EllipsenPunkt(1.0), EllipsenPunkt(2.2), nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, 1));
}

TEST(GeometrieTest, BahnEllipseAusTangentenFindsSecondFociFarFromThePoints)
{
    // Ellipses with centre (0, 0) and focus F1 = (-c, 0); P2 at parameter 2.5.
    // The second focus lies 2a - r from each point: for the large,
    // nearly circular orbits of a solar system thousands of units away.
    struct Fall
    {
        const char* name;
        double a, b, t1;
    };
    // In the first case c = 80 and P1 lies near (0, 60), about 100 from each focus.
    const Fall faelle[] = {
        {"focus about 100 from P1", 100.0, 60.0, std::acos(-0.0005 / 80.0)},
        {"focus 164 from P2", 100.0, 60.0, 0.3},
        {"orbit of radius 5000, e 0.05", 5000.0, 5000.0 * std::sqrt(1.0 - 0.0025), 1.0},
        {"orbit of radius 60000, e 0.01", 60000.0, 60000.0 * std::sqrt(1.0 - 0.0001), 4.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        auto punkt = [&](double t)
        {
            CXPunkt p(f.a * std::cos(t), f.b * std::sin(t));
            p.dDrehung = NormiereWinkel(std::atan2(f.b * std::cos(t), -f.a * std::sin(t)));
            return p;
        };
        const double c = std::sqrt(f.a * f.a - f.b * f.b);
        Bahn bahn;
        ASSERT_TRUE(BahnEllipseAusTangenten(CXPunkt(-c, 0.0), punkt(f.t1), punkt(2.5), &bahn.zentrum, &bahn.a, &bahn.b,
                                            &bahn.f2, &bahn.c, &bahn.e, &bahn.achse, 0));
        // The tolerance grows with a; b gets a looser bound because it is computed from a and c.
        const double tol = 1e-9 * f.a;
        ErwartePunkt(bahn.f2, c, 0.0, tol, "second focus");
        ErwartePunkt(bahn.zentrum, 0.0, 0.0, tol, "centre");
        EXPECT_NEAR(bahn.a, f.a, tol);
        EXPECT_NEAR(bahn.b, f.b, 1e-6 * f.a);
        EXPECT_NEAR(bahn.c, c, tol);
        EXPECT_NEAR(bahn.e, c / f.a, 1e-9);
    }
}

TEST(GeometrieTest, BahnEllipseAusTangentenFailuresZeroEveryOutput)
{
    struct Fall
    {
        const char* name;
        CXPunkt F1, P1, P2;
    };
    // Both points share y = 2, and gleichesX1/gleichesX2 share x = 1, giving the common horizontal
    // and vertical lines of the first two cases.
    CXPunkt gleichesY1(1.0, 2.0), gleichesY2(3.0, 2.0);
    gleichesY1.dDrehung = 1.0;
    gleichesY2.dDrehung = 2.0;
    CXPunkt gleichesX1(1.0, 2.0), gleichesX2(1.0, -2.0);
    // Points of the right branch of the hyperbola x^2/9 - y^2/16 = 1 with
    // its inner focus (5, 0): the reflected rays point away from the other
    // focus, so the lines cross behind both points.
    auto hyperbel = [](double t)
    {
        CXPunkt p(3.0 * std::cosh(t), 4.0 * std::sinh(t));
        // The tangent of the hyperbola is the derivative (3 sinh t, 4 cosh t), given to atan2 as
        // (y, x).
        p.dDrehung = NormiereWinkel(std::atan2(4.0 * std::cosh(t), 3.0 * std::sinh(t)));
        return p;
    };
    const Fall faelle[] = {
        {"common horizontal line", CXPunkt(-4.0, 0.0), gleichesY1, gleichesY2},
        {"common vertical line", CXPunkt(-4.0, 0.0), gleichesX1, gleichesX2},
        {"second focus behind the points", CXPunkt(5.0, 0.0), hyperbel(0.5), hyperbel(-0.7)},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        Bahn bahn;
        // z = 3 shows that a failure also resets the centre's z.
        bahn.zentrum.SetzeZ(3.0);
        EXPECT_FALSE(BahnEllipseAusTangenten(f.F1, f.P1, f.P2, &bahn.zentrum, &bahn.a, &bahn.b, &bahn.f2, &bahn.c,
                                             &bahn.e, &bahn.achse, 1));
        // Tolerance 0: every output must be exactly zero, including the integer coordinates
        // checked through Runde.
        ErwartePunkt(bahn.zentrum, 0.0, 0.0, 0.0, "centre");
        EXPECT_EQ(bahn.zentrum.dZ, 0.0);
        EXPECT_TRUE(bahn.zentrum.sName.IsEmpty());
        ErwartePunkt(bahn.f2, 0.0, 0.0, 0.0, "second focus");
        EXPECT_EQ(bahn.a, 0.0);
        EXPECT_EQ(bahn.b, 0.0);
        EXPECT_EQ(bahn.c, 0.0);
        EXPECT_EQ(bahn.e, 0.0);
        EXPECT_EQ(bahn.achse, 0.0);
    }
}
