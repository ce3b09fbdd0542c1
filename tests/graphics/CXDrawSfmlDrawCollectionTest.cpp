// The batch collection: batches made on first use, flushed in a fixed order
// and deleted with it, without a window.

#include "graphics/CXDrawSfmlDrawCollection.h"

#include "foundation/CXPkt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A batch that logs its flush and its destruction.
std::vector<std::string> gProtokoll;

// LogBatch wraps any batch class. It logs each flush, each emptying and its own destruction to
// gProtokoll. Zeichne and Leere are passed on to the base, so the real batch behaviour still takes
// place.
template <class Basis>
class LogBatch : public Basis
{
public:
    explicit LogBatch(std::string name) : sName(std::move(name)) {}
    ~LogBatch() override { gProtokoll.push_back("~" + sName); }
    void Zeichne(CXSfmlWindow* pZiel, sf::PrimitiveType art) override
    {
        gProtokoll.push_back(sName + (art == sf::Points ? ":points" : ":lines"));
        Basis::Zeichne(pZiel, art);
    }
    void Leere() override
    {
        gProtokoll.push_back("leer " + sName);
        Basis::Leere();
    }
    // Shape batches flush through ZeichneFormen; this override only logs the call and draws
    // nothing.
    void ZeichneFormen(CXSfmlWindow*) override { gProtokoll.push_back(sName + ":formen"); }
    std::string sName;
};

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
        // An occupied slot refuses a second batch.
        EXPECT_FALSE(s.SetzeBatch(CXDrawSfmlDrawCollection::SlotConvex, doppelt));
        // The sprite slot refuses the batch too, as does a negative slot. A refused batch is not
        // taken over, so the test deletes it itself.
        EXPECT_FALSE(s.SetzeBatch(CXDrawSfmlDrawCollection::SlotSprites, doppelt));
        EXPECT_FALSE(s.SetzeBatch(-1, doppelt));
        delete doppelt;
        gProtokoll.clear();

        // The typed accessors find the batches put there.
        EXPECT_EQ(s.GibPoints(), s.GibBatch(CXDrawSfmlDrawCollection::SlotPoints));
        s.GibPoints()->FuegeEckeHinzu(sf::Vertex(sf::Vector2f(1.5f, 1.5f)));
        // A null window still walks every slot in order: vertex batches flush with their own
        // primitive type and shape batches through ZeichneFormen. The point added just before lets
        // the check below show that the points batch was emptied.
        s.Zeichne(nullptr, -1, -1);
        // The flush order comes from the slots, not from the order of filling: convex, circle,
        // poly-lines, lines, points and texts.
        EXPECT_EQ(gProtokoll, (std::vector<std::string>{"konvex:formen", "kreis:formen", "poly:formen", "lines:lines",
                                                        "points:points", "texte:formen"}));
        // Without a window the vertex batches are emptied all the same.
        EXPECT_EQ(s.GibPoints()->Anzahl(), 0);
        gProtokoll.clear();
    }
    // Destruction: every batch emptied, then every batch deleted, in slot order.
    EXPECT_EQ(gProtokoll,
              (std::vector<std::string>{"leer konvex", "leer kreis", "leer poly", "leer lines", "leer points",
                                        "leer texte", "~konvex", "~kreis", "~poly", "~lines", "~points", "~texte"}));
}

TEST(CXDrawSfmlDrawCollectionTest, BatchesEntstehenBeimErstenGebrauch)
{
    CXDrawSfmlDrawCollection s;
    // Until first use every slot is empty, and an out-of-range slot such as 99 also gives nullptr.
    for (int slot = 0; slot < CXDrawSfmlDrawCollection::SlotAnzahl; ++slot)
        EXPECT_EQ(s.GibBatch(slot), nullptr);
    EXPECT_EQ(s.GibBatch(99), nullptr);
    EXPECT_EQ(s.pSprites, nullptr);

    const sf::Color c(1, 2, 3, 255);
    // Adding the first line creates the lines batch on demand. At width 0 it adds two vertices,
    // each shifted half a pixel, so (2, 3) becomes (2.5, 3.5).
    EXPECT_TRUE(s.FuegeLinieHinzu(c, 0, CXPkt(2, 3), CXPkt(8, 3)));
    ASSERT_NE(s.GibBatch(CXDrawSfmlDrawCollection::SlotLines), nullptr);
    EXPECT_EQ(s.GibLines()->Anzahl(), 2);
    EXPECT_EQ(s.GibLines()->aEcken[0].position, sf::Vector2f(2.5f, 3.5f));
    // Width 1 adds ten more vertices for this line of length 20. Width 7 is refused, and the
    // points batch is still never created.
    EXPECT_TRUE(s.FuegeLinieHinzu(c, 1, CXPkt(0, 0), CXPkt(20, 0)));
    EXPECT_EQ(s.GibLines()->Anzahl(), 2 + 10);
    EXPECT_FALSE(s.FuegeLinieHinzu(c, 7, CXPkt(0, 0), CXPkt(20, 0)));
    EXPECT_EQ(s.GibBatch(CXDrawSfmlDrawCollection::SlotPoints), nullptr);
}
}
