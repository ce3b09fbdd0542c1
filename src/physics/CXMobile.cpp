#include "physics/CXMobile.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXKoppelung.h"

CXMobile::CXMobile() { sKlassenName = "CXMobile"; }

CXMobile::CXMobile(CXYphorinArea* area, const int& art, const CXString& typName, const int& idModus)
    : CXMobGeo(area, art, typName, idModus)
{
    sKlassenName = "CXMobile";
}

CXMobile::~CXMobile()
{
    // Only the records go: the members may already be gone when a whole
    // store is emptied. Releasing living members is LoeseKoppelung's job.
    delete pKoppelung;
}

void CXMobile::LoeseKoppelung()
{
    if (pKoppelung == nullptr)
        return;
    pKoppelung->Aufloesen();
    delete pKoppelung;
    pKoppelung = nullptr;
}

void CXMobile::Schreibe(CXBinOStream& ar)
{
    CXMobGeo::Schreibe(ar);
    ar.PutInt(lPartei);
    ar.PutInt(lGelandetAufId);
}

void CXMobile::Lies(CXBinOStream& ar)
{
    CXMobGeo::Lies(ar);
    ar.GetInt(lPartei);
    ar.GetInt(lGelandetAufId);
}
