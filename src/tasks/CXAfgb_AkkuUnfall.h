#pragma once
// A battery accident on the owner or the named ship: every intact cell of the
// plant's battery loses condition, a battery that is on and not full loses
// half its charge, the ship a quarter of the strength; two sounds and the
// bridge report. Ends in its frame.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_AkkuUnfall : public CXAfgb
{
public:
    static constexpr int klTyp = 39;

    CXAfgb_AkkuUnfall();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    // Whether the accident has taken effect on its target (the part is at
    // most at 1 - strength); false without owner, target or part.
    bool IstEingetreten(CXMobile* pBesitzer) const;
    // "(SCHADEN)" once the accident has taken effect, else "(Alles OK!)".
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    double dStaerke = 0.0;
};
