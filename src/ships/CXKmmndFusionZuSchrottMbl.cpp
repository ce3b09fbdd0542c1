/*
 * Holds the scrap command for two ships that met. The record is the base part plus two ids.
 * FuehreAusArea looks up both ships and lets the first one's behaviour part scrap the pair.
 */
#include "ships/CXKmmndFusionZuSchrottMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblEigen.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndFusionZuSchrottMbl::CXKmmndFusionZuSchrottMbl() { Init(0); }

CXKmmndFusionZuSchrottMbl::~CXKmmndFusionZuSchrottMbl() = default;

void CXKmmndFusionZuSchrottMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndFusionZuSchrottMbl";
    lArt = 3017;
    lFaellig = lFaelligNeu;
    lIdA = 0;
    lIdB = 0;
}

void CXKmmndFusionZuSchrottMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lIdA);
    ar.PutInt(lIdB);
}

void CXKmmndFusionZuSchrottMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lIdA);
    ar.GetInt(lIdB);
}

void CXKmmndFusionZuSchrottMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // Both lookups run independently; each gives null on a null store or an unknown id.
    CXAreaMbl* a = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lIdA)) : nullptr;
    CXAreaMbl* b = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lIdB)) : nullptr;
    // A ship cannot collide with itself.
    if (!a || !b || a == b || a->pEigen == nullptr)
        return;
    // Only A's behaviour part acts, with B as its argument, so B needs no pEigen. Swapping the ids
    // changes which part handles the meeting.
    a->pEigen->VerschrotteZusammenstoss(b);
}
