// The teleport: waits for a found object, throws it into the middle of the
// area with a new speed and orientation, stops a ship's engine and consumes
// the found object.
#include "tasks/CXAfgb_ObjekteTeleport.h"

#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "support/SchiffArea.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

namespace
{

class CXAfgb_ObjekteTeleportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A small field: origin (0, 0), 1000 x 800.
        a.area.SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0), CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0));
        s = a.Schiff("PINASSE", 1);
        ziel = a.Schiff("PINASSE", 2);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(ziel, nullptr);
        s->SetzeOrt(CXPunkt(950.0, 750.0));
        ziel->SetzeOrt(CXPunkt(50.0, 50.0));
        ziel->dGeschwindigkeit = 2.0;
        ziel->dRichtung = 1.0;
    }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaMbl* ziel = nullptr;
};

TEST_F(CXAfgb_ObjekteTeleportTest, WaitsForAFoundObject)
{
    CXAfgb_ObjekteTeleport t;
    t.FuehreAus(s);
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
}

TEST_F(CXAfgb_ObjekteTeleportTest, ThrowsTheFoundObjectIntoTheMiddle)
{
    ziel->StarteTreibWerk(1000);
    ASSERT_TRUE(ziel->IstTreibWerkAn());
    MerkeGefunden(s, 1, ziel);
    // Draws 0 and 100 clamp to 20 % and 80 %; then the speed factor
    // 0.5 + 1.0 x 50 / 100 = 1 and the orientation pi.
    a.dienste.Ziehungen({0.0, 100.0, 50.0, 50.0});
    CXAfgb_ObjekteTeleport t;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_NEAR(ziel->Ort().dX, 200.0, 1e-9);
    EXPECT_NEAR(ziel->Ort().dY, 640.0, 1e-9);
    EXPECT_NEAR(ziel->dGeschwindigkeit, 2.0, 1e-12);
    EXPECT_NEAR(ziel->Winkel(), gdPi, 1e-12);
    EXPECT_DOUBLE_EQ(ziel->dRichtung, 1.0);
    EXPECT_EQ(ziel->bTreibWerkStopp, 1);
    // The found object is consumed.
    EXPECT_EQ(GibGefunden(s, 1), nullptr);
    // Owner and body show an explosion on their next step.
    EXPECT_EQ(s->bEinschlagKlang, 1);
    EXPECT_EQ(ziel->bEinschlagKlang, 1);
}

TEST_F(CXAfgb_ObjekteTeleportTest, NoFreePlaceLeavesTheBodyAndRequestsNoExplosion)
{
    // So wide that every place overlaps the owner.
    ziel->dRadius = 5000.0;
    MerkeGefunden(s, 1, ziel);
    CXAfgb_ObjekteTeleport t;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_EQ(GibGefunden(s, 1), nullptr) << "consumed all the same";
    EXPECT_NEAR(ziel->Ort().dX, 50.0, 1e-9);
    EXPECT_EQ(s->bEinschlagKlang, 0);
    EXPECT_EQ(ziel->bEinschlagKlang, 0);
}

TEST_F(CXAfgb_ObjekteTeleportTest, CircleSearchesPassOverShipsInAJump)
{
    // Only the two ships are in the area; the found one would be thrown.
    CXYphorinAreaObj* o = a.Objekte();
    struct Fall
    {
        int lArt;
        bool bInnen;
    };
    const Fall faelle[] = {{-1, true}, {2, true}, {-1, false}, {2, false}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.lArt);
        SCOPED_TRACE(f.bInnen);
        // The owner lies outside, the target inside a circle of 100 around
        // the target; the owner is excluded from the outside search by a
        // jump as well.
        auto suche = [&]()
        {
            o->LeereGefunden(CXYphorinAreaObj::klGefundenInnen);
            return f.bInnen ? o->FindeObjektInnerhalb(f.lArt, -1, 100.0, ziel->Ort())
                            : o->FindeObjektAusserhalb(f.lArt, -1, 100.0, ziel->Ort());
        };
        CXAreaMbl* gesucht = f.bInnen ? ziel : s;
        gesucht->lEinflugWarten = 0;
        ASSERT_TRUE(suche());
        EXPECT_EQ(o->GibGefunden(CXYphorinAreaObj::klGefundenInnen), gesucht);
        gesucht->lEinflugWarten = 25;
        EXPECT_FALSE(suche());
        EXPECT_EQ(o->GibGefunden(CXYphorinAreaObj::klGefundenInnen), nullptr);
        gesucht->lEinflugWarten = 0;
    }
}

TEST_F(CXAfgb_ObjekteTeleportTest, AnOccupiedPlaceIsTriedAgain)
{
    // A ship sits at 20 %, 20 %: the first place is taken.
    CXAreaMbl* im = a.Schiff("PINASSE", 1);
    ASSERT_NE(im, nullptr);
    im->SetzeOrt(CXPunkt(200.0, 160.0));
    MerkeGefunden(s, 1, ziel);
    a.dienste.Ziehungen({0.0, 0.0, 80.0, 80.0, 50.0, 50.0});
    CXAfgb_ObjekteTeleport t;
    t.FuehreAus(s);
    EXPECT_NEAR(ziel->Ort().dX, 800.0, 1e-9);
    EXPECT_NEAR(ziel->Ort().dY, 640.0, 1e-9);
}

} // namespace
