/*
 * Command of kind 4002 carrying a body id, a radius and a density. Running it finds the
 * gravitational body and raises its bGravEnergie and bRelativNeu flags. Radius and density travel
 * with the command in the stream.
 */
#include "physics/CXKmmndNeueForm1Grv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndNeueForm1Grv::CXKmmndNeueForm1Grv() { Init(0); }

CXKmmndNeueForm1Grv::~CXKmmndNeueForm1Grv() = default;

void CXKmmndNeueForm1Grv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndNeueForm1Grv";
    lArt = 4002;
    lFaellig = lFaelligNeu;
    lId = 0;
    dRadius = 0.0;
    dDichte = 0.0;
}

void CXKmmndNeueForm1Grv::Schreibe(CXBinOStream& ar)
{
    // Order: base fields, lId, dRadius, dDichte. Lies reads the same sequence.
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutDouble(dRadius);
    ar.PutDouble(dDichte);
}

void CXKmmndNeueForm1Grv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetDouble(dRadius);
    ar.GetDouble(dDichte);
}

void CXKmmndNeueForm1Grv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // No store or no matching body means no flag is raised.
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    g->bGravEnergie = 1;
    g->bRelativNeu = 1;
    // Radius and density go through the body's own setter once it has one.
}
