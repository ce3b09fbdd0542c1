/*
 * Command of kind 4004 that records a body's position, heading, speed and angle as of its due tick
 * lFaellig. When run, it advances the stored position by the ticks elapsed since then. It then
 * writes position, direction, speed and angle into the gravitational body.
 */
#include "physics/CXKmmndPosVekOriGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndPosVekOriGrv::CXKmmndPosVekOriGrv() { Init(0); }

CXKmmndPosVekOriGrv::~CXKmmndPosVekOriGrv() = default;

void CXKmmndPosVekOriGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndPosVekOriGrv";
    lArt = 4004;
    lFaellig = lFaelligNeu;
    lId = 0;
    bVorgerueckt = 0;
    dWinkel = 0.0;
    dRichtung = 0.0;
    dTempo = 0.0;
    pkOrt.SetzeXY(0.0, 0.0);
}

void CXKmmndPosVekOriGrv::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutByte(bVorgerueckt);
    ar.PutDouble(dWinkel);
    ar.PutDouble(dRichtung);
    ar.PutDouble(dTempo);
    pkOrt.Schreibe(ar);
}

void CXKmmndPosVekOriGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetByte(bVorgerueckt);
    ar.GetDouble(dWinkel);
    ar.GetDouble(dRichtung);
    ar.GetDouble(dTempo);
    pkOrt.Lies(ar);
}

void CXKmmndPosVekOriGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    // Moved by the elapsed ticks times the stored speed, sign included.
    const std::uint32_t vergangen = pObjekte->GibWeltTakt() - static_cast<std::uint32_t>(lFaellig);
    // On its own due tick the stored point is used as it is.
    if (vergangen != 0)
    {
        pkOrt.BewegePolar(dRichtung, static_cast<double>(vergangen) * dTempo);
        // bVorgerueckt records that pkOrt itself was changed, so the stored point is no longer the
        // due-tick position.
        bVorgerueckt = 1;
    }
    g->SetzeOrt(pkOrt);
    g->SetzeRichtung(dRichtung);
    g->SetzeBetrag(dTempo);
    g->SetzeWinkel(dWinkel, 1);
}
