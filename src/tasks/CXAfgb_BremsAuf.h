#pragma once
// Brakes the owner to dGeschwindigkeit: turns retrograde and thrusts until
// the speed is below the target + 0.015, then asks the engine to stop and
// ends; with bNeuBestimmen the next target speed comes from lCode.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_BremsAuf : public CXAfgb
{
public:
    static constexpr int klTyp = 21;

    CXAfgb_BremsAuf();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    double GibWinkel() const { return dGeschwindigkeit; }

    std::uint8_t bNeuBestimmen = 0;
    std::int32_t lCode = -1;
    double dGeschwindigkeit = 0.0;
};
