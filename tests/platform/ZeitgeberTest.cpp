#include "platform/Zeitgeber.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(ZeitgeberTest, PositiveAndMonotonic)
{
    EXPECT_EQ(ZaehlerFrequenz(), 1000000000);
    double vorher = ZeitMs();
    EXPECT_GT(vorher, 0.0);
    EXPECT_GT(ZaehlerStand(), 0);
    for (int i = 0; i < 1000; ++i)
    {
        const double jetzt = ZeitMs();
        EXPECT_GE(jetzt, vorher);
        vorher = jetzt;
    }
}

// The clock counts milliseconds: a wait of 20 ms shows as at least 19, and
// never as more than the library's own clock measured around it.
TEST(ZeitgeberTest, MeasuresMilliseconds)
{
    const auto aussenAnfang = std::chrono::steady_clock::now();
    const double a = ZeitMs();
    const std::uint32_t ga = ZeitMsGanz();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double d = ZeitMs() - a;
    const std::uint32_t dGanz = ZeitMsGanz() - ga;
    const double aussen =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - aussenAnfang).count();
    EXPECT_GE(d, 19.0);
    EXPECT_LE(d, aussen + 1.0);
    EXPECT_GE(dGanz, 19u);
    EXPECT_LE(dGanz, static_cast<std::uint32_t>(aussen) + 2u);
}
