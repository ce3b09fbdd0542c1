#pragma once
// Requests the explosion effect of its object (of the owner while no name
// finds one) and ends; waits while a stored object has gone.

#include "tasks/ObjektAufgabe.h"

class CXAfgb_Explosion : public ObjektAufgabe
{
public:
    static constexpr int klTyp = 54;

    CXAfgb_Explosion();

    void SetzeVorgaben();
    void FuehreAus(CXMobile* pBesitzer) override;
};
