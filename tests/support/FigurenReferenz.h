#pragma once
// Hexagons and marker triangles against a plain row-by-row reference: the
// painter traces only the rows that can be visible, and inside the window its
// pixels must be exactly those of the reference. Shared by the hexagon and the
// triangle tests, which draw the same kinds of cases.

#include "support/PixelAufnahme.h"

#include "foundation/CXPkt.h"
#include "foundation/Mathe.h"
#include "graphics/CXMalenSfml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace figuren_referenz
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
inline std::string Vergleiche(PixelAufnahme& a, const std::vector<Punkt>& ref)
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

// Random figures against a small window: centres near it, partly over its
// edges and far away, sizes up to many cycles of the stepping: hexagons, or
// marker triangles in all four directions.
inline void PruefeZufallsFiguren(bool sechsEck, int faelle, unsigned saat)
{
    std::mt19937 zufall(saat);
    auto zahl = [&](long long a, long long b) { return std::uniform_int_distribution<long long>(a, b)(zufall); };
    for (int fall = 0; fall < faelle; ++fall)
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
        const int art = sechsEck ? 0 : static_cast<int>(zahl(1, 4)); // 0: hexagon, else direction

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

// Figures with sizes from a huge zoom in a 640 x 480 window: far off-screen
// they cost nothing, covering the window they cost its rows (or columns)
// only. A covering figure fills all but the window's two border columns
// (clamped edges are not drawn).
constexpr int kRiesigW = 640, kRiesigH = 480;
constexpr int kRiesigGroesse = INT_MAX / 4;
constexpr long long kRiesigInnen = static_cast<long long>(kRiesigW - 2) * kRiesigH;

struct RiesigeFigur
{
    const char* name;
    int art; // 0: hexagon, else direction of the triangle
    int x, y;
    long long bedeckt; // expected covered window pixels, -1: not checked
};

inline void PruefeRiesigeFigur(const RiesigeFigur& f)
{
    const int W = kRiesigW, H = kRiesigH, s = kRiesigGroesse;
    PixelAufnahme a(W, H);
    if (f.art == 0)
        EXPECT_TRUE(a.maler.ZeichneSechsEck(a.S(), f.x, f.y, s, 4, 9));
    else
        EXPECT_TRUE(a.maler.ZeichneGSDreiEck(a.S(), CXPkt(f.x, f.y), s, f.art, 4, 9));
    // Only rows (or columns) that can reach the window are walked.
    EXPECT_LE(a.maler.llSchritte, 2LL * (W + H)) << f.name;
    for (const sf::Vertex& e : a.Ecken())
        ASSERT_TRUE(e.position.x > 0.f && e.position.x < W && e.position.y > 0.f && e.position.y < H) << f.name;
    if (f.bedeckt >= 0)
        EXPECT_EQ(static_cast<long long>(a.AnzahlBedeckt()), f.bedeckt) << f.name;
    else
        EXPECT_GT(a.AnzahlBedeckt(), 0u) << f.name;
}
} // namespace figuren_referenz
