#pragma once
// Timed wait: ends in the frame in which lRestZeit goes from 1 to 0, so a
// wait of n frames occupies n frames; 0 waits for ever. Re-arming reloads
// lRestZeit from lDauer.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Warten : public CXAfgb
{
public:
    static constexpr int klTyp = 10;

    CXAfgb_Warten();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { ZaehleRest(lRestZeit); }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;
    void Aktiviere() override
    {
        lRestZeit = lDauer;
        bAufgabeAktiv = 1;
    }

    std::int32_t lDauer = 0;
    std::int32_t lRestZeit = 0;
};
