#pragma once
// An engine-tank accident on the owner or the named ship: the ship's own
// engine-tank accident with the strength, then its engine accident with 0.05
// of it; a sound and the bridge report. Ends in its frame.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_TreibWerkTankUnfall : public CXAfgb
{
public:
    static constexpr int klTyp = 35;

    CXAfgb_TreibWerkTankUnfall();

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
