#include "platform/Piepser.h"

#include <gtest/gtest.h>

#include <chrono>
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

TEST(Piepser, HookReceivesEveryCallAndCountersCount)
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

// Real output: with a null or missing audio device the calls still return,
// within the tone's length and a margin.
TEST(Piepser, SoundsWithoutHangingOrCrashing)
{
    const auto t0 = std::chrono::steady_clock::now();
    Beep(440, 40);
    Beep(20, 1000); // below the audible range: nothing sounds
    Beep(1000, -3);
    Beep(1000, 0);
    NachrichtenPiep();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(ms, 2000);
}

TEST(Piepser, BackgroundBeepIsCountedAndHandedToTheHook)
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
TEST(Piepser, BackgroundBeepPlaysWithoutAHook)
{
    const long piepe = PiepZaehler();
    BeepOhneWarten(440, 60);
    BeepOhneWarten(660, 60);
    BeepOhneWarten(20, 60);
    BeepOhneWarten(440, 0);
    EXPECT_EQ(PiepZaehler(), piepe + 4);
}
