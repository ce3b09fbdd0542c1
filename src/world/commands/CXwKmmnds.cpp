/*
 * Builds the world's command list, with or without an owning world; Init keeps any existing list,
 * and each due command runs against that owner.
 */
#include "world/commands/CXwKmmnds.h"

#include "world/commands/CXKmmnd.h"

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

void CXwKmmnds::FuehreKommandoAus(CXKmmnd& kommando) { kommando.FuehreAusWelt(pBesitzer); }
