// The player's corner diagrams: the four screen corners handed out in turn
// while marked ships are counted, the margin by the level-play flag, the
// step down to the engine diagram, and the store resetting the corners
// every frame.

#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/SchiffArea.h"
#include "support/TafelArea.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{

// Lets each test choose whether the area runs as level play; the flag is read through
// IstLevelSpiel.
class LevelDienste : public KoerperDienste
{
public:
    bool IstLevelSpiel() const override { return bLevelSpiel; }
    bool bLevelSpiel = false;
};

class CXAreaMblEckDiagrammeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The services are handed over before the ship exists. Since dienste is declared before a,
        // it is built first and destroyed last, so a's pointer to it stays valid for all of a's
        // lifetime.
        a.area.pDienste = &dienste;
        CXDefAreaMbl* d = a.NeueDefinition("LEER");
        d->SetzeTyp(1020);
        a.Registriere(d);
        schiff = a.Schiff("LEER");
        ASSERT_NE(schiff, nullptr);
    }

    // Counter 0 holds the marked ships, counter 2 the corners already handed out, and pkBezug the
    // point the last diagram left.
    std::int32_t& MarkierteSchiffe() { return a.Objekte()->lEreignisZaehler[0]; }
    std::int32_t& Ecken() { return a.Objekte()->lEreignisZaehler[2]; }
    const CXPunkt& Punkt() { return a.Objekte()->pkBezug; }

    LevelDienste dienste;
    SchiffArea a;
    CXAreaMbl* schiff = nullptr;
};

TEST_F(CXAreaMblEckDiagrammeTest, FourCornersInTurnThenNone)
{
    struct Fall
    {
        double W, H;
        bool bLevel;
        double m;
    };
    // The margin is 77 normally and 7 in level play. On 1920 × 1200 the right corner's x is 1920 −
    // 77 − 309 = 1534 and the bottom corner's y is 1200 − 77 − 266 = 857.
    for (const Fall f : {Fall{1920.0, 1200.0, false, 77.0}, Fall{800.0, 600.0, true, 7.0}})
    {
        a.area.pkBildGroesse = CXPunkt(f.W, f.H);
        dienste.bLevelSpiel = f.bLevel;
        MarkierteSchiffe() = 1;
        Ecken() = 0;
        const double rechts = f.W - f.m - 309.0, unten = f.H - f.m - 266.0;
        // Corners go top left, top right, bottom right and bottom left, and lArt records the
        // corner's index.
        const double x[4] = {f.m, rechts, rechts, f.m};
        const double y[4] = {f.m, f.m, unten, unten};
        for (int k = 0; k < 4; ++k)
        {
            schiff->ZeichneEckDiagramme();
            EXPECT_EQ(Ecken(), k + 1);
            // The point is left where the engine diagram went: 135 pixels
            // below the corner.
            EXPECT_DOUBLE_EQ(Punkt().dX, x[k]) << "corner " << k << " on " << f.W;
            EXPECT_DOUBLE_EQ(Punkt().dY, y[k] + 135.0) << "corner " << k << " on " << f.W;
            EXPECT_EQ(Punkt().lArt, k);
        }
        // The counter stops at 4 and the point keeps the last corner's values.
        schiff->ZeichneEckDiagramme();
        EXPECT_EQ(Ecken(), 4) << "a fifth request gets no corner";
        EXPECT_DOUBLE_EQ(Punkt().dX, f.m);
        EXPECT_DOUBLE_EQ(Punkt().dY, y[3] + 135.0);
        EXPECT_EQ(Punkt().lArt, 3);
    }
}

TEST_F(CXAreaMblEckDiagrammeTest, NoCornerWithoutMarkedShips)
{
    MarkierteSchiffe() = 0;
    schiff->ZeichneEckDiagramme();
    EXPECT_EQ(Ecken(), 0);
    // Without a marked ship nothing is drawn, and the point stays at its -1, -1 start.
    EXPECT_DOUBLE_EQ(Punkt().dX, -1.0);
    EXPECT_DOUBLE_EQ(Punkt().dY, -1.0);
}

TEST_F(CXAreaMblEckDiagrammeTest, EveryFrameHandsTheCornersOutAnew)
{
    a.area.pkBildGroesse = CXPunkt(1000.0, 800.0);
    MarkierteSchiffe() = 2;
    for (int i = 0; i < 5; ++i)
        schiff->ZeichneEckDiagramme();
    ASSERT_EQ(Ecken(), 4);
    // The cleanup pass resets the counter to 0, the point to -1, -1 and lArt to 0, so the next
    // request gets the first corner again.
    a.Objekte()->AufraeumDurchgang(false, true);
    EXPECT_EQ(Ecken(), 0);
    EXPECT_DOUBLE_EQ(Punkt().dX, -1.0);
    EXPECT_DOUBLE_EQ(Punkt().dY, -1.0);
    EXPECT_EQ(Punkt().lArt, 0);
    MarkierteSchiffe() = 1;
    schiff->ZeichneEckDiagramme();
    EXPECT_EQ(Ecken(), 1);
    EXPECT_DOUBLE_EQ(Punkt().dX, 77.0) << "the first corner again";
    EXPECT_DOUBLE_EQ(Punkt().dY, 77.0 + 135.0);
}

TEST_F(CXAreaMblEckDiagrammeTest, TheLabelAsksForThemOnThePlayersShipWithLabelFlagThree)
{
    MarkierteSchiffe() = 1;
    struct Fall
    {
        std::uint8_t bSpieler, bAnzeige3;
        int lEcken;
    };
    // Only the player's ship with label flag three set asks for a corner. Note that the call
    // passes a5 before a4.
    for (const Fall f : {Fall{1, 1, 1}, Fall{0, 1, 0}, Fall{1, 0, 0}})
    {
        Ecken() = 0;
        schiff->bSpielerMbl = f.bSpieler;
        std::uint8_t gezeigt = 1, hervor = 0, a1 = 0, a2 = 0, a3 = f.bAnzeige3, a4 = 0, a5 = 0, e = 0;
        schiff->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e);
        EXPECT_EQ(Ecken(), f.lEcken) << "player " << int(f.bSpieler) << ", flag 3 " << int(f.bAnzeige3);
    }
}

// What the display list holds: type, text and first point of each primitive.
std::vector<std::tuple<int, std::string, double, double>> Aufnahme(const TafelArea& a)
{
    // Lines up each primitive's type, text and first point, with an empty text and 0, 0 where
    // these are missing.
    std::vector<std::tuple<int, std::string, double, double>> v;
    for (const CXZnObjekt* o : a.Objekte())
        v.emplace_back(o->lTyp, o->pText != nullptr ? o->pText->Std() : std::string(),
                       o->pPunkt1 != nullptr ? o->pPunkt1->dX : 0.0, o->pPunkt1 != nullptr ? o->pPunkt1->dY : 0.0);
    return v;
}

TEST(CXAreaMblEckDiagrammeBildTest, PlantAtTheCornerAndEngine135PixelsBelow)
{
    TafelArea a;
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->pKraftWerk, nullptr);
    ASSERT_NE(s->pTreibWerk, nullptr);
    a.area.pkBildGroesse = CXPunkt(1600.0, 1200.0);
    a.area.pObjekte->lEreignisZaehler[0] = 1;
    // With one corner already taken, the request lands at the top right: x = 1600 − 77 − 309 =
    // 1214, y = 77.
    a.area.pObjekte->lEreignisZaehler[2] = 1; // the top right corner is next
    const double x = 1600.0 - 77.0 - 309.0, y = 77.0;

    // The expected list comes from drawing the plant's row at the corner and the engine's row 135
    // below it by hand. The area is cleared before the real call, and that call must produce the
    // same primitives in the same order.
    s->pKraftWerk->StatusZeile(CXPunkt(x, y), 38, 98.0, CXString("^F"));
    s->pTreibWerk->StatusZeile(CXPunkt(x, y + 135.0), 38, 81.0, CXString("^F"));
    const auto erwartet = Aufnahme(a);
    ASSERT_FALSE(erwartet.empty());
    a.Leere();

    s->ZeichneEckDiagramme();
    EXPECT_EQ(Aufnahme(a), erwartet);
}

} // namespace
