/*
 * Builds CXSchieberH sliders inside a WidgetWelt, which records what they draw, then checks their
 * layout fields, fill length, drawn rectangles and texts. The constructor alone does the layout
 * and the drawing, so every check reads the fields or the recorded objects right after
 * construction. The cases cover a vertical slider, fill lengths across a range, a horizontal
 * slider with a label, the decimals of the label line, and a label that starts with '#'.
 */
#include "support/WidgetWelt.h"
#include "ui/CXSchieberH.h"

#include <gtest/gtest.h>

namespace
{
TEST(CXSchieberHTest, VerticalFillGrowsFromTheBottom)
{
    WidgetWelt w;
    CXSchieberH s(w.Groesse(), &w, 9, 0, CXPunkt(100.0, 200.0), 10.0, 66.0, CXString("egal"), 12.0, 50.0, 0, 0.0, 100.0,
                  0);
    EXPECT_EQ(s.bWaagrecht, 0);
    EXPECT_DOUBLE_EQ(s.dLaenge, 66.0);
    EXPECT_DOUBLE_EQ(s.dBalkenDicke, 10.0);
    EXPECT_TRUE(s.sBeschriftung.IsEmpty());
    // Value 50 in the range 0..100 gives half of the full fill of 62, which is 31.
    EXPECT_DOUBLE_EQ(s.GibFuellLaenge(), 31.0);
    const auto r = w.Objekte("RechtEck");
    // The frame's background, again after the layout, the panel, the bar, the fill.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[3]->ucFarbe1, 88);
    EXPECT_EQ(r[3]->ucFarbe2, 37);
    const CXZnObjekt* f = r[4];
    EXPECT_EQ(f->ucFarbe1, 66);
    EXPECT_EQ(f->ucFarbe2, 45);
    // The fill runs from y 264 up to y 233, the 31 pixels of the fill length, so it grows upward
    // from the bottom edge.
    EXPECT_EQ(f->pPunkt1->lX, 102);
    EXPECT_EQ(f->pPunkt1->lY, 264);
    EXPECT_EQ(f->pPunkt2->lX, 108);
    EXPECT_EQ(f->pPunkt2->lY, 233);
    EXPECT_TRUE(w.Texte().empty());
}

TEST(CXSchieberHTest, FillLengthForValuesInAndOutOfRange)
{
    struct Fall
    {
        double wert, min, max, laenge;
    } faelle[] = {{50, 0, 100, 31}, {120, 0, 100, 1}, {-1, 0, 100, 1}, {100, 0, 100, 62},
                  {0, 0, 100, 1},   {5, 5, 5, 1},     {0.1, 0, 100, 1}};
    WidgetWelt w;
    // Only 100 reaches the full 62. Every other case in the table expects 1: 120 above the
    // maximum, the empty range 5..5, and 0.1, whose share of 62 (0.062) is under one pixel.
    for (const Fall& f : faelle)
    {
        CXSchieberH s(w.Groesse(), &w, 9, 1, CXPunkt(0.0, 0.0), 10.0, 66.0, CXString(), 0.0, f.wert, 0, f.min, f.max,
                      0);
        EXPECT_DOUBLE_EQ(s.GibFuellLaenge(), f.laenge) << f.wert << " in " << f.min << ".." << f.max;
    }
}

TEST(CXSchieberHTest, HorizontalLabelSpaceIsRaised)
{
    WidgetWelt w;
    CXSchieberH s(w.Groesse(), &w, 9, 1, CXPunkt(10.0, 10.0), 200.0, 60.0, CXString("Fuell"), 12.0, 3.14159, 2, 0.0,
                  10.0, 0);
    EXPECT_EQ(s.bWaagrecht, 1);
    EXPECT_DOUBLE_EQ(s.dBeschriftungsHoehe, 8.0);
    EXPECT_DOUBLE_EQ(s.dBeschriftungsRaum, 14.0);
    EXPECT_DOUBLE_EQ(s.dWerteHoehe, 8.0);
    // With these arguments the bar keeps 32 of the 60 pixels across.
    EXPECT_DOUBLE_EQ(s.dBalkenDicke, 60.0 - 12.0 - 8.0 - 8.0);
    // The label line uses the two decimals asked for, while the limit texts 0 and 10 come out with
    // three.
    EXPECT_EQ(w.Texte(), (std::vector<std::string>{"Fuell= 3.14", "0.000", "10.000"}));
    const auto r = w.Objekte("RechtEck");
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[3]->ucFarbe1, 11); // active bar
    EXPECT_EQ(r[4]->ucFarbe1, 45);
}

TEST(CXSchieberHTest, LabelLineDecimals)
{
    struct Fall
    {
        int nachkomma;
        const char* zeile;
        const char* min;
    } faelle[] = {{0, "L= 3", "0"},
                  {2, "L= 3.14", "0.000"},
                  {6, "L= 3.141590", "0.000"},
                  {9, "L= 3.141590000000", "0.000"},
                  {-1, "L= 3.141590000000", "0.000"}};
    // Six decimals give six places, 9 and −1 both give the twelve places in the table, and 0 also
    // drops the decimals from the minimum text.
    for (const Fall& f : faelle)
    {
        WidgetWelt w;
        CXSchieberH s(w.Groesse(), &w, 9, 0, CXPunkt(10.0, 10.0), 200.0, 60.0, CXString("L"), 20.0, 3.14159,
                      f.nachkomma, 0.0, 10.0, 0);
        const auto t = w.Texte();
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0], f.zeile);
        EXPECT_EQ(t[1], f.min);
    }
}

TEST(CXSchieberHTest, HashLabelIsDroppedAndTheFrameShrinks)
{
    WidgetWelt w;
    CXSchieberH s(w.Groesse(), &w, 9, 0, CXPunkt(10.0, 10.0), 200.0, 30.0, CXString("#Ohne"), 12.0, 5.0, 0, 0.0, 10.0,
                  0);
    EXPECT_EQ(s.sBeschriftung, "Ohne");
    // The '#' is stripped and the label takes no room, so the bar keeps the whole cross size of 30
    // and the bottom edge lands at y 10 + 30 = 40.
    EXPECT_DOUBLE_EQ(s.dBalkenDicke, 30.0);
    EXPECT_DOUBLE_EQ(s.dQuer, 30.0);
    EXPECT_EQ(s.GibUntenRechts().lY, 40);
}
}
