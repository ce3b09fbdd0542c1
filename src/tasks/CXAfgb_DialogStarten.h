#pragma once
// Starts level dialog lDialogNr of the owner's field (its waiting state) and
// posts sText, after a single blank, as the owner's message; dialog 10 with
// "PEILMESSUNG" in its text also switches the default markings' extra
// switch on. Ends in its frame; waits while it has no owner.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_DialogStarten : public CXAfgb
{
public:
    static constexpr int klTyp = 65;

    CXAfgb_DialogStarten();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    std::int32_t lDialogNr = 0;
    CXString sText;
};
