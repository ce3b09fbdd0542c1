/*
 * Draws lists of points according to a kind code art. ZeichnePLinie joins the points with
 * ZeichneLinie, or draws one circle or mark per point for kind 8. ZeichnePLinieGefuellt fills
 * through FuelleDreiEck, ZeichneRechtEck and ZeichneKreisGefuellt, and adds the outline afterwards
 * for kinds 1 and 2. In the grouped kinds, points left over after the last complete group are
 * ignored; filled kind 5 is the exception and also accepts a final group of three.
 */
#include "graphics/CXPixel_Pol.h"

#include "foundation/CXPunkt.h"
#include "foundation/Mathe.h"
#include "foundation/CXPkt.h"

#include <climits>
#include <cmath>
#include <iterator>
#include <utility>

namespace
{
using Liste = std::list<CXPunkt*>;
using Iter = Liste::const_iterator;

// Converts a non-negative radius to int by truncation, so 2.9 gives 2. NaN gives 0, and values
// past the int range saturate at INT_MAX instead of overflowing the cast.
int RadiusGanz(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT_MAX;
    return static_cast<int>(v);
}
}

bool CXPixel_Pol::ZeichnePLinieGefuellt(CXDrawSfmlDrawCollection* pSammlung, const int& art,
                                        const std::list<CXPunkt*>* pListe, const int& farbe, const int& fuellung,
                                        const int& stil)
{
    if (!pListe)
        return false;
    // These kinds have no filled form, and fill 3 asks for the outline only.
    if (fuellung == 3 || art == 0 || art == 6 || art == 7)
        return ZeichnePLinie(pSammlung, art, pListe, farbe, stil);

    const Liste& l = *pListe;
    const std::size_t n = l.size();
    bool bErgebnis = true;
    switch (art)
    {
    case 1:
        // Fan about P0, then the rim.
        if (n >= 3)
        {
            // Triangles (P0, Pi, Pi+1) for each neighbouring pair after P0, so five points give
            // three triangles.
            const CXPunkt& p0 = *l.front();
            for (Iter it = std::next(l.begin()); std::next(it) != l.end(); ++it)
            {
                const CXPunkt& a = **it;
                const CXPunkt& b = **std::next(it);
                FuelleDreiEck(pSammlung, p0.lX, p0.lY, a.lX, a.lY, b.lX, b.lY, fuellung);
            }
        }
        // The rim is always drawn last (an empty list: false).
        return ZeichnePLinie(pSammlung, art, pListe, farbe, stil);
    case 2:
        // Consecutive triples (P0, P1, P2), (P1, P2, P3) and so on: n points give n - 2 triangles.
        if (n >= 3)
        {
            Iter a = l.begin(), b = std::next(a), c = std::next(b);
            for (; c != l.end(); ++a, ++b, ++c)
                FuelleDreiEck(pSammlung, (*a)->lX, (*a)->lY, (*b)->lX, (*b)->lY, (*c)->lX, (*c)->lY, fuellung);
        }
        return ZeichnePLinie(pSammlung, art, pListe, farbe, stil);
    case 3:
    {
        // Edges are drawn only when fill and frame map to different palette indices, so equal
        // indices give a borderless triangle.
        const bool bKanten = GibFarbIndex(fuellung) != GibFarbIndex(farbe);
        // The count rest stops before a partial group, so seven points give two triangles and the
        // last point is unused. bErgebnis keeps only the last call's result.
        for (auto [it, rest] = std::pair{l.begin(), n}; rest >= 3; std::advance(it, 3), rest -= 3)
        {
            const CXPunkt& a = **it;
            const CXPunkt& b = **std::next(it);
            const CXPunkt& c = **std::next(it, 2);
            bErgebnis = FuelleDreiEck(pSammlung, a.lX, a.lY, b.lX, b.lY, c.lX, c.lY, fuellung);
            if (bKanten)
            {
                bErgebnis = ZeichneLinie(pSammlung, nullptr, a.lX, a.lY, b.lX, b.lY, farbe, stil);
                bErgebnis = ZeichneLinie(pSammlung, nullptr, b.lX, b.lY, c.lX, c.lY, farbe, stil);
                bErgebnis = ZeichneLinie(pSammlung, nullptr, c.lX, c.lY, a.lX, a.lY, farbe, stil);
            }
        }
        return bErgebnis;
    }
    case 4:
        // Each pair of points gives opposite corners; an odd last point is ignored.
        for (auto [it, rest] = std::pair{l.begin(), n}; rest >= 2; std::advance(it, 2), rest -= 2)
        {
            const CXPunkt& a = **it;
            const CXPunkt& b = **std::next(it);
            bErgebnis = ZeichneRechtEck(pSammlung, a.lX, a.lY, b.lX, b.lY, farbe, fuellung, 0, 0, stil);
        }
        return bErgebnis;
    case 5:
        // Each group of four: the rectangle of its first and third point; a
        // final group of three still counts.
        {
            Iter it = l.begin();
            // Example: seven points give the rectangle of P0 and P2, then that of P4 and P6 from
            // the final group of three, and the loop stops there.
            for (std::size_t rest = n; rest >= 3; rest -= 4)
            {
                const CXPunkt& a = **it;
                const CXPunkt& c = **std::next(it, 2);
                bErgebnis = ZeichneRechtEck(pSammlung, a.lX, a.lY, c.lX, c.lY, farbe, fuellung, 0, 0, stil);
                if (rest < 4)
                    break;
                std::advance(it, 4);
            }
        }
        return bErgebnis;
    case 8:
        for (const CXPunkt* p : l)
        {
            const double v = p->dRadius;
            // A negative radius fills the circle in the frame colour using its absolute value, and
            // a positive one uses the fill colour. Zero or NaN falls through to mark 9, which
            // ZeichneMarke clips to the window.
            if (v < 0.0)
                bErgebnis = ZeichneKreisGefuellt(pSammlung, *p, RadiusGanz(-v), farbe, farbe);
            else if (v > 0.0)
                bErgebnis = ZeichneKreisGefuellt(pSammlung, *p, RadiusGanz(v), farbe, fuellung);
            else
                bErgebnis = SetzeMarkeAnPunkt(pSammlung, 9, *p, farbe);
        }
        return bErgebnis;
    default: return false;
    }
}

bool CXPixel_Pol::ZeichnePLinie(CXDrawSfmlDrawCollection* pSammlung, const int& art, const std::list<CXPunkt*>* pListe,
                                const int& farbe, const int& stil)
{
    // A single point draws nothing and returns true, except for kind 8.
    if (!pListe || pListe->empty())
        return false;
    const Liste& l = *pListe;
    const std::size_t n = l.size();
    bool bErgebnis = true;
    // Every drawing call overwrites bErgebnis, so the method reports only the last call's result.
    auto linie = [&](const CXPunkt& a, const CXPunkt& b)
    { bErgebnis = ZeichneLinie(pSammlung, nullptr, a.lX, a.lY, b.lX, b.lY, farbe, stil); };

    switch (art)
    {
    case 0:
        for (Iter it = l.begin(); std::next(it) != l.end(); ++it)
            linie(**it, **std::next(it));
        return bErgebnis;
    case 1:
        // Starting at P1 leaves out the segments from the fan centre P0, so only the rim is drawn.
        if (n >= 2)
            for (Iter it = std::next(l.begin()); std::next(it) != l.end(); ++it)
                linie(**it, **std::next(it));
        return bErgebnis;
    case 2:
        if (n < 2)
            return bErgebnis;
        // Strip outline: P0 to P1, then each Pi to Pi+2, then the last two points. For two points,
        // P0 to P1 is drawn twice.
        linie(*l.front(), **std::next(l.begin()));
        {
            Iter a = l.begin(), c = std::next(a, 2 <= n ? 2 : 1);
            for (std::size_t i = 0; i + 2 < n; ++i, ++a, ++c)
                linie(**a, **c);
        }
        linie(**std::prev(l.end(), 2), *l.back());
        return bErgebnis;
    case 3:
        for (auto [it, rest] = std::pair{l.begin(), n}; rest >= 3; std::advance(it, 3), rest -= 3)
        {
            const CXPunkt& a = **it;
            const CXPunkt& b = **std::next(it);
            const CXPunkt& c = **std::next(it, 2);
            linie(a, b);
            linie(b, c);
            linie(c, a);
        }
        return bErgebnis;
    case 4:
        for (auto [it, rest] = std::pair{l.begin(), n}; rest >= 2; std::advance(it, 2), rest -= 2)
        {
            const CXPunkt& a = **it;
            const CXPunkt& b = **std::next(it);
            // The other two corners from the points' double coordinates.
            const int ux = Runde(b.dX), uy = Runde(a.dY);
            const int vx = Runde(a.dX), vy = Runde(b.dY);
            bErgebnis = ZeichneLinie(pSammlung, nullptr, a.lX, a.lY, ux, uy, farbe, stil);
            bErgebnis = ZeichneLinie(pSammlung, nullptr, ux, uy, b.lX, b.lY, farbe, stil);
            bErgebnis = ZeichneLinie(pSammlung, nullptr, b.lX, b.lY, vx, vy, farbe, stil);
            bErgebnis = ZeichneLinie(pSammlung, nullptr, vx, vy, a.lX, a.lY, farbe, stil);
        }
        return bErgebnis;
    case 5:
        for (auto [it, rest] = std::pair{l.begin(), n}; rest >= 4; std::advance(it, 4), rest -= 4)
        {
            const CXPunkt& a = **it;
            const CXPunkt& b = **std::next(it);
            const CXPunkt& c = **std::next(it, 2);
            const CXPunkt& d = **std::next(it, 3);
            linie(a, b);
            linie(b, c);
            linie(c, d);
            linie(d, a);
        }
        return bErgebnis;
    case 6:
        for (Iter it = std::next(l.begin()); it != l.end(); ++it)
            linie(*l.front(), **it);
        return bErgebnis;
    case 7:
        for (auto [it, rest] = std::pair{l.begin(), n}; rest >= 2; std::advance(it, 2), rest -= 2)
            linie(**it, **std::next(it));
        return bErgebnis;
    case 8:
        for (const CXPunkt* p : l)
        {
            const double v = p->dRadius;
            if (v < 0.0)
                bErgebnis = ZeichneKreisGefuellt(pSammlung, *p, RadiusGanz(-v), farbe, farbe);
            else if (v > 0.0)
            {
                // Only the low byte of stil decides dashing, so a stil of 256 draws a solid
                // circle.
                if (static_cast<signed char>(stil) != 0)
                    bErgebnis = ZeichneKreisGestrichelt(pSammlung, *p, RadiusGanz(v), farbe, stil);
                else
                    bErgebnis = ZeichneKreis(pSammlung, *p, RadiusGanz(v), farbe);
            }
            else
                bErgebnis = SetzeMarkeAnPunkt(pSammlung, 9, *p, farbe);
        }
        return bErgebnis;
    default: return false;
    }
}
