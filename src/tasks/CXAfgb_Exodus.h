#pragma once
// Lets its object vanish from the level (destroyed without effects) and ends.
// The object is named by sObjekt; its id is kept once found.

#include "tasks/ObjektAufgabe.h"

class CXAfgb_Exodus : public ObjektAufgabe
{
public:
    static constexpr int klTyp = 55;

    CXAfgb_Exodus();

    void SetzeVorgaben();
    void FuehreAus(CXMobile* pBesitzer) override;
};
