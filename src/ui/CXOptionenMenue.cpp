/*
 * Builds the options menu at the unset position gpkUngesetzt with no palette page, frees the page
 * on destruction, and clears the menu's flags on closing.
 */
#include "ui/CXOptionenMenue.h"

#include "foundation/Konstanten.h"
#include "graphics/CXZeigFarbTab.h"

CXOptionenMenue::CXOptionenMenue(CXYphorinWelt* welt) : pWelt(welt), pkPosition(gpkUngesetzt) {}

// The menu owns the palette page; deleting it while still null does nothing.
CXOptionenMenue::~CXOptionenMenue() { delete pFarbTafel; }

void CXOptionenMenue::SetzeZustandZurueck()
{
    for (std::uint8_t* b : {&bPauseVorher, &bGezogen, &bFarbSeite, &bOffen, &bMausUeber, &bSchliessen, &bFarben,
                            &bMusik, &bKrach, &bGravLinien, &bHauptMenue, &bZurueck})
        *b = 0;
}
