#pragma once
// Waits until the owner touches its object: their distance is less than the
// two radii and half the object's speed. Only while the owner is active.

#include "tasks/ObjektAufgabe.h"

class CXAfgb_WartenAufKollision : public ObjektAufgabe
{
public:
    static constexpr int klTyp = 42;

    CXAfgb_WartenAufKollision();

    void SetzeVorgaben();
    void FuehreAus(CXMobile* pBesitzer) override;
};
