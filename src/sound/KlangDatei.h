#pragma once
// Reading a sound file into a buffer for the sound sets.

#include "foundation/CXString.h"

namespace sf
{
class SoundBuffer;
}

// Whether the audio library has a device. Tried once, on the first call;
// without one a single line says so and the answer stays false.
bool TonGeraetVorhanden();

// The file can be opened and there is an audio device to load it for.
bool KlangDateiLadbar(const CXString& pfad);

// Decodes the whole file into the buffer. A file that cannot be opened gives
// false without a message; the library reports files it cannot decode.
// Without an audio device every load fails.
bool LadeKlangDatei(sf::SoundBuffer& puffer, const CXString& pfad);
