/*
 * Holds the implosion command: the record is the base part plus lId, and FuehreAusArea only sets
 * that ship's bImplosion flag.
 */
#include "ships/CXKmmndImplosionMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndImplosionMbl::CXKmmndImplosionMbl() { Init(0); }

CXKmmndImplosionMbl::~CXKmmndImplosionMbl() = default;

void CXKmmndImplosionMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndImplosionMbl";
    lArt = 3014;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndImplosionMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndImplosionMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndImplosionMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // A null store or an unknown id leaves s null, so no flag is set.
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    // The flag is set to 1 whatever it held; nothing here clears it.
    s->bImplosion = 1;
}
