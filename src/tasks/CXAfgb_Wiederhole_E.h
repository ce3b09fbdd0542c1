#pragma once
// End of a counted block; its label names the block's start.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Wiederhole_E : public CXAfgb
{
public:
    static constexpr int klTyp = 7;

    CXAfgb_Wiederhole_E();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }

    CXString sMarke;
};
