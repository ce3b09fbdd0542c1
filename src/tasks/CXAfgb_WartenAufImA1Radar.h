#pragma once
// Waits until its object has been detected by radar, while the owner is active,
// for lStartZahl + 1 frames in a row; then the level-success flag is ANDed
// with the task's success flag.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_WartenAufImA1Radar : public CXAfgb
{
public:
    static constexpr int klTyp = 44;

    CXAfgb_WartenAufImA1Radar();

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
    std::uint32_t lObjektId = 0;
    std::int32_t lStartZahl = 1;
    std::int32_t lRestZahl = 1;
};
