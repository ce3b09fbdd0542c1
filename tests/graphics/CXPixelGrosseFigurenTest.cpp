// Hexagons and marker triangles that reach far past a small window: the
// painter traces only the rows that can be visible, and inside the window its
// pixels are exactly those of the plain row-by-row drawing.

#include "support/PixelAufnahme.h"

#include "foundation/Mathe.h"
#include "foundation/CXPkt.h"
#include "graphics/CXPixel_Drk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The edge stepping written out plainly: one call per row.
struct Stufen
{
    long long c = -1, t = 0, p = 5, g = 2;
    bool Weiter()
    {
        c += 1;
        if (c % p == 0)
        {
            c = 0;
            g += 1;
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
        t += 1;
        if (t % 2 == 0)
        {
            t = 0;
            return true;
        }
        return false;
    }
};

struct Punkt
{
    long long x, y;
    int farbe;
};

// Row-by-row reference drawing of the figures: every row of the figure is
// visited, pixels outside the window are never put.
class Referenz
{
public:
    Referenz(long long W, long long H) : W(W), H(H) {}

    std::vector<Punkt> aPunkte;

    void SechsEck(long long cx, long long cy, long long d, int farbe, int fuellung)
    {
        const long long e = Runde(static_cast<double>(d) * 0.57735);
        for (long long y : {cy - d, cy + d})
            if (ZeileDrin(y))
                Lauf(std::max(cx - e, 0LL), std::min(cx + e, W - 1), y, farbe);
        Stufen st;
        long long L = cx - e, R = cx + e;
        for (long long k = 1; k <= d; ++k)
        {
            if (st.Weiter())
            {
                --L;
                ++R;
            }
            for (int unten = 0; unten < 2; ++unten)
            {
                const long long y = unten ? cy + d - k : cy - d + k;
                if ((unten && k >= d) || !ZeileDrin(y))
                    continue;
                const long long l = Ende(L, y, farbe), r = Ende(R, y, farbe);
                if (fuellung > 3)
                    Lauf(l + 1, r - 1, y, fuellung);
            }
        }
    }

    void Senkrecht(long long x, long long y, long long s, int richtung, int farbe, int fuellung)
    {
        if (SpalteDrin(x) && ZeileDrin(y))
            Setze(x, y, farbe);
        Stufen st;
        long long L = x, R = x;
        for (long long k = 1; k <= s; ++k)
        {
            if (st.Weiter())
            {
                --L;
                ++R;
            }
            const long long zeile = richtung == 1 ? y + k : y - k;
            if (!ZeileDrin(zeile))
                continue;
            const long long l = Ende(L, zeile, farbe), r = Ende(R, zeile, farbe);
            if (k < s)
            {
                if (fuellung > 3)
                    Lauf(l + 1, r - 1, zeile, fuellung);
            }
            else if (r - l > 1)
                Lauf(l, r, zeile, farbe);
        }
    }

    void Waagrecht(long long x, long long y, long long s, int richtung, int farbe, int fuellung)
    {
        const long long xb = richtung == 2 ? x - s : x + s;
        if (ZeileDrin(y))
        {
            const long long a = Ende(std::max(x, xb), y, farbe);
            const long long b = Ende(std::min(x, xb), y, farbe);
            if (fuellung > 3)
                Lauf(std::min(a, b) + 1, std::max(a, b) - 1, y, fuellung);
        }
        Stufen st;
        long long u = y, v = y;
        for (long long k = 1; k <= s; ++k)
        {
            const bool schritt = st.Weiter();
            if (schritt)
            {
                --u;
                ++v;
            }
            const long long E = richtung == 2 ? x - k : x + k;
            if (!ZeileDrin(u) && !ZeileDrin(v))
                continue;
            const long long e = Spalte(E, u, v, farbe);
            if (!schritt)
                continue;
            const long long b = Spalte(xb, u, v, farbe);
            if (fuellung > 3)
                for (long long zeile : {v, u})
                    if (ZeileDrin(zeile))
                        Lauf(std::min(b, e) + 1, std::max(b, e) - 1, zeile, fuellung);
        }
    }

private:
    bool ZeileDrin(long long y) const { return y >= 0 && y < H; }
    bool SpalteDrin(long long x) const { return x >= 0 && x < W; }
    void Setze(long long x, long long y, int farbe) { aPunkte.push_back({x, y, farbe}); }
    void Lauf(long long a, long long b, long long y, int farbe)
    {
        for (long long x = a; x <= b; ++x)
            Setze(x, y, farbe);
    }
    // An edge end on a row in the window: put when inside, else clamped.
    long long Ende(long long x, long long y, int farbe)
    {
        if (SpalteDrin(x))
        {
            Setze(x, y, farbe);
            return x;
        }
        return x < 0 ? 0 : W - 1;
    }
    // A column on the rows v and u (each when in the window), or clamped.
    long long Spalte(long long X, long long u, long long v, int farbe)
    {
        if (!SpalteDrin(X))
            return X < 0 ? 0 : W - 1;
        if (ZeileDrin(v))
            Setze(X, v, farbe);
        if (ZeileDrin(u))
            Setze(X, u, farbe);
        return X;
    }

    long long W, H;
};

// First difference between the painter's vertices and the reference's
// pixels, in order and colour; empty when they agree.
std::string Vergleiche(PixelAufnahme& a, const std::vector<Punkt>& ref)
{
    const std::vector<sf::Vertex>& ecken = a.Ecken();
    const std::size_t n = std::min(ecken.size(), ref.size());
    for (std::size_t i = 0; i < n; ++i)
    {
        const Pixel p{static_cast<int>(ecken[i].position.x - 0.5f), static_cast<int>(ecken[i].position.y - 0.5f)};
        if (p.first != ref[i].x || p.second != ref[i].y || ecken[i].color != a.Farbe(ref[i].farbe))
        {
            std::ostringstream s;
            s << "pixel " << i << ": painter (" << p.first << ", " << p.second << "), reference (" << ref[i].x << ", "
              << ref[i].y << ") colour " << ref[i].farbe;
            return s.str();
        }
    }
    if (ecken.size() != ref.size())
        return "painter put " + std::to_string(ecken.size()) + " pixels, reference " + std::to_string(ref.size());
    return {};
}

TEST(CXPixelGrosseFiguren, VorspulenWieEinzelschritte)
{
    // Cumulative steps of the plain stepping, S[k] after k rows.
    const long long N = 1 << 21;
    std::vector<long long> S(N + 1, 0);
    Stufen st;
    for (long long k = 1; k <= N; ++k)
        S[k] = S[k - 1] + st.Weiter();

    std::mt19937 zufall(7);
    std::vector<long long> proben;
    for (long long n = 0; n <= 300; ++n)
        proben.push_back(n);
    for (int i = 0; i < 300; ++i)
        proben.push_back(std::uniform_int_distribution<long long>(0, N - 200)(zufall));
    for (long long n : proben)
    {
        // In one go, in two parts, and then onwards row by row.
        CXKantenSchritt ganz;
        ASSERT_EQ(ganz.Vorspulen(n), S[n]) << n;
        const long long teil = n / 3;
        CXKantenSchritt zwei;
        ASSERT_EQ(zwei.Vorspulen(teil) + zwei.Vorspulen(n - teil), S[n]) << n;
        for (long long k = n + 1; k <= n + 120; ++k)
        {
            ASSERT_EQ(ganz.Schritt(), S[k] > S[k - 1]) << n << " then row " << k;
            ASSERT_EQ(zwei.Schritt(), S[k] > S[k - 1]) << n << " then row " << k;
        }

        // Up to the row of the n-th step: the rows before it, n - 1 steps.
        if (n == 0 || n > S[N - 200])
            continue;
        CXKantenSchritt vor;
        long long schritte = -1;
        const long long zeilen = vor.VorspulenVorSchritt(n, schritte);
        ASSERT_EQ(schritte, n - 1) << n;
        ASSERT_EQ(S[zeilen], n - 1) << n;
        ASSERT_EQ(S[zeilen + 1], n) << n;
        for (long long k = zeilen + 1; k <= zeilen + 120; ++k)
            ASSERT_EQ(vor.Schritt(), S[k] > S[k - 1]) << n << " then row " << k;
    }
    CXKantenSchritt nichts;
    long long schritte = -1;
    EXPECT_EQ(nichts.VorspulenVorSchritt(0, schritte), 0);
    EXPECT_EQ(schritte, 0);
    EXPECT_TRUE(nichts.Schritt());
}

// Random figures against a small window: centres near it, partly over its
// edges and far away, sizes up to many cycles of the stepping.
TEST(CXPixelGrosseFiguren, WieZeileFuerZeile)
{
    std::mt19937 zufall(20240611);
    auto zahl = [&](long long a, long long b) { return std::uniform_int_distribution<long long>(a, b)(zufall); };
    for (int fall = 0; fall < 3000; ++fall)
    {
        const int W = static_cast<int>(zahl(1, 48)), H = static_cast<int>(zahl(1, 40));
        long long groesse;
        switch (zahl(0, 3))
        {
        case 0: groesse = zahl(0, 12); break;
        case 1: groesse = zahl(0, 200); break;
        default: groesse = zahl(0, 3000); break;
        }
        // The figure's extent is about 1.2 times its size around the centre.
        const long long weit = groesse + groesse / 4 + 20;
        long long x, y;
        if (zahl(0, 3) == 0)
        {
            x = zahl(-4000, 4000);
            y = zahl(-4000, 4000);
        }
        else
        {
            x = zahl(-weit, W + weit);
            y = zahl(-weit, H + weit);
        }
        const int fuellung = zahl(0, 1) ? 9 : 3;
        const int art = static_cast<int>(zahl(0, 4)); // 0: hexagon, else direction

        PixelAufnahme a(W, H);
        Referenz ref(W, H);
        std::ostringstream was;
        was << "case " << fall << ": window " << W << "x" << H << ", at (" << x << ", " << y << "), size " << groesse
            << ", " << (art == 0 ? "hexagon" : "triangle direction " + std::to_string(art)) << ", fill " << fuellung;
        if (art == 0)
        {
            EXPECT_TRUE(a.maler.ZeichneSechsEck(a.S(), static_cast<int>(x), static_cast<int>(y),
                                                static_cast<int>(groesse), 4, fuellung));
            ref.SechsEck(x, y, groesse, 4, fuellung);
        }
        else
        {
            EXPECT_TRUE(a.maler.ZeichneGSDreiEck(a.S(), CXPkt(static_cast<int>(x), static_cast<int>(y)),
                                                 static_cast<int>(groesse), art, 4, fuellung));
            if (art == 1 || art == 3)
                ref.Senkrecht(x, y, groesse, art, 4, fuellung);
            else
                ref.Waagrecht(x, y, groesse, art, 4, fuellung);
        }
        const std::string unterschied = Vergleiche(a, ref.aPunkte);
        ASSERT_TRUE(unterschied.empty()) << was.str() << ": " << unterschied;
    }
}

// Figures with sizes from a huge zoom: far off-screen they cost nothing,
// covering the window they cost its rows only. A covering figure fills all
// but the window's two border columns (clamped edges are not drawn).
TEST(CXPixelGrosseFiguren, RiesigeFigurenSchnell)
{
    const int W = 640, H = 480;
    const int s = INT_MAX / 4;
    struct Fall
    {
        const char* name;
        int art; // 0: hexagon, else direction of the triangle
        int x, y;
        long long bedeckt; // expected covered window pixels, -1: not checked
    };
    const long long innen = static_cast<long long>(W - 2) * H;
    const Fall faelle[] = {
        {"hexagon far off", 0, INT_MAX / 2, INT_MAX / 2, 0},
        {"hexagon far above", 0, 300, -INT_MAX / 2, 0},
        {"hexagon covering", 0, W / 2, H / 2, innen},
        // The edges widen by 56 pixels every 97 rows.
        {"hexagon left corner in the window", 0, Runde(s * 0.57735) + static_cast<int>(s * 56LL / 97) + 300, H / 2, -1},
        {"triangle 1 far off", 1, -INT_MAX / 2, INT_MAX / 2, 0},
        {"triangle 1 covering", 1, W / 2, -s / 2, innen},
        {"triangle 3 covering", 3, W / 2, s / 2, innen},
        {"triangle 3 base row in the window", 3, W / 2, s + 200, 279LL * (W - 2) + W},
        {"triangle 2 far off", 2, INT_MAX, INT_MIN / 2, 0},
        {"triangle 2 covering", 2, s / 2, H / 2, innen},
        {"triangle 4 covering", 4, -s / 2, H / 2, innen},
        {"triangle 4 far above", 4, -s / 2, INT_MIN, 0},
    };
    for (const Fall& f : faelle)
    {
        PixelAufnahme a(W, H);
        const auto t0 = std::chrono::steady_clock::now();
        if (f.art == 0)
            EXPECT_TRUE(a.maler.ZeichneSechsEck(a.S(), f.x, f.y, s, 4, 9));
        else
            EXPECT_TRUE(a.maler.ZeichneGSDreiEck(a.S(), CXPkt(f.x, f.y), s, f.art, 4, 9));
        const auto dauer = std::chrono::steady_clock::now() - t0;
        EXPECT_LT(dauer, std::chrono::milliseconds(100)) << f.name;
        for (const sf::Vertex& e : a.Ecken())
            ASSERT_TRUE(e.position.x > 0.f && e.position.x < W && e.position.y > 0.f && e.position.y < H) << f.name;
        if (f.bedeckt >= 0)
            EXPECT_EQ(static_cast<long long>(a.AnzahlBedeckt()), f.bedeckt) << f.name;
        else
            EXPECT_GT(a.AnzahlBedeckt(), 0u) << f.name;
    }
}
}
