#pragma once
// Waits for a battery charged to at least 0.97 of its capacity, on the ship named sObjekt (looked up every frame; not
// found: the owner). Time-out lRestZeit in waiting frames (0: none); the
// re-arm reloads it from lZeitLimit. A ship without the part neither ends
// nor counts.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_WartenAufAkkuVoll : public CXAfgb
{
public:
    static constexpr int klTyp = 13;

    CXAfgb_WartenAufAkkuVoll();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { ZaehleRest(lRestZeit); }
    void Aktiviere() override
    {
        lRestZeit = lZeitLimit;
        bAufgabeAktiv = 1;
    }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    std::int32_t lZeitLimit = 0;
    std::int32_t lRestZeit = 0;
    CXString sObjekt;
};
