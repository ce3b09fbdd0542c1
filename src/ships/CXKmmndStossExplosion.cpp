/*
 * Triggers a collision explosion between two objects given by id and stores and restores both ids.
 * The explosion runs through the collision part of the first object's area.
 */
#include "ships/CXKmmndStossExplosion.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndStossExplosion::CXKmmndStossExplosion() { Init(0); }

CXKmmndStossExplosion::~CXKmmndStossExplosion() = default;

void CXKmmndStossExplosion::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndStossExplosion";
    lArt = 2003;
    lFaellig = lFaelligNeu;
    lIdA = 0;
    lIdB = 0;
}

void CXKmmndStossExplosion::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lIdA);
    ar.PutInt(lIdB);
}

void CXKmmndStossExplosion::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lIdA);
    ar.GetInt(lIdB);
}

void CXKmmndStossExplosion::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    if (!pObjekte)
        return;
    // When a body and a ship share an id, the body wins. An id matching neither gives null and the
    // command does nothing.
    auto finde = [pObjekte](std::int32_t id) -> const CXMobile*
    {
        const auto u = static_cast<std::uint32_t>(id);
        if (const CXAreaGrv* g = pObjekte->FindeGrvNachId(u))
            return g;
        return pObjekte->FindeMblNachId(u);
    };
    const CXMobile* a = finde(lIdA);
    const CXMobile* b = finde(lIdB);
    // The last argument is always 1, and b needs no area of its own.
    if (a && b && a->pArea && a->pArea->pXploCo)
        a->pArea->pXploCo->StossExplosion(a, b, 1);
}
