#pragma once
// A power-plant-tank accident on the owner or the named ship: the cells of
// the plant's tank lose condition and the tank loses fuel by the strength,
// the ship a quarter of it; a sound and the bridge report. Ends in its frame.

#include "tasks/UnfallAufgabe.h"

class CXAfgb_KraftWerkTankUnfall : public UnfallAufgabe
{
public:
    static constexpr int klTyp = 38;

    CXAfgb_KraftWerkTankUnfall();

    void SetzeVorgaben();

protected:
    void Schade(CXAreaMbl* s, const double& k) override;
    void Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s) override;
    bool HatTeil(const CXAreaMbl* s) const override;
    double TeilZustand(const CXAreaMbl* s) const override;
};
