#pragma once
// The painter object: the whole rasteriser chain plus the batch collection
// that receives its pixels.

#include "graphics/CXMalen.h"

class CXMalenSfml : public CXMalen
{
public:
    // Without the textured switch the painter owns a new, empty collection;
    // with it there is none and the pixel path draws nothing.
    CXMalenSfml(CXSfmlWindow* pZielFenster, const bool& bTexturiert);
    ~CXMalenSfml() override;

    CXDrawSfmlDrawCollection* GibSammlung() const { return pSammlung; }

    // Owned; null in textured mode.
    CXDrawSfmlDrawCollection* pSammlung = nullptr;
    unsigned char bTexturModus = 0;
};
