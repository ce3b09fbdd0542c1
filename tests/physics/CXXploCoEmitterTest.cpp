/*
 * The tests drive CXXploCo's emitter-producing calls against a KoerperArea fixture and read the
 * emitter lists that the area's CXAnimCo collects. The calls covered are ball impacts on mobile
 * and gravitational bodies, ship destruction, implosion and explosion. Before each call the lists
 * are cleared with LoescheAlle and rebuilt with Init, so only that call's emitters are counted.
 * The frame counter is fixed at 50 and every random draw is 50, which makes start frames, burst
 * counts and positions deterministic.
 */
#include "definitions/CXElemente.h"
#include "physics/CXAnimCo.h"
#include "physics/CXAnimCoKugExploFE.h"
#include "physics/CXAnimCoKugExploFI.h"
#include "physics/CXAnimCoKugTrfrGrv.h"
#include "physics/CXAnimCoKugTrfrMbl.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobile.h"
#include "physics/CXXploCo.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace
{
struct CXXploCoEmitterTest : ::testing::Test
{
    KoerperArea area;
    CXXploCo* xplo = nullptr;
    CXAnimCo* animco = nullptr;

    void SetUp() override
    {
        xplo = new CXXploCo(area.Zeiger());
        area->pXploCo = xplo;
        area->dDetail = 1.0;
        area->lLetzterLeerlauf = 25;
        // Start frames checked below are offsets from this counter, e.g. 53 for a ship impact and
        // 60 for the delayed body emitter.
        area->ulBildZaehler = 50;
        // Every random draw yields 50, so any count or delay picked by a draw takes its middle
        // value.
        area.dienste.Ziehungen({50.0});
        // The list members read by the tests exist only on CXAnimCo; the assertion ends SetUp if
        // the area holds another kind.
        animco = dynamic_cast<CXAnimCo*>(area.Objekte()->pAnimCo);
        ASSERT_NE(animco, nullptr);
    }

    static std::unique_ptr<CXMobile> Koerper(int art, int typ, double x, double y, double r, double masse)
    {
        auto k = std::make_unique<CXMobile>();
        // Ids derive from the type, so ship (1001) and ball (101) get different ids and ulQuelle
        // can be matched to the ship.
        k->lId = 700000u + static_cast<std::uint32_t>(typ);
        k->lArt = art;
        k->lTyp = typ;
        k->pkOrg = CXPunkt(x, y);
        // All three radii are equal, so whichever one the emitter code reads gives the same rim
        // distance.
        k->dRadius = k->dRadiusKontrahiert = k->dAnzeigeRadius = r;
        k->dRelMasse = k->dMasse = masse;
        return k;
    }
};
}

TEST_F(CXXploCoEmitterTest, ShipImpactSideAndStrength)
{
    auto schiff = Koerper(2, 1001, 500, 400, 20, 5000);
    auto kugel = Koerper(0, 101, 540, 400, 2, 1);
    kugel->SetzeGeschwindigkeit(4.0);
    struct Fall
    {
        double dEinschlag;
        double dDetail;
        std::size_t emitter;
        int typ;
        double dSeiteX; // x of the first spray point
    };
    // Impact strengths outside the range are clamped, as 9.0 yields the same type as 5; negative
    // values put the spray on the far side.
    const Fall faelle[] = {
        {0.1, 1.0, 2, 10000, 518.0}, // facing the ball
        {-2.0, 1.0, 2, 10006, 482.0}, // from the far side
        {9.0, 1.0, 2, 10002, 518.0}, // treated as 5
        {1.0, 0.75, 1, 10004, 518.0}, // no mirrored second emitter
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.dEinschlag);
        // Resetting per case makes back() the emitter created by this very call.
        animco->LoescheAlle();
        animco->Init(area.Objekte());
        area->dDetail = f.dDetail;
        xplo->KugelEinschlagMbl(schiff.get(), kugel.get(), f.dEinschlag);
        ASSERT_EQ(animco->pTrfrMbl->size(), f.emitter);
        const CXAnimCoKugTrfrMbl* e = animco->pTrfrMbl->back();
        EXPECT_EQ(e->lTyp, f.typ);
        EXPECT_EQ(e->ulQuelle, schiff->Id());
        // A ship impact starts three frames after the current frame 50 and emits every frame.
        EXPECT_EQ(e->ulNaechstesBild, 53u);
        EXPECT_EQ(e->lIntervall, 1);
        // rho = 0.9 x drawn radius 20.
        EXPECT_NEAR(e->pkSpray.dX, f.dSeiteX, 1e-9);
        // The rear point mirrors the spray point through the ship centre x = 500, e.g. 518 gives
        // 482.
        EXPECT_NEAR(e->pkHinten.dX, 1000.0 - f.dSeiteX, 1e-9);
    }
    // The strongest class: 5 bursts of 7 balls at most, lifetime 100 x 18/15.
    const CXAnimCoKugTrfrMbl* stark = nullptr;
    animco->LoescheAlle();
    animco->Init(area.Objekte());
    area->dDetail = 1.0;
    xplo->KugelEinschlagMbl(schiff.get(), kugel.get(), 9.0);
    stark = animco->pTrfrMbl->back();
    EXPECT_EQ(stark->lSalvenRest, 4);
    EXPECT_EQ(stark->lProSalve, 7);
    EXPECT_EQ(stark->lLebenBasis, 120);
}

TEST_F(CXXploCoEmitterTest, BodyImpactHasNoDelayAndASecondEmitterLater)
{
    auto koerper = Koerper(1, 0, 500, 400, 30, 1e6);
    auto kugel = Koerper(0, 101, 500, 300, 2, 1);
    // The ball sits 100 above the body centre, at y = 300 against 400.
    xplo->KugelEinschlagGrv(koerper.get(), kugel.get(), 0.5);
    ASSERT_EQ(animco->pTrfrGrv->size(), 2u);
    // The immediate emitter ends up at the back of the list and the delayed one at the front.
    const CXAnimCoKugTrfrGrv* erst = animco->pTrfrGrv->back();
    const CXAnimCoKugTrfrGrv* zweit = animco->pTrfrGrv->front();
    // Unlike the ship impact, the body emitter starts at the current frame without delay.
    EXPECT_EQ(erst->ulNaechstesBild, 50u);
    EXPECT_EQ(erst->lIntervall, 3);
    EXPECT_EQ(erst->lTyp, 10004);
    EXPECT_EQ(erst->lProSalve, 7);
    EXPECT_EQ(erst->lSalvenRest, 4);
    // Wert(2, 17) at 50: 10 frames later, half the balls and bursts.
    EXPECT_EQ(zweit->ulNaechstesBild, 60u);
    EXPECT_EQ(zweit->lIntervall, 2);
    EXPECT_EQ(zweit->lProSalve, 3);
    EXPECT_EQ(zweit->lSalvenRest, 2);
}

TEST_F(CXXploCoEmitterTest, ShipDestructionImplodesThenExplodes)
{
    auto schiff = Koerper(2, 1001, 500, 400, 20, 5000);
    EXPECT_TRUE(xplo->ZerstoerungMbl(schiff.get()));
    // ZerstoerungMbl reports true for a null body as well.
    EXPECT_TRUE(xplo->ZerstoerungMbl(nullptr));
    // At least 15 implosion places on the rim; two explosion rings.
    EXPECT_GE(animco->pExploFI->size(), 15u);
    ASSERT_FALSE(animco->pExploFE->empty());
    std::set<int> ringe;
    for (const CXAnimCoKugExploFE* e : *animco->pExploFE)
    {
        ringe.insert(e->lRingIndex);
        EXPECT_EQ(e->lRingAnzahl, 2);
        // Each emitter releases all its balls in its first frame.
        EXPECT_EQ(e->lProBild, e->lRest);
        // Rings start one frame apart: ring 0 at 50, ring 1 at 51.
        EXPECT_EQ(e->ulStartBild, 50u + static_cast<std::uint32_t>(e->lRingIndex));
    }
    EXPECT_EQ(ringe.size(), 2u);
}

TEST_F(CXXploCoEmitterTest, BodyImplosionRingsByTypeAndDetail)
{
    struct Fall
    {
        int typ;
        double dDetail;
        std::size_t ringe;
    };
    // A mega-gravitator's six rings lose one to the limit of 25 places; at
    // detail 0.6 it starts from four.
    for (const Fall& f : {Fall{0, 1.0, 1}, Fall{1, 1.0, 2}, Fall{3, 1.0, 5}, Fall{3, 0.6, 4}})
    {
        SCOPED_TRACE(::testing::Message() << f.typ << " " << f.dDetail);
        animco->LoescheAlle();
        animco->Init(area.Objekte());
        area->dDetail = f.dDetail;
        auto k = Koerper(1, f.typ, 500, 400, 20, 1e5);
        // Flag 0 requests the plain implosion, with no slow second emitter.
        xplo->ImplosionGrv(k.get(), 0);
        // Rings are told apart by their distinct start frames.
        std::set<std::uint32_t> starts;
        for (const CXAnimCoKugExploFI* e : *animco->pExploFI)
            starts.insert(e->ulStartBild);
        EXPECT_EQ(starts.size(), f.ringe);
        EXPECT_LE(animco->pExploFI->size(), 25u);
        int kugeln = 0;
        for (const CXAnimCoKugExploFI* e : *animco->pExploFI)
            kugeln += e->lRest;
        // The ball total is bounded by 300 plus two for each of at most 25 places.
        EXPECT_LE(kugeln, 300 + 2 * 25);
    }
}

TEST_F(CXXploCoEmitterTest, GentleImplosionAddsASlowSecondEmitter)
{
    auto k = Koerper(1, 0, 500, 400, 20, 1e5);
    xplo->ImplosionGrv(k.get(), 0);
    const std::size_t einfach = animco->pExploFI->size();
    animco->LoescheAlle();
    animco->Init(area.Objekte());
    // Flag 1 adds a slow emitter for every place, doubling the count.
    xplo->ImplosionGrv(k.get(), 1);
    ASSERT_EQ(animco->pExploFI->size(), 2 * einfach);
    // Newest first: the slow second one, then the first of the place.
    auto it = animco->pExploFI->begin();
    const CXAnimCoKugExploFI* langsam = *it++;
    const CXAnimCoKugExploFI* erst = *it;
    EXPECT_EQ(erst->lProBild, erst->lRest / 2);
    EXPECT_EQ(langsam->lProBild, 2 * erst->lRest);
    EXPECT_DOUBLE_EQ(langsam->dSplitterTempo, 0.05 * erst->dSplitterTempo);
    EXPECT_DOUBLE_EQ(langsam->dWirbelTempo, 0.1 * erst->dWirbelTempo);
}

TEST_F(CXXploCoEmitterTest, BodyExplosionRingsStartLaterRingByRing)
{
    auto k = Koerper(1, 1, 500, 400, 20, 1e5);
    k->SetzeRichtung(0.25);
    xplo->ExplosionGrv(k.get());
    ASSERT_FALSE(animco->pExploFE->empty());
    for (const CXAnimCoKugExploFE* e : *animco->pExploFE)
    {
        // The delays grow by squares: 0, +1, +4, +9, +16, +25.
        const std::uint32_t verzug[] = {0, 1, 5, 14, 30, 55};
        ASSERT_LT(e->lRingIndex, 6);
        EXPECT_EQ(e->ulStartBild, 50u + verzug[e->lRingIndex]);
        EXPECT_EQ(e->lRingAnzahl, 2);
    }
    // A single emitter per ring sits at the body's heading.
    animco->LoescheAlle();
    animco->Init(area.Objekte());
    // A type-0 body yields one ring emitter, placed along the heading 0.25 from the centre.
    auto klein = Koerper(1, 0, 500, 400, 20, 1e5);
    klein->SetzeRichtung(0.25);
    xplo->ExplosionGrv(klein.get());
    ASSERT_EQ(animco->pExploFE->size(), 1u);
    const CXAnimCoKugExploFE* e = animco->pExploFE->front();
    EXPECT_NEAR(e->pkZentrum.RichtungZu(e->pkRing), 0.25, 1e-9);
}

// A gravitational body explodes by its own density, which a mass change
// leaves as it was: a planet of density 2 rho_A that took three times its
// mass (its radius grew) is in the second class, x = Wert(3, 7) = 6.5, so
// each emitter of the first kind releases 6 balls; mass over volume would
// put it in the first class with 4.
TEST_F(CXXploCoEmitterTest, BodyExplosionTakesTheBodysOwnDensity)
{
    // RuesteAus supplies the pElemente densities read next.
    area.RuesteAus();
    const double rhoA = area->pElemente->dDichteAsteroid;
    ASSERT_LT(2.0 * rhoA, area->pElemente->dDichtePlanet);
    auto* p = new CXAreaGrv(area.Zeiger(), "PLANET.NORMAL", 30.0, 0.0);
    ASSERT_TRUE(p->IstLebendig());
    p->SetzeOrt(CXPunkt(400, 400));
    p->SetzeTypRadiusDichte(CXAreaGrv::klPlanet, 30.0, 2.0 * rhoA);
    // Tripling the mass leaves the stored density at 2 rho_A, while mass over volume falls below
    // rho_A, as the next two assertions confirm.
    p->AendereMasse(3.0 * p->dMasse);
    ASSERT_DOUBLE_EQ(p->Dichte(), 2.0 * rhoA);
    ASSERT_LT(p->dMasse / p->dVolumen, rhoA);
    xplo->ExplosionGrv(p);
    ASSERT_FALSE(animco->pExploFE->empty());
    // The front emitter's lifetime base marks the first kind; only emitters sharing it are checked
    // for 6 balls.
    const int basis = animco->pExploFE->front()->lLebenBasis;
    for (const CXAnimCoKugExploFE* e : *animco->pExploFE)
    {
        if (e->lLebenBasis == basis)
        {
            EXPECT_EQ(e->lRest, 6);
        }
    }
}
