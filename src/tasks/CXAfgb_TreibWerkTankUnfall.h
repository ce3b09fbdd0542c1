#pragma once
// An engine-tank accident on the owner or the named ship: the ship's own
// engine-tank accident with the strength, then its engine accident with 0.05
// of it; a sound and the bridge report. Ends in its frame.

#include "tasks/UnfallAufgabe.h"

class CXAfgb_TreibWerkTankUnfall : public UnfallAufgabe
{
public:
    static constexpr int klTyp = 35;

    CXAfgb_TreibWerkTankUnfall();

    void SetzeVorgaben();

protected:
    void Schade(CXAreaMbl* s, const double& k) override;
    void Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s) override;
    bool HatTeil(const CXAreaMbl* s) const override;
    double TeilZustand(const CXAreaMbl* s) const override;
};
