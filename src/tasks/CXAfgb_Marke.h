/*
 * Declares task type 2, identified by its name sMarke; Erledige ends it through BeendeStandard.
 */
#pragma once
// Label: the target of jumps. Reached, it simply ends.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Marke : public CXAfgb
{
public:
    static constexpr int klTyp = 2;

    CXAfgb_Marke();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;
    void Aktiviere() override { bAufgabeAktiv = 1; }

    // SetzeVorgaben empties it.
    CXString sMarke;
};
