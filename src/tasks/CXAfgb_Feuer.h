#pragma once
// Hands a fire request (weapon number, mode) to the owner's weapon bay and
// ends in the same frame.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Feuer : public CXAfgb
{
public:
    static constexpr int klTyp = 32;

    CXAfgb_Feuer();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    std::int32_t lWaffenNr = -1;
    std::int32_t lModus = -1;
};
