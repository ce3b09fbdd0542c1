/*
 * A command list bound to an object store: its sweep takes the world tick from the store and runs
 * each due command on that store.
 */
#include "world/commands/CXaKmmnds.h"

#include "world/commands/CXKmmnd.h"
#include "world/store/CXYphorinAreaObj.h"

CXaKmmnds::CXaKmmnds() { Init(nullptr); }

CXaKmmnds::CXaKmmnds(CXYphorinAreaObj* pObjekte) { Init(pObjekte); }

// Only clears the back pointer; the store itself is not deleted here, and the base destructor
// deletes the commands.
CXaKmmnds::~CXaKmmnds() { pBesitzer = nullptr; }

void CXaKmmnds::Init(CXYphorinAreaObj* pObjekte)
{
    sKlassenName = "CXaKmmnds";
    pBesitzer = pObjekte;
    if (pListe == nullptr)
        pListe = new std::list<CXKmmnd*>();
}

int CXaKmmnds::FuehreFaelligeAus()
{
    if (pListe == nullptr || pListe->empty())
        return 0;
    // Without an owner the tick is 0, so only commands with due tick 0 run.
    const std::uint32_t takt = pBesitzer != nullptr ? pBesitzer->GibWeltTakt() : 0;
    return FuehreFaelligeAus(takt);
}

// Commands receive the owner as it is, which may be null.
void CXaKmmnds::FuehreKommandoAus(CXKmmnd& kommando) { kommando.FuehreAusArea(pBesitzer); }
