#pragma once
// An engine accident on the owner or the named ship: the ship's own engine
// accident with the strength, then its engine-tank accident with 0.15 of it;
// a sound and the bridge report in a speech bubble. Ends in its frame.

#include "tasks/UnfallAufgabe.h"

class CXAfgb_TreibWerkUnfall : public UnfallAufgabe
{
public:
    static constexpr int klTyp = 34;

    CXAfgb_TreibWerkUnfall();

    void SetzeVorgaben();

protected:
    void Schade(CXAreaMbl* s, const double& k) override;
    void Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s) override;
    bool HatTeil(const CXAreaMbl* s) const override;
    double TeilZustand(const CXAreaMbl* s) const override;
};
