// Draw batches and the batch collection, without a window.

#include "graphics/CXDrawSfmlDrawCollection.h"

#include "foundation/CXPkt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Heap vector of heap points; the add calls with the owning flag set take both over.
std::vector<CXPkt*>* Punkte(std::initializer_list<std::pair<double, double>> xy)
{
    auto* v = new std::vector<CXPkt*>();
    for (const auto& p : xy)
        v->push_back(new CXPkt(p.first, p.second));
    return v;
}

// Each vertex is moved by half a pixel, so (1,2) becomes (1.5,2.5) and (5,7.25) becomes
// (5.5,7.75). A null or empty point list is rejected.
TEST(CXDrawSfmlLinesTest, LinienMitHalbemPixel)
{
    CXDrawSfmlLines lines;
    const sf::Color c(10, 20, 30, 255);
    EXPECT_TRUE(lines.FuegeLinienHinzu(c, Punkte({{1, 2}, {5, 7.25}}), true));
    ASSERT_EQ(lines.Anzahl(), 2);
    EXPECT_EQ(lines.AnzahlPunkte(), 2);
    EXPECT_EQ(lines.aEcken[0].position, sf::Vector2f(1.5f, 2.5f));
    EXPECT_EQ(lines.aEcken[1].position, sf::Vector2f(5.5f, 7.75f));
    EXPECT_EQ(lines.aEcken[1].color, c);
    EXPECT_FALSE(lines.FuegeLinienHinzu(c, nullptr, true));
    EXPECT_FALSE(lines.FuegeLinienHinzu(c, Punkte({}), true));

    // Without ownership the caller keeps the points.
    std::vector<CXPkt*>* v = Punkte({{0, 0}, {3, 3}});
    // Style 0 adds the segment as one plain line, so it adds two vertices, 2 + 2 = 4. The caller
    // keeps and frees the points.
    EXPECT_TRUE(lines.FuegeGestrichelteLinieHinzu(c, 0, v, false));
    EXPECT_EQ(lines.Anzahl(), 4);
    for (CXPkt* p : *v)
        delete p;
    delete v;

    // Leere drops the vertices but must keep the vector's capacity.
    const std::size_t kapazitaet = lines.aEcken.capacity();
    lines.Leere();
    EXPECT_EQ(lines.Anzahl(), 0);
    EXPECT_EQ(lines.aEcken.capacity(), kapazitaet);
}

// Dash vertex pairs along the x axis, as (from, to).
std::vector<std::pair<float, float>> Striche(const CXDrawSfmlLines& lines)
{
    std::vector<std::pair<float, float>> s;
    // Steps in pairs; i + 1 < size stops before an odd trailing vertex instead of reading past the
    // end.
    for (std::size_t i = 0; i + 1 < lines.aEcken.size(); i += 2)
    {
        // Every segment in these cases is horizontal, so both ends of a dash share their y.
        EXPECT_FLOAT_EQ(lines.aEcken[i].position.y, lines.aEcken[i + 1].position.y);
        s.emplace_back(lines.aEcken[i].position.x, lines.aEcken[i + 1].position.x);
    }
    return s;
}

// The expected start offset is half the table's gap: for style 6 the gap is 2, so dashes start at
// 1, and for style 1 the gap is 3, so they start at 1.5.
TEST(CXDrawSfmlLinesTest, GestrichelteLinien)
{
    const sf::Color c(10, 20, 30, 255);
    {
        // Style 6 over 60 pixels: four periods, moved in by one pixel.
        CXDrawSfmlLines lines;
        EXPECT_TRUE(lines.FuegeGestrichelteLinieHinzu(c, 6, Punkte({{0, 0}, {60, 0}}), true));
        EXPECT_EQ(Striche(lines), (std::vector<std::pair<float, float>>{
                                      {1, 9}, {11, 14}, {16, 24}, {26, 29}, {31, 39}, {41, 44}, {46, 54}, {56, 59}}));
    }
    {
        // Coinciding points: one period laid from the start along angle 0.
        CXDrawSfmlLines lines;
        // Zero length gives one period laid along angle 0 from (7,3), unshifted: one dash of 1
        // from 7 to 8.
        EXPECT_TRUE(lines.FuegeGestrichelteLinieHinzu(c, 1, Punkte({{7, 3}, {7, 3}}), true));
        EXPECT_EQ(Striche(lines), (std::vector<std::pair<float, float>>{{7, 8}}));
        EXPECT_FLOAT_EQ(lines.aEcken[0].position.y, 3.f);
    }
    {
        // Each segment restarts the pattern; style 1 over 20: five periods, centred.
        CXDrawSfmlLines lines;
        // Two 20-pixel segments at period 4 give 5 dashes each. Dash 5 starts at 20 + 1.5 = 21.5
        // because the pattern restarts at the second segment.
        EXPECT_TRUE(lines.FuegeGestrichelteLinieHinzu(c, 1, Punkte({{0, 0}, {20, 0}, {40, 0}}), true));
        EXPECT_EQ(Striche(lines).size(), 10u);
        EXPECT_EQ(Striche(lines)[0], (std::pair<float, float>{1.5f, 2.5f}));
        EXPECT_EQ(Striche(lines)[5], (std::pair<float, float>{21.5f, 22.5f}));
    }
    // Styles with no table entry are rejected and add no vertices, even though the points are
    // handed over.
    for (int stil : {7, 9, 100, -1})
    {
        CXDrawSfmlLines lines;
        EXPECT_FALSE(lines.FuegeGestrichelteLinieHinzu(c, stil, Punkte({{0, 0}, {60, 0}}), true)) << stil;
        EXPECT_EQ(lines.Anzahl(), 0);
    }
}

// For each style the table gives the number of pattern entries, the period and the gap. For style
// 6 that is 4 entries over 15 pixels with a gap of 2, which matches the dashes 1–9 and 11–14
// above.
TEST(CXDrawSfmlLinesTest, StrichelMusterTabelle)
{
    struct
    {
        int stil, anzahl, periode, luecke;
    } const faelle[] = {{1, 2, 4, 3},  {2, 2, 5, 3},   {3, 2, 10, 7},   {4, 2, 10, 6},  {5, 2, 16, 11},
                        {6, 4, 15, 2}, {8, 2, 20, 12}, {16, 2, 38, 22}, {32, 2, 72, 40}};
    for (const auto& f : faelle)
    {
        const int* m = nullptr;
        int n = 0, p = 0, g = 0;
        ASSERT_TRUE(CXDrawSfmlLines::GibStrichelMuster(f.stil, m, n, p, g)) << f.stil;
        EXPECT_EQ(n, f.anzahl);
        EXPECT_EQ(p, f.periode);
        EXPECT_EQ(g, f.luecke);
    }
    const int* m = nullptr;
    int n, p, g;
    // Style 0 has no pattern here even though the line adder accepts it as a solid line, and style
    // 263 is rejected too.
    EXPECT_FALSE(CXDrawSfmlLines::GibStrichelMuster(0, m, n, p, g));
    EXPECT_FALSE(CXDrawSfmlLines::GibStrichelMuster(256 + 7, m, n, p, g));
}

// A batch that logs its flush and its destruction.
std::vector<std::string> gProtokoll;

// Wraps any batch type to log its flush, empty and destruction calls. Zeichne and Leere still call
// the base so the real behaviour runs, while ZeichneFormen only logs.
template <class Basis>
class LogBatch : public Basis
{
public:
    explicit LogBatch(std::string name) : sName(std::move(name)) {}
    ~LogBatch() override { gProtokoll.push_back("~" + sName); }
    void Zeichne(CXSfmlWindow* pZiel, sf::PrimitiveType art) override
    {
        // The primitive passed tells the vertex batches apart: the points batch is flushed as
        // sf::Points and the lines batch as lines.
        gProtokoll.push_back(sName + (art == sf::Points ? ":points" : ":lines"));
        Basis::Zeichne(pZiel, art);
    }
    void Leere() override
    {
        gProtokoll.push_back("leer " + sName);
        Basis::Leere();
    }
    void ZeichneFormen(CXSfmlWindow*) override { gProtokoll.push_back(sName + ":formen"); }
    std::string sName;
};

// Slots are filled from last to first so that any match with slot order comes from the collection,
// not from the order of insertion.
TEST(CXDrawSfmlDrawCollectionTest, FlushReihenfolgeUndZerstoerung)
{
    gProtokoll.clear();
    {
        CXDrawSfmlDrawCollection s;
        // Filled in reverse to show that the slot order decides.
        EXPECT_TRUE(s.SetzeBatch(CXDrawSfmlDrawCollection::SlotTexte, new LogBatch<CXDrawSfml>("texte")));
        EXPECT_TRUE(s.SetzeBatch(CXDrawSfmlDrawCollection::SlotPoints, new LogBatch<CXDrawSfmlPoints>("points")));
        EXPECT_TRUE(s.SetzeBatch(CXDrawSfmlDrawCollection::SlotLines, new LogBatch<CXDrawSfmlLines>("lines")));
        EXPECT_TRUE(s.SetzeBatch(CXDrawSfmlDrawCollection::SlotPolyLines, new LogBatch<CXDrawSfml>("poly")));
        EXPECT_TRUE(s.SetzeBatch(CXDrawSfmlDrawCollection::SlotCircle, new LogBatch<CXDrawSfml>("kreis")));
        EXPECT_TRUE(s.SetzeBatch(CXDrawSfmlDrawCollection::SlotConvex, new LogBatch<CXDrawSfml>("konvex")));
        auto* doppelt = new LogBatch<CXDrawSfml>("doppelt");
        // An occupied slot, the sprite slot and slot −1 all refuse; a refused batch stays the
        // caller's and is deleted below.
        EXPECT_FALSE(s.SetzeBatch(CXDrawSfmlDrawCollection::SlotConvex, doppelt));
        EXPECT_FALSE(s.SetzeBatch(CXDrawSfmlDrawCollection::SlotSprites, doppelt));
        EXPECT_FALSE(s.SetzeBatch(-1, doppelt));
        delete doppelt;
        // Clears the log so that the "~doppelt" entry from the delete above is not counted.
        gProtokoll.clear();

        // The typed accessors find the batches put there.
        EXPECT_EQ(s.GibPoints(), s.GibBatch(CXDrawSfmlDrawCollection::SlotPoints));
        s.GibPoints()->FuegeEckeHinzu(sf::Vertex(sf::Vector2f(1.5f, 1.5f)));
        // A null window still flushes in slot order. Batches of the plain CXDrawSfml type go
        // through ZeichneFormen, while the lines and points batches go through Zeichne with their
        // primitive.
        s.Zeichne(nullptr, -1, -1);
        EXPECT_EQ(gProtokoll, (std::vector<std::string>{"konvex:formen", "kreis:formen", "poly:formen", "lines:lines",
                                                        "points:points", "texte:formen"}));
        // Without a window the vertex batches are emptied all the same.
        EXPECT_EQ(s.GibPoints()->Anzahl(), 0);
        // Clears the log so that only the destructor's calls are left to check.
        gProtokoll.clear();
    }
    // Destruction: every batch emptied, then every batch deleted, in slot order.
    EXPECT_EQ(gProtokoll,
              (std::vector<std::string>{"leer konvex", "leer kreis", "leer poly", "leer lines", "leer points",
                                        "leer texte", "~konvex", "~kreis", "~poly", "~lines", "~points", "~texte"}));
}

// Batches are made only when first needed: every slot starts null, as does slot 99, which is out
// of range, and pSprites.
TEST(CXDrawSfmlDrawCollectionTest, BatchesEntstehenBeimErstenGebrauch)
{
    CXDrawSfmlDrawCollection s;
    for (int slot = 0; slot < CXDrawSfmlDrawCollection::SlotAnzahl; ++slot)
        EXPECT_EQ(s.GibBatch(slot), nullptr);
    EXPECT_EQ(s.GibBatch(99), nullptr);
    EXPECT_EQ(s.pSprites, nullptr);

    const sf::Color c(1, 2, 3, 255);
    // The first line creates the lines batch with 2 vertices, shifted to (2.5,3.5).
    EXPECT_TRUE(s.FuegeLinieHinzu(c, 0, CXPkt(2, 3), CXPkt(8, 3)));
    ASSERT_NE(s.GibBatch(CXDrawSfmlDrawCollection::SlotLines), nullptr);
    EXPECT_EQ(s.GibLines()->Anzahl(), 2);
    EXPECT_EQ(s.GibLines()->aEcken[0].position, sf::Vector2f(2.5f, 3.5f));
    // Style 1 over 20 pixels adds 5 dashes, so 10 vertices join the 2 already there.
    EXPECT_TRUE(s.FuegeLinieHinzu(c, 1, CXPkt(0, 0), CXPkt(20, 0)));
    EXPECT_EQ(s.GibLines()->Anzahl(), 2 + 10);
    EXPECT_FALSE(s.FuegeLinieHinzu(c, 7, CXPkt(0, 0), CXPkt(20, 0)));
    // Adding lines creates only the lines batch; the points slot stays empty.
    EXPECT_EQ(s.GibBatch(CXDrawSfmlDrawCollection::SlotPoints), nullptr);
}
}
