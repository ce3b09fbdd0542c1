#include "sound/CXKrach.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

CXKrach::CXKrach() { sKlassenName = "CXKrach"; }

CXKrach::~CXKrach() { GibAllesFrei(); }

void CXKrach::GibAllesFrei()
{
    // A deleted buffer detaches itself from the sounds that still use it.
    for (sf::SoundBuffer* puffer : Puffer)
        delete puffer;
    Puffer.clear();
    for (sf::Sound* klang : Klaenge)
        delete klang;
    Klaenge.clear();
}

void CXKrach::FuegePufferHinzu(sf::SoundBuffer* puffer)
{
    if (puffer)
        Puffer.push_back(puffer);
}

void CXKrach::FuegeKlangHinzu(sf::Sound* klang)
{
    if (klang)
        Klaenge.push_back(klang);
}
