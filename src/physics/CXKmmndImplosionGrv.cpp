/*
 * Command of kind 4008 naming a gravitational body by id. When run, it finds the body in the area
 * store and passes it, with 0 as second argument, to ImplosionGrv on the area's pXploCo.
 */
#include "physics/CXKmmndImplosionGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXXploCo.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndImplosionGrv::CXKmmndImplosionGrv() { Init(0); }

CXKmmndImplosionGrv::~CXKmmndImplosionGrv() = default;

void CXKmmndImplosionGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndImplosionGrv";
    lArt = 4008;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndImplosionGrv::Schreibe(CXBinOStream& ar)
{
    // Stream layout is the base fields then lId, mirrored by Lies.
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndImplosionGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndImplosionGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    // Nothing happens when the body has no area or the area has no pXploCo.
    if (g->pArea && g->pArea->pXploCo)
        g->pArea->pXploCo->ImplosionGrv(g, 0);
}
