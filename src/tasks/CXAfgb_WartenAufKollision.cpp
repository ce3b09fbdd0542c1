/*
 * While the owner is active, ends the task on the first tick the found object's distance falls
 * below both radii plus half its speed; e.g. radii 30 and 20 with speed 10 end under 55.
 */
#include "tasks/CXAfgb_WartenAufKollision.h"

#include "physics/CXMobile.h"

CXAfgb_WartenAufKollision::CXAfgb_WartenAufKollision() { SetzeVorgaben(); }

void CXAfgb_WartenAufKollision::SetzeVorgaben()
{
    SetzeObjektVorgaben("CXAfgb_WartenAufKollision", "WartenAufKollision", klTyp);
}

void CXAfgb_WartenAufKollision::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr || pBesitzer->bAktiv != 1)
        return;
    CXMobile* o = SucheObjekt(pBesitzer);
    if (o == nullptr)
        return;
    if (pBesitzer->Ort().Abstand(o->Ort()) < o->Radius() + pBesitzer->Radius() + 0.5 * o->Geschwindigkeit())
        BeendeStandard();
}
