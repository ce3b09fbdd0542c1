/*
 * Sets up a guide-line task. When run, it sets its signal on the owner and looks up its object by
 * name and id. It then has the owner create a guide line from itself to that object, using the
 * stored option and duration, and ends. Its two extra fields are written after the base record by
 * the Zusatz hooks.
 */
#include "tasks/CXAfgb_LeitLinie.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

CXAfgb_LeitLinie::CXAfgb_LeitLinie() { SetzeVorgaben(); }

void CXAfgb_LeitLinie::SetzeVorgaben()
{
    SetzeObjektVorgaben("CXAfgb_LeitLinie", "LeitLinie", klTyp);
    lLinienOption = -1;
    lLinienDauer = -1;
}

// The option is written before the duration, and LiesZusatz must read them in the same order.
void CXAfgb_LeitLinie::SchreibeZusatz(CXBinOStream& ar) { ar.PutInt(lLinienOption).PutInt(lLinienDauer); }

void CXAfgb_LeitLinie::LiesZusatz(CXBinOStream& ar) { ar.GetInt(lLinienOption).GetInt(lLinienDauer); }

void CXAfgb_LeitLinie::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXMobile* p = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    // A missing object returns before BeendeStandard, so the task is not ended here.
    if (p == nullptr)
        return;
    pBesitzer->ErzeugeLeitLinie(pBesitzer, p, lLinienOption, lLinienDauer, 1, 2);
    BeendeStandard();
}
