#pragma once
// Replaces the owner's guide line by one to its object and ends.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_LeitLinie : public CXAfgb
{
public:
    static constexpr int klTyp = 68;

    CXAfgb_LeitLinie();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    std::uint32_t lObjektId = 0;
    std::int32_t lLinienOption = -1;
    std::int32_t lLinienDauer = -1;
};
