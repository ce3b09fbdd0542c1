/*
 * Helpers shared by the flying and fighting tasks. Each one follows a body or ship to its task
 * program, area, services, neighbour list, parts or object store. When any link on the way is
 * missing, it returns a neutral value: nothing set, 0, 300, null or the minimum. The helpers keep
 * no state of their own.
 */
#include "tasks/FlugHilfen.h"

#include "foundation/CXZufall.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

void SetzeSignalVon(CXMobile* pBesitzer, const int& typ, const std::uint8_t& bGueltig, const std::uint8_t& bErreicht,
                    const std::int32_t& lWert)
{
    // Without an owner the call does nothing.
    if (pBesitzer != nullptr)
        pBesitzer->HoleAufgaben()->SetzeSignalWerte(typ, bGueltig, bErreicht, lWert);
}

std::int32_t SignalWertVon(CXMobile* pBesitzer, const int& typ)
{
    // Only the entry's value is read; without an owner the result is 0.
    return pBesitzer != nullptr ? pBesitzer->HoleAufgaben()->GibSignal(typ).lSignalWert : 0;
}

double LichtVon(const CXMobile* p)
{
    // A body without an area gets the fallback light speed of 300.
    return p != nullptr && p->pArea != nullptr ? p->pArea->LichtGeschwindigkeit() : 300.0;
}

CXZufall* ZufallVon(const CXMobile* p)
{
    CXAreaDienste* pDienste = p != nullptr ? p->GibDienste() : nullptr;
    return pDienste != nullptr ? pDienste->GibZufall() : nullptr;
}

double ZufallsWertVon(const CXMobile* p, const double& dMin, const double& dSpanne)
{
    CXZufall* z = ZufallVon(p);
    // Without a pool the minimum is returned, so callers get a fixed value instead of a random
    // one.
    return z != nullptr ? z->Wert(dMin, dSpanne) : dMin;
}

void StoppeTreibWerkSofort(CXAreaMbl* s)
{
    // A ship whose engine is off is left untouched.
    if (s != nullptr && s->IstTreibWerkAn())
        s->TreibWerk()->StoppeKlaenge();
}

double KraftWerkTankAnteil(const CXAreaMbl* s)
{
    // A ship without a power plant reads 0.0, the same as an empty tank.
    const CXAreaMblKraftWerk* kw = s != nullptr ? s->FindeKraftWerk() : nullptr;
    return kw != nullptr ? kw->FuellAnteil() : 0.0;
}

double TreibWerkTankAnteil(const CXAreaMbl* s)
{
    const CXAreaMblTreibWerk* tw = s != nullptr ? s->TreibWerk() : nullptr;
    return tw != nullptr ? tw->FuellAnteil() : 0.0;
}

std::int32_t FeindIdVon(const CXMobile* p)
{
    // Returns 0 when there is no body or no neighbour list.
    return p != nullptr && p->pNaheObjekte != nullptr ? p->pNaheObjekte->GibId(CXNaheObjekte::Feind) : 0;
}

CXAreaMbl* SchiffMitId(const CXMobile* p, const std::int32_t& id)
{
    CXYphorinAreaObj* pObjekte = p != nullptr ? p->GibObjekte() : nullptr;
    // Id 0 is never looked up and gives null.
    return pObjekte != nullptr && id != 0 ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(id)) : nullptr;
}
