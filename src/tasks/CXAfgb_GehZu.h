/*
 * Declares the jump task. Its own state is just the label; it saves it, reads it back and shows it
 * in its caption. Erledige and Aktiviere are defined inline.
 */
#pragma once
// Jump to the label sMarke (run by the interpreter).

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_GehZu : public CXAfgb
{
public:
    static constexpr int klTyp = 4;

    CXAfgb_GehZu();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;
    void Aktiviere() override { bAufgabeAktiv = 1; }

    CXString sMarke;
};
