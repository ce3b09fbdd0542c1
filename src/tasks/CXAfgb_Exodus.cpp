/*
 * Finds the task's object, marks it destroyed and ends. With no object found it returns without
 * ending, so the task stays open.
 */
#include "tasks/CXAfgb_Exodus.h"

#include "physics/CXMobile.h"

CXAfgb_Exodus::CXAfgb_Exodus() { SetzeVorgaben(); }

void CXAfgb_Exodus::SetzeVorgaben() { SetzeObjektVorgaben("CXAfgb_Exodus", "Exodus", klTyp); }

void CXAfgb_Exodus::FuehreAus(CXMobile* pBesitzer)
{
    CXMobile* p = SucheObjekt(pBesitzer);
    if (p == nullptr)
        return;
    p->SetzeZerstoert(true);
    BeendeStandard();
}
