/*
 * Builds the 32 colour ramps of CXFarbTab from fixed lists of palette indices and from computed
 * index rings. Each ramp class gets a constructor that hands its index list and the palette to
 * CXFarbTabSchale, which copies the matching palette entries, so a ramp keeps the colours it saw
 * when it was built. CXFarbTab first copies the window's light or dark palette, or fills
 * placeholders without a window, and then creates the ramps in slot order. The slot array owns the
 * ramps and frees them. The typed pointers are aliases of the same objects, for access by name.
 */
#include "graphics/CXFarbTab.h"

#include <cmath>
#include <iterator>

namespace
{
using U8 = std::uint8_t;

// Each list becomes one ramp in this order, and its length, taken by std::size, is the ramp size;
// with these 24 entries a value of 50 lands on position 12.
const U8 kAsteroiden[] = {237, 201, 200, 199, 198, 197, 196, 195, 194, 193, 231, 230,
                          248, 248, 249, 249, 250, 250, 251, 252, 252, 252, 253, 254};
const U8 kPlaneten[] = {103, 141, 140, 139, 138, 137, 136, 135, 134, 178, 179, 180,
                        71,  45,  44,  43,  42,  41,  65,  95,  131, 174, 175, 176};
const U8 kGravitatoren[] = {255, 222, 221, 220, 219, 218, 217, 246, 245, 244, 243, 242,
                            251, 177, 176, 175, 174, 173, 172, 171, 170, 169, 216, 215};
// A list whose last byte is 0, as here and in kCyanRot, ends in a black entry kept by the ramp
// constructor instead of a copy of palette entry 0.
const U8 kSchale0[] = {0, 247, 248, 249, 250, 251, 252, 253, 254, 255, 254, 253, 252, 251, 250, 249, 248, 0};
const U8 kRotCyan[] = {7,   19,  37,  61,  91,  127, 169, 217, 218, 170, 171, 172, 173, 174, 175, 176, 177,
                       178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 231, 232};
const U8 kGelbBlau[] = {9,   22,  41,  66,  97,  134, 177, 222, 223, 178, 179, 180, 181, 182, 183, 184, 185,
                        186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 235, 236, 237};
const U8 kGrunMagenta[] = {11,  25,  45,  71,  103, 141, 185, 227, 228, 186, 187, 188, 189, 190, 191, 192, 193,
                           194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 240, 241, 242};
const U8 kCyanRot[] = {13,  28,  49,  76,  109, 148, 193, 232, 233, 195, 196, 197, 198, 199, 200, 201, 202,
                       203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 245, 246, 217, 0};
const U8 kBlauGelb[] = {15,  31,  53,  81,  115, 155, 201, 237, 238, 202, 203, 204, 205, 206, 207, 208, 209,
                        210, 211, 212, 213, 214, 215, 216, 169, 170, 171, 172, 173, 174, 175, 220, 221, 222};
const U8 kMagentaGrun[] = {17,  34,  57,  86,  121, 162, 209, 242, 243, 210, 211, 212, 213, 214, 215, 216, 169,
                           170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 225, 226, 227};
const U8 kRotGelb[] = {7, 19, 37, 61, 91, 127, 169, 217, 218, 170, 171, 172, 173, 174, 175, 220, 221, 222};
const U8 kGelbGrun[] = {9, 22, 41, 66, 97, 134, 177, 222, 223, 178, 179, 180, 181, 182, 183, 184, 185, 227};
const U8 kGrunCyan[] = {11, 25, 45, 71, 103, 141, 185, 227, 228, 186, 187, 188, 189, 190, 191, 192, 193, 232};
const U8 kCyanBlau[] = {13, 28, 49, 76, 109, 148, 193, 232, 233, 194, 195, 196, 197, 198, 199, 200, 201, 237};
const U8 kBlauMagenta[] = {15, 31, 53, 81, 115, 155, 201, 237, 238, 202, 203, 204, 205, 206, 207, 208, 209, 242};
const U8 kMagentaRot[] = {17, 34, 57, 86, 121, 162, 209, 242, 243, 210, 211, 212, 213, 214, 215, 216, 169, 217};
// Nine-entry ramps: value 0 gives position 9, which the default cap lGrenze of 8 pulls back to the
// last entry; values up to about 11.1 percent already reach position 8.
const U8 kRot[] = {248, 7, 19, 37, 61, 91, 127, 169, 217};
const U8 kGelb[] = {248, 9, 22, 41, 66, 97, 134, 177, 222};
const U8 kGrun[] = {248, 11, 25, 45, 71, 103, 141, 185, 227};
const U8 kCyan[] = {248, 13, 28, 49, 76, 109, 148, 193, 232};
const U8 kBlau[] = {5, 15, 31, 53, 81, 115, 155, 201, 237};
const U8 kMagenta[] = {6, 17, 34, 57, 86, 121, 162, 209, 242};
const U8 kWeiss[] = {247, 248, 249, 250, 251, 252, 253, 254, 255};

// Ring o of the palette in index order: start 3o(o-1)+1, six families of n(o) entries.
struct Ring
{
    // Sized for the largest ring, o = 8, whose 6 · 8 = 48 entries fill it exactly.
    U8 tab[48];
    int anzahl;
    explicit Ring(int o)
    {
        // Example: o = 2 gives start 7 and 12 entries 7..18; o = 8 gives 169..216.
        const int start = 3 * o * (o - 1) + 1;
        // Ring 9 keeps five per family, 30 entries 217..246, so every index stays below 256 for
        // the byte cast.
        anzahl = 6 * (o == 9 ? 5 : o);
        for (int i = 0; i < anzahl; ++i)
            tab[i] = static_cast<U8>(start + i);
    }
};
}

// std::size reads the element count from the array, so editing a table resizes its ramp with no
// other change.
#define YP_SCHALE_AUS(Name, tabelle)                                                                                   \
    Name::Name(const CXPalettenEintrag* palette)                                                                       \
        : CXFarbTabSchale(static_cast<int>(std::size(tabelle)), tabelle, palette)                                      \
    {                                                                                                                  \
    }

// Two temporary Rings are built; the base constructor copies the palette entries they name before
// the temporaries end.
#define YP_SCHALE_RING(Name, o)                                                                                        \
    Name::Name(const CXPalettenEintrag* palette) : CXFarbTabSchale(Ring(o).anzahl, Ring(o).tab, palette) {}

YP_SCHALE_AUS(CXFarbTabAsteroiden, kAsteroiden)
YP_SCHALE_AUS(CXFarbTabPlaneten, kPlaneten)
YP_SCHALE_AUS(CXFarbTabGravitatoren, kGravitatoren)
YP_SCHALE_RING(CXFarbTabSchale9, 9)
YP_SCHALE_RING(CXFarbTabSchale8, 8)
YP_SCHALE_RING(CXFarbTabSchale7, 7)
YP_SCHALE_RING(CXFarbTabSchale6, 6)
YP_SCHALE_RING(CXFarbTabSchale5, 5)
YP_SCHALE_RING(CXFarbTabSchale4, 4)
YP_SCHALE_RING(CXFarbTabSchale3, 3)
YP_SCHALE_RING(CXFarbTabSchale2, 2)
YP_SCHALE_RING(CXFarbTabSchale1, 1)
YP_SCHALE_AUS(CXFarbTabSchale0, kSchale0)
YP_SCHALE_AUS(CXFarbTab0RotCyan, kRotCyan)
YP_SCHALE_AUS(CXFarbTab0GelbBlau, kGelbBlau)
YP_SCHALE_AUS(CXFarbTab0GrunMagenta, kGrunMagenta)
YP_SCHALE_AUS(CXFarbTab0CyanRot, kCyanRot)
YP_SCHALE_AUS(CXFarbTab0BlauGelb, kBlauGelb)
YP_SCHALE_AUS(CXFarbTab0MagentaGrun, kMagentaGrun)
YP_SCHALE_AUS(CXFarbTab0RotGelb, kRotGelb)
YP_SCHALE_AUS(CXFarbTab0GelbGrun, kGelbGrun)
YP_SCHALE_AUS(CXFarbTab0GrunCyan, kGrunCyan)
YP_SCHALE_AUS(CXFarbTab0CyanBlau, kCyanBlau)
YP_SCHALE_AUS(CXFarbTab0BlauMagenta, kBlauMagenta)
YP_SCHALE_AUS(CXFarbTab0MagentaRot, kMagentaRot)
YP_SCHALE_AUS(CXFarbTab0Rot, kRot)
YP_SCHALE_AUS(CXFarbTab0Gelb, kGelb)
YP_SCHALE_AUS(CXFarbTab0Grun, kGrun)
YP_SCHALE_AUS(CXFarbTab0Cyan, kCyan)
YP_SCHALE_AUS(CXFarbTab0Blau, kBlau)
YP_SCHALE_AUS(CXFarbTab0Magenta, kMagenta)
YP_SCHALE_AUS(CXFarbTab0Weiss, kWeiss)

#undef YP_SCHALE_AUS
#undef YP_SCHALE_RING

CXFarbTab::CXFarbTab(CXPxlDrw* fenster) : pFenster(fenster)
{
    // Without a window each entry carries only its own index with the other fields 0, 0, 0, 255,
    // so the ramps still return their listed indices.
    for (int i = 0; i < 256; ++i)
        tabPalette[i] = CXPalettenEintrag{static_cast<std::uint8_t>(i), 0, 0, 0, 255};
    if (fenster)
    {
        // bHell picks the light table, else the dark one; the copy is taken once, so a later
        // switch in the window does not reach these ramps.
        const CXPalettenEintrag* aktiv = fenster->bHell != 0 ? fenster->tabHell : fenster->tabDunkel;
        for (int i = 0; i < 256; ++i)
            tabPalette[i] = aktiv[i];
    }
    const CXPalettenEintrag* p = tabPalette;
    int s = 0;
    // The order of these lines is the slot numbering GibSchale uses, 0 for asteroids up to 31 for
    // white; s ends at kSchalen.
    apSchalen[s++] = pAsteroiden = new CXFarbTabAsteroiden(p);
    apSchalen[s++] = pPlaneten = new CXFarbTabPlaneten(p);
    apSchalen[s++] = pGravitatoren = new CXFarbTabGravitatoren(p);
    apSchalen[s++] = pSchale9 = new CXFarbTabSchale9(p);
    apSchalen[s++] = pSchale8 = new CXFarbTabSchale8(p);
    apSchalen[s++] = pSchale7 = new CXFarbTabSchale7(p);
    apSchalen[s++] = pSchale6 = new CXFarbTabSchale6(p);
    apSchalen[s++] = pSchale5 = new CXFarbTabSchale5(p);
    apSchalen[s++] = pSchale4 = new CXFarbTabSchale4(p);
    apSchalen[s++] = pSchale3 = new CXFarbTabSchale3(p);
    apSchalen[s++] = pSchale2 = new CXFarbTabSchale2(p);
    apSchalen[s++] = pSchale1 = new CXFarbTabSchale1(p);
    apSchalen[s++] = pSchale0 = new CXFarbTabSchale0(p);
    apSchalen[s++] = p0RotCyan = new CXFarbTab0RotCyan(p);
    apSchalen[s++] = p0GelbBlau = new CXFarbTab0GelbBlau(p);
    apSchalen[s++] = p0GrunMagenta = new CXFarbTab0GrunMagenta(p);
    apSchalen[s++] = p0CyanRot = new CXFarbTab0CyanRot(p);
    apSchalen[s++] = p0BlauGelb = new CXFarbTab0BlauGelb(p);
    apSchalen[s++] = p0MagentaGrun = new CXFarbTab0MagentaGrun(p);
    apSchalen[s++] = p0RotGelb = new CXFarbTab0RotGelb(p);
    apSchalen[s++] = p0GelbGrun = new CXFarbTab0GelbGrun(p);
    apSchalen[s++] = p0GrunCyan = new CXFarbTab0GrunCyan(p);
    apSchalen[s++] = p0CyanBlau = new CXFarbTab0CyanBlau(p);
    apSchalen[s++] = p0BlauMagenta = new CXFarbTab0BlauMagenta(p);
    apSchalen[s++] = p0MagentaRot = new CXFarbTab0MagentaRot(p);
    // The single ramps' default cap lGrenze is 8; the cyan cap set below affects FarbeBeiProzent
    // only, because FarbPaarBeiProzent caps at lAnzahl - 1.
    apSchalen[s++] = p0Rot = new CXFarbTab0Rot(p);
    apSchalen[s++] = p0Gelb = new CXFarbTab0Gelb(p);
    apSchalen[s++] = p0Grun = new CXFarbTab0Grun(p);
    apSchalen[s++] = p0Cyan = new CXFarbTab0Cyan(p);
    apSchalen[s++] = p0Blau = new CXFarbTab0Blau(p);
    apSchalen[s++] = p0Magenta = new CXFarbTab0Magenta(p);
    apSchalen[s++] = p0Weiss = new CXFarbTab0Weiss(p);
    // The cyan single ramp never returns its ring-9 entry.
    p0Cyan->lGrenze = 7;
}

// Only apSchalen is walked; the typed members alias the same objects and are not deleted a second
// time.
CXFarbTab::~CXFarbTab()
{
    for (CXFarbTabSchale*& s : apSchalen)
    {
        delete s;
        s = nullptr;
    }
    // The window is not owned and is only forgotten.
    pFenster = nullptr;
}

CXFarbTabSchale* CXFarbTab::GibSchale(int slot) const
{
    // Slot 0 is the asteroid ramp and slot 31 the white one; -1 or 32 give null.
    return slot >= 0 && slot < kSchalen ? apSchalen[slot] : nullptr;
}
