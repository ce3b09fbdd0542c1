/*
 * Holds the orientation command. The record is the base part plus id, angle, thrust code and two
 * reserve fields. FuehreAusArea first turns the ship through Richte. It then sets the engine from
 * the code: 1003 skips the engine, 0 switches it off, and any other code sets thrust. Richte is
 * static so other commands can use it.
 */
#include "ships/CXKmmndOriMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

CXKmmndOriMbl::CXKmmndOriMbl() { Init(0); }

CXKmmndOriMbl::~CXKmmndOriMbl() = default;

void CXKmmndOriMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndOriMbl";
    lArt = 3001;
    lFaellig = lFaelligNeu;
    lId = 0;
    dWinkel = 0.0;
    dReserve = 0.0;
    lSchubCode = 0;
    lReserve = 0;
}

void CXKmmndOriMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutDouble(dWinkel);
    ar.PutDouble(dReserve);
    ar.PutInt(lSchubCode);
    ar.PutInt(lReserve);
}

void CXKmmndOriMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetDouble(dWinkel);
    ar.GetDouble(dReserve);
    ar.GetInt(lSchubCode);
    ar.GetInt(lReserve);
}

void CXKmmndOriMbl::Richte(CXAreaMbl* s, const double& dWinkel)
{
    // DreheZu gets the angle and 1.0; SetzeAusrichtung sets the angle at once.
    if (s->bKursHalten != 0)
        s->DreheZu(false, dWinkel, 1.0, true);
    else
        s->SetzeAusrichtung(dWinkel);
}

void CXKmmndOriMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    Richte(s, dWinkel);
    // The turn happens before these checks, so a ship without an engine, or with code 1003, still
    // turns.
    if (s->pTreibWerk == nullptr || lSchubCode == 1003)
        return;
    if (lSchubCode == 0)
    {
        // Switching off goes through the ship, not through pTreibWerk.
        s->SchalteTreibWerkAus();
        return;
    }
    // The code is read as an unsigned per mille; a record's code above 1000
    // (or a negative one) asks for no more than full thrust.
    const double dAnteil = static_cast<double>(static_cast<std::uint32_t>(lSchubCode)) / 1000.0;
    // Code 250 gives 250 / 1000 = 0.25 of full thrust; 2500 gives 2.5, which is capped to 1.0.
    s->pTreibWerk->SetzeSchub(std::min(dAnteil, 1.0), true);
}
