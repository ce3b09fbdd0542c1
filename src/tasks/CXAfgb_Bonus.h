#pragma once
// Sets (lWert < 0: to -lWert) or raises the player's bonus counter and ends.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Bonus : public CXAfgb
{
public:
    static constexpr int klTyp = 69;

    CXAfgb_Bonus();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    std::uint32_t lObjektId = 0;
    std::int32_t lWert = -1;
};
