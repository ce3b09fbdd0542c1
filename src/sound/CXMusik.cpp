/*
 * Plays and stores piano or sine note samples. The constructor first fills a 37-entry frequency
 * table and then loads the A, the chime and every note through LadeToene. Each note buffer goes
 * into the base list even when it stays empty, but a null sound is ignored, so the sound list is
 * shorter than 37 whenever a note fails.
 */
#include "sound/CXMusik.h"

#include "sound/KlangDatei.h"

#include "foundation/Konstanten.h"

#include <cmath>

namespace
{
const char* const kszNotenNamen[12] = {"A", "Bb", "B", "C", "Cis", "D", "Dis", "E", "F", "Fis", "G", "Gis"};
}

CXMusik::CXMusik()
{
    BaueTonTabelle();
    LadeToene("Klavier");
}

CXMusik::~CXMusik()
{
    TonTabelle.clear();
    TonTabelle.shrink_to_fit();
}

CXString CXMusik::TonName(int n)
{
    if (n < 0 || n >= klAnzahlToene)
        return CXString();
    if (n == 36)
        return CXString("A4");
    // Example: n = 15 gives 15 % 12 = 3, which is "C", and the mark 2, so "C2".
    CXString name(kszNotenNamen[n % 12]);
    if (n >= 24)
        name += '3';
    else if (n >= 12)
        name += '2';
    return name;
}

void CXMusik::BaueTonTabelle()
{
    sKlassenName = "CXMusik";
    bToeneBereit = 1;
    bKlavier = 1;
    TonTabelle.clear();
    for (int n = 0; n < klAnzahlToene; ++n)
        TonTabelle.push_back(static_cast<float>(880.0 * std::pow(2.0, n / 12.0)));
}

void CXMusik::LadeToene(const CXString& instrument)
{
    bKlavier = instrument == CXString("Klavier") ? 1 : 0;
    bSinus = bKlavier ? 0 : 1;
    const CXString ordner = gsOrdnerKlang + "/_XTon/";
    const CXString sinusA = ordner + "ASin1000.ogg";

    // The sine A is tried only for instruments other than Klavier, so a missing piano A ends
    // loading.
    bool geladen = bKlavier && LadeKlangDatei(PufferA, ordner + "AKlv1000.ogg");
    if (!geladen && bSinus)
        geladen = LadeKlangDatei(PufferA, sinusA);
    if (!geladen)
    {
        bToeneBereit = 0;
        return;
    }
    KlangA.setBuffer(PufferA);
    KlangA.play();
    if (LadeKlangDatei(PufferDiingg, ordner + "Diingg1.ogg"))
        KlangDiingg.setBuffer(PufferDiingg);

    // After an earlier failed call leaves the flag 0, only the A and the chime load.
    if (bToeneBereit != 1)
        return;
    for (int n = 0; n < klAnzahlToene; ++n)
    {
        auto* puffer = new sf::SoundBuffer();
        sf::Sound* klang = nullptr;
        const CXString name = TonName(n);
        bool eigen = bKlavier && LadeKlangDatei(*puffer, ordner + name + "Klv1000.ogg");
        if (!eigen && bSinus)
            eigen = LadeKlangDatei(*puffer, ordner + name + "Sin1000.ogg");
        if (eigen)
            klang = new sf::Sound(*puffer);
        else if (n >= 1 && LadeKlangDatei(*puffer, sinusA))
        {
            // The sine A, raised to the note's height.
            klang = new sf::Sound(*puffer);
            klang->setPitch(TonTabelle[static_cast<std::size_t>(n)] / TonTabelle[0]);
        }
        FuegePufferHinzu(puffer);
        FuegeKlangHinzu(klang);
    }
}
