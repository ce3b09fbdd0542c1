#pragma once
// Waits until the owner's weapon bay holds no ball (loaded and in store) for
// lStartZahl + 1 frames in a row; a task whose success flag is 0 then fails
// the level. sObjekt names the ship shown in the status text (empty or not
// found: the owner). Without a weapon bay nothing is counted.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_WartenAufKeineMunitionMehr : public CXAfgb
{
public:
    static constexpr int klTyp = 19;

    CXAfgb_WartenAufKeineMunitionMehr();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    const CXString* GibStatusText() const override { return &sStatus; }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    std::int32_t lStartZahl = 0;
    std::int32_t lRestZahl = 0;
    CXString sObjekt;
    CXString sStatus;
};
