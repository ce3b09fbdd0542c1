#pragma once
// Puts the player command lBefehlNr at the front of the area's command list
// and ends.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Befehl : public CXAfgb
{
public:
    static constexpr int klTyp = 66;

    CXAfgb_Befehl();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    std::int32_t lBefehlNr = 0;
};
