/*
 * Looks up a ball by id in the store's ball map and marks it destroyed.
 */
#include "physics/CXKmmndExodusKug.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaKug.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndExodusKug::CXKmmndExodusKug() { Init(0); }

CXKmmndExodusKug::~CXKmmndExodusKug() = default;

void CXKmmndExodusKug::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndExodusKug";
    lArt = 5002;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndExodusKug::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndExodusKug::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndExodusKug::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    if (!pObjekte)
        return;
    // Only balls with an entry in the id map can be reached. Missing entries and entries without
    // an object are ignored.
    const auto it = pObjekte->mapKug.find(static_cast<std::uint32_t>(lId));
    if (it != pObjekte->mapKug.end() && it->second.pObjekt)
        it->second.pObjekt->SetzeZerstoert(true);
}
