#pragma once
// A battery accident on the owner or the named ship: every intact cell of the
// plant's battery loses condition, a battery that is on and not full loses
// half its charge, the ship a quarter of the strength; two sounds and the
// bridge report. Ends in its frame.

#include "tasks/UnfallAufgabe.h"

class CXAfgb_AkkuUnfall : public UnfallAufgabe
{
public:
    static constexpr int klTyp = 39;

    CXAfgb_AkkuUnfall();

    void SetzeVorgaben();

protected:
    void Schade(CXAreaMbl* s, const double& k) override;
    void Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s) override;
    bool HatTeil(const CXAreaMbl* s) const override;
    double TeilZustand(const CXAreaMbl* s) const override;
};
