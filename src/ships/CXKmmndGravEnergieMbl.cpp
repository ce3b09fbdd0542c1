/*
 * Holds the gravity-energy command: the record is the base part plus lId, and FuehreAusArea sets
 * that ship's bGravEnergie flag.
 */
#include "ships/CXKmmndGravEnergieMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndGravEnergieMbl::CXKmmndGravEnergieMbl() { Init(0); }

CXKmmndGravEnergieMbl::~CXKmmndGravEnergieMbl() = default;

void CXKmmndGravEnergieMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndGravEnergieMbl";
    lArt = 3012;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndGravEnergieMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndGravEnergieMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndGravEnergieMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // A null store or an unknown id leaves s null, so no flag is set.
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    // The flag is set to 1 whatever it held; nothing here clears it.
    s->bGravEnergie = 1;
}
