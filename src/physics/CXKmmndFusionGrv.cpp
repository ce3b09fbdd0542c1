#include "physics/CXKmmndFusionGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndFusionGrv::CXKmmndFusionGrv() { Init(0); }

CXKmmndFusionGrv::~CXKmmndFusionGrv() = default;

void CXKmmndFusionGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndFusionGrv";
    lArt = 4007;
    lFaellig = lFaelligNeu;
    lIdA = 0;
    lIdB = 0;
}

void CXKmmndFusionGrv::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lIdA);
    ar.PutInt(lIdB);
}

void CXKmmndFusionGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lIdA);
    ar.GetInt(lIdB);
}

void CXKmmndFusionGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* a = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lIdA)) : nullptr;
    CXAreaGrv* b = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lIdB)) : nullptr;
    if (!a || !b)
        return;
    // The fusion-partner id is the gravitational body's own field, which this
    // build does not have yet; until then the pair is only checked.
    static_cast<void>(a);
}
