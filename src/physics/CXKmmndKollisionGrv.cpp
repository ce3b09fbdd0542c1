/*
 * Command of kind 4014 that finds a gravitational body by id in the area store and calls
 * SetzeBeruehrung(1) on it. It serializes only the base fields and lId.
 */
#include "physics/CXKmmndKollisionGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndKollisionGrv::CXKmmndKollisionGrv() { Init(0); }

CXKmmndKollisionGrv::~CXKmmndKollisionGrv() = default;

void CXKmmndKollisionGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndKollisionGrv";
    lArt = 4014;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndKollisionGrv::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndKollisionGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndKollisionGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // A null store or an unknown id ends the command without effect.
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    g->SetzeBeruehrung(1);
}
