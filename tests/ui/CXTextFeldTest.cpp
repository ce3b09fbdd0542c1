/*
 * Constructs CXTextFeld fields in a WidgetWelt and inspects their fields along with the rectangles
 * and texts they record. Where a FakeBedienung is given, it supplies the pointer position that the
 * constructor tests for hovering. The cases cover automatic width, vertical centring, alignment
 * codes given as an argument, highlighting by argument, and empty text.
 */
#include "support/WidgetWelt.h"
#include "ui/CXTextFeld.h"

#include <gtest/gtest.h>

namespace
{
TEST(CXTextFeldTest, AutomaticWidthTakesTheMouseTestAfterwards)
{
    WidgetWelt w;
    FakeBedienung b;
    b.Setze(144, 110, 4);
    CXTextFeld t(w.Groesse(), &w, 9, 0, CXString("Hallo"), CXPunkt(100.0, 100.0), 0.0, 0.0, &b, 0);
    // Width 0 asks for an automatic width: 45 for "Hallo" at x 100 puts the right edge at 145.
    EXPECT_DOUBLE_EQ(t.dBreite, 45.0);
    EXPECT_EQ(t.bMausUeber, 1);
    EXPECT_EQ(t.lTextFarbe, 227);
    // x 145 lies on that right edge and counts as outside, so the edge is exclusive.
    b.Setze(145, 110, 4);
    CXTextFeld draussen(w.Groesse(), &w, 9, 0, CXString("Hallo"), CXPunkt(100.0, 100.0), 0.0, 0.0, &b, 0);
    EXPECT_EQ(draussen.bMausUeber, 0);
    EXPECT_EQ(draussen.lTextFarbe, 255);
    // The automatic width draws the background once, at the final width.
    const auto r = w.Objekte("RechtEck");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->pPunkt2->lX, 145);
}

TEST(CXTextFeldTest, TextIsCentredVertically)
{
    struct Fall
    {
        int schrift;
        double hoehe;
        double anker;
    } faelle[] = {{13, 0.0, 103.0}, {9, 40.0, 115.5}, {9, 10.0, 103.0}};
    WidgetWelt w;
    // Height 40 puts the anchor 12.5 below the top inset of 103, which matches (40 − 2 × 3 − 9) /
    // 2. At height 10 the box is too small and the anchor stays at 103.
    for (const Fall& f : faelle)
    {
        CXTextFeld t(w.Groesse(), &w, f.schrift, 0, CXString("x"), CXPunkt(100.0, 100.0), 50.0, f.hoehe, nullptr, 0);
        EXPECT_DOUBLE_EQ(t.pkTextOben.dY, f.anker) << f.hoehe;
        // The bottom anchor sits the same distance above the inner bottom.
        EXPECT_DOUBLE_EQ(t.pkTextUnten.dY, t.pkInnenUntenRechts.dY - (f.anker - 103.0));
    }
}

TEST(CXTextFeldTest, AlignmentCodes)
{
    struct Fall
    {
        const char* code;
        bool text;
    } faelle[] = {{"<L>", true}, {"<M>", true}, {"<R>", true},  {"<X>", true},
                  {"L", false},  {"<L", false}, {"<LL>", false}};
    // Only the bracketed one-letter forms draw the text, an unknown letter included. The malformed
    // codes keep the background rectangle but draw nothing else.
    for (const Fall& f : faelle)
    {
        WidgetWelt w;
        CXTextFeld t(w.Groesse(), &w, 9, 0, CXString("abc"), CXPunkt(100.0, 100.0), CXString(f.code), 100.0, 20.0,
                     nullptr, 0);
        EXPECT_EQ(w.Objekte("RechtEck").size(), 1u) << f.code;
        EXPECT_EQ(w.Texte().size(), f.text ? 1u : 0u) << f.code;
    }
    // Left, centred and right differ by half the inner width each.
    WidgetWelt w;
    for (const char* code : {"<L>", "<M>", "<R>", "<?>"})
        CXTextFeld t(w.Groesse(), &w, 9, 0, CXString("abc"), CXPunkt(100.0, 100.0), CXString(code), 100.0, 20.0,
                     nullptr, 0);
    const auto texte = w.Objekte("Text");
    ASSERT_EQ(texte.size(), 4u);
    // The inner width is 94 and "abc" is 23 wide. Centred text therefore starts (94 − 23) / 2 =
    // 35.5 right of the left position, right-aligned text starts 71 right of it, and the unknown
    // "<?>" lands where "<L>" does.
    EXPECT_EQ(texte[0]->pPunkt1->lX, 103);
    EXPECT_EQ(texte[3]->pPunkt1->lX, 103);
    EXPECT_NEAR(texte[1]->pPunkt1->dX - texte[0]->pPunkt1->dX, 47.0 - 11.5, 1.0);
    EXPECT_NEAR(texte[2]->pPunkt1->dX - texte[0]->pPunkt1->dX, 94.0 - 23.0, 1.0);
}

TEST(CXTextFeldTest, HighlightedByTheCallerWithoutMouse)
{
    WidgetWelt w;
    CXTextFeld t(w.Groesse(), &w, 9, 1, CXString("abc"), CXPunkt(10.0, 10.0), 60.0, 20.0, nullptr, 0);
    // A fourth argument of 1 gives the same text colour 227 that hovering gave in the first test,
    // here with no FakeBedienung at all.
    EXPECT_EQ(t.lTextFarbe, 227);
    ASSERT_EQ(w.Objekte("RechtEck").size(), 1u);
    EXPECT_EQ(w.Objekte("RechtEck")[0]->ucFarbe1, 88);
    EXPECT_EQ(w.Objekte("RechtEck")[0]->ucFarbe2, 37);
    ASSERT_EQ(w.Objekte("Text").size(), 1u);
    EXPECT_EQ(w.Objekte("Text")[0]->ucFarbe1, 227);
    // An empty text adds no text.
    CXTextFeld leer(w.Groesse(), &w, 9, 0, CXString(), CXPunkt(10.0, 10.0), 60.0, 20.0, nullptr, 0);
    EXPECT_EQ(w.Objekte("Text").size(), 1u);
}
}
