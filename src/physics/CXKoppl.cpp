/*
 * Holds one member of a compound of coupled bodies. It keeps the member's id next to the pointer
 * so that a read record can be linked to its body again by id.
 */
#include "physics/CXKoppl.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"

CXKoppl::CXKoppl() { sKlassenName = "CXKoppl"; }

CXKoppl::CXKoppl(CXMobile* pMobilNeu) : pMobil(pMobilNeu)
{
    sKlassenName = "CXKoppl";
    // A record made without a body keeps id 0.
    if (pMobil != nullptr)
        lMitgliedId = static_cast<std::int32_t>(pMobil->Id());
}

void CXKoppl::Schreibe(CXBinOStream& ar)
{
    ar.PutInt(lMitgliedId);
    ar.PutDouble(dAbstand);
    ar.PutDouble(dRichtung);
    ar.PutDouble(dWinkelRel);
}

void CXKoppl::Lies(CXBinOStream& ar)
{
    ar.GetInt(lMitgliedId);
    ar.GetDouble(dAbstand);
    ar.GetDouble(dRichtung);
    ar.GetDouble(dWinkelRel);
}
