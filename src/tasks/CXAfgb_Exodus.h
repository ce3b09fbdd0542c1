#pragma once
// Lets its object vanish from the level (destroyed without effects) and ends.
// The object is named by sObjekt; its id is kept once found.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Exodus : public CXAfgb
{
public:
    static constexpr int klTyp = 55;

    CXAfgb_Exodus();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    std::uint32_t lObjektId = 0;
};
