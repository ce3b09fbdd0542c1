#pragma once
// Throws the body of the store's first found-object slot to a random free
// place in the middle 60 % of the area and ends; waits while the slot is
// empty.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_ObjekteTeleport : public CXAfgb
{
public:
    static constexpr int klTyp = 61;

    CXAfgb_ObjekteTeleport();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
};
