/*
 * Checks the colour table that each CXSfmlWindow builds and exposes as pFarbTab. The table holds
 * 32 ramps (CXFarbTabSchale), each a list of entries that carry a palette index and a copy of that
 * palette colour. The tests check the index lists and lengths, the named pointers that alias
 * slots, and whether entries match the light or dark palette picked when the window is built. They
 * also check the single and paired lookups by percent or fraction, which return palette indices
 * and record the position they chose in lPosition and lLetztePosition.
 */
#include "graphics/CXFarbTab.h"
#include "graphics/CXSfmlWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Reads only the palette index of each of the lAnzahl entries, so the comparison ignores colours.
std::vector<int> Indizes(const CXFarbTabSchale* s)
{
    std::vector<int> v;
    for (int i = 0; i < s->lAnzahl; ++i)
        v.push_back(s->tabEintraege[i].bIndex);
    return v;
}

// Both ends are included, so Folge(217, 246) gives 30 values, the length expected for slot 3.
std::vector<int> Folge(int von, int bis)
{
    std::vector<int> v;
    for (int i = von; i <= bis; ++i)
        v.push_back(i);
    return v;
}
}

// Each ramp is compared as a whole list of palette indices, so a single moved or missing entry
// fails its slot.
TEST(CXFarbTabTest, RampsHoldTheirPaletteIndices)
{
    CXSfmlWindow w(1920, 1200);
    const CXFarbTab& t = *w.pFarbTab;
    struct Fall
    {
        int slot;
        std::vector<int> indizes;
    } const faelle[] = {
        {0, {237, 201, 200, 199, 198, 197, 196, 195, 194, 193, 231, 230,
             248, 248, 249, 249, 250, 250, 251, 252, 252, 252, 253, 254}},
        {1, {103, 141, 140, 139, 138, 137, 136, 135, 134, 178, 179, 180,
             71,  45,  44,  43,  42,  41,  65,  95,  131, 174, 175, 176}},
        {2, {255, 222, 221, 220, 219, 218, 217, 246, 245, 244, 243, 242,
             251, 177, 176, 175, 174, 173, 172, 171, 170, 169, 216, 215}},
        {3, Folge(217, 246)},
        {4, Folge(169, 216)},
        {5, Folge(127, 168)},
        {6, Folge(91, 126)},
        {7, Folge(61, 90)},
        {8, Folge(37, 60)},
        {9, Folge(19, 36)},
        {10, Folge(7, 18)},
        {11, Folge(1, 6)},
        {12, {0, 247, 248, 249, 250, 251, 252, 253, 254, 255, 254, 253, 252, 251, 250, 249, 248, 0}},
        {16, {13,  28,  49,  76,  109, 148, 193, 232, 233, 195, 196, 197, 198, 199, 200, 201, 202,
              203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 245, 246, 217, 0}},
        {17, {15,  31,  53,  81,  115, 155, 201, 237, 238, 202, 203, 204, 205, 206, 207, 208, 209,
              210, 211, 212, 213, 214, 215, 216, 169, 170, 171, 172, 173, 174, 175, 220, 221, 222}},
        {24, {17, 34, 57, 86, 121, 162, 209, 242, 243, 210, 211, 212, 213, 214, 215, 216, 169, 217}},
        {25, {248, 7, 19, 37, 61, 91, 127, 169, 217}},
        {28, {248, 13, 28, 49, 76, 109, 148, 193, 232}},
        {29, {5, 15, 31, 53, 81, 115, 155, 201, 237}},
        {31, Folge(247, 255)},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "slot " << f.slot);
        ASSERT_NE(t.GibSchale(f.slot), nullptr);
        EXPECT_EQ(Indizes(t.GibSchale(f.slot)), f.indizes);
    }
    // Lengths for all kSchalen slots, including those not listed above, in slot order.
    const int anzahl[CXFarbTab::kSchalen] = {24, 24, 24, 30, 48, 42, 36, 30, 24, 18, 12, 6, 18, 34, 34, 34,
                                             34, 34, 34, 18, 18, 18, 18, 18, 18, 9,  9,  9, 9,  9,  9,  9};
    for (int s = 0; s < CXFarbTab::kSchalen; ++s)
        EXPECT_EQ(t.GibSchale(s)->lAnzahl, anzahl[s]) << "slot " << s;
    // Slots outside 0 to 31 give null rather than an entry.
    EXPECT_EQ(t.GibSchale(-1), nullptr);
    EXPECT_EQ(t.GibSchale(32), nullptr);
    // The named pointers are the same objects as the numbered slots: pSchale9 is slot 3 and p0Cyan
    // is slot 28.
    EXPECT_EQ(t.GibSchale(3), t.pSchale9);
    EXPECT_EQ(t.GibSchale(28), t.p0Cyan);
}

TEST(CXFarbTabTest, EntriesAreCopiesOfTheActivePalette)
{
    // The third constructor argument picks the palette: 1 selects tabHell and 0 selects tabDunkel.
    for (std::uint8_t hell : {0, 1})
    {
        CXSfmlWindow w(1920, 1200, hell);
        const CXPalettenEintrag* pal = hell ? w.tabHell : w.tabDunkel;
        const CXFarbTabSchale* s = w.pFarbTab->pSchale9;
        for (int i = 0; i < s->lAnzahl; ++i)
        {
            const CXPalettenEintrag& e = s->tabEintraege[i];
            // Each entry's colour must equal the active palette's colour at the entry's own
            // bIndex, so building a window with the other palette changes the copied colours.
            EXPECT_TRUE(e.GleicheFarbe(pal[e.bIndex])) << "light " << int(hell) << " entry " << i;
        }
        // The closing index 0 of the grey ring and of the cyan-red mix stays
        // black in both palettes; the grey ring's first entry is palette entry 0.
        const CXPalettenEintrag schwarz{0, 0, 0, 0, 255};
        EXPECT_TRUE(w.pFarbTab->pSchale0->tabEintraege[17].GleicheFarbe(schwarz));
        EXPECT_TRUE(w.pFarbTab->p0CyanRot->tabEintraege[33].GleicheFarbe(schwarz));
        EXPECT_TRUE(w.pFarbTab->pSchale0->tabEintraege[0].GleicheFarbe(pal[0]));
    }
}

// The expected positions fit (100 − value) / 100 × count, rounded down: 50 on the 30 entries of
// pSchale9 gives 15, and entry 15 of 217..246 is 232. Values below 0 act like 0, and values above
// 100 or NaN act like 100. With the fraction flag the value is read on a 0 to 1 scale, so 0.5 acts
// like 50. A position equal to the count returns the last entry.
TEST(CXFarbTabTest, SingleLookup)
{
    CXSfmlWindow w(1920, 1200);
    CXFarbTab& t = *w.pFarbTab;
    struct Fall
    {
        CXFarbTabSchale* schale;
        double wert;
        bool bruchteil;
        int index;
        int position;
    } const faelle[] = {
        {t.pSchale9, 100.0, false, 217, 0},
        {t.pSchale9, 50.0, false, 232, 15},
        {t.pSchale9, 0.0, false, 246, 30}, // position 30, capped to entry 29
        {t.pSchale9, -20.0, false, 246, 30},
        {t.pSchale9, 250.0, false, 217, 0},
        {t.pSchale9, std::numeric_limits<double>::quiet_NaN(), false, 217, 0},
        {t.pSchale9, 0.5, true, 232, 15},
        {t.pSchale9, 2.0, true, 217, 0},
        {t.pSchale9, -1.0, true, 246, 30},
        {t.p0Cyan, 0.0, false, 193, 9}, // capped at 7: never the ring-9 entry 232
        {t.p0Cyan, 100.0, false, 248, 0},
        {t.p0Cyan, 12.0, false, 193, 7},
        {t.pSchale8, 0.0, false, 216, 48},
        {t.p0RotGelb, 0.0, false, 222, 18},
        {t.p0GelbBlau, 0.0, false, 237, 34},
        {t.p0BlauGelb, 75.0, false, 238, 8},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "value " << f.wert << " fraction " << f.bruchteil << " ramp of "
                                        << f.schale->lAnzahl);
        // Both lPosition and lLetztePosition must hold the position of this lookup, so the lookup
        // sets both.
        EXPECT_EQ(f.schale->FarbeBeiProzent(f.wert, f.bruchteil), f.index);
        EXPECT_EQ(f.schale->lPosition, f.position);
        EXPECT_EQ(f.schale->lLetztePosition, f.position);
    }
}

// The pair lookup splits a ramp into halves: the position is taken over half the count, and the
// two indices are the entries at that position and at the same offset in the second half. Example:
// pPlaneten (24 entries, slot 1) at fraction 0.25 gives (1 − 0.25) × 12 = 9, so entries 9 and 21,
// which are 178 and 174.
TEST(CXFarbTabTest, PairLookup)
{
    CXSfmlWindow w(1920, 1200);
    CXFarbTab& t = *w.pFarbTab;
    struct Fall
    {
        CXFarbTabSchale* schale;
        double wert;
        bool bruchteil;
        int erste, zweite, position;
    } const faelle[] = {
        {t.pAsteroiden, 100.0, false, 237, 248, 0}, {t.pAsteroiden, 50.0, false, 196, 251, 6},
        {t.pAsteroiden, 0.0, false, 248, 254, 12},  {t.pAsteroiden, -5.0, false, 248, 254, 12},
        {t.pPlaneten, 0.25, true, 178, 174, 9},     {t.pGravitatoren, 100.0, false, 255, 251, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "value " << f.wert);
        // Both outputs start at 0, so a lookup that did not write them would fail against the
        // expected indices.
        std::uint8_t a = 0, b = 0;
        f.schale->FarbPaarBeiProzent(f.wert, f.bruchteil, a, b);
        EXPECT_EQ(a, f.erste);
        EXPECT_EQ(b, f.zweite);
        EXPECT_EQ(f.schale->lPosition, f.position);
    }
}
