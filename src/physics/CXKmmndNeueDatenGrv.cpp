/*
 * Command of kind 4001 carrying a full data set for a gravitational body: id, type, regeneration
 * interval, generation, corner count, condition, a reserve value, radius, density and position.
 * When run, it finds the body by id and applies the position, the generation and the condition.
 * The other fields are only serialized with the command.
 */
#include "physics/CXKmmndNeueDatenGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndNeueDatenGrv::CXKmmndNeueDatenGrv() { Init(0); }

CXKmmndNeueDatenGrv::~CXKmmndNeueDatenGrv() = default;

void CXKmmndNeueDatenGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndNeueDatenGrv";
    lArt = 4001;
    lFaellig = lFaelligNeu;
    lId = 0;
    // lTyp starts at -1, while every other int field starts at 0.
    lTyp = -1;
    lRegenIntervall = 0;
    lGeneration = 0;
    lEcken = 0;
    dZustand = 0.0;
    dReserve = 0.0;
    dRadius = 0.0;
    dDichte = 0.0;
    pkOrt.SetzeXY(0.0, 0.0);
}

void CXKmmndNeueDatenGrv::Schreibe(CXBinOStream& ar)
{
    // Layout: base fields, five ints, four doubles, then the point. Lies mirrors it field by
    // field, so a field added here must be added there at the same place.
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutInt(lTyp);
    ar.PutInt(lRegenIntervall);
    ar.PutInt(lGeneration);
    ar.PutInt(lEcken);
    ar.PutDouble(dZustand);
    ar.PutDouble(dReserve);
    ar.PutDouble(dRadius);
    ar.PutDouble(dDichte);
    pkOrt.Schreibe(ar);
}

void CXKmmndNeueDatenGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetInt(lTyp);
    ar.GetInt(lRegenIntervall);
    ar.GetInt(lGeneration);
    ar.GetInt(lEcken);
    ar.GetDouble(dZustand);
    ar.GetDouble(dReserve);
    ar.GetDouble(dRadius);
    ar.GetDouble(dDichte);
    pkOrt.Lies(ar);
}

void CXKmmndNeueDatenGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // A null store or an unknown id leaves the body untouched.
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    g->SetzeOrt(pkOrt);
    // Type, radius and density, the regeneration interval and the corner
    // count go through the gravitational body's own setters, which it does
    // not have yet.
    g->lGeneration = lGeneration;
    g->SetzeZustand(dZustand);
}
