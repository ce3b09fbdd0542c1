/*
 * Turns pixel and mark requests into vertices appended to a draw collection's Points batch, one
 * vertex per pixel. SetzeVierPixel and SetzeSechzehnPixel fan out to SetzePixel, while SetzeSpanne
 * appends a whole row in one pass. For marks, SetzeMarke first rejects positions too near the
 * window edge for the small codes. ZeichneMarke then stores pen position and colour index in
 * lStiftX, lStiftY and lFarbe and walks the code's pattern from kFiguren. Code 2 has no pattern
 * and is drawn as a block, and codes from 100 test their own margins through PictogrammImFenster.
 */
#include "graphics/CXPixel_Pix.h"

#include "foundation/CXPkt.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/PixelEcke.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace
{
// A mark figure: the offsets of its first column and row and its rows, top to
// bottom, separated by '/'; 'X' is a pixel.
struct MarkenFigur
{
    // Size code matched by SucheFigur; code 2 has no entry because ZeichneMarke draws it as a
    // block.
    int code;
    // Column and row offsets added to the mark position to give the pattern's top-left pixel; -1,
    // -1 centres a three-by-three figure on (x, y).
    int lSpalte0;
    int lZeile0;
    const char* sMuster;
};

// Searched linearly, so if a code appeared twice the first entry would win.
const MarkenFigur kFiguren[] = {
    {1, 0, 0, "X"},
    {3, -1, -1, "XXX/XXX/XXX"},
    {4, -1, -1, ".X./XXX/.X."},
    {5, -1, -1, "X.X/.X./X.X"},
    {6, -1, -1, "XXX/X.X/XXX"},
    {7, -1, -1, "X.X/.../X.X"},
    {8, -1, -1, ".X./X.X/.X."},
    {9, -1, -1, ".X./X.X/.X."},
    {10, -2, -2, "..X../.XXX./XXXXX/.XXX./..X.."},
    {11, -3, -3, "..XXX../.XXXXX./XXXXXXX/XXXXXXX/XXXXXXX/.XXXXX./..XXX.."},
    {100, -3, -3, "X.....X/.X...X./..XXX../..XXX../..XXX../.X...X./X.....X"},
    {101, -2, -3, "..X../..X../.XXX./.XXX./XXXXX/XXXXX"},
    {102, -3, -3, "...X.../.XXXXX./.XXXXX./XXXXXXX/.XXXXX./.XXXXX./...X..."},
    {103, -2, -2, ".XXX./X...X/X.X.X/X...X/.XXX."},
    {104, -3, -3, "...X.../...X.../..XXX../.XXXXX./.XXXXX./XXX.XXX/XX...XX"},
    {105, -3, -3, "XX...XX/XX...XX/...X.../..XXX../...X.../XX...XX/XX...XX"},
    {106, -3, -3, "XX.X.XX/XX.X.XX/...X.../XX.X.XX/XX.X.XX/...X.../.XXXXX."},
    {107, -3, -2, "XXXXXXX/XXXXXXX/..XXX../..XXX../..XXX../..XXX.."},
    {108, -3, -3, ".X...../XXX..../.X.X.../...X.../...X.X./....XXX/.....X."},
    {109, -3, -1, "XXXXXX/XXXXXX"},
    {200, -6, -6,
     "X...........X/.X.........X./..X.......X../...XXXXXXX.../...XXXXXXX.../...XXXXXXX.../"
     "...XXXXXXX.../...XXXXXXX.../...XXXXXXX.../...XXXXXXX.../..X.......X../.X.........X./"
     "X...........X"},
    {201, -5, -5,
     "....X..../....X..../...XXX.../...XXX.../..XXXXX../..XXXXX../.XXXXXXX./.XXXXXXX./"
     "XXXXXXXXX/XXXXXXXXX"},
    {202, -6, -6,
     "......X....../......X....../....XXXXX..../...XXXXXXX.../..XXXXXXXXX../..XXXXXXXXX../"
     "XXXXXXXXXXXXX/..XXXXXXXXX../..XXXXXXXXX../...XXXXXXX.../....XXXXX..../......X....../"
     "......X......"},
    {203, -4, -4,
     ".XXXXXXX./X.......X/X.......X/X..XXX..X/X..XXX..X/X..XXX..X/X.......X/X.......X/"
     ".XXXXXXX."},
    {204, -6, -6,
     "......X....../.....XXX...../.....XXX...../.....XXX...../....XXXXX..../....XXXXX..../"
     "....XXXXX..../....XXXXX..../...XXXXXXX.../...XXXXXXX.../...XXXXXXX.../.XXXX...XXXX./"
     "XXX.......XXX"},
    {205, -6, -6,
     "XXX....XX..XX/.XX.....XX.XX/..XXX..XXX.../...XX...XXX../........XXXX./XX.......XXX./"
     "XX....XX...../XXX...XX...XX/..XXX......XX/...XXX....XX./....XX...XX../..XX...XX..XX/"
     "XXXXXXXXX..XX"},
    {206, -5, -6,
     "XXX.XXX.XXX/XXX.XXX.XXX/XXX.XXX.XXX/.........../....XXX..../XXX.XXX.XXX/XXX.XXX.XXX/"
     "XXX.XXX.XXX/.........../....XXX..../..XXXXXXX../.XXXXXXXXX./XXXX...XXXX"},
    {207, -6, -6,
     "XXXXXXXXXXXX/XXXXXXXXXXXX/XXXXXXXXXXXX/.....XXX..../.....XXX..../.....XXX..../"
     ".....XXX..../.....XXX..../.....XXX..../.....XXX..../.....XXX...."},
    {208, -6, -4,
     "XX..X...X..XX/..XX.....XX../.X..XX.XX..X./......X....../......X....../......X....../"
     "......X....../....XXXX...../......X....../......X......"},
    {209, -5, -2, "XXXXXXXXXX/XXXXXXXXXX/XXXXXXXXXX/XXXXXXXXXX"},
};

// A code with no entry gives null, which ZeichneMarke turns into false.
const MarkenFigur* SucheFigur(int code)
{
    for (const MarkenFigur& f : kFiguren)
        if (f.code == code)
            return &f;
    return nullptr;
}

// Margins of the pictograms: xa <= x <= W - xb and ya <= y <= H - yb.
bool PictogrammImFenster(int code, int x, int y, int W, int H)
{
    // Example: code 103 in a window 100 wide accepts x from 3 to 97.
    int xa, xb, ya, yb;
    switch (code)
    {
    case 100:
    case 102:
    case 104:
    case 105:
    case 106:
    case 107:
    case 108: xa = xb = ya = yb = 4; break;
    case 101:
        xa = 3;
        xb = 3;
        ya = 4;
        yb = 3;
        break;
    case 103: xa = xb = ya = yb = 3; break;
    case 109:
        xa = 4;
        xb = 4;
        ya = 2;
        yb = 2;
        break;
    case 200:
    case 202:
    case 204:
    case 205:
    case 206:
    case 207:
    case 208: xa = xb = ya = yb = 7; break;
    case 201: xa = xb = ya = yb = 6; break;
    case 203: xa = xb = ya = yb = 5; break;
    case 209:
        xa = 6;
        xb = 6;
        ya = 3;
        yb = 3;
        break;
    default: return true;
    }
    // The right and bottom bounds are computed in 64 bits, so W - xb cannot overflow.
    return x >= xa && static_cast<long long>(x) <= static_cast<long long>(W) - xb && y >= ya &&
           static_cast<long long>(y) <= static_cast<long long>(H) - yb;
}
}

void CXPixel_Pix::SetzePixel(CXDrawSfmlDrawCollection* pSammlung, const int& x, const int& y, const int& farbe,
                             const sf::Color& explizit)
{
    if (!pFenster)
        return;
    // A non-negative farbe selects a palette colour via GibRGBA; a negative one uses explizit.
    const sf::Color c = farbe >= 0 ? GibRGBA(farbe) : explizit;
    if (!pSammlung)
        return;
    pSammlung->GibPoints()->aEcken.push_back(EckeAmPixel(x, y, c));
}

void CXPixel_Pix::SetzeSpanne(CXDrawSfmlDrawCollection* pSammlung, const int& x, const int& y, const int& n,
                              const int& farbe, const sf::Color& explizit)
{
    if (!pFenster || !pSammlung || n <= 0)
        return;
    // The colour is the same for the whole span: look it up once.
    const sf::Color c = farbe >= 0 ? GibRGBA(farbe) : explizit;
    CXDrawSfmlPoints* pPunkte = pSammlung->GibPoints();
    std::vector<sf::Vertex>& ecken = pPunkte->aEcken;
    // Reserves at least double the capacity. With size 10, capacity 12 and n 5, bedarf is 15 and
    // 24 slots are reserved, so a run of spans does not reallocate on every call.
    const std::size_t bedarf = ecken.size() + static_cast<std::size_t>(n);
    if (bedarf > ecken.capacity())
        ecken.reserve(std::max(bedarf, 2 * ecken.capacity()));
    // The 0.5 offsets put each vertex on the pixel centre, matching the position SetzePixel uses.
    const float fy = static_cast<float>(y) + 0.5f;
    // The end is computed in 64 bits, so x + n does not overflow for x near INT_MAX.
    const long long xEnde = static_cast<long long>(x) + n;
    for (long long xi = x; xi < xEnde; ++xi)
        ecken.push_back(EckeBei(static_cast<float>(xi) + 0.5f, fy, c));
}

void CXPixel_Pix::SetzeVierPixel(CXDrawSfmlDrawCollection* pSammlung, const int& x1, const int& y1, const int& x2,
                                 const int& y2, const int& x3, const int& y3, const int& x4, const int& y4,
                                 const int& farbe, const sf::Color& explizit)
{
    // SetzePixel repeats this check; testing here skips all four calls at once.
    if (!pFenster)
        return;
    SetzePixel(pSammlung, x1, y1, farbe, explizit);
    SetzePixel(pSammlung, x2, y2, farbe, explizit);
    SetzePixel(pSammlung, x3, y3, farbe, explizit);
    SetzePixel(pSammlung, x4, y4, farbe, explizit);
}

void CXPixel_Pix::SetzeSechzehnPixel(CXDrawSfmlDrawCollection* pSammlung, const int (&aXY)[32], const int& farbe,
                                     const sf::Color& explizit)
{
    if (!pFenster)
        return;
    // Each step takes four (x, y) pairs, eight ints, so four steps cover the 32 entries.
    for (int i = 0; i < 32; i += 8)
        SetzeVierPixel(pSammlung, aXY[i], aXY[i + 1], aXY[i + 2], aXY[i + 3], aXY[i + 4], aXY[i + 5], aXY[i + 6],
                       aXY[i + 7], farbe, explizit);
}

bool CXPixel_Pix::SetzeMarke(CXDrawSfmlDrawCollection* pSammlung, const int& code, const int& x, const int& y,
                             const int& farbe)
{
    // Margin the mark needs: 1 for codes 2 to 8, 2 for code 10, 3 for code 11, and none otherwise,
    // since code 9 clips itself and pictograms test their own margins.
    int rand = 0;
    if (code >= 2 && code <= 8)
        rand = 1;
    else if (code == 10)
        rand = 2;
    else if (code == 11)
        rand = 3;
    const long long W = GibBreite();
    const long long H = GibHoehe();
    // Example: code 10 in a window 100 wide is drawn only for x from 2 to 97. Outside that range
    // the call reports true although nothing is drawn.
    if (x < rand || x >= W - rand || y < rand || y >= H - rand)
        return true;
    return ZeichneMarke(pSammlung, code, x, y, farbe);
}

bool CXPixel_Pix::SetzeMarkeAnPunkt(CXDrawSfmlDrawCollection* pSammlung, const int& code, const CXPkt& punkt,
                                    const int& farbe)
{
    return SetzeMarke(pSammlung, code, punkt.lX, punkt.lY, farbe);
}

bool CXPixel_Pix::ZeichneMarke(CXDrawSfmlDrawCollection* pSammlung, const int& code, const int& x, const int& y,
                               const int& farbe)
{
    // Code 2 skips the table; any other code without an entry fails before pen or colour change.
    const MarkenFigur* pFigur = code == 2 ? nullptr : SucheFigur(code);
    if (code != 2 && !pFigur)
        return false;

    // Pen and colour are stored even when a pictogram then turns out to lie outside its margin.
    lStiftX = x;
    lStiftY = y;
    lFarbe = GibFarbIndex(farbe);

    if (code == 2)
    {
        // A 2 x 2 block on the even grid.
        const int x0 = x - (x & 1);
        // Clearing the low bit rounds down to even, also for negatives: x = 5 gives 4 and x = -3
        // gives -4, and the block covers x0 and x0 + 1.
        const int y0 = y - (y & 1);
        SetzeVierPixel(pSammlung, x0, y0, x0 + 1, y0, x0, y0 + 1, x0 + 1, y0 + 1, lFarbe);
        return true;
    }
    const int W = GibBreite();
    const int H = GibHoehe();
    // A pictogram outside its margins returns true with nothing drawn, as SetzeMarke does for the
    // small codes.
    if (code >= 100 && !PictogrammImFenster(code, x, y, W, H))
        return true;

    // Code 9 is clipped pixel by pixel; every other figure is drawn whole.
    const bool bKlippen = code == 9;
    // Offsets are added in 64 bits, so positions near the int limits do not overflow.
    long long px = static_cast<long long>(x) + pFigur->lSpalte0;
    long long py = static_cast<long long>(y) + pFigur->lZeile0;
    const long long x0 = px;
    // '/' starts the next row at the first column, 'X' draws a pixel, and any other character only
    // advances the column.
    for (const char* p = pFigur->sMuster; *p; ++p)
    {
        if (*p == '/')
        {
            ++py;
            px = x0;
            continue;
        }
        if (*p == 'X' && (!bKlippen || (px >= 0 && px < W && py >= 0 && py < H)))
            SetzePixel(pSammlung, static_cast<int>(px), static_cast<int>(py), lFarbe);
        ++px;
    }
    return true;
}
