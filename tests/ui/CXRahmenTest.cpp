/*
 * Tests the frame widget, which does its pointer test, dragging and drawing inside the
 * constructor. That is why each case builds a new frame and then reads its fields. The frames are
 * built against a WidgetWelt and a FakeBedienung that supplies the pointer position, the current
 * action and the pointer's movement. The cases cover font metrics and minimum height, hit tests,
 * dragging and snapping to the edges, the colours of the drawn rectangle, and the size setters.
 */
#include "support/WidgetWelt.h"
#include "ui/CXRahmen.h"

#include <gtest/gtest.h>

namespace
{
// The expected top-left and bottom-right corners after a drag.
struct Ecken
{
    int x1, y1, x2, y2;
};

// hervor is the caller's highlight, fest marks the frame as fixed, and gezogen passes in the drag
// state of the previous frame. The caller owns the returned frame.
CXRahmen* Baue(WidgetWelt& w, FakeBedienung* b, double x, double y, double breite, double hoehe, int schrift = 9,
               std::uint8_t hervor = 0, std::uint8_t fest = 0, std::uint8_t gezogen = 0)
{
    return new CXRahmen(w.Groesse(), &w, schrift, hervor, CXPunkt(x, y), breite, hoehe, b, fest, 1, 0, 0, gezogen);
}

TEST(CXRahmenTest, FontMetricsAndMinimumHeight)
{
    struct Fall
    {
        int schrift, hoehe, breite, schritt;
        double dHoehe;
    } faelle[] = {{9, 9, 7, 8, 15.0}, {13, 13, 9, 11, 19.0}, {25, 9, 7, 8, 15.0}, {40, 9, 7, 8, 15.0}};
    WidgetWelt w;
    // Only font 13 is kept, and every other value falls back to 9. A height of 0 is raised to the
    // glyph height plus a 3-pixel border on each side: 9 + 6 = 15 and 13 + 6 = 19. That border
    // also puts the inner left edge at 10 + 3 = 13.
    for (const Fall& f : faelle)
    {
        CXRahmen r(w.Groesse(), &w, f.schrift, 0, CXPunkt(10.0, 20.0), 50.0, 0.0, nullptr, 0, 0, 0, 0, 0);
        EXPECT_EQ(r.lSchrift, f.schrift == 13 ? 13 : 9);
        EXPECT_EQ(r.lZeichenHoehe, f.hoehe);
        EXPECT_EQ(r.lZeichenBreite, f.breite);
        EXPECT_EQ(r.lZeichenSchritt, f.schritt);
        EXPECT_DOUBLE_EQ(r.GibHoehe(), f.dHoehe);
        EXPECT_DOUBLE_EQ(r.dInnenHoehe, f.dHoehe - 6.0);
        EXPECT_EQ(r.pkInnenObenLinks.lX, 13);
        EXPECT_EQ(r.pkUntenRechts.lY, 20 + static_cast<int>(f.dHoehe));
    }
    EXPECT_DOUBLE_EQ(GibHoeheFuerSchrift(9, 6), 27.0);
    EXPECT_DOUBLE_EQ(GibHoeheFuerSchrift(13, 4), 25.0);
}

TEST(CXRahmenTest, PointerMustBeStrictlyInside)
{
    WidgetWelt w;
    FakeBedienung b;
    struct Fall
    {
        int x, y;
        bool ueber;
        bool innen;
    } faelle[] = {{100, 150, false, false}, {101, 150, true, false}, {103, 150, true, false},
                  {104, 150, true, true},   {299, 150, true, false}, {300, 150, false, false},
                  {150, 100, false, false}, {150, 199, true, false}};
    // The frame covers x 100 to 300 and y 100 to 200. The edge pixels 100 and 300 are not over it,
    // but 101, 299 and 199 are. Counting as inside also needs the point to lie past the 3-pixel
    // border, so x 104 counts and x 103 does not. The event is the action 4 only while the pointer
    // is over the frame.
    for (const Fall& f : faelle)
    {
        b.Setze(f.x, f.y, 4);
        std::unique_ptr<CXRahmen> r(Baue(w, &b, 100, 100, 200, 100));
        EXPECT_EQ(r->bMausUeber, f.ueber) << f.x << "," << f.y;
        EXPECT_EQ(r->bHervorgehoben, f.ueber);
        EXPECT_EQ(r->IstMausInnen(), f.innen) << f.x << "," << f.y;
        EXPECT_EQ(r->GibMausEreignis(), f.ueber ? 4 : 0);
    }
}

TEST(CXRahmenTest, LiveMouseOverridesHighlightAndClearsCommand11)
{
    WidgetWelt w;
    FakeBedienung b;
    b.Setze(1000, 1000, 8, 3, 4);
    b.befehle[11] = 1;
    // With an active mouse far outside the frame, the caller's highlight is cleared and command 11
    // is reset, and with no drag lMausDX stays 0.
    std::unique_ptr<CXRahmen> r(Baue(w, &b, 100, 100, 200, 100, 9, 1));
    EXPECT_EQ(r->bHervorgehoben, 0);
    EXPECT_EQ(r->lMausDX, 0);
    EXPECT_EQ(b.befehle[11], 0);
    ASSERT_EQ(w.Objekte("RechtEck").size(), 1u);
    EXPECT_EQ(w.Objekte("RechtEck")[0]->ucFarbe1, 50);
    EXPECT_EQ(w.Objekte("RechtEck")[0]->ucFarbe2, 78);

    // Without a mouse the caller's highlight stays and the command is kept.
    w.Leere();
    b.befehle[11] = 1;
    b.bAktiv = false;
    // With the mouse inactive, the caller's highlight and command 11 stay, and the rectangle takes
    // the highlighted colours 88/37 instead of 50/78.
    std::unique_ptr<CXRahmen> r2(Baue(w, &b, 100, 100, 200, 100, 9, 1));
    EXPECT_EQ(r2->bHervorgehoben, 1);
    EXPECT_EQ(b.befehle[11], 1);
    EXPECT_EQ(w.Objekte("RechtEck")[0]->ucFarbe1, 88);
    EXPECT_EQ(w.Objekte("RechtEck")[0]->ucFarbe2, 37);
}

TEST(CXRahmenTest, NarrowFrameSkipsTheMouseTest)
{
    WidgetWelt w;
    FakeBedienung b;
    b.Setze(101, 101, 11, 5, 5);
    b.befehle[11] = 1;
    // A width of 2.5 skips the pointer test, so the frame is not dragged and command 11 stays set,
    // even though the pointer lies inside.
    std::unique_ptr<CXRahmen> r(Baue(w, &b, 100, 100, 2.5, 100));
    EXPECT_EQ(r->bMausUeber, 0);
    EXPECT_EQ(r->GibObenLinks().lX, 100);
    EXPECT_EQ(b.befehle[11], 1);
}

TEST(CXRahmenTest, DragMovesFreelyOrSnapsToTheEdge)
{
    struct Fall
    {
        double x, y, breite, hoehe;
        int dx, dy;
        Ecken e;
    } faelle[] = {
        {100, 100, 200, 100, 10, 5, {110, 105, 310, 205}},    {100, 100, 200, 100, -80, 0, {0, 100, 200, 200}},
        {100, 100, 200, 100, 0, -67, {100, 33, 300, 133}},    {100, 100, 200, 100, 0, -70, {100, 0, 300, 100}},
        {1300, 100, 200, 100, 90, 0, {1400, 100, 1600, 200}}, {100, 1000, 200, 100, 0, 80, {100, 1100, 300, 1200}},
        {40, 100, 1540, 100, -10, 0, {60, 100, 1600, 200}},
    };
    WidgetWelt w;
    // Dragging keeps the width and shifts the whole frame. For example, -80 would put the left
    // edge at 20 and it snaps to 0. Moving up by 67 leaves the top at 33, but moving up by 70
    // leaves 30, which snaps to 0. Right edges at 1590 or 1570 snap to 1600, and a bottom edge at
    // 1180 snaps to 1200. For the frame 1540 wide, the right snap wins, so the left edge ends at
    // 60.
    for (const Fall& f : faelle)
    {
        FakeBedienung b;
        b.Setze(static_cast<int>(f.x) + 5, static_cast<int>(f.y) + 5, 11, f.dx, f.dy);
        std::unique_ptr<CXRahmen> r(Baue(w, &b, f.x, f.y, f.breite, f.hoehe));
        EXPECT_EQ(r->bGezogen, 1);
        const CXPunkt o = r->GibObenLinks(), u = r->GibUntenRechts();
        EXPECT_EQ(o.lX, f.e.x1) << f.x << " " << f.dx;
        EXPECT_EQ(o.lY, f.e.y1) << f.y << " " << f.dy;
        EXPECT_EQ(u.lX, f.e.x2);
        EXPECT_EQ(u.lY, f.e.y2);
        EXPECT_EQ(r->pkInnenObenLinks.lX, f.e.x1 + 3);
        EXPECT_EQ(r->pkInnenUntenRechts.lY, f.e.y2 - 3);
        EXPECT_DOUBLE_EQ(r->dBreite, f.breite);
    }
}

TEST(CXRahmenTest, DragStateFollowsTheCaller)
{
    WidgetWelt w;
    FakeBedienung b;
    // Pointer left behind by a fast move: the drag goes on only when passed back.
    b.Setze(900, 900, 11, 20, 0);
    // The pointer at 900 is far outside the frame, yet with action 11 the frame still moves 20 to
    // the right when the caller passes in an ongoing drag. Without that, the drag is lost and the
    // frame stays at 100.
    std::unique_ptr<CXRahmen> weiter(Baue(w, &b, 100, 100, 200, 100, 9, 0, 0, 1));
    EXPECT_EQ(weiter->bGezogen, 1);
    EXPECT_EQ(weiter->GibObenLinks().lX, 120);
    std::unique_ptr<CXRahmen> verloren(Baue(w, &b, 100, 100, 200, 100, 9, 0, 0, 0));
    EXPECT_EQ(verloren->bGezogen, 0);
    EXPECT_EQ(verloren->GibObenLinks().lX, 100);
    // Without action 11 the drag ends; a fixed frame never moves.
    b.Setze(150, 150, 4, 20, 0);
    // Action 4 instead of 11 ends a drag that the caller passed in.
    std::unique_ptr<CXRahmen> ende(Baue(w, &b, 100, 100, 200, 100, 9, 0, 0, 1));
    EXPECT_EQ(ende->bGezogen, 0);
    b.Setze(150, 150, 11, 20, 0);
    // A fixed frame ignores action 11 even with the pointer over it.
    std::unique_ptr<CXRahmen> fest(Baue(w, &b, 100, 100, 200, 100, 9, 0, 1, 0));
    EXPECT_EQ(fest->bGezogen, 0);
    EXPECT_EQ(fest->GibObenLinks().lX, 100);
}

TEST(CXRahmenTest, ColourPairAndNoBackgroundWhenInnerIsEmpty)
{
    WidgetWelt w;
    FakeBedienung b;
    b.Setze(150, 150, 4);
    CXRahmen ueber(w.Groesse(), &w, 9, 87, 61, CXPunkt(100.0, 100.0), 200.0, 100.0, &b, 0, 1, 0, 0, 0);
    b.Setze(900, 900, 4);
    CXRahmen normal(w.Groesse(), &w, 9, 87, 61, CXPunkt(100.0, 100.0), 200.0, 100.0, &b, 0, 1, 0, 0, 0);
    // With the pointer over the frame, the colour pair is drawn as given (87, 61). Without the
    // pointer, it is drawn swapped (61, 87). The 6-wide frame has an inner width of 0 and draws no
    // rectangle, so only two rectangles appear.
    CXRahmen schmal(w.Groesse(), &w, 9, 0, CXPunkt(100.0, 100.0), 6.0, 100.0, nullptr, 0, 1, 0, 0, 0);
    const auto r = w.Objekte("RechtEck");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->ucFarbe1, 87);
    EXPECT_EQ(r[0]->ucFarbe2, 61);
    EXPECT_EQ(r[1]->ucFarbe1, 61);
    EXPECT_EQ(r[1]->ucFarbe2, 87);
}

TEST(CXRahmenTest, SizeSetters)
{
    WidgetWelt w;
    CXRahmen r(w.Groesse(), &w, 9, 0, CXPunkt(10.0, 20.0), 50.0, 40.0, nullptr, 0, 0, 0, 0, 0);
    // The inner width is the width minus 6 (80 gives 74), and the right edge is 10 + 80 = 90, with
    // the inner right edge 3 pixels in at 87.
    r.SetzeBreite(80.0);
    EXPECT_DOUBLE_EQ(r.dInnenBreite, 74.0);
    EXPECT_EQ(r.GibUntenRechts().lX, 90);
    EXPECT_EQ(r.pkInnenUntenRechts.lX, 87);
    r.SetzeHoehe(30.0);
    EXPECT_DOUBLE_EQ(r.dInnenHoehe, 24.0);
    EXPECT_EQ(r.GibUntenRechts().lY, 50);
    // The bottom-right corner (110, 70) from a top-left of (10, 20) gives a width of 100, a height
    // of 50 and an inner bottom of 70 - 3 = 67.
    r.SetzeUntenRechts(CXPunkt(110.0, 70.0));
    EXPECT_DOUBLE_EQ(r.dBreite, 100.0);
    EXPECT_DOUBLE_EQ(r.GibHoehe(), 50.0);
    EXPECT_DOUBLE_EQ(r.dInnenBreite, 74.0);
    EXPECT_EQ(r.pkInnenUntenRechts.lY, 67);
}
}
