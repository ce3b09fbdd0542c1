#pragma once
// Waits for a battery charged above its half mark.
// The lookup, time-out and record are the fill waits' shared form.

#include "tasks/FuellWarteAufgabe.h"

class CXAfgb_WartenAufAkkuHalb : public FuellWarteAufgabe
{
public:
    static constexpr int klTyp = 14;

    CXAfgb_WartenAufAkkuHalb();

    void SetzeVorgaben();

protected:
    int IstVoll(CXAreaMbl* s) const override;
};
