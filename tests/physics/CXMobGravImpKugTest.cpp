// Balls against bodies and ships: cannon balls bounce and are recorded as
// hits, a mega-gravitator swallows them, particles bounce or end, a ship
// lets its own balls pass for a while, and the pull on particles reaches as
// far as the detail factor allows.

#include "physics/CXMobGravImp.h"

#include "definitions/CXElemente.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class CXMobGravImpKugTest : public ::testing::Test
{
protected:
    CXMobGravImpKugTest()
    {
        a.RuesteAus();
        a.dienste.zufall.Fuelle();
    }

    CXAreaGrv* Koerper(const char* name, double r, double x = 400.0)
    {
        auto* k = new CXAreaGrv(a.Zeiger(), CXString(name), r, 0.0);
        k->SetzeOrt(CXPunkt(x, 400.0));
        k->SchrittGeo(0, 0);
        return k;
    }
    // A ball at x moving toward smaller x.
    CXAreaKug* Kugel(int typ, double x, double v = 1.0, int dauer = 500)
    {
        auto* k = new CXAreaKug(a.Zeiger(), typ, CXPunkt(x, 400.0), gdPi, v, dauer);
        k->SchrittGeo(0, 0);
        return k;
    }
    static bool HatTrefferVon(const CXMobile* p, const CXAreaKug* k)
    {
        if (p->pTrefferListe == nullptr)
            return false;
        for (std::int32_t id : *p->pTrefferListe)
            if (id == static_cast<std::int32_t>(k->Id()))
                return true;
        return false;
    }

    TempOrdner ordner{true};
    KoerperArea a;
};

TEST_F(CXMobGravImpKugTest, CannonBallBouncesAndIsRecordedAsHit)
{
    // Without gravity the bounce alone moves the ball.
    a->bGravitation = 0;
    CXAreaGrv* p = Koerper("PLANET.NORMAL", 50.0);
    CXAreaKug* k = Kugel(101, 451.0);
    CXMobGravImp imp(p);
    EXPECT_EQ(imp.WechselwirkungGrvKug(k), 0);
    EXPECT_TRUE(HatTrefferVon(p, k));
    EXPECT_GE(k->dEmpfindlichkeit, 0.0);
    EXPECT_LE(k->dEmpfindlichkeit, 1.0);
    EXPECT_EQ(k->bZerstoert, 0);
    // Fully inelastic along the line of centres: no longer moving into the
    // planet beyond the planet's own tiny recoil.
    EXPECT_GE(std::cos(k->dRichtung) * k->dGeschwindigkeit, -1e-6);

    CXAreaKug* schwach = Kugel(101, 451.0, 1.0);
    schwach->SetzeZustand(-0.01);
    schwach->dZustandAnzeige = 0.01;
    imp.WechselwirkungGrvKug(schwach);
    EXPECT_TRUE(HatTrefferVon(p, schwach));
    EXPECT_DOUBLE_EQ(schwach->dEmpfindlichkeit, 0.01);
}

TEST_F(CXMobGravImpKugTest, MegaGravitatorSwallowsCannonBallsWithoutAHit)
{
    CXAreaGrv* m = Koerper("MEGAGRAV.NORMAL", 100.0);
    CXAreaKug* k = Kugel(101, 400.0 + m->dAnzeigeAusdehnung + 0.5);
    CXMobGravImp imp(m);
    imp.WechselwirkungGrvKug(k);
    EXPECT_EQ(k->bZerstoert, 1);
    EXPECT_EQ(m->bGravEnergie, 1);
    EXPECT_FALSE(m->HatTreffer());
}

TEST_F(CXMobGravImpKugTest, ParticlesNeverBounceOffAMegaGravitator)
{
    CXAreaGrv* m = Koerper("MEGAGRAV.NORMAL", 100.0);
    const double R = m->dAnzeigeAusdehnung;
    // An endless particle that survives starts a life of 600 + 19200 r
    // frames, r the draw in [0, 1].
    struct Fall
    {
        double abstand; // in units of the reach R
        int dauer;
        bool zerstoert;
        double ziehung;  // every draw, in percent
        int lebensdauer; // the new lifetime of a survivor
    };
    const Fall faelle[] = {{0.5, -1, true, 50.0, 0},
                           {1.0, -1, false, 25.0, 5400},
                           {1.0, -1, false, 0.0, 600},
                           {1.0, -1, false, 100.0, 19800},
                           {1.0, 300, true, 50.0, 0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(::testing::Message() << f.abstand << " draw " << f.ziehung);
        a.dienste.Ziehungen({f.ziehung});
        CXAreaKug* k = Kugel(10000, 400.0 + f.abstand * R, 0.0, f.dauer);
        k->lLebensdauer = f.dauer;
        CXMobGravImp imp(m);
        imp.WechselwirkungGrvKug(k);
        EXPECT_EQ(k->bZerstoert != 0, f.zerstoert);
        if (!f.zerstoert)
        {
            EXPECT_EQ(k->lLebensdauer, f.lebensdauer);
            EXPECT_EQ(k->lKugelAlter, 0);
        }
    }
}

TEST_F(CXMobGravImpKugTest, ParticlePullReachesAsFarAsTheDetailFactorAllows)
{
    CXAreaGrv* g = Koerper("GRAVITATOR.NORMAL", 150.0);
    struct Fall
    {
        double detail;
        bool gezogen;
    };
    for (const Fall& f : {Fall{1.0, true}, Fall{0.5, false}})
    {
        SCOPED_TRACE(f.detail);
        a->dDetail = f.detail;
        CXAreaKug* k = Kugel(10000, 500.0, 0.0, -1);
        k->pkOrg.SetzeXY(400.0 + 100000.0, 400.0);
        CXMobGravImp imp(g);
        imp.WechselwirkungGrvKug(k);
        EXPECT_EQ(k->dGeschwindigkeit > 0.0, f.gezogen);
        EXPECT_DOUBLE_EQ(g->dGeschwindigkeit, 0.0);
    }
}

TEST_F(CXMobGravImpKugTest, ABallBouncesOffACompoundOwnerWithTheLeverFromTheCompoundCentre)
{
    // Two planets coupled about their centre of mass: the compound centre
    // lies between them, away from the owner's own centre.
    a->bGravitation = 0;
    CXAreaGrv* herr = Koerper("PLANET.NORMAL", 20.0, 400.0);
    CXAreaGrv* glied = Koerper("PLANET.NORMAL", 20.0, 460.0);
    herr->KoppleAn(glied, 1, 1, 0, 0, 0, 1.0);
    ASSERT_NE(herr->pKoppelung, nullptr);
    ASSERT_NE(herr->bGekoppelt, 0);
    const CXPunkt Z = herr->SchwerpunktOrt();
    ASSERT_GT(Z.Abstand(herr->Ort()), 10.0);
    herr->bAutoDreh = 1;
    herr->dDrehDx = 0.0;
    CXAreaKug* k = Kugel(101, 380.0, 5.0);
    k->SetzeRichtung(0.0);
    k->CXMobGeo::SetzeRadius(15.0);
    k->dMasse = k->dRelMasse = 0.01 * herr->WirksameMasse();
    const CXPunkt C(382.0, 410.0);
    const double rHebel = Z.Abstand(C);
    ASSERT_GT(std::fabs(rHebel - herr->dRadiusKontrahiert), 1.0);

    // The bounce as the physics gives it for the lever from the centre.
    CXSpielPhysik& ph = *a->pPhysik;
    const double i = ph.StossMitDrehung(C, herr->Ort(), herr->dGeschwindigkeit, herr->WirksameMasse(), herr->dRichtung,
                                        rHebel, 0.0, k->Ort(), k->dGeschwindigkeit, k->WirksameMasse(), k->dRichtung,
                                        k->dRadiusKontrahiert, 0.0, 0.0);
    const double w = ph.dDreh1;
    ASSERT_GT(std::fabs(w), 1e-10);

    CXMobGravImp imp(herr);
    EXPECT_DOUBLE_EQ(imp.StossKug(herr, k, C, 0.0), i);
    EXPECT_DOUBLE_EQ(herr->dDrehDx, w);
}

TEST_F(CXMobGravImpKugTest, ABodyPullsAParticleWithinRangeFromItsReachRadius)
{
    // The asteroid reaches 20000 units, beyond its particle range of 15000;
    // its own young particle 10000 away skips the contact steps but feels
    // the pull, taken at the reach radius.
    a->dDetail = 1.0;
    CXAreaGrv* g = Koerper("ASTEROID.NORMAL", 20.0);
    g->dAnzeigeAusdehnung = 20000.0;
    CXAreaKug* k = Kugel(10000, 500.0, 0.0, -1);
    k->pkOrg.SetzeXY(400.0 + 10000.0, 400.0);
    k->lUrheberId = static_cast<std::int32_t>(g->Id());
    k->lKugelAlter = 5;
    const double a0 = a->pPhysik->GravBeschleunigung(g->WirksameMasse(), 20000.0);
    ASSERT_GT(a0, 0.0);
    CXMobGravImp imp(g);
    imp.WechselwirkungKugeln({k});
    EXPECT_EQ(k->bZerstoert, 0);
    EXPECT_DOUBLE_EQ(k->dGeschwindigkeit, a0);
    EXPECT_NEAR(k->dRichtung, gdPi, 1e-12);
    EXPECT_DOUBLE_EQ(g->dGeschwindigkeit, 0.0);
}

TEST_F(CXMobGravImpKugTest, ShipLetsItsOwnCannonBallPassFor60Frames)
{
    auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
    s->lTyp = 1001;
    s->CXMobGeo::SetzeRadius(10.0);
    s->dMasse = s->dRelMasse = 1e3;
    s->SetzeOrt(CXPunkt(400.0, 400.0));
    s->SchrittGeo(0, 0);
    CXMobGravImp imp(s);
    struct Fall
    {
        int alter;
        bool treffer;
    };
    for (const Fall& f : {Fall{59, false}, Fall{60, true}})
    {
        SCOPED_TRACE(f.alter);
        CXAreaKug* k = Kugel(101, 405.0);
        k->lUrheberId = static_cast<std::int32_t>(s->Id());
        k->lKugelAlter = f.alter;
        imp.WechselwirkungMblKug(k);
        EXPECT_EQ(HatTrefferVon(s, k), f.treffer);
    }
}

TEST_F(CXMobGravImpKugTest, AFastShipHitsABallInItsPathWithinTheStep)
{
    // The ship moves 40 units a step along +x, faster than its drawn
    // extent: a ball 30 units ahead is met by the swept path, one 30 units
    // behind is not; neither overlaps the ship's radius.
    a->bGravitation = 0;
    struct Fall
    {
        double x;
        bool treffer;
    };
    for (const Fall& f : {Fall{430.0, true}, Fall{370.0, false}})
    {
        SCOPED_TRACE(f.x);
        auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
        s->lTyp = 1001;
        s->CXMobGeo::SetzeRadius(10.0);
        s->dMasse = s->dRelMasse = 1e3;
        s->SetzeOrt(CXPunkt(400.0, 400.0));
        s->SetzeRichtung(0.0);
        s->SetzeBetrag(40.0);
        s->SchrittGeo(0, 0);
        ASSERT_GT(s->dGeschwindigkeit, s->dAnzeigeAusdehnung);
        CXAreaKug* k = Kugel(101, f.x, 0.0);
        ASSERT_GT(std::fabs(f.x - 400.0), s->dRadiusKontrahiert + k->dRadiusKontrahiert);
        CXMobGravImp imp(s);
        imp.WechselwirkungMblKug(k);
        EXPECT_EQ(HatTrefferVon(s, k), f.treffer);
        EXPECT_EQ(k->dGeschwindigkeit > 0.0, f.treffer) << "a hit ball is thrown along";
        s->SetzeZerstoert(true);
        k->SetzeZerstoert(true);
    }
}

TEST_F(CXMobGravImpKugTest, ABallTurnsAShipWithoutOwnSpinThroughItsImpactTurn)
{
    a->bGravitation = 0;
    auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
    s->lTyp = 1001;
    s->CXMobGeo::SetzeRadius(10.0);
    s->dMasse = s->dRelMasse = 1e3;
    s->bAutoDreh = 0;
    s->bStossDrehen = 1;
    s->SetzeOrt(CXPunkt(400.0, 400.0));
    s->SchrittGeo(0, 0);
    const double dDreh0 = s->dDrehDx;
    CXAreaKug* k = Kugel(101, 411.0, 5.0);
    k->dMasse = k->dRelMasse = 50.0;
    CXMobGravImp imp(s);
    imp.StossKug(s, k, CXPunkt(409.0, 406.0), 0.0);
    const double w = a->pPhysik->dDreh1;
    ASSERT_NE(w, 0.0);
    EXPECT_DOUBLE_EQ(s->dStossDrehung, w);
    EXPECT_DOUBLE_EQ(s->dWinkel, NormiereWinkel(w));
    EXPECT_EQ(s->dDrehDx, dDreh0);
    s->SetzeZerstoert(true);
    k->SetzeZerstoert(true);
}

} // namespace
