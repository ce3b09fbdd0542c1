#include "world/commands/CXwKmmnds.h"

#include "world/commands/CXKmmnd.h"
#include "world/main/CXYphorinWelt.h"

CXwKmmnds::CXwKmmnds() { Init(nullptr); }

CXwKmmnds::CXwKmmnds(CXYphorinWelt* pWelt) { Init(pWelt); }

CXwKmmnds::~CXwKmmnds() { pBesitzer = nullptr; }

void CXwKmmnds::Init(CXYphorinWelt* pWelt)
{
    sKlassenName = "CXwKmmnds";
    pBesitzer = pWelt;
    if (pListe == nullptr)
        pListe = new std::list<CXKmmnd*>();
}

int CXwKmmnds::FuehreFaelligeAus()
{
    if (pListe == nullptr || pListe->empty())
        return 0;
    const std::uint32_t takt = pBesitzer != nullptr ? pBesitzer->lWeltTakt : 0;
    return FuehreFaelligeAus(takt);
}

void CXwKmmnds::FuehreKommandoAus(CXKmmnd& kommando) { kommando.FuehreAusWelt(pBesitzer); }
