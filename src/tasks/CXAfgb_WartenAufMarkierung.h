#pragma once
// Waits, while the owner is active, until a markings flag of its object
// reaches bSollWert (1 marked, 0 unmarked); lEigenschaft picks the flag
// (122, 123 the labels, 127 the trail, 131, 133 the trail kinds, 206
// marked; any other code never holds). A time-out lRestZeit (0: none) that
// runs out fails the level.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_WartenAufMarkierung : public CXAfgb
{
public:
    static constexpr int klTyp = 64;

    CXAfgb_WartenAufMarkierung();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    const CXString* GibStatusText() const override { return &sStatus; }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    std::uint32_t lObjektId = 0;
    std::int32_t lEigenschaft = 0;
    std::uint8_t bSollWert = 0;
    std::int32_t lRestZeit = 0;
    CXString sStatus;
};
