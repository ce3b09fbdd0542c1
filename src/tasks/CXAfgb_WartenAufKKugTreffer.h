#pragma once
// Waits, while the owner is active, until its object has received
// lTrefferSoll cannon-ball hits since it was made.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_WartenAufKKugTreffer : public CXAfgb
{
public:
    static constexpr int klTyp = 52;

    CXAfgb_WartenAufKKugTreffer();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    const CXString* GibStatusText() const override { return &sStatus; }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    CXString sStatus;
    std::int32_t lTrefferSoll = 0;
    std::int32_t lTrefferIst = 0;
    std::uint32_t lObjektId = 0;
};
