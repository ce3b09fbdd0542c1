#pragma once
// One loaded sound of a sound set, found by its name. The buffer and the
// sound belong to the set's base lists.

#include "foundation/CXString.h"

#include <cstdint>

namespace sf
{
class SoundBuffer;
class Sound;
} // namespace sf

struct CXKlangEintrag
{
    CXString sName;
    CXString sEndung;
    sf::SoundBuffer* pPuffer = nullptr;
    sf::Sound* pKlang = nullptr;
    // Starting the sound marks it active.
    std::uint8_t bWiederholen = 0;
    // The queue step restarts an active queued sound that has stopped.
    std::uint8_t bAktiv = 0;
    std::uint8_t bArt = 0;
    double dLautstaerkeVorgabe = 100.0;
    double dLautstaerke = 100.0;
    double dTonhoeheVorgabe = 1.0;
    double dTonhoehe = 1.0;
};
