#pragma once
// Owner of the audio library's sound buffers and sounds. Derived sound sets
// create them and hand them over here; only GibAllesFrei deletes them, every
// other holder keeps plain pointers.

#include "foundation/CXObjekt.h"

#include <list>

namespace sf
{
class SoundBuffer;
class Sound;
} // namespace sf

class CXKrach : public CXObjekt
{
public:
    CXKrach();
    ~CXKrach() override;
    CXKrach(const CXKrach&) = delete;
    CXKrach& operator=(const CXKrach&) = delete;

    // Deletes every buffer, then every sound, and empties both lists.
    void GibAllesFrei();
    // Take over a buffer or a sound; null is ignored.
    void FuegePufferHinzu(sf::SoundBuffer* puffer);
    void FuegeKlangHinzu(sf::Sound* klang);

    std::list<sf::SoundBuffer*> Puffer;
    std::list<sf::Sound*> Klaenge;
};
