/*
 * Declares task type 3, whose only data is lErgebnis; the code is archived by Schreibe and Lies
 * and shown as "LevelFertig(<code>)".
 */
#pragma once
// Hands its result code to the field's level-finished conditions and ends.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_LevelFertig : public CXAfgb
{
public:
    static constexpr int klTyp = 3;

    CXAfgb_LevelFertig();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    // Starts at 0, and SetzeVorgaben resets it to 0.
    std::int32_t lErgebnis = 0;
};
