#pragma once
// Rocket attack of a fighter: picks an enemy ship, checks distance and
// chance, then runs a launch sequence per rocket (turn aside, launch in the
// middle, wait out the rest); reports the target id in signal 28 when every
// rocket is launched.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAreaMbl;

class CXAfgb_JagerAngriffMitRaketeAuf : public CXAfgb
{
public:
    static constexpr int klTyp = 28;

    CXAfgb_JagerAngriffMitRaketeAuf();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    // Reloads the launches and clears the sequence.
    void Aktiviere() override
    {
        lRestRaketen = static_cast<std::uint32_t>(lRaketenZahl);
        lStartZaehler = 0;
        bAufgabeAktiv = 1;
    }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    // The launch chance at the minimum distance m for radar radius R and
    // weapon range W (W < 0: no weapon bay, chance 1 at 0.25 R; a bay of
    // range 0 takes the line to (0, 0.15)).
    static double StartChance(const double& R, const double& W, double& m);
    // The angle the ship turns to before a launch.
    double StartWinkel(const CXAreaMbl* s, const CXMobile* pZielNeu) const;

    CXAreaMbl* pZiel = nullptr; // not owned, not archived
    CXString sZielName;
    std::int32_t lZielId = 0;
    std::int32_t lOhnePruefung = 0;
    std::int32_t lStartArt = 0;
    std::int32_t lRaketenZahl = 0;
    std::uint32_t lRestRaketen = 0;
    std::uint32_t lStartZaehler = 0;
    std::uint32_t lStartZeitpunkt = 0;
    std::uint8_t bJetztStarten = 0;
    std::uint8_t bKurzeFolge = 0;
};
