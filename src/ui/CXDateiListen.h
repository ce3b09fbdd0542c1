#pragma once
// The file lists behind the main menu's load, level and save entries: the
// rows of the save games and of the level files, the file name of the row
// under the pointer and the name typed into the save panel. The file names
// are kept beside the shown rows, so a name that holds the list's cell
// separator still selects its own file.

#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <list>

class CXHauptMenue;
class CXBedienung;

class CXDateiListen
{
public:
    // One folder's reading: the row texts and, in the same order, the bare
    // file names.
    struct Zeilen
    {
        std::list<CXString*> lstZeilen;
        std::list<CXString> lstNamen;
    };

    explicit CXDateiListen(CXHauptMenue* pHauptMenue = nullptr);
    CXDateiListen(const CXDateiListen&) = delete;
    CXDateiListen& operator=(const CXDateiListen&) = delete;
    virtual ~CXDateiListen();

    // Reads both folders into new row lists.
    void BaueDateiListen();
    // The rows of the files "<ordner>/*.<art>", numbered from 1 in the
    // listing's order; null when none matches. The caller owns the result.
    static Zeilen* LiesDateiZeilen(const CXString& sOrdner, const CXString& sArt);
    // Deletes both row lists.
    void LoescheDateiListen();
    // Title, names, numbers, scroll position and flags back to their
    // defaults; the rows stay.
    void SetzeDateiListenZurueck();
    // The save-game list (kind "Sve") or the level list ("Lvl") at a place;
    // takes the name of the row under the pointer.
    void ZeigeDateiListe(const CXPunkt& pkOben, const CXString& sTitel, CXBedienung* pBefehle, const CXString& sArt);
    // The save panel with its name input and its button.
    void ZeigeSpeicherFeld(const CXPunkt& pkOben, const CXString& sTitel, CXBedienung* pBefehle);
    // Saves the game under the typed name.
    void SpeichereUnterName();
    // The folder the level list reads: the current group's language folder.
    CXString GibLevelOrdner() const;

    Zeilen* plSpielstaende = nullptr;
    Zeilen* plLevels = nullptr;
    CXHauptMenue* pHauptMenue = nullptr;
    CXString sTitel;
    CXString sGewaehlt;
    CXString sSpeicherName;
    int lSpielstandZahl = 0;
    int lLevelZahl = 0;
    int lErsteZeile = 0;
    std::uint8_t bZeileGewaehlt = 0;
    std::uint8_t bEingabeUeber = 0;
    std::uint8_t bEingabeAktiv = 0;
    std::uint8_t bSpeichernUeber = 0;
    // The folder the level rows were read from.
    CXString sLevelOrdner;

    // Clears the four flags together.
    void LoescheFlaggen() { bZeileGewaehlt = bEingabeUeber = bEingabeAktiv = bSpeichernUeber = 0; }
};
