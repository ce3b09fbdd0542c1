/*
 * Changes the player's bonus counter by lWert through the services of the task's object, then
 * ends. Only a ship owner runs it, and while the object cannot be found the task signals and
 * waits.
 */
#include "tasks/CXAfgb_Bonus.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "world/field/CXAreaDienste.h"

CXAfgb_Bonus::CXAfgb_Bonus() { SetzeVorgaben(); }

void CXAfgb_Bonus::SetzeVorgaben()
{
    SetzeObjektVorgaben("CXAfgb_Bonus", "Bonus", klTyp);
    lWert = -1;
}

void CXAfgb_Bonus::SchreibeZusatz(CXBinOStream& ar) { ar.PutInt(lWert); }

void CXAfgb_Bonus::LiesZusatz(CXBinOStream& ar) { ar.GetInt(lWert); }

void CXAfgb_Bonus::FuehreAus(CXMobile* pBesitzer)
{
    // Owners that are not ships return without ending, so the task stays pending.
    if (pBesitzer == nullptr || pBesitzer->lArt != CXMobGeo::klArtMbl)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXMobile* pObjekt = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    if (pObjekt == nullptr)
        return;
    // The player's bonus counter, reached through the object's world.
    if (CXAreaDienste* pDienste = pObjekt->GibDienste())
        pDienste->AendereBonus(lWert);
    // The task ends even when the object has no services; the bonus is then skipped.
    BeendeStandard();
}
