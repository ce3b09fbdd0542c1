#pragma once
// Marks its object with its name label (property 122) and ends.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_MarkObjekt : public CXAfgb
{
public:
    static constexpr int klTyp = 67;

    CXAfgb_MarkObjekt();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    std::uint32_t lObjektId = 0;
    std::int32_t lEigenschaft = -1;
};
