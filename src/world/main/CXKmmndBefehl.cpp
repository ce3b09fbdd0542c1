/*
 * Deferred-trigger control command. Init tags it as kind 1000 with number -1. Its stream form is
 * the base fields followed by lNummer. Running it in an area reaches the world through the store's
 * owner and passes lNummer to the command table's LoeseVerzoegertAus.
 */
#include "world/main/CXKmmndBefehl.h"

#include "foundation/CXBinOStream.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndBefehl::CXKmmndBefehl() { Init(0); }

CXKmmndBefehl::~CXKmmndBefehl() = default;

void CXKmmndBefehl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndBefehl";
    lArt = 1000;
    lFaellig = lFaelligNeu;
    lNummer = -1;
}

void CXKmmndBefehl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lNummer);
}

void CXKmmndBefehl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lNummer);
}

void CXKmmndBefehl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // A missing store, owner or world, or a world without a command table, makes the run do
    // nothing.
    CXYphorinWelt* welt = pObjekte && pObjekte->pBesitzer ? pObjekte->pBesitzer->pWelt : nullptr;
    if (welt && welt->pBefehle)
        welt->pBefehle->LoeseVerzoegertAus(lNummer);
}
