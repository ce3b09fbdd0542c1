/*
 * Command of kind 4005 that finds a gravitational body by id and calls SetzeEntfernt(true) on it.
 * Its payload is only the base fields plus lId.
 */
#include "physics/CXKmmndZerstorungGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndZerstorungGrv::CXKmmndZerstorungGrv() { Init(0); }

CXKmmndZerstorungGrv::~CXKmmndZerstorungGrv() = default;

void CXKmmndZerstorungGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndZerstorungGrv";
    lArt = 4005;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndZerstorungGrv::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndZerstorungGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndZerstorungGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    // An unknown id or a null store leaves every body as it is.
    if (!g)
        return;
    g->SetzeEntfernt(true);
}
