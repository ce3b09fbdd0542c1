/*
 * Gives the shared area wait its condition: the owner's registry finds an object of lKategorie
 * passing lTypFilter within radius r around pk. Without a registry the condition never holds, and
 * the detail text is always empty.
 */
#include "tasks/CXAfgb_WartenAufObjekteInnerhalb.h"

#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufObjekteInnerhalb::CXAfgb_WartenAufObjekteInnerhalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufObjekteInnerhalb::SetzeVorgaben()
{
    SetzeBereichVorgaben("CXAfgb_WartenAufObjekteInnerhalb", "WartenAufObjekteInnerhalb", klTyp);
}

CXString CXAfgb_WartenAufObjekteInnerhalb::GibDetailText(CXMobile*, const bool&) const { return CXString(); }

bool CXAfgb_WartenAufObjekteInnerhalb::GiltBedingung(CXMobile*, CXYphorinAreaObj* pObj, const double& r,
                                                     const CXPunkt& pk)
{
    return pObj != nullptr && pObj->FindeObjektInnerhalb(lKategorie, lTypFilter, r, pk);
}
