#include "graphics/CXPixel_Drk.h"

#include "foundation/CXPkt.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

bool CXKantenSchritt::Schritt()
{
    ++c;
    if (c % p == 0)
    {
        c = 0;
        ++g;
        if (g % 4 == 0)
            p = 5;
        else if (g % 19 == 0)
        {
            g = 4;
            p = 5;
        }
        else
            p = 7;
        t = 0;
        return true;
    }
    ++t;
    if (t % 2 == 0)
    {
        t = 0;
        return true;
    }
    return false;
}

namespace
{
// One cycle of the edge stepping: rows and steps, and the number of rows
// after which the state has entered the cycle (the group counter is then 4
// or more and returns to the same values every cycle).
constexpr long long kZyklusZeilen = 97;
constexpr long long kZyklusSchritte = 56;
constexpr int kZyklusGruppe = 4;
}

long long CXKantenSchritt::Vorspulen(long long n)
{
    long long schritte = 0;
    for (; n > 0 && g < kZyklusGruppe; --n)
        schritte += Schritt();
    if (n <= 0)
        return schritte;
    schritte += n / kZyklusZeilen * kZyklusSchritte;
    for (n %= kZyklusZeilen; n > 0; --n)
        schritte += Schritt();
    return schritte;
}

long long CXKantenSchritt::VorspulenVorSchritt(long long n, long long& schritte)
{
    long long zeilen = 0;
    schritte = 0;
    if (n <= 0)
        return 0;
    for (;;)
    {
        // Whole cycles while at least one more step is left before the n-th.
        if (g >= kZyklusGruppe && n - schritte > kZyklusSchritte)
        {
            const long long q = (n - schritte - 1) / kZyklusSchritte;
            zeilen += q * kZyklusZeilen;
            schritte += q * kZyklusSchritte;
        }
        CXKantenSchritt naechster = *this;
        if (naechster.Schritt())
        {
            if (schritte + 1 >= n)
                return zeilen;
            ++schritte;
        }
        *this = naechster;
        ++zeilen;
    }
}

namespace
{
using i128 = __int128;

// Ceiling division for a positive divisor.
i128 CeilDiv(i128 a, i128 b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// Floor division for a positive divisor.
i128 FloorDiv(i128 a, i128 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// An edge of a filled triangle: answers, for any row, the run that the solid
// line between its corners records on that row, without walking the line.
// The line's stepping is reproduced in closed form (in 128-bit arithmetic),
// so far-off corners cost nothing and every visible row is exact.
class Kante
{
public:
    Kante(int xa, int ya, int xb, int yb)
    {
        // Kinds and end order as the line drawing has them.
        if (ya == yb)
            art = 1;
        else if (xa == xb)
            art = 2;
        else
            art = (std::abs(static_cast<long long>(yb) - ya) <= std::abs(static_cast<long long>(xb) - xa)) ? 3 : 4;
        bool tauschen = art == 2 ? (yb < ya) : (xb < xa);
        if (art == 4)
            tauschen = yb < ya; // steep lines step from the upper end
        if (tauschen)
        {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        x1 = xa;
        y1 = ya;
        x2 = xb;
        y2 = yb;
        lYMin = std::min(y1, y2);
        lYMax = std::max(y1, y2);
    }

    long long lYMin, lYMax;

    // The run on row y (lYMin <= y <= lYMax).
    void Zeile(long long y, long long& xa, long long& xb) const
    {
        switch (art)
        {
        case 1:
            xa = x1;
            xb = x2;
            return;
        case 2: xa = xb = x1; return;
        case 3:
        {
            const i128 dx = x2 - x1; // > 0
            const i128 D = y2 > y1 ? y2 - y1 : y1 - y2;
            const i128 h = dx / 2;
            const i128 j = y2 > y1 ? y - y1 : y1 - y;
            const i128 kAnf = KMin(j, dx, D, h);
            if (kAnf > dx)
            {
                // Only the separate end point reaches the last row.
                xa = xb = x2;
                return;
            }
            const i128 kEnd = (j == D) ? dx : std::min(dx, KMin(j + 1, dx, D, h) - 1);
            xa = static_cast<long long>(x1 + kAnf);
            xb = static_cast<long long>(x1 + kEnd);
            return;
        }
        default:
        {
            const i128 dy = y2 - y1; // > 0
            const i128 D = x2 > x1 ? x2 - x1 : x1 - x2;
            const i128 h = dy / 2;
            const i128 k = y - y1;
            i128 s = FloorDiv(h + k * D - 1, dy);
            s = std::max<i128>(0, std::min<i128>(s, D));
            xa = xb = static_cast<long long>(x2 > x1 ? x1 + s : x1 - s);
            return;
        }
        }
    }

private:
    // First step count at which the minor coordinate has moved j times.
    static i128 KMin(i128 j, i128 dx, i128 D, i128 h)
    {
        if (j <= 0)
            return 0;
        return CeilDiv(j * dx - h + 1, D);
    }

    int art;
    long long x1, y1, x2, y2;
};
}

bool CXPixel_Drk::SetzeGeklippteSpanne(CXDrawSfmlDrawCollection* pSammlung, const int& y, int& xa, int& xb,
                                       const int& farbe)
{
    if (y < 0 || y >= GibHoehe())
        return false;
    if (xa > xb)
        std::swap(xa, xb);
    const int W = GibBreite();
    const int a = std::max(xa, 0);
    const int b = std::min(xb, W - 1);
    if (b < a)
        return false;
    SetzeSpanne(pSammlung, a, y, b - a + 1, GibFarbIndex(farbe));
    return true;
}

bool CXPixel_Drk::FuelleDreiEck(CXDrawSfmlDrawCollection* pSammlung, const int& x0, const int& y0, const int& x1,
                                const int& y1, const int& x2, const int& y2, const int& farbe)
{
    const int X[3] = {x0, x1, x2};
    const int Y[3] = {y0, y1, y2};
    if ((x0 == x1 && y0 == y1) || (x1 == x2 && y1 == y2) || (x0 == x2 && y0 == y2))
        return false;

    // Top corner: smallest y; on ties corner 1 before 2 before 0.
    int oben = 1;
    if (Y[2] < Y[oben])
        oben = 2;
    if (Y[0] < Y[oben])
        oben = 0;
    int mitte = (oben + 1) % 3;
    int unten = (oben + 2) % 3;
    if (Y[mitte] >= Y[unten])
        std::swap(mitte, unten);

    const Kante lang(X[oben], Y[oben], X[unten], Y[unten]);
    const Kante ober(X[oben], Y[oben], X[mitte], Y[mitte]);
    const Kante unter(X[mitte], Y[mitte], X[unten], Y[unten]);

    const long long H = GibHoehe();
    lFarbe = GibFarbIndex(farbe);
    const long long W = GibBreite();

    // Each half fills between the long edge and its short edge, row by row;
    // a short edge of a single row fills nothing. Only rows in the window
    // are visited.
    auto fuelle = [&](const Kante& kurz) -> bool
    {
        if (kurz.lYMin == kurz.lYMax)
            return false;
        const long long yAnf = std::max<long long>(kurz.lYMin, 0);
        const long long yEnd = std::min<long long>(kurz.lYMax, H - 1);
        for (long long y = yAnf; y <= yEnd; ++y)
        {
            ++llSchritte;
            long long a1, b1, a2, b2;
            lang.Zeile(y, a1, b1);
            kurz.Zeile(y, a2, b2);
            const long long lo = std::max<long long>(std::min({a1, b1, a2, b2}), -1);
            const long long hi = std::min<long long>(std::max({a1, b1, a2, b2}), W);
            int xa = static_cast<int>(lo);
            int xb = static_cast<int>(hi);
            SetzeGeklippteSpanne(pSammlung, static_cast<int>(y), xa, xb, lFarbe);
        }
        return true;
    };
    fuelle(ober);
    return fuelle(unter);
}

bool CXPixel_Drk::ZeichneGSDreiEck(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& spitze, const int& groesse,
                                   const int& richtung, const int& farbe, const int& fuellung)
{
    switch (richtung)
    {
    case 1:
    case 3: ZeichneGSDreiEckSenkrecht(pSammlung, spitze.lX, spitze.lY, groesse, richtung, farbe, fuellung); return true;
    case 2:
    case 4: ZeichneGSDreiEckWaagrecht(pSammlung, spitze.lX, spitze.lY, groesse, richtung, farbe, fuellung); return true;
    default: return false;
    }
}

void CXPixel_Drk::SetzeRandPixel(CXDrawSfmlDrawCollection* pSammlung, long long& l, long long& r, int y, int farbe)
{
    const long long W = GibBreite();
    for (long long* ende : {&l, &r})
    {
        if (*ende >= 0 && *ende < W)
            SetzePixel(pSammlung, static_cast<int>(*ende), y, farbe);
        else
            *ende = *ende < 0 ? 0 : W - 1;
    }
}

void CXPixel_Drk::ZeichneGSDreiEckSenkrecht(CXDrawSfmlDrawCollection* pSammlung, int x, int y, int s, int richtung,
                                            int farbe, int fuellung)
{
    const long long W = GibBreite();
    const long long H = GibHoehe();
    const int f = GibFarbIndex(farbe);
    const int fFuell = GibFarbIndex(fuellung);
    const bool bFuellen = fuellung > 3;
    if (x >= 0 && x < W && y >= 0 && y < H)
        SetzePixel(pSammlung, x, y, f);

    // Only the rows k that lie in the window are traced; the stepping is
    // fast-forwarded over the rows before them.
    const int dy = richtung == 1 ? 1 : -1;
    const long long yl = y;
    const long long kAnf = std::max<long long>(1, dy > 0 ? -yl : yl - H + 1);
    const long long kEnd = std::min<long long>(s, dy > 0 ? H - 1 - yl : yl);
    if (kAnf > kEnd)
        return;
    CXKantenSchritt schritt;
    const long long vor = schritt.Vorspulen(kAnf - 1);
    long long L = x - vor, R = x + vor;
    for (long long k = kAnf; k <= kEnd; ++k)
    {
        ++llSchritte;
        if (schritt.Schritt())
        {
            --L;
            ++R;
        }
        const long long zeile = y + dy * k;
        if (zeile < 0 || zeile >= H)
            continue;
        const int yz = static_cast<int>(zeile);
        long long l = L, r = R;
        SetzeRandPixel(pSammlung, l, r, yz, f);
        if (k < s)
        {
            if (bFuellen && r - l > 1)
                SetzeSpanne(pSammlung, static_cast<int>(l + 1), yz, static_cast<int>(r - l - 1), fFuell);
        }
        else if (r - l > 1)
            SetzeSpanne(pSammlung, static_cast<int>(l), yz, static_cast<int>(r - l + 1), f);
    }
}

void CXPixel_Drk::ZeichneGSDreiEckWaagrecht(CXDrawSfmlDrawCollection* pSammlung, int x, int y, int s, int richtung,
                                            int farbe, int fuellung)
{
    const long long W = GibBreite();
    const long long H = GibHoehe();
    const int f = GibFarbIndex(farbe);
    const int fFuell = GibFarbIndex(fuellung);
    const bool bFuellen = fuellung > 3;
    const int dx = richtung == 2 ? -1 : 1;
    const long long xBasis = static_cast<long long>(x) + static_cast<long long>(dx) * s;
    auto imFenster = [&](long long v) { return v >= 0 && v < W; };
    auto klemme = [&](long long v) { return v < 0 ? 0 : W - 1; };
    auto zeileImFenster = [&](long long v) { return v >= 0 && v < H; };
    // Fill strictly between two clamped columns of a row.
    auto fuelleZwischen = [&](long long a, long long b, long long zeile)
    {
        if (a > b)
            std::swap(a, b);
        if (b - a > 1)
            SetzeSpanne(pSammlung, static_cast<int>(a + 1), static_cast<int>(zeile), static_cast<int>(b - a - 1),
                        fFuell);
    };
    // The pixels of column X on rows v and u that are in the window; X itself
    // clamped to the window.
    auto spalte = [&](long long X, long long u, long long v)
    {
        if (!imFenster(X))
            return klemme(X);
        if (zeileImFenster(v))
            SetzePixel(pSammlung, static_cast<int>(X), static_cast<int>(v), f);
        if (zeileImFenster(u))
            SetzePixel(pSammlung, static_cast<int>(X), static_cast<int>(u), f);
        return X;
    };

    if (zeileImFenster(y))
    {
        long long e1 = std::max<long long>(x, xBasis);
        long long e2 = std::min<long long>(x, xBasis);
        SetzeRandPixel(pSammlung, e1, e2, y, f);
        if (bFuellen)
            fuelleZwischen(e1, e2, y);
    }

    // Rows u = y - n and v = y + n are in the window for the n of one range
    // [nAnf, nEnd]; the columns k whose rows lie outside it draw nothing, so
    // the stepping is fast-forwarded to the first k with n >= nAnf and the
    // loop ends once n passes nEnd.
    const long long yl = y;
    long long nAnf = LLONG_MAX, nEnd = -1;
    auto vereine = [&](long long a, long long b)
    {
        a = std::max<long long>(a, 0);
        if (a <= b)
        {
            nAnf = std::min(nAnf, a);
            nEnd = std::max(nEnd, b);
        }
    };
    vereine(yl - H + 1, yl); // u in the window
    vereine(-yl, H - 1 - yl); // v in the window
    if (nAnf > nEnd)
        return;
    CXKantenSchritt schritt;
    long long n0 = 0;
    const long long k0 = schritt.VorspulenVorSchritt(nAnf, n0);
    long long u = yl - n0, v = yl + n0;
    for (long long k = k0 + 1; k <= s; ++k)
    {
        ++llSchritte;
        const bool bSchritt = schritt.Schritt();
        if (bSchritt)
        {
            --u;
            ++v;
        }
        if (v - yl > nEnd)
            break;
        if (!zeileImFenster(u) && !zeileImFenster(v))
            continue;
        const long long E = spalte(static_cast<long long>(x) + dx * k, u, v);
        if (!bSchritt)
            continue;
        const long long xb = spalte(xBasis, u, v);
        if (bFuellen)
        {
            if (zeileImFenster(v))
                fuelleZwischen(xb, E, v);
            if (zeileImFenster(u))
                fuelleZwischen(xb, E, u);
        }
    }
}
