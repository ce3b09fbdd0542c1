#pragma once
// Buoy: a marker body (types 100001-100006), not a moving body.
//
// For now: identity, position and registration with the area's store.

#include "physics/CXMobGeo.h"

class CXAreaBoj : public CXMobGeo
{
public:
    // Class factory: no area, kind 3.
    CXAreaBoj();
    // CXAreaBojInWelt: a buoy of the area, registered with its store.
    CXAreaBoj(CXYphorinArea* area, const CXPunkt& pkOrt, const int& lTypNeu, const int& lLebensDauer);

    std::int32_t lLebensDauer = 0;
};
