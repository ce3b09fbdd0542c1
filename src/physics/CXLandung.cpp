#include "physics/CXLandung.h"

#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXLandung::CXLandung() { sKlassenName = "CXLandung"; }

CXLandung::~CXLandung() { delete pGelandet; }

bool CXLandung::Lande(CXMobile* pMobil)
{
    if (pWirt == nullptr || pMobil == nullptr)
        return false;
    if (pGelandet == nullptr)
        pGelandet = new std::list<std::int32_t>();
    pGelandet->push_back(static_cast<std::int32_t>(pMobil->Id()));
    pMobil->lGelandetAufId = static_cast<std::int32_t>(pWirt->Id());
    return true;
}

void CXLandung::Starte(const std::uint32_t& ulId)
{
    if (pGelandet != nullptr)
        pGelandet->remove(static_cast<std::int32_t>(ulId));
}

void CXLandung::LasseAlleStarten()
{
    if (pWirt == nullptr || pGelandet == nullptr)
        return;
    CXYphorinAreaObj* pObjekte = pWirt->GibObjekte();
    for (std::int32_t id : *pGelandet)
    {
        if (pObjekte == nullptr)
            break;
        // Only craft land; bodies are held by id and looked up as movers.
        CXMobile* pMobil = pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(id));
        if (pMobil != nullptr && pMobil->lArt == CXMobGeo::klArtMbl)
            pMobil->lGelandetAufId = 0;
    }
    delete pGelandet;
    pGelandet = nullptr;
}
