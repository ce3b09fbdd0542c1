/*
 * Starts both palettes as opaque black entries with index 0 and sets size and centre to
 * gpkPktNull; the destructor deletes pFarbTab.
 */
#include "graphics/CXPxlDrw.h"

#include "foundation/Konstanten.h"
#include "graphics/CXFarbTab.h"

CXPxlDrw::CXPxlDrw()
{
    for (int i = 0; i < 256; ++i)
    {
        tabDunkel[i] = CXPalettenEintrag{0, 0, 0, 0, 255};
        tabHell[i] = CXPalettenEintrag{0, 0, 0, 0, 255};
    }
    pkGroesse = gpkPktNull;
    pkMitte = gpkPktNull;
}

CXPxlDrw::~CXPxlDrw()
{
    delete pFarbTab;
    pFarbTab = nullptr;
}
