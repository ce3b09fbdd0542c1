/*
 * Pause-toggle control command with no fields of its own, so Schreibe and Lies only run the base
 * stream code. Run in an area, it reaches the world through the store's owner and sets the pause
 * from the world's current pause flag and step count.
 */
#include "world/main/CXKmmndPause.h"

#include "foundation/CXBinOStream.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndPause::CXKmmndPause() { Init(0); }

CXKmmndPause::~CXKmmndPause() = default;

void CXKmmndPause::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndPause";
    lArt = 1000;
    lFaellig = lFaelligNeu;
}

void CXKmmndPause::Schreibe(CXBinOStream& ar) { CXKmmnd::Schreibe(ar); }

void CXKmmndPause::Lies(CXBinOStream& ar) { CXKmmnd::Lies(ar); }

void CXKmmndPause::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXYphorinWelt* welt = pObjekte && pObjekte->pBesitzer ? pObjekte->pBesitzer->pWelt : nullptr;
    // Without a store, owner or world the command has no effect.
    if (!welt)
        return;
    // Paused with no single steps to run: resume; otherwise pause.
    welt->SetzePause(!(welt->bPause && welt->lSchritte == 0));
}
