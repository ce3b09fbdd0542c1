/*
 * Command of kind 4012 with the same payload, stream layout and effect as the kind 4011 condition
 * command. It finds the gravitational body by id and passes dZustand to SetzeZustand.
 */
#include "physics/CXKmmndZustandNeuGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndZustandNeuGrv::CXKmmndZustandNeuGrv() { Init(0); }

CXKmmndZustandNeuGrv::~CXKmmndZustandNeuGrv() = default;

void CXKmmndZustandNeuGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndZustandNeuGrv";
    lArt = 4012;
    lFaellig = lFaelligNeu;
    lId = 0;
    dZustand = 0.0;
}

void CXKmmndZustandNeuGrv::Schreibe(CXBinOStream& ar)
{
    // Base fields, lId, then dZustand, read back by Lies in the same order.
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutDouble(dZustand);
}

void CXKmmndZustandNeuGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetDouble(dZustand);
}

void CXKmmndZustandNeuGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    // Without a store or a matching body nothing is set.
    if (!g)
        return;
    g->SetzeZustand(dZustand);
}
