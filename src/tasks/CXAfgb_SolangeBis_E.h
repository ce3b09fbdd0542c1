#pragma once
// End of a repeat-until block; its label names the block's start.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_SolangeBis_E : public CXAfgb
{
public:
    static constexpr int klTyp = 9;

    CXAfgb_SolangeBis_E();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }

    CXString sMarke;
};
