/*
 * Holds the position-and-motion command. The record is the base part plus id, direction, speed and
 * point. FuehreAusArea hands these to the static Setze. Setze moves the point forward by the ticks
 * passed since the due tick, then places the ship there with that direction and speed.
 */
#include "ships/CXKmmndPosVekMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndPosVekMbl::CXKmmndPosVekMbl() { Init(0); }

CXKmmndPosVekMbl::~CXKmmndPosVekMbl() = default;

void CXKmmndPosVekMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndPosVekMbl";
    lArt = 3002;
    lFaellig = lFaelligNeu;
    lId = 0;
    dRichtung = 0.0;
    dTempo = 0.0;
    pkOrt.SetzeXY(0.0, 0.0);
}

void CXKmmndPosVekMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutDouble(dRichtung);
    ar.PutDouble(dTempo);
    pkOrt.Schreibe(ar);
}

void CXKmmndPosVekMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetDouble(dRichtung);
    ar.GetDouble(dTempo);
    pkOrt.Lies(ar);
}

// pkOrt is taken by reference and moved in place, so the caller's point is changed. Called from
// FuehreAusArea, this is the command's own stored point.
void CXKmmndPosVekMbl::Setze(CXYphorinAreaObj* pObjekte, CXAreaMbl* s, const std::int32_t& lFaellig, CXPunkt& pkOrt,
                             const double& dRichtung, const double& dTempo)
{
    // Unsigned subtraction: world tick 120 and due tick 100 give 20. A due tick later than the
    // world tick wraps to a very large count.
    const std::uint32_t vergangen = pObjekte->GibWeltTakt() - static_cast<std::uint32_t>(lFaellig);
    // The point moves along dRichtung by ticks times speed; 20 ticks at 3.0 moves it 60.
    pkOrt.BewegePolar(dRichtung, static_cast<double>(vergangen) * dTempo);
    s->SetzeOrt(pkOrt);
    // The direction and speed are applied as well as the position, so the ship carries on from the
    // moved point.
    s->SetzeRichtung(dRichtung);
    s->SetzeBetrag(dTempo);
}

void CXKmmndPosVekMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    // The member pkOrt is passed, so after this call the stored point holds the moved position.
    Setze(pObjekte, s, lFaellig, pkOrt, dRichtung, dTempo);
}
