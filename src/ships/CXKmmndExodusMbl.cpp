/*
 * Holds the destroy command: the record is the base part plus lId, and FuehreAusArea finds that
 * ship and marks it destroyed.
 */
#include "ships/CXKmmndExodusMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndExodusMbl::CXKmmndExodusMbl() { Init(0); }

CXKmmndExodusMbl::~CXKmmndExodusMbl() = default;

void CXKmmndExodusMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndExodusMbl";
    lArt = 3021;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndExodusMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndExodusMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndExodusMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // A null store or an unknown id leaves s null and ends the command. Id 0 is looked up like any
    // other id.
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    s->SetzeZerstoert(true);
}
