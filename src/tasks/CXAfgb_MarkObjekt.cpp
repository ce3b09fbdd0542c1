/*
 * Finds its object by name and id. Only when lEigenschaft is 122 and the object has a mark does it
 * set that mark to marked and switch on its first display. Any other property value just ends the
 * task.
 */
#include "tasks/CXAfgb_MarkObjekt.h"

#include "foundation/CXBinOStream.h"
#include "navigation/CXMark.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

CXAfgb_MarkObjekt::CXAfgb_MarkObjekt() { SetzeVorgaben(); }

void CXAfgb_MarkObjekt::SetzeVorgaben()
{
    SetzeObjektVorgaben("CXAfgb_MarkObjekt", "MarkObjekt", klTyp);
    lEigenschaft = -1;
}

void CXAfgb_MarkObjekt::SchreibeZusatz(CXBinOStream& ar) { ar.PutInt(lEigenschaft); }

void CXAfgb_MarkObjekt::LiesZusatz(CXBinOStream& ar) { ar.GetInt(lEigenschaft); }

void CXAfgb_MarkObjekt::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXMobile* p = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    // Without the object it returns before BeendeStandard, so the task is not ended in that run.
    if (p == nullptr)
        return;
    if (lEigenschaft == 122 && p->pMark != nullptr)
    {
        p->pMark->SetzeMarkiert(1, nullptr);
        p->pMark->SetzeAnzeige1(1);
    }
    BeendeStandard();
}
