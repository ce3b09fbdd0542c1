#pragma once
// A power-plant accident on the owner or the named ship: the ship's own plant
// loses condition and some fuel, the ship a quarter of the strength; a
// sound and the bridge report. Ends in its frame.

#include "tasks/UnfallAufgabe.h"

class CXAfgb_KraftWerkUnfall : public UnfallAufgabe
{
public:
    static constexpr int klTyp = 37;

    CXAfgb_KraftWerkUnfall();

    void SetzeVorgaben();

protected:
    void Schade(CXAreaMbl* s, const double& k) override;
    void Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s) override;
    bool HatTeil(const CXAreaMbl* s) const override;
    double TeilZustand(const CXAreaMbl* s) const override;
};
