// Shape, text and poly-line batches and the painter's textured operations,
// checked on the objects they build (no display needed).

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

sf::Vector2f Ecke(const sf::Shape& s, std::size_t i) { return s.getTransform().transformPoint(s.getPoint(i)); }

std::list<CXPunkt*>* Liste(std::initializer_list<std::pair<double, double>> punkte)
{
    auto* p = new std::list<CXPunkt*>();
    for (const auto& [x, y] : punkte)
        p->push_back(new CXPunkt(x, y));
    return p;
}

void Loesche(std::list<CXPunkt*>* p)
{
    for (CXPunkt* q : *p)
        delete q;
    delete p;
}

std::vector<sf::Vector2f> Positionen(const std::vector<sf::Vertex>& v)
{
    std::vector<sf::Vector2f> r;
    for (const sf::Vertex& e : v)
        r.push_back(e.position);
    return r;
}

const sf::Color kRot(200, 0, 0), kBlau(0, 0, 200);
} // namespace

// --- factories -----------------------------------------------------------------

TEST(FormFabrik, CircleAndEllipseSitAroundTheirCentre)
{
    std::unique_ptr<sf::CircleShape> k(BaueKreisForm(kRot, KeineFarbe, 10.f, CXPkt(50.0, 40.0)));
    EXPECT_EQ(k->getPointCount(), 30u);
    EXPECT_EQ(k->getPosition(), sf::Vector2f(40.f, 30.f));
    EXPECT_EQ(k->getOutlineThickness(), -1.f);
    EXPECT_EQ(k->getOutlineColor(), kRot);
    EXPECT_EQ(k->getFillColor(), KeineFarbe);

    std::unique_ptr<sf::CircleShape> e(BaueEllipsenForm(kRot, kBlau, 20.f, 5.f, CXPkt(100.0, 50.0)));
    for (std::size_t i = 0; i < e->getPointCount(); ++i)
    {
        const sf::Vector2f q = Ecke(*e, i);
        EXPECT_NEAR(std::pow((q.x - 100) / 20, 2) + std::pow((q.y - 50) / 5, 2), 1.0, 1e-4) << i;
    }
    EXPECT_EQ(BaueEllipsenForm(kRot, kBlau, 0.f, 5.f, CXPkt(1.0, 1.0)), nullptr);
}

TEST(FormFabrik, RectangleWithNegativeSizeExtendsLeftAndUp)
{
    std::unique_ptr<sf::RectangleShape> r(BaueRechteckForm(kRot, kBlau, CXPkt(20.0, 30.0), CXPkt(10.0, 10.0)));
    EXPECT_EQ(r->getPosition(), sf::Vector2f(20.f, 30.f));
    EXPECT_EQ(r->getSize(), sf::Vector2f(-10.f, -20.f));
    const sf::FloatRect b = r->getGlobalBounds();
    EXPECT_FLOAT_EQ(b.left, 10.f);
    EXPECT_FLOAT_EQ(b.top, 10.f);
}

TEST(FormFabrik, EquilateralTriangleHasItsApexOnThePointAndItsCentreInTheDirection)
{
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

TEST(FormFabrik, RegularPolygonCornersLieOnTheCircleAtTheTurnedAngles)
{
    struct Fall
    {
        int n;
        float t;
    };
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
    EXPECT_EQ(BaueVieleckForm(kRot, kBlau, CXPkt(1.0, 1.0), 5.0, 2, 0.f), nullptr);
}

TEST(FormFabrik, ConvexShapeTakesOneCornerPerPoint)
{
    auto* v = new std::vector<CXPkt*>{new CXPkt(1.0, 2.0), new CXPkt(30.0, 4.0), new CXPkt(5.0, 60.0)};
    std::unique_ptr<sf::ConvexShape> k(BaueKonvexForm(kRot, kBlau, v, true));
    ASSERT_EQ(k->getPointCount(), 3u);
    EXPECT_EQ(k->getPoint(1), sf::Vector2f(30.f, 4.f));
    for (CXPkt* p : *v)
        EXPECT_EQ(p, nullptr); // deleted with ownership
    delete v;
    EXPECT_EQ(BaueKonvexForm(kRot, kBlau, nullptr, true), nullptr);
}

TEST(FormFabrik, TextSizesScalesAndPlacement)
{
    struct Fall
    {
        int code;
        unsigned groesse;
        float sx;
    };
    CXSfmlWindow w(800, 600);
    for (const Fall f :
         {Fall{9, 15, 0.89f}, Fall{13, 23, 0.787f}, Fall{25, 44, 1.f}, Fall{40, 70, 1.f}, Fall{12, 30, 1.f}})
    {
        SCOPED_TRACE(f.code);
        std::unique_ptr<sf::Text> t(BaueTextForm(&w, CXString("\xC4x"), CXPkt(10.0, 100.0), f.code, kRot));
        EXPECT_EQ(t->getCharacterSize(), f.groesse);
        EXPECT_FLOAT_EQ(t->getScale().x, f.sx);
        EXPECT_EQ(t->getPosition(), sf::Vector2f(10.f, 100.f - f.groesse));
        EXPECT_EQ(t->getFillColor(), kRot);
        // Latin-1 bytes become their code points.
        EXPECT_EQ(t->getString()[0], 0xC4u);
        EXPECT_EQ(t->getString().getSize(), 2u);
    }
    // Without the font file there is no font: the text draws nothing.
    std::unique_ptr<sf::Text> t(BaueTextForm(&w, CXString("a"), CXPkt(0.0, 0.0), 9, kRot));
    EXPECT_EQ(t->getFont(), w.pSchriftCourbd);
}

// --- text batch ------------------------------------------------------------------

TEST(TextBatch, ColourEscapesCutTheTextIntoColouredSegments)
{
    CXSfmlWindow w(800, 600);
    CXDrawSfmlTexte b;
    EXPECT_FALSE(b.FuegeTextHinzu(&w, CXString(""), CXPkt(0.0, 0.0), 9, kRot));
    EXPECT_TRUE(b.FuegeTextHinzu(&w, CXString("plain"), CXPkt(0.0, 0.0), 9, kRot));
    EXPECT_EQ(b.Anzahl(), 1);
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
    EXPECT_EQ(b.Anzahl(), 0);
}

// --- poly-line batch ---------------------------------------------------------------

TEST(PolyLineBatch, KindSetsPrimitiveAndLayout)
{
    struct Fall
    {
        int art;
        bool fuellung;
        int primitiv;
        int ecken; // of the strip made from the six points below
    };
    // Six points: (0,0) (10,0) (0,10) (10,10) (0,20) (10,20).
    const Fall faelle[] = {
        {0, false, sf::LineStrip, 6}, {0, true, sf::LineStrip, 6},     {1, true, sf::TriangleFan, 6},
        {1, false, sf::LineStrip, 5}, {2, true, sf::TriangleStrip, 6}, {2, false, sf::LineStrip, 7},
        {3, true, sf::Triangles, 6},  {3, false, sf::Lines, 12},       {4, true, sf::Quads, 12},
        {4, false, sf::Lines, 24},    {5, false, sf::Lines, 8},        {6, true, sf::Lines, 10},
        {7, false, sf::Lines, 6},     {8, false, sf::Points, 6},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "kind " << f.art << " fill " << f.fuellung);
        CXDrawSfmlPolyLines b;
        auto* l = Liste({{0, 0}, {10, 0}, {0, 10}, {10, 10}, {0, 20}, {10, 20}});
        EXPECT_TRUE(b.FuegeHinzu(f.art, kRot, f.fuellung ? kBlau : KeineFarbe, 0, nullptr, l, true));
        ASSERT_EQ(b.Anzahl(), 1);
        EXPECT_EQ(b.aPrimitive[0], f.primitiv);
        EXPECT_EQ(b.AnzahlPunkte(), f.ecken);
        EXPECT_EQ((*b.aStreifen[0])[0].color, f.fuellung ? kBlau : kRot);
    }
    CXDrawSfmlPolyLines b;
    EXPECT_FALSE(b.FuegeHinzu(0, kRot, kBlau, 0, nullptr, nullptr, true));
    EXPECT_FALSE(b.FuegeHinzu(9, kRot, kBlau, 0, nullptr, Liste({{0, 0}}), true)); // list deleted, no leak
    EXPECT_EQ(b.Anzahl(), 0);
}

TEST(PolyLineBatch, RectangleOutlineAndFanRim)
{
    CXDrawSfmlPolyLines b;
    auto* l = Liste({{10, 10}, {20, 30}});
    ASSERT_TRUE(b.FuegeHinzu(4, kRot, KeineFarbe, 0, nullptr, l, false));
    const std::vector<sf::Vector2f> erwartet = {{10.5f, 10.5f}, {10.5f, 30.5f}, {10.5f, 30.5f}, {20.5f, 30.5f},
                                                {20.5f, 30.5f}, {20.5f, 10.5f}, {20.5f, 10.5f}, {10.5f, 10.5f}};
    EXPECT_EQ(Positionen(*b.aStreifen[0]), erwartet);
    EXPECT_EQ(l->size(), 2u); // not owned: the caller's list stays
    Loesche(l);

    // The fan's centre is not part of its rim.
    ASSERT_TRUE(b.FuegeHinzu(1, kRot, KeineFarbe, 0, nullptr, Liste({{50, 50}, {60, 50}, {50, 60}}), true));
    EXPECT_EQ(Positionen(*b.aStreifen[1]), (std::vector<sf::Vector2f>{{60.5f, 50.5f}, {50.5f, 60.5f}}));
}

TEST(PolyLineBatch, StripOutlineOfEvenAndOddLists)
{
    CXDrawSfmlPolyLines b;
    auto Xe = [&](std::list<CXPunkt*>* l)
    {
        std::vector<double> x;
        for (const CXPunkt* p : *l)
            x.push_back(p->dX);
        Loesche(l);
        return x;
    };
    auto* sechs = Liste({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    EXPECT_EQ(Xe(b.BaueUmriss(2, *sechs)), (std::vector<double>{0, 1, 3, 5, 4, 2, 0}));
    auto* fuenf = Liste({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(Xe(b.BaueUmriss(2, *fuenf)), (std::vector<double>{0, 1, 3, 3, 1}));
    Loesche(sechs);
    Loesche(fuenf);
}

TEST(PolyLineBatch, MarkersBecomeDiamondsOfTheirOwnRadius)
{
    CXDrawSfmlPolyLines b;
    auto* l = Liste({{100, 100}, {200, 100}});
    l->front()->SetzeRadius(-3.0);
    l->back()->SetzeRadius(5.0);
    ASSERT_TRUE(b.FuegeHinzu(8, kRot, KeineFarbe, 0, nullptr, l, true));
    EXPECT_EQ(b.aPrimitive[0], sf::Quads);
    ASSERT_EQ(b.AnzahlPunkte(), 8);
    const auto p = Positionen(*b.aStreifen[0]);
    EXPECT_NEAR(p[0].x, 97.5f, 1e-4); // moved by -3 along 0
    EXPECT_NEAR(p[1].y, 97.5f, 1e-4);
    EXPECT_NEAR(p[4].x, 205.5f, 1e-4);
    EXPECT_NEAR(p[5].y, 105.5f, 1e-4);

    auto* m = Liste({{10, 10}, {20, 20}});
    m->front()->SetzeRadius(2.0);
    ASSERT_TRUE(b.FuegeHinzu(8, kRot, KeineFarbe, 0, nullptr, m, true));
    EXPECT_EQ(b.aPrimitive[1], sf::Lines);
    EXPECT_EQ(b.aStreifen[1]->size(), 16u);
}

TEST(PolyLineBatch, DashedOutlines)
{
    // Style 6 on a 60-pixel segment: 4 periods, start moved by 1.
    CXDrawSfmlPolyLines b;
    ASSERT_TRUE(b.FuegeHinzu(0, kRot, KeineFarbe, 6, nullptr, Liste({{0, 0}, {60, 0}}), true));
    EXPECT_EQ(b.Anzahl(), 0);
    ASSERT_EQ(b.aEcken.size(), 16u);
    EXPECT_FLOAT_EQ(b.aEcken[0].position.x, 1.f);
    EXPECT_FLOAT_EQ(b.aEcken[1].position.x, 9.f);
    EXPECT_FLOAT_EQ(b.aEcken[2].position.x, 11.f);
    EXPECT_FLOAT_EQ(b.aEcken[3].position.x, 14.f);
    EXPECT_EQ(b.aEcken[0].color, kRot);

    // A rimless fan: the segment from the centre is left out.
    CXDrawSfmlPolyLines f;
    ASSERT_TRUE(f.FuegeHinzu(1, kRot, KeineFarbe, 1, nullptr, Liste({{0, 0}, {0, 40}, {40, 40}}), true));
    ASSERT_FALSE(f.aEcken.empty());
    for (const sf::Vertex& e : f.aEcken)
        EXPECT_FLOAT_EQ(e.position.y, 40.f); // only the rim segment (0,40)-(40,40)

    // Fill equal to the line colour: one solid strip, no dashes.
    CXDrawSfmlPolyLines g;
    ASSERT_TRUE(g.FuegeHinzu(0, kRot, kRot, 3, nullptr, Liste({{0, 0}, {60, 0}}), true));
    EXPECT_EQ(g.Anzahl(), 1);
    EXPECT_TRUE(g.aEcken.empty());

    // A style outside the table lays nothing but the add still succeeds.
    CXDrawSfmlPolyLines h;
    EXPECT_TRUE(h.FuegeHinzu(0, kRot, KeineFarbe, 7, nullptr, Liste({{0, 0}, {60, 0}}), true));
    EXPECT_TRUE(h.aEcken.empty());
}

TEST(PolyLineBatch, CollectionAddsFillThenOutline)
{
    CXDrawSfmlDrawCollection s;
    SpriteAuftrag a;
    a.sName = "RSchrott1";
    TexturRechteck r;
    r.lBreite = 8;
    a.SetzeRechteck(&r);
    auto* l = Liste({{0, 0}, {10, 0}, {10, 10}});
    ASSERT_TRUE(s.FuegePolyLinieHinzu(1, kRot, kBlau, 0, &a, l, true));
    auto* b = dynamic_cast<CXDrawSfmlPolyLines*>(s.GibBatch(CXDrawSfmlDrawCollection::SlotPolyLines));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->Anzahl(), 2);
    EXPECT_EQ(b->aPrimitive[0], sf::TriangleFan);
    EXPECT_EQ((*b->aStreifen[0])[0].color, kBlau);
    EXPECT_EQ(b->aAuftraege[0].sName, CXString("RSchrott1"));
    ASSERT_NE(b->aAuftraege[0].pRechteck, nullptr);
    EXPECT_NE(b->aAuftraege[0].pRechteck, a.pRechteck); // its own copy
    EXPECT_EQ(b->aPrimitive[1], sf::LineStrip);
    EXPECT_EQ((*b->aStreifen[1])[0].color, kRot);
    EXPECT_TRUE(b->aAuftraege[1].sName.IsEmpty());

    // The flush without a window leaves everything; with a window-less
    // stand-in it empties strips and dashes.
    b->ZeichneStreifen(nullptr);
    EXPECT_EQ(b->Anzahl(), 2);
    CXSfmlWindow w(100, 100);
    s.Zeichne(&w, -1, -1);
    EXPECT_EQ(b->Anzahl(), 0);
    EXPECT_TRUE(b->aAuftraege.empty());
}

// --- painter, textured operations ----------------------------------------------------

class TexturMaler : public testing::Test
{
protected:
    TexturMaler() : fenster(640, 480), maler(&fenster, false) {}

    template <class T>
    T* Form(int slot, std::size_t i = 0)
    {
        auto* b = dynamic_cast<CXDrawSfmlFormen*>(maler.pSammlung->GibBatch(slot));
        if (!b || i >= b->aFormen.size())
            return nullptr;
        return dynamic_cast<T*>(b->aFormen[i]);
    }
    std::size_t Punkte() { return maler.pSammlung->GibPoints()->aEcken.size(); }
    sf::Color F(int i) { return fenster.GibPalette()[i].GibFarbe(); }

    CXSfmlWindow fenster;
    CXMalenSfml maler;
};

TEST_F(TexturMaler, CircleWithoutFillIsAnOutlineInTheLineColour)
{
    ASSERT_EQ(F(3), KeineFarbe);
    ASSERT_TRUE(maler.FormKreis(nullptr, 200, 3, 0, CXPkt(100.0, 100.0), 20.0));
    auto* k = Form<sf::CircleShape>(CXDrawSfmlDrawCollection::SlotCircle);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->getOutlineColor(), F(200));
    EXPECT_EQ(k->getFillColor().a, 0);
    EXPECT_EQ(Punkte(), 0u);
}

TEST_F(TexturMaler, DashedCircleFillsTheShapeAndRastersTheBorder)
{
    ASSERT_TRUE(maler.FormKreis(nullptr, 200, 100, 3, CXPkt(100.0, 100.0), 20.0));
    auto* k = Form<sf::CircleShape>(CXDrawSfmlDrawCollection::SlotCircle);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->getOutlineColor(), F(100));
    EXPECT_EQ(k->getFillColor(), F(100));
    EXPECT_GT(Punkte(), 0u);
    // Without a fill only the dashed border is drawn.
    CXMalenSfml zweiter(&fenster, false);
    ASSERT_TRUE(zweiter.FormKreis(nullptr, 200, 3, 3, CXPkt(100.0, 100.0), 20.0));
    EXPECT_EQ(zweiter.pSammlung->GibBatch(CXDrawSfmlDrawCollection::SlotCircle), nullptr);
}

TEST_F(TexturMaler, RectanglePatternsChooseShapeAlphaAndRasteriser)
{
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

TEST_F(TexturMaler, HexagonWithFillAndStyleGetsShapeAndDashedOutline)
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
        EXPECT_GE(std::hypot(e.position.x - 300, e.position.y - 200), 43.0); // on the rim
    }
}

TEST_F(TexturMaler, PixelLinesTrianglesAndTexts)
{
    CXPkt p(10.7, 3.2);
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

TEST_F(TexturMaler, OutlinedEquilateralTriangleAndDashedTriangle)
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
    ASSERT_TRUE(zweiter.FormGSDreiEck(nullptr, 200, 100, 0, CXPkt(100, 100), 20.0, 1.0, 0));
    EXPECT_EQ(zweiter.pSammlung->GibPoints()->aEcken.size(), 0u);

    // A dashed triangle: its shape and a dashed closed outline.
    ASSERT_TRUE(maler.FormDreiEck(nullptr, 200, 100, 1, CXPkt(0, 0), CXPkt(40, 0), CXPkt(0, 40)));
    ASSERT_NE(Form<sf::ConvexShape>(CXDrawSfmlDrawCollection::SlotConvex), nullptr);
    auto* p = dynamic_cast<CXDrawSfmlPolyLines*>(maler.pSammlung->GibBatch(CXDrawSfmlDrawCollection::SlotPolyLines));
    ASSERT_NE(p, nullptr);
    EXPECT_GT(p->aEcken.size(), 20u);

    // Arcs go to the pixel rasteriser; they need only a collection.
    EXPECT_TRUE(maler.FormBogen(nullptr, 200, 0, CXPkt(300, 300), 30.0, 0.0, 2.0));
    CXMalenSfml ohneSammlung(&fenster, true);
    EXPECT_FALSE(ohneSammlung.FormBogen(nullptr, 200, 0, CXPkt(300, 300), 30.0, 0.0, 2.0));
}

TEST_F(TexturMaler, PolyLineNotKeptIsDeleted)
{
    auto* l = Liste({{0, 0}, {10, 10}, {20, 0}});
    ASSERT_TRUE(maler.FormPLinie(nullptr, 200, 3, 0, nullptr, 0, 0, l)); // deleted inside (sanitizer checks)
    std::list<CXPunkt*> behalten;
    behalten.push_back(new CXPunkt(1.0, 1.0));
    behalten.push_back(new CXPunkt(5.0, 1.0));
    ASSERT_TRUE(maler.FormPLinie(nullptr, 200, 3, 0, nullptr, 1, 0, &behalten));
    EXPECT_EQ(behalten.size(), 2u);
    for (CXPunkt* p : behalten)
        delete p;
}

TEST(TexturMalerOhneZiel, PolyLineHandedOverIsDeletedAlsoWhenNothingCanBeDrawn)
{
    // Counts the points that are deleted.
    struct Zaehlpunkt : CXPunkt
    {
        Zaehlpunkt(double x, double y, int& n) : CXPunkt(x, y), rGeloescht(n) {}
        ~Zaehlpunkt() override { ++rGeloescht; }
        int& rGeloescht;
    };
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
        LoescheObjektListe(behalten);
        EXPECT_EQ(k, 2);
    }
    // Without a painter the display list's connection deletes it as well.
    int n = 0;
    auto* l = new std::list<CXPunkt*>{new Zaehlpunkt(0, 0, n)};
    EXPECT_FALSE(ZnTextur::FormPLinie(nullptr, nullptr, 200, 3, 0, nullptr, 0, 0, l));
    EXPECT_EQ(n, 1);
}

// --- display list: the switch decides which path pays -------------------------------

TEST(TexturSchalter, PixelDisplayListMakesNoCatalogueAndDrawsTexturedObjectsThroughShapes)
{
    const unsigned char alt = gbTexturModus;
    gbTexturModus = 1;
    CXSfmlWindow w(640, 480);
    {
        CXZeichnen z(&w, false);
        EXPECT_EQ(z.pSprite, nullptr);
        // A circle explicitly in textured mode is kept as an object and drawn
        // into the painter's own collection as a shape.
        ASSERT_TRUE(z.FuegeKreisHinzuMitModus(false, 400, 1003, 1, CXPkt(100, 100), 30.0, 200, 100, 0));
        ASSERT_TRUE(z.RastereAlleEbenen());
        auto* b = dynamic_cast<CXDrawSfmlFormen*>(z.pMalen->pSammlung->GibBatch(CXDrawSfmlDrawCollection::SlotCircle));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Anzahl(), 1);
    }
    {
        // Textured display list without the picture folder: no catalogue.
        CXZeichnen z(&w, true);
        EXPECT_EQ(z.pSprite, nullptr);
        EXPECT_EQ(z.pMalen->pSammlung, nullptr);
    }
    gbTexturModus = alt;
}

TEST(TexturSchalter, PixelRunBuildsNothingOfTheTexturedPath)
{
    // As in the running program: switch off, display list on the pixel path.
    const unsigned char alt = gbTexturModus;
    gbTexturModus = 0;
    CXSfmlWindow w(640, 480);
    {
        CXZeichnen z(&w, gbTexturModus == 1);
        ASSERT_TRUE(z.IstPixelModus());
        EXPECT_EQ(z.pSprite, nullptr);
        ASSERT_TRUE(z.FuegeTextHinzu(20, 0, 1, CXString("Hallo"), CXString("LO"), CXPkt(50, 50), 13, 200, 3));
        ASSERT_TRUE(z.FuegeKreisHinzu(20, 0, 1, CXPkt(100, 100), 20.0, 200, 100, 2));
        ASSERT_TRUE(z.FuegePLinieAusListeHinzu(20, 0, 1, false, 1, Liste({{10, 10}, {60, 10}, {60, 60}}), 200, 100, 1));
        SpriteAuftrag bild;
        bild.sName = "RAsteroid1";
        EXPECT_EQ(z.FuegeSpriteBildHinzu(20, 0, 5, bild, nullptr, CXPunkt(1.0, 1.0), 10.0, 1.0, 0.0, 4), 0u);
        ASSERT_TRUE(z.RastereAlleEbenen());
        // Everything became pixels; no shape, text or strip batch, no
        // sub-layer collection and no sprite manager came into being.
        CXDrawSfmlDrawCollection* pS = z.pMalen->pSammlung;
        ASSERT_NE(pS, nullptr);
        EXPECT_GT(pS->GibPoints()->aEcken.size(), 0u);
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
