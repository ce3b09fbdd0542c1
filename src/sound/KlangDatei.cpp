#include "sound/KlangDatei.h"

#include "foundation/CXFile.h"

#include <SFML/Audio/SoundBuffer.hpp>

bool LadeKlangDatei(sf::SoundBuffer& puffer, const CXString& pfad)
{
    // Missing files are normal (sets without their folder stay silent), so
    // they are sorted out before the library would complain about them.
    if (!DateiExistiert(pfad))
        return false;
    return puffer.loadFromFile(pfad.Std());
}
