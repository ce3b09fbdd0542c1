/*
 * Tests the pipe-drawing functions, each of which appends objects to layer 2200 of level 500 in a
 * CXZeichnen list. The objects are read back in the order added: a node circle (type 2), then
 * arrows (type 10, with direction code in dWert4 and size in dWert1), then the pipe's lines (type
 * 4). Arrow positions are also handed back through the caller's CXPunkt pointers and are checked
 * against the arrows. A test that draws more than once clears the list in between.
 */
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "graphics/Leitung.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnObjekt.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class LeitungTest : public ::testing::Test
{
protected:
    CXSfmlWindow fenster{640, 480};
    CXZeichnen zeichnen{&fenster, false};
    const int lEbene = 500;
    const int lLayer = 2200;

    // Every test reads the same level and layer that it passed to the drawing function.
    const std::vector<CXZnObjekt*>& Objekte()
    {
        return zeichnen.FindeEbene(lEbene, false)->FindeLayer(lLayer, false)->Objekte;
    }
    // Keeps objects of one type in their original order, so arrows and lines can be checked by
    // index whatever comes between them.
    std::vector<const CXZnObjekt*> VomTyp(int lTyp)
    {
        std::vector<const CXZnObjekt*> v;
        for (const CXZnObjekt* o : Objekte())
            if (o->lTyp == lTyp)
                v.push_back(o);
        return v;
    }
};

void ErwartePunkt(const CXPkt& p, double x, double y)
{
    EXPECT_NEAR(p.dX, x, 1e-9);
    EXPECT_NEAR(p.dY, y, 1e-9);
}

void ErwartePfeil(const CXZnObjekt* o, double x, double y, int lCode, double dGroesse)
{
    // Arrow checks assert the type first, so a wrong object fails before its points are read.
    ASSERT_EQ(o->lTyp, 10);
    ErwartePunkt(*o->pPunkt1, x, y);
    EXPECT_DOUBLE_EQ(o->dWert4, lCode);
    EXPECT_DOUBLE_EQ(o->dWert1, dGroesse);
}

void ErwarteLinie(const CXZnObjekt* o, double x1, double y1, double x2, double y2)
{
    ASSERT_EQ(o->lTyp, 4);
    ErwartePunkt(*o->pPunkt1, x1, y1);
    ErwartePunkt(*o->pPunkt2, x2, y2);
    // Every pipe line is expected with outline colour 253, fill colour 2 and style 127.
    EXPECT_EQ(o->ucFarbe1, 253);
    EXPECT_EQ(o->ucFarbe2, 2);
    EXPECT_EQ(o->ucStil, 127);
}
} // namespace

TEST_F(LeitungTest, ThreeArrowsPointAwayFromTheNode)
{
    struct Fall
    {
        double dAx;
        double dSeiteX;
        int lSeitenCode;
        double dRohrEnde;
    };
    // B at (200, 100); rn = 10, ra = 8, w = 6.
    const Fall faelle[] = {{100.0, 220.0, 2, 190.0}, {300.0, 180.0, 4, 210.0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.dAx);
        zeichnen.LoescheAlleObjekte();
        const CXPunkt a(f.dAx, 100.0), b(200.0, 100.0);
        CXPunkt oben, seite, unten;
        ZeichneLeitungMitDreiPfeilen(&zeichnen, lEbene, lLayer, 0, a, b, 6.0, 10.0, 8.0, &oben, &seite, &unten);
        ASSERT_EQ(Objekte().size(), 6u);
        const CXZnObjekt* knoten = Objekte()[0];
        EXPECT_EQ(knoten->lTyp, 2);
        ErwartePunkt(*knoten->pPunkt1, 200.0, 100.0);
        EXPECT_EQ(knoten->lRadius, 10);
        EXPECT_EQ(knoten->ucFarbe1, 253);
        EXPECT_EQ(knoten->ucFarbe2, 177);
        EXPECT_EQ(knoten->ucStil, 127);
        ErwartePfeil(Objekte()[1], f.dSeiteX, 100.0, f.lSeitenCode, 8.0);
        ErwartePfeil(Objekte()[2], 200.0, 80.0, 1, 8.0);
        ErwartePfeil(Objekte()[3], 200.0, 120.0, 3, 8.0);
        ErwarteLinie(Objekte()[4], f.dAx, 97.0, f.dRohrEnde, 97.0);
        ErwarteLinie(Objekte()[5], f.dAx, 103.0, f.dRohrEnde, 103.0);
        ErwartePunkt(seite, f.dSeiteX, 100.0);
        ErwartePunkt(oben, 200.0, 80.0);
        ErwartePunkt(unten, 200.0, 120.0);
        // The caller's points stay where they were.
        ErwartePunkt(b, 200.0, 100.0);
    }
}

TEST_F(LeitungTest, NodeRadiusIsTruncatedButArrowsUseTheFullRadius)
{
    const CXPunkt a(100.0, 100.0), b(200.0, 100.0);
    CXPunkt seite;
    // Node radius 4.9 is stored as 4, but the side arrow sits at 200 + 1.25 × 8.5 + 4.9 and the
    // pipe ends at 200 − 4.9 = 195.1. Both arrows' stored size stays 8.0 although ra is 8.5.
    ZeichneLeitungMitEinemPfeil(&zeichnen, lEbene, lLayer, 0, a, b, 6.0, 4.9, 8.5, &seite);
    ASSERT_EQ(Objekte().size(), 4u);
    EXPECT_EQ(Objekte()[0]->lRadius, 4);
    ErwartePfeil(Objekte()[1], 200.0 + 1.25 * 8.5 + 4.9, 100.0, 2, 8.0);
    ErwartePunkt(seite, 200.0 + 1.25 * 8.5 + 4.9, 100.0);
    ErwarteLinie(Objekte()[2], 100.0, 97.0, 195.1, 97.0);
}

TEST_F(LeitungTest, NodeWithTwoArrowsEndsThePipeLeftOfTheNode)
{
    const CXPunkt a(300.0, 100.0), b(200.0, 100.0);
    CXPunkt unten;
    // With A to the right of B, the pipe still ends at 190, left of the node. The width of 4 puts
    // the lines at y 98 and 102.
    ZeichneKnotenMitZweiPfeilen(&zeichnen, lEbene, lLayer, 0, a, b, 4.0, 10.0, 8.0, &unten);
    ASSERT_EQ(VomTyp(10).size(), 2u);
    ErwartePfeil(VomTyp(10)[0], 200.0, 80.0, 1, 8.0);
    ErwartePfeil(VomTyp(10)[1], 200.0, 120.0, 3, 8.0);
    ErwartePunkt(unten, 200.0, 120.0);
    ASSERT_EQ(VomTyp(4).size(), 2u);
    ErwarteLinie(VomTyp(4)[0], 300.0, 98.0, 190.0, 98.0);
}

TEST_F(LeitungTest, ArrowInDirectionPointsAtTheNode)
{
    struct Fall
    {
        int lRichtung;
        double dAx;
        double dx, dy; // arrow apex relative to B
        int lCode;
        double ox, oy; // outer point relative to B
    };
    // rn = 10, ra = 8: c = 12, outer 20.
    const Fall faelle[] = {
        {1, 100.0, 0, -12, 3, 0, -20}, {2, 100.0, 12, 0, 4, 20, 0},   {2, 300.0, -12, 0, 2, -20, 0},
        {3, 100.0, 0, 12, 1, 0, 20},   {7, 100.0, -12, 0, 2, -20, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.lRichtung);
        zeichnen.LoescheAlleObjekte();
        const CXPunkt a(f.dAx, 100.0), b(200.0, 100.0);
        CXPunkt aussen;
        ZeichneLeitungMitPfeilInRichtung(&zeichnen, lEbene, lLayer, 0, f.lRichtung, a, b, 6.0, 10.0, 8.0, &aussen);
        ASSERT_EQ(Objekte().size(), 4u);
        // The node in this drawing is filled with 185, where the three-arrow drawing uses 177.
        EXPECT_EQ(Objekte()[0]->ucFarbe2, 185);
        ErwartePfeil(Objekte()[1], 200.0 + f.dx, 100.0 + f.dy, f.lCode, 8.0);
        ErwartePunkt(aussen, 200.0 + f.ox, 100.0 + f.oy);
    }
}

TEST_F(LeitungTest, BoxAroundAConnection)
{
    const CXPunkt a(100.0, 100.0), b(200.0, 100.0);
    ZeichneLeitungsKasten(&zeichnen, lEbene, lLayer, 0, a, b, 10.0, 0.0, 1);
    ASSERT_EQ(Objekte().size(), 2u);
    // A width of 10 puts the box sides at y 105 and 95. With 0.0 and 1, the sides run from A to B
    // and there are no end lines.
    ErwarteLinie(Objekte()[0], 100.0, 105.0, 200.0, 105.0);
    ErwarteLinie(Objekte()[1], 100.0, 95.0, 200.0, 95.0);

    zeichnen.LoescheAlleObjekte();
    ZeichneLeitungsKasten(&zeichnen, lEbene, lLayer, 0, a, b, 10.0, 20.0, 0);
    ASSERT_EQ(Objekte().size(), 4u);
    // With 20.0 and 0, the sides are shortened by 20 at each end, and two cross lines close the
    // box at x 120 and 180.
    ErwarteLinie(Objekte()[0], 120.0, 105.0, 180.0, 105.0);
    ErwarteLinie(Objekte()[1], 120.0, 95.0, 180.0, 95.0);
    ErwarteLinie(Objekte()[2], 120.0, 105.0, 120.0, 95.0);
    ErwarteLinie(Objekte()[3], 180.0, 105.0, 180.0, 95.0);
}
