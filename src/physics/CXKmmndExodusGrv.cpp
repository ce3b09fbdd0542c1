#include "physics/CXKmmndExodusGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndExodusGrv::CXKmmndExodusGrv() { Init(0); }

CXKmmndExodusGrv::~CXKmmndExodusGrv() = default;

void CXKmmndExodusGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndExodusGrv";
    lArt = 4010;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndExodusGrv::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
}

void CXKmmndExodusGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndExodusGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    // The markings belong to the navigation layer; the body switches them off
    // when it is drawn destroyed.
    g->SetzeZerstoert(true);
}
