/*
 * Drives CXTextListenFeld through its constructor, which lays out a titled four-column list,
 * scrolls on input and draws into a WidgetWelt. Zeilen owns the row strings for one test and frees
 * them with LoescheObjektListe. Liste builds a field with a fixed title, headers, alignment codes
 * and column widths over those rows. A FakeBedienung set before construction supplies the pointer
 * place and action, so scrolling and row choice can be read straight from the fields afterwards.
 */
#include "foundation/LoescheObjektListe.h"
#include "support/WidgetWelt.h"
#include "ui/CXTextListenFeld.h"

#include <gtest/gtest.h>

namespace
{
// Rows "<L>,Zeile i,<R>,i", 0 … n − 1.
struct Zeilen
{
    // Row i reads "<L>,Zeile i,<R>,i", so each row yields the text "Zeile i" and the number i.
    explicit Zeilen(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            CXString s;
            s.Format("<L>,Zeile %d,<R>,%d", i, i);
            liste.push_back(new CXString(s));
        }
    }
    ~Zeilen() { LoescheObjektListe(liste); }
    std::list<CXString*> liste;
};

// The width string "25, 200,100 ,75" carries spaces and still sums to the list width of 400.
// zeilen is the visible row count and defaults to 25.
std::unique_ptr<CXTextListenFeld> Liste(WidgetWelt& w, FakeBedienung* b, const Zeilen& z, int erste, int markiert = -1,
                                        int zeilen = 25)
{
    return std::make_unique<CXTextListenFeld>(w.Groesse(), &w, 9, 0, 1, CXPunkt(100.0, 100.0), CXString("Laden"), 0,
                                              CXString("Nr,Name,Datum,Art"), CXString("<L>,<L>,<M>,<R>"),
                                              CXString("25, 200,100 ,75"), z.liste, zeilen, erste, markiert, b, 0);
}

TEST(CXTextListenFeldTest, LoadListLayout)
{
    WidgetWelt w;
    Zeilen z(3);
    auto l = Liste(w, nullptr, z, 0);
    EXPECT_DOUBLE_EQ(l->dZeilenHoehe, 18.0);
    EXPECT_DOUBLE_EQ(l->dRollBreite, 7.0);
    EXPECT_DOUBLE_EQ(l->GibListenBreite(), 400.0);
    EXPECT_DOUBLE_EQ(l->dBreite, 427.0);
    EXPECT_DOUBLE_EQ(l->GibHoehe(), 501.0);
    // The list starts below the title and header rows at 103 + 18 + 6 + 18 + 3 = 148, the y that
    // the pointer cases below rely on.
    EXPECT_EQ(l->pkListeOben.lY, 103 + 18 + 6 + 18 + 3);
    EXPECT_EQ(l->pkRollOben.lX, 503);
    EXPECT_EQ(l->pkRollUnten.lX, 103 + 421);
}

TEST(CXTextListenFeldTest, NegativeRowCountGivesTallerRows)
{
    WidgetWelt w;
    Zeilen z(0);
    auto l = Liste(w, nullptr, z, 0, -1, -25);
    // A negative count is taken as its absolute value and makes the rows 21 high instead of 18.
    EXPECT_EQ(l->lZeilenZahl, 25);
    EXPECT_DOUBLE_EQ(l->dZeilenHoehe, 21.0);
}

TEST(CXTextListenFeldTest, FirstRowIsLimited)
{
    struct Fall
    {
        int zeilen, erste, erwartet;
    } faelle[] = {{60, 50, 35}, {60, 35, 35}, {60, 10, 10}, {60, -3, 0}, {10, 5, 0}, {25, 1, 0}, {26, 5, 1}};
    // The first row is kept within 0 .. rows − 25. So 60 rows allow at most 35, negative values
    // give 0, 10 rows give 0, and 26 rows allow only 1.
    for (const Fall& f : faelle)
    {
        WidgetWelt w;
        Zeilen z(f.zeilen);
        auto l = Liste(w, nullptr, z, f.erste);
        EXPECT_EQ(l->lErsteZeile, f.erwartet) << f.zeilen << " " << f.erste;
    }
}

TEST(CXTextListenFeldTest, ScrollStripSteps)
{
    struct Fall
    {
        int zeilen, erste, aktion, dy, erwartet;
    } faelle[] = {
        {60, 35, 8, 0, 35},  {60, 35, 10, 0, 34}, {60, 0, 10, 0, 0},    {60, 10, 8, 0, 11},  {60, 10, 9, 18, 13},
        {60, 10, 9, -18, 7}, {60, 10, 9, 0, 10},  {60, 10, 10, -18, 7}, {60, 10, 4, 30, 10}, {10, 0, 8, 0, 0},
    };
    // The pointer at (510, 300) is over the strip. In the table, action 8 adds a row and action 10
    // removes one, both within 0..35. Action 9 moves three rows for dy of ±18, action 10 with dy
    // −18 also ends at 7, and action 4 leaves the first row alone.
    for (const Fall& f : faelle)
    {
        WidgetWelt w;
        FakeBedienung b;
        Zeilen z(f.zeilen);
        b.Setze(510, 300, f.aktion, 0, f.dy);
        auto l = Liste(w, &b, z, f.erste);
        EXPECT_EQ(l->bUeberRollbalken, 1);
        // While the pointer is over the strip, no row is chosen.
        EXPECT_EQ(l->lGewaehlteZeile, -1);
        EXPECT_EQ(l->lErsteZeile, f.erwartet) << f.erste << " action " << f.aktion << " dy " << f.dy;
    }
}

TEST(CXTextListenFeldTest, RowUnderThePointer)
{
    struct Fall
    {
        int zeilen, erste, y, gewaehlt;
    } faelle[] = {{60, 35, 150, 35}, {60, 35, 170, 36}, {60, 35, 166, -1}, {60, 35, 167, 36},
                  {3, 0, 150, 0},    {3, 0, 190, 2},    {3, 0, 205, -1}};
    // Rows start at y 148 and are 18 high. y 150 is offset 2, the first visible row, and 170 is
    // offset 22, the second. 166 is offset 18 and hits no row, while 167 does. With only three
    // rows, y 205 lies past the last one.
    for (const Fall& f : faelle)
    {
        WidgetWelt w;
        FakeBedienung b;
        Zeilen z(f.zeilen);
        b.Setze(300, f.y, 4);
        auto l = Liste(w, &b, z, f.erste);
        EXPECT_EQ(l->lGewaehlteZeile, f.gewaehlt) << f.y;
        if (f.gewaehlt >= 0)
        {
            // A chosen row exposes its four cell texts, and the first of them is the row's name.
            ASSERT_EQ(l->pZellTexte.size(), 4u);
            CXString s;
            s.Format("Zeile %d", f.gewaehlt);
            EXPECT_EQ(*l->pZellTexte.front(), s);
        }
    }
}

TEST(CXTextListenFeldTest, RowsThumbAndMarkedRow)
{
    WidgetWelt w;
    Zeilen z(60);
    auto l = Liste(w, nullptr, z, 30, 31);
    const auto texte = w.Texte();
    // Title, header, 25 rows of two texts (the empty cells add none).
    ASSERT_EQ(texte.size(), 1u + 4u + 50u);
    // texts[5] is the first row after the title and headers, row 30, and the last text is the
    // number of row 54, the 25th shown.
    EXPECT_EQ(texte[5], "Zeile 30");
    EXPECT_EQ(texte.back(), "54");
    const auto r = w.Objekte("RechtEck");
    const CXZnObjekt* daumen = r.back();
    EXPECT_EQ(daumen->ucFarbe1, 50);
    EXPECT_EQ(daumen->ucFarbe2, 78);
    // Offset 30/60 of 450, length 25/60 × 450 − 3.
    EXPECT_NEAR(daumen->pPunkt1->dY, l->pkListeOben.dY + 1.5 + 225.0, 0.01);
    EXPECT_NEAR(daumen->pPunkt2->dY - daumen->pPunkt1->dY, 187.5 - 3.0, 0.01);
    // The marked row's cells are highlighted.
    int hervor = 0;
    for (CXZnObjekt* o : w.Objekte("Text"))
        hervor += o->ucFarbe1 == 227 ? 1 : 0;
    // Only the two texts of marked row 31 use the highlight colour.
    EXPECT_EQ(hervor, 2);

    WidgetWelt w2;
    Zeilen z2(10);
    // Ten rows fit within 25, so the strip draws no thumb.
    auto l2 = Liste(w2, nullptr, z2, 0);
    // No thumb: no rectangle starts half a border left of the first strip line.
    for (CXZnObjekt* o : w2.Objekte("RechtEck"))
        EXPECT_NE(o->pPunkt1->dX, l2->pkRollLinie1Oben.dX - 1.5);
    EXPECT_DOUBLE_EQ(daumen->pPunkt1->dX, l->pkRollLinie1Oben.dX - 1.5);
}

TEST(CXTextListenFeldTest, ShortRowLeavesCellsEmpty)
{
    WidgetWelt w;
    std::list<CXString*> zeilen{new CXString("<L>,nur")};
    CXTextListenFeld l(w.Groesse(), &w, 9, 0, 1, CXPunkt(0.0, 0.0), CXString(), 0, CXString(), CXString(),
                       CXString("50,50,50"), zeilen, 3, 0, -1, nullptr, 0);
    // The row strings are freed before the check, which reads only what w has already recorded.
    LoescheObjektListe(zeilen);
    // There are three columns but only one cell, and the missing cells draw nothing.
    EXPECT_EQ(w.Texte(), (std::vector<std::string>{"nur"}));
}
}
