#pragma once
// Waits for a power-plant tank filled above half its capacity.
// The lookup, time-out and record are the fill waits' shared form.

#include "tasks/FuellWarteAufgabe.h"

class CXAfgb_WartenAufKraftWerkTankHalb : public FuellWarteAufgabe
{
public:
    static constexpr int klTyp = 18;

    CXAfgb_WartenAufKraftWerkTankHalb();

    void SetzeVorgaben();

protected:
    int IstVoll(CXAreaMbl* s) const override;
};
