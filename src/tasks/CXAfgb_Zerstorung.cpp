/*
 * Each frame looks up the task's object. While none is found it returns and tries again next
 * frame; once found, it marks the object removed and ends.
 */
#include "tasks/CXAfgb_Zerstorung.h"

#include "physics/CXMobile.h"

CXAfgb_Zerstorung::CXAfgb_Zerstorung() { SetzeVorgaben(); }

void CXAfgb_Zerstorung::SetzeVorgaben() { SetzeObjektVorgaben("CXAfgb_Zerstorung", "Zerstorung", klTyp); }

void CXAfgb_Zerstorung::FuehreAus(CXMobile* pBesitzer)
{
    CXMobile* p = SucheObjekt(pBesitzer);
    if (p == nullptr)
        return;
    p->SetzeEntfernt(true);
    BeendeStandard();
}
