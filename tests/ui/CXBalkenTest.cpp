#include "support/WidgetWelt.h"
#include "ui/CXBalken.h"
#include "ui/CXKlickFeld.h"

#include <gtest/gtest.h>

namespace
{
TEST(CXBalkenTest, MinimumSizeFromTheCaption)
{
    WidgetWelt w;
    CXBalken b4(w.Groesse(), &w, 9, 0, CXPunkt(10.0, 10.0), CXString("Test"), 0.0, 0.0, nullptr, 0);
    EXPECT_DOUBLE_EQ(b4.dBalkenBreite, 49.0);
    EXPECT_DOUBLE_EQ(b4.dBalkenHoehe, 27.0);
    CXBalken b13(w.Groesse(), &w, 13, 0, CXPunkt(10.0, 10.0), CXString("Test"), 200.0, 10.0, nullptr, 0);
    EXPECT_DOUBLE_EQ(b13.dBalkenBreite, 200.0);
    EXPECT_DOUBLE_EQ(b13.dBalkenHoehe, 31.0);
}

// The caption box is the bar's size minus twice the border (3) at the inner
// top-left corner: it covers exactly the inner rectangle.
TEST(CXBalkenTest, CaptionBoxCoversTheInnerRectangle)
{
    WidgetWelt w;
    CXBalken b(w.Groesse(), &w, 9, 0, CXPunkt(10.0, 20.0), CXString("OK"), 100.0, 30.0, nullptr, 0);
    const auto r = w.Objekte("RechtEck");
    ASSERT_EQ(r.size(), 2u); // the bar, the caption box
    EXPECT_EQ(r[1]->pPunkt1->lX, 13);
    EXPECT_EQ(r[1]->pPunkt1->lY, 23);
    EXPECT_EQ(r[1]->pPunkt2->lX, 107);
    EXPECT_EQ(r[1]->pPunkt2->lY, 47);
    const auto l = w.Objekte("Linie"); // the bevel runs along the same rectangle
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[2]->pPunkt1->lX, 107);
    EXPECT_EQ(l[2]->pPunkt2->lY, 47);
}

// Bevel colours of the four edges: left, top, right, bottom.
std::vector<int> Fase(const WidgetWelt& w)
{
    std::vector<int> v;
    for (CXZnObjekt* o : w.Objekte("Linie"))
        v.push_back(o->ucFarbe1);
    return v;
}

TEST(CXBalkenTest, SelectedBarIsDrawnPressed)
{
    WidgetWelt w;
    CXBalken b(w.Groesse(), &w, 9, 1, CXPunkt(10.0, 10.0), CXString("OK"), 100.0, 30.0, nullptr, 0);
    EXPECT_EQ(Fase(w), (std::vector<int>{248, 248, 251, 251}));
    const auto r = w.Objekte("RechtEck");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->ucFarbe1, 61); // the bar's own colours: not hovered
    EXPECT_EQ(r[0]->ucFarbe2, 87);
    EXPECT_EQ(r[1]->ucFarbe1, 88); // the caption's highlight pair
    EXPECT_EQ(r[1]->ucFarbe2, 37);
    EXPECT_EQ(w.Objekte("Text")[0]->ucFarbe1, 227);

    WidgetWelt w2;
    FakeBedienung m;
    m.Setze(50, 20, 4);
    CXBalken ueber(w2.Groesse(), &w2, 9, 0, CXPunkt(10.0, 10.0), CXString("OK"), 100.0, 30.0, &m, 0);
    EXPECT_EQ(ueber.bGewaehlt, 1);
    EXPECT_EQ(w2.Objekte("RechtEck")[0]->ucFarbe1, 87);
    EXPECT_EQ(Fase(w2), (std::vector<int>{248, 248, 251, 251}));
    m.Setze(500, 20, 4);
    w2.Leere();
    CXBalken weg(w2.Groesse(), &w2, 9, 0, CXPunkt(10.0, 10.0), CXString("OK"), 100.0, 30.0, &m, 0);
    EXPECT_EQ(weg.bGewaehlt, 0);
    EXPECT_EQ(Fase(w2), (std::vector<int>{251, 251, 248, 248}));
}

TEST(CXBalkenTest, ClickFieldBecomesSquareWhenVeryNarrow)
{
    struct Fall
    {
        double breite, hoehe, erwartet;
    } faelle[] = {{10, 60, 60}, {20, 60, 20}, {15, 60, 15}, {14, 60, 60}};
    WidgetWelt w;
    for (const Fall& f : faelle)
    {
        CXKlickFeld k(w.Groesse(), &w, 9, 0, CXPunkt(10.0, 10.0), f.breite, f.hoehe, nullptr, 0);
        EXPECT_DOUBLE_EQ(k.dBreite, f.erwartet) << f.breite;
        EXPECT_DOUBLE_EQ(k.dKastenBreite, f.erwartet);
        EXPECT_EQ(k.pkKastenUnten.lX, 10 + static_cast<int>(f.erwartet));
    }
}

TEST(CXBalkenTest, ClickFlipsTheTickForThisFrameOnly)
{
    struct Fall
    {
        std::uint8_t kreuz;
        int aktion;
        int x;
        bool haken;
        int farbe;
    } faelle[] = {
        {0, 8, 20, true, 255}, // a click on an unticked field: the tick in 255
        {1, 4, 20, true, 227}, // next frame, ticked by the caller
        {1, 8, 20, false, 0}, // a click unticks it for this frame
        {0, 8, 200, false, 0}, // a click elsewhere changes nothing
        {1, 10, 20, true, 227}, // the second button does not flip
    };
    for (const Fall& f : faelle)
    {
        WidgetWelt w;
        FakeBedienung m;
        m.Setze(f.x, 20, f.aktion);
        CXKlickFeld k(w.Groesse(), &w, 9, f.kreuz, CXPunkt(10.0, 10.0), 20.0, 20.0, &m, 0);
        EXPECT_EQ(k.bAngekreuzt != 0, f.haken) << f.aktion << " " << f.x;
        const auto linien = w.Objekte("Linie");
        ASSERT_EQ(linien.size(), f.haken ? 2u : 0u);
        if (f.haken)
        {
            EXPECT_EQ(linien[0]->ucFarbe1, f.farbe);
        }
    }
}

TEST(CXBalkenTest, ClickFieldBoxAndTickGeometry)
{
    WidgetWelt w;
    CXKlickFeld k(w.Groesse(), &w, 9, 1, CXPunkt(100.0, 200.0), 20.0, 20.0, nullptr, 0);
    const auto r = w.Objekte("RechtEck");
    ASSERT_EQ(r.size(), 3u); // background, outer box, inner box
    EXPECT_EQ(r[1]->pPunkt1->lX, 103);
    EXPECT_EQ(r[1]->pPunkt2->lX, 117);
    EXPECT_EQ(r[1]->ucFarbe1, 249);
    EXPECT_EQ(r[2]->pPunkt1->lX, 106);
    EXPECT_EQ(r[2]->pPunkt2->lY, 214);
    EXPECT_EQ(r[2]->ucFarbe2, 247);
    const auto l = w.Objekte("Linie");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]->pPunkt1->lX, 103);
    EXPECT_EQ(l[0]->pPunkt1->lY, 206);
    EXPECT_EQ(l[0]->pPunkt2->lX, 107);
    EXPECT_EQ(l[0]->pPunkt2->lY, 217);
    EXPECT_EQ(l[1]->pPunkt2->lX, 117);
    EXPECT_EQ(l[1]->pPunkt2->lY, 203);
}
}
