#pragma once
// Monotonic time source of the frame clock and every stopwatch.

#include <cstdint>

// Counter ticks per second (the counter runs in nanoseconds).
std::int64_t ZaehlerFrequenz();
// Counter reading: monotonic, always greater than 0.
std::int64_t ZaehlerStand();
// The counter in milliseconds: monotonic, always greater than 0.
double ZeitMs();
// Whole milliseconds of the same clock, wrapping at 2^32 like a multimedia timer.
std::uint32_t ZeitMsGanz();
