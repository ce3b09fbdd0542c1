#include "graphics/CXPixel_Lin.h"

#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/PixelEcke.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace
{
// Truncation toward zero of an intercept, saturated so that far-off ends
// cannot overflow the 64-bit coordinates they are added to.
long long Trunc(double v)
{
    if (std::isnan(v))
        return 0;
    if (v > 4.0e18)
        return 4000000000000000000LL;
    if (v < -4.0e18)
        return -4000000000000000000LL;
    return static_cast<long long>(v);
}

long long Klemme(long long v, long long lo, long long hi) { return v < lo ? lo : (v > hi ? hi : v); }

int AlsInt(long long v) { return static_cast<int>(Klemme(v, INT_MIN, INT_MAX)); }

// Phase of a dashed line: a pixels on, b off, beginning with the gap.
struct Strichphase
{
    int a;
    int b;
    int p;
    bool An() const { return p >= 0; }
    void Weiter()
    {
        if (++p >= a)
            p = -b;
    }
};

// Sets the points of one traced line in the painter's colour: through the
// dash phase when the style is dashed, else as a one-pixel run when there is
// a run list, else as a pixel. Dashed lines never use the run list. The
// colour is looked up once per line, and the pixels' vertices are gathered
// in a small buffer that is appended to the collection's Points batch a
// piece at a time: the same vertices in the same order as
// CXPixel_Pix::SetzePixel would put there one by one. The batch is fetched
// at the first pixel, so a line that sets no pixel leaves the collection as
// it was.
class LinienStift
{
public:
    LinienStift(CXPixel_Lin& m, CXDrawSfmlDrawCollection* sammlung, Laufliste* lauf, int stil)
        : bStrich(static_cast<signed char>(stil) != 0), pLauf(bStrich ? nullptr : lauf),
          pSammlung(m.GibFenster() ? sammlung : nullptr)
    {
        if (bStrich)
        {
            CXPixel_Lin::GibStrichMuster(stil, ph.a, ph.b);
            ph.p = -ph.b;
        }
        if (pSammlung && !pLauf)
            lFarbWort = FarbWort(m.lFarbe >= 0 ? m.GibRGBA(m.lFarbe) : sf::Color(0, 0, 0, 255));
    }
    LinienStift(const LinienStift&) = delete;
    LinienStift& operator=(const LinienStift&) = delete;
    ~LinienStift() { Leere(); }

    [[gnu::always_inline]] void Punkt(int x, int y)
    {
        if (bStrich)
        {
            if (ph.An())
                Setze(x, y);
            ph.Weiter();
        }
        else if (pLauf)
            pLauf->push_back({y, x, x});
        else
            Setze(x, y);
    }

    // The n points of a line without a run list along its main axis (x when
    // bFlach): point k at main coordinate h0 + k and at the side coordinate,
    // which starts at m and which the error term (from d / 2, growing by ad
    // a point, d taken off when it exceeds d) moves by s a time until it
    // reaches mEnde; then the end point (hEnde, mEnde) when the side
    // coordinate fell short of it. The same points as Punkt called point by
    // point: the dash is taken run by run, and a gap is passed over in one
    // jump of the error term.
    template <bool bFlach>
    void Ziehe(int h0, long long n, int m, int mEnde, int hEnde, long long d, long long ad, int s)
    {
        if (!pSammlung || n <= 0)
            return;
        const long long a = bStrich ? ph.a : n, b = bStrich ? ph.b : 0;
        long long f = d / 2;
        auto weiter = [&]
        {
            f += ad;
            const bool ueber = f > d;
            f -= ueber ? d : 0;
            m += ueber && m != mEnde ? s : 0;
        };
        // The side coordinate moves q steps toward mEnde, not past it.
        auto ruecke = [&](long long q)
        {
            const long long rest = s > 0 ? static_cast<long long>(mEnde) - m : static_cast<long long>(m) - mEnde;
            if (rest > 0)
                m += static_cast<int>(s * std::min(q, rest));
        };
        // A whole gap of b steps from f >= 1: b ad = qb d + rb once per line,
        // then the steps that exceed d are qb and one more when the rest
        // passes d.
        const bool bSprung = ad > 0 && ad <= d && b > 0;
        const long long qb = bSprung ? b * ad / d : 0, rb = bSprung ? b * ad - qb * d : 0;
        // k steps of the error term at once (k <= b, so no overflow). With
        // ad <= d, f stays in [0, d] and, once it has grown, in [1, d]: the
        // steps that exceed d are floor((f + k ad - 1) / d). With ad > d
        // (a clipped end can tip the slope past 1) every step exceeds d.
        auto springe = [&](long long k)
        {
            if (k <= 0 || ad == 0)
                return;
            if (k == b && bSprung && f >= 1)
            {
                const long long r = f - 1 + rb;
                const bool ueber = r >= d;
                f = r - (ueber ? d : 0) + 1;
                ruecke(qb + (ueber ? 1 : 0));
                return;
            }
            long long q;
            if (ad > d)
            {
                q = k;
                f += k * (ad - d);
            }
            else
            {
                const long long t = f + k * ad;
                q = (t - 1) / d;
                f = t - q * d;
            }
            ruecke(q);
        };
        // The vertices go straight into the buffer through a local pointer,
        // so that nothing of the pen has to be read back from memory after
        // each vertex.
        const std::uint32_t farbWort = lFarbWort;
        std::byte* q = aPuffer + static_cast<std::size_t>(lPuffer) * sizeof(sf::Vertex);
        std::byte* const qEnde = aPuffer + klPuffer * sizeof(sf::Vertex);
        auto setze = [&](long long h, int mm)
        {
            if constexpr (bFlach)
                SchreibeEckeAmPixel(q, static_cast<int>(h), mm, farbWort);
            else
                SchreibeEckeAmPixel(q, mm, static_cast<int>(h), farbWort);
            q += sizeof(sf::Vertex);
            if (q == qEnde)
            {
                lPuffer = klPuffer;
                Leere();
                q = aPuffer;
            }
        };
        long long k = 0;
        while (k < n)
        {
            // The gap: its points cost nothing but the error term's steps,
            // one fewer at the line's first point.
            const long long gEnde = std::min(k + b, n);
            springe(gEnde - k - (k == 0 && gEnde > 0 ? 1 : 0));
            k = gEnde;
            for (const long long ende = std::min(k + a, n); k < ende; ++k)
            {
                if (k > 0)
                    weiter();
                setze(h0 + k, m);
            }
        }
        if (m != mEnde && (!bStrich || n % (a + b) >= b))
            setze(hEnde, mEnde);
        lPuffer = static_cast<int>((q - aPuffer) / static_cast<std::ptrdiff_t>(sizeof(sf::Vertex)));
    }

    const bool bStrich;
    Laufliste* const pLauf;

private:
    static constexpr int klPuffer = 256;
    // Vertices (20 bytes each) from which the batch no longer stays cached.
    static constexpr std::size_t klVorholenAb = std::size_t{1} << 16;

    [[gnu::always_inline]] void Setze(int x, int y)
    {
        if (!pSammlung)
            return;
        SchreibeEckeAmPixel(aPuffer + lPuffer * sizeof(sf::Vertex), x, y, lFarbWort);
        if (++lPuffer == klPuffer)
            Leere();
    }

    void Leere()
    {
        if (lPuffer == 0)
            return;
        std::vector<sf::Vertex>& ecken = pSammlung->GibPoints()->aEcken;
        const auto* p = std::launder(reinterpret_cast<const sf::Vertex*>(aPuffer));
        ecken.insert(ecken.end(), p, p + lPuffer);
        lPuffer = 0;
        // The batch of a busy frame grows far larger than the caches: from
        // then on its next piece is fetched for writing now, while the pen
        // fills the buffer (in a small batch that would only cost time).
        if (ecken.size() >= klVorholenAb && ecken.capacity() - ecken.size() >= static_cast<std::size_t>(klPuffer))
        {
            const char* z = reinterpret_cast<const char*>(ecken.data() + ecken.size());
            for (std::size_t i = 0; i < klPuffer * sizeof(sf::Vertex); i += 64)
                __builtin_prefetch(z + i, 1, 3);
        }
    }

    CXDrawSfmlDrawCollection* const pSammlung;
    std::uint32_t lFarbWort = 0;
    int lPuffer = 0;
    Strichphase ph{0, 0, 0};
    alignas(sf::Vertex) std::byte aPuffer[klPuffer * sizeof(sf::Vertex)];
};

// Rows, columns and dots walked from a to b inclusive (none when b < a).
long long Schritte(long long a, long long b) { return b >= a ? b - a + 1 : 0; }
}

void CXPixel_Lin::GibStrichMuster(const int& stil, int& a, int& b)
{
    switch (static_cast<signed char>(stil))
    {
    case 1:
        a = 1;
        b = 3;
        break;
    case 2:
        a = 2;
        b = 3;
        break;
    case 3:
        a = 3;
        b = 7;
        break;
    case 4:
        a = 4;
        b = 6;
        break;
    case 5:
        a = 5;
        b = 11;
        break;
    case 6:
    case 8:
        a = 8;
        b = 12;
        break;
    case 16:
        a = 16;
        b = 22;
        break;
    case 32:
        a = 32;
        b = 40;
        break;
    default:
        a = 10;
        b = 10;
        break;
    }
}

bool CXPixel_Lin::ZeichneLinie(CXDrawSfmlDrawCollection* pSammlung, Laufliste* pLauf, const int& x1_, const int& y1_,
                               const int& x2_, const int& y2_, const int& farbe, const int& stil)
{
    int x1 = x1_, y1 = y1_, x2 = x2_, y2 = y2_;
    int art;
    double m = 0.0;
    if (y1 == y2)
        art = 1;
    else if (x1 == x2)
        art = 2;
    else
    {
        m = static_cast<double>(static_cast<long long>(y2) - y1) / static_cast<double>(static_cast<long long>(x2) - x1);
        art = std::fabs(m) <= 1.0 ? 3 : 4;
    }
    if (art == 2 ? (y2 < y1) : (x2 < x1))
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (!pLauf && !KlippeLinie(art, x1, y1, x2, y2, m, 0, 0, GibBreite(), GibHoehe()))
        return false;
    lFarbe = GibFarbIndex(farbe);
    ZieheLinie(pSammlung, pLauf, art, x1, y1, x2, y2, stil);
    return true;
}

bool CXPixel_Lin::KlippeLinie(const int& art, int& x1_, int& y1_, int& x2_, int& y2_, const double& m, const int& links,
                              const int& oben, const int& breite, const int& hoehe)
{
    long long x1 = x1_, y1 = y1_, x2 = x2_, y2 = y2_;
    const long long L = links, O = oben, R = static_cast<long long>(breite) - 1, U = static_cast<long long>(hoehe) - 1;

    if (art == 1)
    {
        if (y1 < O || y1 > U || x2 < L || x1 > R)
            return false;
        x1_ = AlsInt(std::max(x1, L));
        x2_ = AlsInt(std::min(x2, R));
        return true;
    }
    if (art == 2)
    {
        if (x1 < L || x1 > R || y2 < O || y1 > U)
            return false;
        y1_ = AlsInt(std::max(y1, O));
        y2_ = AlsInt(std::min(y2, U));
        return true;
    }

    auto innen = [&](long long x, long long y) { return x >= L && x <= R && y >= O && y <= U; };
    if (innen(x1, y1) && innen(x2, y2))
        return true;

    if (m >= 0.0)
    {
        if (x2 < L || y2 < O || x1 > R || y1 > U)
            return false;
        if (x1 < L)
        {
            y1 += Trunc(static_cast<double>(L - x1) * m);
            x1 = L;
        }
        if (y1 < O)
        {
            x1 += Trunc(static_cast<double>(O - y1) / m);
            y1 = O;
        }
        if (x1 > R || y1 > U)
            return false;
        if (!innen(x2, y2))
        {
            if (y2 > U)
            {
                x2 -= Trunc(static_cast<double>(y2 - U) / m);
                y2 = U;
            }
            if (x2 > R)
            {
                y2 -= Trunc(static_cast<double>(x2 - R) * m);
                x2 = R;
            }
        }
    }
    else
    {
        if (x2 < L || y2 > U || x1 > R || y1 < O)
            return false;
        if (y1 > U)
        {
            x1 -= Trunc(static_cast<double>(y1 - U) / m);
            y1 = U;
        }
        if (x1 < L)
        {
            y1 += Trunc(static_cast<double>(L - x1) * m);
            x1 = L;
        }
        if (x1 > R || y1 < O)
            return false;
        if (!innen(x2, y2))
        {
            if (x2 > R)
            {
                y2 -= Trunc(static_cast<double>(x2 - R) * m);
                x2 = R;
            }
            if (y2 < O)
            {
                x2 += Trunc(static_cast<double>(O - y2) / m);
                y2 = O;
            }
        }
    }
    // Some end was moved: bring all four into the rectangle.
    x1_ = AlsInt(Klemme(x1, L, R));
    x2_ = AlsInt(Klemme(x2, L, R));
    y1_ = AlsInt(Klemme(y1, O, U));
    y2_ = AlsInt(Klemme(y2, O, U));
    return true;
}

void CXPixel_Lin::ZieheLinie(CXDrawSfmlDrawCollection* pSammlung, Laufliste* pLauf, int art, int x1, int y1, int x2,
                             int y2, int stil)
{
    if (art == 3)
    {
        ZieheFlacheLinie(pSammlung, pLauf, x1, y1, x2, y2, stil);
        return;
    }
    if (art != 1 && art != 2)
    {
        ZieheSteileLinie(pSammlung, pLauf, x1, y1, x2, y2, stil);
        return;
    }
    LinienStift stift(*this, pSammlung, pLauf, stil);
    switch (art)
    {
    case 1:
        if (!stift.bStrich)
        {
            if (pLauf)
                pLauf->push_back({y1, x1, x2});
            else if (x2 >= x1)
                SetzeSpanne(pSammlung, x1, y1, AlsInt(static_cast<long long>(x2) - x1 + 1), lFarbe);
            return;
        }
        llSchritte += Schritte(x1, x2);
        stift.Ziehe<true>(x1, Schritte(x1, x2), y1, y1, x2, Schritte(x1, x2) - 1, 0, 1);
        return;
    case 2:
        llSchritte += Schritte(y1, y2);
        if (!stift.pLauf)
        {
            stift.Ziehe<false>(y1, Schritte(y1, y2), x1, x1, y2, Schritte(y1, y2) - 1, 0, 1);
            return;
        }
        for (long long y = y1; y <= y2; ++y)
            stift.Punkt(x1, static_cast<int>(y));
        return;
    }
}

void CXPixel_Lin::ZieheFlacheLinie(CXDrawSfmlDrawCollection* pSammlung, Laufliste* pLauf, int x1, int y1, int x2,
                                   int y2, int stil)
{
    LinienStift stift(*this, pSammlung, pLauf, stil);
    pLauf = stift.pLauf;
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    long long e = dy > 0 ? dx / 2 : -(dx / 2);
    int y = y1;
    llSchritte += Schritte(x1, x2);
    if (!pLauf)
    {
        stift.Ziehe<true>(x1, Schritte(x1, x2), y1, y2, x2, dx, dy < 0 ? -dy : dy, dy > 0 ? 1 : -1);
        return;
    }
    // A solid line with a run list widens the run of its current row.
    pLauf->push_back({y1, x1, x1});
    for (long long x = x1; x <= x2; ++x)
    {
        pLauf->back().lXEnde = static_cast<int>(x);
        if (x == x2)
            break;
        e += dy;
        bool bNeueZeile = false;
        if (dy > 0 && e > dx)
        {
            e -= dx;
            if (y < y2)
            {
                ++y;
                bNeueZeile = true;
            }
        }
        else if (dy <= 0 && e < -dx)
        {
            e += dx;
            if (y > y2)
            {
                --y;
                bNeueZeile = true;
            }
        }
        if (bNeueZeile)
            pLauf->push_back({y, static_cast<int>(x + 1), static_cast<int>(x + 1)});
    }
    if (y != y2)
        stift.Punkt(x2, y2);
}

void CXPixel_Lin::ZieheSteileLinie(CXDrawSfmlDrawCollection* pSammlung, Laufliste* pLauf, int x1, int y1, int x2,
                                   int y2, int stil)
{
    if (y1 > y2)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    LinienStift stift(*this, pSammlung, pLauf, stil);
    const long long dy = static_cast<long long>(y2) - y1;
    const long long dx = static_cast<long long>(x2) - x1;
    long long e = dx > 0 ? dy / 2 : -(dy / 2);
    int x = x1;
    llSchritte += Schritte(y1, y2);
    if (!stift.pLauf)
    {
        stift.Ziehe<false>(y1, Schritte(y1, y2), x1, x2, y2, dy, dx < 0 ? -dx : dx, dx > 0 ? 1 : -1);
        return;
    }
    for (long long y = y1; y <= y2; ++y)
    {
        stift.Punkt(x, static_cast<int>(y));
        if (y == y2)
            break;
        e += dx;
        if (dx > 0 && e > dy)
        {
            e -= dy;
            if (x < x2)
                ++x;
        }
        else if (dx <= 0 && e < -dy)
        {
            e += dy;
            if (x > x2)
                --x;
        }
    }
    if (x != x2)
        stift.Punkt(x2, y2);
}
