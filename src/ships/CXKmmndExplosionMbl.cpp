/*
 * Holds the ship explosion command: the record is the base part plus lId, and FuehreAusArea only
 * sets that ship's bEinschlagKlang flag.
 */
#include "ships/CXKmmndExplosionMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndExplosionMbl::CXKmmndExplosionMbl() { Init(0); }

CXKmmndExplosionMbl::~CXKmmndExplosionMbl() = default;

void CXKmmndExplosionMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndExplosionMbl";
    lArt = 3015;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndExplosionMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndExplosionMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndExplosionMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // A null store or an unknown id leaves s null, so no flag is set.
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    // The flag is set to 1 whatever it held before; nothing here clears it.
    s->bEinschlagKlang = 1;
}
