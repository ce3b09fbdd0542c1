#pragma once
// Waits for a battery charged to at least 0.97 of its capacity.
// The lookup, time-out and record are the fill waits' shared form.

#include "tasks/FuellWarteAufgabe.h"

class CXAfgb_WartenAufAkkuVoll : public FuellWarteAufgabe
{
public:
    static constexpr int klTyp = 13;

    CXAfgb_WartenAufAkkuVoll();

    void SetzeVorgaben();

protected:
    int IstVoll(CXAreaMbl* s) const override;
};
