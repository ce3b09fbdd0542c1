/*
 * Command of kind 4013 that carries only a body id. When run against an area's object store, it
 * finds that gravitational body and sets its bGravEnergie flag to 1.
 */
#include "physics/CXKmmndGravEnergieGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndGravEnergieGrv::CXKmmndGravEnergieGrv() { Init(0); }

CXKmmndGravEnergieGrv::~CXKmmndGravEnergieGrv() = default;

void CXKmmndGravEnergieGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndGravEnergieGrv";
    lArt = 4013;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndGravEnergieGrv::Schreibe(CXBinOStream& ar)
{
    // Base fields go first, then lId. Lies must read them back in the same order.
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndGravEnergieGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndGravEnergieGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // A null store or an id that is not found ends the command with no effect.
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    g->bGravEnergie = 1;
}
