#pragma once
// Waits for a power-plant tank filled to at least 0.97 of its capacity.
// The lookup, time-out and record are the fill waits' shared form.

#include "tasks/FuellWarteAufgabe.h"

class CXAfgb_WartenAufKraftWerkTankVoll : public FuellWarteAufgabe
{
public:
    static constexpr int klTyp = 17;

    CXAfgb_WartenAufKraftWerkTankVoll();

    void SetzeVorgaben();

protected:
    int IstVoll(CXAreaMbl* s) const override;
};
