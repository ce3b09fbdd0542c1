/*
 * Command of kind 4015 with a body id and two int values. Running it copies lWert1 to the body's
 * lTmp1 and lWert2 to lTmp2, unchanged.
 */
#include "physics/CXKmmndTemperaturGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndTemperaturGrv::CXKmmndTemperaturGrv() { Init(0); }

CXKmmndTemperaturGrv::~CXKmmndTemperaturGrv() = default;

void CXKmmndTemperaturGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndTemperaturGrv";
    lArt = 4015;
    lFaellig = lFaelligNeu;
    lId = 0;
    lWert1 = 0;
    lWert2 = 0;
}

void CXKmmndTemperaturGrv::Schreibe(CXBinOStream& ar)
{
    // The order base, lId, lWert1, lWert2 must match Lies, or the two values would land in the
    // wrong fields on load.
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutInt(lWert1);
    ar.PutInt(lWert2);
}

void CXKmmndTemperaturGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetInt(lWert1);
    ar.GetInt(lWert2);
}

void CXKmmndTemperaturGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    // Without a store or matching body neither value is written.
    if (!g)
        return;
    g->lTmp1 = lWert1;
    g->lTmp2 = lWert2;
}
