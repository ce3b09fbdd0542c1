/*
 * Table-driven checks of the math helpers: clamped rounding to int, sine and cosine that give
 * exact zeros near the axes, angle normalisation, angle differences, partial sums, linear
 * interpolation, a Simpson mean over a circle and the addition of polar vectors. Most rows compare
 * within a tolerance suited to the value. Where the helpers promise an exact result, such as zeros
 * at the axes, equal angles or the clamped int, the test compares with EXPECT_EQ.
 */
#include "foundation/Mathe.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace
{
// Short aliases for the library's own constants, so the tables compare against the very values the
// helpers use.
constexpr double PI = gdPi;
constexpr double ZWEI_PI = gdZweiPi;
} // namespace

TEST(MatheTest, RundeTable)
{
    struct Fall
    {
        double x;
        int erwartet;
    };
    // The cut between rounding down and rounding up is not at .5 for every magnitude: 0.495 gives
    // 0, 1.495 and 2.495 give 2 and 3, but 10.495 gives 10. Negative halves go away from zero
    // (-1.5 gives -2). Values beyond the int range, including infinities, clamp to INT_MAX or
    // INT_MIN, and NaN gives 0.
    const Fall faelle[] = {
        {0.0, 0},
        {-0.0, 0},
        {0.495, 0},
        {0.496, 1},
        {-0.3, 0},
        {-0.496, -1},
        {-1.2, -1},
        {-1.5, -2},
        {1.495, 2},
        {2.495, 3},
        {10.495, 10},
        {-2.5, -3},
        {3.0, 3},
        {-3.0, -3},
        {2.4, 2},
        {2147483647.0, INT_MAX},
        {-2147483648.0, INT_MIN},
        {2147483646.6, INT_MAX},
        {2147483647.7, INT_MAX},
        {-2147483647.7, INT_MIN},
        {-2147483646.6, -2147483647},
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Runde(f.x), f.erwartet) << "x = " << f.x;
}

TEST(MatheTest, ExactTrigonometryNearTheAxes)
{
    struct Fall
    {
        bool cosinus;
        double winkel;
        bool exaktNull;
    };
    // Cosine snaps to 0.0 within about 1e-9 of pi/2 or 3pi/2, and sine within about 1e-9 of 0, pi
    // or 2pi: 5e-10 and 9.9e-10 off still snap, but 2e-9 off does not. Every other angle must
    // equal the library value bit for bit, and -pi/2 and -pi are not snapped.
    const Fall faelle[] = {
        {true, gdPiHalbe, true},
        {true, gdPiHalbe + 5e-10, true},
        {true, gdPiHalbe - 9.9e-10, true},
        {true, gdPiHalbe + 2e-9, false},
        {true, gdPiDreiHalbe, true},
        {true, gdPiDreiHalbe - 5e-10, true},
        {true, -gdPiHalbe, false},
        {true, 0.0, false},
        {false, 0.0, true},
        {false, 5e-10, true},
        {false, -5e-10, true},
        {false, PI, true},
        {false, PI + 5e-10, true},
        {false, ZWEI_PI - 5e-10, true},
        {false, ZWEI_PI, true},
        {false, 2e-9, false},
        {false, -PI, false},
        {false, gdPiHalbe, false},
    };
    for (const Fall& f : faelle)
    {
        const double wert = f.cosinus ? CosExakt(f.winkel) : SinExakt(f.winkel);
        const double bibliothek = f.cosinus ? std::cos(f.winkel) : std::sin(f.winkel);
        if (f.exaktNull)
            EXPECT_EQ(wert, 0.0) << (f.cosinus ? "cos " : "sin ") << f.winkel;
        else
            EXPECT_EQ(wert, bibliothek) << (f.cosinus ? "cos " : "sin ") << f.winkel;
        // Both outputs start at 1.0, so a call that leaves one unwritten fails the check below.
        double s = 1.0, c = 1.0;
        SinCosExakt(f.winkel, s, c);
        EXPECT_EQ(f.cosinus ? c : s, wert) << "both at once " << f.winkel;
    }
    // Both at once give the single values to the last bit, over every
    // range of angles the bodies use and beyond.
    for (int i = -200000; i <= 200000; ++i)
    {
        // The step of about 1.23e-4 covers roughly ±24.7 radians, and the second angle, times 997,
        // covers roughly ±24600. The (i % 7) * 1e-11 jitter moves some angles slightly off the
        // regular grid.
        const double w = i * 1.2345678901e-4 + (i % 7) * 1e-11;
        for (const double winkel : {w, w * 997.0})
        {
            double s = 0.0, c = 0.0;
            SinCosExakt(winkel, s, c);
            // ASSERT stops at the first mismatch, so a broken case cannot flood the output over
            // 800002 checks.
            ASSERT_EQ(s, SinExakt(winkel)) << winkel;
            ASSERT_EQ(c, CosExakt(winkel)) << winkel;
        }
    }
    // The library value at -pi/2 is tiny but not zero: the angle is not
    // normalised first.
    EXPECT_NE(CosExakt(-gdPiHalbe), 0.0);
}

TEST(MatheTest, NormiereWinkelTable)
{
    struct Fall
    {
        double a;
        double erwartet;
        double toleranz;
    };
    // Results lie in [0, 2π], with the end depending on the input: 2π stays 2π and -4π gives 2π,
    // while -2π and 4π give 0. Reducing 7π and 5π leaves rounding, hence the 1e-12 tolerance.
    const Fall faelle[] = {
        {0.0, 0.0, 0.0},
        {1.0, 1.0, 0.0},
        {-gdPiHalbe, gdPiDreiHalbe, 1e-15},
        {7 * PI, PI, 1e-12},
        {5 * PI, PI, 1e-12},
        {ZWEI_PI, ZWEI_PI, 0.0},
        {-ZWEI_PI, 0.0, 0.0},
        {-2 * ZWEI_PI, ZWEI_PI, 0.0},
        {-ZWEI_PI - 1.0, ZWEI_PI - 1.0, 1e-12},
        {-7 * ZWEI_PI - 0.5, ZWEI_PI - 0.5, 1e-12},
        {2 * ZWEI_PI, 0.0, 0.0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(NormiereWinkel(f.a), f.erwartet, f.toleranz) << "a = " << f.a;

    // A negative angle never comes back unchanged; huge counts stay unreduced.
    EXPECT_GE(NormiereWinkel(-1e-300), 0.0);
    EXPECT_EQ(NormiereWinkel(1e20), 1e20);
    EXPECT_TRUE(std::isnan(NormiereWinkel(std::numeric_limits<double>::quiet_NaN())));
}

TEST(MatheTest, NormiereWinkelPiTable)
{
    struct Fall
    {
        double a;
        double erwartet;
        double toleranz;
    };
    // Results lie in [-π, π], and both ends come back as given: 3π/2 gives -π/2, and -2π gives 0.
    const Fall faelle[] = {
        {gdPiDreiHalbe, -gdPiHalbe, 1e-15},
        {-PI, -PI, 0.0},
        {PI, PI, 0.0},
        {-PI - 0.5, PI - 0.5, 1e-12},
        {-0.5, -0.5, 0.0},
        {0.5, 0.5, 0.0},
        {ZWEI_PI + 0.5, 0.5, 1e-12},
        {3 * ZWEI_PI - 0.5, -0.5, 1e-12},
        {-3 * ZWEI_PI - 0.5, -0.5, 1e-12},
        {-ZWEI_PI, 0.0, 0.0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(NormiereWinkelPi(f.a), f.erwartet, f.toleranz) << "a = " << f.a;
}

TEST(MatheTest, WinkelVonVektor)
{
    // The results match std::atan2 with the arguments in the given order: (-1, 0) gives -π/2,
    // which the full-turn variant lifts to 3π/2; (0, -1) gives π, and the zero vector gives 0.
    EXPECT_DOUBLE_EQ(WinkelVonVektor(-1.0, 0.0), gdPiDreiHalbe);
    EXPECT_DOUBLE_EQ(WinkelVonVektorPi(-1.0, 0.0), -gdPiHalbe);
    EXPECT_DOUBLE_EQ(WinkelVonVektor(1.0, 1.0), PI / 4);
    EXPECT_EQ(WinkelVonVektor(0.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(WinkelVonVektorPi(0.0, -1.0), PI);
}

TEST(MatheTest, WinkelDifferenzTable)
{
    struct Fall
    {
        double a, b;
        double erwartet;
        double erwartetPi;
    };
    // The difference a − b is normalised twice, once into a full turn and once into ±π. For a = 1
    // and b = 2 the difference of -1 becomes 2π − 1 and -1. The difference 2π stays 2π in the
    // full-turn form but gives 0 in the ±π form.
    const Fall faelle[] = {
        {0.1, ZWEI_PI - 0.1, 0.2, 0.2},
        {ZWEI_PI - 0.1, 0.1, ZWEI_PI - 0.2, -0.2},
        {ZWEI_PI, 0.0, ZWEI_PI, 0.0},
        {0.0, ZWEI_PI, 0.0, 0.0},
        {1.0, 2.0, ZWEI_PI - 1.0, -1.0},
        {2.0, 1.0, 1.0, 1.0},
        {PI, 0.0, PI, PI},
        {-0.1, 0.1, ZWEI_PI - 0.2, -0.2},
        {4.0, 3.5, 0.5, 0.5},
    };
    for (const Fall& f : faelle)
    {
        EXPECT_NEAR(WinkelDifferenz(f.a, f.b), f.erwartet, 1e-12) << f.a << " " << f.b;
        EXPECT_NEAR(WinkelDifferenzPi(f.a, f.b), f.erwartetPi, 1e-12) << f.a << " " << f.b;
    }
    // The same angle gives exactly 0, also when the normalisation rounds.
    for (double a : {0.0, 0.3, PI, 4.0, ZWEI_PI, -1.0, 20.0})
    {
        // Equal angles must give exactly 0.0, not a rounding residue, for every angle tried,
        // including negative ones and angles beyond a full turn.
        EXPECT_EQ(WinkelDifferenz(a, a), 0.0) << a;
        EXPECT_EQ(WinkelDifferenzPi(a, a), 0.0) << a;
    }
}

TEST(MatheTest, IstFastGleichIsStrict)
{
    // The comparison is strict: a difference equal to the tolerance is not close, so a tolerance
    // of 0 rejects even equal values.
    EXPECT_FALSE(IstFastGleich(1.0, 1.0, 0.0));
    EXPECT_TRUE(IstFastGleich(1.0, 1.4, 0.5));
    EXPECT_FALSE(IstFastGleich(1.0, 1.5, 0.5));
    EXPECT_FALSE(IstFastGleich(1.0, 0.5, 0.5));
    EXPECT_TRUE(IstFastGleich(1.0, 0.6, 0.5));
}

TEST(MatheTest, PartialSums)
{
    struct Fall
    {
        int n;
        double harmonisch;
        double kehrQuadrate;
    };
    // Counts of 1 or below give just the first term, 1. For n = 4 the harmonic sum is 1 + 1/2 +
    // 1/3 + 1/4 = 25/12.
    const Fall faelle[] = {
        {-5, 1.0, 1.0},
        {0, 1.0, 1.0},
        {1, 1.0, 1.0},
        {2, 1.5, 1.25},
        {4, 25.0 / 12.0, 1.0 + 0.25 + 1.0 / 9.0 + 1.0 / 16.0},
    };
    for (const Fall& f : faelle)
    {
        EXPECT_DOUBLE_EQ(HarmonischeSumme(f.n), f.harmonisch) << f.n;
        EXPECT_DOUBLE_EQ(SummeKehrQuadrate(f.n), f.kehrQuadrate) << f.n;
    }
    // The sum of reciprocal squares tends to π²/6, and the tail past n = 100000 is about 1/n,
    // hence the 1e-5 tolerance.
    EXPECT_NEAR(SummeKehrQuadrate(100000), PI * PI / 6, 1e-5);
}

TEST(MatheTest, InterpoliereLinearTable)
{
    struct Fall
    {
        double x, x0, y0, x1, y1;
        double erwartet;
    };
    // The first row has slope (100−2)/(500−10) = 0.2, so x = 250 gives 2 + 240·0.2 = 50. When x0
    // equals x1 the result is y0 (9). With the points given right to left, (1 − 5)/(0 − 2) = 2 and
    // 5 + (1 − 2)·2 = 3.
    const Fall faelle[] = {
        {250, 10, 2, 500, 100, 50},  {7, 3, 9, 3, 1, 9},          {10, 10, 2, 500, 100, 2},
        {500, 10, 2, 500, 100, 100}, {990, 10, 2, 500, 100, 198}, // extrapolated, no clamping
        {0, 10, 2, 500, 100, 0},     {1, 2, 5, 0, 1, 3}, // points given right to left
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(InterpoliereLinear(f.x, f.x0, f.y0, f.x1, f.y1), f.erwartet, 1e-12) << f.x;
}

TEST(MatheTest, SimpsonKreisMittelTable)
{
    struct Fall
    {
        int n;
        double oben, unten, R;
        double erwartet;
        double toleranz;
    };
    // These values are Simpson's rule for the mean of √(1 − (v/R)²) between unten and oben. For n
    // = 2, R = 1 and the range from 0 to 1, the samples are 1, √0.75 and 0, giving (1 + 4·0.866 +
    // 0)/6 ≈ 0.74402. For n = 4 over ±0.5 the value is 0.9565.
    const Fall faelle[] = {
        {12, 1.0, 0.0, 1.0, 0.78263, 5e-6},
        {2, 1.0, 0.0, 1.0, 0.74402, 5e-6},
        {4, 0.5, -0.5, 1.0, 0.956501458331976, 1e-12},
        {6, 3.0, 3.0, 5.0, 0.0, 0.0}, // zero width
        {4, 9.0, 5.0, 5.0, 0.0, 0.0}, // every sample clamped to R
        {2, 0.0, 0.0, 1.0, 0.0, 0.0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(SimpsonKreisMittel(f.n, f.oben, f.unten, f.R), f.erwartet, f.toleranz)
            << "n " << f.n << " oben " << f.oben << " unten " << f.unten;

    // Small speeds against the limit: the mean tends to 1.
    EXPECT_NEAR(SimpsonKreisMittel(2, 1.0, 0.0, 1e6), 1.0, 1e-9);
    // A sample that reaches R counts as 0 there: more intervals, nearer pi/4.
    EXPECT_LT(std::fabs(SimpsonKreisMittel(12, 1.0, 0.0, 1.0) - PI / 4),
              std::fabs(SimpsonKreisMittel(2, 1.0, 0.0, 1.0) - PI / 4));
    // Unsupported counts give 0 instead of dividing by zero.
    EXPECT_EQ(SimpsonKreisMittel(0, 1.0, 0.0, 1.0), 0.0);
    // An odd count is unsupported and gives 0 just as a count of 0 does.
    EXPECT_EQ(SimpsonKreisMittel(3, 1.0, 0.0, 1.0), 0.0);
    // A NaN bound also gives 0 rather than NaN.
    EXPECT_EQ(SimpsonKreisMittel(2, std::numeric_limits<double>::quiet_NaN(), 0.0, 1.0), 0.0);
}

TEST(MatheTest, SimpsonKreisMittelZweiIsTheSimpsonSumToRounding)
{
    // Speeds against a light speed of 300: end speed u, start speed v.
    struct Fall
    {
        double u, v;
        bool bReihe; // within the series' range: the same value to rounding
    };
    const Fall faelle[] = {
        {0.5 + 1e-7, 0.5, true}, {2.9 - 1e-3, 2.9, true}, {0.02, 0.0, true},          {1.029, 1.0, true},
        {100.02, 100.0, true},   {150.0, 149.99, true},   {50.0 - 0.029, 50.0, true}, {-0.01, 0.01, true},
        {1.05, 1.0, false},      {160.001, 160.0, false}, {280.0, 279.999, false},    {3.0, 3.0, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "u " << f.u << " v " << f.v);
        // Two intervals of the general sum serve as the reference for the two-interval variant.
        const double simpson = SimpsonKreisMittel(2, f.u, f.v, 300.0);
        const double zwei = SimpsonKreisMittelZwei(f.u, f.v, 300.0);
        if (f.bReihe)
            // The H^2 term alone is up to 4e-10 here; a few units of the
            // last place are the sum's own rounding.
            EXPECT_NEAR(zwei, simpson, 4e-16);
        else
            EXPECT_EQ(zwei, simpson);
    }
}

TEST(MatheTest, AddierePolarVektorenTable)
{
    struct Fall
    {
        double l1, w1, l2, w2;
        double laenge, winkel;
    };
    // Results follow vector addition, with the angle kept in [0, 2π). Length 3 at angle 0 plus
    // length 4 at 3π/2 is (3, −4), which gives length 5 at angle 2π − atan2(4, 3). Two zero
    // vectors give 0 and 0 and still report success.
    const Fall faelle[] = {
        {1, 0, 1, gdPiHalbe, std::sqrt(2.0), PI / 4},
        {1, 0, 1, PI, 0.0, 0.0},
        {2, gdPiHalbe, 1, gdPiDreiHalbe, 1.0, gdPiHalbe},
        {3, 0, 4, gdPiDreiHalbe, 5.0, ZWEI_PI - std::atan2(4.0, 3.0)},
        {0, 0, 0, 0, 0.0, 0.0},
    };
    for (const Fall& f : faelle)
    {
        // Both outputs start at -1, so a result left unwritten shows up as a failure.
        double laenge = -1, winkel = -1;
        EXPECT_TRUE(AddierePolarVektoren(f.l1, f.w1, f.l2, f.w2, &laenge, &winkel));
        EXPECT_NEAR(laenge, f.laenge, 1e-12);
        EXPECT_NEAR(winkel, f.winkel, 1e-12);
    }
    // Opposite vectors cancel exactly thanks to the exact sine at pi.
    double laenge = -1, winkel = -1;
    // With the sine exact at π the y parts cancel to exactly 0.0, so the length is 0 and the angle
    // of the zero vector is 0.
    AddierePolarVektoren(1, 0, 1, PI, &laenge, &winkel);
    EXPECT_EQ(laenge, 0.0);
    EXPECT_EQ(winkel, 0.0);
    // Outputs are optional.
    EXPECT_TRUE(AddierePolarVektoren(1, 0, 1, 1, nullptr, nullptr));
    laenge = -1;
    EXPECT_TRUE(AddierePolarVektoren(1, 0, 1, 0, &laenge, nullptr));
    EXPECT_EQ(laenge, 2.0);
}
