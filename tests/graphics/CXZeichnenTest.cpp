/*
 * Exercises the display list, which collects drawing objects per level and sub-layer and
 * rasterises them into the painter's point batch. Each test adds objects through the Fuege…Hinzu
 * calls, then reads back either the stored objects or the vertices that RastereAlleEbenen or
 * Zeichne leave in the collection. The fixture owns one 200 x 150 window object and one display
 * list on the pixel path, and the test framework builds both afresh for every test. Colours are
 * compared through the window's palette, so expected values are palette indices, not RGB values.
 * The textured tests set the global texture switch themselves and restore it before returning.
 */
#include "foundation/Global.h"
#include "foundation/Mathe.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "foundation/CXZufall.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXDrawSfmlFormen.h"
#include "graphics/CXDrawSfmlPolyLines.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnObjekt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

namespace
{
// A display list on a window-less stand-in of the main window.
class CXZeichnenTest : public ::testing::Test
{
protected:
    // The styled-line test and the long-run test both rely on this width of 200 and height of 150.
    CXSfmlWindow fenster{200, 150};
    // false selects the pixel path, so objects become vertices in the collection's point batch
    // rather than shapes or sprites.
    CXZeichnen zeichnen{&fenster, false};

    // Returns a reference, so a test can also clear the batch by hand; RastereAlleEbenen only
    // appends to it, and only Zeichne flushes it.
    std::vector<sf::Vertex>& Punkte() { return zeichnen.pMalen->pSammlung->GibPoints()->aEcken; }
    sf::Color Farbe(int i) { return fenster.GibPalette()[i].GibFarbe(); }
    // Looks up without fallback, so an unknown level or sub-layer gives null and this helper
    // dereferences it; use it only with ids the constructor builds.
    CXZnLayer* Layer(int ebene, int layer) { return zeichnen.FindeEbene(ebene, false)->FindeLayer(layer, false); }
    // Adds a one-pixel mark (size code 1) at (x, y).
    bool Pixel(int ebene, int layer, int x, int y, unsigned char farbe, int prio = 0)
    {
        // Size code 1 gives one vertex at the pixel centre, e.g. (10, 5) becomes (10.5, 5.5).
        return zeichnen.FuegePixelHinzu(ebene, layer, prio, 1, CXPkt(x, y), farbe);
    }
    bool Text(const char* text, const char* ausrichtung, signed char groesse, int layer = 0)
    {
        // Level 20, anchor (100, 100), colour 255 and fill 3 are fixed; only the text, alignment
        // code, size and sub-layer vary.
        return zeichnen.FuegeTextHinzu(20, layer, 0, CXString(text), CXString(ausrichtung), CXPkt(100, 100), groesse,
                                       255, 3);
    }
    // Objects keep insertion order within a sub-layer, so the newest add is at the back.
    CXZnObjekt* LetztesObjekt(int ebene, int layer) { return Layer(ebene, layer)->Objekte.back(); }
};

bool GleicheFarbe(const sf::Color& a, const sf::Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// No delete here: the list is passed with the borrow flag false, and FuegePLinieAusListeHinzu then
// takes it over.
std::list<CXPunkt*>* Liste(std::initializer_list<std::pair<double, double>> punkte)
{
    auto* p = new std::list<CXPunkt*>();
    for (const auto& [x, y] : punkte)
        p->push_back(new CXPunkt(x, y));
    return p;
}
} // namespace

TEST_F(CXZeichnenTest, BuildsTheTenLevelsWithTheirSubLayersInOrder)
{
    struct Fall
    {
        int lEbene;
        const char* szName;
        std::size_t lLayerAnzahl;
        int lErster;
        int lLetzter;
    };
    // Rows follow the constructor's order, which is the drawing order: 700 comes before 600, and
    // 500 before 400, so a higher id does not mean later drawing. Every level starts with
    // sub-layer 0.
    const Fall faelle[] = {
        {10, "HinterGrund", 9, 0, 10001},     {100, "SpielHinterGrund", 7, 0, 1301},
        {200, "GravFeld", 3, 0, 110},         {700, "EnergieKugeln", 10, 0, 5008},
        {600, "KampfKugeln", 4, 0, 4003},     {500, "Mbl's", 29, 0, 3000},
        {400, "Grv's", 11, 0, 3000},          {300, "Messung", 2, 0, 20001},
        {900, "SpielVorderGrund", 9, 0, 107}, {20, "VorderGrund", 5, 0, 107},
    };
    // Ebenen is a plain vector in that order, so position i must match row i.
    ASSERT_EQ(zeichnen.Ebenen.size(), std::size(faelle));
    for (std::size_t i = 0; i < std::size(faelle); ++i)
    {
        const CXZnEbene* e = zeichnen.Ebenen[i];
        SCOPED_TRACE(faelle[i].lEbene);
        EXPECT_EQ(e->lId, faelle[i].lEbene);
        EXPECT_EQ(e->sName, faelle[i].szName);
        ASSERT_EQ(e->Layer.size(), faelle[i].lLayerAnzahl);
        EXPECT_EQ(e->Layer.front()->lId, faelle[i].lErster);
        EXPECT_EQ(e->Layer.back()->lId, faelle[i].lLetzter);
        for (const CXZnLayer* l : e->Layer)
            EXPECT_EQ(l->lEbenenId, e->lId);
    }
    // The frame drawn by the constructor leaves nothing behind.
    EXPECT_EQ(zeichnen.lAnzahlObjekte, 0);
    EXPECT_EQ(fenster.bHgBildAn, 0);
    EXPECT_EQ(fenster.bVgBildAn, 0);
}

TEST_F(CXZeichnenTest, SubLayerTableAndFallbacks)
{
    const CXZnEbene* e400 = zeichnen.FindeEbene(400, false);
    ASSERT_NE(e400, nullptr);
    EXPECT_EQ(e400->FindeLayer(2102, false), nullptr);
    // With fallback, a sub-layer id the level lacks gives its last sub-layer (3000, AREA_SL), not
    // sub-layer 0.
    const CXZnLayer* l = e400->FindeLayer(2102, true);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->lId, 3000);
    EXPECT_EQ(l->sName, "AREA_SL");

    EXPECT_EQ(zeichnen.FindeEbene(55, false), nullptr);
    // An unknown level falls back to level 20 only when asked to.
    EXPECT_EQ(zeichnen.FindeEbene(55, true)->lId, 20);

    // The level constructor itself already maps an unknown id to 20 and its name, independent of
    // FindeEbene.
    CXZnEbene ebene(55);
    EXPECT_EQ(ebene.lId, 20);
    EXPECT_EQ(ebene.sName, "VorderGrund");

    struct Fall
    {
        int lId;
        int lErwartetId;
        const char* szName;
        int f1, f2, stil;
    };
    // An unknown sub-layer id such as 7777 becomes 0 "Standard". The other rows pin the name, both
    // colours and the dash style taken from the sub-layer table, and every row expects font size
    // 9.
    const Fall faelle[] = {
        {7777, 0, "Standard", 255, 3, 0},
        {101, 101, "SpielFeldRand1", 227, 3, 3},
        {1005, 1005, "SCHROTT", 0, 193, 0},
        {1301, 1301, "", 217, 217, 0},
        {5004, 5004, "Atmosph\xE4renGlut", 221, 3, 0},
        {20001, 20001, "PeilMessung", 185, 3, 3},
        {4001, 4001, "Roter Drachen", 245, 3, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.lId);
        // Built directly with level 10 and a null third argument; the id alone picks the table
        // row.
        CXZnLayer layer(10, f.lId, nullptr);
        EXPECT_EQ(layer.lId, f.lErwartetId);
        EXPECT_EQ(layer.sName, f.szName);
        EXPECT_EQ(layer.ucFarbe1, f.f1);
        EXPECT_EQ(layer.ucFarbe2, f.f2);
        EXPECT_EQ(layer.ucStil, f.stil);
        EXPECT_EQ(layer.ucSchrift, 9);
    }
}

TEST_F(CXZeichnenTest, DrawsInLevelThenSubLayerThenInsertionOrder)
{
    // Added in an order unlike the drawing order; priorities do not matter.
    ASSERT_TRUE(Pixel(20, 0, 10, 5, 200, -5));
    ASSERT_TRUE(Pixel(10, 10001, 11, 5, 200, 99));
    ASSERT_TRUE(Pixel(500, 2102, 14, 5, 200, -1));
    ASSERT_TRUE(Pixel(10, 101, 12, 5, 200, 7));
    ASSERT_TRUE(Pixel(10, 101, 13, 5, 200, 0));
    ASSERT_TRUE(Pixel(900, 107, 15, 5, 200, 0));
    ASSERT_TRUE(Pixel(900, 0, 16, 5, 200, 0));
    EXPECT_EQ(zeichnen.lAnzahlObjekte, 7);
    // Three of the seven adds went to level 10, and the level keeps its own pending count in
    // lOffen.
    EXPECT_EQ(zeichnen.FindeEbene(10, false)->lOffen, 3);

    // Rasterising fills the batch without flushing it, so Punkte() can still be read afterwards.
    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
    // Level 10 (sub-layer 101 before 10001), 500, 900 (0 before 107), 20.
    const float erwartet[] = {12, 13, 11, 14, 16, 15, 10};
    ASSERT_EQ(Punkte().size(), std::size(erwartet));
    for (std::size_t i = 0; i < std::size(erwartet); ++i)
    {
        EXPECT_FLOAT_EQ(Punkte()[i].position.x, erwartet[i] + 0.5f) << i;
        EXPECT_FLOAT_EQ(Punkte()[i].position.y, 5.5f);
    }
}

TEST_F(CXZeichnenTest, UnknownIdsFallBackToLevel20AndItsLastSubLayer)
{
    // Level 55 is unknown and becomes 20; sub-layer 3000 is unknown there and becomes 20's last
    // sub-layer, 107.
    ASSERT_TRUE(Pixel(55, 3000, 20, 30, 1));
    CXZnLayer* pause = Layer(20, 107);
    ASSERT_EQ(pause->Objekte.size(), 1u);
    // The pending count rises on both the sub-layer and its level.
    EXPECT_EQ(pause->lOffen, 1);
    EXPECT_EQ(zeichnen.FindeEbene(20, false)->lOffen, 1);

    // An id the level lacks lands on its last sub-layer, not on sub-layer 0.
    ASSERT_TRUE(Pixel(400, 2102, 21, 30, 2));
    EXPECT_EQ(Layer(400, 3000)->Objekte.size(), 1u);
    EXPECT_TRUE(Layer(400, 0)->Objekte.empty());

    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
    ASSERT_EQ(Punkte().size(), 2u);
    // Level 400 is drawn before level 20, so the later add comes first. Codes 1 and 2 take that
    // sub-layer's own colours.
    EXPECT_TRUE(GleicheFarbe(Punkte()[0].color, Farbe(253))); // 400/3000 colour 2
    EXPECT_TRUE(GleicheFarbe(Punkte()[1].color, Farbe(181))); // "Pause" colour 1
}

TEST_F(CXZeichnenTest, DefaultColourMarkersResolveAgainstTheSubLayer)
{
    // Sub-layer 2102 "AREAMOBIL_A1": colours 100 and 181.
    struct Fall
    {
        unsigned char ucGegeben;
        int lErwartet;
    };
    // 1 and 2 are markers for the sub-layer's first and second colour; any other value, 0 and 4
    // included, is used as a palette index as is.
    const Fall faelle[] = {{1, 100}, {2, 181}, {4, 4}, {200, 200}, {0, 0}};
    // x advances by one per row, so the vertices come out in row order.
    int x = 10;
    for (const Fall& f : faelle)
        ASSERT_TRUE(Pixel(500, 2102, x++, 40, f.ucGegeben));
    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
    ASSERT_EQ(Punkte().size(), std::size(faelle));
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_TRUE(GleicheFarbe(Punkte()[i].color, Farbe(faelle[i].lErwartet))) << i;
    // Palette entry 4 is opaque white, which anchors the unmarked case to a known colour.
    EXPECT_TRUE(GleicheFarbe(Farbe(4), sf::Color(255, 255, 255, 255)));
}

TEST_F(CXZeichnenTest, FillColourMarkerTwoTakesTheSubLayersSecondColour)
{
    // A filled circle with line colour 1 and fill 2 on "AREAMOBIL_A1".
    ASSERT_TRUE(zeichnen.FuegeKreisHinzu(500, 2102, 0, CXPkt(50, 50), 6.0, 1, 2, 0));
    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
    int lRand = 0, lFuellung = 0, lAndere = 0;
    for (const sf::Vertex& v : Punkte())
    {
        if (GleicheFarbe(v.color, Farbe(100)))
            ++lRand;
        else if (GleicheFarbe(v.color, Farbe(181)))
            ++lFuellung;
        else
            ++lAndere;
    }
    EXPECT_GT(lRand, 0);
    // The fill of a radius-6 disc covers more pixels than its rim.
    EXPECT_GT(lFuellung, lRand);
    // No vertex may keep the raw palette colour of a marker, and no third colour may appear.
    EXPECT_EQ(lAndere, 0);
}

TEST_F(CXZeichnenTest, StyleMarkerTakesTheSubLayersDashStyle)
{
    // Sub-layer 101 has style 3 (3 on, 7 off, starting with the gap).
    ASSERT_TRUE(zeichnen.FuegeLinieHinzu(10, 101, 0, CXPkt(10, 20), CXPkt(40, 20), 255, 3, 127));
    ASSERT_TRUE(zeichnen.FuegeLinieHinzu(10, 0, 0, CXPkt(10, 30), CXPkt(40, 30), 255, 3, 127));
    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
    std::vector<int> gestrichelt, voll;
    for (const sf::Vertex& v : Punkte())
        (v.position.y < 25 ? gestrichelt : voll).push_back(static_cast<int>(v.position.x));
    // From x = 10, pixels 10..16 are the gap, 17..19 are drawn, and the 10-pixel cycle repeats, so
    // x = 40 falls into a gap.
    EXPECT_EQ(gestrichelt, (std::vector<int>{17, 18, 19, 27, 28, 29, 37, 38, 39}));
    // The solid line covers x = 10..40 inclusive, which is 31 pixels.
    EXPECT_EQ(voll.size(), 31u);
}

TEST_F(CXZeichnenTest, FontSizeMarkerBecomesTheDefaultSize)
{
    ASSERT_TRUE(Text("ab", "LU", 127));
    const CXZnObjekt* o = LetztesObjekt(20, 0);
    // Size 127 is replaced by the sub-layer's size 9 already when the object is added, not when it
    // is drawn.
    EXPECT_EQ(o->lTyp, 7);
    EXPECT_EQ(o->ucSchrift, 9);
}

TEST_F(CXZeichnenTest, ListIsEmptyAfterDrawing)
{
    ASSERT_TRUE(Pixel(20, 0, 10, 10, 255));
    ASSERT_TRUE(zeichnen.FuegeLinieHinzu(400, 1003, 0, CXPkt(0, 0), CXPkt(20, 20), 1, 2, 0));
    ASSERT_TRUE(Text("abc", "MM", 13));
    // Each add counts once in lAnzahlObjekte and sets bGeaendert.
    EXPECT_EQ(zeichnen.lAnzahlObjekte, 3);
    EXPECT_EQ(zeichnen.bGeaendert, 1);

    // Zeichne rasterises, flushes and deletes, so the counts on the list, on every level and on
    // every sub-layer return to zero.
    EXPECT_TRUE(zeichnen.Zeichne());
    EXPECT_EQ(zeichnen.lAnzahlObjekte, 0);
    EXPECT_EQ(zeichnen.bGeaendert, 0);
    for (const CXZnEbene* e : zeichnen.Ebenen)
    {
        EXPECT_EQ(e->lOffen, 0);
        for (const CXZnLayer* l : e->Layer)
        {
            EXPECT_EQ(l->lOffen, 0);
            EXPECT_TRUE(l->Objekte.empty());
        }
    }
    // The frame flushed the batch; the next frame draws only what is added since.
    EXPECT_TRUE(Punkte().empty());
    ASSERT_TRUE(Pixel(20, 0, 30, 30, 255));
    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
    ASSERT_EQ(Punkte().size(), 1u);
    // Only the new pixel at x = 30 is in the batch.
    EXPECT_FLOAT_EQ(Punkte()[0].position.x, 30.5f);
}

TEST_F(CXZeichnenTest, LoescheAlleObjekteThrowsTheFrameAway)
{
    ASSERT_TRUE(Pixel(10, 0, 1, 1, 255));
    ASSERT_TRUE(Pixel(700, 5003, 2, 2, 255));
    // LoescheAlleObjekte drops pending objects without rasterising them, so nothing reaches the
    // batch.
    EXPECT_TRUE(zeichnen.LoescheAlleObjekte());
    EXPECT_EQ(zeichnen.lAnzahlObjekte, 0);
    EXPECT_EQ(zeichnen.FindeEbene(700, false)->lOffen, 0);
    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
    EXPECT_TRUE(Punkte().empty());
}

TEST_F(CXZeichnenTest, DrawingSwitchOffDeletesWithoutDrawing)
{
    // With bZeichnen at 0, a frame deletes its objects without producing vertices.
    fenster.bZeichnen = 0;
    ASSERT_TRUE(Pixel(20, 0, 10, 10, 255));
    // The pending counts were not walked, so they do not add up.
    EXPECT_FALSE(zeichnen.RastereAlleEbenen());
    EXPECT_TRUE(Punkte().empty());
    // The objects are still freed and the total reset, so frames drawn while switched off do not
    // pile up.
    EXPECT_EQ(zeichnen.lAnzahlObjekte, 0);
    EXPECT_TRUE(Layer(20, 0)->Objekte.empty());
}

TEST_F(CXZeichnenTest, AlignmentCodesPlaceTheTextBox)
{
    // "abc" in size 13: width 33, height 13.
    struct Fall
    {
        const char* szCode;
        double dX, dY;
    };
    // For "abc" at size 13 (33 wide, 13 high): the first letter subtracts no width, half the width
    // or the full width (L, M, R), e.g. M gives 100 - 16.5 = 83.5. The second letter adds no
    // height, half the height or the full height (U, M, O), e.g. O gives 100 + 13 = 113.
    // Lower-case, unknown and three-letter codes leave the anchor unchanged.
    const Fall faelle[] = {
        {"LU", 100, 100},  {"LM", 100, 106.5}, {"LO", 100, 113},  {"MU", 83.5, 100}, {"MM", 83.5, 106.5},
        {"MO", 83.5, 113}, {"RU", 67, 100},    {"RM", 67, 106.5}, {"RO", 67, 113},   {"lu", 100, 100},
        {"XX", 100, 100},  {"", 100, 100},     {"MMX", 100, 100},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szCode);
        ASSERT_TRUE(Text("abc", f.szCode, 13));
        const CXZnObjekt* o = LetztesObjekt(20, 0);
        EXPECT_DOUBLE_EQ(o->pPunkt1->dX, f.dX);
        EXPECT_DOUBLE_EQ(o->pPunkt1->dY, f.dY);
        // The integer coordinates must agree with Runde applied to the stored doubles.
        EXPECT_EQ(o->pPunkt1->lX, Runde(f.dX));
        EXPECT_EQ(o->pPunkt1->lY, Runde(f.dY));
        EXPECT_EQ(*o->pText, "abc");
    }
}

TEST_F(CXZeichnenTest, TextMetricsBySize)
{
    struct Fall
    {
        const char* szText;
        signed char cGroesse;
        int lErwarteteGroesse;
        double dX, dY; // "MM" at (100, 100)
    };
    // Size 9 gives 8 px per character, so "abc" is 24 wide and MM puts x at 100 - 12 = 88 and y at
    // 100 + 4.5. Sizes 25 and 40 give 28 and 44 px per character ("ab": 100 - 28 = 72, 100 - 44 =
    // 56). The height equals the size, and a text of several lines still counts the height of one.
    const Fall faelle[] = {
        {"abc", 12, 9, 88, 104.5}, // any other size becomes 9: 3 x 8 wide, 9 high
        {"abc", 9, 9, 88, 104.5},
        {"ab", 25, 25, 72, 112.5},
        {"ab", 40, 40, 56, 120},
        {"ab\ncdef\ng", 9, 9, 84, 104.5}, // the longest line counts
        {"\f(200)abcd\f(0)", 9, 9, 84, 104.5}, // escapes do not count
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szText);
        ASSERT_TRUE(Text(f.szText, "MM", f.cGroesse));
        const CXZnObjekt* o = LetztesObjekt(20, 0);
        EXPECT_EQ(o->ucSchrift, f.lErwarteteGroesse);
        EXPECT_DOUBLE_EQ(o->pPunkt1->dX, f.dX);
        EXPECT_DOUBLE_EQ(o->pPunkt1->dY, f.dY);
        // The stored text keeps its escapes.
        EXPECT_EQ(*o->pText, f.szText);
    }
}

TEST_F(CXZeichnenTest, EmptyTextIsAcceptedAndAddsNothing)
{
    // An empty text returns true, yet it adds no object and leaves bGeaendert unset.
    EXPECT_TRUE(Text("", "MM", 9));
    EXPECT_EQ(zeichnen.lAnzahlObjekte, 0);
    EXPECT_EQ(zeichnen.bGeaendert, 0);
    EXPECT_TRUE(Layer(20, 0)->Objekte.empty());
}

TEST_F(CXZeichnenTest, StyledLineLongerThanTheDiagonalIsDrawnPlain)
{
    // The stand-in's diagonal is 250.
    struct Fall
    {
        double x2, y2;
        unsigned char ucStil;
        int lErwartet;
    };
    // The line runs from the origin. A length of 300 drops style 3 to 0, while exactly 250 keeps
    // it. The marker 127 is kept as is on a short line and dropped on a long one. (150, -150) is
    // about 212 long and keeps its style. (-200, 150) is exactly 250 and keeps it, while (-200,
    // 151) and (180, 180) are just over 250 and lose it.
    const Fall faelle[] = {{300, 0, 3, 0},   {250, 0, 3, 3},     {300, 0, 0, 0},    {300, 0, 127, 0},
                           {100, 0, 127, 127}, {150, -150, 3, 3}, {-200, 150, 3, 3}, {-200, 151, 3, 0},
                           {180, 180, 4, 0}};
    for (const Fall& f : faelle)
    {
        ASSERT_TRUE(zeichnen.FuegeLinieHinzu(20, 0, 0, CXPkt(0.0, 0.0), CXPkt(f.x2, f.y2), 255, 3, f.ucStil));
        EXPECT_EQ(LetztesObjekt(20, 0)->ucStil, f.lErwartet) << f.x2 << "," << f.y2;
    }
}

TEST_F(CXZeichnenTest, DoubleLineLaysTwoLinesHalfTheWidthApart)
{
    struct Fall
    {
        int lBreite;
        double dOben, dUnten; // y of the first and the second line
    };
    // dir + pi/2 points down the screen (y grows).
    const Fall faelle[] = {{6, 53, 47}, {7, 53, 47}, {1, 50, 50}, {0, 50, 50}, {-3, 49, 51}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.lBreite);
        // Cleared for each row, so the sub-layer holds only this row's two lines.
        zeichnen.LoescheAlleObjekte();
        ASSERT_TRUE(
            zeichnen.FuegeDoppelLinieHinzu(20, 0, 0, CXPunkt(10.0, 50.0), CXPunkt(60.0, 50.0), f.lBreite, 255, 3, 0));
        const auto& objekte = Layer(20, 0)->Objekte;
        ASSERT_EQ(objekte.size(), 2u);
        // A double line counts as two objects.
        EXPECT_EQ(zeichnen.lAnzahlObjekte, 2);
        for (int i = 0; i < 2; ++i)
        {
            const double y = i == 0 ? f.dOben : f.dUnten;
            EXPECT_NEAR(objekte[i]->pPunkt1->dY, y, 1e-9);
            EXPECT_NEAR(objekte[i]->pPunkt2->dY, y, 1e-9);
            EXPECT_NEAR(objekte[i]->pPunkt1->dX, 10.0, 1e-9);
            EXPECT_NEAR(objekte[i]->pPunkt2->dX, 60.0, 1e-9);
        }
    }
}

TEST_F(CXZeichnenTest, BuildersStoreTheirMeasures)
{
    ASSERT_TRUE(zeichnen.FuegeKreisHinzu(20, 0, 3, CXPkt(50, 50), 3.9, 1, 3, 127));
    // A radius of 3.9 is stored as 3 and 0.5 as 0; the fraction is cut off, not rounded.
    EXPECT_EQ(LetztesObjekt(20, 0)->lRadius, 3);
    EXPECT_EQ(LetztesObjekt(20, 0)->lPrio, 3);
    EXPECT_EQ(LetztesObjekt(20, 0)->sName, "Kreis");
    ASSERT_TRUE(zeichnen.FuegeKreisHinzu(20, 0, 0, CXPkt(50, 50), 0.5, 1, 3, 127));
    EXPECT_EQ(LetztesObjekt(20, 0)->lRadius, 0);
    ASSERT_TRUE(zeichnen.FuegeGSDreiEckHinzu(20, 0, 0, CXPkt(50, 50), 8, 3));
    const CXZnObjekt* gs = LetztesObjekt(20, 0);
    // The triangle stores outline colour 253 and the fill marker 2, which is resolved later
    // against the sub-layer. Its size 8 goes to dWert1 and the last argument 3 to dWert4.
    EXPECT_EQ(gs->lTyp, 10);
    EXPECT_EQ(gs->ucFarbe1, 253);
    EXPECT_EQ(gs->ucFarbe2, 2);
    EXPECT_DOUBLE_EQ(gs->dWert1, 8.0);
    EXPECT_DOUBLE_EQ(gs->dWert4, 3.0);
    // The level counted the triangle itself, the display list once more.
    EXPECT_EQ(zeichnen.FindeEbene(20, false)->lOffen, 3);
    EXPECT_EQ(zeichnen.lAnzahlObjekte, 3);
    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
}

TEST_F(CXZeichnenTest, SmallCirclesAndArcsBecomeMarks)
{
    struct Fall
    {
        double dRadius;
        std::size_t lPixel;
    };
    // Whole radius 0 -> mark 1 (1 pixel), 1 -> mark 4 (5), 2 -> mark 10 (13), 3 -> mark 11 (37).
    const Fall faelle[] = {{0.5, 1}, {1.7, 5}, {2.0, 13}, {3.9, 37}};
    for (const Fall& f : faelle)
    {
        ASSERT_TRUE(zeichnen.FuegeKreisHinzu(20, 0, 0, CXPkt(50, 50), f.dRadius, 255, 3, 0));
        EXPECT_TRUE(zeichnen.RastereAlleEbenen());
        EXPECT_EQ(Punkte().size(), f.lPixel) << f.dRadius;
        // Cleared by hand, since rasterising does not flush.
        Punkte().clear();
    }
    // An arc of radius 1.0 collapses to a single mark at the centre; at 1.015 it is rasterised as
    // an arc of several pixels.
    ASSERT_TRUE(zeichnen.FuegeBogenHinzu(20, 0, 0, CXPkt(50, 50), 1.0, 0.0, 3.0, 255, 3, 0));
    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
    ASSERT_EQ(Punkte().size(), 1u);
    EXPECT_FLOAT_EQ(Punkte()[0].position.x, 50.5f);
    Punkte().clear();
    ASSERT_TRUE(zeichnen.FuegeBogenHinzu(20, 0, 0, CXPkt(50, 50), 1.015, 0.0, 3.0, 255, 3, 0));
    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
    EXPECT_GT(Punkte().size(), 1u);
}

TEST_F(CXZeichnenTest, TriangleFillAndEdges)
{
    const CXPkt a(20, 20), b(60, 35), c(35, 60);
    // Fill equal to the line colour: filled, no edges in another colour.
    ASSERT_TRUE(zeichnen.FuegeDreiEckHinzu(20, 0, 0, a, b, c, 200, 200));
    // No colour at all: nothing drawn.
    ASSERT_TRUE(zeichnen.FuegeDreiEckHinzu(20, 0, 0, a, b, c, 3, 3));
    CXZnObjekt* leer = LetztesObjekt(20, 0);
    CXZnObjekt* voll = Layer(20, 0)->Objekte.front();
    // Drawn object by object with the defaults 255, 3, 0 and 9, bypassing the display list.
    ASSERT_TRUE(voll->Zeichne(zeichnen.pMalen, 255, 3, 0, 9));
    ASSERT_TRUE(leer->Zeichne(zeichnen.pMalen, 255, 3, 0, 9));
    EXPECT_EQ(voll->bGezeichnet, 1);
    EXPECT_EQ(leer->bGezeichnet, 0);
    ASSERT_FALSE(Punkte().empty());
    // With the fill equal to the line colour, every vertex is colour 200.
    for (const sf::Vertex& v : Punkte())
        EXPECT_TRUE(GleicheFarbe(v.color, Farbe(200)));
    // These objects were drawn outside a frame, so they are deleted here.
    zeichnen.LoescheAlleObjekte();
}

TEST_F(CXZeichnenTest, PolyLineFromAPassedListKeepsACopy)
{
    auto* pPunkte = new std::list<CXPunkt*>{new CXPunkt(10.0, 10.0), new CXPunkt(30.0, 10.0)};
    // With the borrow flag false, the object takes the passed list over as its own (pEigen).
    ASSERT_TRUE(zeichnen.FuegePLinieAusListeHinzu(20, 0, 0, false, 0, pPunkte, 255, 3, 0));
    const CXZnObjekt* o = LetztesObjekt(20, 0);
    ASSERT_NE(o->pEigen, nullptr);
    EXPECT_EQ(o->pGeliehen, nullptr);
    ASSERT_EQ(o->GibPunkte()->size(), 2u);
    EXPECT_DOUBLE_EQ(o->GibPunkte()->back()->dX, 30.0);

    std::list<CXPunkt*> geliehen{new CXPunkt(10.0, 20.0), new CXPunkt(30.0, 20.0)};
    // true: the object only points at the caller's list and leaves it alive.
    ASSERT_TRUE(zeichnen.FuegePLinieAusListeHinzu(20, 0, 0, true, 0, &geliehen, 255, 3, 0));
    EXPECT_EQ(LetztesObjekt(20, 0)->GibPunkte(), &geliehen);

    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
    // Two horizontal lines from x = 10 to 30 give 21 pixels each, 42 in all.
    EXPECT_EQ(Punkte().size(), 42u);
    // The borrowed points stay the caller's.
    ASSERT_EQ(geliehen.size(), 2u);
    for (CXPunkt* p : geliehen)
        delete p;
}

TEST_F(CXZeichnenTest, PolyLineOfAPointListBorrowsOrCopies)
{
    CXPkListe liste(0);
    liste.HaengeKopieAn(CXPunkt(10.0, 10.0));
    liste.HaengeKopieAn(CXPunkt(20.0, 10.0));
    liste.HaengeKopieAn(CXPunkt(20.0, 20.0));
    // true borrows the CXPkListe's own list; false copies it into one the object owns.
    ASSERT_TRUE(zeichnen.FuegePLinieHinzu(20, 0, 0, true, liste, nullptr, 1, 3, 127));
    ASSERT_TRUE(zeichnen.FuegePLinieHinzu(20, 0, 0, false, liste, nullptr, 1, 3, 127));
    const auto& objekte = Layer(20, 0)->Objekte;
    ASSERT_EQ(objekte.size(), 2u);
    EXPECT_EQ(objekte[0]->GibPunkte(), liste.Liste());
    ASSERT_NE(objekte[1]->GibPunkte(), liste.Liste());
    EXPECT_EQ(objekte[1]->GibPunkte()->size(), 3u);
    EXPECT_EQ(objekte[1]->lArt, 0);
    // The copy is drawn even after the caller's points have changed.
    liste.Verschiebe(100.0, 0.0);
    EXPECT_TRUE(zeichnen.RastereAlleEbenen());
    int lLinks = 0, lRechts = 0;
    for (const sf::Vertex& v : Punkte())
        (v.position.x < 50 ? lLinks : lRechts)++;
    // Two segments of 11 pixels each, the corner pixel twice.
    EXPECT_EQ(lLinks, 22);
    EXPECT_EQ(lRechts, 22);
    EXPECT_EQ(liste.Anzahl(), 3);
}

TEST(CXZeichnenOhneFensterTest, EveryAddFailsAndTheFrameIsEmpty)
{
    CXZeichnen zeichnen(nullptr, false);
    // Without a window, neither a painter nor any level is built.
    EXPECT_EQ(zeichnen.pMalen, nullptr);
    EXPECT_TRUE(zeichnen.Ebenen.empty());
    EXPECT_FALSE(zeichnen.FuegePixelHinzu(20, 0, 0, 1, CXPkt(1, 1), 255));
    EXPECT_FALSE(zeichnen.FuegeTextHinzu(20, 0, 0, CXString("a"), CXString("LU"), CXPkt(1, 1), 9, 255, 3));
    EXPECT_FALSE(zeichnen.FuegeGSDreiEckHinzu(20, 0, 0, CXPkt(1, 1), 5, 1));
    // A handed-over point list is freed even though nothing takes it (the
    // leak check of the sanitizer build sees it otherwise).
    auto* pPunkte = new std::list<CXPunkt*>{new CXPunkt(1.0, 1.0), new CXPunkt(5.0, 1.0)};
    EXPECT_FALSE(zeichnen.FuegePLinieAusListeHinzu(20, 0, 0, false, 0, pPunkte, 255, 3, 0));
    // With no painter the list counts as pixel mode, and a frame with nothing in it still
    // succeeds.
    EXPECT_TRUE(zeichnen.IstPixelModus());
    EXPECT_TRUE(zeichnen.Zeichne());
    EXPECT_EQ(zeichnen.lAnzahlObjekte, 0);
}

TEST_F(CXZeichnenTest, SpriteAddsGiveNothingInPixelMode)
{
    EXPECT_TRUE(zeichnen.IstPixelModus());
    // Pixel mode refuses sprites: the id returned is 0, and nothing is counted.
    EXPECT_EQ(zeichnen.FuegePixelSpriteHinzu(400, 1003, 7, 3, CXPunkt(5.0, 5.0), 4.0, 0.0, 1), 0u);
    EXPECT_EQ(zeichnen.lAnzahlObjekte, 0);
}

// --- the textured switch decides which path pays -------------------------------

TEST(CXZeichnenTexturTest, PixelDisplayListMakesNoCatalogueAndDrawsTexturedObjectsThroughShapes)
{
    // There is no fixture here, so the global switch is saved and restored by hand.
    const unsigned char alt = gbTexturModus;
    gbTexturModus = 1;
    CXSfmlWindow w(640, 480);
    {
        // Built with false, so no sprite catalogue exists even though the global switch is on.
        CXZeichnen z(&w, false);
        EXPECT_EQ(z.pSprite, nullptr);
        // A circle explicitly in textured mode is kept as an object and drawn
        // into the painter's own collection as a shape.
        ASSERT_TRUE(z.FuegeKreisHinzuMitModus(false, 400, 1003, 1, CXPkt(100, 100), 30.0, 200, 100, 0));
        ASSERT_TRUE(z.RastereAlleEbenen());
        // The circle slot of the painter's collection must hold a shape batch with exactly one
        // entry.
        auto* b = dynamic_cast<CXDrawSfmlFormen*>(z.pMalen->pSammlung->GibBatch(CXDrawSfmlDrawCollection::SlotCircle));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Anzahl(), 1);
    }
    {
        // Textured display list without the picture folder: no catalogue.
        CXZeichnen z(&w, true);
        EXPECT_EQ(z.pSprite, nullptr);
        // On this path the painter has no collection at all, unlike on the pixel path.
        EXPECT_EQ(z.pMalen->pSammlung, nullptr);
    }
    gbTexturModus = alt;
}

TEST(CXZeichnenTexturTest, PixelRunBuildsNothingOfTheTexturedPath)
{
    // As in the running program: switch off, display list on the pixel path.
    const unsigned char alt = gbTexturModus;
    gbTexturModus = 0;
    CXSfmlWindow w(640, 480);
    {
        // Built from the global switch, so the display list stays on the pixel path.
        CXZeichnen z(&w, gbTexturModus == 1);
        ASSERT_TRUE(z.IstPixelModus());
        EXPECT_EQ(z.pSprite, nullptr);
        ASSERT_TRUE(z.FuegeTextHinzu(20, 0, 1, CXString("Hallo"), CXString("LO"), CXPkt(50, 50), 13, 200, 3));
        ASSERT_TRUE(z.FuegeKreisHinzu(20, 0, 1, CXPkt(100, 100), 20.0, 200, 100, 2));
        ASSERT_TRUE(z.FuegePLinieAusListeHinzu(20, 0, 1, false, 1, Liste({{10, 10}, {60, 10}, {60, 60}}), 200, 100, 1));
        SpriteAuftrag bild;
        bild.sName = "RAsteroid1";
        // On the pixel path the sprite add gives id 0.
        EXPECT_EQ(z.FuegeSpriteBildHinzu(20, 0, 5, bild, nullptr, CXPunkt(1.0, 1.0), 10.0, 1.0, 0.0, 4), 0u);
        ASSERT_TRUE(z.RastereAlleEbenen());
        // Everything became pixels; no shape, text or strip batch, no
        // sub-layer collection and no sprite manager came into being.
        CXDrawSfmlDrawCollection* pS = z.pMalen->pSammlung;
        ASSERT_NE(pS, nullptr);
        EXPECT_GT(pS->GibPoints()->aEcken.size(), 0u);
        // Only the point and line slots may exist; every other slot must stay null.
        for (int slot = 0; slot < CXDrawSfmlDrawCollection::SlotAnzahl; ++slot)
        {
            const bool bPixel =
                slot == CXDrawSfmlDrawCollection::SlotPoints || slot == CXDrawSfmlDrawCollection::SlotLines;
            EXPECT_TRUE(bPixel || pS->GibBatch(slot) == nullptr) << slot;
        }
        EXPECT_EQ(pS->pSprites, nullptr);
        for (CXZnEbene* pE : z.Ebenen)
            for (CXZnLayer* pL : pE->Layer)
                EXPECT_EQ(pL->pSammlung, nullptr);
        EXPECT_EQ(z.pSprite, nullptr);
    }
    gbTexturModus = alt;
}

namespace
{
// Fills a display list with a long mixed run of pixel shapes (lines of every
// dash style, circles, arcs, marks), a text in the middle of it and a second
// run; the same list for the same seed.
void FuelleLangeLauf(CXZeichnen& z, CXZufall& zufall)
{
    auto wert = [&zufall](double a, double b) { return zufall.Wert(a, b); };
    const unsigned char stile[] = {0, 1, 3, 5, 16};
    for (int teil = 0; teil < 2; ++teil)
    {
        for (int i = 0; i < 1500; ++i)
        {
            // Some ends lie outside the 200 x 150 window.
            const CXPkt a(wert(-60.0, 260.0), wert(-60.0, 210.0));
            const CXPkt b(wert(-60.0, 260.0), wert(-60.0, 210.0));
            // Every seventh object uses marker 1, so the sub-layer colour lookup takes part in the
            // run.
            const auto farbe = static_cast<unsigned char>(i % 7 == 0 ? 1 : 40 + i % 200);
            // i % 10 picks the kind: 3 is a circle, 6 an arc, 8 a mark, and every other value a
            // line whose dash style cycles through five styles.
            switch (i % 10)
            {
            case 3: ASSERT_TRUE(z.FuegeKreisHinzu(20, 0, 0, a, wert(0.0, 30.0), farbe, i % 2 ? 3 : 60, i % 3)); break;
            case 6: ASSERT_TRUE(z.FuegeBogenHinzu(20, 0, 0, a, wert(2.0, 40.0), 0.3, 2.5, farbe, 0, 0)); break;
            case 8: ASSERT_TRUE(z.FuegePixelHinzu(20, 0, 0, 1 + i % 4, a, farbe)); break;
            default: ASSERT_TRUE(z.FuegeLinieHinzu(20, 0, 0, a, b, farbe, 3, stile[i % 5])); break;
            }
        }
        if (teil == 0)
        {
            // Added once, between the two halves, so the sub-layer ends up with 2 x 1500 + 1 =
            // 3001 objects.
            ASSERT_TRUE(z.FuegeTextHinzu(20, 0, 0, CXString("Mitte"), CXString(""), CXPkt(50, 50), 8, 255, 3));
        }
    }
}
} // namespace

TEST_F(CXZeichnenTest, LongRunsOfPixelShapesGiveTheBatchOfOneByOneDrawing)
{
    // The same list twice: rasterised by the display list (which shares long
    // runs with a worker), and object by object with one painter in order.
    // Two frames, so that nothing of the first is left over in the second.
    for (const std::uint32_t saat : {99u, 7u})
    {
        Punkte().clear();
        CXZufall z1(saat), z2(saat);
        FuelleLangeLauf(zeichnen, z1);
        // A second display list on the same window object, whose painter has its own collection to
        // compare against.
        CXZeichnen einzeln(&fenster, false);
        FuelleLangeLauf(einzeln, z2);
        CXZnLayer* pL = einzeln.FindeEbene(20, false)->FindeLayer(0, false);
        ASSERT_EQ(pL->Objekte.size(), 3001u);
        for (CXZnObjekt* pO : pL->Objekte)
            pO->Zeichne(einzeln.pMalen, pL->ucFarbe1, pL->ucFarbe2, pL->ucStil, pL->ucSchrift);

        // llSchritte accumulates across frames, so the first list's steps are taken as a
        // difference.
        const long long schritteVorher = zeichnen.pMalen->llSchritte;
        EXPECT_TRUE(zeichnen.RastereAlleEbenen());
        const std::vector<sf::Vertex>& ist = Punkte();
        const std::vector<sf::Vertex>& soll = einzeln.pMalen->pSammlung->GibPoints()->aEcken;
        ASSERT_GT(soll.size(), 100000u);
        ASSERT_EQ(ist.size(), soll.size());
        std::size_t abweichend = 0;
        for (std::size_t i = 0; i < soll.size(); ++i)
            abweichend += ist[i].position != soll[i].position || !GleicheFarbe(ist[i].color, soll[i].color);
        EXPECT_EQ(abweichend, 0u) << saat;
        // The steps walked by both painters are counted.
        EXPECT_EQ(zeichnen.pMalen->llSchritte - schritteVorher, einzeln.pMalen->llSchritte);
        // Rasterising through the long-run path still leaves the pending count at zero.
        EXPECT_EQ(zeichnen.lAnzahlObjekte, 0);
    }
}
