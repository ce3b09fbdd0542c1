/*
 * Stores one gravitational body id and, on execution, hands that body to its area's explosion
 * coordinator.
 */
#include "physics/CXKmmndExplosionGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXXploCo.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndExplosionGrv::CXKmmndExplosionGrv() { Init(0); }

CXKmmndExplosionGrv::~CXKmmndExplosionGrv() = default;

void CXKmmndExplosionGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndExplosionGrv";
    lArt = 4009;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndExplosionGrv::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndExplosionGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndExplosionGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    // Nothing happens when the body has no area or the area has no explosion coordinator; the body
    // itself is not changed here.
    if (g->pArea && g->pArea->pXploCo)
        g->pArea->pXploCo->ExplosionGrv(g);
}
