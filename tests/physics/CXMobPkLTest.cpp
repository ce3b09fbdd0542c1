// Outline part: screen placement (scaled, turned, shifted), the world-space
// outline (turned and shifted, never scaled), missing sources and the
// archive record.

#include "physics/CXMobPkL.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"

#include <gtest/gtest.h>

namespace
{

// Three points (10, 0), (0, 10) and (-10, 0); only the first has a radius, 2, so tests can see
// whether point radii scale.
CXPkListe* Dreieck()
{
    auto* l = new CXPkListe(0);
    auto* p = new CXPunkt(10.0, 0.0);
    p->dRadius = 2.0;
    l->HaengeAn(p);
    l->HaengeAn(new CXPunkt(0.0, 10.0));
    l->HaengeAn(new CXPunkt(-10.0, 0.0));
    return l;
}

TEST(CXMobPkLTest, ConstructionCopiesTheSourceIntoThePlacedList)
{
    // Arguments are source, lPrioritaet, lEbene, lLayer, cFarbe and cFarbe2, as the round trip
    // confirms; the placed list is a separate three-point copy, no world outline exists yet and
    // bFarbeNeu starts at 1.
    CXMobPkL t(Dreieck(), 655606, 400, 1003, 7, 8);
    EXPECT_EQ(t.sKlassenName, "CXMobPkL");
    ASSERT_NE(t.pPlatziert, nullptr);
    EXPECT_NE(t.pPlatziert, t.pQuelle);
    EXPECT_EQ(t.pPlatziert->Anzahl(), 3);
    EXPECT_EQ(t.pTransformiert, nullptr);
    EXPECT_EQ(t.lPrioritaet, 655606);
    EXPECT_EQ(t.bFarbeNeu, 1);

    // A null source gives no placed list, and placing, transforming and drawing all fail.
    CXMobPkL leer(nullptr, 1, 2, 3, 4, 5);
    EXPECT_EQ(leer.pPlatziert, nullptr);
    EXPECT_FALSE(leer.Platziere(CXPunkt(1.0, 1.0), 0.0, 1.0));
    EXPECT_EQ(leer.Transformiere(CXPunkt(1.0, 1.0), 0.0), nullptr);
    EXPECT_FALSE(leer.Zeichne(nullptr, CXPunkt(1.0, 1.0), 0.0, 1.0));
}

TEST(CXMobPkLTest, PlacingScalesTurnsAndShiftsAndDropsTheWorldOutline)
{
    CXMobPkL t(Dreieck(), 1, 400, 1003, 1, 2);
    ASSERT_NE(t.Transformiere(CXPunkt(0.0, 0.0), 0.0), nullptr);
    // Scale 3, turn π/2 and shift (100, 50) take (10, 0) to (30, 0), then (0, 30), then (100, 80),
    // and its radius 2 to 6; placing also drops the world outline made just before.
    ASSERT_TRUE(t.Platziere(CXPunkt(100.0, 50.0), gdPiHalbe, 3.0));
    EXPECT_EQ(t.pTransformiert, nullptr);
    const CXPunkt p0 = t.pPlatziert->HolePunkt(0);
    EXPECT_NEAR(p0.dX, 100.0, 1e-9);
    EXPECT_NEAR(p0.dY, 80.0, 1e-9);
    EXPECT_NEAR(p0.dRadius, 6.0, 1e-12) << "point radii scale too";
    // The source is untouched; placing again starts from it.
    EXPECT_DOUBLE_EQ(t.pQuelle->HolePunkt(0).dX, 10.0);
    ASSERT_TRUE(t.Platziere(CXPunkt(0.0, 0.0), 0.0, 1.0));
    EXPECT_NEAR(t.pPlatziert->HolePunkt(0).dX, 10.0, 1e-9);
}

TEST(CXMobPkLTest, WorldOutlineIsTurnedAndShiftedButNotScaled)
{
    CXMobPkL t(Dreieck(), 1, 400, 1003, 1, 2);
    t.Platziere(CXPunkt(0.0, 0.0), 0.0, 5.0);
    // Scale 5 is ignored: turning (10, 0) by π gives (-10, 0), shifted by (20, 30) to (10, 30);
    // (0, 10) becomes (0, -10), then y 20. The returned list is the one kept in pTransformiert.
    CXPkListe* w = t.Transformiere(CXPunkt(20.0, 30.0), gdPi);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, t.pTransformiert);
    EXPECT_NEAR(w->HolePunkt(0).dX, 10.0, 1e-9);
    EXPECT_NEAR(w->HolePunkt(0).dY, 30.0, 1e-9);
    EXPECT_NEAR(w->HolePunkt(1).dY, 20.0, 1e-9);
    // A second call starts from the source again.
    w = t.Transformiere(CXPunkt(0.0, 0.0), 0.0);
    EXPECT_NEAR(w->HolePunkt(0).dX, 10.0, 1e-9);
    EXPECT_NEAR(w->HolePunkt(0).dY, 0.0, 1e-9);
}

TEST(CXMobPkLTest, RecordRoundTrip)
{
    CXMobPkL t(Dreieck(), 42, 400, 1003, 7, 8);
    // Transformiere runs first so all three lists are written; reading restores them with every
    // field, and writing the copy again must give identical bytes.
    t.Transformiere(CXPunkt(1.0, 2.0), 0.5);
    CXMemoryS aus;
    t.Schreibe(aus);
    CXMemoryL ein(aus.Bytes());
    CXMobPkL kopie;
    kopie.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    ASSERT_NE(kopie.pQuelle, nullptr);
    ASSERT_NE(kopie.pTransformiert, nullptr);
    ASSERT_NE(kopie.pPlatziert, nullptr);
    EXPECT_EQ(kopie.pQuelle->Anzahl(), 3);
    EXPECT_EQ(kopie.lPrioritaet, 42);
    EXPECT_EQ(kopie.lEbene, 400);
    EXPECT_EQ(kopie.lLayer, 1003);
    EXPECT_EQ(kopie.cFarbe, 7);
    EXPECT_EQ(kopie.cFarbe2, 8);
    CXMemoryS nochmal;
    kopie.Schreibe(nochmal);
    EXPECT_EQ(nochmal.Bytes(), aus.Bytes());
}

} // namespace
