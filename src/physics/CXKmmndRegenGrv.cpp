/*
 * Command of kind 4018 carrying only a body id. It is serialized as the base fields followed by
 * lId, and when run it looks up the gravitational body by id in the area store.
 */
#include "physics/CXKmmndRegenGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndRegenGrv::CXKmmndRegenGrv() { Init(0); }

CXKmmndRegenGrv::~CXKmmndRegenGrv() = default;

void CXKmmndRegenGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndRegenGrv";
    lArt = 4018;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndRegenGrv::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndRegenGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndRegenGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // Returns at once when the store is null or the id is not found.
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    // The regeneration-now request is the gravitational body's own field,
    // which this build does not have yet.
    static_cast<void>(g);
}
