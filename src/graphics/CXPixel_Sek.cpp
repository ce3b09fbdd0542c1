#include "graphics/CXPixel_Sek.h"

#include "foundation/Mathe.h"

#include <algorithm>
#include <climits>

bool CXPixel_Sek::ZeichneSechsEck(CXDrawSfmlDrawCollection* pSammlung, const int& cx_, const int& cy_, const int& d_,
                                  const int& farbe, const int& fuellung)
{
    const long long W = GibBreite();
    const long long H = GibHoehe();
    const long long cx = cx_, cy = cy_, d = d_;
    const int f = GibFarbIndex(farbe);
    const int fFuell = GibFarbIndex(fuellung);
    const long long e = Runde(d * 0.57735);
    auto zeileImFenster = [&](long long y) { return y >= 0 && y < H; };

    // Top and bottom side, clamped into the window.
    auto seite = [&](long long y)
    {
        if (!zeileImFenster(y))
            return;
        const long long a = std::max<long long>(cx - e, 0);
        const long long b = std::min<long long>(cx + e, W - 1);
        if (b >= a)
            SetzeSpanne(pSammlung, static_cast<int>(a), static_cast<int>(y), static_cast<int>(b - a + 1), f);
    };
    seite(cy - d);
    seite(cy + d);

    // The slanted sides widen like the marker triangle's edges. Row k is
    // cy - d + k in the upper half and cy + d - k (k < d) in the lower half;
    // only the k whose rows can lie in the window are traced, the stepping is
    // fast-forwarded over the ones before.
    long long kAnf = LLONG_MAX, kEnd = 0;
    auto vereine = [&](long long a, long long b)
    {
        a = std::max<long long>(a, 1);
        if (a <= b)
        {
            kAnf = std::min(kAnf, a);
            kEnd = std::max(kEnd, b);
        }
    };
    vereine(d - cy, std::min(d, d - cy + H - 1));
    vereine(cy + d - H + 1, std::min(d - 1, cy + d));
    if (kAnf > kEnd)
        return true;
    CXKantenSchritt schritt;
    const long long vor = schritt.Vorspulen(kAnf - 1);
    long long L = cx - e - vor, R = cx + e + vor;
    auto zeile = [&](long long y)
    {
        if (!zeileImFenster(y))
            return;
        const int yz = static_cast<int>(y);
        long long l = L, r = R;
        SetzeRandPixel(pSammlung, l, r, yz, f);
        if (fuellung > 3 && r - l > 1)
            SetzeSpanne(pSammlung, static_cast<int>(l + 1), yz, static_cast<int>(r - l - 1), fFuell);
    };
    for (long long k = kAnf; k <= kEnd; ++k)
    {
        ++llSchritte;
        if (schritt.Schritt())
        {
            --L;
            ++R;
        }
        zeile(cy - d + k);
        if (k < d)
            zeile(cy + d - k);
    }
    return true;
}
