// Shape and text batches: the library shapes and text segments they build,
// checked on the objects (no display needed).

#include "graphics/CXDrawSfmlFormen.h"
#include "graphics/CXDrawSfmlTexte.h"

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

// Gives corner i in world coordinates by applying the shape's transform to its local point, so
// origin, position and rotation all take effect.
sf::Vector2f Ecke(const sf::Shape& s, std::size_t i) { return s.getTransform().transformPoint(s.getPoint(i)); }

const sf::Color kRot(200, 0, 0), kBlau(0, 0, 200);
} // namespace

// --- factories -----------------------------------------------------------------

TEST(CXDrawSfmlFormenTest, CircleAndEllipseSitAroundTheirCentre)
{
    // A circle of radius 10 about (50, 40) has 30 points and sits at the centre minus the radius,
    // (40, 30). The outline thickness of -1 draws the outline inward.
    std::unique_ptr<sf::CircleShape> k(BaueKreisForm(kRot, KeineFarbe, 10.f, CXPkt(50.0, 40.0)));
    EXPECT_EQ(k->getPointCount(), 30u);
    EXPECT_EQ(k->getPosition(), sf::Vector2f(40.f, 30.f));
    EXPECT_EQ(k->getOutlineThickness(), -1.f);
    EXPECT_EQ(k->getOutlineColor(), kRot);
    EXPECT_EQ(k->getFillColor(), KeineFarbe);

    // Every corner of the ellipse must satisfy ((x − 100)/20)² + ((y − 50)/5)² = 1 within 1e-4; a
    // zero radius gives nullptr instead.
    std::unique_ptr<sf::CircleShape> e(BaueEllipsenForm(kRot, kBlau, 20.f, 5.f, CXPkt(100.0, 50.0)));
    for (std::size_t i = 0; i < e->getPointCount(); ++i)
    {
        const sf::Vector2f q = Ecke(*e, i);
        EXPECT_NEAR(std::pow((q.x - 100) / 20, 2) + std::pow((q.y - 50) / 5, 2), 1.0, 1e-4) << i;
    }
    EXPECT_EQ(BaueEllipsenForm(kRot, kBlau, 0.f, 5.f, CXPkt(1.0, 1.0)), nullptr);
}

TEST(CXDrawSfmlFormenTest, RectangleWithNegativeSizeExtendsLeftAndUp)
{
    // The size is the second point minus the first, (−10, −20), so the rectangle extends left and
    // up from (20, 30), and its bounds start at (10, 10).
    std::unique_ptr<sf::RectangleShape> r(BaueRechteckForm(kRot, kBlau, CXPkt(20.0, 30.0), CXPkt(10.0, 10.0)));
    EXPECT_EQ(r->getPosition(), sf::Vector2f(20.f, 30.f));
    EXPECT_EQ(r->getSize(), sf::Vector2f(-10.f, -20.f));
    const sf::FloatRect b = r->getGlobalBounds();
    EXPECT_FLOAT_EQ(b.left, 10.f);
    EXPECT_FLOAT_EQ(b.top, 10.f);
}

TEST(CXDrawSfmlFormenTest, EquilateralTriangleHasItsApexOnThePointAndItsCentreInTheDirection)
{
    // The apex sits on the point, the centroid lies 2h/3 away in direction d, and the opposite
    // side lies h away. For d = 0 and h = 30 the centroid is at (120, 80).
    const double h = 30.0;
    for (const double d : {0.0, kPi / 2, kPi, 1.0, 4.0})
    {
        SCOPED_TRACE(d);
        std::unique_ptr<sf::CircleShape> t(
            BaueGSDreieckForm(kRot, kBlau, CXPkt(100.0, 80.0), static_cast<float>(h), static_cast<float>(d)));
        ASSERT_EQ(t->getPointCount(), 3u);
        const sf::Vector2f a = Ecke(*t, 0), b = Ecke(*t, 1), c = Ecke(*t, 2);
        EXPECT_NEAR(a.x, 100.f, 1e-3);
        EXPECT_NEAR(a.y, 80.f, 1e-3);
        const double R = h * 2 / 3;
        EXPECT_NEAR((a.x + b.x + c.x) / 3, 100 + R * std::cos(d), 1e-3);
        EXPECT_NEAR((a.y + b.y + c.y) / 3, 80 + R * std::sin(d), 1e-3);
        // The opposite side's midpoint lies h from the apex.
        EXPECT_NEAR(std::hypot((b.x + c.x) / 2 - 100, (b.y + c.y) / 2 - 80), h, 1e-3);
    }
}

TEST(CXDrawSfmlFormenTest, RegularPolygonCornersLieOnTheCircleAtTheTurnedAngles)
{
    struct Fall
    {
        int n;
        float t;
    };
    // Corner k lies at angle t − π/2 + 2πk/n, so with t = 0 the first corner points towards
    // smaller y. For six corners and t = π/6 the first corner is at −π/3.
    for (const Fall f : {Fall{6, static_cast<float>(kPi / 6)}, Fall{5, 0.f}, Fall{4, 1.2f}, Fall{3, -0.7f}})
    {
        SCOPED_TRACE(f.n);
        std::unique_ptr<sf::CircleShape> p(BaueVieleckForm(kRot, kBlau, CXPkt(200.0, 150.0), 40.0, f.n, f.t));
        ASSERT_EQ(p->getPointCount(), static_cast<std::size_t>(f.n));
        for (int k = 0; k < f.n; ++k)
        {
            const double w = f.t - kPi / 2 + k * 2 * kPi / f.n;
            const sf::Vector2f e = Ecke(*p, static_cast<std::size_t>(k));
            EXPECT_NEAR(e.x, 200 + 40 * std::cos(w), 1e-3);
            EXPECT_NEAR(e.y, 150 + 40 * std::sin(w), 1e-3);
        }
    }
    // Two corners are refused with nullptr.
    EXPECT_EQ(BaueVieleckForm(kRot, kBlau, CXPkt(1.0, 1.0), 5.0, 2, 0.f), nullptr);
}

TEST(CXDrawSfmlFormenTest, ConvexShapeTakesOneCornerPerPoint)
{
    auto* v = new std::vector<CXPkt*>{new CXPkt(1.0, 2.0), new CXPkt(30.0, 4.0), new CXPkt(5.0, 60.0)};
    // With true the function takes over the points: it deletes each one and sets its entry in the
    // vector to null, while the vector itself is left for the caller to delete.
    std::unique_ptr<sf::ConvexShape> k(BaueKonvexForm(kRot, kBlau, v, true));
    ASSERT_EQ(k->getPointCount(), 3u);
    EXPECT_EQ(k->getPoint(1), sf::Vector2f(30.f, 4.f));
    for (CXPkt* p : *v)
        EXPECT_EQ(p, nullptr); // deleted with ownership
    delete v;
    EXPECT_EQ(BaueKonvexForm(kRot, kBlau, nullptr, true), nullptr);
}

TEST(CXDrawSfmlFormenTest, TextSizesScalesAndPlacement)
{
    struct Fall
    {
        int code;
        unsigned groesse;
        float sx;
    };
    CXSfmlWindow w(800, 600);
    // Each size code maps to a character size and an x scale: 9 gives 15 at 0.89, 13 gives 23 at
    // 0.787, 25 gives 44, 40 gives 70 and 12 gives 30, the last three unscaled.
    for (const Fall f :
         {Fall{9, 15, 0.89f}, Fall{13, 23, 0.787f}, Fall{25, 44, 1.f}, Fall{40, 70, 1.f}, Fall{12, 30, 1.f}})
    {
        SCOPED_TRACE(f.code);
        std::unique_ptr<sf::Text> t(BaueTextForm(&w, CXString("\xC4x"), CXPkt(10.0, 100.0), f.code, kRot));
        EXPECT_EQ(t->getCharacterSize(), f.groesse);
        EXPECT_FLOAT_EQ(t->getScale().x, f.sx);
        // The text is raised by its character size, so the given point marks its lower edge: for
        // code 9, y = 100 − 15.
        EXPECT_EQ(t->getPosition(), sf::Vector2f(10.f, 100.f - f.groesse));
        EXPECT_EQ(t->getFillColor(), kRot);
        // Latin-1 bytes become their code points.
        EXPECT_EQ(t->getString()[0], 0xC4u);
        EXPECT_EQ(t->getString().getSize(), 2u);
    }
    // Without the font file there is no font: the text draws nothing.
    std::unique_ptr<sf::Text> t(BaueTextForm(&w, CXString("a"), CXPkt(0.0, 0.0), 9, kRot));
    // The text takes the window's font pointer as it is.
    EXPECT_EQ(t->getFont(), w.pSchriftCourbd);
}

// --- text batch ------------------------------------------------------------------

TEST(CXDrawSfmlTexteTest, ColourEscapesCutTheTextIntoColouredSegments)
{
    CXSfmlWindow w(800, 600);
    CXDrawSfmlTexte b;
    // An empty text is refused and adds no shape.
    EXPECT_FALSE(b.FuegeTextHinzu(&w, CXString(""), CXPkt(0.0, 0.0), 9, kRot));
    EXPECT_TRUE(b.FuegeTextHinzu(&w, CXString("plain"), CXPkt(0.0, 0.0), 9, kRot));
    EXPECT_EQ(b.Anzahl(), 1);
    // Each "\f(n)" escape starts a new segment in the palette colour of n's low byte, and 0
    // switches back to the colour given. Size code 13 gives size 23, so every segment sits at y =
    // 50 − 23.
    EXPECT_TRUE(b.FuegeTextHinzu(&w, CXString("A\f(5)B\f(261)C\f(0)D\f(7)"), CXPkt(0.0, 50.0), 13, kRot));
    ASSERT_EQ(b.Anzahl(), 5); // "plain", A, B, C, D; the closing escape gives nothing
    struct Erwartet
    {
        const char* text;
        sf::Color farbe;
    };
    const Erwartet e[] = {{"A", kRot},
                          {"B", w.GibPalette()[5].GibFarbe()},
                          {"C", w.GibPalette()[5].GibFarbe()}, // 261: low byte 5
                          {"D", kRot}};
    for (int i = 0; i < 4; ++i)
    {
        auto* t = dynamic_cast<sf::Text*>(b.aFormen[static_cast<std::size_t>(i + 1)]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getString().toAnsiString(), e[i].text);
        EXPECT_EQ(t->getFillColor(), e[i].farbe) << i;
        EXPECT_EQ(t->getPosition().y, 50.f - 23.f);
    }
    // A text that is only escapes adds nothing.
    EXPECT_FALSE(b.FuegeTextHinzu(&w, CXString("\f(3)"), CXPkt(0.0, 0.0), 9, kRot));
    // An escape without its closing bracket ends the loop.
    EXPECT_TRUE(b.FuegeTextHinzu(&w, CXString("X\f(4"), CXPkt(0.0, 0.0), 9, kRot));
    b.ZeichneFormen(&w);
    // Drawing the shapes empties the batch afterwards.
    EXPECT_EQ(b.Anzahl(), 0);
}
