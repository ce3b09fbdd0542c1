// The travel diagram drawn into a real display list: one curve per present
// series in its colour.

#include "navigation/CXReiseDiag.h"

#include "ships/CXAreaMbl.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

TEST(CXReiseDiagDisplayTest, EachSeriesIsACurveInItsColour)
{
    BRAUCHT_ANZEIGE();
    auto z = std::make_unique<ZeichenArea>();
    CXAreaMbl schiff;
    schiff.pArea = z->a.Zeiger();
    CXReiseDiag d(&schiff);
    for (int i = 1; i <= 20; ++i)
    {
        schiff.dGeschwindigkeit = 0.5 * i;
        schiff.dGeschwindigkeitDelta = 0.5;
        schiff.dWegStrecke += schiff.dGeschwindigkeit;
        schiff.dMasse = schiff.dRelMasse = 10.0;
        z->Leere();
        d.Zeichne(nullptr);
    }
    std::set<int> farben;
    for (const CXZnObjekt* o : z->Objekte(20, 10001))
        farben.insert(o->ucFarbe1);
    for (const CXZnObjekt* o : z->Objekte(20, 0))
        farben.insert(o->ucFarbe1);
    // Distance, speed, speed change, rest and relativistic mass; no thrust
    // curve without an engine.
    for (int c : {193, 169, 177, 185, 255})
        EXPECT_EQ(farben.count(c), 1u) << c;
    EXPECT_EQ(farben.count(209), 0u);
}
