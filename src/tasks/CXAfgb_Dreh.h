#pragma once
// Turns the owner ship to dWinkel (1001.0: one step toward its heading) and
// ends once the orientation is within pi/1000 of it; with bNeuBestimmen the
// next angle is drawn from lCode when it ends.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Dreh : public CXAfgb
{
public:
    static constexpr int klTyp = 20;

    CXAfgb_Dreh();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    // The heading sentinel of dWinkel.
    static constexpr double kdKurs = 1001.0;
    // dWinkel from lCode: 1001 a random angle, 1016 the weapon bay's lead
    // direction (random without one; unchanged without a bay), else 0.
    void BestimmeWinkel(CXMobile* pBesitzer);
    double GibWinkel() const { return dWinkel; }

    std::uint8_t bNeuBestimmen = 0;
    std::int32_t lCode = -1;
    double dWinkel = 0.0;
};
