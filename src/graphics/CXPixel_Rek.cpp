/*
 * Draws axis-aligned rectangles into a draw collection. ZeichneRechtEck orders the corners and
 * hands any dashed style to ZeichneRechtEckGestrichelt. Otherwise it clamps the rectangle to the
 * window and draws either one block in the frame colour, solid or patterned, or a frame with a
 * separate interior via ZeichneRechtEckMitFuellung. PruefeMuster decides each patterned pixel from
 * its offset to the pattern origin, and every drawn row adds one to llSchritte.
 */
#include "graphics/CXPixel_Rek.h"

#include "platform/CrtRand.h"

#include <algorithm>
#include <utility>

namespace
{
// True when s divides v; negative multiples count too, since -8 % 4 is 0. PruefeMuster returns
// before any call with s zero.
bool Teilt(long long s, long long v) { return v % s == 0; }

// A fresh random percentage 0 .. 100.
double Prozent() { return CrtRand() / 32767.0 * 100.0; }
}

bool CXPixel_Rek::PruefeMuster(const int& musterart, const int& dx_, const int& dy_, const int& abstand)
{
    if (abstand == 0)
        return false;
    const long long s = abstand;
    const long long dx = dx_, dy = dy_;
    // Widened to 64 bits so the product and sum cannot overflow. Example: with spacing 4, code 104
    // at offset (1, 3) is true because the sum 4 is a multiple.
    const long long p = dx * dy, su = dx + dy, di = dx - dy;
    switch (musterart)
    {
    case 101: return Teilt(s, p);
    case 102: return Teilt(s, su);
    case 103: return Teilt(s, di);
    case 104: return Teilt(s, su) || Teilt(s, di);
    case 105: return Teilt(s, su) && Teilt(s, di);
    case 106: return Teilt(s, dy);
    case 107: return Teilt(s, dx);
    case 108: return Teilt(s, dy) || Teilt(s, dx);
    case 109: return Teilt(s, dy) && Teilt(s, dx);
    case 110: return Teilt(s, p) && Teilt(s, su) && Teilt(s, di);
    case 111: return Teilt(s, p) || Teilt(s, su) || Teilt(s, di);
    case 112: return Teilt(s, p) && Teilt(s, dx) && Teilt(s, dy);
    case 113: return Teilt(s, p) || Teilt(s, dx) || Teilt(s, dy);
    case 114:
    {
        // About a third of calls pass at random. When the random value falls below 15 or above 85,
        // a pixel passes only if its positive product is a multiple of the spacing.
        const double r = Prozent();
        if (r > 33.0 && r < 67.0)
            return true;
        return (r > 85.0 || r < 15.0) && p >= 1 && Teilt(s, p);
    }
    case 115:
    {
        // The random value is taken before the divisibility test, so every call uses one value
        // from CrtRand.
        const double r = Prozent();
        if (!Teilt(s, p))
            return false;
        if (r > 33.0 && r < 67.0)
            return true;
        return (r > 85.0 || r < 15.0) && p > 0 && Teilt(25 * s, p);
    }
    default: return false;
    }
}

bool CXPixel_Rek::ZeichneRechtEck(CXDrawSfmlDrawCollection* pSammlung, const int& x1_, const int& y1_, const int& x2_,
                                  const int& y2_, const int& farbe, const int& fuellung, const int& musterabstand,
                                  const int& musterart, const int& stil)
{
    const int f = GibFarbIndex(farbe);
    const int fFuell = GibFarbIndex(fuellung);
    int x1 = x1_, y1 = y1_, x2 = x2_, y2 = y2_;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // Only the low byte of stil selects the dashed form.
    if (static_cast<signed char>(stil) != 0)
        return ZeichneRechtEckGestrichelt(pSammlung, x1, y1, x2, y2, f, fFuell, musterabstand, musterart, stil);

    const int xs = std::max(x1, 0);
    const int xe = std::min(x2, GibBreite() - 1);
    const int ys = std::max(y1, 0);
    const int ye = std::min(y2, GibHoehe() - 1);
    // A rectangle one pixel thin in either direction, or wholly outside the window, is rejected:
    // x1 = x2 = 5 gives xs = xe and false.
    if (xs >= xe || ys >= ye)
        return false;
    // Palette indices, not raw codes, are compared, so two codes mapping to the same entry draw
    // one solid block.
    if (fFuell != f)
    {
        ZeichneRechtEckMitFuellung(pSammlung, xs, ys, xe, ye, f, fFuell, musterabstand, musterart);
        return true;
    }
    for (int y = ys; y <= ye; ++y)
    {
        ++llSchritte;
        if (musterabstand == 0)
        {
            SetzeSpanne(pSammlung, xs, y, xe - xs + 1, f);
            continue;
        }
        // Here the pattern is measured from the clamped corner (xs, ys). The edge pixels are
        // always set, so the block keeps its outline.
        for (int x = xs; x <= xe; ++x)
            if (y == ys || y == ye || x == xs || x == xe || PruefeMuster(musterart, x - xs, y - ys, musterabstand))
                SetzePixel(pSammlung, x, y, f);
    }
    return true;
}

void CXPixel_Rek::ZeichneRechtEckMitFuellung(CXDrawSfmlDrawCollection* pSammlung, int xs, int ys, int xe, int ye,
                                             int farbe, int fuellung, int abstand, int art)
{
    for (int y = ys; y <= ye; ++y)
    {
        ++llSchritte;
        if (y == ys || y == ye)
        {
            SetzeSpanne(pSammlung, xs, y, xe - xs + 1, farbe);
            continue;
        }
        // A patterned interior keeps a one-pixel rim just inside the frame and tests the remaining
        // pixels against the pattern.
        if (abstand != 0)
        {
            for (int x = xs + 1; x < xe; ++x)
                if (y == ys + 1 || y == ye - 1 || x == xs + 1 || x == xe - 1 ||
                    PruefeMuster(art, x - xs, y - ys, abstand))
                    SetzePixel(pSammlung, x, y, fuellung);
        }
        else if (fuellung > 3)
            SetzeSpanne(pSammlung, xs + 1, y, xe - xs, fuellung);
        SetzePixel(pSammlung, xs, y, farbe);
        SetzePixel(pSammlung, xe, y, farbe);
    }
}

bool CXPixel_Rek::ZeichneRechtEckGestrichelt(CXDrawSfmlDrawCollection* pSammlung, int x1, int y1, int x2, int y2,
                                             int farbe, int fuellung, int abstand, int art, int stil)
{
    const long long W = GibBreite();
    const long long H = GibHoehe();
    bool bGezeichnet = false;

    // Interior, with the pattern measured from the unclamped corner.
    const long long ixs = std::max<long long>(static_cast<long long>(x1) + 1, 0);
    const long long ixe = std::min<long long>(static_cast<long long>(x2) - 1, W - 1);
    const long long iys = std::max<long long>(static_cast<long long>(y1) + 1, 0);
    const long long iye = std::min<long long>(static_cast<long long>(y2) - 1, H - 1);
    // Fill 3 leaves the interior empty. An interior is also skipped when the corners are fewer
    // than three pixels apart in either direction.
    if (ixs < ixe && iys < iye && fuellung != 3)
    {
        for (long long y = iys; y <= iye; ++y)
        {
            ++llSchritte;
            if (abstand == 0)
            {
                SetzeSpanne(pSammlung, static_cast<int>(ixs), static_cast<int>(y), static_cast<int>(ixe - ixs + 1),
                            fuellung);
                continue;
            }
            for (long long x = ixs; x <= ixe; ++x)
                if (y == iys || y == iye || x == ixs || x == ixe ||
                    PruefeMuster(art, static_cast<int>(x - x1), static_cast<int>(y - y1), abstand))
                    SetzePixel(pSammlung, static_cast<int>(x), static_cast<int>(y), fuellung);
        }
        bGezeichnet = true;
    }

    // Frame: a side outside the window is left out, the others are clamped.
    const bool bLinks = x1 >= 0, bRechts = x2 < W, bOben = y1 >= 0, bUnten = y2 < H;
    const int xs = static_cast<int>(std::max<long long>(x1, 0));
    const int xe = static_cast<int>(std::min<long long>(x2, W - 1));
    const int ys = static_cast<int>(std::max<long long>(y1, 0));
    const int ye = static_cast<int>(std::min<long long>(y2, H - 1));
    if (xs >= xe || ys >= ye)
        return bGezeichnet;
    // ZieheLinie gets no colour argument, so the frame colour is stored in lFarbe before the sides
    // are drawn.
    lFarbe = farbe;
    if (bOben)
    {
        ZieheLinie(pSammlung, nullptr, 1, xs, ys, xe, ys, stil);
        bGezeichnet = true;
    }
    if (bUnten)
    {
        ZieheLinie(pSammlung, nullptr, 1, xs, ye, xe, ye, stil);
        bGezeichnet = true;
    }
    if (bRechts)
    {
        ZieheLinie(pSammlung, nullptr, 2, xe, ys, xe, ye, stil);
        bGezeichnet = true;
    }
    if (bLinks)
    {
        ZieheLinie(pSammlung, nullptr, 2, xs, ys, xs, ye, stil);
        bGezeichnet = true;
    }
    return bGezeichnet;
}
