#pragma once
// Waits until its object O, supplied as required, has come inside the owner
// for lStartZahl + 1 frames in a row; then the level-success flag is ANDed
// with the task's success flag and O goes into the store's found-object
// slot. The supply thresholds (engine-tank and plant-tank fill in percent,
// balls carried; 0 = not tested) also switch the owner inactive while O
// falls short of them, and set the fill targets of the refuelling service.

#include "tasks/ObjektWarteAufgabe.h"

#include <cstdint>

class CXAfgb_WartenAufInnerhalb : public ObjektWarteAufgabe
{
public:
    static constexpr int klTyp = 43;

    CXAfgb_WartenAufInnerhalb();

    void SetzeVorgaben();
    void FuehreAus(CXMobile* pBesitzer) override;

    std::uint8_t bBedingung = 0;
    std::int32_t lStartZahl = 1;
    std::int32_t lRestZahl = 1;
    std::int32_t lTreibWerkProzent = 0;
    std::int32_t lKraftWerkProzent = 0;
    std::int32_t lMunitionMin = 0;

protected:
    void SchreibeZusatz(CXBinOStream& ar) override;
    void LiesZusatz(CXBinOStream& ar) override;
};
