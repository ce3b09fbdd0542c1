#include "physics/CXAreaGrv.h"

#include "physics/CXLandung.h"
#include "world/store/CXYphorinAreaObj.h"

CXAreaGrv::CXAreaGrv() : CXMobile(nullptr, klArtGrv, CXString("ASTEROID"), 0) { sKlassenName = "CXAreaGrv"; }

CXAreaGrv::CXAreaGrv(CXYphorinArea* area, const CXString& sDefName, const double&, const double&)
    : CXMobile(area, klArtGrv, sDefName, 1)
{
    sKlassenName = "CXAreaGrv";
    lTyp = klAsteroid;
    if (CXYphorinAreaObj* pObjekte = GibObjekte())
        pObjekte->FuegeGrvHinzu(this);
}

CXAreaGrv::~CXAreaGrv() { delete pLandung; }

void CXAreaGrv::RegistriereLandung(CXMobile* pMobil, const bool& bStart)
{
    if (pMobil == nullptr)
        return;
    if (bStart)
    {
        if (pLandung != nullptr)
            pLandung->Starte(pMobil->Id());
        return;
    }
    if (pLandung == nullptr)
    {
        pLandung = new CXLandung();
        pLandung->pWirt = this;
    }
    pLandung->Lande(pMobil);
}
