#pragma once
// The player profile: eighteen skill categories, a record per level with the
// best points and how often it was won, the player's name and form of
// address, what the high-score service last reported, the bonus counter of
// the running level and the score blocks of levels 1 to 10. Its defaults ask
// the high-score service once whether it answers (bOnline).
//
// The parts that read the world (scoring step, level end, best values,
// result sheets and panel) live beside the world in src/world/main.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "profile/LevelWertung.h"
#include "profile/SpielerKategorie.h"
#include "profile/SpielerLevel.h"

#include <cstdint>
#include <list>

class CXAreaBoj;
class CXAreaMbl;
class CXYphorinArea;
class CXYphorinHighScore;
class CXYphorinWelt;

class CXSpieler : public CXObjekt
{
public:
    static constexpr int klKategorien = 18;
    static constexpr int klLevel = 31;
    static constexpr int klWertungen = 8;
    static constexpr int klWertungenKurz = 2;
    // Category indices that the learning itself moves.
    static constexpr int klErfolg = 13;
    static constexpr int klVersagen = 14;
    static constexpr int klErfahrung = 15;
    static constexpr int klGesamt = 17;
    // Entries of the ranking the level end shows.
    static constexpr int klRanglistenPlaetze = 9;

    // Class factory: the defaults, names "." and ".".
    CXSpieler();
    // CXSpielerInWelt: the profile of a world with its form of address and
    // player name.
    CXSpieler(CXYphorinWelt* pWelt, const CXString& sAnrede, const CXString& sName);
    ~CXSpieler() override;
    CXSpieler(const CXSpieler&) = delete;
    CXSpieler& operator=(const CXSpieler&) = delete;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // The defaults; the on-line test sets bOnline.
    void SetzeVorgaben();
    // Empties and deletes the three object lists.
    void LeereListen();
    // Sets the answer flag; clearing it marks condition kind 31 of the
    // active field's level-finished list as met.
    void SetzeAntwortFlag(const std::uint8_t& wert);

    // Skill learning: one result for a category (0-17) with a score.
    void LerneDazu(const int& lKategorie, const int& lPunkte);
    // The level end: records a won level, uploads it when on-line and shows
    // the ranking.
    void BeendeLevel(const std::uint8_t& bErfolg);
    // Fetches the best values from the service and synchronises; the result
    // of GleicheAb when on-line, else 0.
    int HoleBestwerte();
    // Synchronises the level records with the player's entry on the
    // service; nonzero when the current level holds points there.
    int GleicheAb();

    // Scoring: the per-frame step of the player's ship (null once the level
    // is lost).
    void BewerteLevel(CXAreaMbl* pMbl, const int& lLevelNr);
    // The score function of level 1-10: the terms and the score into the
    // level's block; a negative frame count clears the sum and is returned.
    int WerteLevel(const int& lLevelNr, const double& dTank, const int& lFrames, const int& lStrecke);
    int WerteLevel01(const double& dTank, const int& lFrames, const int& lStrecke);
    int WerteLevel02(const double& dTank, const int& lFrames, const int& lStrecke);
    int WerteLevel03(const double& dTank, const int& lFrames, const int& lStrecke);
    int WerteLevel04(const double& dTank, const int& lFrames, const int& lStrecke);
    int WerteLevel05(const double& dTank, const int& lFrames, const int& lStrecke);
    int WerteLevel06(const double& dTank, const int& lFrames, const int& lStrecke);
    int WerteLevel07(const double& dTank, const int& lFrames, const int& lStrecke);
    int WerteLevel08(const double& dTank, const int& lFrames, const int& lStrecke);
    int WerteLevel09(const double& dTank, const int& lFrames, const int& lStrecke);
    int WerteLevel10(const double& dTank, const int& lFrames, const int& lStrecke);
    // Resets the block of level 1-5 and the bonus; a nonzero best replaces
    // the level record's best points.
    void SetzeLevelBlockZurueck01(const int& lBest);
    void SetzeLevelBlockZurueck02(const int& lBest);
    void SetzeLevelBlockZurueck03(const int& lBest);
    void SetzeLevelBlockZurueck04(const int& lBest);
    void SetzeLevelBlockZurueck05(const int& lBest);
    // Resets all ten blocks, the bonus and, in level group +-1 (or without a
    // world), the level records and the last score.
    void SetzeWertungZurueck();
    // The level's sum (0 for a level without a block).
    int GibPunktSumme(const int& lLevelNr) const;

    // Result sheets of levels 1-10: first line at the position; returns the
    // position below the sheet.
    CXPunkt ZeichneLevelBlatt(const int& lLevelNr, const CXPunkt& pos);
    CXPunkt ZeichneLevelBlatt01(const CXPunkt& pos);
    CXPunkt ZeichneLevelBlatt02(const CXPunkt& pos);
    CXPunkt ZeichneLevelBlatt03(const CXPunkt& pos);
    CXPunkt ZeichneLevelBlatt04(const CXPunkt& pos);
    CXPunkt ZeichneLevelBlatt05(const CXPunkt& pos);
    CXPunkt ZeichneLevelBlatt06(const CXPunkt& pos);
    CXPunkt ZeichneLevelBlatt07(const CXPunkt& pos);
    CXPunkt ZeichneLevelBlatt08(const CXPunkt& pos);
    CXPunkt ZeichneLevelBlatt09(const CXPunkt& pos);
    CXPunkt ZeichneLevelBlatt10(const CXPunkt& pos);
    // The result panel at the top left; returns the position below it.
    CXPunkt ZeichneErgebnisTafel(CXAreaMbl* pMbl);
    // The result message after the level end, from start downwards.
    CXPunkt MeldeLevelErgebnis(const std::uint8_t& bErfolg, const int& lLevelNr, CXPunkt pkStart);

    CXYphorinWelt* pWelt = nullptr;
    // Held from a request to the service until the next upload attempt.
    CXYphorinHighScore* pHighScore = nullptr;
    // No part of the program fills these; kept empty (null).
    std::list<CXObjekt*>* pListe1 = nullptr;
    std::list<CXObjekt*>* pListe2 = nullptr;
    std::list<CXObjekt*>* pListe3 = nullptr;
    SpielerKategorie aKategorie[klKategorien];
    SpielerKategorie aKategorieStart[klKategorien];
    SpielerLevel aLevel[klLevel];
    CXString sAnrede;
    CXString sSpielerName;
    CXString sBesterGesamt;
    CXString sBesterLevel;
    std::int32_t lBonus = 0;
    std::int32_t lLevelBestPunkte = 0;
    std::int32_t lBestPunkte = 0;
    std::int32_t lPunkte01_10 = 0;
    std::int32_t lPunkte11_20 = 0;
    std::int32_t lPunkte21_30 = 0;
    std::int32_t lLetztePunkte = 1000;
    std::int32_t lHoechsterLevel = 0;
    std::int32_t lReserve = 0;
    std::uint8_t bAntwort = 0;
    std::uint8_t bOnline = 0;
    LevelWertung aWertung[klWertungen];
    LevelWertungKurz aWertungKurz[klWertungenKurz];

private:
    // Block of level 1-5 reset with its base points.
    void SetzeBlockZurueck(const int& lLevelNr, const int& lBest);
    // Creates pHighScore when missing; false when that fails.
    bool HalteHighScore();
    // A speech bubble (type 100004) with the lifetime at the place, held by
    // the area's store; null when there is no store or it refuses the buoy.
    static CXAreaBoj* ErzeugeBlase(CXYphorinArea* pArea, const CXPunkt& pkOrt, const int& lDauer);
    // Sum of lBester of the level records von..bis.
    std::int32_t SummeBester(int von, int bis) const;
};

// Base points of the scored levels 1-10 (index level - 1).
extern const std::int32_t gaLevelBasisPunkte[10];
// Category names in index order.
extern const char* const gasKategorieNamen[CXSpieler::klKategorien];
