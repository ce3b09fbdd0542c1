// The planet generator in the body-ship pair: catching, holding, turning an
// asteroid into a planet, releasing the planet on a circular orbit, and the
// generator's mass and speed set to 0 after every pair.

#include "physics/CXMobGravImp.h"

#include "definitions/CXElemente.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
class CXMobGravImpGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a.RuesteAus();
        a->bRelativitaet = 0;
        a->bRelMasse = 0;
        a.dienste.Ziehungen({50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0});
        halb = GanzTeil(a->pElemente->dDichteMin * 0.5);

        gen = std::make_unique<CXMobile>(a.Zeiger(), CXMobGeo::klArtMbl, CXString("GENERATOR"), 1.0, 400, 2001, 1);
        gen->ErzeugeGravImp();
        gen->ErzeugeNaheObjekte();
        gen->lTyp = 1034;
        gen->SetzeName(CXString("PG1"));
        gen->SetzeRadius(200.0);
        gen->dRadiusKontrahiert = 200.0;
        gen->SetzeMasse(0.0);
        gen->SetzeOrt(CXPunkt(500.0, 400.0));
        gen->dWinkel = 1.0;
        gen->SetzeRichtung(0.5);
        gen->SetzeBetrag(2.0);
        gen->bAktiv = 1;
        gen->lAlter = 300;
        ASSERT_TRUE(gen->IstGeneratorAktiv());

        fels = new CXAreaGrv(a.Zeiger(), "ASTEROID.NORMAL", 40.0, 0.0);
        ASSERT_TRUE(fels->IstLebendig());
        fels->SetzeName(CXString("Fels"));
        fels->SetzeOrt(CXPunkt(560.0, 400.0));
        fels->SetzeBetrag(0.0);
    }

    // The generator's speed and mass as the ship's own step would give them
    // before the next pair.
    void Antrieb(const double& v)
    {
        gen->SetzeBetrag(v);
        gen->SetzeMasse(10.0);
        gen->dRelMasse = 10.0;
    }

    int Paar() { return fels->pGravImp->Wechselwirkung(gen.get()); }

    KoerperArea a;
    std::unique_ptr<CXMobile> gen;
    CXAreaGrv* fels = nullptr;
    int halb = 0;
};
} // namespace

TEST_F(CXMobGravImpGeneratorTest, FirstCatchHoldsTheAsteroidAndPullsItEvenWithoutGravity)
{
    a->bGravitation = 0;
    const double mG = fels->WirksameMasse();
    Antrieb(2.0);
    EXPECT_EQ(Paar(), 0);
    EXPECT_EQ(fels->sName, "Planet(PG)");
    EXPECT_EQ(fels->sStatus, "PG1");
    EXPECT_EQ(gen->sStatus, "Fels");
    EXPECT_EQ(fels->bGefangen, 1);
    EXPECT_EQ(gen->bGefangen, 1);
    // The asteroid took the generator's motion and then its pull toward the
    // generator (from its raised mass), which the gravity switch does not
    // stop; the generator itself is pulled by nothing.
    EXPECT_DOUBLE_EQ(gen->dMasseMax, (10.0 + mG) * 1500.0);
    EXPECT_LT(fels->dGravX, 0.0);
    EXPECT_DOUBLE_EQ(gen->dGravX, 0.0);
    // Every pair ends with the generator's mass and speed at 0.
    EXPECT_DOUBLE_EQ(gen->dMasse, 0.0);
    EXPECT_DOUBLE_EQ(gen->dRelMasse, 0.0);
    EXPECT_DOUBLE_EQ(gen->Geschwindigkeit(), 0.0);
}

TEST_F(CXMobGravImpGeneratorTest, TheGeneratorPullsWithItsRaisedMassInEveryPairOfAFrame)
{
    // Two asteroids caught in one frame: the first pair meets the mass the
    // ship's step gave (10), the second the 0 the first pair left. Each
    // asteroid is pulled with (mS + mG) x 1500 over the reach S (both are
    // closer than S).
    a->pPhysik->dGravKonstante = 6.67259e-06;
    auto* fels2 = new CXAreaGrv(a.Zeiger(), "ASTEROID.NORMAL", 40.0, 0.0);
    ASSERT_TRUE(fels2->IstLebendig());
    fels2->SetzeOrt(CXPunkt(500.0, 460.0));
    fels2->SetzeBetrag(0.0);
    Antrieb(2.0);
    struct Fall
    {
        CXAreaGrv* g;
        double mS;
        double zug[2]; // the expected pull along x and y
    };
    std::vector<Fall> faelle = {{fels, 10.0, {-1.0, 0.0}}, {fels2, 0.0, {0.0, -1.0}}};
    for (Fall& f : faelle)
    {
        SCOPED_TRACE(f.mS);
        ASSERT_DOUBLE_EQ(gen->dMasse, f.mS);
        const double mG = f.g->WirksameMasse();
        const double v = gen->Geschwindigkeit() + f.g->Geschwindigkeit();
        const double S = std::max(f.g->dAnzeigeAusdehnung + v, 15.0) + std::max(gen->dAnzeigeAusdehnung + v, 15.0);
        ASSERT_LT(f.g->Ort().Abstand(gen->Ort()), S);
        const double mGen = (f.mS + mG) * 1500.0;
        const double zug = 6.67259e-06 * mGen / (S * S);
        EXPECT_EQ(f.g->pGravImp->Wechselwirkung(gen.get()), 0);
        EXPECT_EQ(f.g->bGefangen, 1);
        EXPECT_DOUBLE_EQ(gen->dMasseMax, std::max(mGen, (10.0 + fels->WirksameMasse()) * 1500.0));
        EXPECT_NEAR(f.g->dGravX, f.zug[0] * zug, 1e-9 * zug);
        EXPECT_NEAR(f.g->dGravY, f.zug[1] * zug, 1e-9 * zug);
        EXPECT_DOUBLE_EQ(gen->dGravX, 0.0);
        EXPECT_DOUBLE_EQ(gen->dMasse, 0.0);
    }
}

TEST_F(CXMobGravImpGeneratorTest, OutsideItsRadiusTheGeneratorNeitherCatchesNorPulls)
{
    fels->SetzeOrt(CXPunkt(750.0, 400.0));
    Antrieb(2.0);
    EXPECT_EQ(Paar(), 0);
    EXPECT_EQ(fels->bGefangen, 0);
    EXPECT_EQ(fels->sName, "Fels");
    EXPECT_DOUBLE_EQ(fels->dGravX, 0.0);
    // The neighbours are still recorded.
    EXPECT_EQ(fels->pNaheObjekte->GibId(CXNaheObjekte::Mobil), static_cast<std::int32_t>(gen->Id()));
    EXPECT_DOUBLE_EQ(gen->dMasse, 0.0);
}

TEST_F(CXMobGravImpGeneratorTest, AReadyAsteroidBecomesAPlanetAndTheGeneratorRests)
{
    fels->bGefangen = gen->bGefangen = 1;
    fels->bWerft = 1;
    const double rG = fels->dRadius;
    Antrieb(2.0);
    EXPECT_EQ(Paar(), 0);
    EXPECT_EQ(fels->lTyp, CXAreaGrv::klPlanet);
    EXPECT_EQ(fels->lLayer, 1101);
    EXPECT_EQ(fels->bWerft, 0);
    EXPECT_EQ(fels->bGefangen, 0);
    EXPECT_EQ(gen->bGefangen, 0);
    EXPECT_DOUBLE_EQ(fels->Ort().dX, 500.0);
    EXPECT_DOUBLE_EQ(fels->Richtung(), 1.0);
    EXPECT_DOUBLE_EQ(fels->Geschwindigkeit(), (1.25 * 200.0 + 2.0 * rG) / 375.0);
    EXPECT_EQ(fels->lZielZustand, 375);
    EXPECT_EQ(gen->lZielZustand, 375);
    EXPECT_FALSE(gen->IstGeneratorAktiv());
    EXPECT_DOUBLE_EQ(gen->Geschwindigkeit(), 0.0);
}

TEST_F(CXMobGravImpGeneratorTest, AHeldPlanetShowsItsProgressUntilItIsReleased)
{
    // The radius goal n = trunc(sqrt(10 x 200) / (pi / 2)) = 28; the density
    // goal is the whole part of half the base density, which is below 2 in
    // the default catalogue: that goal is always met.
    fels->WendeTypVorgabenAn(CXAreaGrv::klPlanet, 0);
    auto* sonne = new CXAreaGrv(a.Zeiger(), "GRAVITATOR.NORMAL", 60.0, 0.0);
    ASSERT_TRUE(sonne->IstLebendig());
    sonne->SetzeOrt(CXPunkt(500.0, 100.0));
    struct Fall
    {
        double dRadius;
        double dDichte;
        bool bSonne;
        int farbe; // 0: released
    };
    ASSERT_EQ(halb, 0);
    for (const Fall& f : {Fall{20.0, 5.0, true, 222}, Fall{30.0, 5.0, false, 227}, Fall{30.0, 5.0, true, 0}})
    {
        SCOPED_TRACE(testing::Message() << f.dRadius << " " << f.dDichte << " " << f.bSonne);
        fels->bGefangen = gen->bGefangen = 1;
        fels->dRadius = f.dRadius;
        fels->dDichte = f.dDichte;
        fels->SetzeOrt(CXPunkt(560.0, 400.0));
        fels->SetzeBetrag(1.0);
        fels->pNaheObjekte->SetzePlatz(CXNaheObjekte::Gravitator, f.bSonne ? static_cast<std::int32_t>(sonne->Id()) : 0,
                                       300.0, 0.0);
        gen->sStatus = CXString("");
        Antrieb(2.0);
        EXPECT_EQ(Paar(), 0);
        if (f.farbe != 0)
        {
            EXPECT_EQ(fels->bGefangen, 1);
            EXPECT_TRUE(gen->IstGeneratorAktiv());
            const std::string s = gen->sStatus.GetBuffer();
            EXPECT_EQ(s.rfind("\f(" + std::to_string(f.farbe) + ")(Ra= ", 0), 0u) << s;
            EXPECT_NE(s.find("[28.0]"), std::string::npos) << s;
            // Held: slowed by at most 3 % a frame, before the pull.
            EXPECT_LT(fels->Geschwindigkeit(), 1.0 + 1e-3);
        }
        else
        {
            // Released on a circular orbit about the gravitator, from the
            // generator's place; the generator is spent.
            EXPECT_EQ(fels->bGefangen, 0);
            EXPECT_DOUBLE_EQ(fels->Ort().dX, 500.0);
            EXPECT_DOUBLE_EQ(fels->Ort().dY, 400.0);
            EXPECT_DOUBLE_EQ(fels->Geschwindigkeit(), a->pPhysik->KreisbahnGeschwindigkeit(sonne->dMasse, 300.0));
            EXPECT_NEAR(fels->Richtung(), NormiereWinkel(gdPiHalbe + gdPiHalbe), 1e-12);
            EXPECT_EQ(gen->bAktiv, 0);
            EXPECT_EQ(gen->bAufgeloest, 1);
            EXPECT_EQ(gen->sStatus, "");
        }
    }
}

TEST_F(CXMobGravImpGeneratorTest, AnInactiveGeneratorStillEndsThePairWithoutMassOrSpeed)
{
    gen->lZielZustand = 100;
    ASSERT_FALSE(gen->IstGeneratorAktiv());
    gen->SetzeBetrag(3.0);
    gen->SetzeMasse(0.0);
    EXPECT_EQ(Paar(), 0);
    EXPECT_EQ(fels->bGefangen, 0);
    EXPECT_DOUBLE_EQ(gen->Geschwindigkeit(), 0.0);
}
