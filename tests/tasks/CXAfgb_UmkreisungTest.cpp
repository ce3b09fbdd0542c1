// Circling: a body on a circle around a centre, or at a fixed place beside
// it flying along; names that find nothing.
#include "tasks/CXAfgb_Umkreisung.h"

#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Creates a named asteroid at a point and adds it to the store, where the task looks up its body
// and its centre by name.
class CXAfgb_UmkreisungTest : public ::testing::Test
{
protected:
    CXAreaGrv* Koerper(const char* sName, double x, double y)
    {
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        g->SetzeOrt(CXPunkt(x, y));
        g->SetzeName(CXString(sName));
        a.Objekte()->FuegeGrvHinzu(g);
        return g;
    }

    SchiffArea a;
};

TEST_F(CXAfgb_UmkreisungTest, CirclesTheCentreAdvancingTheAngle)
{
    // Z is the centre and B the circling body; here the task runs with Z as its owner.
    CXAreaGrv* z = Koerper("Z", 500.0, 400.0);
    CXAreaGrv* b = Koerper("B", 0.0, 0.0);
    CXAfgb_Umkreisung t;
    t.sObjekt = "B";
    t.sZentrum = "Z";
    t.dRadius = 100.0;
    // With radius 100 and orbit speed 10, the angle advances by 10 / 100 = 0.1 per frame, and the
    // body is placed at the angle it had before that frame's advance.
    t.dBahnGeschwindigkeit = 10.0;
    for (int i = 0; i < 5; ++i)
    {
        const double w = 0.1 * i;
        t.FuehreAus(z);
        EXPECT_NEAR(b->Ort().dX, 500.0 + 100.0 * std::cos(w), 1e-9) << i;
        EXPECT_NEAR(b->Ort().dY, 400.0 + 100.0 * std::sin(w), 1e-9) << i;
        EXPECT_NEAR(t.dBahnWinkel, w + 0.1, 1e-12);
        EXPECT_EQ(t.bAufgabeAktiv, 1);
    }
    // A radius of 0 keeps the angle.
    t.dRadius = 0.0;
    t.FuehreAus(z);
    EXPECT_NEAR(t.dBahnWinkel, 0.5, 1e-12);
    EXPECT_NEAR(b->Ort().dX, 500.0, 1e-9);
}

TEST_F(CXAfgb_UmkreisungTest, FixedPlaceFliesAlongWithTheCentre)
{
    CXAreaGrv* z = Koerper("Z", 500.0, 400.0);
    CXAreaGrv* b = Koerper("B", 0.0, 0.0);
    z->dRichtung = 0.5;
    z->dGeschwindigkeit = 3.0;
    CXAfgb_Umkreisung t;
    t.sObjekt = "B";
    t.sZentrum = "Z";
    t.dRadius = 100.0;
    // Without an orbit speed the body holds a fixed place: the direction from Z to B is Z's
    // heading 0.5 plus the orbit angle pi/2, and B takes over Z's heading and speed.
    t.dBahnWinkel = gdPiHalbe;
    t.FuehreAus(b);
    EXPECT_NEAR(b->Ort().Abstand(z->Ort()), 100.0, 1e-9);
    EXPECT_NEAR(z->Ort().RichtungZu(b->Ort()), 0.5 + gdPiHalbe, 1e-9);
    EXPECT_DOUBLE_EQ(b->dRichtung, 0.5);
    EXPECT_DOUBLE_EQ(b->dGeschwindigkeit, 3.0);
}

TEST_F(CXAfgb_UmkreisungTest, NamesThatFindNothing)
{
    CXAreaGrv* b = Koerper("B", 0.0, 0.0);
    CXAfgb_Umkreisung t;
    t.sObjekt = "B";
    t.sZentrum = "NIEMAND";
    // An unknown centre ends the task in its first frame and stores no centre id.
    t.FuehreAus(b);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_EQ(t.lZentrumId, 0u);
    // Once both ids are stored, a body that has gone only stops the moves.
    CXAreaGrv* z = Koerper("Z", 500.0, 400.0);
    CXAfgb_Umkreisung u;
    u.sObjekt = "B";
    u.sZentrum = "Z";
    u.dRadius = 10.0;
    u.FuehreAus(b);
    ASSERT_NE(u.lZentrumId, 0u);
    a.Objekte()->EntferneGrv(z->Id());
    u.FuehreAus(b);
    EXPECT_EQ(u.bAufgabeAktiv, 1);
}

} // namespace
