#pragma once
// Plays the named sound through the world's sound manager and ends.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_MachKrach : public CXAfgb
{
public:
    static constexpr int klTyp = 53;

    CXAfgb_MachKrach();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sKlang;
};
