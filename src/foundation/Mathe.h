#pragma once
// Shared math and angle helpers: the integer mirror of a coordinate, exact-zero
// trigonometry on the axes, angle normalisation and differences, partial sums,
// linear interpolation, a Simpson mean and polar vector addition.
// Angles are radians from +x towards +y.

inline constexpr double gdPiHalbe = 1.5707963267948966;
inline constexpr double gdPi = 3.141592653589793;
inline constexpr double gdPiDreiHalbe = 4.71238898038469;
inline constexpr double gdZweiPi = 6.283185307179586;

#include <climits>
#include <cmath>

// Length of the vector (x, y) as sqrt(x^2 + y^2): the same as hypot up to
// rounding and far cheaper, for values far from overflow and underflow, as
// speeds and velocity changes are.
inline double VektorLaenge(const double& x, const double& y) { return std::sqrt(x * x + y * y); }

// Integer mirror of a coordinate: the magnitude goes up when its fraction
// exceeds 0.495, then the sign is restored. NaN gives 0; magnitudes beyond
// the int range saturate at INT_MIN / INT_MAX. Inline: every point made or
// moved rounds its coordinates.
inline int Runde(const double& x)
{
    const double m = std::fabs(x);
    // Also false for NaN.
    if (!(m < 2147483648.0))
        return std::isnan(x) ? 0 : (x < 0 ? INT_MIN : INT_MAX);
    // Below 2^31 the truncation is the floor and the fraction exact.
    long long k = static_cast<long long>(m);
    if (m - static_cast<double>(k) > 0.495)
        ++k;
    if (k > INT_MAX)
        return x < 0 ? INT_MIN : INT_MAX;
    return static_cast<int>(x < 0 ? -k : k);
}
// Truncation toward zero. NaN gives 0; values beyond the int range saturate
// at INT_MIN / INT_MAX, so no cast is ever undefined.
int GanzTeil(const double& x);

// cos(winkel), but exactly 0 strictly within 1e-9 of pi/2 and 3pi/2.
double CosExakt(const double& winkel);
// sin(winkel), but exactly 0 strictly within 1e-9 of 0, pi and 2pi.
double SinExakt(const double& winkel);
// SinExakt and CosExakt of one angle in one go, to the last bit the same.
void SinCosExakt(const double& winkel, double& dSin, double& dCos);

// Whole turns removed, result in [0, 2pi].
double NormiereWinkel(const double& a);
// Whole turns removed, result in [-pi, pi].
double NormiereWinkelPi(const double& a);
// atan2(dy, dx) in [0, 2pi] and in [-pi, pi].
double WinkelVonVektor(const double& dy, const double& dx);
double WinkelVonVektorPi(const double& dy, const double& dx);
// Counter-clockwise turn from b to a, in [0, 2pi].
double WinkelDifferenz(const double& a, const double& b);
// The same turn in (-pi, pi].
double WinkelDifferenzPi(const double& a, const double& b);

// a - eps < b < a + eps, both strict.
bool IstFastGleich(double a, double b, double eps);

// 1 + 1/2 + ... + 1/n, and 1 + 1/2^2 + ... + 1/n^2; 1 when n < 2.
double HarmonischeSumme(int n);
double SummeKehrQuadrate(int n);

// The line through (x0, y0) and (x1, y1) at x, extrapolated; y0 when x0 == x1.
double InterpoliereLinear(double x, double x0, double y0, double x1, double y1);

// Mean of sqrt(1 - (t/R)^2) over t in [unten, oben] by Simpson's rule with n
// intervals (n even, 2..12 in use); samples are clamped to at most R.
// Zero width gives 0; an odd or non-positive n gives 0 as well.
double SimpsonKreisMittel(int n, const double& oben, const double& unten, const double& R);
// The same with n = 2. Over a tiny interval (|oben - unten| below 1e-4 R,
// midpoint within R / 2) it is taken from the series of that Simpson value
// about the midpoint m, f(m) - (oben - unten)^2 / (24 R^2 f(m)^3) with
// f(t) = sqrt(1 - (t/R)^2): the dropped terms stay below 1.5e-18, far under
// the rounding of the sum, for one square root instead of three. With m
// within R / 100 f(m) and 1 / f(m)^3 come from their power series in
// (m/R)^2 as well (dropped terms below 3e-22), with no root at all.
// SimpsonKreisMittelZwei beyond its power-series range: the series with
// the root, or the Simpson sum.
double SimpsonKreisMittelZweiWurzel(const double& oben, const double& unten, const double& R);
inline double SimpsonKreisMittelZwei(const double& oben, const double& unten, const double& R)
{
    const double k = 1.0 / R;
    const double H = oben - unten;
    const double h = H * k;
    const double x = (unten + 0.5 * H) * k;
    const double x2 = x * x;
    if (!(std::fabs(h) < 1e-4 && x2 <= 1e-4) || H == 0.0)
        return SimpsonKreisMittelZweiWurzel(oben, unten, R);
    // sqrt(1 - t) = 1 - t/2 - t^2/8 - t^3/16 - 5 t^4/128 - ...,
    // (1 - t)^(-3/2) = 1 + 3 t/2 + 15 t^2/8 + ...
    const double f = 1.0 - x2 * (0.5 + x2 * (0.125 + x2 * (0.0625 + x2 * 0.0390625)));
    const double g = 1.0 + x2 * (1.5 + x2 * 1.875);
    return f - h * h * (1.0 / 24.0) * g;
}

// Sum of two vectors given as length and angle; each result is written when
// its pointer is given. Always true.
bool AddierePolarVektoren(const double& laenge1, const double& winkel1, const double& laenge2, const double& winkel2,
                          double* laenge, double* winkel);
