/*
 * Resolves a target name into lZielId once, from the owner's signal or from its store, then
 * empties the name so later runs skip it.
 */
#include "tasks/ZielName.h"

#include "physics/CXMobile.h"
#include "tasks/FlugHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

void LoeseZielNameAuf(CXMobile* pBesitzer, CXString& sZielName, std::int32_t& lZielId)
{
    if (pBesitzer == nullptr || sZielName.GetLength() == 0)
        return;
    if (sZielName == CXString("0"))
        lZielId = SignalWertVon(pBesitzer, 26);
    else if (CXYphorinAreaObj* pObjekte = pBesitzer->GibObjekte())
    {
        if (const CXMobile* p = pObjekte->FindeObjektNachName(sZielName))
            lZielId = static_cast<std::int32_t>(p->Id());
    }
    sZielName.Empty();
}
