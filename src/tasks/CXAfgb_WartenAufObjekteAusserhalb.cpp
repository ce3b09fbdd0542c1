/*
 * Gives the shared area wait its condition: an object of lKategorie passing lTypFilter lies
 * outside radius r around pk, as the owner's registry reports. Without a registry the condition
 * never holds.
 */
#include "tasks/CXAfgb_WartenAufObjekteAusserhalb.h"

#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufObjekteAusserhalb::CXAfgb_WartenAufObjekteAusserhalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufObjekteAusserhalb::SetzeVorgaben()
{
    SetzeBereichVorgaben("CXAfgb_WartenAufObjekteAusserhalb", "WartenAufObjekteAusserhalb", klTyp);
}

bool CXAfgb_WartenAufObjekteAusserhalb::GiltBedingung(CXMobile*, CXYphorinAreaObj* pObj, const double& r,
                                                      const CXPunkt& pk)
{
    return pObj != nullptr && pObj->FindeObjektAusserhalb(lKategorie, lTypFilter, r, pk);
}
