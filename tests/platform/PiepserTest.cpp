#include "platform/Piepser.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Ton
{
    int frequenz, ms;
    bool nachricht;
};
std::vector<Ton> gToene;
void Merke(int f, int ms, bool n) { gToene.push_back({f, ms, n}); }
}

TEST(PiepserTest, HookReceivesEveryCallAndCountersCount)
{
    gToene.clear();
    const long piepe = PiepZaehler();
    const long nachrichten = NachrichtenPiepZaehler();
    PiepHaken alt = SetzePiepHaken(Merke);
    Beep(880, 333);
    Beep(440, 500);
    NachrichtenPiep();
    Beep(-5, 0); // counted and handed on even when it would sound nothing
    EXPECT_EQ(SetzePiepHaken(alt), Merke);
    ASSERT_EQ(gToene.size(), 4u);
    EXPECT_EQ(gToene[0].frequenz, 880);
    EXPECT_EQ(gToene[0].ms, 333);
    EXPECT_FALSE(gToene[0].nachricht);
    EXPECT_TRUE(gToene[2].nachricht);
    EXPECT_EQ(PiepZaehler(), piepe + 3);
    EXPECT_EQ(NachrichtenPiepZaehler(), nachrichten + 1);
}

// Real output: with a null or missing audio device the calls still return
// (the wait for a tone is bounded by its length); tones outside the audible
// range or without length never reach the output.
TEST(PiepserTest, SoundsWithoutHangingOrCrashing)
{
    const long ausgaben = TonAusgabeZaehler();
    const long piepe = PiepZaehler();
    Beep(20, 1000); // below the audible range: nothing sounds
    Beep(40000, 1000); // above it
    Beep(1000, -3);
    Beep(1000, 0);
    EXPECT_EQ(TonAusgabeZaehler(), ausgaben);
    Beep(440, 40);
    NachrichtenPiep();
    EXPECT_EQ(TonAusgabeZaehler(), ausgaben + 2);
    EXPECT_EQ(PiepZaehler(), piepe + 5);
}

TEST(PiepserTest, BackgroundBeepIsCountedAndHandedToTheHook)
{
    gToene.clear();
    const long piepe = PiepZaehler();
    PiepHaken alt = SetzePiepHaken(Merke);
    BeepOhneWarten(440, 500);
    SetzePiepHaken(alt);
    ASSERT_EQ(gToene.size(), 1u);
    EXPECT_EQ(gToene[0].frequenz, 440);
    EXPECT_EQ(gToene[0].ms, 500);
    EXPECT_FALSE(gToene[0].nachricht);
    EXPECT_EQ(PiepZaehler(), piepe + 1);
}

// Real output: a second tone replaces the first; tones outside the range sound
// nothing but are counted.
TEST(PiepserTest, BackgroundBeepPlaysWithoutAHook)
{
    const long piepe = PiepZaehler();
    BeepOhneWarten(440, 60);
    BeepOhneWarten(660, 60);
    BeepOhneWarten(20, 60);
    BeepOhneWarten(440, 0);
    EXPECT_EQ(PiepZaehler(), piepe + 4);
}
