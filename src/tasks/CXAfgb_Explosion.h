#pragma once
// Requests the explosion effect of its object (of the owner while no name
// finds one) and ends; waits while a stored object has gone.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Explosion : public CXAfgb
{
public:
    static constexpr int klTyp = 54;

    CXAfgb_Explosion();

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
