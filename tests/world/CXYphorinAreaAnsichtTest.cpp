// View commands that read the bodies: following a body with lead, and
// showing every recognised or marked body from the clean-up pass's box.

#include "world/field/CXYphorinArea.h"

#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

namespace
{

class CXYphorinAreaAnsichtTest : public ::testing::Test
{
protected:
    CXYphorinAreaAnsichtTest()
    {
        a->bAktiv = 1;
        a->bGezeigt = 1;
        a->bGravitation = 0;
    }

    CXAreaGrv* Gravitator(double x, double y)
    {
        auto* p = new CXAreaGrv(a.Zeiger(), CXString("GRAVITATOR.NORMAL"), 5.0, 1.0);
        p->ErzeugeGravImp();
        p->ErzeugeMark();
        p->lTyp = CXAreaGrv::klGravitator;
        p->SetzeMasse(10.0);
        p->SetzeOrt(CXPunkt(x, y));
        return p;
    }

    KoerperArea a;
};

TEST_F(CXYphorinAreaAnsichtTest, FollowingABodyLeadsAlongItsMotion)
{
    CXAreaGrv* p = Gravitator(300.0, 300.0);
    EXPECT_EQ(a->FolgeObjekt(p, 2.0, 1), 1);
    EXPECT_DOUBLE_EQ(a->dMassstab, 2.0);
    EXPECT_DOUBLE_EQ(a->pkAnsichtMitte.dX, 300.0) << "at rest: exactly on the body";
    EXPECT_DOUBLE_EQ(a->pkAnsichtMitte.dY, 300.0);
    // Below 0.1 c the lead is 0.6 v c ahead.
    p->SetzeGeschwindigkeit(1.0);
    a->FolgeObjekt(p, 0.0, 1);
    EXPECT_DOUBLE_EQ(a->pkAnsichtMitte.dX, 300.0 + 0.6 * a->dC);
    a->FolgeObjekt(p, 0.0, 0);
    EXPECT_DOUBLE_EQ(a->pkAnsichtMitte.dX, 300.0);
    EXPECT_EQ(a->FolgeObjekt(nullptr, 4.0, 1), 1);
    EXPECT_DOUBLE_EQ(a->dMassstab, 2.0);
}

TEST_F(CXYphorinAreaAnsichtTest, ShowingTheMarkedBodiesCentresOnTheirMass)
{
    CXAreaGrv* p1 = Gravitator(200.0, 300.0);
    CXAreaGrv* p2 = Gravitator(400.0, 300.0);
    p1->pMark->bMarkiert = p2->pMark->bMarkiert = 1;
    a->Schritt(0);
    // Mass centre (300, 300), extent 200; margin 1080 / 2; w = 740, h from
    // the aspect 740 / 1.25 = 592; held in the field by moving right.
    a->ZeigeAlleObjekte(nullptr, 1);
    EXPECT_NEAR(a->dMassstab, 1000.0 / 740.0, 1e-9);
    EXPECT_NEAR(a->pkAnsichtMitte.dX, 370.0, 1e-9);
    EXPECT_NEAR(a->pkAnsichtMitte.dY, 300.0, 1e-9);
}

// With no object in the box the clean-up pass leaves it inverted over the
// field (minimum at the far corner, maximum at the origin); the view still
// follows the steps.
TEST_F(CXYphorinAreaAnsichtTest, AnInvertedBoxStillGivesItsView)
{
    // Two unmarked gravitators, radar off: the marked box is inverted, the
    // mass centre (300, 300); extents 2 x max(700, 300) = 1400 and
    // 2 x max(500, 300) = 1000; margin 540: w = min(1940, 1000), h =
    // min(1540, 800); held in the field: the whole field at scale 1.
    Gravitator(200.0, 300.0);
    Gravitator(400.0, 300.0);
    a->Schritt(0);
    ASSERT_EQ(a.Objekte()->dStatistik[12], 1000.0);
    ASSERT_EQ(a.Objekte()->dStatistik[14], 0.0);
    a->Zoome(2.0);
    a->ZentriereAnsicht(CXPunkt(200.0, 200.0), 0);
    a->ZeigeAlleObjekte(nullptr, 1);
    EXPECT_DOUBLE_EQ(a->dMassstab, 1.0);
    EXPECT_NEAR(a->pkAnsichtMitte.dX, 500.0, 1e-9);
    EXPECT_NEAR(a->pkAnsichtMitte.dY, 400.0, 1e-9);

    // Radar on and nothing recognised: the recognised box inverted over the
    // field, centre (500, 400), extents (-1000, -800), margin 1080: w = 80,
    // h = 280, w := 280 x 1.25 = 350.
    a->bRadar = 1;
    double* box = a.Objekte()->dStatistik + 8;
    box[0] = 1000.0;
    box[1] = 800.0;
    box[2] = box[3] = 0.0;
    a->ZeigeAlleObjekte(nullptr, 0);
    EXPECT_NEAR(a->dMassstab, 1000.0 / 350.0, 1e-9);
    EXPECT_NEAR(a->pkAnsichtMitte.dX, 500.0, 1e-9);
    EXPECT_NEAR(a->pkAnsichtMitte.dY, 400.0, 1e-9);
}

} // namespace
