#pragma once
// Marks its object removed and ends; waits while the object is missing.
// The object is named by sObjekt; its id is kept once found.

#include "tasks/ObjektAufgabe.h"

class CXAfgb_Zerstorung : public ObjektAufgabe
{
public:
    static constexpr int klTyp = 58;

    CXAfgb_Zerstorung();

    void SetzeVorgaben();
    void FuehreAus(CXMobile* pBesitzer) override;
};
