/*
 * Tests the CXFenster window and the CXDiagramm chart, both of which draw into the WidgetWelt as
 * soon as they are constructed. The window tests check the title bar height, the content area with
 * and without a title, and where the close box sits and whether it consumes a click. The chart
 * tests check the grid lines, the value pixels, the cases with no values or zero scale, and the
 * spacing of the legend lines as curves are added.
 */
#include "support/WidgetWelt.h"
#include "ui/CXDiagramm.h"
#include "ui/CXFenster.h"

#include <gtest/gtest.h>

namespace
{
// Builds a window at 100, 100 with the given title, close-box flag and size; the caller owns the
// returned object.
CXFenster* Fenster(WidgetWelt& w, FakeBedienung* b, const char* titel, std::uint8_t schliess, double breite = 200.0,
                   double hoehe = 100.0)
{
    return new CXFenster(w.Groesse(), &w, 9, schliess, 1, CXPunkt(100.0, 100.0), CXString(titel), breite, hoehe, b, 0,
                         0.0, 0, 0, 0);
}

TEST(CXFensterTest, TitleBarAndContent)
{
    WidgetWelt w;
    std::unique_ptr<CXFenster> f(Fenster(w, nullptr, "Titel", 0));
    EXPECT_DOUBLE_EQ(f->dKopfHoehe, 21.0);
    // The content area is 200 − 6 = 194 wide; a title takes 27 of the 94 inner height, so the
    // content starts at y 130 and is 67 high, with the dividing line at 127.
    EXPECT_DOUBLE_EQ(f->dInhaltsHoehe, 67.0);
    EXPECT_DOUBLE_EQ(f->dInhaltsBreite, 194.0);
    EXPECT_DOUBLE_EQ(f->GibInhaltsEcke().dY, 130.0);
    EXPECT_DOUBLE_EQ(f->GibInhaltsEcke().dX, 103.0);
    EXPECT_EQ(w.Texte(), (std::vector<std::string>{"Titel"}));
    const auto l = w.Objekte("Linie");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0]->pPunkt1->lY, 127);
    EXPECT_EQ(l[0]->pPunkt2->lX, 300);

    WidgetWelt w2;
    std::unique_ptr<CXFenster> ohne(Fenster(w2, nullptr, "", 0));
    // Without a title the content starts at 103 and keeps the full 100 − 2 × 3 = 94.
    EXPECT_DOUBLE_EQ(ohne->GibInhaltsEcke().dY, 103.0);
    EXPECT_DOUBLE_EQ(ohne->dInhaltsHoehe, 94.0);
    EXPECT_TRUE(w2.Objekte("Linie").empty());
    EXPECT_TRUE(w2.Texte().empty());
}

TEST(CXFensterTest, CloseBoxPlaceAndClick)
{
    WidgetWelt w;
    FakeBedienung b;
    b.Setze(290, 110, 8);
    b.befehle[8] = 1;
    std::unique_ptr<CXFenster> f(Fenster(w, &b, "Titel", 1));
    // The close box sits in the top-right corner of the content width, 21 wide, and reaches down
    // to y 124.
    EXPECT_EQ(f->pkSchliessOben.lX, 103 + 194 - 21);
    EXPECT_EQ(f->pkSchliessUnten.lY, 103 + 21);
    // The click at 290, 110 is inside the close box, so it is flagged and command 8 is consumed.
    EXPECT_EQ(f->bUeberSchliessFeld, 1);
    EXPECT_EQ(b.befehle[8], 0);
    // The title box leaves room for the close box: 194 − 24 wide.
    const auto r = w.Objekte("RechtEck");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1]->pPunkt2->lX - r[1]->pPunkt1->lX, 170);
    EXPECT_EQ(r[2]->ucFarbe1, 253);
    EXPECT_EQ(w.Objekte("Linie").size(), 3u);

    // A click elsewhere on the window keeps command 8.
    b.Setze(150, 150, 8);
    b.befehle[8] = 1;
    std::unique_ptr<CXFenster> f2(Fenster(w, &b, "Titel", 1));
    EXPECT_EQ(f2->bUeberSchliessFeld, 0);
    EXPECT_EQ(b.befehle[8], 1);
}

// The list points into v, so v must outlive it.
std::list<double*> Werte(std::vector<double>& v)
{
    std::list<double*> l;
    for (double& d : v)
        l.push_back(&d);
    return l;
}

TEST(CXFensterTest, DiagramGridAndValues)
{
    WidgetWelt w;
    std::vector<double> v{10.0, 0.0, 50.0};
    std::list<double*> l = Werte(v);
    CXDiagramm d(w.Groesse(), &w, 9, 0, 1, CXPunkt(100.0, 100.0), CXString(), 100.0, 50.0, CXString("Kurve"), &l, 100,
                 200, 3, 25, nullptr, 0);
    EXPECT_DOUBLE_EQ(d.dBreite, 105.0);
    EXPECT_DOUBLE_EQ(d.GibHoehe(), 56.0);
    std::vector<int> gitter;
    for (CXZnObjekt* o : w.Objekte("Linie"))
        if (o->ucFarbe1 == 45)
            gitter.push_back(o->pPunkt1->lX - 103);
    // Grid lines of colour 45 are drawn every 25 px from x 103 across the 100 px width.
    EXPECT_EQ(gitter, (std::vector<int>{0, 25, 50, 75, 100}));
    // Values 10 and 50 at the two rightmost columns but one; the 0 takes its column.
    std::vector<std::pair<int, int>> punkte;
    for (CXZnObjekt* o : w.Objekte("Pixel"))
        punkte.emplace_back(o->pPunkt1->lX, o->pPunkt1->lY);
    // With scale 100 on a 50 px height, 10 lands at y 148 and 50 at y 128: a difference of 40
    // spans 20 px.
    EXPECT_EQ(punkte, (std::vector<std::pair<int, int>>{{203, 148}, {203, 148}, {201, 128}}));
}

TEST(CXFensterTest, DiagramWithoutValuesOrScaleDrawsNoValues)
{
    WidgetWelt w;
    CXDiagramm leer(w.Groesse(), &w, 9, 0, 1, CXPunkt(100.0, 100.0), CXString("T"), 100.0, 50.0, CXString("K"), nullptr,
                    100, 200, 3, 25, nullptr, 0);
    // With no value list nothing is drawn at all, even with a title.
    EXPECT_TRUE(w.Objekte().empty());
    std::vector<double> v{10.0, 20.0};
    std::list<double*> l = Werte(v);
    CXDiagramm null(w.Groesse(), &w, 9, 0, 1, CXPunkt(100.0, 100.0), CXString(), 0.0, 50.0, CXString("K"), &l, 100, 200,
                    3, 25, nullptr, 0);
    // A zero scale still draws lines but no value pixels.
    EXPECT_TRUE(w.Objekte("Pixel").empty());
    EXPECT_FALSE(w.Objekte("Linie").empty());
}

TEST(CXFensterTest, LegendLinesStepDownPerCurve)
{
    WidgetWelt w;
    std::vector<double> v{10.0};
    std::list<double*> l = Werte(v);
    CXDiagramm d(w.Groesse(), &w, 9, 0, 1, CXPunkt(100.0, 100.0), CXString(), 100.0, 50.0, CXString("^LEins"), &l, 100,
                 200, 3, 25, nullptr, 0);
    d.ZeichneKurve(100.0, CXString("^LZwei"), &l, 201, 3);
    d.ZeichneKurve(100.0, CXString("^LDrei"), &l, 202, 3);
    d.ZeichneKurve(100.0, CXString("^LNichts"), nullptr, 203, 3);
    // The "^L" prefix is removed for the legend text, and a curve with no values adds no legend
    // line.
    EXPECT_EQ(w.Texte(), (std::vector<std::string>{"Eins", "Zwei", "Drei"}));
    std::vector<int> y;
    for (CXZnObjekt* o : w.Objekte("Pixel"))
        if (o->lGroesse == 3 && o->pPunkt1->lX == 105)
            y.push_back(o->pPunkt1->lY);
    // Anchor: frame bottom + D/2 + 2.5b with D = g + b = 12.
    ASSERT_EQ(y.size(), 3u);
    EXPECT_EQ(y[0], 156 + 6 + 8);
    // Each further curve's legend marker sits 12 px lower than the one before.
    EXPECT_EQ(y[1] - y[0], 12);
    EXPECT_EQ(y[2] - y[0], 24);
}
}
