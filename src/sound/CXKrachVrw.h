#pragma once
// Named sound set (the effects; the music set builds on it). Sounds are played
// by name; a name that is not registered plays nothing.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <vector>

// Program-wide switches that allow sound effects and music.
extern std::uint8_t gbKrachErlaubt;
extern std::uint8_t gbMusikErlaubt;

class CXKrachVrw : public CXObjekt
{
public:
    CXKrachVrw();
    ~CXKrachVrw() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // One registered sound: its name, kind, volume and state.
    struct Eintrag
    {
        CXString sName;
        std::int32_t lArt = 0;
        std::int32_t lLautstaerke = 100;
        std::int32_t lVorgabeLautstaerke = 100;
        std::uint8_t bAktiv = 0;
        std::uint8_t bSpielt = 0;
    };

    // Registers a name (no sound file behind it is loaded here).
    void Registriere(const CXString& sName, const int& lArt);
    // Plays the named sound from its start (on) or stops it (off); an
    // unregistered name plays nothing. False for an unregistered name.
    bool Spiele(const CXString& sName, const bool& an);
    void StoppeAlle(const bool& nurArt1, const bool& aktivLoeschen);
    // One queue step: restarts active entries that stopped.
    void SchrittWarteschlange();
    // Negative: each entry's default volume; above 100: 100.
    void SetzeLautstaerkeAlle(const int& lVolumen);
    Eintrag* Finde(const CXString& sName);

    std::uint8_t bAn = 1;
    std::uint8_t bAllesGeladen = 0;
    std::vector<Eintrag> vEintraege;
};
