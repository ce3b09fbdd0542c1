#pragma once
// A weapons accident on the owner or the named ship: with weapon number 0
// every cannon of the bay loses condition (any other number leaves them),
// the ship a quarter of the strength; two sounds and the bridge report. Ends
// in its frame.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_WaffenUnfall : public CXAfgb
{
public:
    static constexpr int klTyp = 40;

    CXAfgb_WaffenUnfall();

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

    // 0: the accident hits every cannon of the bay; any other number leaves
    // the cannons' condition alone.
    std::int32_t lWaffenNr = -1;
    double dStaerke = 0.0;
    CXString sObjekt;
};
