/*
 * Holds the parameters for spawning one gravitational body and writes and reads them as a record
 * after the base command fields. On execution, the store builds the body from the named
 * definition. The body is then turned to the stored angle.
 */
#include "physics/CXKmmndAddAreaGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndAddAreaGrv::CXKmmndAddAreaGrv() { Init(0); }

CXKmmndAddAreaGrv::~CXKmmndAddAreaGrv() = default;

// Resets every field, so a reused command carries no values from its previous record.
void CXKmmndAddAreaGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndAddAreaGrv";
    lArt = 4000;
    lFaellig = lFaelligNeu;
    bRelativ = 0;
    lGeneration = 0;
    lStartVersatz = 0;
    dWinkel = 0.0;
    dRichtung = 0.0;
    dTempo = 0.0;
    dDrehung = 0.0;
    dRadius = 0.0;
    dDichte = 0.0;
    sDefName.Empty();
    sName.Empty();
    pkOrt.SetzeXY(0.0, 0.0);
}

void CXKmmndAddAreaGrv::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutByte(bRelativ);
    ar.PutInt(lGeneration);
    ar.PutInt(lStartVersatz);
    ar.PutDouble(dWinkel);
    ar.PutDouble(dRichtung);
    ar.PutDouble(dTempo);
    ar.PutDouble(dDrehung);
    ar.PutDouble(dRadius);
    ar.PutDouble(dDichte);
    sDefName.Schreibe(ar);
    sName.Schreibe(ar);
    pkOrt.Schreibe(ar);
}

void CXKmmndAddAreaGrv::Lies(CXBinOStream& ar)
{
    // The read order mirrors Schreibe field for field; any change must be made in both.
    CXKmmnd::Lies(ar);
    ar.GetByte(bRelativ);
    ar.GetInt(lGeneration);
    ar.GetInt(lStartVersatz);
    ar.GetDouble(dWinkel);
    ar.GetDouble(dRichtung);
    ar.GetDouble(dTempo);
    ar.GetDouble(dDrehung);
    ar.GetDouble(dRadius);
    ar.GetDouble(dDichte);
    sDefName.Lies(ar);
    sName.Lies(ar);
    pkOrt.Lies(ar);
}

void CXKmmndAddAreaGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // Without a store or its owning area nothing is spawned.
    if (pObjekte == nullptr || pObjekte->pBesitzer == nullptr)
        return;
    CXAreaGrv* g = pObjekte->ErzeugeGrv(sDefName, sName, bRelativ != 0, pkOrt, dRichtung, dTempo, dDrehung, dRadius,
                                        dDichte, lGeneration, lStartVersatz);
    // The angle is only applied when the store actually produced a body.
    if (g)
        g->SetzeWinkel(dWinkel, 1);
}
