/*
 * Sets the mode byte from the switch and allocates the pixel path's collection, which the
 * destructor frees.
 */
#include "graphics/CXMalenSfml.h"

#include "graphics/CXDrawSfmlDrawCollection.h"

CXMalenSfml::CXMalenSfml(CXSfmlWindow* pZielFenster, const bool& bTexturiert) : CXMalen(pZielFenster)
{
    bTexturModus = bTexturiert ? 1 : 0;
    if (!bTexturiert)
        pSammlung = new CXDrawSfmlDrawCollection();
}

CXMalenSfml::~CXMalenSfml()
{
    // The window belongs to the caller.
    delete pSammlung;
    pSammlung = nullptr;
}
