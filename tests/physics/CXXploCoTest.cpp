#include "physics/CXXploCo.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "definitions/CXElemente.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "support/KoerperArea.h"
#include "support/XploAufnahme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct CXXploCoTest : ::testing::Test
{
    KoerperArea area;
    std::unique_ptr<AufnahmeXploCo> xplo;

    void SetUp() override
    {
        xplo = std::make_unique<AufnahmeXploCo>(area.Zeiger());
        // A relaxed frame: full detail, 25 ms idle.
        area->dDetail = 1.0;
        area->lLetzterLeerlauf = 25;
        // Every draw 50: no doubled lifetime (needs > 95), no extra spark
        // (needs < 14).
        area.dienste.Ziehungen({50.0});
    }

    std::unique_ptr<CXMobile> Koerper(std::uint32_t id, double x, double y, double r)
    {
        auto k = std::make_unique<CXMobile>();
        k->lId = id;
        k->pkOrg = CXPunkt(x, y);
        k->dRadius = k->dRadiusKontrahiert = r;
        k->dRelMasse = k->dMasse = 1000.0;
        return k;
    }
};
}

TEST_F(CXXploCoTest, SpeedStepsFollowTheArea)
{
    EXPECT_DOUBLE_EQ(xplo->dV1, 0.3);
    EXPECT_DOUBLE_EQ(xplo->dV2, 0.9);
    EXPECT_DOUBLE_EQ(xplo->dV3, 3.3);
    EXPECT_DOUBLE_EQ(xplo->dMaxV1, area->MaxGeschwindigkeit() - 0.3);
    CXMemoryS ms;
    xplo->Schreibe(ms);
    EXPECT_EQ(ms.Bytes().size(), 72u);
    CXXploCo gelesen;
    CXMemoryL ein(ms.Bytes());
    gelesen.Lies(ein);
    EXPECT_DOUBLE_EQ(gelesen.dV3V2, xplo->dV3V2);
}

TEST_F(CXXploCoTest, SpraysCapRaysAndLifetime)
{
    struct Fall
    {
        bool bSprayA;
        int lStrahlen;
        int lLeben;
        double dDetail;
        std::size_t erwartet;
        int lErstesLeben;
    };
    // First lifetime: m + (m / N) / 1 with m = int(lifetime x detail).
    const Fall faelle[] = {
        {true, 50, 100, 1.0, 40, 102}, // 40 rays at most
        {true, 40, 400, 1.0, 32, 309}, // lifetime 300, 9600 / 300 rays
        {true, 0, 50, 1.0, 0, 0}, // no rays
        {true, 40, 100, 0.5, 20, 52}, // detail halves rays and lifetime
        {false, 100, 600, 1.0, 32, 618}, // 80, then 19200 / 600
        {false, 10, 5000, 1.0, 10, 660}, // lifetime 600, rays stay
        {false, 80, 300, 1.0, 64, 304}, // 19200 / 300
        {false, 0, 300, 1.0, 0, 0},      {false, 80, 100, 0.5, 40, 51},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(::testing::Message() << (f.bSprayA ? "A " : "B ") << f.lStrahlen << " x " << f.lLeben);
        xplo->spawns.clear();
        area->dDetail = f.dDetail;
        if (f.bSprayA)
            xplo->ExplosionXa(nullptr, CXPunkt(500, 400), f.lStrahlen, f.lLeben, 10004, 1);
        else
            xplo->ExplosionXb(nullptr, CXPunkt(500, 400), 20.0, f.lStrahlen, f.lLeben, 10004, 1000.0, 1000.0, 0.0, 0.0,
                              0.0, 0.0, 1, 1);
        ASSERT_EQ(xplo->spawns.size(), f.erwartet);
        if (f.erwartet == 0)
            continue;
        EXPECT_EQ(xplo->spawns[0].lLeben, f.lErstesLeben);
        for (const Spawn& s : xplo->spawns)
        {
            EXPECT_EQ(s.lTyp, 10004);
            EXPECT_EQ(s.ulQuelle, CXXploCo::klOhneQuelle);
            EXPECT_EQ(s.bSplitter, f.bSprayA);
        }
    }
}

TEST_F(CXXploCoTest, RunningLifetimeGrowsByIntegerSteps)
{
    // 32 rays of 300: m/N = 9 each time, divided by the ray number + 1.
    xplo->ExplosionXa(nullptr, CXPunkt(0, 0), 40, 400, 10004, 1);
    ASSERT_GE(xplo->spawns.size(), 5u);
    const int erwartet[] = {309, 313, 316, 318, 319};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(xplo->spawns[i].lLeben, erwartet[i]) << i;
}

TEST_F(CXXploCoTest, SprayBCoversAQuarterOrTheFullCircle)
{
    xplo->ExplosionXb(nullptr, CXPunkt(0, 0), 10.0, 8, 50, 10004, 1.0, 2.0, 0.0, 0.0, 0.0, 0.0, 1, 0);
    ASSERT_EQ(xplo->spawns.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
    {
        EXPECT_NEAR(xplo->spawns[i].dRichtung, 1.0 - gdPi / 4.0 + i * gdPiHalbe / 8.0, 1e-12);
        // Mode 1: ray speed 0.7 s + 0.3 s x 0.5.
        EXPECT_DOUBLE_EQ(xplo->spawns[i].dTempo, 0.85 * 2.0);
    }
    xplo->spawns.clear();
    xplo->ExplosionXb(nullptr, CXPunkt(0, 0), 10.0, 8, 50, 10004, 1000.0, 2.0, 0.0, 0.0, 0.0, 0.0, 1, 0);
    ASSERT_EQ(xplo->spawns.size(), 8u);
    // Start angle Wert(0, 2 pi) at 50 = pi, step 2 pi / 8.
    EXPECT_NEAR(xplo->spawns[7].dRichtung - xplo->spawns[0].dRichtung, 7.0 * gdZweiPi / 8.0, 1e-12);
}

TEST_F(CXXploCoTest, LowDrawsAddFastSparks)
{
    area.dienste.Ziehungen({10.0});
    xplo->ExplosionXb(nullptr, CXPunkt(0, 0), 10.0, 4, 50, 10004, 1000.0, 2.0, 0.0, 0.0, 0.0, 0.0, 1, 1);
    ASSERT_EQ(xplo->spawns.size(), 8u);
    for (std::size_t i = 0; i < 8; i += 2)
    {
        EXPECT_EQ(xplo->spawns[i].lTyp, 10004);
        EXPECT_EQ(xplo->spawns[i + 1].lTyp, 10000);
        EXPECT_EQ(xplo->spawns[i + 1].lLeben, xplo->spawns[i].lLeben / 2);
        EXPECT_DOUBLE_EQ(xplo->spawns[i + 1].dTempo, 2.0 * xplo->spawns[i].dTempo);
    }
    // Without the fast-spark flag the low draws add nothing.
    xplo->spawns.clear();
    xplo->ExplosionXb(nullptr, CXPunkt(0, 0), 10.0, 4, 50, 10004, 1000.0, 2.0, 0.0, 0.0, 0.0, 0.0, 1, 0);
    EXPECT_EQ(xplo->spawns.size(), 4u);
}

TEST_F(CXXploCoTest, CollisionExplosionSizesItselfByContactAndFrameLoad)
{
    auto a = Koerper(700001, 100, 100, 120);
    auto b = Koerper(700002, 400, 100, 120);
    // r' sum 240: 24 rays / 2 = 12 per spray, lifetime 120.
    xplo->StossExplosion(a.get(), b.get(), 1);
    ASSERT_EQ(xplo->spawns.size(), 24u);
    EXPECT_EQ(xplo->spawns[0].lLeben, 130);
    EXPECT_EQ(xplo->spawns[0].ulQuelle, 700001u);
    EXPECT_EQ(xplo->spawns[12].ulQuelle, 700002u);
    // A short idle time halves the sizes: 12 / 2 = 6 rays of 60.
    xplo->spawns.clear();
    area->lLetzterLeerlauf = 3;
    xplo->StossExplosion(a.get(), b.get(), 1);
    ASSERT_EQ(xplo->spawns.size(), 12u);
    EXPECT_EQ(xplo->spawns[0].lLeben, 70);
    // A late frame: nothing.
    xplo->spawns.clear();
    area->lLetzterLeerlauf = -2;
    xplo->StossExplosion(a.get(), b.get(), 1);
    EXPECT_TRUE(xplo->spawns.empty());
}

TEST_F(CXXploCoTest, CollisionImpulseRepeatsBySparkPairs)
{
    auto a = Koerper(700001, 100, 100, 10);
    auto b = Koerper(700002, 130, 100, 10);
    xplo->StossEnergie(a.get(), b.get(), 3);
    // Three repetitions of four sparks at full detail.
    EXPECT_EQ(xplo->spawns.size(), 12u);
    xplo->spawns.clear();
    area->dDetail = 0.5;
    xplo->StossEnergie(a.get(), b.get(), 3);
    ASSERT_EQ(xplo->spawns.size(), 2u);
    EXPECT_EQ(xplo->spawns[0].lTyp, 10002);
    EXPECT_EQ(xplo->spawns[1].lTyp, 10002);
    // Sideways out of the contact, in opposite directions.
    EXPECT_NEAR(xplo->spawns[0].dRichtung, gdPiHalbe, 1e-12);
    EXPECT_NEAR(xplo->spawns[1].dRichtung, gdPiHalbe + gdPi, 1e-12);
    EXPECT_EQ(xplo->spawns[0].ulQuelle, 700001u);
    EXPECT_EQ(xplo->spawns[1].ulQuelle, 700002u);
}

TEST_F(CXXploCoTest, CloseBodiesTakeARandomContactDirection)
{
    auto a = Koerper(700001, 100, 100, 10);
    auto b = Koerper(700002, 105, 100, 10);
    area->dDetail = 0.5;
    area.dienste.Ziehungen({25.0});
    xplo->StossEnergie(a.get(), b.get(), 1);
    ASSERT_EQ(xplo->spawns.size(), 2u);
    // Wert(0, 2 pi) at 25 = pi / 2, sideways pi.
    EXPECT_NEAR(xplo->spawns[0].dRichtung, gdPi, 1e-12);
}

TEST_F(CXXploCoTest, DischargeRingGrowsAsTheBodyWeakens)
{
    struct Fall
    {
        double dZustand;
        std::size_t erwartet;
    };
    // Without a neighbour only the ring: 4 particles per ring step.
    for (const Fall& f : {Fall{1.0, 8}, Fall{0.25, 12}, Fall{0.01, 24}})
    {
        SCOPED_TRACE(f.dZustand);
        xplo->spawns.clear();
        auto k = Koerper(700001, 500, 400, 30);
        k->dZustandAnzeige = f.dZustand;
        xplo->GravEnergie(k.get());
        EXPECT_EQ(xplo->spawns.size(), f.erwartet);
        for (const Spawn& s : xplo->spawns)
        {
            EXPECT_TRUE(s.lTyp == 10000 || s.lTyp == 10007);
            EXPECT_GE(s.lLeben, 12);
            EXPECT_LE(s.lLeben, 625);
        }
    }
}

// The lifetime lambda is a whole number, and so is its half: at the clamp's
// lower end of 25, with every draw at 100, a particle lives int(12 + 12).
TEST_F(CXXploCoTest, DischargeLifetimeHalvesLambdaInWholeNumbers)
{
    area->dDetail = 0.1;
    area.dienste.Ziehungen({100.0});
    auto k = Koerper(700001, 500, 400, 30);
    k->dRelMasse = k->dMasse = 1e-6;
    // w = 2: three ring steps of two particles at detail 0.1; T is tiny, so
    // lambda = max(25, 3 int((50 + 10 T) x 0.1)) = 25.
    k->dZustandAnzeige = 0.25;
    xplo->GravEnergie(k.get());
    ASSERT_EQ(xplo->spawns.size(), 6u);
    for (const Spawn& s : xplo->spawns)
        EXPECT_EQ(s.lLeben, 24);
}

// The jets aim at the nearest gravitational body of the neighbour list,
// whatever its type.
TEST_F(CXXploCoTest, DischargeJetsAimAtTheNearestGravitationalBodyOfAnyType)
{
    area.RuesteAus();
    const CXElemente& kat = *area->pElemente;
    auto* grav = new CXAreaGrv(area.Zeiger(), CXString("GRAVITATOR.NORMAL"), 60.0, kat.dDichteGravitator);
    auto* planet = new CXAreaGrv(area.Zeiger(), CXString("PLANET.NORMAL"), 40.0, kat.dDichtePlanet);
    auto* asteroid = new CXAreaGrv(area.Zeiger(), CXString("ASTEROID.NORMAL"), 20.0, kat.dDichteAsteroid);
    struct Fall
    {
        const char* name;
        double gravitator, planet, asteroid; // distances, 0: empty slot
        double richtung; // of the nearest, 0: no jets
    };
    // Directions: gravitator 1, planet 2, asteroid 3.
    const Fall faelle[] = {
        {"gravitator", 300.0, 0.0, 0.0, 1.0},
        {"planet", 0.0, 200.0, 0.0, 2.0},
        {"asteroid", 0.0, 0.0, 250.0, 3.0},
        {"planet nearer", 300.0, 200.0, 250.0, 2.0},
        {"gravitator nearer", 150.0, 200.0, 250.0, 1.0},
        {"none", 0.0, 0.0, 0.0, 0.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        xplo->spawns.clear();
        auto k = Koerper(700001, 500, 400, 30);
        k->dZustandAnzeige = 1.0;
        ASSERT_TRUE(k->ErzeugeNaheObjekte());
        const std::pair<CXNaheObjekte::Platz, std::pair<CXAreaGrv*, double>> plaetze[] = {
            {CXNaheObjekte::Gravitator, {grav, f.gravitator}},
            {CXNaheObjekte::Planet, {planet, f.planet}},
            {CXNaheObjekte::Asteroid, {asteroid, f.asteroid}}};
        double richtung = 1.0;
        for (const auto& [platz, eintrag] : plaetze)
        {
            if (eintrag.second > 0.0)
                k->pNaheObjekte->SetzePlatz(platz, static_cast<std::int32_t>(eintrag.first->Id()), eintrag.second,
                                            richtung);
            richtung += 1.0;
        }
        xplo->GravEnergie(k.get());
        // Two ring steps of four particles, and the jets before them; every
        // draw is 50, so a jet flies along the recorded direction.
        if (f.richtung == 0.0)
        {
            EXPECT_EQ(xplo->spawns.size(), 8u);
            continue;
        }
        ASSERT_GT(xplo->spawns.size(), 8u);
        EXPECT_EQ(xplo->spawns[0].lTyp, 10003);
        EXPECT_NEAR(xplo->spawns[0].dRichtung, f.richtung, 1e-12);
    }
    for (CXAreaGrv* g : {grav, planet, asteroid})
        g->ZerstoereMitMarken(true);
}

TEST_F(CXXploCoTest, EjectionThrowsAPairFromOppositeRims)
{
    auto k = Koerper(700001, 500, 400, 20);
    k->SetzeRichtung(0.5);
    xplo->AusstossMbl(k.get());
    ASSERT_EQ(xplo->spawns.size(), 2u);
    EXPECT_EQ(xplo->spawns[0].lTyp, 10002);
    EXPECT_EQ(xplo->spawns[1].lTyp, 10000);
    EXPECT_EQ(xplo->spawns[0].lLeben, 75);
    EXPECT_NEAR(xplo->spawns[1].dRichtung - xplo->spawns[0].dRichtung, gdPi, 1e-12);
    EXPECT_DOUBLE_EQ(xplo->spawns[1].dTempo, 0.8 * xplo->spawns[0].dTempo);
    // rho = max(1.15 x 20, 15) = 23 on both sides of the centre.
    EXPECT_NEAR(xplo->spawns[0].pk.Abstand(k->Ort()), 23.0, 1e-9);
    EXPECT_NEAR(xplo->spawns[1].pk.Abstand(k->Ort()), 23.0, 1e-9);
    xplo->spawns.clear();
    area->dDetail = 0.75;
    xplo->AusstossMbl(k.get());
    EXPECT_EQ(xplo->spawns.size(), 1u);
}

TEST_F(CXXploCoTest, NullBodiesSpawnNothing)
{
    xplo->StossEnergie(nullptr, nullptr, 3);
    xplo->StossExplosion(nullptr, nullptr, 3);
    xplo->GravEnergie(nullptr);
    xplo->AusstossMbl(nullptr);
    xplo->KometenSchweif(nullptr, 0.5, 0.0);
    EXPECT_TRUE(xplo->spawns.empty());
}

TEST(CXXploCoBallTest, SpraysPlaceRealParticlesInTheStore)
{
    KoerperArea area;
    area.dienste.Ziehungen({50.0});
    area->dDetail = 1.0;
    CXXploCo xplo(area.Zeiger());
    CXMobile quelle;
    quelle.lId = 700009;
    xplo.ExplosionXb(&quelle, CXPunkt(500, 400), 20.0, 10, 40, 10004, 1000.0, 1000.0, 0.0, 0.0, 0.0, 0.0, 1, 0);
    ASSERT_EQ(area.Objekte()->lstKug.size(), 10u);
    for (CXAreaKug* k : area.Objekte()->lstKug)
    {
        EXPECT_EQ(k->lTyp, 10004);
        EXPECT_EQ(k->lUrheberId, 700009);
        EXPECT_TRUE(k->IstLebendig());
        EXPECT_LE(k->Geschwindigkeit(), area->MaxGeschwindigkeit());
    }
}

TEST(CXXploCoBallTest, SpraysPassTheStoresThrottle)
{
    struct Fall
    {
        std::int32_t lSchonNeu; // particles already spawned this frame
        std::size_t kugeln;
        std::int32_t lDanach;
    };
    // Every draw is 50: past 120 particles in a frame that is below the
    // threshold of 77 and each further particle is refused.
    for (const Fall& f : {Fall{0, 10, 10}, Fall{115, 5, 120}, Fall{120, 0, 120}})
    {
        SCOPED_TRACE(f.lSchonNeu);
        KoerperArea area;
        area.dienste.Ziehungen({50.0});
        area->dDetail = 1.0;
        area.Objekte()->lKugelnNeu = f.lSchonNeu;
        CXXploCo xplo(area.Zeiger());
        CXMobile quelle;
        quelle.lId = 700009;
        xplo.ExplosionXb(&quelle, CXPunkt(500, 400), 20.0, 10, 40, 10004, 1000.0, 1000.0, 0.0, 0.0, 0.0, 0.0, 1, 0);
        EXPECT_EQ(area.Objekte()->lstKug.size(), f.kugeln);
        EXPECT_EQ(area.Objekte()->lKugelnNeu, f.lDanach);
    }
}

TEST_F(CXXploCoTest, CometTailThinsOutWhenUnseenCrowdedOrUnderLoad)
{
    struct Fall
    {
        const char* name;
        bool bImBild;
        int lSchweife;
        double dDetail;
        std::size_t erwartet;
        bool bErschienen = true;
    };
    // Intensity 0.5 gives strength 4: fans of 3, 1 and 1 rays and three
    // loose particles in view.
    const Fall faelle[] = {
        {"in view", true, 1, 1.0, 8},
        {"out of view: a fifth", false, 1, 1.0, 5},
        {"not yet appeared: a fifth", true, 1, 1.0, 5, false},
        {"second tail of the frame: half", true, 2, 1.0, 6},
        {"detail 0.75: no third fan", true, 1, 0.75, 5},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        xplo->spawns.clear();
        area->dDetail = f.dDetail;
        area.Objekte()->lKometenSchweife = f.lSchweife;
        auto k = Koerper(700001, 500, 400, 20);
        k->lArt = 1;
        k->lTyp = 2; // a gravitator counts as recognised
        k->dAnzeigeRadius = 20.0;
        k->bImBild = f.bImBild ? 1 : 0;
        k->bErschienen = f.bErschienen ? 1 : 0;
        xplo->KometenSchweif(k.get(), 0.5, 1.0);
        EXPECT_EQ(xplo->spawns.size(), f.erwartet);
        for (const Spawn& s : xplo->spawns)
            EXPECT_EQ(s.ulQuelle, 700001u);
    }
}

// The tail's counts follow lines through the comet densities from the whole
// counts n0 and l0 and their halves in whole numbers: a dense body's counts
// run below 0, where the fan picks its own ray count.
TEST_F(CXXploCoTest, CometTailHalvesItsCountsInWholeNumbers)
{
    area.RuesteAus();
    const double rhoA = area->pElemente->dDichteAsteroid;
    auto k = Koerper(700001, 500, 400, 20);
    k->lArt = 1;
    k->lTyp = 2;
    k->dAnzeigeRadius = 20.0;
    k->bImBild = 1;
    k->dVolumen = 1000.0;
    k->dMasse = k->dRelMasse = 0.55 * rhoA * k->dVolumen;
    area.Objekte()->lKometenSchweife = 1;
    // Intensity 0.1: n0 = 1, l0 = int(0.55 rhoA x 100 x 0.1) = 17; at
    // X = 0.55 rhoA the lines give n = int(-2.5) = -2, l = int(-14.5) = -14,
    // so n' = int(-1.5) = -1 and l' = int(-10.5) = -10. The first fan takes
    // int(Wert(10, 40)) = 30 rays for n' = -1, the other two one each, and
    // three loose particles follow.
    ASSERT_EQ(GanzTeil(0.55 * rhoA * 100.0 * 0.1), 17);
    xplo->KometenSchweif(k.get(), 0.1, 1.0);
    EXPECT_EQ(xplo->spawns.size(), 35u);
    // The loose particles live GanzZahl(l', 2 l') = floor(-10 - 10) frames.
    ASSERT_GE(xplo->spawns.size(), 3u);
    for (auto it = xplo->spawns.end() - 3; it != xplo->spawns.end(); ++it)
        EXPECT_EQ(it->lLeben, -20);
}

// The tail reads a gravitational body's own density, which stays when its
// mass drops at the same radius.
TEST_F(CXXploCoTest, CometTailTakesTheBodysOwnDensity)
{
    area.RuesteAus();
    const double rho1 = area->pElemente->dDichteKomet02;
    auto* g = new CXAreaGrv(area.Zeiger(), CXString("ASTEROID.NORMAL"), 20.0, 0.9 * rho1);
    g->SetzeOrt(CXPunkt(500.0, 400.0));
    ASSERT_DOUBLE_EQ(g->Dichte(), 0.9 * rho1);
    g->dMasse *= 0.6;
    g->dRelMasse = g->dMasse;
    // q = 1: X = 0.9 rho1 lies below rho1, so l = l0 = int(0.9 x 0.2 rhoA x
    // 100) = 56 and l' = int(Wert(28, 28)) = 42; the loose particles live
    // GanzZahl(42, 84) = 84 frames.
    ASSERT_EQ(GanzTeil(0.9 * rho1 * 100.0), 56);
    xplo->KometenSchweif(g, 1.0, 1.0);
    ASSERT_GE(xplo->spawns.size(), 3u);
    for (auto it = xplo->spawns.end() - 3; it != xplo->spawns.end(); ++it)
        EXPECT_EQ(it->lLeben, 84);
    g->ZerstoereMitMarken(true);
}
