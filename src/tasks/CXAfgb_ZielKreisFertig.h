#pragma once
// Marks a named target circle as done, sounds "Achtung" high and ends; waits
// while the circle does not exist.

#include "tasks/CXAfgb.h"

class CXAfgb_ZielKreisFertig : public CXAfgb
{
public:
    static constexpr int klTyp = 47;

    CXAfgb_ZielKreisFertig();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
};
