#include "sound/KlangDatei.h"

#include "foundation/CXFile.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>

#include <cstdio>
#include <sstream>
#include <string>

namespace
{
// -1 not tried yet, 0 no audio device, 1 sounds can be made.
int glGeraet = -1;

// Makes one small buffer while the library's complaints go into a text: a
// missing device shows there. The buffer is gone before the text is read,
// so its clean-up messages count too.
bool PruefeGeraet()
{
    std::ostringstream text;
    std::streambuf* alt = sf::err().rdbuf(text.rdbuf());
    {
        const sf::Int16 stille[64] = {};
        sf::SoundBuffer probe;
        probe.loadFromSamples(stille, 64, 1, 22050);
    }
    sf::err().rdbuf(alt);
    const std::string s = text.str();
    return s.find("audio device") == std::string::npos && s.find("OpenAL") == std::string::npos;
}
} // namespace

bool TonGeraetVorhanden()
{
    if (glGeraet < 0)
    {
        glGeraet = PruefeGeraet() ? 1 : 0;
        if (glGeraet == 0)
            std::fprintf(stderr, "YphorinBS: kein Tonausgabegeraet gefunden, Klaenge werden uebersprungen.\n");
    }
    return glGeraet == 1;
}

bool KlangDateiLadbar(const CXString& pfad)
{
    // Missing files are normal (sets without their folder stay silent), so
    // they are sorted out before the library would complain about them.
    // Without an audio device no sound is made at all: every call of the
    // library would only report the missing device again.
    return DateiExistiert(pfad) && TonGeraetVorhanden();
}

bool LadeKlangDatei(sf::SoundBuffer& puffer, const CXString& pfad)
{
    return KlangDateiLadbar(pfad) && puffer.loadFromFile(pfad.Std());
}
