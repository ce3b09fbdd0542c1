/*
 * Tests mouse polling without a window. FakeEingabe supplies the button state, and a beep hook
 * records tone frequencies. Abfrage counts held polls per button: a release after at most six held
 * polls is a click, and seven held polls set the down flag. It also handles the wheel, inactivity
 * and the debug text.
 */
#include "foundation/CXMaus.h"

#include "platform/Piepser.h"
#include "support/FakeEingabe.h"

#include <SFML/Window/Mouse.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<int> gToene;
// Beep hook that records only each tone's frequency.
void MerkePiep(int frequenz, int, bool) { gToene.push_back(frequenz); }

struct CXMausTest : testing::Test
{
    FakeEingabe ein;
    CXMaus maus;
    PiepHaken alterHaken = nullptr;

    void SetUp() override
    {
        gToene.clear();
        // The previous hook is kept and restored in TearDown, so other tests beep as before.
        alterHaken = SetzePiepHaken(MerkePiep);
    }
    void TearDown() override { SetzePiepHaken(alterHaken); }

    // Holds the button for n polls, then releases it; returns the release poll's result.
    bool HalteUndLasseLos(int knopf, int n, bool debug = false)
    {
        ein.knoepfe.insert(knopf);
        for (int i = 0; i < n; ++i)
            maus.Abfrage(0, debug);
        ein.knoepfe.erase(knopf);
        return maus.Abfrage(0, debug);
    }
};
}

TEST_F(CXMausTest, ResetValues)
{
    maus.lTaste1 = 5;
    maus.dWeg = 3.0;
    maus.bAktiv = 0;
    maus.sText = "x";
    maus.Zuruecksetzen();
    EXPECT_EQ(maus.lTaste1, 0);
    EXPECT_EQ(maus.dWeg, 0.0);
    EXPECT_EQ(maus.bAktiv, 1);
    EXPECT_EQ(maus.lNachX, -1);
    EXPECT_EQ(maus.lVonY, -1);
    EXPECT_EQ(maus.pFenster, nullptr);
    EXPECT_TRUE(maus.sText.IsEmpty());
}

TEST_F(CXMausTest, ClickAfterAtMostSixFrames)
{
    struct Fall
    {
        int knopf;
        // Member pointers let a single loop check the counter, click flag and down flag of each of
        // the three buttons.
        std::int32_t CXMaus::*zaehler;
        std::uint8_t CXMaus::*klick;
        std::uint8_t CXMaus::*unten;
    } const faelle[] = {
        {sf::Mouse::Left, &CXMaus::lTaste1, &CXMaus::bKlick1, &CXMaus::bUnten1},
        {sf::Mouse::Right, &CXMaus::lTaste2, &CXMaus::bKlick2, &CXMaus::bUnten2},
        {sf::Mouse::Middle, &CXMaus::lTaste3, &CXMaus::bKlick3, &CXMaus::bUnten3},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "button " << f.knopf);
        maus.Zuruecksetzen();
        EXPECT_TRUE(HalteUndLasseLos(f.knopf, 6));
        EXPECT_EQ(maus.*f.klick, 1);
        // After a click the counter is -1 on the release poll and returns to 0 on the next poll.
        EXPECT_EQ(maus.*f.zaehler, -1);
        // The poll after: counter 0, no click, nothing happened.
        EXPECT_FALSE(maus.Abfrage(0, false));
        EXPECT_EQ(maus.*f.klick, 0);
        EXPECT_EQ(maus.*f.zaehler, 0);

        maus.Zuruecksetzen();
        ein.knoepfe.insert(f.knopf);
        for (int i = 1; i <= 7; ++i)
        {
            EXPECT_TRUE(maus.Abfrage(0, false));
            // Every held poll reports activity, but the down flag appears only on the seventh.
            EXPECT_EQ(maus.*f.unten, i >= 7 ? 1 : 0) << "poll " << i;
        }
        ein.knoepfe.clear();
        EXPECT_FALSE(maus.Abfrage(0, false)); // a long hold's release is no click
        EXPECT_EQ(maus.*f.klick, 0);
        EXPECT_EQ(maus.*f.unten, 0);
    }
}

TEST_F(CXMausTest, WheelMakesEveryPollAMove)
{
    maus.lRad = 2;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(maus.Abfrage(0, false));
        EXPECT_EQ(maus.bBewegt, 1);
        // A nonzero wheel value is not consumed by polling, so each poll stays a move until lRad
        // returns to 0.
        EXPECT_EQ(maus.lBewegtRad, 2);
    }
    maus.lRad = 0;
    EXPECT_FALSE(maus.Abfrage(0, false));
    EXPECT_EQ(maus.bBewegt, 0);
    EXPECT_EQ(maus.lBewegtRad, 0);
    EXPECT_EQ(maus.lNachX, 0); // no window: the position stays (0, 0)
}

TEST_F(CXMausTest, WheelAccumulatorSaturates)
{
    maus.lRad = 2147483647 - 1;
    maus.AddiereRad(5);
    // Adding clamps at the int32 limits instead of wrapping: 2147483646 + 5 gives 2147483647.
    EXPECT_EQ(maus.lRad, 2147483647);
    maus.lRad = -2147483647;
    maus.AddiereRad(-5);
    EXPECT_EQ(maus.lRad, -2147483647 - 1);
}

TEST_F(CXMausTest, InactiveMouseDoesNotPoll)
{
    maus.bAktiv = 0;
    ein.knoepfe.insert(sf::Mouse::Left);
    // An inactive mouse skips polling entirely, so the held button is never counted.
    EXPECT_FALSE(maus.Abfrage(0, false));
    EXPECT_EQ(maus.lTaste1, 0);
}

TEST_F(CXMausTest, DebugTextAndClickBeeps)
{
    HalteUndLasseLos(sf::Mouse::Right, 2, true);
    EXPECT_EQ(maus.sText, "Maus(0/0/0):  Button2::Klick Weg: 0");
    ASSERT_EQ(gToene.size(), 1u);
    // Only the click beeps, at frequency 500.
    EXPECT_EQ(gToene[0], 500);

    maus.Zuruecksetzen();
    ein.knoepfe.insert(sf::Mouse::Middle);
    maus.lRad = 1;
    for (int i = 0; i < 7; ++i)
        maus.Abfrage(0, true);
    EXPECT_EQ(maus.sText, "Maus(0/0/1):  Button3::Down+Move X: 0 Y: 0 Weg: 0");
    // A long hold with the wheel gives "Down+Move" text and no further beep, because it is not a
    // click.
    EXPECT_EQ(gToene.size(), 1u);

    // Without debug the text stays as it was and nothing beeps.
    ein.knoepfe.clear();
    maus.Abfrage(0, false);
    EXPECT_EQ(maus.sText, "Maus(0/0/1):  Button3::Down+Move X: 0 Y: 0 Weg: 0");
    EXPECT_EQ(gToene.size(), 1u);
}
