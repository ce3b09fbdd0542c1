/*
 * Owns the main menu's file lists from construction to destruction and handles the menu's busy
 * test, the side panel switch and the full reset of its flags. The file lists are made in the
 * constructor and deleted in the destructor.
 */
#include "ui/CXHauptMenue.h"

#include "foundation/Konstanten.h"
#include "ui/CXDateiListen.h"

CXHauptMenue::CXHauptMenue(CXYphorinWelt* welt) : pWelt(welt), pkPosition(gpkUngesetzt)
{
    pDateiListen = new CXDateiListen(this);
}

CXHauptMenue::~CXHauptMenue() { delete pDateiListen; }

bool CXHauptMenue::IstBeschaeftigt() const
{
    // A null file list counts as not busy, so only the multiplayer flag can make the menu busy
    // then.
    return bMehrspielerOffen != 0 || (pDateiListen != nullptr && pDateiListen->bEingabeAktiv != 0);
}

void CXHauptMenue::SetzeSeitenFensterOffen(const std::uint8_t& bAuf)
{
    // Opening the side panel also locks the menu, and closing it unlocks it; both flags become
    // exactly 1 or 0.
    bGesperrt = bSeitenFenster = bAuf ? 1 : 0;
    if (!bAuf && pDateiListen)
        pDateiListen->LoescheFlaggen();
}

void CXHauptMenue::SetzeZustandZurueck()
{
    // Position, lower corner and frame counter are not touched by the reset.
    for (std::uint8_t* b : {&bPauseVorher, &bOffen, &bSeitenFenster, &bLadenModus, &bLevelModus, &bSpeichernModus,
                            &bMehrspielerOffen, &bMausUeber, &bStart, &bLaden, &bSpeichern, &bLevel, &bMehrspieler,
                            &bOptionen, &bEnde, &bSchliessen, &bGezogen, &bGesperrt})
        *b = 0;
    if (pDateiListen)
        pDateiListen->SetzeDateiListenZurueck();
}
