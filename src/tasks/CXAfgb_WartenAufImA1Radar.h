#pragma once
// Waits until its object has been detected by radar, while the owner is active,
// for lStartZahl + 1 frames in a row; then the level-success flag is ANDed
// with the task's success flag.

#include "tasks/ObjektWarteAufgabe.h"

#include <cstdint>

class CXAfgb_WartenAufImA1Radar : public ObjektWarteAufgabe
{
public:
    static constexpr int klTyp = 44;

    CXAfgb_WartenAufImA1Radar();

    void SetzeVorgaben();
    void FuehreAus(CXMobile* pBesitzer) override;

    std::int32_t lStartZahl = 1;
    std::int32_t lRestZahl = 1;

protected:
    void SchreibeZusatz(CXBinOStream& ar) override;
    void LiesZusatz(CXBinOStream& ar) override;
};
