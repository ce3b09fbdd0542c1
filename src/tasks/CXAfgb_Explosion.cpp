#include "tasks/CXAfgb_Explosion.h"

#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

CXAfgb_Explosion::CXAfgb_Explosion() { SetzeVorgaben(); }

void CXAfgb_Explosion::SetzeVorgaben() { SetzeObjektVorgaben("CXAfgb_Explosion", "Explosion", klTyp); }

void CXAfgb_Explosion::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    const bool bHatteId = lObjektId != 0;
    // Without a stored id, an empty name finds nothing: the owner explodes.
    CXMobile* p = bHatteId || !sObjekt.IsEmpty() ? FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId) : nullptr;
    if (p == nullptr && bHatteId)
        return;
    if (p == nullptr)
        p = pBesitzer;
    // The explosion request: the body's next step turns it into its
    // explosion effect and impact sound.
    p->bEinschlagKlang = 1;
    BeendeStandard();
}
