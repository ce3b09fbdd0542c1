#include "platform/Piepser.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <thread>
#include <vector>

namespace
{
long glPiepe = 0;
long glNachrichtenPiepe = 0;
long glTonAusgaben = 0;
PiepHaken gpHaken = nullptr;

// -1 not tried yet, 0 no audio device, 1 tones play.
int glTonGeraet = -1;

constexpr unsigned kRate = 44100;
constexpr int kLaengsterTonMs = 10000;

// While the first tone tries the audio device, the library's complaints go
// into a buffer instead of the terminal. Declared before the sound objects,
// it outlives them, so their clean-up messages are caught too.
class FehlerPuffer
{
public:
    explicit FehlerPuffer(bool aktiv) : alt(aktiv ? sf::err().rdbuf(text.rdbuf()) : nullptr) {}
    ~FehlerPuffer()
    {
        if (!alt)
            return;
        sf::err().rdbuf(alt);
        const bool fehler =
            text.str().find("audio device") != std::string::npos || text.str().find("OpenAL") != std::string::npos;
        glTonGeraet = fehler ? 0 : 1;
        if (fehler)
            std::fprintf(stderr, "YphorinBS: kein Tonausgabegeraet gefunden, Toene werden uebersprungen.\n");
    }
    FehlerPuffer(const FehlerPuffer&) = delete;
    FehlerPuffer& operator=(const FehlerPuffer&) = delete;

private:
    std::ostringstream text;
    std::streambuf* alt;
};

// The samples of a sine tone with short fades; empty for a length of 0.
std::vector<sf::Int16> SinusProben(int frequenz, int ms)
{
    if (ms > kLaengsterTonMs)
        ms = kLaengsterTonMs;
    const std::size_t n = static_cast<std::size_t>(kRate) * static_cast<std::size_t>(ms) / 1000;
    std::vector<sf::Int16> proben(n);
    const double w = 2.0 * 3.14159265358979323846 * frequenz / kRate;
    const std::size_t rampe = std::min<std::size_t>(n / 4, kRate / 200); // 5 ms fade against clicks
    for (std::size_t i = 0; i < n; ++i)
    {
        double a = 0.3;
        if (rampe > 0 && i < rampe)
            a *= static_cast<double>(i) / rampe;
        else if (rampe > 0 && n - i <= rampe)
            a *= static_cast<double>(n - i) / rampe;
        proben[i] = static_cast<sf::Int16>(a * 32767.0 * std::sin(w * static_cast<double>(i)));
    }
    return proben;
}

// Counts a tone output and gives its samples; empty when nothing is to play
// (no audio device, or a length of 0).
std::vector<sf::Int16> AusgabeProben(int frequenz, int ms)
{
    ++glTonAusgaben;
    if (glTonGeraet == 0)
        return {};
    return SinusProben(frequenz, ms);
}

// Counts a beep and hands it to the hook when one is set. True when the tone
// is to be played: no hook, and a frequency and length the system beep takes.
bool PiepAnnehmen(int frequenz, int ms)
{
    ++glPiepe;
    if (gpHaken)
    {
        gpHaken(frequenz, ms, false);
        return false;
    }
    return frequenz >= 37 && frequenz <= 32767 && ms > 0;
}

void SpieleSinus(int frequenz, int ms)
{
    const std::vector<sf::Int16> proben = AusgabeProben(frequenz, ms);
    if (proben.empty())
        return;
    FehlerPuffer puffer_fehler(glTonGeraet < 0);
    sf::SoundBuffer puffer;
    if (!puffer.loadFromSamples(proben.data(), proben.size(), 1, kRate))
        return;
    sf::Sound ton(puffer);
    ton.play();
    // Wait like the system beep does, but never longer than the tone plus a
    // margin: without an audio device the status may never say "playing".
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms + 250);
    while (ton.getStatus() == sf::Sound::Playing && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ton.stop();
}
}

void Beep(int frequenz, int ms)
{
    if (PiepAnnehmen(frequenz, ms))
        SpieleSinus(frequenz, ms);
}

void BeepOhneWarten(int frequenz, int ms)
{
    if (!PiepAnnehmen(frequenz, ms))
        return;
    const std::vector<sf::Int16> proben = AusgabeProben(frequenz, ms);
    if (proben.empty())
        return;
    // One tone at a time plays on in the background; a new one replaces it.
    // Both objects live to the end of the process on purpose: the audio
    // library must not tear them down during static destruction.
    FehlerPuffer puffer_fehler(glTonGeraet < 0);
    static sf::SoundBuffer* pPuffer = new sf::SoundBuffer;
    static sf::Sound* pTon = new sf::Sound;
    pTon->stop();
    if (!pPuffer->loadFromSamples(proben.data(), proben.size(), 1, kRate))
        return;
    pTon->setBuffer(*pPuffer);
    pTon->play();
}

void NachrichtenPiep()
{
    ++glNachrichtenPiepe;
    if (gpHaken)
    {
        gpHaken(0, 0, true);
        return;
    }
    SpieleSinus(660, 200);
}

long PiepZaehler() { return glPiepe; }

long NachrichtenPiepZaehler() { return glNachrichtenPiepe; }

long TonAusgabeZaehler() { return glTonAusgaben; }

PiepHaken SetzePiepHaken(PiepHaken haken)
{
    PiepHaken alt = gpHaken;
    gpHaken = haken;
    return alt;
}
