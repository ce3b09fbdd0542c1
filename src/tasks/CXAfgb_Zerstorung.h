#pragma once
// Marks its object removed and ends; waits while the object is missing.
// The object is named by sObjekt; its id is kept once found.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Zerstorung : public CXAfgb
{
public:
    static constexpr int klTyp = 58;

    CXAfgb_Zerstorung();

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
