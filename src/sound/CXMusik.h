#pragma once
// The note player: 37 notes, three octaves upward from A (880 Hz) and the A
// above them, read as piano or sine samples from the folder _XTon of the
// sound folder. A missing note sounds as the sine A at the note's height.
// Loading plays the first A once; nothing else plays the notes.

#include "sound/CXKrachVrw.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <cstdint>
#include <vector>

class CXMusik : public CXKrachVrw
{
public:
    static constexpr int klAnzahlToene = 37;

    // Builds the tone table and loads the piano notes.
    CXMusik();
    ~CXMusik() override;

    // Sets the class tag, the flags and the frequency of every note.
    void BaueTonTabelle();
    // "Klavier" (exactly) loads the piano samples, any other name the sine
    // samples.
    void LadeToene(const CXString& instrument);

    // Name of note n with its octave mark ("A", "Cis2", "A4"); empty outside
    // 0..36.
    static CXString TonName(int n);

    // Declared in this order so that they are destroyed chime first.
    sf::SoundBuffer PufferA;
    sf::Sound KlangA;
    sf::SoundBuffer PufferDiingg;
    sf::Sound KlangDiingg;
    std::uint8_t bToeneBereit = 0;
    std::uint8_t bSinus = 0;
    std::uint8_t bKlavier = 0;
    std::vector<float> TonTabelle;
};
