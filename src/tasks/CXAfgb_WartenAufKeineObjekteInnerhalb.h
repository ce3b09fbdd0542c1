#pragma once
// Waits, while the owner is active, for no object of the category inside the owner's contracted radius
// for lStartZahl + 1 frames in a row; then the level-success flag is ANDed
// with the task's success flag. Category 1 gravitational bodies, 2 ships,
// -1 both; type filter -1 any.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_WartenAufKeineObjekteInnerhalb : public CXAfgb
{
public:
    static constexpr int klTyp = 49;

    CXAfgb_WartenAufKeineObjekteInnerhalb();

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
    std::uint8_t bBedingung = 0;
    std::int32_t lKategorie = -1;
    std::int32_t lTypFilter = -1;
    std::int32_t lStartZahl = 1;
    std::int32_t lRestZahl = 1;
};
