#pragma once
// The player profile: name, form of address, the current level's score and
// bonus points, and the answer flag. It books finished levels. Its defaults
// ask the high-score service once whether it answers (bOnline).

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXYphorinHighScore;
class CXYphorinWelt;

class CXSpieler : public CXObjekt
{
public:
    CXSpieler();
    // The profile of a world with its form of address and name.
    CXSpieler(CXYphorinWelt* pWelt, const CXString& sAnrede, const CXString& sName);
    ~CXSpieler() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // The defaults: the on-line test sets bOnline.
    void SetzeVorgaben();
    // Resets the per-level score.
    void SetzeWertungZurueck();
    // Asks the high-score service for the level's best score; with the
    // on-line switch off nothing is asked.
    void HoleBestwerte();
    // Books the finished level: the number of finished and won levels.
    void BeendeLevel(const bool& gewonnen);
    // Deletes the profile's owned text lists (it keeps none).
    void LeereListen();
    // Sets the answer flag; clearing it sets latch 31 of the active field's
    // level-finished list.
    void SetzeAntwortFlag(const bool& an);

    CXYphorinWelt* pWelt = nullptr;
    // Held only while the profile asks the high-score service.
    CXYphorinHighScore* pHighScore = nullptr;
    CXString sSpielerName;
    CXString sAnrede;
    std::uint8_t bOnline = 0;
    double dLevelPunkte = 0.0;
    std::int32_t lBonusPunkte = 0;
    std::uint8_t bAntwort = 0;
    std::int32_t lLevelsBeendet = 0;
    std::int32_t lLevelsGewonnen = 0;
};
