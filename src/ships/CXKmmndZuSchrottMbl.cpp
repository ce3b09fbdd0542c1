/*
 * Scraps the ship with the stored id by handing it to its behaviour part. The record is the base
 * fields followed by the id.
 */
#include "ships/CXKmmndZuSchrottMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblEigen.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndZuSchrottMbl::CXKmmndZuSchrottMbl() { Init(0); }

CXKmmndZuSchrottMbl::~CXKmmndZuSchrottMbl() = default;

void CXKmmndZuSchrottMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndZuSchrottMbl";
    lArt = 3016;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndZuSchrottMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndZuSchrottMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndZuSchrottMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    // A ship without a behaviour part stays unchanged; VerschrotteSchiff receives the ship itself.
    if (s->pEigen != nullptr)
        s->pEigen->VerschrotteSchiff(s);
}
