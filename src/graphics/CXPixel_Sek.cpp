#include "graphics/CXPixel_Sek.h"

#include "foundation/CXMathe.h"

#include <algorithm>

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
    auto seite = [&](long long y) {
        if (!zeileImFenster(y))
            return;
        const long long a = std::max<long long>(cx - e, 0);
        const long long b = std::min<long long>(cx + e, W - 1);
        if (b >= a)
            SetzeSpanne(pSammlung, static_cast<int>(a), static_cast<int>(y), static_cast<int>(b - a + 1), f);
    };
    seite(cy - d);
    seite(cy + d);

    // The slanted sides widen like the marker triangle's edges.
    CXKantenSchritt schritt;
    long long L = cx - e, R = cx + e;
    auto zeile = [&](long long y) {
        if (!zeileImFenster(y))
            return;
        const int yz = static_cast<int>(y);
        long long l = L, r = R;
        SetzeRandPixel(pSammlung, l, r, yz, f);
        if (fuellung > 3 && r - l > 1)
            SetzeSpanne(pSammlung, static_cast<int>(l + 1), yz, static_cast<int>(r - l - 1), fFuell);
    };
    for (long long k = 1; k <= d; ++k)
    {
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
