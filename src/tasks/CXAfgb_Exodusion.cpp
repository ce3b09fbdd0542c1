#include "tasks/CXAfgb_Exodusion.h"

#include "physics/CXMobile.h"

CXAfgb_Exodusion::CXAfgb_Exodusion() { SetzeVorgaben(); }

void CXAfgb_Exodusion::SetzeVorgaben() { SetzeObjektVorgaben("CXAfgb_Exodusion", "Exodusion", klTyp); }

void CXAfgb_Exodusion::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    CXMobile* p = SucheObjekt(pBesitzer);
    // The body's exodus flag is its dissolved flag: it leaves the level
    // without counting as destroyed.
    if (p != nullptr)
        p->bAufgeloest = 1;
    BeendePlain();
}
