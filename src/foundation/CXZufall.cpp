/*
 * Keeps a ring of pseudo-random values. Construction seeds the C runtime generator, from the clock
 * or from a given seed, and fills a deque with lAnzahl values. Each value is CrtRand scaled by
 * 100/32767. Every draw method reads through Naechster, which rotates the ring, so without
 * Erneuere the same lAnzahl values repeat in order.
 */
#include "foundation/CXZufall.h"

#include "platform/CrtRand.h"

#include <climits>
#include <cmath>
#include <ctime>

namespace
{
double FrischerWert() { return CrtRand() / 32767.0 * 100.0; }

// floor(v) as an int, saturated at the int range (NaN gives 0).
int GanzBoden(double v)
{
    const double f = std::floor(v);
    if (std::isnan(f))
        return 0;
    if (f <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (f >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(f);
}
} // namespace

CXZufall::CXZufall() { Starte(SaatAusZeit(static_cast<std::int64_t>(std::time(nullptr)))); }

CXZufall::CXZufall(std::uint32_t saat) { Starte(saat); }

CXZufall::~CXZufall() { Leere(); }

void CXZufall::Starte(std::uint32_t saat)
{
    pWerte.reset();
    lAnzahl = 2400;
    ulSaat = saat;
    // Seeding before Fuelle makes the ring a fixed function of the seed.
    CrtSrand(ulSaat);
    Fuelle();
}

std::uint32_t CXZufall::SaatAusZeit(std::int64_t t)
{
    // Example: t = 100000 gives t² = 1e10, whose low 32 bits are 1410065408.
    const double quadrat = std::pow(static_cast<double>(t), 2.0);
    // 2^63: beyond it (from the year 2262 on) the square no longer fits a
    // signed 64-bit integer; reduce it modulo 2^64 instead.
    constexpr double zwei63 = 9223372036854775808.0;
    constexpr double zwei64 = 18446744073709551616.0;
    if (!(quadrat < zwei63))
    {
        if (std::isnan(quadrat) || std::isinf(quadrat))
            return 0u;
        const double rest = std::fmod(quadrat, zwei64);
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(rest));
    }
    const std::int64_t ganz = static_cast<std::int64_t>(quadrat);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ganz));
}

void CXZufall::Leere() { pWerte.reset(); }

void CXZufall::Fuelle()
{
    Leere();
    pWerte = std::make_unique<std::deque<double>>();
    for (std::int32_t i = 0; i < lAnzahl; ++i)
        pWerte->push_back(FrischerWert());
}

double CXZufall::Naechster()
{
    if (!pWerte || pWerte->empty())
        return 0.0;
    const double v = pWerte->front();
    pWerte->pop_front();
    // The drawn value goes to the back, so Erneuere called right after a draw replaces exactly
    // that value.
    pWerte->push_back(v);
    return v;
}

int CXZufall::NaechsterGanz() { return GanzBoden(Naechster()); }

int CXZufall::GanzZahl(const int& min, const int& spanne)
{
    const double v = Naechster();
    // Example: min 10, spanne 20 and v 50 give 20 * 50 / 100 + 10 = 20.
    return GanzBoden(static_cast<double>(spanne) * v / 100.0 + static_cast<double>(min));
}

double CXZufall::WertGanz(const int& min, const int& spanne)
{
    const double v = Naechster();
    return v * static_cast<double>(spanne) / 100.0 + static_cast<double>(min);
}

double CXZufall::Wert(const double& min, const double& spanne)
{
    const double v = Naechster();
    return v * spanne / 100.0 + min;
}

void CXZufall::Erneuere()
{
    // Without a ring nothing happens; an empty ring gains one value.
    if (!pWerte)
        return;
    if (!pWerte->empty())
        pWerte->pop_back();
    pWerte->push_back(FrischerWert());
}
