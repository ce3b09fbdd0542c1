#pragma once
// Reading a sound file into a buffer for the sound sets.

#include "foundation/CXString.h"

namespace sf
{
class SoundBuffer;
}

// Decodes the whole file into the buffer. A file that cannot be opened gives
// false without a message; the library reports files it cannot decode.
bool LadeKlangDatei(sf::SoundBuffer& puffer, const CXString& pfad);
