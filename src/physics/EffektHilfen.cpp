/*
 * These helpers reach the services of the area that owns an object store: spawning goes to the
 * area's explosion controller, random draws go to the random pool of the area's services, and the
 * pull of a body uses the area's physics object. Every link in these chains may be null. When one
 * is missing, the helper does nothing or returns a fixed fallback, so callers never need to check
 * for the area themselves.
 */
#include "physics/EffektHilfen.h"

#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

void SpawneEffektKug(CXYphorinAreaObj* pObjekte, const CXPunkt& pk, const double& dRichtung1, const double& dTempo1,
                     const int& lLeben, const int& lTyp, const std::uint32_t& ulQuelle, const double& dRichtung2,
                     const double& dTempo2, const double& dRichtung3, const double& dTempo3)
{
    CXYphorinArea* area = pObjekte ? pObjekte->pBesitzer : nullptr;
    // The store, its owner and the controller must all be present; otherwise the ball is silently
    // dropped.
    if (area && area->pXploCo)
        area->pXploCo->SpawneKug(pk, dRichtung1, dTempo1, lLeben, lTyp, ulQuelle, dRichtung2, dTempo2, dRichtung3,
                                 dTempo3);
}

CXZufall* EffektZufall(const CXYphorinAreaObj* pObjekte)
{
    CXYphorinArea* area = pObjekte ? pObjekte->pBesitzer : nullptr;
    CXAreaDienste* d = area ? area->GibDienste() : nullptr;
    return d ? d->GibZufall() : nullptr;
}

double EffektWert(CXZufall* z, const double& a, const double& s) { return z ? z->Wert(a, s) : a; }

double EffektNaechster(CXZufall* z) { return z ? z->Naechster() : 0.0; }

void ZieheEmitter(const CXAreaGrv& grv, const CXPunkt& pk, const double& dMin, double& dRichtung, double& dTempo)
{
    const CXYphorinArea* area = grv.pArea;
    if (!area || !area->GibPhysik())
        return;
    // Clamping keeps G M / d^2 finite near the centre of the body. For example, a point 3 away
    // with dMin 10 uses d = 15.
    const double d = std::max({pk.Abstand(grv.Ort()), dMin, 15.0});
    const double a = area->GibPhysik()->GravBeschleunigung(grv.WirksameMasse(), d);
    const double psi = pk.RichtungZu(grv.Ort());
    // The pull is added as a vector to the current velocity. For example, speed 2 with a pull of 1
    // straight across the heading gives x = 2, y = 1, so the new speed is about 2.24 before the
    // cap.
    const double x = dTempo * CosExakt(dRichtung) + a * CosExakt(psi);
    const double y = dTempo * SinExakt(dRichtung) + a * SinExakt(psi);
    dTempo = std::min(std::hypot(x, y), area->GibMaxGeschwindigkeit());
    dRichtung = WinkelVonVektor(y, x);
}

int MinderRest(const int& lRest, const int& n)
{
    if (n <= 0)
        return lRest;
    // For n > 0, INT32_MIN + n cannot overflow, so the test is exact. For example, lRest =
    // INT32_MIN + 2 with n = 5 gives INT32_MIN instead of wrapping.
    return lRest < INT32_MIN + n ? INT32_MIN : lRest - n;
}
