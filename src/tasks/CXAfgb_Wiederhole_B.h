#pragma once
// Start of a counted block: the block between it and the end task with the
// same label runs lAnzahl times (the end task counts lRestAnzahl down and
// reloads it once it has run out). Reached, it simply ends.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Wiederhole_B : public CXAfgb
{
public:
    static constexpr int klTyp = 6;

    CXAfgb_Wiederhole_B();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;
    void Aktiviere() override { bAufgabeAktiv = 1; }

    std::uint32_t lAnzahl = 0;
    std::uint32_t lRestAnzahl = 0;
    CXString sMarke;
};
