#pragma once
// A power-plant-tank accident on the owner or the named ship: the cells of
// the plant's tank lose condition and the tank loses fuel by the strength,
// the ship a quarter of it; a sound and the bridge report. Ends in its frame.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_KraftWerkTankUnfall : public CXAfgb
{
public:
    static constexpr int klTyp = 38;

    CXAfgb_KraftWerkTankUnfall();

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
