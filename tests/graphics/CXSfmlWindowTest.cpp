#include "graphics/CXFarbTab.h"
#include "graphics/CXSfmlWindow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct Farbe
{
    int index, r, g, b, a;
};

// Only the listed indices are checked. f.index picks the entry and must also equal that entry's
// bIndex, so a table shifted by one slot fails on both counts.
void PruefeEintraege(const CXPalettenEintrag* tab, const Farbe* erwartet, std::size_t n, const char* name)
{
    for (std::size_t i = 0; i < n; ++i)
    {
        const Farbe& f = erwartet[i];
        const CXPalettenEintrag& e = tab[f.index];
        SCOPED_TRACE(testing::Message() << name << " entry " << f.index);
        EXPECT_EQ(e.bIndex, f.index);
        EXPECT_EQ(e.bRot, f.r);
        EXPECT_EQ(e.bGruen, f.g);
        EXPECT_EQ(e.bBlau, f.b);
        EXPECT_EQ(e.bAlpha, f.a);
    }
}
}

// Entries 1 to 3 carry alpha 0 and every other sampled entry carries 255. Entries 247 to 255 form
// a grey ramp that rises from black to white.
TEST(CXSfmlWindowTest, DarkTableSamples)
{
    CXSfmlWindow w(1920, 1200);
    const Farbe erwartet[] = {
        {0, 0, 0, 0, 255},         {1, 1, 1, 1, 0},           {2, 2, 2, 2, 0},           {3, 3, 3, 3, 0},
        {4, 255, 255, 255, 255},   {5, 4, 4, 40, 255},        {6, 40, 4, 40, 255},       {7, 55, 6, 6, 255},
        {8, 55, 30, 6, 255},       {9, 55, 55, 6, 255},       {10, 31, 55, 6, 255},      {12, 6, 55, 30, 255},
        {16, 30, 6, 55, 255},      {18, 55, 6, 31, 255},      {19, 70, 8, 8, 255},       {20, 70, 28, 8, 255},
        {21, 70, 48, 8, 255},      {23, 50, 70, 8, 255},      {36, 70, 8, 30, 255},      {173, 212, 117, 25, 255},
        {216, 212, 25, 51, 255},   {217, 254, 30, 30, 255},   {218, 254, 74, 30, 255},   {243, 254, 30, 210, 255},
        {246, 254, 30, 78, 255},   {247, 0, 0, 0, 255},       {248, 25, 25, 25, 255},    {249, 50, 50, 50, 255},
        {250, 76, 76, 76, 255},    {251, 102, 102, 102, 255}, {252, 130, 130, 130, 255}, {253, 158, 158, 158, 255},
        {254, 189, 189, 189, 255}, {255, 255, 255, 255, 255},
    };
    PruefeEintraege(w.tabDunkel, erwartet, std::size(erwartet), "dark");
    // Built without the light switch, GibPalette hands out the dark table itself, not a copy.
    EXPECT_EQ(w.GibPalette(), w.tabDunkel);
}

// Every anchor of ring o has its full channels at the ring's level L and its
// dim channels at trunc(0.12 L).
TEST(CXSfmlWindowTest, RingAnchorsFollowLevelAndDimValue)
{
    CXSfmlWindow w(1280, 1024);
    // The ring anchors sit at start + n * family. For ring 2 (start 7, step 2) these are indices
    // 7, 9, 11, 13, 15 and 17, so index 7 is red (55, 6, 6), and D = trunc(0.12 * 55) = 6.
    struct Ring
    {
        int o, start, n, L, D;
    } const ringe[] = {{2, 7, 2, 55, 6},    {3, 19, 3, 70, 8},    {4, 37, 4, 95, 11},   {5, 61, 5, 120, 14},
                       {6, 91, 6, 145, 17}, {7, 127, 7, 170, 20}, {8, 169, 8, 212, 25}, {9, 217, 5, 254, 30}};
    // red, yellow, green, cyan, blue, magenta: which channels are full
    const bool voll[6][3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}};
    for (const Ring& r : ringe)
    {
        for (int l = 0; l < 6; ++l)
        {
            const CXPalettenEintrag& e = w.tabDunkel[r.start + r.n * l];
            SCOPED_TRACE(testing::Message() << "ring " << r.o << " family " << l);
            EXPECT_EQ(e.bRot, voll[l][0] ? r.L : r.D);
            EXPECT_EQ(e.bGruen, voll[l][1] ? r.L : r.D);
            EXPECT_EQ(e.bBlau, voll[l][2] ? r.L : r.D);
            EXPECT_EQ(e.bAlpha, 255);
        }
    }
}

TEST(CXSfmlWindowTest, LightTable)
{
    // With the third argument 1, GibPalette returns the light table. Entries 0 and 255 are swapped
    // against the dark table, the ring-9 anchors 217, 222 and 242 hold ring 3's level of 70, and
    // 218 keeps its dark value.
    CXSfmlWindow w(1920, 1200, 1);
    const Farbe erwartet[] = {
        {0, 255, 255, 255, 255},   {1, 1, 1, 1, 0},           {3, 3, 3, 3, 0},           {4, 255, 255, 255, 255},
        {5, 4, 4, 40, 255},        {10, 31, 55, 6, 255},      {173, 70, 48, 8, 255},     {217, 70, 8, 8, 255},
        {222, 70, 70, 8, 255},     {242, 70, 8, 70, 255},     {218, 254, 74, 30, 255},   {247, 255, 255, 255, 255},
        {248, 255, 255, 255, 255}, {249, 189, 189, 189, 255}, {250, 76, 76, 76, 255},    {251, 158, 158, 158, 255},
        {252, 130, 130, 130, 255}, {253, 130, 130, 130, 255}, {254, 102, 102, 102, 255}, {255, 0, 0, 0, 255},
    };
    PruefeEintraege(w.tabHell, erwartet, std::size(erwartet), "light");
    EXPECT_EQ(w.GibPalette(), w.tabHell);
    // The dark table is built all the same.
    EXPECT_EQ(w.tabDunkel[0].bRot, 0);
    // The dark table is filled even when the light table is the active one.
    EXPECT_EQ(w.tabDunkel[255].bRot, 255);
}

// Every slot of both tables records its own position, for all 256 indices.
TEST(CXSfmlWindowTest, EveryEntryKnowsItsIndex)
{
    CXSfmlWindow w(800, 600);
    for (int i = 0; i < 256; ++i)
    {
        EXPECT_EQ(w.tabDunkel[i].bIndex, i);
        EXPECT_EQ(w.tabHell[i].bIndex, i);
    }
}

TEST(CXSfmlWindowTest, DunkelAnteil)
{
    struct Fall
    {
        int modus, c1, c2, c3, erwartet;
    } const faelle[] = {
        {1, 40, 0, 0, 4}, // trunc(0.12 * 40) = 4 below trunc(0.24 * 26) = 6
        {0, 254, 254, 0, 30}, // yellow anchor of ring 9
        {2, 0, 212, 0, 25}, // green anchor of ring 8
        {3, 0, 0, 95, 11}, // blue anchor of ring 4
        {1, 1000, 0, 0, 120}, // capped at 120
        {0, 109, 0, 0, 12}, // a = 327 / 6 = 54: trunc(12.96) = 12 below trunc(13.08) = 13
        {2, 5, 50, 5, 6}, // main channel from mode 2: trunc(6.0) = 6 vs trunc(0.24 * 35) = 8
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "mode " << f.modus << " (" << f.c1 << "," << f.c2 << "," << f.c3 << ")");
        // The whole int result is compared. Each case's comment traces how its number arises,
        // including the cap at 120.
        EXPECT_EQ(DunkelAnteil(f.modus, f.c1, f.c2, f.c3), f.erwartet);
    }
}

TEST(CXSfmlWindowTest, StandInHasSizesAndRampSet)
{
    CXSfmlWindow w(1920, 1200);
    EXPECT_EQ(w.pFenster, nullptr);
    EXPECT_EQ(w.pCursor, nullptr);
    EXPECT_EQ(w.lBreite, 1920);
    EXPECT_EQ(w.lHoehe, 1200);
    EXPECT_DOUBLE_EQ(w.pkGroesse.dX, 1920.0);
    EXPECT_DOUBLE_EQ(w.pkMitte.dY, 600.0);
    EXPECT_EQ(w.GibMitte().lX, 960);
    EXPECT_DOUBLE_EQ(w.dKurzSeite6, 200.0);
    EXPECT_DOUBLE_EQ(w.dDiagonale, std::sqrt(1920.0 * 1920.0 + 1200.0 * 1200.0));
    EXPECT_EQ(w.sModus, "Sfml");
    EXPECT_EQ(w.bZeichnen, 1);
    ASSERT_NE(w.pFarbTab, nullptr);
    EXPECT_EQ(w.pFarbTab->pFenster, &w);
    // Frame calls on the stand-in only count.
    w.BeginneBild();
    w.BeendeBild();
    w.LoescheFenster();
    // One BeginneBild/BeendeBild pair plus a clear raises the frame counter by exactly one.
    EXPECT_EQ(w.lBildZaehler, 1u);
}

// Entry 0 is black in the dark table and white in the light one. Reading 255 therefore shows that
// rebuilding with bHell set refilled the ramp set's palette from the light table.
TEST(CXSfmlWindowTest, RebuildReplacesRampSet)
{
    CXSfmlWindow w(1920, 1200);
    w.bHell = 1;
    w.BauePaletten();
    ASSERT_NE(w.pFarbTab, nullptr);
    EXPECT_EQ(w.pFarbTab->tabPalette[0].bRot, 255); // copied from the light table now
}
