#include "tasks/CXAfgb_WartenAufKeineObjekteInnerhalb.h"

#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

namespace
{
bool NimmtTyp(const CXMobile* p, const int& lKategorie, const int& lTyp)
{
    if (lTyp < 0)
        return true;
    // As a category, gravitator type 2 also takes the mega-gravitator.
    return p->Typ() == lTyp || (lKategorie == 1 && lTyp == 2 && p->Typ() == 3);
}

// Ships on their way into the area are left out.
bool IstUnterwegs(const CXMobile*) { return false; }
bool IstUnterwegs(const CXAreaMbl* p) { return p->IstImHyperRaum(); }

template <class Liste>
const CXMobile* SucheIn(const Liste& liste, const int& lKategorie, const int& lTyp, const double& r, const CXPunkt& pk)
{
    for (const auto* p : liste)
    {
        if (p == nullptr || !p->IstLebendig() || IstUnterwegs(p) || !NimmtTyp(p, lKategorie, lTyp))
            continue;
        if (pk.Abstand(p->Ort()) <= r)
            return p;
    }
    return nullptr;
}

// The first live object of the category within r of pk; category 1 the
// gravitational bodies, 2 the ships, anything else searches nothing.
const CXMobile* SucheInnerhalb(const CXYphorinAreaObj& o, const int& lKategorie, const int& lTyp, const double& r,
                               const CXPunkt& pk)
{
    if (lKategorie == 1)
        return SucheIn(o.lstGrv, lKategorie, lTyp, r, pk);
    if (lKategorie == 2)
        return SucheIn(o.lstMbl, lKategorie, lTyp, r, pk);
    return nullptr;
}
} // namespace

CXAfgb_WartenAufKeineObjekteInnerhalb::CXAfgb_WartenAufKeineObjekteInnerhalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufKeineObjekteInnerhalb::SetzeVorgaben()
{
    SetzeBereichVorgaben("CXAfgb_WartenAufKeineObjekteInnerhalb", "WartenAufKeineObjekteInnerhalb", klTyp);
}

// A found object goes into the store's second found-object slot.
bool CXAfgb_WartenAufKeineObjekteInnerhalb::GiltBedingung(CXMobile* pBesitzer, CXYphorinAreaObj* pObj, const double& r,
                                                          const CXPunkt& pk)
{
    const CXMobile* gefunden = pObj != nullptr ? SucheInnerhalb(*pObj, lKategorie, lTypFilter, r, pk) : nullptr;
    if (gefunden != nullptr)
        MerkeGefunden(pBesitzer, CXYphorinAreaObj::klGefundenAussen, gefunden);
    return gefunden == nullptr;
}
