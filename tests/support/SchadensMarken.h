#pragma once
// The number of damage marks a renewal without an owner body makes for a
// condition and a mark radius: the whole count of the condition's band, as
// no mark can fall off an owner's outline.

#include "foundation/CXZufall.h"
#include "ships/CXZustand.h"

inline int MarkenOhneBesitzer(const double& c, const double& dRadius)
{
    CXZufall pool(1u);
    CXZustand ohne;
    ohne.Beschaedige(&pool, c, dRadius, true, nullptr, nullptr);
    return ohne.AnzahlMarken();
}
