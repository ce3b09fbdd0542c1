// Braking distances of the player's ship: the current one from the change of
// speed, the two thrust ones from the engine against the orientation with
// this frame's gravity counted once, negative while the engine is off.
#include "physics/CXMobile.h"

#include "foundation/Mathe.h"

#include <gtest/gtest.h>

TEST(CXMobileBremsWegTest, DistancesFromSpeedThrustAndGravity)
{
    struct Fall
    {
        double v, delta, schub, ueberlast, ausrichtung, gx, gy;
        bool laeuft;
        double weg, wegSchub, wegVoll;
    };
    // v = 10: v^2 / 2 = 50. Facing 0, the thrust pushes toward pi.
    const Fall faelle[] = {
        // Thrust 2 against gravity 0.5: 1.5 and, at overload 2, 4 - 0.5.
        {10.0, 0.5, 2.0, 2.0, 0.0, 0.5, 0.0, true, 100.0, 50.0 / 1.5, 50.0 / 3.5},
        // Gravity across the thrust: |(-2, 1.5)| = 2.5, |(-4, 1.5)|.
        {10.0, 0.5, 2.0, 2.0, 0.0, 0.0, 1.5, true, 100.0, 20.0, 50.0 / std::hypot(4.0, 1.5)},
        // Facing pi/2 the thrust points to -y, and gravity along it.
        {10.0, 0.5, 2.0, 1.0, gdPiHalbe, 0.0, -0.5, true, 100.0, 20.0, 20.0},
        // Too far to show: more than 75 radii.
        {100.0, 0.1, 2.0, 1.0, 0.0, 0.0, 0.0, true, 0.0, 2500.0, 2500.0},
        // Engine off: negative.
        {10.0, 0.5, 2.0, 2.0, 0.0, 0.5, 0.0, false, -100.0, -50.0 / 1.5, -50.0 / 3.5},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.v << " " << f.gx << " " << f.gy << " " << f.laeuft);
        CXMobile m;
        m.dRadius = 20.0;
        m.dGeschwindigkeit = f.v;
        m.dGeschwindigkeitDelta = -f.delta;
        m.dGravX = f.gx;
        m.dGravY = f.gy;
        // Twice: a distance kept from the frame before stays negative.
        for (int i = 0; i < 2; ++i)
        {
            m.BerechneBremsWege(f.schub, f.ueberlast, f.ausrichtung, f.laeuft);
            EXPECT_NEAR(m.dBremsWeg, f.weg, 1e-9);
            EXPECT_NEAR(m.dBremsWegSchub, f.wegSchub, 1e-9);
            EXPECT_NEAR(m.dBremsWegVollSchub, f.wegVoll, 1e-9);
            m.dGeschwindigkeitDelta = i == 0 ? 0.0 : m.dGeschwindigkeitDelta;
        }
    }
}
