// The poly-line batch: primitives, outlines, markers and dashes it builds from
// point lists, checked on the objects it holds (no display needed).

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
// Builds a heap list of heap points; whoever receives it owns it, either FuegeHinzu with its
// owning flag set or Loesche.
std::list<CXPunkt*>* Liste(std::initializer_list<std::pair<double, double>> punkte)
{
    auto* p = new std::list<CXPunkt*>();
    for (const auto& [x, y] : punkte)
        p->push_back(new CXPunkt(x, y));
    return p;
}

// Frees the points first and then the list; only for lists that were not handed over with
// ownership.
void Loesche(std::list<CXPunkt*>* p)
{
    for (CXPunkt* q : *p)
        delete q;
    delete p;
}

// Keeps only the positions, so the comparisons ignore vertex colours.
std::vector<sf::Vector2f> Positionen(const std::vector<sf::Vertex>& v)
{
    std::vector<sf::Vector2f> r;
    for (const sf::Vertex& e : v)
        r.push_back(e.position);
    return r;
}

// kRot serves as the line colour and kBlau as the fill, so the first vertex's colour shows which
// of the two built a strip.
const sf::Color kRot(200, 0, 0), kBlau(0, 0, 200);
} // namespace

// For six points the table gives, for example: kind 2 unfilled draws the 7-point outline from
// BaueUmriss, kind 3 unfilled draws two triangles of three edges as Lines (2 × 3 × 2 = 12), and
// kind 4 draws three corner pairs as 4-vertex quads when filled (12) or as 8-vertex rectangle
// outlines when not (24).
TEST(CXDrawSfmlPolyLinesTest, KindSetsPrimitiveAndLayout)
{
    struct Fall
    {
        int art;
        bool fuellung;
        int primitiv;
        // The expected AnzahlPunkte of the single strip made.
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
    // Each case gets a fresh batch and a fresh list that the batch owns, so no case sees another
    // case's strip.
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "kind " << f.art << " fill " << f.fuellung);
        CXDrawSfmlPolyLines b;
        auto* l = Liste({{0, 0}, {10, 0}, {0, 10}, {10, 10}, {0, 20}, {10, 20}});
        // KeineFarbe as the fill means no fill, and that choice alone switches kinds 1 to 4
        // between a filled primitive and an outline.
        EXPECT_TRUE(b.FuegeHinzu(f.art, kRot, f.fuellung ? kBlau : KeineFarbe, 0, nullptr, l, true));
        ASSERT_EQ(b.Anzahl(), 1);
        EXPECT_EQ(b.aPrimitive[0], f.primitiv);
        EXPECT_EQ(b.AnzahlPunkte(), f.ecken);
        // The first vertex takes the fill colour when there is a fill and the line colour
        // otherwise.
        EXPECT_EQ((*b.aStreifen[0])[0].color, f.fuellung ? kBlau : kRot);
    }
    CXDrawSfmlPolyLines b;
    // A null list is rejected and adds nothing.
    EXPECT_FALSE(b.FuegeHinzu(0, kRot, kBlau, 0, nullptr, nullptr, true));
    // Kind 9 is outside the accepted kinds; the owned list is deleted even though nothing is
    // added.
    EXPECT_FALSE(b.FuegeHinzu(9, kRot, kBlau, 0, nullptr, Liste({{0, 0}}), true)); // list deleted, no leak
    EXPECT_EQ(b.Anzahl(), 0);
}

// Two corner points give a closed rectangle of four edges as Lines pairs, each corner moved by
// half a pixel, so (10,10) becomes (10.5,10.5).
TEST(CXDrawSfmlPolyLinesTest, RectangleOutlineAndFanRim)
{
    CXDrawSfmlPolyLines b;
    auto* l = Liste({{10, 10}, {20, 30}});
    // false leaves the list with the caller, who must free it afterwards.
    ASSERT_TRUE(b.FuegeHinzu(4, kRot, KeineFarbe, 0, nullptr, l, false));
    const std::vector<sf::Vector2f> erwartet = {{10.5f, 10.5f}, {10.5f, 30.5f}, {10.5f, 30.5f}, {20.5f, 30.5f},
                                                {20.5f, 30.5f}, {20.5f, 10.5f}, {20.5f, 10.5f}, {10.5f, 10.5f}};
    EXPECT_EQ(Positionen(*b.aStreifen[0]), erwartet);
    EXPECT_EQ(l->size(), 2u); // not owned: the caller's list stays
    Loesche(l);

    // The fan's centre is not part of its rim.
    ASSERT_TRUE(b.FuegeHinzu(1, kRot, KeineFarbe, 0, nullptr, Liste({{50, 50}, {60, 50}, {50, 60}}), true));
    // Of the fan's three points the first is the centre, so the rim strip holds only the other
    // two.
    EXPECT_EQ(Positionen(*b.aStreifen[1]), (std::vector<sf::Vector2f>{{60.5f, 50.5f}, {50.5f, 60.5f}}));
}

// BaueUmriss returns a new list that the caller owns. For six points it runs from the first point
// over the odd indices up and the even indices down back to the start, closing the ring.
TEST(CXDrawSfmlPolyLinesTest, StripOutlineOfEvenAndOddLists)
{
    CXDrawSfmlPolyLines b;
    // Collects the x values of the returned outline and frees that list at once, so only the input
    // lists remain to be freed below.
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

// Each point's own radius sizes its diamond, and a negative radius moves the first corner the
// other way. When every point has a radius the kind gives 4-vertex quads per point, 8 in all for
// two points.
TEST(CXDrawSfmlPolyLinesTest, MarkersBecomeDiamondsOfTheirOwnRadius)
{
    CXDrawSfmlPolyLines b;
    auto* l = Liste({{100, 100}, {200, 100}});
    l->front()->SetzeRadius(-3.0);
    l->back()->SetzeRadius(5.0);
    ASSERT_TRUE(b.FuegeHinzu(8, kRot, KeineFarbe, 0, nullptr, l, true));
    EXPECT_EQ(b.aPrimitive[0], sf::Quads);
    ASSERT_EQ(b.AnzahlPunkte(), 8);
    const auto p = Positionen(*b.aStreifen[0]);
    // 100 + 0.5 − 3 = 97.5: half-pixel shift plus the radius of −3.
    EXPECT_NEAR(p[0].x, 97.5f, 1e-4); // moved by -3 along 0
    EXPECT_NEAR(p[1].y, 97.5f, 1e-4);
    // 200 + 0.5 + 5 = 205.5 for the second point's radius of 5.
    EXPECT_NEAR(p[4].x, 205.5f, 1e-4);
    EXPECT_NEAR(p[5].y, 105.5f, 1e-4);

    auto* m = Liste({{10, 10}, {20, 20}});
    m->front()->SetzeRadius(2.0);
    // Here only the first point has a radius, and the batch falls back to Lines with 16 vertices
    // for two points.
    ASSERT_TRUE(b.FuegeHinzu(8, kRot, KeineFarbe, 0, nullptr, m, true));
    EXPECT_EQ(b.aPrimitive[1], sf::Lines);
    EXPECT_EQ(b.aStreifen[1]->size(), 16u);
}

TEST(CXDrawSfmlPolyLinesTest, DashedOutlines)
{
    // Style 6 on a 60-pixel segment: 4 periods, start moved by 1.
    CXDrawSfmlPolyLines b;
    // Style 6 has a 15-pixel period, so 60 pixels hold 4 periods of two dashes each, 16 vertices,
    // with the first dash running from 1 to 9 and the second from 11 to 14.
    ASSERT_TRUE(b.FuegeHinzu(0, kRot, KeineFarbe, 6, nullptr, Liste({{0, 0}, {60, 0}}), true));
    // Dashes go into aEcken and add no strip, so Anzahl stays 0.
    EXPECT_EQ(b.Anzahl(), 0);
    ASSERT_EQ(b.aEcken.size(), 16u);
    EXPECT_FLOAT_EQ(b.aEcken[0].position.x, 1.f);
    EXPECT_FLOAT_EQ(b.aEcken[1].position.x, 9.f);
    EXPECT_FLOAT_EQ(b.aEcken[2].position.x, 11.f);
    EXPECT_FLOAT_EQ(b.aEcken[3].position.x, 14.f);
    EXPECT_EQ(b.aEcken[0].color, kRot);

    // A rimless fan: the segment from the centre is left out.
    CXDrawSfmlPolyLines f;
    // With no fill the segment from the centre (0,0) is skipped, and only the rim from (0,40) to
    // (40,40) is dashed.
    ASSERT_TRUE(f.FuegeHinzu(1, kRot, KeineFarbe, 1, nullptr, Liste({{0, 0}, {0, 40}, {40, 40}}), true));
    ASSERT_FALSE(f.aEcken.empty());
    for (const sf::Vertex& e : f.aEcken)
        EXPECT_FLOAT_EQ(e.position.y, 40.f); // only the rim segment (0,40)-(40,40)

    // Fill equal to the line colour: one solid strip, no dashes.
    CXDrawSfmlPolyLines g;
    // A fill equal to the line colour makes a solid strip even with style 3, and no dash vertices.
    ASSERT_TRUE(g.FuegeHinzu(0, kRot, kRot, 3, nullptr, Liste({{0, 0}, {60, 0}}), true));
    EXPECT_EQ(g.Anzahl(), 1);
    EXPECT_TRUE(g.aEcken.empty());

    // A style outside the table lays nothing but the add still succeeds.
    CXDrawSfmlPolyLines h;
    // Style 7 has no dash pattern, yet FuegeHinzu still reports success; it just adds no vertices.
    EXPECT_TRUE(h.FuegeHinzu(0, kRot, KeineFarbe, 7, nullptr, Liste({{0, 0}, {60, 0}}), true));
    EXPECT_TRUE(h.aEcken.empty());
}

// With a fill, one call adds two strips: first the filled fan, which carries the sprite order,
// then the outline, whose order is left empty.
TEST(CXDrawSfmlPolyLinesTest, CollectionAddsFillThenOutline)
{
    CXDrawSfmlDrawCollection s;
    SpriteAuftrag a;
    a.sName = "RSchrott1";
    TexturRechteck r;
    r.lBreite = 8;
    a.SetzeRechteck(&r);
    auto* l = Liste({{0, 0}, {10, 0}, {10, 10}});
    ASSERT_TRUE(s.FuegePolyLinieHinzu(1, kRot, kBlau, 0, &a, l, true));
    // GibBatch returns the base type, so the cast checks that the poly-line slot holds a
    // CXDrawSfmlPolyLines.
    auto* b = dynamic_cast<CXDrawSfmlPolyLines*>(s.GibBatch(CXDrawSfmlDrawCollection::SlotPolyLines));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->Anzahl(), 2);
    EXPECT_EQ(b->aPrimitive[0], sf::TriangleFan);
    EXPECT_EQ((*b->aStreifen[0])[0].color, kBlau);
    EXPECT_EQ(b->aAuftraege[0].sName, CXString("RSchrott1"));
    ASSERT_NE(b->aAuftraege[0].pRechteck, nullptr);
    // The batch holds its own copy of the rectangle, so the order a and its rectangle may go away
    // before the flush.
    EXPECT_NE(b->aAuftraege[0].pRechteck, a.pRechteck); // its own copy
    EXPECT_EQ(b->aPrimitive[1], sf::LineStrip);
    EXPECT_EQ((*b->aStreifen[1])[0].color, kRot);
    EXPECT_TRUE(b->aAuftraege[1].sName.IsEmpty());

    // The flush without a window leaves everything; with a window-less
    // stand-in it empties strips and dashes.
    b->ZeichneStreifen(nullptr);
    EXPECT_EQ(b->Anzahl(), 2);
    CXSfmlWindow w(100, 100);
    // Drawing the whole collection to a window object flushes the poly-line batch, which clears
    // its strips and its orders.
    s.Zeichne(&w, -1, -1);
    EXPECT_EQ(b->Anzahl(), 0);
    EXPECT_TRUE(b->aAuftraege.empty());
}
