#pragma once
// Waits for an engine tank filled to at least 0.97 of its capacity.
// The lookup, time-out and record are the fill waits' shared form.

#include "tasks/FuellWarteAufgabe.h"

class CXAfgb_WartenAufTreibWerkTankVoll : public FuellWarteAufgabe
{
public:
    static constexpr int klTyp = 15;

    CXAfgb_WartenAufTreibWerkTankVoll();

    void SetzeVorgaben();

protected:
    int IstVoll(CXAreaMbl* s) const override;
};
