#pragma once
// Waits until the owner touches its object: their distance is less than the
// two radii and half the object's speed. Only while the owner is active.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_WartenAufKollision : public CXAfgb
{
public:
    static constexpr int klTyp = 42;

    CXAfgb_WartenAufKollision();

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
