#pragma once
// Raises its object's exodus request and ends, found or not, without counting a run.
// The object is named by sObjekt; its id is kept once found.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Exodusion : public CXAfgb
{
public:
    static constexpr int klTyp = 56;

    CXAfgb_Exodusion();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendePlain(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    std::uint32_t lObjektId = 0;
};
