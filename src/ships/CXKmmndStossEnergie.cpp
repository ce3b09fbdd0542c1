/*
 * Applies a collision impulse between two objects given by id. Pairs are tried in a fixed
 * preference order, and the first usable pair goes to the collision part of its first member's
 * area. Only one pair is ever handled, and lWiederholungen is passed on unchanged.
 */
#include "ships/CXKmmndStossEnergie.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndStossEnergie::CXKmmndStossEnergie() { Init(0); }

CXKmmndStossEnergie::~CXKmmndStossEnergie() = default;

void CXKmmndStossEnergie::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndStossEnergie";
    lArt = 2002;
    lFaellig = lFaelligNeu;
    lIdA = 0;
    lIdB = 0;
    lWiederholungen = 0;
}

void CXKmmndStossEnergie::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lIdA);
    ar.PutInt(lIdB);
    ar.PutInt(lWiederholungen);
}

void CXKmmndStossEnergie::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lIdA);
    ar.GetInt(lIdB);
    ar.GetInt(lWiederholungen);
}

void CXKmmndStossEnergie::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    if (!pObjekte)
        return;
    const auto a = static_cast<std::uint32_t>(lIdA);
    const auto b = static_cast<std::uint32_t>(lIdB);
    // All eight lookups run before any check. With ids 5 and 7 the order is body5–body7,
    // ship5–ship7, body5–ship7, body7–ship5, so a body stands first whenever one is involved.
    const CXMobile* paare[4][2] = {{pObjekte->FindeGrvNachId(a), pObjekte->FindeGrvNachId(b)},
                                   {pObjekte->FindeMblNachId(a), pObjekte->FindeMblNachId(b)},
                                   {pObjekte->FindeGrvNachId(a), pObjekte->FindeMblNachId(b)},
                                   {pObjekte->FindeGrvNachId(b), pObjekte->FindeMblNachId(a)}};
    for (const auto& paar : paare)
    {
        // A pair is also skipped when its first member has no area or its area has no collision
        // part, so a later pair can still act.
        if (!paar[0] || !paar[1] || !paar[0]->pArea || !paar[0]->pArea->pXploCo)
            continue;
        paar[0]->pArea->pXploCo->StossEnergie(paar[0], paar[1], lWiederholungen);
        // Stops after the first handled pair; when no pair qualifies, the command does nothing.
        return;
    }
}
