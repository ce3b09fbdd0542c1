#pragma once
// Waits until an enemy has been in range for lStartZahl + 1 frames in a row,
// or until the time-out runs out (or peace reigns); then reports the enemy's
// id in the owner's signal entry of type 26 and ends.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_WartenAufFeind : public CXAfgb
{
public:
    static constexpr int klTyp = 26;

    CXAfgb_WartenAufFeind();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    // Reloads the time-out, not the confirmation count.
    void Aktiviere() override
    {
        lFrist = lStartFrist;
        bAufgabeAktiv = 1;
    }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    // Whether the enemy counts as in range of the owner this frame.
    static bool IstInReichweite(const CXMobile* pBesitzer, const CXMobile* pFeind);

    CXString sObjekt;
    CXString sObjekt2;
    std::int32_t lFeindId = 0;
    std::int32_t lStartZahl = 1;
    std::int32_t lZahl = 1;
    std::int32_t lStartFrist = 0;
    std::int32_t lFrist = 0;
};
