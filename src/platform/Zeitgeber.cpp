/*
 * Counts nanoseconds of the steady clock from an origin fixed on first use, and gives the same
 * count as milliseconds, both as a double and as a wrapping 32-bit whole number.
 */
#include "platform/Zeitgeber.h"

#include <chrono>

namespace
{
// The origin lies one second before the first reading, so every reading is positive.
std::chrono::steady_clock::time_point Ursprung()
{
    static const std::chrono::steady_clock::time_point t = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    return t;
}
}

std::int64_t ZaehlerFrequenz() { return 1000000000; }

std::int64_t ZaehlerStand()
{
    const auto t0 = Ursprung();
    const auto d = std::chrono::steady_clock::now() - t0;
    const std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
    return ns > 0 ? ns : 1;
}

double ZeitMs() { return static_cast<double>(ZaehlerStand()) / 1.0e6; }

// The division truncates to whole milliseconds; keeping only the low 32 bits makes the value wrap
// after 2^32 ms, about 49.7 days.
std::uint32_t ZeitMsGanz() { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ZaehlerStand() / 1000000)); }
