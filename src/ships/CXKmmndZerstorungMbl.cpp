/*
 * Marks the ship with the stored id as removed when the command comes due. The record is the base
 * fields followed by the id.
 */
#include "ships/CXKmmndZerstorungMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndZerstorungMbl::CXKmmndZerstorungMbl() { Init(0); }

CXKmmndZerstorungMbl::~CXKmmndZerstorungMbl() = default;

void CXKmmndZerstorungMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndZerstorungMbl";
    lArt = 3018;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndZerstorungMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndZerstorungMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndZerstorungMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // No store, or no ship with that id, leaves the command without effect; here the ship is only
    // flagged.
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    s->SetzeEntfernt(true);
}
