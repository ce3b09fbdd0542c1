#include "platform/CrtRand.h"

#include <cstdint>

namespace
{
// Linear congruential state, 32 bits, unsigned so that the wrap-around is
// defined.
std::uint32_t gulCrtZustand = 1u;
}

void CrtSrand(unsigned int seed) { gulCrtZustand = static_cast<std::uint32_t>(seed); }

int CrtRand()
{
    gulCrtZustand = gulCrtZustand * 214013u + 2531011u;
    return static_cast<int>((gulCrtZustand >> 16) & 0x7FFFu);
}
