#pragma once
// Ball: a cannon ball (types 101-103) or a short-lived effect particle
// (types 10000-10008).
//
// For now: identity, position and registration with the area's store.
// Motion, lifetime and looks grow on top of it.

#include "physics/CXMobile.h"

class CXAreaKug : public CXMobile
{
public:
    static constexpr int klErsterEffektTyp = 10000;

    // Class factory: no area, kind 0.
    CXAreaKug();
    // CXAreaKugInWelt: a ball of the area at a position, registered with its
    // store; only cannon balls get an entry in the ball map. Heading, speed
    // and lifetime are kept for the ball model.
    CXAreaKug(CXYphorinArea* area, const int& lTypNeu, const CXPunkt& pkOrt, const double& dRichtung,
              const double& dGeschwindigkeit, const int& lLebensDauer);

    bool IstEffekt() const { return lTyp >= klErsterEffektTyp; }
};
