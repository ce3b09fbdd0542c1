#pragma once
// Waits until the owner and its object have parted (distance above the two
// radii) for lStartZahl + 1 frames in a row; then the level-success flag is
// ANDed with the task's success flag and the owner goes into the store's
// second found-object slot.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_WartenAufAusserhalb : public CXAfgb
{
public:
    static constexpr int klTyp = 45;

    CXAfgb_WartenAufAusserhalb();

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
