/*
 * Angle and numeric helpers in radians. Angles are folded into [0, 2π] or (-π, π], and angle
 * differences build on the [0, 2π] form. Sine and cosine snap to an exact 0 within 1e-9 of the
 * angles where they vanish. Beside these sit sums, a straight-line interpolation, Simpson means of
 * sqrt(1 - (t/R)²) and the sum of two polar vectors.
 */
#include "foundation/Mathe.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace
{
// value lies strictly within e of c.
bool StriktNahe(double value, double c, double e) { return value + e > c && value - e < c; }

// Whole turns in abs(a) as an int32; 0 when the count does not fit, so that
// such angles stay unreduced.
int GanzeUmdrehungen(double a)
{
    // A NaN quotient, or one beyond INT_MAX, fails the comparison and gives 0, which callers treat
    // as no reduction.
    const double q = std::trunc(std::fabs(a) / gdZweiPi);
    if (!(q <= static_cast<double>(INT_MAX)))
        return 0;
    return static_cast<int>(q);
}

int Quadrant(double w)
{
    // Expects w in [0, 2π]; each quarter includes its upper bound, so π/2 counts as quadrant 1.
    if (w > gdPiDreiHalbe)
        return 4;
    if (w > gdPi)
        return 3;
    if (w > gdPiHalbe)
        return 2;
    return 1;
}

double KreisFunktion(double t, double R)
{
    const double q = t / R;
    return std::sqrt(1.0 - q * q);
}
} // namespace

int GanzTeil(const double& x)
{
    // NaN gives 0; out-of-range values saturate at INT_MIN or INT_MAX.
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

double CosExakt(const double& winkel)
{
    // Compares the raw argument without folding it, so -π/2 is not snapped and goes to std::cos.
    if (StriktNahe(winkel, gdPiHalbe, 1e-9) || StriktNahe(winkel, gdPiDreiHalbe, 1e-9))
        return 0.0;
    return std::cos(winkel);
}

double SinExakt(const double& winkel)
{
    if (StriktNahe(winkel, 0.0, 1e-9) || StriktNahe(winkel, gdPi, 1e-9) || StriktNahe(winkel, gdZweiPi, 1e-9))
        return 0.0;
    return std::sin(winkel);
}

void SinCosExakt(const double& winkel, double& dSin, double& dCos)
{
    // Both from the same argument: the compiler takes them from one sincos.
    dSin = std::sin(winkel);
    dCos = std::cos(winkel);
    if (StriktNahe(winkel, 0.0, 1e-9) || StriktNahe(winkel, gdPi, 1e-9) || StriktNahe(winkel, gdZweiPi, 1e-9))
        dSin = 0.0;
    if (StriktNahe(winkel, gdPiHalbe, 1e-9) || StriktNahe(winkel, gdPiDreiHalbe, 1e-9))
        dCos = 0.0;
}

double NormiereWinkel(const double& a)
{
    double w = a;
    // Example: -7 lies below -2π; one whole turn brings it to -0.717, and adding 2π returns 5.566.
    if (w < 0)
    {
        if (w < -gdZweiPi)
        {
            const int k = GanzeUmdrehungen(w);
            if (k > 0)
                w = w + k * gdZweiPi;
        }
        return w + gdZweiPi;
    }
    // Example: 7 holds one whole turn and returns 0.717; exactly 2π is kept.
    if (w > gdZweiPi)
    {
        const int k = GanzeUmdrehungen(w);
        if (k > 0)
            return w - k * gdZweiPi;
    }
    return w;
}

double NormiereWinkelPi(const double& a)
{
    double w = a;
    if (w < 0)
    {
        if (w < -gdZweiPi)
        {
            const int k = GanzeUmdrehungen(w);
            if (k > 0)
                w = w + k * gdZweiPi;
        }
        if (w < -gdPi)
            return w + gdZweiPi;
        return w;
    }
    if (w > gdZweiPi)
    {
        const int k = GanzeUmdrehungen(w);
        if (k > 0)
            w = w - k * gdZweiPi;
    }
    // Folds (π, 2π] downward: 4 returns 4 - 2π = -2.283, while π itself stays.
    if (w > gdPi)
        return w - gdZweiPi;
    return w;
}

double WinkelVonVektor(const double& dy, const double& dx) { return NormiereWinkel(std::atan2(dy, dx)); }

double WinkelVonVektorPi(const double& dy, const double& dx) { return NormiereWinkelPi(std::atan2(dy, dx)); }

double WinkelDifferenz(const double& a, const double& b)
{
    double wa = NormiereWinkel(a);
    const double wb = NormiereWinkel(b);
    // When a sits in a lower quadrant than b, it lies past b across 0, so it is lifted one turn.
    // Example: a = 0.1, b = 6.2 gives e = 0.183.
    if (Quadrant(wa) < Quadrant(wb))
        wa += gdZweiPi;
    const double e = wa - wb;
    // Snapping a tiny e to 0 stops equal angles from coming out near 2π through the branch below.
    if (StriktNahe(e, 0.0, 1e-14))
        return 0.0;
    if (e < 0)
        return e + gdZweiPi;
    return e;
}

double WinkelDifferenzPi(const double& a, const double& b)
{
    const double e = WinkelDifferenz(a, b);
    if (e > gdPi)
        return e - gdZweiPi;
    return e;
}

bool IstFastGleich(double a, double b, double eps) { return a - eps < b && b < a + eps; }

double HarmonischeSumme(int n)
{
    double summe = 0.0;
    // Adds from the smallest term upward, which limits rounding; n below 2 gives 1. Example: n = 3
    // gives 1/3 + 1/2 + 1 = 1.8333.
    for (int k = n; k >= 2; --k)
        summe += 1.0 / k;
    return summe + 1.0;
}

double SummeKehrQuadrate(int n)
{
    double summe = 0.0;
    for (int k = n; k >= 2; --k)
    {
        const double dk = k;
        summe += 1.0 / (dk * dk);
    }
    return summe + 1.0;
}

double InterpoliereLinear(double x, double x0, double y0, double x1, double y1)
{
    double s = 0.0;
    // Equal x0 and x1 leave the slope at 0, so the result is y0.
    if (std::fabs(x1 - x0) > 0)
        s = (y1 - y0) / (x1 - x0);
    return (y0 - s * x0) + s * x;
}

double SimpsonKreisMittel(int n, const double& oben, const double& unten, const double& R)
{
    // Composite Simpson needs an even count of at least 2; any other count, or a zero width, gives
    // 0.
    if (n < 2 || n % 2 != 0)
        return 0.0;
    const double h = (oben - unten) / n;
    if (!(std::fabs(h) > 0))
        return 0.0;

    // Sample points are capped at R, where the circle function is 0, rather than running past it
    // into NaN.
    double t = std::min(unten, R);
    double summe = KreisFunktion(t, R);
    for (int i = 1; i <= n; ++i)
    {
        t = std::min(t + h, R);
        // Weights run 1, 4, 2, 4, ..., 4, 1. Dividing the Simpson integral by n*h, the interval
        // length, gives the mean value.
        const double gewicht = (i == n) ? 1.0 : ((i % 2 == 1) ? 4.0 : 2.0);
        summe += gewicht * KreisFunktion(t, R);
    }
    return summe * (h / 3.0) / (n * h);
}

double SimpsonKreisMittelZweiWurzel(const double& oben, const double& unten, const double& R)
{
    // Simpson with n = 2 is (f(u) + 4 f(m) + f(v)) / 6. About m, with
    // H = u - v, that is f(m) + f''(m) H^2 / 24 + f''''(m) H^4 / 1152 + ...,
    // f'' = -1 / (R^2 f^3) and |f''''| = 3 (R^2 + 4 m^2) / (R^6 f^7). Within
    // the bounds below (f(m) >= 0.866) the H^4 term is under
    // 0.015 (H/R)^4 <= 1.5e-18.
    const double H = oben - unten;
    const double m = unten + 0.5 * H;
    const double aR = std::fabs(R);
    // Outside a narrow interval near the centre, or at zero width, the plain three-point rule is
    // used.
    if (!(std::fabs(H) < 1e-4 * aR && std::fabs(m) <= 0.5 * aR) || H == 0.0)
        return SimpsonKreisMittel(2, oben, unten, R);
    const double fm = KreisFunktion(m, R);
    return fm - H * H / (24.0 * R * R * fm * fm * fm);
}

bool AddierePolarVektoren(const double& laenge1, const double& winkel1, const double& laenge2, const double& winkel2,
                          double* laenge, double* winkel)
{
    // Always returns true. The snapping cosine and sine let axis-aligned angles add without
    // residues such as cos(π/2) ≈ 6e-17.
    const double x = laenge2 * CosExakt(winkel2) + laenge1 * CosExakt(winkel1);
    const double y = laenge2 * SinExakt(winkel2) + laenge1 * SinExakt(winkel1);
    if (laenge)
        *laenge = std::hypot(std::fabs(x), std::fabs(y));
    if (winkel)
        *winkel = NormiereWinkel(std::atan2(y, x));
    return true;
}
