/*
 * Gives null-tolerant reach from a task's owner to its store, services and level-finished
 * conditions, and builds on it the object lookup that caches a found id, the ship check, the
 * level-success flag, the found-object slots and the frame count of the waits.
 */
#include "tasks/AufgabenHilfen.h"

#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

namespace
{
// Event flag 5 of the store is the level-success flag.
constexpr int klErfolgsFlagge = 4;
} // namespace

CXYphorinAreaObj* ObjekteVon(const CXMobile* p) { return p != nullptr ? p->GibObjekte() : nullptr; }

CXAreaDienste* DiensteVon(const CXMobile* p) { return p != nullptr ? p->GibDienste() : nullptr; }

CXLevelFertig* LevelFertigVon(const CXMobile* p)
{
    return p != nullptr && p->pArea != nullptr ? p->pArea->pLevelFertig : nullptr;
}

CXMobile* FindeAufgabenObjekt(const CXMobile* pBesitzer, const CXString& sObjekt, std::uint32_t& ulId)
{
    // ulId belongs to the caller and keeps the found id. Once it is set the name is not used
    // again, and a body that has gone gives null while the id is kept.
    CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
    if (pObj == nullptr)
        return nullptr;
    if (ulId == 0)
    {
        CXMobile* p = pObj->FindeObjektNachName(sObjekt);
        if (p == nullptr)
            return nullptr;
        ulId = p->lId;
    }
    return ulId != 0 ? pObj->FindeObjektNachId(ulId) : nullptr;
}

CXAreaMbl* AlsSchiff(CXMobile* p)
{
    // The kind code is checked before dynamic_cast, so a body of another kind is never treated as
    // a ship.
    return p != nullptr && p->lArt == CXMobGeo::klArtMbl ? dynamic_cast<CXAreaMbl*>(p) : nullptr;
}

void MeldeErfolg(const CXMobile* p, const std::uint8_t& bErfolg)
{
    // The flag ends as 1 only when it was set and bErfolg is set; once it is 0 it stays 0.
    if (CXYphorinAreaObj* pObj = ObjekteVon(p))
        pObj->bEreignis[klErfolgsFlagge] = (pObj->bEreignis[klErfolgsFlagge] != 0 && bErfolg != 0) ? 1 : 0;
}

void MeldeMisserfolg(const CXMobile* p)
{
    if (CXYphorinAreaObj* pObj = ObjekteVon(p))
        pObj->bEreignis[klErfolgsFlagge] = 0;
    // Besides clearing the flag, -1 in lErzwungen marks the level as lost.
    if (CXLevelFertig* pL = LevelFertigVon(p))
        pL->lErzwungen = -1;
}

void MerkeGefunden(const CXMobile* pBesitzer, const int& lSlot, const CXMobile* pGefunden)
{
    CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
    if (pObj != nullptr && pGefunden != nullptr)
        pObj->MerkeGefunden(lSlot, pGefunden->Id());
}

CXMobile* GibGefunden(const CXMobile* pBesitzer, const int& lSlot)
{
    const CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
    return pObj != nullptr ? pObj->GibGefunden(lSlot) : nullptr;
}

CXString ZaehlerText(const std::int32_t& n, const CXString& sName)
{
    CXString s;
    s.Format("<<%d>>                <<%d>>\n\n\n%s", n, n, sName.GetBuffer());
    return s;
}

bool ZaehleFrist(const bool& bGilt, std::int32_t& lRestZahl, const std::int32_t& lStartZahl)
{
    if (!bGilt)
    {
        lRestZahl = lStartZahl;
        return false;
    }
    // With lStartZahl 1, the first frame takes the rest from 1 to 0 and returns false, and the
    // second returns true; the rest stays at 0 afterwards.
    if (lRestZahl >= 1)
    {
        --lRestZahl;
        return false;
    }
    return true;
}

void SchalteZusatzAn(const CXMobile* pBesitzer)
{
    CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
    if (pObj != nullptr)
        CXMobile::SchalteMarkenZusatzAn(pObj->GibMarks());
}
