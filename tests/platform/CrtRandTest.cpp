/*
 * Checks CrtRand and CrtSrand against a linear congruential formula: each call multiplies a 32-bit
 * state by 214013, adds 2531011 and returns bits 16 to 30, so every value lies in 0..CRT_RAND_MAX.
 * Most tests reseed the shared generator before reading it; the first reads it in a fresh
 * death-test child to see the state it starts with.
 */
#include "platform/CrtRand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace
{
// First values of the run-time sequence after srand(1).
constexpr int kFolgeSaat1[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
} // namespace

TEST(CrtRandTest, StartsWithStateOneInAFreshProcess)
{
    // The death-test child re-runs this program, so its generator is untouched.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, and the test passes only if all ten values matched,
    // signalled by exit code 0.
    EXPECT_EXIT(
        {
            bool gleich = true;
            for (int erwartet : kFolgeSaat1)
                gleich = gleich && CrtRand() == erwartet;
            std::exit(gleich ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(CrtRandTest, SeedOneGivesTheRunTimeSequence)
{
    // Seed 1 traced through the formula: 1 * 214013 + 2531011 = 2745024, shifted right by 16 gives
    // 41, the first listed value.
    CrtSrand(1);
    for (int erwartet : kFolgeSaat1)
        EXPECT_EQ(CrtRand(), erwartet);
}

TEST(CrtRandTest, ReseedingRepeatsTheSequence)
{
    CrtSrand(12345u);
    int erste[50];
    for (int& v : erste)
        v = CrtRand();
    CrtSrand(12345u);
    for (int v : erste)
        EXPECT_EQ(CrtRand(), v);
}

TEST(CrtRandTest, SeedZeroAndLargeSeedsFollowTheFormula)
{
    struct Fall
    {
        unsigned int saat;
    };
    // Zero, the all-ones seed and the top bit alone exercise the 32-bit wraparound of the
    // multiply.
    const Fall faelle[] = {{0u}, {0xFFFFFFFFu}, {0x80000000u}, {2531011u}};
    for (const Fall& f : faelle)
    {
        CrtSrand(f.saat);
        std::uint32_t zustand = f.saat;
        for (int i = 0; i < 5; ++i)
        {
            // Unsigned arithmetic wraps modulo 2^32, the same width as the generator's state.
            zustand = zustand * 214013u + 2531011u;
            EXPECT_EQ(CrtRand(), static_cast<int>((zustand >> 16) & 0x7FFF)) << f.saat;
        }
    }
    // srand(0): 0 * 214013 + 2531011 = 2531011, >> 16 = 38.
    CrtSrand(0);
    EXPECT_EQ(CrtRand(), 38);
}

TEST(CrtRandTest, ValuesStayInRangeAndReachBothEnds)
{
    CrtSrand(7);
    bool null = false, max = false;
    // The loop stops as soon as both 0 and CRT_RAND_MAX have appeared; two million draws is only
    // an upper bound.
    for (int i = 0; i < 2000000 && !(null && max); ++i)
    {
        const int v = CrtRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, CRT_RAND_MAX);
        null = null || v == 0;
        max = max || v == CRT_RAND_MAX;
    }
    EXPECT_TRUE(null);
    EXPECT_TRUE(max);
    EXPECT_EQ(CRT_RAND_MAX, 32767);
}
