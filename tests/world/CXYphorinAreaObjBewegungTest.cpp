// The move pass reaches the bodies' own services: the radar check marks
// bodies as seen when the area has no radar.

#include "world/store/CXYphorinAreaObj.h"

#include "physics/CXAreaGrv.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

namespace
{

TEST(CXYphorinAreaObjBewegungTest, MovePassRunsTheRadarCheckOnEveryBody)
{
    KoerperArea a;
    a->bAktiv = 1;
    a->bGezeigt = 1;
    a->bRadar = 0;
    auto* p = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    p->lTyp = CXAreaGrv::klAsteroid;
    p->SetzeRadius(5.0);
    p->SetzeMasse(1e6);
    p->SetzeOrt(CXPunkt(400.0, 400.0));
    p->SetzeErfasst(0);
    ASSERT_FALSE(p->IstErfasst());
    a->Schritt(0);
    EXPECT_TRUE(p->IstErfasst()) << "without radar every body counts as seen";
}

} // namespace
