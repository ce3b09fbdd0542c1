/*
 * Checks the built-in bitmap font tables through CXGlyphen: the two sizes and their metrics, which
 * codes have a glyph, where the set bits lie in the cell, and that every built-in text can be
 * drawn. Bild turns a glyph into one text per cell row ('#' set, '.' clear) by asking IstGesetzt
 * for each column. Zeilen derives the highest and lowest inked row from that picture, and
 * Zeichensatz lists the codes expected to have a glyph at a size. Most tests compare against these
 * helpers, so they rely on GibMass and GibGlyphe agreeing for the same size.
 */
#include "font/Glyphen.h"
#include "foundation/CXSprache.h"
#include "foundation/CXString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The whole cell of a glyph as pictures, one text per row from the top, '#' set.
std::vector<std::string> Bild(int lGroesse, unsigned char c)
{
    // Callers pass only sizes that have metrics; m is used without a null check.
    const CXSchriftMass* m = CXGlyphen::GibMass(lGroesse);
    const CXGlyphe* g = CXGlyphen::GibGlyphe(lGroesse, c);
    std::vector<std::string> v;
    // Cell rows run from lOberZeile to lUnterZeile inclusive: -8..1 gives 10 rows at size 9 and
    // -12..1 gives 14 at size 13, as in the hand-drawn pictures below.
    for (int r = m->lOberZeile; r <= m->lUnterZeile; ++r)
    {
        std::string z;
        for (int k = 0; k < m->lBreite; ++k)
            z += (g && CXGlyphen::IstGesetzt(*g, m->lBreite, k, r)) ? '#' : '.';
        v.push_back(z);
    }
    return v;
}

// Highest and lowest row with a set pixel.
std::pair<int, int> Zeilen(int lGroesse, unsigned char c)
{
    const CXSchriftMass* m = CXGlyphen::GibMass(lGroesse);
    const auto b = Bild(lGroesse, c);
    // 99 and -99 lie outside both cells, so a blank glyph comes back as (99, -99).
    int oben = 99, unten = -99;
    for (int i = 0; i < static_cast<int>(b.size()); ++i)
        if (b[i].find('#') != std::string::npos)
        {
            // Picture index i is cell row lOberZeile + i.
            oben = std::min(oben, m->lOberZeile + i);
            unten = std::max(unten, m->lOberZeile + i);
        }
    return {oben, unten};
}

// The codes with a glyph at size 9: printable ASCII without '$' and the
// backslash, and twelve Latin-1 codes. Size 13 has the same without '<' and
// '>'.
std::vector<unsigned char> Zeichensatz(int lGroesse)
{
    std::vector<unsigned char> v;
    // The range 0x21..0x7E leaves out the space, which the tests count separately. That gives 94 −
    // 2 + 12 = 104 codes at size 9 and 102 at size 13.
    for (int c = 0x21; c <= 0x7E; ++c)
        if (c != '$' && c != '\\' && !(lGroesse == 13 && (c == '<' || c == '>')))
            v.push_back(static_cast<unsigned char>(c));
    for (int c : {0xAE, 0xB0, 0xB2, 0xB3, 0xB4, 0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC})
        v.push_back(static_cast<unsigned char>(c));
    return v;
}

const int gaGroessen[] = {9, 13};
} // namespace

TEST(CXGlyphenTest, SizesAndMetrics)
{
    struct Fall
    {
        int lGroesse, lBreite, lOben, lUnten, lVorschub, lZeile;
    };
    // At size 9: 7 columns, cell rows -8 to 1, advance 8 and line height 14. At size 13: 9
    // columns, rows -12 to 1, advance 11 and line height 18.
    for (const Fall& f : {Fall{9, 7, -8, 1, 8, 14}, Fall{13, 9, -12, 1, 11, 18}})
    {
        SCOPED_TRACE(f.lGroesse);
        ASSERT_TRUE(CXGlyphen::HatGroesse(f.lGroesse));
        const CXSchriftMass* m = CXGlyphen::GibMass(f.lGroesse);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->lBreite, f.lBreite);
        EXPECT_EQ(m->lOberZeile, f.lOben);
        EXPECT_EQ(m->lUnterZeile, f.lUnten);
        EXPECT_EQ(m->lVorschub, f.lVorschub);
        EXPECT_EQ(m->lZeilenHoehe, f.lZeile);
    }
    // Neighbours of both sizes and a negative one; each has no metrics and no glyphs.
    for (int g : {0, 8, 10, 12, 25, 40, -9})
    {
        EXPECT_FALSE(CXGlyphen::HatGroesse(g)) << g;
        EXPECT_EQ(CXGlyphen::GibMass(g), nullptr) << g;
        EXPECT_EQ(CXGlyphen::GibGlyphe(g, 'A'), nullptr) << g;
    }
}

TEST(CXGlyphenTest, MasksMapToColumnsLeftToRight)
{
    // Drawn by hand from the mask rows; column 0 is the highest mask bit.
    struct Fall
    {
        int lGroesse;
        unsigned char c;
        std::vector<std::string> bild;
    };
    // Each picture runs from the top cell row to row 1, so the last text is the row below the pen
    // line at row 0.
    const Fall faelle[] = {
        {9,
         'A',
         {"...#...", "..#.#..", ".#...#.", ".#...#.", ".#...#.", "#######", ".#...#.", ".#...#.", ".#...#.",
          "......."}},
        {9,
         'g',
         {".......", ".......", ".#####.", "#.....#", "#.....#", "#.....#", ".######", "......#", "......#",
          ".#####."}},
        {9,
         0xFC /* ü */,
         {"..#..#.", ".......", ".#....#", ".#....#", ".#....#", ".#....#", ".#....#", "..#...#", "...####",
          "......."}},
        {13,
         'k',
         {".........", ".........", ".........", ".........", ".#.....#.", ".#....#..", ".#...#...", ".#..#....",
          ".###.....", ".#..#....", ".#...#...", ".#....#..", ".#.....#.", "........."}},
        {13,
         0xE4 /* ä */,
         {".........", ".........", "..#...#..", ".........", "..#####..", ".......#.", ".......#.", "..#####..",
          ".#.....#.", ".#.....#.", ".#.....#.", ".#.....#.", "..#####.#", "........."}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Bild(f.lGroesse, f.c), f.bild) << f.lGroesse << " " << int(f.c);
}

TEST(CXGlyphenTest, EachSizeHasItsCharacterSet)
{
    // With the space: 105 codes at size 9, 103 at size 13.
    EXPECT_EQ(Zeichensatz(9).size() + 1, 105u);
    EXPECT_EQ(Zeichensatz(13).size() + 1, 103u);
    for (int lGroesse : gaGroessen)
        for (unsigned char c : Zeichensatz(lGroesse))
        {
            const CXGlyphe* g = CXGlyphen::GibGlyphe(lGroesse, c);
            ASSERT_NE(g, nullptr) << lGroesse << " code " << int(c);
            EXPECT_GT(g->lZeilen, 0) << lGroesse << " code " << int(c);
        }
    // The angle brackets are the only codes that differ between the two sizes' sets.
    EXPECT_NE(CXGlyphen::GibGlyphe(9, '<'), nullptr);
    EXPECT_NE(CXGlyphen::GibGlyphe(9, '>'), nullptr);
    EXPECT_EQ(CXGlyphen::GibGlyphe(13, '<'), nullptr);
    EXPECT_EQ(CXGlyphen::GibGlyphe(13, '>'), nullptr);
}

TEST(CXGlyphenTest, OtherCodesHaveNoGlyphAndTheSpaceIsEmpty)
{
    for (int lGroesse : gaGroessen)
    {
        const auto satz = Zeichensatz(lGroesse);
        const CXGlyphe* leer = CXGlyphen::GibGlyphe(lGroesse, ' ');
        ASSERT_NE(leer, nullptr);
        // The space has a glyph with no rows: it is found, but it sets no pixel.
        EXPECT_EQ(leer->lZeilen, 0);
        for (int c = 0; c < 256; ++c)
        {
            // Every one of the 256 codes outside the set, apart from the space, must have no
            // glyph.
            if (c == ' ' || std::find(satz.begin(), satz.end(), c) != satz.end())
                continue;
            EXPECT_EQ(CXGlyphen::GibGlyphe(lGroesse, static_cast<unsigned char>(c)), nullptr)
                << lGroesse << " code " << c;
        }
    }
}

TEST(CXGlyphenTest, AccentsShareTheApostropheGlyph)
{
    for (int lGroesse : gaGroessen)
    {
        // Apostrophe (0x27), grave (0x60) and Latin-1 acute (0xB4) must give identical pictures.
        const auto apostroph = Bild(lGroesse, 0x27);
        EXPECT_EQ(Bild(lGroesse, 0x60), apostroph);
        EXPECT_EQ(Bild(lGroesse, 0xB4), apostroph);
    }
}

TEST(CXGlyphenTest, NoBitOutsideTheCell)
{
    for (int lGroesse : gaGroessen)
    {
        const CXSchriftMass* m = CXGlyphen::GibMass(lGroesse);
        for (unsigned char c : Zeichensatz(lGroesse))
        {
            const CXGlyphe* g = CXGlyphen::GibGlyphe(lGroesse, c);
            ASSERT_NE(g, nullptr);
            // The stored rows lErsteZeile to lErsteZeile + lZeilen − 1 must sit inside the cell.
            EXPECT_GE(g->lErsteZeile, m->lOberZeile) << int(c);
            EXPECT_LE(g->lErsteZeile + g->lZeilen - 1, m->lUnterZeile) << int(c);
            for (int i = 0; i < g->lZeilen; ++i)
                EXPECT_LT(g->pMasken[i], 1u << m->lBreite) << lGroesse << " code " << int(c);
        }
    }
}

TEST(CXGlyphenTest, RowsByClassOfCharacter)
{
    // Capitals, digits and lower case without ascender or descender fill their
    // rows exactly; only g, j, p, q and ß reach below the pen line.
    struct Klasse
    {
        const char* zeichen;
        int oben9, oben13;
    };
    const Klasse klassen[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ", -8, -12},
        {"0123456789", -7, -10},
        {"acemnorsuvwxz", -6, -8},
    };
    for (const Klasse& k : klassen)
        for (const char* p = k.zeichen; *p; ++p)
        {
            const unsigned char c = static_cast<unsigned char>(*p);
            // The bottom inked row 0 is the pen line, so none of these letters reaches below it.
            EXPECT_EQ(Zeilen(9, c), std::make_pair(k.oben9, 0)) << "size 9 code " << int(c);
            EXPECT_EQ(Zeilen(13, c), std::make_pair(k.oben13, 0)) << "size 13 code " << int(c);
        }
    // At size 13, k tops out at row -8 like the letters without ascender, matching its picture
    // above.
    EXPECT_EQ(Zeilen(13, 'k'), std::make_pair(-8, 0));
    // y stays on the pen line at both sizes rather than descending.
    EXPECT_EQ(Zeilen(9, 'y').second, 0);
    EXPECT_EQ(Zeilen(13, 'y').second, 0);

    const std::string unten = "gjpqß";
    for (int lGroesse : gaGroessen)
        for (unsigned char c : Zeichensatz(lGroesse))
            EXPECT_EQ(Zeilen(lGroesse, c).second == 1, unten.find(static_cast<char>(c)) != std::string::npos)
                << lGroesse << " code " << int(c);
}

TEST(CXGlyphenTest, EveryCharacterOfTheBuiltInTextsHasAGlyph)
{
    // Every built-in text must be drawable in both sizes: each byte is a
    // space, a newline, a form feed (colour escape), a backslash (drawn as a
    // slash) or a character of the size's set; "<" and ">" are left out at
    // size 13 only.
    int gefunden = 0;
    // Probes every five-digit key from 00000 to 99999. Comparing the count found with
    // AnzahlEingebauteTexte shows that no built-in text lies outside this key range.
    for (int n = 0; n <= 99999; ++n)
    {
        CXString schluessel;
        schluessel.Format("%05d", n);
        CXString text;
        if (!CXSprache::EingebauterText(schluessel, text))
            continue;
        ++gefunden;
        for (int i = 0; i < text.GetLength(); ++i)
        {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == ' ' || c == '\n' || c == '\f' || c == '\\')
                continue;
            for (int lGroesse : gaGroessen)
            {
                // Size 13 has no angle brackets, so only size 9 is checked for them.
                if (lGroesse == 13 && (c == '<' || c == '>'))
                    continue;
                EXPECT_NE(CXGlyphen::GibGlyphe(lGroesse, c), nullptr)
                    << "text " << schluessel.GetBuffer() << " code " << int(c) << " size " << lGroesse;
            }
        }
    }
    EXPECT_EQ(gefunden, CXSprache::AnzahlEingebauteTexte());
}
