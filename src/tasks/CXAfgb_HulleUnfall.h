#pragma once
// A hull accident on the owner or the named ship: the hull loses condition by
// the strength, the ship a quarter of it; two sounds and the bridge report.
// Ends in its frame.

#include "tasks/UnfallAufgabe.h"

class CXAfgb_HulleUnfall : public UnfallAufgabe
{
public:
    static constexpr int klTyp = 41;

    CXAfgb_HulleUnfall();

    void SetzeVorgaben();

protected:
    void Schade(CXAreaMbl* s, const double& k) override;
    void Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s) override;
    bool HatTeil(const CXAreaMbl* s) const override;
    double TeilZustand(const CXAreaMbl* s) const override;
};
