#include "platform/Zeitgeber.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(Zeitgeber, PositiveAndMonotonic)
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

TEST(Zeitgeber, MeasuresMilliseconds)
{
    const double a = ZeitMs();
    const std::uint32_t ga = ZeitMsGanz();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double d = ZeitMs() - a;
    EXPECT_GE(d, 19.0);
    EXPECT_LT(d, 2000.0);
    EXPECT_GE(ZeitMsGanz() - ga, 19u);
}
