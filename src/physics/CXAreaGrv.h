#pragma once
// Gravitational body: asteroid (type 0), planet (1), gravitator (2) or
// mega-gravitator (3).
//
// For now: identity, registration with the area's store and the landing
// list. Density, matter, outline and the body's step grow on top of it.

#include "physics/CXMobile.h"

class CXLandung;

class CXAreaGrv : public CXMobile
{
public:
    static constexpr int klAsteroid = 0;
    static constexpr int klPlanet = 1;
    static constexpr int klGravitator = 2;
    static constexpr int klMegaGravitator = 3;

    // Class factory: no area, kind 1, type name "ASTEROID".
    CXAreaGrv();
    // CXAreaGrvInWelt: a body of the area, registered with its store at once.
    CXAreaGrv(CXYphorinArea* area, const CXString& sDefName, const double& dRadius, const double& dDichte);
    // Deletes the landing list.
    ~CXAreaGrv() override;

    // Lands a body on this one or, with bStart, takes it off the list.
    void RegistriereLandung(CXMobile* pMobil, const bool& bStart);

    CXLandung* pLandung = nullptr;
};
