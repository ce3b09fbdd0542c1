#pragma once
// Waits, while the owner is active, until a markings flag of its object
// reaches bSollWert (1 marked, 0 unmarked); lEigenschaft picks the flag
// (122, 123 the labels, 127 the trail, 131, 133 the trail kinds, 206
// marked; any other code never holds). A time-out lRestZeit (0: none) that
// runs out fails the level.

#include "tasks/ObjektWarteAufgabe.h"

#include <cstdint>

class CXAfgb_WartenAufMarkierung : public ObjektWarteAufgabe
{
public:
    static constexpr int klTyp = 64;

    CXAfgb_WartenAufMarkierung();

    void SetzeVorgaben();
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    std::int32_t lEigenschaft = 0;
    std::uint8_t bSollWert = 0;
    std::int32_t lRestZeit = 0;

protected:
    void SchreibeZusatz(CXBinOStream& ar) override;
    void LiesZusatz(CXBinOStream& ar) override;
};
