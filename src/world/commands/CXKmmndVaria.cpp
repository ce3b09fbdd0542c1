/*
 * A command that, when run on an area's object store, zooms that store's owning area by dZoom. Its
 * record is the base record followed by the zoom factor.
 */
#include "world/commands/CXKmmndVaria.h"

#include "foundation/CXBinOStream.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndVaria::CXKmmndVaria() { Init(0); }

CXKmmndVaria::~CXKmmndVaria() = default;

void CXKmmndVaria::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndVaria";
    lArt = 1000;
    lFaellig = lFaelligNeu;
    // Init also resets the zoom to 1, so calling Init again on an existing command drops any
    // factor set earlier.
    dZoom = 1.0;
}

void CXKmmndVaria::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutDouble(dZoom);
}

void CXKmmndVaria::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetDouble(dZoom);
}

void CXKmmndVaria::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // Without a store or an owner the command changes nothing, yet the sweep still counts it as
    // run and deletes it.
    if (pObjekte && pObjekte->pBesitzer)
        pObjekte->pBesitzer->Zoome(dZoom);
}
