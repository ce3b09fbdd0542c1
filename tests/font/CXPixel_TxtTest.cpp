/*
 * Tests CXPixel_Txt, which turns text into single-pixel vertices in the Points batch of a
 * CXDrawSfmlDrawCollection. The fixture fills the window's dark palette so that each entry's
 * colour carries its own index. Punkte reads every vertex back as position plus palette index,
 * while GlyphPixel, Erwartet and BoxPixel build the expected pixel lists independently from the
 * glyph table and fixed box sizes. Each case clears the batch with Leere, draws with Text or
 * ZeichneGlyphenZeile, and compares sorted lists, or raw lists where order matters. It then checks
 * the painter's pen and colour fields, which keep their values from one call to the next on the
 * same painter.
 */
#include "font/CXPixel_Txt.h"

#include "font/Glyphen.h"
#include "foundation/CXString.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXSfmlWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// Window size. It sets the drawing bounds listed in CellsLeavingTheWindowAreSkipped.
constexpr int W = 320;
constexpr int H = 200;

// One pixel of the Points batch: position and the palette entry of its colour.
struct Px
{
    int x, y, index;
    // Orders by row, then column, then index, so sorted lists compare equal whatever order the
    // pixels were drawn in.
    bool operator<(const Px& o) const { return std::tie(y, x, index) < std::tie(o.y, o.x, o.index); }
    bool operator==(const Px& o) const { return x == o.x && y == o.y && index == o.index; }
};

// Lets gtest print Px values in failure messages.
std::ostream& operator<<(std::ostream& os, const Px& p)
{
    return os << "(" << p.x << "," << p.y << " #" << p.index << ")";
}

// A character cell expected at pen (x, y) in colour index f.
struct Zelle
{
    char c;
    int x, y, f;
};

// The pixels of the glyph of c at the pen, straight from the glyph table.
std::vector<Px> GlyphPixel(int groesse, unsigned char c, int x, int y, int f)
{
    std::vector<Px> v;
    const CXSchriftMass* m = CXGlyphen::GibMass(groesse);
    const CXGlyphe* g = CXGlyphen::GibGlyphe(groesse, c);
    // Walks the same cell as the painter: row r is added to the pen's y, so rows above the pen
    // line (negative r) land higher on screen.
    for (int r = m->lOberZeile; r <= m->lUnterZeile; ++r)
        for (int k = 0; k < m->lBreite; ++k)
            if (g && CXGlyphen::IstGesetzt(*g, m->lBreite, k, r))
                v.push_back({x + k, y + r, f});
    return v;
}

// Glyph pixels of all cells, merged and sorted to match Sortiert.
std::vector<Px> Erwartet(int groesse, const std::vector<Zelle>& zellen)
{
    std::vector<Px> v;
    for (const Zelle& z : zellen)
    {
        auto g = GlyphPixel(groesse, static_cast<unsigned char>(z.c), z.x, z.y, z.f);
        v.insert(v.end(), g.begin(), g.end());
    }
    std::sort(v.begin(), v.end());
    return v;
}

// The background box of a cell at pen (x, y).
std::vector<Px> BoxPixel(int groesse, int x, int y, int f)
{
    std::vector<Px> v;
    // A box covers rows y − 9..y + 2 at size 9 (12 rows × 10 columns = 120 pixels) and y − 12..y +
    // 2 at size 13 (15 × 12 = 180).
    const int breite = groesse == 9 ? 10 : 12;
    const int oben = groesse == 9 ? 9 : 12;
    // The box starts one column left of the pen but never left of column 0, so at pen x 0 it
    // starts at column 0.
    const int x0 = std::max(x - 1, 0);
    for (int r = y - oben; r <= y + 2; ++r)
        for (int k = 0; k < breite; ++k)
            v.push_back({x0 + k, r, f});
    return v;
}

class CXPixel_TxtTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A palette whose colours name their entry, so every vertex tells the
        // index it was drawn with.
        for (int i = 0; i < 256; ++i)
        {
            const auto b = static_cast<std::uint8_t>(i);
            // Alpha 255 gives opaque colours; Punkte checks that alpha on every vertex.
            fenster.tabDunkel[i] = CXPalettenEintrag{b, b, static_cast<std::uint8_t>(255 - i), 77, 255};
        }
    }

    // The vertices of the Points batch in the order they were put.
    std::vector<Px> Punkte() const
    {
        std::vector<Px> v;
        const CXDrawSfml* b = sammlung.GibBatch(CXDrawSfmlDrawCollection::SlotPoints);
        if (!b)
            return v;
        for (const sf::Vertex& e : b->aEcken)
        {
            // Each vertex lies on a pixel centre (.5). Adding 1000 before the int cast makes
            // truncation round down for coordinates above -1000.
            EXPECT_EQ(e.position.x - static_cast<float>(static_cast<int>(e.position.x + 1000.0f) - 1000), 0.5f);
            EXPECT_EQ(e.color.a, 255);
            EXPECT_EQ(e.color.g, 255 - e.color.r);
            // The palette index is read from the red channel; green was checked to be its
            // complement.
            v.push_back({static_cast<int>(e.position.x + 1000.0f) - 1000,
                         static_cast<int>(e.position.y + 1000.0f) - 1000, e.color.r});
        }
        return v;
    }

    std::vector<Px> Sortiert() const
    {
        auto v = Punkte();
        std::sort(v.begin(), v.end());
        return v;
    }

    void Leere()
    {
        // Clears only a batch that exists; before the first draw there may be none.
        if (CXDrawSfml* b = sammlung.GibBatch(CXDrawSfmlDrawCollection::SlotPoints))
            b->Leere();
    }

    // The default background 3 draws no boxes, so calls that omit hg compare glyph pixels only.
    bool Text(const char* text, int x, int y, int groesse, unsigned char vg = 7, unsigned char hg = 3)
    {
        return maler.ZeichneText(&sammlung, CXString(text), x, y, groesse, vg, hg);
    }

    // Members are built in declaration order, so the window exists before the painter receives its
    // address.
    CXSfmlWindow fenster{W, H};
    CXPixel_Txt maler{&fenster};
    CXDrawSfmlDrawCollection sammlung;
};
} // namespace

TEST_F(CXPixel_TxtTest, TextsPutTheGlyphPixelsAtTheirCells)
{
    struct Fall
    {
        const char* name;
        const char* text;
        int groesse;
        std::vector<Zelle> zellen;
        int stiftY;
    };
    // The pen starts at (100, 100). A cell advances 8 at size 9 and 11 at size 13, and a newline
    // goes down 14 or 18. For "A\n\nB" at size 13 that puts B at 100 + 2 × 18 = 136.
    const Fall faelle[] = {
        {"line break 9",
         "ab\ncd",
         9,
         {{'a', 100, 100, 7}, {'b', 108, 100, 7}, {'c', 100, 114, 7}, {'d', 108, 114, 7}},
         114},
        {"line break 13",
         "ab\ncd",
         13,
         {{'a', 100, 100, 7}, {'b', 111, 100, 7}, {'c', 100, 118, 7}, {'d', 111, 118, 7}},
         118},
        {"two breaks", "A\n\nB", 13, {{'A', 100, 100, 7}, {'B', 100, 136, 7}}, 136},
        {"space advances", "A B", 9, {{'A', 100, 100, 7}, {'B', 116, 100, 7}}, 100},
        {"backslash is a slash", "a\\b", 9, {{'a', 100, 100, 7}, {'/', 108, 100, 7}, {'b', 116, 100, 7}}, 100},
        {"backslash 13", "\\\\", 13, {{'/', 100, 100, 7}, {'/', 111, 100, 7}}, 100},
        {"no glyph takes no cell", "a$\x01\x80\tb", 9, {{'a', 100, 100, 7}, {'b', 108, 100, 7}}, 100},
        {"umlauts 9",
         "Äöüß°",
         9,
         {{'\xC4', 100, 100, 7},
          {'\xF6', 108, 100, 7},
          {'\xFC', 116, 100, 7},
          {'\xDF', 124, 100, 7},
          {'\xB0', 132, 100, 7}},
         100},
        {"umlauts 13",
         "äÖÜ²",
         13,
         {{'\xE4', 100, 100, 7}, {'\xD6', 111, 100, 7}, {'\xDC', 122, 100, 7}, {'\xB2', 133, 100, 7}},
         100},
        {"angle brackets 9", "<>", 9, {{'<', 100, 100, 7}, {'>', 108, 100, 7}}, 100},
        {"angle brackets 13 draw nothing and take no cell", "a<>b", 13, {{'a', 100, 100, 7}, {'b', 111, 100, 7}}, 100},
        {"accents share a glyph", "'`\xB4", 13, {{'\'', 100, 100, 7}, {'\'', 111, 100, 7}, {'\'', 122, 100, 7}}, 100},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        Leere();
        EXPECT_TRUE(Text(f.text, 100, 100, f.groesse));
        EXPECT_EQ(Sortiert(), Erwartet(f.groesse, f.zellen));
        // lStiftX keeps the starting x, while lStiftY ends on the y of the last line.
        EXPECT_EQ(maler.lStiftX, 100);
        EXPECT_EQ(maler.lStiftY, f.stiftY);
    }
}

TEST_F(CXPixel_TxtTest, EmptyTextAndUnknownSizes)
{
    EXPECT_TRUE(Text("", 30, 40, 9));
    EXPECT_TRUE(Punkte().empty());
    EXPECT_EQ(maler.lStiftX, 30);
    EXPECT_EQ(maler.lStiftY, 40);

    for (int groesse : {25, 40, 0, 10, 12, -9})
    {
        SCOPED_TRACE(groesse);
        // An unknown size returns false and draws nothing, yet the pen and both colours take the
        // given values.
        EXPECT_FALSE(Text("Abc", 50 + groesse, 60 + groesse, groesse, 17, 18));
        EXPECT_TRUE(Punkte().empty());
        // The state is set all the same.
        EXPECT_EQ(maler.lStiftX, 50 + groesse);
        EXPECT_EQ(maler.lStiftY, 60 + groesse);
        EXPECT_EQ(maler.lFarbe, 17);
        EXPECT_EQ(maler.lHgFarbe, 18);
    }
}

TEST_F(CXPixel_TxtTest, ColourNumbersTakeThePaletteEntrysIndex)
{
    // Entry 40 of the palette holds index 41: glyphs, escapes and boxes use
    // the held index.
    fenster.tabDunkel[40].bIndex = 41;
    // Foreground 40 and the escape number 40 both resolve to the held index 41. The escape saves
    // the current colour, which is already 41.
    EXPECT_TRUE(Text("A\f(40)B", 100, 100, 9, 40, 3));
    EXPECT_EQ(Sortiert(), Erwartet(9, {{'A', 100, 100, 41}, {'B', 108, 100, 41}}));
    EXPECT_EQ(maler.lFarbeGemerkt, 41);

    Leere();
    // The background number resolves through the palette as well: the box uses 41 and the glyph
    // uses 7.
    EXPECT_TRUE(Text("A", 100, 100, 9, 7, 40));
    auto erwartet = BoxPixel(9, 100, 100, 41);
    auto glyphe = Erwartet(9, {{'A', 100, 100, 7}});
    erwartet.insert(erwartet.end(), glyphe.begin(), glyphe.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(Sortiert(), erwartet);
}

TEST_F(CXPixel_TxtTest, ColourEscapesSetAndRestore)
{
    // "\f(n)": n of 4 or more sets (saving the current colour), n up to 3
    // restores the saved colour; restoring never changes the saved colour.
    struct Fall
    {
        const char* name;
        const char* text;
        std::vector<int> farben; // colour index of each drawn letter A, B, C ...
        int gemerkt; // lFarbeGemerkt afterwards
    };
    // Escape numbers are cut to their low byte: 261 becomes 5, 256 becomes 0 and restores, and
    // -251 + 256 gives 5. In "escape after escape", 5 saves 7, 6 saves 5, A is drawn in 6, then 0
    // restores 5 for B.
    const Fall faelle[] = {
        {"set and restore", "\f(200)A\f(0)B\f(0)C", {200, 7, 7}, 7},
        {"index below 4 restores", "\f(12)A\f(3)B\f(2)C\f(1)D", {12, 7, 7, 7}, 7},
        {"4 is a colour", "\f(4)A", {4}, 7},
        {"low byte: 261 is 5", "\f(261)A", {5}, 7},
        {"low byte: 256 restores", "\f(9)A\f(256)B", {9, 7}, 7},
        {"no digits restore", "\f(9)A\f()B\f(x)C", {9, 7, 7}, 7},
        {"negative numbers wrap", "\f(-251)A", {5}, 7},
        {"leading blanks and sign", "\f( +12)A", {12}, 7},
        {"huge numbers saturate", "\f(99999999999)A", {255}, 7},
        {"digits end the number", "\f(5x6)A", {5}, 7},
        {"any opening character", "\f[6)A", {6}, 7},
        {"escape after escape", "\f(5)\f(6)A\f(0)B", {6, 5}, 5},
        {"setting after setting saves", "\f(5)A\f(6)B\f(0)C\f(0)D", {5, 6, 5, 5}, 5},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        Leere();
        // Setting the saved colour to 0 makes the case's own escapes decide what is saved
        // afterwards.
        maler.lFarbeGemerkt = 0;
        EXPECT_TRUE(Text(f.text, 100, 100, 9, 7));
        std::vector<Zelle> zellen;
        for (std::size_t i = 0; i < f.farben.size(); ++i)
            zellen.push_back({static_cast<char>('A' + i), 100 + 8 * static_cast<int>(i), 100, f.farben[i]});
        EXPECT_EQ(Sortiert(), Erwartet(9, zellen));
        EXPECT_EQ(maler.lFarbeGemerkt, f.gemerkt);
    }
}

TEST_F(CXPixel_TxtTest, SavedColourOutlastsTheText)
{
    // A fresh painter has saved index 0.
    EXPECT_TRUE(Text("\f(0)A", 100, 100, 9, 7));
    EXPECT_EQ(Sortiert(), Erwartet(9, {{'A', 100, 100, 0}}));

    // The colour saved by one text is restored by the next.
    Leere();
    EXPECT_TRUE(Text("\f(200)A", 100, 100, 9, 7));
    Leere();
    // At size 13 with foreground 9, B is drawn in 9 and \f(0) restores the 7 that the first text
    // saved, which also becomes lFarbe.
    EXPECT_TRUE(Text("B\f(0)C", 100, 100, 13, 9));
    EXPECT_EQ(Sortiert(), Erwartet(13, {{'B', 100, 100, 9}, {'C', 111, 100, 7}}));
    EXPECT_EQ(maler.lFarbe, 7);
}

TEST_F(CXPixel_TxtTest, EscapeEndsAndNeighbours)
{
    struct Fall
    {
        const char* name;
        const char* text;
        std::vector<Zelle> zellen;
        std::vector<int> boxen; // pen x of every box cell, on line 100
        int farbe; // lFarbe afterwards
    };
    // The boxes include a cell at 108 after A, even though no glyph is drawn there. An unclosed
    // escape still sets colour 5 and nothing after it is drawn.
    const Fall faelle[] = {
        {"form feed at the end", "A\f", {{'A', 100, 100, 7}}, {100, 108}, 7},
        {"escape without number", "A\f(", {{'A', 100, 100, 7}}, {100, 108}, 7},
        {"unclosed escape sets and swallows the rest", "A\f(5BCD", {{'A', 100, 100, 7}}, {100, 108}, 5},
        {"closed escape at the end", "A\f(5)", {{'A', 100, 100, 7}}, {100, 108}, 5},
        {"backslash after an escape", "\f(5)\\", {{'/', 100, 100, 5}}, {100}, 5},
        {"a second escape swallowed by the first", "\f(5\f(6)A", {{'A', 100, 100, 5}}, {100}, 5},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        Leere();
        EXPECT_TRUE(Text(f.text, 100, 100, 9, 7, 20));
        std::vector<Px> erwartet;
        for (int x : f.boxen)
        {
            auto b = BoxPixel(9, x, 100, 20);
            erwartet.insert(erwartet.end(), b.begin(), b.end());
        }
        auto g = Erwartet(9, f.zellen);
        erwartet.insert(erwartet.end(), g.begin(), g.end());
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(Sortiert(), erwartet);
        EXPECT_EQ(maler.lFarbe, f.farbe);
    }

    // A newline right after an escape breaks the line.
    Leere();
    // After \f(5) the newline still moves to the next line, and B is drawn in colour 5 at y 100 +
    // 18.
    EXPECT_TRUE(Text("A\f(5)\nB", 100, 100, 13, 7));
    EXPECT_EQ(Sortiert(), Erwartet(13, {{'A', 100, 100, 7}, {'B', 100, 118, 5}}));
    EXPECT_EQ(maler.lStiftY, 118);
}

TEST_F(CXPixel_TxtTest, BackgroundBoxesComeBeforeTheirGlyph)
{
    for (int groesse : {9, 13})
    {
        SCOPED_TRACE(groesse);
        // Advance at size 9 and at size 13.
        const int vorschub = groesse == 9 ? 8 : 11;
        Leere();
        EXPECT_TRUE(Text("AB", 100, 100, groesse, 7, 20));
        auto box1 = BoxPixel(groesse, 100, 100, 20);
        auto box2 = BoxPixel(groesse, 100 + vorschub, 100, 20);
        const auto a = GlyphPixel(groesse, 'A', 100, 100, 7);
        const auto b = GlyphPixel(groesse, 'B', 100 + vorschub, 100, 7);
        const auto v = Punkte();
        ASSERT_EQ(v.size(), box1.size() + a.size() + box2.size() + b.size());
        // 10 × 12 at size 9 and 12 × 15 at size 13.
        EXPECT_EQ(box1.size(), groesse == 9 ? 120u : 180u);
        // Box, glyph, box, glyph: later vertices cover earlier ones.
        auto teil = [&](std::size_t ab, std::size_t n)
        {
            std::vector<Px> t(v.begin() + static_cast<long>(ab), v.begin() + static_cast<long>(ab + n));
            std::sort(t.begin(), t.end());
            return t;
        };
        std::sort(box1.begin(), box1.end());
        std::sort(box2.begin(), box2.end());
        EXPECT_EQ(teil(0, box1.size()), box1);
        EXPECT_EQ(teil(box1.size(), a.size()), Erwartet(groesse, {{'A', 100, 100, 7}}));
        EXPECT_EQ(teil(box1.size() + a.size(), box2.size()), box2);
        EXPECT_EQ(teil(box1.size() + a.size() + box2.size(), b.size()),
                  Erwartet(groesse, {{'B', 100 + vorschub, 100, 7}}));
    }
}

TEST_F(CXPixel_TxtTest, BackgroundBoxRules)
{
    struct Fall
    {
        const char* name;
        const char* text;
        int x, y, groesse;
        unsigned char vg, hg;
        std::vector<Zelle> zellen;
        std::vector<std::pair<int, int>> boxen; // pens of the box cells
    };
    // A box needs its top row at 1 or lower on screen: pen y 10 or more at size 9 and 13 or more
    // at size 13. No box is drawn when the background is 3 or equals the foreground. In "$A" the
    // glyphless $ still gets a box at the unmoved pen.
    const Fall faelle[] = {
        {"no glyph keeps the pen", "$A", 100, 100, 9, 7, 20, {{'A', 100, 100, 7}}, {{100, 100}, {100, 100}}},
        {"trailing newline boxes the new line",
         "A\n",
         100,
         100,
         9,
         7,
         20,
         {{'A', 100, 100, 7}},
         {{100, 100}, {100, 114}}},
        {"pen x 0 starts the box at column 0", "A", 0, 100, 13, 7, 20, {{'A', 0, 100, 7}}, {{0, 100}}},
        {"pen y 9: glyph without box", "A", 100, 9, 9, 7, 20, {{'A', 100, 9, 7}}, {}},
        {"pen y 8: glyph without box", "A", 100, 8, 9, 7, 20, {{'A', 100, 8, 7}}, {}},
        {"pen y 10: box", "A", 100, 10, 9, 7, 20, {{'A', 100, 10, 7}}, {{100, 10}}},
        {"size 13 pen y 12: no box", "A", 100, 12, 13, 7, 20, {{'A', 100, 12, 7}}, {}},
        {"size 13 pen y 13: box", "A", 100, 13, 13, 7, 20, {{'A', 100, 13, 7}}, {{100, 13}}},
        {"bg equal to fg: no box", "A", 100, 100, 9, 20, 20, {{'A', 100, 100, 20}}, {}},
        {"bg 3: no box", "A", 100, 100, 9, 7, 3, {{'A', 100, 100, 7}}, {}},
        {"escapes do not switch boxes off", "\f(20)A", 100, 100, 9, 7, 20, {{'A', 100, 100, 20}}, {{100, 100}}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        Leere();
        EXPECT_TRUE(Text(f.text, f.x, f.y, f.groesse, f.vg, f.hg));
        std::vector<Px> erwartet = Erwartet(f.groesse, f.zellen);
        for (auto [bx, by] : f.boxen)
        {
            auto b = BoxPixel(f.groesse, bx, by, f.hg);
            erwartet.insert(erwartet.end(), b.begin(), b.end());
        }
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(Sortiert(), erwartet);
    }
}

TEST_F(CXPixel_TxtTest, CellsLeavingTheWindowAreSkipped)
{
    // W = 320, H = 200. Size 9 draws at 0 <= x < 313 and 8 <= y < 199,
    // size 13 at 0 <= x < 311 and 12 <= y < 199. A skipped cell still
    // advances the pen, whatever its character.
    struct Fall
    {
        const char* name;
        const char* text;
        int x, y, groesse;
        std::vector<Zelle> zellen;
    };
    // At pen -20 the cells fall on -20, -12, -4, 4 and 12, so only D and E are drawn, yet the
    // skipped cells still moved the pen.
    const Fall faelle[] = {
        {"left edge", "ABCDE", -20, 100, 9, {{'D', 4, 100, 7}, {'E', 12, 100, 7}}},
        {"newline cell outside shifts later lines",
         "ABCD\nABCD",
         -20,
         100,
         9,
         {{'D', 4, 100, 7}, {'C', 4, 114, 7}, {'D', 12, 114, 7}}},
        {"glyphless code outside advances",
         "\x01"
         "A",
         -4,
         100,
         9,
         {{'A', 4, 100, 7}}},
        {"right edge 9", "A", 312, 100, 9, {{'A', 312, 100, 7}}},
        {"past the right edge 9", "A", 313, 100, 9, {}},
        {"right edge 13", "AB", 300, 100, 13, {{'A', 300, 100, 7}}},
        {"last drawn column 13", "A", 310, 100, 13, {{'A', 310, 100, 7}}},
        {"top 9", "A", 100, 8, 9, {{'A', 100, 8, 7}}},
        {"above the top 9", "A", 100, 7, 9, {}},
        {"top 13", "A", 100, 12, 13, {{'A', 100, 12, 7}}},
        {"above the top 13", "A", 100, 11, 13, {}},
        {"bottom", "A", 100, 198, 13, {{'A', 100, 198, 7}}},
        {"below the bottom", "A\nB", 100, 199, 9, {}},
        {"lines run out of the window", "A\nB\nC", 100, 171, 9, {{'A', 100, 171, 7}, {'B', 100, 185, 7}}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        Leere();
        EXPECT_TRUE(Text(f.text, f.x, f.y, f.groesse));
        EXPECT_EQ(Sortiert(), Erwartet(f.groesse, f.zellen));
    }
}

TEST_F(CXPixel_TxtTest, GlyphRows)
{
    struct Fall
    {
        const char* name;
        int zeile;
        const char* bits;
        int y, x;
        std::vector<std::pair<int, int>> pixel;
    };
    // Row z is drawn at y − z and bit k at x + k, e.g. row 6 at y 20 lands on 14, and bit 11 from
    // x 3 lands on 14.
    const Fall faelle[] = {
        {"empty row", 0, "", 20, 10, {}},
        {"ends of a seven-column row", 3, "1000001", 20, 10, {{10, 17}, {16, 17}}},
        {"row 0 lies on y", 0, "1", 20, 10, {{10, 20}}},
        {"row 6 lies six lines higher", 6, "01", 20, 10, {{11, 14}}},
        {"negative rows lie lower", -1, "1", 20, 10, {{10, 21}}},
        {"only '1' sets a pixel", 0, "1 0x1#1", 5, 0, {{0, 5}, {4, 5}, {6, 5}}},
        {"longer than a glyph", 2, "000000000001", 5, 3, {{14, 3}}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        Leere();
        // Every pixel uses colour index 33; the call returns true even when the row is empty.
        EXPECT_TRUE(maler.ZeichneGlyphenZeile(&sammlung, f.zeile, CXString(f.bits), 33, f.y, f.x));
        std::vector<Px> erwartet;
        for (auto [x, y] : f.pixel)
            erwartet.push_back({x, y, 33});
        // Compared unsorted: set bits come out from left to right.
        EXPECT_EQ(Punkte(), erwartet); // left to right
    }
}

TEST_F(CXPixel_TxtTest, GlyphRowColours)
{
    // An index of 0 or more takes the table colour, a negative one opaque black.
    EXPECT_TRUE(maler.ZeichneGlyphenZeile(&sammlung, 0, CXString("1"), 0, 5, 5));
    EXPECT_TRUE(maler.ZeichneGlyphenZeile(&sammlung, 0, CXString("1"), -1, 5, 5));
    const CXDrawSfml* b = sammlung.GibBatch(CXDrawSfmlDrawCollection::SlotPoints);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->aEcken.size(), 2u);
    EXPECT_EQ(b->aEcken[0].color, fenster.tabDunkel[0].GibFarbe());
    EXPECT_EQ(b->aEcken[1].color, sf::Color(0, 0, 0, 255));
    EXPECT_EQ(b->aEcken[1].position, sf::Vector2f(5.5f, 5.5f));
}

TEST_F(CXPixel_TxtTest, PensNearTheIntLimitsDoNotWrap)
{
    // Cells and lines that advance past the int range leave the window for
    // good instead of wrapping round.
    EXPECT_TRUE(Text("ABCD\nEF\nG", INT_MAX - 3, INT_MAX - 20, 9, 7, 20));
    EXPECT_TRUE(Punkte().empty());
    EXPECT_EQ(maler.lStiftX, INT_MAX - 3);
    EXPECT_EQ(maler.lStiftY, INT_MAX);

    auto anzahl = [&]
    {
        const CXDrawSfml* b = sammlung.GibBatch(CXDrawSfmlDrawCollection::SlotPoints);
        return b ? b->aEcken.size() : 0u;
    };
    // A glyph row whose line lies outside the int range draws nothing; one
    // that runs past INT_MAX stops there.
    EXPECT_TRUE(maler.ZeichneGlyphenZeile(&sammlung, INT_MIN, CXString("1"), 1, 5, 5));
    EXPECT_EQ(anzahl(), 0u);
    // Starting at INT_MAX − 1, only the bits at INT_MAX − 1 and INT_MAX are drawn.
    EXPECT_TRUE(maler.ZeichneGlyphenZeile(&sammlung, 0, CXString("111"), 1, 5, INT_MAX - 1));
    EXPECT_EQ(anzahl(), 2u);
}

TEST(CXPixel_TxtOhneFensterTest, DrawsNothing)
{
    // Without a window both calls still return true but leave the Points batch absent or empty.
    CXPixel_Txt maler(nullptr);
    CXDrawSfmlDrawCollection sammlung;
    EXPECT_TRUE(maler.ZeichneGlyphenZeile(&sammlung, 0, CXString("111"), 5, 10, 10));
    EXPECT_TRUE(maler.ZeichneText(&sammlung, CXString("Abc"), 10, 20, 9, 5, 6));
    const CXDrawSfml* b = sammlung.GibBatch(CXDrawSfmlDrawCollection::SlotPoints);
    EXPECT_TRUE(b == nullptr || b->aEcken.empty());
}
