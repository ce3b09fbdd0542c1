// Braking distances of the player's ship, shown by its distance pointers.
#include "physics/CXMobile.h"

#include "foundation/Mathe.h"

#include <cmath>

void CXMobile::BerechneBremsWege(const double& dBeschl, const double& dUeberlast, const double& dAusrichtung,
                                 const bool& bLaeuft)
{
    const double v = dGeschwindigkeit;
    const double d = std::fabs(dGeschwindigkeitDelta);
    if (d > 0.0)
    {
        dBremsWeg = v * v / (2.0 * d);
        if (dBremsWeg > 75.0 * dRadius)
            dBremsWeg = 0.0;
    }
    const double t = dAusrichtung + gdPi;
    const double c = CosExakt(t);
    const double s = SinExakt(t);
    const double a1 = std::hypot(c * dBeschl + dGravX, s * dBeschl + dGravY);
    // Full thrust is the thrust acceleration times the overload factor;
    // this frame's gravity is added once.
    const double a2 = std::hypot(c * dUeberlast * dBeschl + dGravX, s * dUeberlast * dBeschl + dGravY);
    if (a1 > 0.0)
        dBremsWegSchub = v * v / (2.0 * a1);
    if (a2 > 0.0)
        dBremsWegVollSchub = v * v / (2.0 * a2);
    // Negative while the engine is off, also when a distance was kept from
    // an earlier frame.
    if (!bLaeuft)
    {
        dBremsWeg = -std::fabs(dBremsWeg);
        dBremsWegSchub = -std::fabs(dBremsWegSchub);
        dBremsWegVollSchub = -std::fabs(dBremsWegVollSchub);
    }
}
