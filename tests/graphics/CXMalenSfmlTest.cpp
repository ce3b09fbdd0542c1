// The painter's textured operations: each primitive as library shapes,
// strips, lines and texts in its collection, checked on the objects they build
// (no display needed).

#include "graphics/CXDrawSfmlFormen.h"

#include "foundation/Global.h"
#include "foundation/CXPkListe.h"
#include "foundation/LoescheObjektListe.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXDrawSfmlPolyLines.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXSprite.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/ZnTexturPfad.h"

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// Applies the shape's transform to its local point, so the check sees the corner where it lands on
// screen.
sf::Vector2f Ecke(const sf::Shape& s, std::size_t i) { return s.getTransform().transformPoint(s.getPoint(i)); }

std::list<CXPunkt*>* Liste(std::initializer_list<std::pair<double, double>> punkte)
{
    auto* p = new std::list<CXPunkt*>();
    for (const auto& [x, y] : punkte)
        p->push_back(new CXPunkt(x, y));
    return p;
}
} // namespace

// Each test gets a 640×480 window and a painter that, with false as its second argument, builds
// its own collection; a painter given true has none. Form<T> returns the i-th shape of a slot's
// batch, or null if the slot is empty, i is out of range, or the shape is of another type.
class CXMalenSfmlTest : public testing::Test
{
protected:
    CXMalenSfmlTest() : fenster(640, 480), maler(&fenster, false) {}

    template <class T>
    T* Form(int slot, std::size_t i = 0)
    {
        auto* b = dynamic_cast<CXDrawSfmlFormen*>(maler.pSammlung->GibBatch(slot));
        if (!b || i >= b->aFormen.size())
            return nullptr;
        return dynamic_cast<T*>(b->aFormen[i]);
    }
    // The pixel rasteriser writes into the points batch, so this count shows whether a border was
    // rasterised.
    std::size_t Punkte() { return maler.pSammlung->GibPoints()->aEcken.size(); }
    sf::Color F(int i) { return fenster.GibPalette()[i].GibFarbe(); }

    CXSfmlWindow fenster;
    CXMalenSfml maler;
};

TEST_F(CXMalenSfmlTest, CircleWithoutFillIsAnOutlineInTheLineColour)
{
    // Palette entry 3 is KeineFarbe, so using 3 as the fill means no fill.
    ASSERT_EQ(F(3), KeineFarbe);
    ASSERT_TRUE(maler.FormKreis(nullptr, 200, 3, 0, CXPkt(100.0, 100.0), 20.0));
    auto* k = Form<sf::CircleShape>(CXDrawSfmlDrawCollection::SlotCircle);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->getOutlineColor(), F(200));
    EXPECT_EQ(k->getFillColor().a, 0);
    EXPECT_EQ(Punkte(), 0u);
}

// With fill 100 and style 3 the shape is filled and outlined in the fill colour, and the dashed
// border is rasterised as points.
TEST_F(CXMalenSfmlTest, DashedCircleFillsTheShapeAndRastersTheBorder)
{
    ASSERT_TRUE(maler.FormKreis(nullptr, 200, 100, 3, CXPkt(100.0, 100.0), 20.0));
    auto* k = Form<sf::CircleShape>(CXDrawSfmlDrawCollection::SlotCircle);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->getOutlineColor(), F(100));
    EXPECT_EQ(k->getFillColor(), F(100));
    EXPECT_GT(Punkte(), 0u);
    // Without a fill only the dashed border is drawn.
    CXMalenSfml zweiter(&fenster, false);
    // Without a fill, a dashed circle makes no circle shape at all, only its rasterised border.
    ASSERT_TRUE(zweiter.FormKreis(nullptr, 200, 3, 3, CXPkt(100.0, 100.0), 20.0));
    EXPECT_EQ(zweiter.pSammlung->GibBatch(CXDrawSfmlDrawCollection::SlotCircle), nullptr);
}

TEST_F(CXMalenSfmlTest, RectanglePatternsChooseShapeAlphaAndRasteriser)
{
    // With 128 and 202 the shape gets a fill alpha of 128 and the pattern is rasterised as points;
    // with 4 and 105 no rectangle shape is made but points are still set; with 0 and 0 nothing is
    // rasterised.
    ASSERT_TRUE(maler.FormRechtEck(nullptr, 200, 100, 128, 202, 0, CXPkt(10, 10), CXPkt(60, 40)));
    auto* r = Form<sf::RectangleShape>(CXDrawSfmlDrawCollection::SlotRectangle);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getFillColor().a, 128);
    EXPECT_EQ(r->getOutlineColor(), F(200));
    EXPECT_GT(Punkte(), 0u); // the patterns are not 0

    CXMalenSfml zweiter(&fenster, false);
    ASSERT_TRUE(zweiter.FormRechtEck(nullptr, 200, 100, 4, 105, 0, CXPkt(10, 10), CXPkt(60, 40)));
    EXPECT_EQ(zweiter.pSammlung->GibBatch(CXDrawSfmlDrawCollection::SlotRectangle), nullptr);
    EXPECT_GT(zweiter.pSammlung->GibPoints()->aEcken.size(), 0u);

    CXMalenSfml dritter(&fenster, false);
    ASSERT_TRUE(dritter.FormRechtEck(nullptr, 200, 100, 0, 0, 0, CXPkt(10, 10), CXPkt(60, 40)));
    EXPECT_EQ(dritter.pSammlung->GibPoints()->aEcken.size(), 0u);
}

// The hexagon is a 6-point circle shape whose corner k lies at (k − 1) × 60°, so corner 0 is at
// 300°. Its dashed outline goes into the poly-line batch's dash vertices, not a strip.
TEST_F(CXMalenSfmlTest, HexagonWithFillAndStyleGetsShapeAndDashedOutline)
{
    ASSERT_TRUE(maler.FormSechsEck(nullptr, 200, 100, 1, CXPkt(300.0, 200.0), 50.0));
    auto* h = Form<sf::CircleShape>(CXDrawSfmlDrawCollection::SlotPolygon);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->getPointCount(), 6u);
    for (std::size_t k = 0; k < 6; ++k)
    {
        const double w = (static_cast<double>(k) - 1) * kPi / 3; // 300°, 0°, 60°, ...
        EXPECT_NEAR(Ecke(*h, k).x, 300 + 50 * std::cos(w), 1e-3);
        EXPECT_NEAR(Ecke(*h, k).y, 200 + 50 * std::sin(w), 1e-3);
    }
    auto* p = dynamic_cast<CXDrawSfmlPolyLines*>(maler.pSammlung->GibBatch(CXDrawSfmlDrawCollection::SlotPolyLines));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Anzahl(), 0);
    ASSERT_FALSE(p->aEcken.empty());
    for (const sf::Vertex& e : p->aEcken)
    {
        EXPECT_EQ(e.color, F(200));
        EXPECT_LE(std::hypot(e.position.x - 300, e.position.y - 200), 50.01);
        // 43 lies just below the hexagon's inner radius, 50 × cos 30° ≈ 43.3, so each dash vertex
        // must lie between the midpoint of an edge and a corner.
        EXPECT_GE(std::hypot(e.position.x - 300, e.position.y - 200), 43.0); // on the rim
    }
}

TEST_F(CXMalenSfmlTest, PixelLinesTrianglesAndTexts)
{
    CXPkt p(10.7, 3.2);
    // A fractional point is kept as it is, while a point set by SetzeGanzXY gets the half-pixel
    // shift: (5,6) becomes (5.5,6.5).
    ASSERT_TRUE(maler.FormPixel(nullptr, 200, 0, p));
    CXPkt g;
    g.SetzeGanzXY(5, 6);
    ASSERT_TRUE(maler.FormPixel(nullptr, 200, 0, g));
    const auto& e = maler.pSammlung->GibPoints()->aEcken;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].position, sf::Vector2f(10.7f, 3.2f));
    EXPECT_EQ(e[1].position, sf::Vector2f(5.5f, 6.5f));
    EXPECT_EQ(e[0].color, F(200));

    ASSERT_TRUE(maler.FormLinie(nullptr, 200, 0, CXPkt(0, 0), CXPkt(9, 9)));
    EXPECT_EQ(maler.pSammlung->GibLines()->aEcken.size(), 2u);

    ASSERT_TRUE(maler.FormDreiEck(nullptr, 200, 100, 0, CXPkt(0, 0), CXPkt(30, 0), CXPkt(0, 30)));
    auto* d = Form<sf::ConvexShape>(CXDrawSfmlDrawCollection::SlotConvex);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getPoint(1), sf::Vector2f(30.f, 0.f));
    EXPECT_EQ(d->getFillColor(), F(100));

    ASSERT_TRUE(maler.FormText(nullptr, 200, 13, CXString("Hallo"), CXPkt(20, 40)));
    auto* t = Form<sf::Text>(CXDrawSfmlDrawCollection::SlotTexte);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getFillColor(), F(200));

    // A polygon with 2 corners is refused; 5 corners are drawn.
    EXPECT_FALSE(maler.FormVieleck(nullptr, 200, 100, 0, CXPkt(50, 50), 10.0, 2, 0.0));
    ASSERT_TRUE(maler.FormVieleck(nullptr, 200, 100, 2, CXPkt(50, 50), 10.0, 5, 0.3));

    // Without a window nothing is drawn.
    CXMalenSfml blind(nullptr, false);
    EXPECT_FALSE(blind.FormKreis(nullptr, 200, 100, 0, CXPkt(1, 1), 5.0));
    EXPECT_FALSE(blind.FormText(nullptr, 200, 9, CXString("x"), CXPkt(1, 1)));
    // A textured painter has no collection of its own.
    CXMalenSfml texturiert(&fenster, true);
    EXPECT_FALSE(texturiert.FormKreis(nullptr, 200, 100, 0, CXPkt(1, 1), 5.0));
}

TEST_F(CXMalenSfmlTest, OutlinedEquilateralTriangleAndDashedTriangle)
{
    // Outline flag set and no fill: no shape, only the rasterised triangle.
    ASSERT_TRUE(maler.FormGSDreiEck(nullptr, 200, 3, 0, CXPkt(100, 100), 20.0, 1.0, 1));
    EXPECT_EQ(maler.pSammlung->GibBatch(CXDrawSfmlDrawCollection::SlotGSTriangle), nullptr);
    EXPECT_GT(Punkte(), 0u);
    // A style with a fill: the shape shows the fill only.
    ASSERT_TRUE(maler.FormGSDreiEck(nullptr, 200, 100, 2, CXPkt(100, 100), 20.0, 1.0, 0));
    auto* g = Form<sf::CircleShape>(CXDrawSfmlDrawCollection::SlotGSTriangle);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getOutlineColor(), F(100));
    // Neither: outline in the line colour, nothing rasterised.
    CXMalenSfml zweiter(&fenster, false);
    // Neither fill nor outline flag: only the shape, outlined in the line colour, and no points.
    ASSERT_TRUE(zweiter.FormGSDreiEck(nullptr, 200, 100, 0, CXPkt(100, 100), 20.0, 1.0, 0));
    EXPECT_EQ(zweiter.pSammlung->GibPoints()->aEcken.size(), 0u);

    // A dashed triangle: its shape and a dashed closed outline.
    ASSERT_TRUE(maler.FormDreiEck(nullptr, 200, 100, 1, CXPkt(0, 0), CXPkt(40, 0), CXPkt(0, 40)));
    ASSERT_NE(Form<sf::ConvexShape>(CXDrawSfmlDrawCollection::SlotConvex), nullptr);
    auto* p = dynamic_cast<CXDrawSfmlPolyLines*>(maler.pSammlung->GibBatch(CXDrawSfmlDrawCollection::SlotPolyLines));
    ASSERT_NE(p, nullptr);
    // The dashed closed outline of a triangle with 40-pixel legs gives more than 20 dash vertices.
    EXPECT_GT(p->aEcken.size(), 20u);

    // Arcs go to the pixel rasteriser; they need only a collection.
    EXPECT_TRUE(maler.FormBogen(nullptr, 200, 0, CXPkt(300, 300), 30.0, 0.0, 2.0));
    CXMalenSfml ohneSammlung(&fenster, true);
    EXPECT_FALSE(ohneSammlung.FormBogen(nullptr, 200, 0, CXPkt(300, 300), 30.0, 0.0, 2.0));
}

TEST_F(CXMalenSfmlTest, PolyLineNotKeptIsDeleted)
{
    auto* l = Liste({{0, 0}, {10, 10}, {20, 0}});
    // With the argument after the second null pointer set to 0 the painter takes the list and
    // deletes it.
    ASSERT_TRUE(maler.FormPLinie(nullptr, 200, 3, 0, nullptr, 0, 0, l)); // deleted inside (sanitizer checks)
    std::list<CXPunkt*> behalten;
    behalten.push_back(new CXPunkt(1.0, 1.0));
    behalten.push_back(new CXPunkt(5.0, 1.0));
    // With that argument set to 1 the list and its points stay the caller's.
    ASSERT_TRUE(maler.FormPLinie(nullptr, 200, 3, 0, nullptr, 1, 0, &behalten));
    EXPECT_EQ(behalten.size(), 2u);
    for (CXPunkt* p : behalten)
        delete p;
}

// Even when nothing can be drawn, a list that was handed over must be deleted; this holds for a
// painter without a window, a painter without a collection, and the static call with no painter.
TEST(CXMalenSfmlOhneZielTest, PolyLineHandedOverIsDeletedAlsoWhenNothingCanBeDrawn)
{
    // Counts the points that are deleted.
    struct Zaehlpunkt : CXPunkt
    {
        Zaehlpunkt(double x, double y, int& n) : CXPunkt(x, y), rGeloescht(n) {}
        // Counts each deletion through the reference, so the test sees whether the painter freed
        // the points.
        ~Zaehlpunkt() override { ++rGeloescht; }
        int& rGeloescht;
    };
    // The window serves only the painter that is built without a collection.
    CXSfmlWindow w(100, 100);
    CXMalenSfml ohneFenster(nullptr, false);
    CXMalenSfml ohneSammlung(&w, true);
    for (CXMalenSfml* pMaler : {&ohneFenster, &ohneSammlung})
    {
        int n = 0;
        auto* l = new std::list<CXPunkt*>{new Zaehlpunkt(0, 0, n), new Zaehlpunkt(10, 10, n)};
        EXPECT_FALSE(pMaler->FormPLinie(nullptr, 200, 3, 0, nullptr, 0, 0, l));
        EXPECT_EQ(n, 2); // the list and its points are gone

        // A kept list stays the caller's.
        int k = 0;
        std::list<CXPunkt*> behalten{new Zaehlpunkt(0, 0, k), new Zaehlpunkt(10, 10, k)};
        EXPECT_FALSE(pMaler->FormPLinie(nullptr, 200, 3, 0, nullptr, 1, 0, &behalten));
        EXPECT_EQ(k, 0);
        // LoescheObjektListe frees the kept points, which raises the count to 2.
        LoescheObjektListe(behalten);
        EXPECT_EQ(k, 2);
    }
    // Without a painter the display list's connection deletes it as well.
    int n = 0;
    auto* l = new std::list<CXPunkt*>{new Zaehlpunkt(0, 0, n)};
    EXPECT_FALSE(ZnTextur::FormPLinie(nullptr, nullptr, 200, 3, 0, nullptr, 0, 0, l));
    EXPECT_EQ(n, 1);
}
