/*
 * Command of kind 4003 carrying id, type, generation, radius, density and condition. Running it
 * finds the gravitational body, raises bGravEnergie and bRelativNeu, copies the generation and
 * sets the condition through SetzeZustand.
 */
#include "physics/CXKmmndNeueForm2Grv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndNeueForm2Grv::CXKmmndNeueForm2Grv() { Init(0); }

CXKmmndNeueForm2Grv::~CXKmmndNeueForm2Grv() = default;

void CXKmmndNeueForm2Grv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndNeueForm2Grv";
    lArt = 4003;
    lFaellig = lFaelligNeu;
    lId = 0;
    lTyp = 0;
    lGeneration = 0;
    dRadius = 0.0;
    dDichte = 0.0;
    dZustand = 0.0;
}

void CXKmmndNeueForm2Grv::Schreibe(CXBinOStream& ar)
{
    // Stream order: base fields, three ints (lId, lTyp, lGeneration), then three doubles (dRadius,
    // dDichte, dZustand). Lies must match.
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutInt(lTyp);
    ar.PutInt(lGeneration);
    ar.PutDouble(dRadius);
    ar.PutDouble(dDichte);
    ar.PutDouble(dZustand);
}

void CXKmmndNeueForm2Grv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetInt(lTyp);
    ar.GetInt(lGeneration);
    ar.GetDouble(dRadius);
    ar.GetDouble(dDichte);
    ar.GetDouble(dZustand);
}

void CXKmmndNeueForm2Grv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    // A missing store or id means no flags are set and nothing is copied.
    if (!g)
        return;
    g->bGravEnergie = 1;
    g->bRelativNeu = 1;
    // Type, radius and density go through the body's own setter once it has
    // one.
    g->lGeneration = lGeneration;
    g->SetzeZustand(dZustand);
}
