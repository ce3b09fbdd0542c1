/*
 * Holds the spray A command. The record is the base part, then the mode, type, life, ray count,
 * source id and point. FuehreAusArea resolves the source id and hands everything to the area's
 * explosion controller.
 */
#include "ships/CXKmmndExplosionXa.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndExplosionXa::CXKmmndExplosionXa() { Init(0); }

CXKmmndExplosionXa::~CXKmmndExplosionXa() = default;

void CXKmmndExplosionXa::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndExplosionXa";
    lArt = 2000;
    lFaellig = lFaelligNeu;
    bModus = 0;
    lTyp = 0;
    lLeben = 0;
    lStrahlen = 0;
    lQuelle = 0;
    pkOrt.SetzeXY(0.0, 0.0);
}

void CXKmmndExplosionXa::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutByte(bModus);
    ar.PutInt(lTyp);
    ar.PutInt(lLeben);
    ar.PutInt(lStrahlen);
    ar.PutInt(lQuelle);
    pkOrt.Schreibe(ar);
}

void CXKmmndExplosionXa::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetByte(bModus);
    ar.GetInt(lTyp);
    ar.GetInt(lLeben);
    ar.GetInt(lStrahlen);
    ar.GetInt(lQuelle);
    pkOrt.Lies(ar);
}

void CXKmmndExplosionXa::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // The controller is reached through the store's pBesitzer; a null store, owner or controller
    // ends the command before any lookup.
    CXXploCo* xplo = pObjekte && pObjekte->pBesitzer ? pObjekte->pBesitzer->pXploCo : nullptr;
    if (!xplo)
        return;
    // One id is tried as a ship first, then as a gravitational body. If both exist the ship wins;
    // if neither exists, quelle stays null and is passed on as null.
    const auto id = static_cast<std::uint32_t>(lQuelle);
    const CXMobile* quelle = pObjekte->FindeMblNachId(id);
    if (!quelle)
        quelle = pObjekte->FindeGrvNachId(id);
    // The call takes rays, life and type in the reverse of their record order.
    xplo->ExplosionXa(quelle, pkOrt, lStrahlen, lLeben, lTyp, bModus);
}
