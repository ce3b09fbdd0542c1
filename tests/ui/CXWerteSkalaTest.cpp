/*
 * Checks CXWerteFeld and CXWerteSkala, both of which lay themselves out and draw into a WidgetWelt
 * during construction. TeilStriche is tested on its own for the tick count per value, and Striche
 * counts the tick lines a scale has drawn. The scale cases cover limit and value texts, the marker
 * pixel inside or outside the marks, an empty range and the caption band.
 */
#include "support/WidgetWelt.h"
#include "ui/CXWerteFeld.h"
#include "ui/CXWerteSkala.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
TEST(CXWerteSkalaTest, ValueFieldGrowsToItsLine)
{
    WidgetWelt w;
    // "Distanz:" + " " + "12345678901" = 20 characters.
    CXWerteFeld f(w.Groesse(), &w, 9, 0, CXString("Distanz:"), CXString("12345678901"), CXPunkt(10.0, 10.0), 100.0,
                  20.0, nullptr, 0);
    // The 20-character line needs 165, more than the 100 asked for, so the field widens.
    EXPECT_DOUBLE_EQ(f.dBreite, 165.0);
    CXWerteFeld passt(w.Groesse(), &w, 9, 1, CXString("Von:"), CXString("A"), CXPunkt(10.0, 10.0), 100.0, 15.0, nullptr,
                      0);
    // "Von: A" fits in 100 and keeps that width. The text top is the y of 10 plus an inset of 3.
    EXPECT_DOUBLE_EQ(passt.dBreite, 100.0);
    EXPECT_EQ(passt.lTextFarbe, 227);
    EXPECT_DOUBLE_EQ(passt.pkTextOben.dY, 13.0);
    const auto t = w.Objekte("Text");
    ASSERT_EQ(t.size(), 4u);
    // Each field records its label and value as two texts, so t[2] and t[3] belong to the second
    // field.
    EXPECT_EQ(t[2]->pText->Std(), "Von:");
    EXPECT_EQ(t[3]->pText->Std(), "A");
    EXPECT_EQ(t[3]->ucFarbe1, 227);
}

TEST(CXWerteSkalaTest, TickCountFollowsTheValue)
{
    struct Fall
    {
        double wert;
        int k;
    } faelle[] = {{0.5, 2}, {3, 4}, {7.9, 8}, {10, 10}, {55, 10}, {-4, 2}, {1e300, 10}, {-1e300, 2}};
    // The table rounds a value up to the next even count, so 3 gives 4 and 7.9 gives 8. Small or
    // negative values get the floor of 2, and large ones the cap of 10.
    for (const Fall& f : faelle)
        EXPECT_EQ(CXWerteSkala::TeilStriche(f.wert), f.k) << f.wert;
}

int Striche(const WidgetWelt& w, const CXWerteSkala& s)
{
    // Horizontal lines centred on the bar that reach 2b or 3b to either side.
    int n = 0;
    for (CXZnObjekt* o : w.Objekte("Linie"))
    {
        const double halb = (o->pPunkt2->dX - o->pPunkt1->dX) / 2;
        // Equal y makes the line horizontal, and its midpoint must sit on the bar's x, pkUnten.dX.
        if (o->pPunkt1->dY == o->pPunkt2->dY && o->pPunkt1->dX + halb == s.pkUnten.dX && (halb == 6 || halb == 9))
            ++n;
    }
    return n;
}

TEST(CXWerteSkalaTest, ScaleWithLimitsAndMarker)
{
    WidgetWelt w;
    CXWerteSkala s(w.Groesse(), &w, 9, 0, CXPunkt(100.0, 100.0), 10.0, 200.0, CXString("Li"), CXString("Tw"), 20.0, 1,
                   0.0, 100.0, 1, 10.0, 90.0, 0);
    EXPECT_DOUBLE_EQ(s.dSkalaBreite, 48.0);
    // The maximum and minimum carry one decimal, while the value 20, being above the lower mark of
    // 10, is shown without decimals.
    EXPECT_EQ(w.Texte(), (std::vector<std::string>{"Tw", "100.0", "0.0", "20"}));
    // TeilStriche(20) is 10, so 11 lines bound the ten steps.
    EXPECT_EQ(Striche(w, s), 11);
    const auto p = w.Objekte("Pixel");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]->ucFarbe1, 217);
    // The marker sits 20 / 100 of the length above the bottom.
    EXPECT_NEAR(p[0]->pPunkt1->dY, s.pkUnten.dY - s.dLaenge * 0.2, 0.5);
}

TEST(CXWerteSkalaTest, MarkerVisibility)
{
    struct Fall
    {
        double wert, untere, obere;
        bool marke;
        bool genau;
    } faelle[] = {{50, 10, 90, true, false}, {95, 10, 90, false, false}, {150, 0, 100, false, false},
                  {5, 10, 90, true, true},   {-20, 0, 100, true, true},  {60, 40, 40, true, false}};
    for (const Fall& f : faelle)
    {
        WidgetWelt w;
        CXWerteSkala s(w.Groesse(), &w, 9, 0, CXPunkt(100.0, 100.0), 10.0, 100.0, CXString("Re"), CXString(), f.wert, 2,
                       0.0, 100.0, 0, f.untere, f.obere, 0);
        // In the table, values above the upper mark or the maximum draw no marker, while 5 below
        // the lower mark and −20 below the minimum both do.
        EXPECT_EQ(w.Objekte("Pixel").size(), f.marke ? 1u : 0u) << f.wert;
        // Precise text with two decimals only below the lower mark.
        const auto t = w.Texte();
        const bool genau =
            std::any_of(t.begin(), t.end(), [](const std::string& x) { return x.find('.') != std::string::npos; });
        EXPECT_EQ(genau, f.genau) << f.wert;
    }
    // Equal marks: the upper becomes the maximum, so 60 still shows.
    WidgetWelt w;
    CXWerteSkala s(w.Groesse(), &w, 9, 0, CXPunkt(100.0, 100.0), 10.0, 100.0, CXString("Re"), CXString(), 60.0, 0, 0.0,
                   100.0, 0, 40.0, 40.0, 0);
    EXPECT_DOUBLE_EQ(s.dObereMarke, 100.0);
}

TEST(CXWerteSkalaTest, EmptyRangeDrawsNoMarker)
{
    WidgetWelt w;
    CXWerteSkala s(w.Groesse(), &w, 9, 0, CXPunkt(100.0, 100.0), 10.0, 100.0, CXString("Li"), CXString("Kw"), 5.0, 0,
                   5.0, 5.0, 1, 5.0, 5.0, 0);
    // A minimum and maximum of 5 leave no span in which to place a marker, yet every line must
    // still have finite y values.
    EXPECT_TRUE(w.Objekte("Pixel").empty());
    for (CXZnObjekt* o : w.Objekte("Linie"))
    {
        EXPECT_TRUE(std::isfinite(o->pPunkt1->dY));
        EXPECT_TRUE(std::isfinite(o->pPunkt2->dY));
    }
}

TEST(CXWerteSkalaTest, OneLetterCaptionReservesNoBand)
{
    WidgetWelt w;
    CXWerteSkala ohne(w.Groesse(), &w, 9, 0, CXPunkt(0.0, 0.0), 10.0, 0.0, CXString("Li"), CXString("T"), 5.0, 0, 0.0,
                      10.0, 0, 0.0, 10.0, 0);
    CXWerteSkala mit(w.Groesse(), &w, 9, 0, CXPunkt(0.0, 0.0), 10.0, 0.0, CXString("Li"), CXString("Tw"), 5.0, 0, 0.0,
                     10.0, 0, 0.0, 10.0, 0);
    // A one-letter caption keeps the height at 50, a two-letter caption adds a band of 15, and the
    // scale length is the same in both.
    EXPECT_DOUBLE_EQ(ohne.dSkalaHoehe, 50.0);
    EXPECT_DOUBLE_EQ(mit.dSkalaHoehe, 65.0);
    EXPECT_DOUBLE_EQ(ohne.dLaenge, mit.dLaenge);
    // Without the band, the scale top sits at y 5.
    EXPECT_EQ(ohne.pkOben.lY, 5);
}
}
