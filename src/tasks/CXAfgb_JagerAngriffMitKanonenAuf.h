#pragma once
// Cannon attack: turns the ship toward an enemy ship and fires its cannons
// lSchussZahl times, pausing between shots. Breaks off in peace, for want of
// supplies (signal 31), for damage (signal 30), without a target or out of
// range; reports the target id in signal 29 once every shot is fired.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAreaMbl;

class CXAfgb_JagerAngriffMitKanonenAuf : public CXAfgb
{
public:
    static constexpr int klTyp = 29;
    static constexpr int klSignalSchaden = 30;
    static constexpr int klSignalVorrat = 31;

    CXAfgb_JagerAngriffMitKanonenAuf();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    // Reloads the shots and clears the pause.
    void Aktiviere() override
    {
        lRestSchuesse = lSchussZahl;
        lFeuerPause = 0;
        bAufgabeAktiv = 1;
    }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    // Fuel below a quarter in the plant's or the engine's tank (or either
    // missing), no weapon bay, or rounds at most a tenth of the magazines.
    static bool FehltVorrat(const CXAreaMbl* s);

    CXAreaMbl* pZiel = nullptr; // not owned, not archived
    CXString sZielName;
    double dZielWinkel = -1.0;
    std::int32_t lZielId = 0;
    std::int32_t lWaffenNr = 0;
    std::int32_t lSchussZahl = 0;
    std::int32_t lRestSchuesse = 0;
    std::int32_t lFeuerPause = 0;

private:
    void Beende(CXMobile* pBesitzer, const std::uint8_t& bErreicht, const std::int32_t& lWert);
};
