/*
 * Command of kind 4011 carrying a body id and a condition value. Running it passes the value to
 * SetzeZustand on the gravitational body found by that id.
 */
#include "physics/CXKmmndZustandGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndZustandGrv::CXKmmndZustandGrv() { Init(0); }

CXKmmndZustandGrv::~CXKmmndZustandGrv() = default;

void CXKmmndZustandGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndZustandGrv";
    lArt = 4011;
    lFaellig = lFaelligNeu;
    lId = 0;
    dZustand = 0.0;
}

void CXKmmndZustandGrv::Schreibe(CXBinOStream& ar)
{
    // Base fields, lId, then dZustand. Lies reads them back in that order.
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutDouble(dZustand);
}

void CXKmmndZustandGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetDouble(dZustand);
}

void CXKmmndZustandGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    // Without a store or a matching body nothing is set.
    if (!g)
        return;
    g->SetzeZustand(dZustand);
}
