/*
 * Stores one body id and, on execution, only raises that gravitational body's recompute flag. The
 * body itself acts on the flag later.
 */
#include "physics/CXKmmndCheckRelativGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndCheckRelativGrv::CXKmmndCheckRelativGrv() { Init(0); }

CXKmmndCheckRelativGrv::~CXKmmndCheckRelativGrv() = default;

void CXKmmndCheckRelativGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndCheckRelativGrv";
    lArt = 4017;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndCheckRelativGrv::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndCheckRelativGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndCheckRelativGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // An unknown id or a missing store leaves everything unchanged.
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    g->bRelativNeu = 1;
}
