#pragma once
// Waits for an engine tank filled above half its capacity.
// The lookup, time-out and record are the fill waits' shared form.

#include "tasks/FuellWarteAufgabe.h"

class CXAfgb_WartenAufTreibWerkTankHalb : public FuellWarteAufgabe
{
public:
    static constexpr int klTyp = 16;

    CXAfgb_WartenAufTreibWerkTankHalb();

    void SetzeVorgaben();

protected:
    int IstVoll(CXAreaMbl* s) const override;
};
