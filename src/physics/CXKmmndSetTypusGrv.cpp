/*
 * Command of kind 4016 carrying a body id and a type. Running it finds the gravitational body and
 * calls WendeTypVorgabenAn with that type and 0.
 */
#include "physics/CXKmmndSetTypusGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndSetTypusGrv::CXKmmndSetTypusGrv() { Init(0); }

CXKmmndSetTypusGrv::~CXKmmndSetTypusGrv() = default;

void CXKmmndSetTypusGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndSetTypusGrv";
    lArt = 4016;
    lFaellig = lFaelligNeu;
    lId = 0;
    lTyp = 0;
}

void CXKmmndSetTypusGrv::Schreibe(CXBinOStream& ar)
{
    // Base fields, lId, lTyp. Lies reads them in this order.
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutInt(lTyp);
}

void CXKmmndSetTypusGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetInt(lTyp);
}

void CXKmmndSetTypusGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    g->WendeTypVorgabenAn(lTyp, 0);
}
