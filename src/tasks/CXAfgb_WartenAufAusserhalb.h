#pragma once
// Waits until the owner and its object have parted (distance above the two
// radii) for lStartZahl + 1 frames in a row; then the level-success flag is
// ANDed with the task's success flag and the owner goes into the store's
// second found-object slot.

#include "tasks/ObjektWarteAufgabe.h"

#include <cstdint>

class CXAfgb_WartenAufAusserhalb : public ObjektWarteAufgabe
{
public:
    static constexpr int klTyp = 45;

    CXAfgb_WartenAufAusserhalb();

    void SetzeVorgaben();
    void FuehreAus(CXMobile* pBesitzer) override;

    std::int32_t lStartZahl = 1;
    std::int32_t lRestZahl = 1;

protected:
    void SchreibeZusatz(CXBinOStream& ar) override;
    void LiesZusatz(CXBinOStream& ar) override;
};
