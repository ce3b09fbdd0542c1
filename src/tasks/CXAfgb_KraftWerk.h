#pragma once
// Sets the owner's power-plant output to lPromille per mille (1003 leaves it)
// and ends; with bNeuBestimmen the next setting is resolved from lCode.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_KraftWerk : public CXAfgb
{
public:
    static constexpr int klTyp = 36;

    CXAfgb_KraftWerk();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    // lPromille from lCode: 1001 random 100..1000 and 1002 lVorgabe (both
    // only with an owner), any other code taken over.
    void BestimmeLeistung(CXMobile* pBesitzer);

    std::uint8_t bNeuBestimmen = 0;
    std::int32_t lCode = -1;
    std::int32_t lPromille = 0;
    std::int32_t lVorgabe = 500;
};
