/*
 * Holds the touch command: the record is the base part plus lId, and FuehreAusArea marks that ship
 * as touched through its setter.
 */
#include "ships/CXKmmndKollisionMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndKollisionMbl::CXKmmndKollisionMbl() { Init(0); }

CXKmmndKollisionMbl::~CXKmmndKollisionMbl() = default;

void CXKmmndKollisionMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndKollisionMbl";
    lArt = 3013;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndKollisionMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndKollisionMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndKollisionMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // A null store or an unknown id leaves s null and ends the command.
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    // Goes through SetzeBeruehrung with 1 rather than writing a field, so the setter's own
    // handling applies.
    s->SetzeBeruehrung(1);
}
