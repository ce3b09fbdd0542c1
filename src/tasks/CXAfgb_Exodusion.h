#pragma once
// Raises its object's exodus request and ends, found or not, without counting a run.
// The object is named by sObjekt; its id is kept once found.

#include "tasks/ObjektAufgabe.h"

class CXAfgb_Exodusion : public ObjektAufgabe
{
public:
    static constexpr int klTyp = 56;

    CXAfgb_Exodusion();

    void SetzeVorgaben();
    void Erledige() override { BeendePlain(); }
    void FuehreAus(CXMobile* pBesitzer) override;
};
