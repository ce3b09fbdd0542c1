#pragma once
// A weapons accident on the owner or the named ship: with weapon number 0
// every cannon of the bay loses condition (any other number leaves them),
// the ship a quarter of the strength; two sounds and the bridge report. Ends
// in its frame.

#include "tasks/UnfallAufgabe.h"

#include <cstdint>

class CXAfgb_WaffenUnfall : public UnfallAufgabe
{
public:
    static constexpr int klTyp = 40;

    CXAfgb_WaffenUnfall();

    void SetzeVorgaben();

    // 0: the accident hits every cannon of the bay; any other number leaves
    // the cannons' condition alone.
    std::int32_t lWaffenNr = -1;

protected:
    void SchreibeZusatz(CXBinOStream& ar) override;
    void LiesZusatz(CXBinOStream& ar) override;
    void Schade(CXAreaMbl* s, const double& k) override;
    void Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s) override;
    bool HatTeil(const CXAreaMbl* s) const override;
    double TeilZustand(const CXAreaMbl* s) const override;
};
