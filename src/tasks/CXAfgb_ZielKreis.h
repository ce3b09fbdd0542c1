#pragma once
// Switches a named target circle on ("AKTIV") or off ("-AUS"), or raises the
// countdown of a wait in the circle's own program ("ADDZAHLER"); waits while
// the circle does not exist, then ends.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_ZielKreis : public CXAfgb
{
public:
    static constexpr int klTyp = 46;

    CXAfgb_ZielKreis();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    CXString sOption;
    std::int32_t lZielTyp = 0;
    std::int32_t lZuwachs = 0;
    std::uint8_t bAktivWert = 0;
};
