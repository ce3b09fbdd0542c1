#pragma once
// Point list of the orbit displays.

#include "foundation/CXPkListe.h"

// A point list with a second, non-owning list for the orbit displays.
class CXYpPkListe : public CXPkListe
{
public:
    CXYpPkListe();
    ~CXYpPkListe() override;

    // Not archived; freed without its points.
    Punkte* pBildschirmListe = nullptr;
};
