/*
 * Carries a ship's recorded position and motion forward from the due tick, then sets its
 * orientation and engine power on the moved ship. Schreibe and Lies walk the fields in the same
 * fixed order after the base record, so a stored command reads back field for field.
 */
#include "ships/CXKmmndPosVekOriMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXKmmndOriMbl.h"
#include "ships/CXKmmndPosVekMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndPosVekOriMbl::CXKmmndPosVekOriMbl() { Init(0); }

CXKmmndPosVekOriMbl::~CXKmmndPosVekOriMbl() = default;

void CXKmmndPosVekOriMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndPosVekOriMbl";
    lArt = 3003;
    lFaellig = lFaelligNeu;
    lId = 0;
    dWinkel = 0.0;
    dReserve = 0.0;
    dRichtung = 0.0;
    dTempo = 0.0;
    lPromille = 0;
    pkOrt.SetzeXY(0.0, 0.0);
}

void CXKmmndPosVekOriMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutDouble(dWinkel);
    ar.PutDouble(dReserve);
    ar.PutDouble(dRichtung);
    ar.PutDouble(dTempo);
    ar.PutInt(lPromille);
    pkOrt.Schreibe(ar);
}

void CXKmmndPosVekOriMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetDouble(dWinkel);
    ar.GetDouble(dReserve);
    ar.GetDouble(dRichtung);
    ar.GetDouble(dTempo);
    ar.GetInt(lPromille);
    pkOrt.Lies(ar);
}

void CXKmmndPosVekOriMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // No object store, or no ship with this id, leaves the command without effect. A negative id
    // wraps to a large unsigned one, so -1 is looked up as 4294967295.
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    // Motion is placed first through the helper shared with kind 3002; orientation and engine
    // power follow on the ship in its new place.
    CXKmmndPosVekMbl::Setze(pObjekte, s, lFaellig, pkOrt, dRichtung, dTempo);
    CXKmmndOriMbl::Richte(s, dWinkel);
    s->SetzeSchubPromille(lPromille);
}
