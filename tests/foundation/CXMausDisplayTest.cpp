// The mouse on a real window: position polls, moves, drags and the pointer
// setters, with the input source replaced by the test.

#include "foundation/CXMaus.h"

#include "foundation/CXPkt.h"
#include "support/FakeEingabe.h"
#include "support/TestAnzeige.h"

#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/Window.hpp>
#include <gtest/gtest.h>

#include <utility>

namespace
{
struct CXMausDisplayTest : testing::Test
{
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        fenster.create(sf::VideoMode(200, 100), "maus", sf::Style::None);
    }
    sf::Window fenster;
};
}

TEST_F(CXMausDisplayTest, MousePositionAndMoves)
{
    FakeEingabe ein;
    CXMaus maus;
    maus.pFenster = &fenster;
    ein.x = 50;
    ein.y = 40;
    // The first poll takes the previous position equal to the current one.
    EXPECT_FALSE(maus.Abfrage(0, false));
    EXPECT_EQ(maus.lPosX, 50);
    EXPECT_EQ(maus.lAltX, 50);
    EXPECT_EQ(maus.bBewegt, 0);
    EXPECT_EQ(maus.lNachX, 50);
    EXPECT_EQ(maus.lVonY, 40);

    ein.x = 53;
    ein.y = 44;
    EXPECT_TRUE(maus.Abfrage(0, false));
    EXPECT_EQ(maus.bBewegt, 1);
    EXPECT_EQ(maus.lDx, 3);
    EXPECT_EQ(maus.lDy, 4);
    EXPECT_EQ(maus.lBewegtDx, 3);
    EXPECT_EQ(maus.lVonX, 50);
    EXPECT_EQ(maus.lNachY, 44);
    EXPECT_DOUBLE_EQ(maus.dWeg, 5.0);

    // Standing still: no activity, the move values return to 0.
    EXPECT_FALSE(maus.Abfrage(0, false));
    EXPECT_EQ(maus.lBewegtDx, 0);
    EXPECT_EQ(maus.lVonX, 53);

    // A drag: a button held for more than six frames while moving.
    ein.knoepfe.insert(sf::Mouse::Left);
    for (int i = 0; i < 7; ++i)
        maus.Abfrage(0, false);
    ein.x = 60;
    EXPECT_TRUE(maus.Abfrage(0, false));
    EXPECT_EQ(maus.bZiehen1, 1);
    EXPECT_EQ(maus.bZiehen2, 0);
    EXPECT_DOUBLE_EQ(maus.dWeg, 12.0);

    // While the stored previous position is (0, 0) no poll reports a move.
    maus.Zuruecksetzen();
    maus.pFenster = &fenster;
    ein.knoepfe.clear();
    ein.x = 0;
    ein.y = 0;
    maus.Abfrage(0, false);
    ein.x = 30;
    EXPECT_FALSE(maus.Abfrage(0, false));
    EXPECT_EQ(maus.lPosX, 30);
    EXPECT_EQ(maus.bBewegt, 0);

    maus.ZeigeZeiger(false);
    EXPECT_EQ(maus.bZeigerSichtbar, 0);
    maus.ZeigeZeiger(true);
    EXPECT_EQ(maus.bZeigerSichtbar, 1);
}

TEST_F(CXMausDisplayTest, MouseSettersMoveThePointer)
{
    FakeEingabe ein;
    CXMaus maus;
    maus.SetzePosition(12, 34);
    maus.SetzePositionPkt(CXPkt(7.6, 8.2));
    ASSERT_EQ(ein.bewegungen.size(), 2u);
    EXPECT_EQ(ein.bewegungen[0], std::make_pair(12, 34));
    EXPECT_EQ(ein.bewegungen[1], std::make_pair(8, 8));
}
