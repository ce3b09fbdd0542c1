// Effect commands: which objects they hand to the explosion controller, and
// what they do when an object is missing.
#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXKmmndExplosionXa.h"
#include "ships/CXKmmndExplosionXb.h"
#include "ships/CXKmmndKugelEinschlagGrv.h"
#include "ships/CXKmmndKugelEinschlagMbl.h"
#include "ships/CXKmmndStossEnergie.h"
#include "ships/CXKmmndStossExplosion.h"
#include "support/KoerperArea.h"
#include "support/XploAufnahme.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct CXaKmmndEffektTest : ::testing::Test
{
    KoerperArea area;
    AufnahmeXploCo* xplo = nullptr;
    CXAreaGrv* koerper = nullptr;
    CXAreaMbl* schiff = nullptr;

    void SetUp() override
    {
        // The recorder is installed as the area's explosion controller, so every spark or spray a
        // command asks for lands in xplo->spawns, where the tests count and inspect it.
        xplo = new AufnahmeXploCo(area.Zeiger());
        area->pXploCo = xplo;
        // The expected spawn counts below are worked against these fixed detail and idle settings.
        // Changing them changes how many spawns each command makes.
        area->dDetail = 0.5;
        area->lLetzterLeerlauf = 25;
        // A single scripted draw value of 50 keeps any draw taken while the objects are built, or
        // while commands run, the same from run to run.
        area.dienste.Ziehungen({50.0});
        koerper = new CXAreaGrv(area.Zeiger(), "ASTEROID.TYP030", 30.0, 0.0);
        // All three radii are set alike, so the body's size is the same whichever radius a command
        // reads.
        koerper->dRadius = koerper->dRadiusKontrahiert = koerper->dAnzeigeRadius = 30.0;
        koerper->SetzeOrt(CXPunkt(100, 100));
        schiff = new CXAreaMbl(area.Zeiger(), 1, "PINASSE");
        schiff->dRadius = schiff->dRadiusKontrahiert = schiff->dAnzeigeRadius = 10.0;
        schiff->SetzeOrt(CXPunkt(200, 100));
        // These lookups are the path the commands themselves take from an id to an object. If they
        // fail, every test below would see a missing object.
        ASSERT_EQ(area.Objekte()->FindeMblNachId(schiff->Id()), schiff);
        ASSERT_EQ(area.Objekte()->FindeGrvNachId(koerper->Id()), koerper);
    }

    // Ids are narrowed to the signed 32-bit type of the commands' id fields, such as lIdA and
    // lQuelle.
    std::int32_t K() const { return static_cast<std::int32_t>(koerper->Id()); }
    std::int32_t S() const { return static_cast<std::int32_t>(schiff->Id()); }
};
}

// Both id orders yield the same body-and-ship pair, with the body's spark first. A pair with one
// side missing yields no spark at all, not even from the side that exists.
TEST_F(CXaKmmndEffektTest, CollisionImpulsePicksTheFirstPairThatExists)
{
    // At detail 0.5 one repetition: two sparks, from A then from B.
    CXKmmndStossEnergie k;
    k.lWiederholungen = 3;
    k.lIdA = K();
    k.lIdB = S();
    k.FuehreAusArea(area.Objekte());
    ASSERT_EQ(xplo->spawns.size(), 2u);
    EXPECT_EQ(xplo->spawns[0].ulQuelle, koerper->Id());
    EXPECT_EQ(xplo->spawns[1].ulQuelle, schiff->Id());
    // Ship id first, body id second: the pair (body B, ship A).
    xplo->spawns.clear();
    k.lIdA = S();
    k.lIdB = K();
    k.FuehreAusArea(area.Objekte());
    ASSERT_EQ(xplo->spawns.size(), 2u);
    EXPECT_EQ(xplo->spawns[0].ulQuelle, koerper->Id());
    // No pair: nothing.
    xplo->spawns.clear();
    k.lIdA = K();
    // No object has this id, so no pair can be formed, even though the body named by A exists.
    k.lIdB = K() + 100;
    k.FuehreAusArea(area.Objekte());
    EXPECT_TRUE(xplo->spawns.empty());
}

// With only a body id given, the body becomes the source of a splinter spray. An id that finds
// nothing still sprays, but with the explicit no-source value.
TEST_F(CXaKmmndEffektTest, SprayCommandsTakeShipElseBodyAsSource)
{
    CXKmmndExplosionXa a;
    EXPECT_EQ(a.lArt, 2000);
    a.lStrahlen = 10;
    a.lLeben = 50;
    a.lTyp = 10004;
    a.lQuelle = K();
    a.FuehreAusArea(area.Objekte());
    ASSERT_FALSE(xplo->spawns.empty());
    EXPECT_EQ(xplo->spawns[0].ulQuelle, koerper->Id());
    EXPECT_TRUE(xplo->spawns[0].bSplitter);

    xplo->spawns.clear();
    // Xb starts with sparks on, and with direction and speed at 1000, checked before any field is
    // set.
    CXKmmndExplosionXb b;
    EXPECT_EQ(b.lArt, 2001);
    EXPECT_EQ(b.bFunken, 1);
    EXPECT_DOUBLE_EQ(b.dRichtung, 1000.0);
    EXPECT_DOUBLE_EQ(b.dTempo, 1000.0);
    // The defaults: 0 rays spawn nothing.
    b.FuehreAusArea(area.Objekte());
    EXPECT_TRUE(xplo->spawns.empty());
    b.lStrahlen = 8;
    b.lLeben = 40;
    b.lTyp = 10004;
    b.lQuelle = 12345; // no object: no source
    b.FuehreAusArea(area.Objekte());
    ASSERT_FALSE(xplo->spawns.empty());
    // The spray is still made; only its source falls back to the constant klOhneQuelle.
    EXPECT_EQ(xplo->spawns[0].ulQuelle, CXXploCo::klOhneQuelle);
}

// The ball sits at (130, 100), between the body and the ship. Each impact command must destroy its
// ball, whether or not the target is found.
TEST_F(CXaKmmndEffektTest, BallImpactDestroysTheBallEvenWithoutTarget)
{
    auto* kugel = new CXAreaKug(area.Zeiger(), 101, CXPunkt(130, 100), 0.0, 2.0, 100);
    ASSERT_TRUE(kugel->IstLebendig());
    // Target gone: the ball is still destroyed.
    CXKmmndKugelEinschlagMbl ohneZiel;
    ohneZiel.lZielId = S() + 100;
    ohneZiel.lKugelId = static_cast<std::int32_t>(kugel->Id());
    ohneZiel.dEinschlag = 1.0;
    ohneZiel.FuehreAusArea(area.Objekte());
    EXPECT_FALSE(kugel->IstLebendig());

    // A missing ball changes nothing at all.
    CXKmmndKugelEinschlagGrv ohneKugel;
    ohneKugel.lZielId = K();
    ohneKugel.lKugelId = 99;
    ohneKugel.FuehreAusArea(area.Objekte());

    // A fresh ball is made, because the first one is already destroyed.
    auto* zweite = new CXAreaKug(area.Zeiger(), 101, CXPunkt(130, 100), 0.0, 2.0, 100);
    CXKmmndKugelEinschlagGrv treffer;
    // Kind 2005 identifies the ball-on-body impact record.
    EXPECT_EQ(treffer.lArt, 2005);
    treffer.lZielId = K();
    treffer.lKugelId = static_cast<std::int32_t>(zweite->Id());
    treffer.dEinschlag = 0.5;
    treffer.FuehreAusArea(area.Objekte());
    EXPECT_FALSE(zweite->IstLebendig());
}

TEST_F(CXaKmmndEffektTest, RecordsReadBack)
{
    CXKmmndExplosionXb b;
    b.Init(9);
    b.dStreuRadius = 12.5;
    b.lQuelle = 77;
    b.pkOrt = CXPunkt(1.0, 2.0);
    CXMemoryS aus;
    b.Schreibe(aus);
    CXMemoryS punkt;
    CXPunkt(1.0, 2.0).Schreibe(punkt);
    // kind, due, two bytes, six reals, three ints, spread radius, source.
    EXPECT_EQ(aus.Bytes().size(), 8u + 2u + 48u + 12u + 8u + 4u + punkt.Bytes().size());
    // Reading back through the name-based factory also checks that the class is registered under
    // its name. The dynamic_cast then confirms the object's type.
    std::unique_ptr<CXObjekt> neu(CXObjekt::CreateByName("CXKmmndExplosionXb"));
    ASSERT_NE(neu, nullptr);
    CXMemoryL ein(aus.Bytes());
    neu->Lies(ein);
    auto* gelesen = dynamic_cast<CXKmmndExplosionXb*>(neu.get());
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->lFaellig, 9);
    EXPECT_DOUBLE_EQ(gelesen->dStreuRadius, 12.5);
    EXPECT_EQ(gelesen->lQuelle, 77);
    EXPECT_DOUBLE_EQ(gelesen->pkOrt.dY, 2.0);
}
