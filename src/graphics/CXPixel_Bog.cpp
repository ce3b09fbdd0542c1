/*
 * Rasterises circles, the rows of axis-aligned ellipses and arcs into a draw collection, clipped
 * to the window. ZieheRundeZeilen is the shared row walker: it reads each row's half-width from
 * the square-root table, puts the row's two end pixels and the runs joining them to the previous
 * row's ends, and adds an interior span for the filled form or a dash phase per quarter for the
 * dashed one. The circle entries first skip circles that enclose the window, then pass on the
 * matching Rand kind. Arcs are traced by angle with exact sine and cosine, as chords through
 * ZeichneLinie or dots through SetzeMarke. Every loop adds its iterations to llSchritte.
 */
#include "graphics/CXPixel_Bog.h"

#include "foundation/Mathe.h"
#include "foundation/CXPkt.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Angle step of solid arcs: 2 degrees.
constexpr double kBogenSchritt = 0.03490658503988659;

// Truncation toward zero, saturated to the int range (NaN gives 0).
long long TruncSat(double v)
{
    // Checked first, because NaN fails both range comparisons below and casting it would be
    // undefined.
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return static_cast<long long>(v);
}

// Narrows sums such as the centre plus an offset, which can leave the int range even after
// TruncSat; e.g. INT_MAX + 10 becomes INT_MAX.
int AlsInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Phase of a dashed circle quarter: a dash of a + 1 pixels, a gap of b.
struct KreisPhase
{
    int a;
    int b;
    int p;
    bool An() const { return p >= 0 && p <= a; }
    void Weiter()
    {
        if (++p > a)
            p = -b;
    }
};
}

bool CXPixel_Bog::UmschliesstFenster(const double& cx, const double& cy, const double& r) const
{
    const double W = GibBreite();
    const double H = GibHoehe();
    // D is the distance to the window corner farthest from the centre; e.g. a 100 x 100 window and
    // centre (50, 50) give D = 70.7, so any r of 71 or more counts as enclosing.
    const double D = std::hypot(std::max(cx, W - cx), std::max(cy, H - cy));
    return D <= r;
}

long long CXPixel_Bog::HalbeBreite(long long i, int rx, int ry) const
{
    // The centre row and anything before it have the full half-width rx.
    if (i <= 0)
        return rx;
    // An ellipse row is scaled to the circle of radius rx; e.g. rx = 200, ry = 100, i = 50 gives t
    // = 100, then t * 1024 / rx picks entry 512, and the entry is scaled back by rx / 1024.
    const long long t = (rx == ry) ? i : (i * rx) / ry;
    const double k = 1024.0 / rx;
    double jd = std::trunc(static_cast<double>(t) * k);
    if (jd > 1023.0)
        jd = 1023.0;
    if (jd < 0.0)
        jd = 0.0;
    const double v = pWurzelTabelle[static_cast<int>(jd)] / k;
    long long w = static_cast<long long>(v);
    // Rounds up only above one half: 7.5 stays 7, 7.51 becomes 8.
    if (v - static_cast<double>(w) > 0.5)
        ++w;
    return w;
}

bool CXPixel_Bog::ZieheRundeZeilen(CXDrawSfmlDrawCollection* pSammlung, int cx_, int cy_, int rx_, int ry_, int farbe,
                                   Rand art, int fuellung, int stil)
{
    // Without a table or with a zero or negative radius nothing is drawn.
    if (rx_ <= 0 || ry_ <= 0 || !pWurzelTabelle)
        return false;
    const long long W = GibBreite();
    const long long H = GibHoehe();
    // Widened to 64 bits so sums such as cx + rx near INT_MAX cannot overflow.
    const long long cx = cx_, cy = cy_, rx = rx_, ry = ry_;
    if (cx + rx < 0 || cx - rx >= W || cy + ry < 0 || cy - ry >= H)
        return false;

    // The outline uses f; only the interior of the filled form uses fFuell.
    const int f = GibFarbIndex(farbe);
    const int fFuell = GibFarbIndex(fuellung);
    auto spalteImFenster = [&](long long x) { return x >= 0 && x < W; };
    auto zeileImFenster = [&](long long y) { return y >= 0 && y < H; };

    // Centre row: the two ends, and for the filled form the interior.
    if (art != Rand::Gestrichelt && zeileImFenster(cy))
    {
        const int y = static_cast<int>(cy);
        const long long xl = cx - rx, xr = cx + rx;
        if (spalteImFenster(xl))
            SetzePixel(pSammlung, static_cast<int>(xl), y, f);
        if (spalteImFenster(xr))
            SetzePixel(pSammlung, static_cast<int>(xr), y, f);
        if (art == Rand::Gefuellt)
        {
            const long long a = std::max<long long>(xl + 1, 0);
            const long long b = std::min<long long>(xr - 1, W - 1);
            if (b >= a)
                SetzeSpanne(pSammlung, static_cast<int>(a), y, static_cast<int>(b - a + 1), fFuell);
        }
    }

    // Only the rows that can lie in the window are visited: rows cy - i for
    // i in [cy - H + 1, cy] and rows cy + i for i in [-cy, H - 1 - cy].
    long long iAnf = LLONG_MAX, iEnd = LLONG_MIN;
    auto nimm = [&](long long a, long long b)
    {
        a = std::max<long long>(a, 1);
        b = std::min<long long>(b, ry);
        if (a <= b)
        {
            iAnf = std::min(iAnf, a);
            iEnd = std::max(iEnd, b);
        }
    };
    nimm(cy - H + 1, cy);
    nimm(-cy, H - 1 - cy);
    // No row beyond the centre can be visible; that still reports true.
    if (iAnf > iEnd)
        return true;

    // Dash phases of the four quarters; rows skipped before the first visited
    // one lie outside the window, which resets every phase to 0.
    KreisPhase phase[4] = {};
    // When the first row is 1, each quarter starts half a gap early; e.g. b = 4 gives p = -2, two
    // dark pixels before the first dash.
    if (art == Rand::Gestrichelt)
    {
        int a = 0, b = 0;
        GibStrichMuster(stil, a, b);
        for (KreisPhase& ph : phase)
            ph = KreisPhase{a, b, iAnf > 1 ? 0 : -(b / 2)};
    }

    // Half-width of the row before the first visited one, so the first row's joining runs are
    // right even after skipped rows.
    long long wVor = HalbeBreite(iAnf - 1, rx_, ry_);
    for (long long i = iAnf; i <= iEnd; ++i)
    {
        ++llSchritte;
        const long long w = HalbeBreite(i, rx_, ry_);
        const long long PL = cx - wVor, PR = cx + wVor;
        const long long L = cx - w, R = cx + w;
        wVor = w;

        // Connecting runs close the gaps to the previous row's ends.
        long long lAnf, lLen, rAnf, rLen;
        // Runs cover the columns strictly between the previous and current ends; e.g. cx = 0 with
        // half-widths 10 then 7 gives the left run -9..-8 (length 2), and the end pixel -7
        // follows. A row narrowing by one or less gives no run.
        if (i < ry)
        {
            lAnf = PL + 1;
            lLen = L - PL - 1;
            rAnf = R + 1;
            rLen = PR - R - 1;
        }
        else
        {
            // On the last row (i == ry) the runs reach the column beside the centre, closing the
            // top and bottom of the curve.
            lAnf = PL + 1;
            lLen = cx - 1 - PL;
            rAnf = cx + 1;
            rLen = PR - 1 - cx;
        }
        // Clips a run to columns 0..W-1; a length of zero or below means no run.
        auto klippe = [&](long long& anf, long long& len)
        {
            if (anf < 0)
            {
                len -= -anf;
                anf = 0;
            }
            if (anf + len > W)
                len = W - anf;
        };
        klippe(lAnf, lLen);
        klippe(rAnf, rLen);

        // Row cy - i uses phases 0 and 1, row cy + i phases 2 and 3.
        const long long zeilen[2] = {cy - i, cy + i};
        for (int z = 0; z < 2; ++z)
        {
            const long long yy = zeilen[z];
            if (art == Rand::Gestrichelt)
            {
                KreisPhase& links = phase[2 * z];
                KreisPhase& rechts = phase[2 * z + 1];
                if (!zeileImFenster(yy))
                {
                    links.p = 0;
                    rechts.p = 0;
                    continue;
                }
                const int y = static_cast<int>(yy);
                // Left quarter: the run left to right, then its end pixel.
                for (long long x = lAnf; x < lAnf + lLen; ++x)
                {
                    if (links.An())
                        SetzePixel(pSammlung, static_cast<int>(x), y, f);
                    links.Weiter();
                }
                // The end pixel advances the phase even off the window, so the spacing along the
                // curve is kept.
                if (links.An() && spalteImFenster(L))
                    SetzePixel(pSammlung, static_cast<int>(L), y, f);
                links.Weiter();
                // Right quarter: the run right to left, then its end pixel.
                for (long long x = rAnf + rLen - 1; x >= rAnf; --x)
                {
                    if (rechts.An())
                        SetzePixel(pSammlung, static_cast<int>(x), y, f);
                    rechts.Weiter();
                }
                if (rechts.An() && spalteImFenster(R))
                    SetzePixel(pSammlung, static_cast<int>(R), y, f);
                rechts.Weiter();
                continue;
            }
            if (!zeileImFenster(yy))
                continue;
            const int y = static_cast<int>(yy);
            if (spalteImFenster(L))
                SetzePixel(pSammlung, static_cast<int>(L), y, f);
            if (lLen > 0)
                SetzeSpanne(pSammlung, static_cast<int>(lAnf), y, static_cast<int>(lLen), f);
            if (spalteImFenster(R))
                SetzePixel(pSammlung, static_cast<int>(R), y, f);
            if (rLen > 0)
                SetzeSpanne(pSammlung, static_cast<int>(rAnf), y, static_cast<int>(rLen), f);
            // The interior lies strictly between L and R and never overlaps the joining runs,
            // which lie outside them.
            if (art == Rand::Gefuellt)
            {
                const long long a = std::max<long long>(L + 1, 0);
                const long long b = std::min<long long>(R - 1, W - 1);
                if (b >= a)
                    SetzeSpanne(pSammlung, static_cast<int>(a), y, static_cast<int>(b - a + 1), fFuell);
            }
        }
    }
    // True once the figure passed the rejection tests, whether or not any pixel landed in the
    // window.
    return true;
}

bool CXPixel_Bog::ZieheKreisRand(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy, const int& r,
                                 const int& farbe)
{
    return ZieheRundeZeilen(pSammlung, cx, cy, r, r, farbe, Rand::Voll, 0, 0);
}

bool CXPixel_Bog::ZieheKreisRandGestrichelt(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy,
                                            const int& r, const int& farbe, const int& stil)
{
    return ZieheRundeZeilen(pSammlung, cx, cy, r, r, farbe, Rand::Gestrichelt, 0, stil);
}

bool CXPixel_Bog::ZieheKreisFlaeche(CXDrawSfmlDrawCollection* pSammlung, const int& cx, const int& cy, const int& r,
                                    const int& farbe, const int& fuellung)
{
    return ZieheRundeZeilen(pSammlung, cx, cy, r, r, farbe, Rand::Gefuellt, fuellung, 0);
}

bool CXPixel_Bog::ZeichneKreis(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const int& r, const int& farbe)
{
    if (UmschliesstFenster(mitte.lX, mitte.lY, r))
        return true;
    return ZieheKreisRand(pSammlung, mitte.lX, mitte.lY, r, farbe);
}

bool CXPixel_Bog::ZeichneKreisGestrichelt(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const int& r,
                                          const int& farbe, const int& stil)
{
    if (UmschliesstFenster(mitte.lX, mitte.lY, r))
        return true;
    return ZieheKreisRandGestrichelt(pSammlung, mitte.lX, mitte.lY, r, farbe, stil);
}

bool CXPixel_Bog::ZeichneKreisGefuellt(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const int& r,
                                       const int& farbe, const int& fuellung)
{
    // Fill indices 0..3 leave an enclosing circle with nothing visible; a real fill would cover
    // the whole window and must be drawn.
    if (fuellung <= 3 && UmschliesstFenster(mitte.lX, mitte.lY, r))
        return true;
    return ZieheKreisFlaeche(pSammlung, mitte.lX, mitte.lY, r, farbe, fuellung);
}

bool CXPixel_Bog::ZeichneBogen(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const double& r,
                               const double& start, const double& ende, const int& farbe)
{
    const long long cx = mitte.lX, cy = mitte.lY;
    if (UmschliesstFenster(cx, cy, r))
        return true;
    auto punkt = [&](double winkel, int& x, int& y)
    {
        // The offset is truncated toward zero and saturated before the sum, and the sum is clamped
        // again to int.
        x = AlsInt(cx + TruncSat(r * CosExakt(winkel)));
        y = AlsInt(cy + TruncSat(r * SinExakt(winkel)));
    };
    const double t = WinkelDifferenz(ende, start);
    // n counts whole 2-degree steps; e.g. 9 degrees gives 4.5 and n = 4, so the loop draws chords
    // ending at 2, 4 and 6 degrees and the closing chord reaches 9 degrees.
    const long long n = TruncSat(t / kBogenSchritt);
    int px, py;
    punkt(start, px, py);
    bool bLetzte = false;
    double winkel = start;
    for (long long k = 1; k < n; ++k)
    {
        ++llSchritte;
        winkel += kBogenSchritt;
        int qx, qy;
        punkt(winkel, qx, qy);
        // Only the last loop chord's result is kept.
        bLetzte = ZeichneLinie(pSammlung, nullptr, px, py, qx, qy, farbe, 0);
        px = qx;
        py = qy;
    }
    int ex, ey;
    punkt(ende, ex, ey);
    bool bEnde = false;
    // Skipped when the end point truncates onto the last point.
    if (ex != px || ey != py)
        bEnde = ZeichneLinie(pSammlung, nullptr, px, py, ex, ey, farbe, 0);
    return bLetzte || bEnde;
}

bool CXPixel_Bog::ZeichneBogenGepunktet(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& mitte, const double& r,
                                        const double& start, const double& ende, const int& farbe, const int& stil)
{
    const long long cx = mitte.lX, cy = mitte.lY;
    if (UmschliesstFenster(cx, cy, r))
        return true;
    int a = 0, b = 0;
    // a, the style's dash length, sets the dot spacing.
    GibStrichMuster(stil, a, b);
    const long long W = GibBreite(), H = GibHoehe();
    // Puts the dot at an angle; returns how far (in pixels, per axis) it lies
    // outside the window, 0 when it is inside.
    auto punkt = [&](double winkel, bool& bErgebnis) -> long long
    {
        const int x = AlsInt(cx + TruncSat(r * CosExakt(winkel)));
        const int y = AlsInt(cy + TruncSat(r * SinExakt(winkel)));
        bErgebnis = SetzeMarke(pSammlung, 1, x, y, farbe);
        // Distance outside per axis; e.g. x = -30 gives 30 and x = W + 4 gives 5.
        const long long ax = std::max({0LL, -static_cast<long long>(x), x - (W - 1)});
        const long long ay = std::max({0LL, -static_cast<long long>(y), y - (H - 1)});
        return std::max(ax, ay);
    };
    const double t = WinkelDifferenz(ende, start);
    // The angle step 4a / r puts dots 4a pixels apart along the arc; e.g. a = 3, r = 100, t = 1.3
    // gives n = 10. With n of 0 or below only the end dot is put.
    const long long n = TruncSat(t / (4.0 * a / r));
    bool bLetzte = false;
    if (n > 0)
    {
        // Spreads t evenly over n steps; in the example 0.13 rad each.
        const double schritt = t / static_cast<double>(n);
        // A dot moves by at most the arc length per step, plus a pixel of
        // truncation and the snapping of the exact cosine and sine near the
        // axes (|r| * 1e-9 each), so the dots after one lying d pixels outside
        // the window stay outside for (d - dSpiel) / bogen steps: skipping them
        // changes no pixel (an outside dot puts nothing and reports true) and
        // keeps huge radii from stepping through millions of dots.
        const double bogen = std::fabs(r) * schritt;
        const double dSpiel = 2.0 + 4e-9 * std::fabs(r);
        for (long long k = 0; k < n;)
        {
            ++llSchritte;
            const double d = static_cast<double>(punkt(start + static_cast<double>(k) * schritt, bLetzte));
            long long weiter = 1;
            // E.g. r = 100, schritt = 0.13: bogen = 13 and dSpiel is just above 2, so a dot 50
            // pixels outside skips trunc(3.69) = 3 steps.
            if (d > dSpiel && bogen > 0.0)
                weiter = std::max(1LL, TruncSat((d - dSpiel) / bogen));
            k += weiter;
        }
    }
    bool bEnde = false;
    // The end dot is always put, at the exact end angle.
    punkt(ende, bEnde);
    // Combines the last loop dot's report with the end dot's.
    return bLetzte || bEnde;
}
