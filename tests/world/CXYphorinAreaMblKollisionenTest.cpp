// The area's neighbour pass over its ships, gravitational bodies and balls:
// border checks, neighbour records of live, independent partners, the
// bodies' appearance while the store's regeneration flag is on and the
// balls' colours.

#include "world/field/CXYphorinArea.h"

#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXNaheObjekte.h"
#include "support/SchiffArea.h"
#include "support/SprungSchiff.h"

#include <gtest/gtest.h>

#include <list>

namespace
{

class CXYphorinAreaMblKollisionenTest : public ::testing::Test
{
protected:
    CXYphorinAreaMblKollisionenTest()
    {
        a->SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0), CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0));
        a->SetzeAnsichtZurueck();
        // Exodus: whatever the border check finds outside the field is
        // destroyed.
        a->lRandModus = 0;
    }

    CXAreaGrv* Koerper(double x, double y)
    {
        return SprungKoerper(a.Zeiger(), CXPunkt(x, y), 1.0, CXAreaGrv::klAsteroid);
    }

    // A cannon ball at 80 % of its life: its colour refresh turns it into
    // type 102.
    CXAreaKug* Kugel(double x, double y)
    {
        auto* k = new CXAreaKug(a.Zeiger(), 101, CXPunkt(x, y), 0.0, 0.0, 100);
        k->lKugelAlter = 80;
        return k;
    }

    // Beyond the field's right edge; placed without the placing's own field
    // test, which would destroy it at once.
    static void Hinaus(CXMobile* p, double y)
    {
        p->CXMobGeo::SetzeOrt(CXPunkt(3000.0, y));
        ASSERT_TRUE(p->IstLebendig());
    }

    static std::int32_t Id(const CXMobile* p) { return static_cast<std::int32_t>(p->Id()); }
    static std::int32_t Mobil(const CXAreaMbl* p) { return p->pNaheObjekte->GibId(CXNaheObjekte::Mobil); }
    static std::int32_t Asteroid(const CXAreaGrv* p) { return p->pNaheObjekte->GibId(CXNaheObjekte::Asteroid); }

    SchiffArea a;
};

TEST_F(CXYphorinAreaMblKollisionenTest, RecordsLaterShipsAndBodiesAsNeighboursAfterTheBorderCheck)
{
    // New objects go to the front of their lists: made last to first.
    // Nearer to s1 than s2, but a member of a compound it does not own.
    CXAreaMbl* mitglied = SprungSchiff(a.Zeiger(), CXPunkt(120.0, 100.0));
    CXAreaMbl* s2 = SprungSchiff(a.Zeiger(), CXPunkt(400.0, 100.0));
    CXAreaMbl* s1 = SprungSchiff(a.Zeiger(), CXPunkt(100.0, 100.0));
    // Outside the field, and in hyperspace outside the field: the one is
    // border-checked, the other neither checked nor recording anyone.
    CXAreaMbl* draussen = SprungSchiff(a.Zeiger(), CXPunkt(100.0, 100.0));
    CXAreaMbl* imHyperRaum = SprungSchiff(a.Zeiger(), CXPunkt(100.0, 100.0));
    Hinaus(imHyperRaum, 100.0);
    imHyperRaum->lEinflugWarten = 5;
    Hinaus(draussen, 200.0);
    s2->KoppleAn(mitglied, 0, 0, 0, 0, 0, 1.0);

    CXAreaGrv* g2 = Koerper(300.0, 500.0);
    CXAreaGrv* g1 = Koerper(100.0, 500.0);
    CXAreaGrv* gDraussen = Koerper(500.0, 500.0);
    Hinaus(gDraussen, 500.0);

    const std::list<CXAreaMbl*> schiffe = {imHyperRaum, draussen, s1, s2, mitglied};
    ASSERT_EQ(a.Objekte()->lstMbl, schiffe);
    const std::list<CXAreaGrv*> koerper = {gDraussen, g1, g2};
    ASSERT_EQ(a.Objekte()->lstGrv, koerper);
    for (CXAreaMbl* s : {imHyperRaum, draussen, s1, s2, mitglied})
        ASSERT_EQ(Mobil(s), 0);

    EXPECT_EQ(a->MblKollisionen(), 0);

    EXPECT_TRUE(imHyperRaum->IstLebendig()) << "a ship in hyperspace has no border check";
    EXPECT_NE(draussen->bZerstoert, 0);
    EXPECT_EQ(Mobil(s1), Id(s2));
    EXPECT_EQ(Mobil(s2), Id(s1));
    EXPECT_EQ(Mobil(imHyperRaum), 0);
    EXPECT_EQ(Mobil(draussen), 0) << "a destroyed ship records no one";
    EXPECT_EQ(Mobil(mitglied), 0);

    EXPECT_NE(gDraussen->bZerstoert, 0);
    EXPECT_EQ(Asteroid(g1), Id(g2));
    EXPECT_EQ(Asteroid(g2), Id(g1));
    EXPECT_EQ(Asteroid(gDraussen), 0);
}

TEST_F(CXYphorinAreaMblKollisionenTest, BodiesRefreshTheirLooksOnlyWhileRegenerationIsOnAndLiveBallsTheirColour)
{
    CXAreaGrv* g = Koerper(100.0, 500.0);
    CXAreaKug* k = Kugel(500.0, 300.0);
    CXAreaKug* kDraussen = Kugel(500.0, 300.0);
    Hinaus(kDraussen, 300.0);
    // Event flag 1 is the regeneration flag.
    for (std::uint8_t regen : {0, 1})
    {
        SCOPED_TRACE(int(regen));
        a.Objekte()->bEreignis[0] = regen;
        g->lFormArt = 7;
        a->MblKollisionen();
        EXPECT_EQ(g->lFormArt, regen == 1 ? 0 : 7) << "a body of 5 units at scale 1 is drawn in full";
    }
    EXPECT_EQ(k->lTyp, 102);
    EXPECT_NE(kDraussen->bZerstoert, 0);
    EXPECT_EQ(kDraussen->lTyp, 101) << "a destroyed ball keeps its looks";
}

} // namespace
