// Contact outcomes of massive pairs: the outcome code by type pair, impact
// value against the reference speed and the matter switch; merges, breaks
// and tearing; the outline contact; and landing by the ship's orientation.

#include "physics/CXMobGravImp.h"

#include "definitions/CXElemente.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXLandung.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{

// Records the collision explosions asked for, with their kind.
class StossAufnahme : public CXXploCo
{
public:
    using CXXploCo::CXXploCo;
    void StossExplosion(const CXMobile* pA, const CXMobile* pB, const int& lArt) override
    {
        explosionen.push_back({pA, pB, lArt});
    }
    struct Explosion
    {
        const CXMobile* pA;
        const CXMobile* pB;
        int lArt;
    };
    std::vector<Explosion> explosionen;
};

class CXMobGravImpStossTest : public ::testing::Test
{
protected:
    CXMobGravImpStossTest()
    {
        a.RuesteAus();
        a.dienste.zufall.Fuelle();
        SetzeVRef(1.0);
    }

    void SetzeVRef(const double& v)
    {
        a->dFluchtTempo[0] = v;
        a->dFluchtTempo[1] = v / 6.0;
        a->dFluchtTempo[2] = v;
        a->dFluchtTempo[3] = 3.0 * v;
    }

    // Two bodies of radius r touching head-on on the x axis, moving toward
    // each other with the speeds v1 and v2; the contact point halfway.
    CXAreaGrv* Koerper(const char* name, double x, double r, double v, double h)
    {
        // A fixed density, so that every pair of a test has the same masses.
        const CXElemente& kat = *a->pElemente;
        const double rho = name[0] == 'A'   ? kat.dDichteAsteroid
                           : name[0] == 'P' ? kat.dDichtePlanet
                                            : kat.dDichteGravitator;
        auto* k = new CXAreaGrv(a.Zeiger(), CXString(name), r, rho);
        k->SetzeOrt(CXPunkt(x, 400.0));
        k->dDrehDx = 0.0;
        k->SetzeBetrag(v);
        k->SetzeRichtung(h);
        k->SchrittGeo(0, 0);
        return k;
    }

    struct Ergebnis
    {
        int code;
        double stoss;
    };
    // Outcome of a fresh pair: body 1 from the left, body 2 from the right.
    // A touch time of 5 or more makes the contact a lasting one.
    Ergebnis GrvGrv(const char* n1, double r1, double v1, const char* n2, double r2, double v2, int beruehrt = 0)
    {
        CXAreaGrv* k1 = Koerper(n1, 400.0 - r1 + 0.5, r1, v1, 0.0);
        CXAreaGrv* k2 = Koerper(n2, 400.0 + r2 - 0.5, r2, v2, gdPi);
        k1->lBeruehrZeit = k2->lBeruehrZeit = beruehrt;
        CXMobGravImp imp(k1);
        const int code = imp.StossGrvGrv(k1, k2, CXPunkt(400.0, 400.0), -1.0, 1.0);
        const Ergebnis e{code, imp.dStoss};
        k1->ZerstoereMitMarken(true);
        k2->ZerstoereMitMarken(true);
        return e;
    }

    // A ship of radius 10 and mass 1000 at (x, 400) without a spin of its
    // own, moving along h with speed v.
    CXAreaMbl* Schiff(double x, double v, double h)
    {
        auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
        s->lTyp = 1001;
        s->CXMobGeo::SetzeRadius(10.0);
        s->dMasse = s->dRelMasse = 1e3;
        s->bAutoDreh = 0;
        s->SetzeOrt(CXPunkt(x, 400.0));
        s->SetzeBetrag(v);
        s->SetzeRichtung(h);
        s->SchrittGeo(0, 0);
        return s;
    }

    TempOrdner ordner{true};
    KoerperArea a;
};

TEST_F(CXMobGravImpStossTest, GravitationalPairsAreGradedAgainstTheReferenceSpeed)
{
    // The impact value of the pair, then v_ref placed so that the value lies
    // in each band.
    const double i = GrvGrv("ASTEROID.NORMAL", 40.0, 2.0, "ASTEROID.NORMAL", 40.0, 1.0).stoss;
    ASSERT_GT(i, 0.0);
    struct Fall
    {
        double anteil; // impact value / v_ref
        int materie;
        int code;
    };
    const Fall faelle[] =
        {
            {0.1, 1, CXMobGravImp::klAbprall},    {1.0, 1, CXMobGravImp::klEinschlag},
            {1.05, 1, CXMobGravImp::klEinschlag}, {2.9, 1, CXMobGravImp::klEinschlag},
            {3.5, 1, CXMobGravImp::klZweiterWeg}, // body 1 has the larger momentum and survives
            {0.1, 0, CXMobGravImp::klAbprall},    {3.5, 0, CXMobGravImp::klAbprall},
        };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.anteil << " matter " << f.materie);
        SetzeVRef(i / f.anteil);
        a->bMaterie = static_cast<std::uint8_t>(f.materie);
        EXPECT_EQ(GrvGrv("ASTEROID.NORMAL", 40.0, 2.0, "ASTEROID.NORMAL", 40.0, 1.0).code, f.code);
    }
    // With the speeds swapped body 2 carries the larger momentum.
    a->bMaterie = 1;
    SetzeVRef(i / 3.5);
    EXPECT_EQ(GrvGrv("ASTEROID.NORMAL", 40.0, 1.0, "ASTEROID.NORMAL", 40.0, 2.0).code, CXMobGravImp::klErsterWeg);
}

TEST_F(CXMobGravImpStossTest, EqualMomentaBreakBothAsteroidsAndMergePlanets)
{
    const double i = GrvGrv("ASTEROID.NORMAL", 40.0, 1.5, "ASTEROID.NORMAL", 40.0, 1.5).stoss;
    SetzeVRef(i / 3.5);
    EXPECT_EQ(GrvGrv("ASTEROID.NORMAL", 40.0, 1.5, "ASTEROID.NORMAL", 40.0, 1.5).code, CXMobGravImp::klBeideWeg);
    const double j = GrvGrv("PLANET.NORMAL", 100.0, 1.5, "PLANET.NORMAL", 100.0, 1.5).stoss;
    SetzeVRef(j / 3.5);
    EXPECT_EQ(GrvGrv("PLANET.NORMAL", 100.0, 1.5, "PLANET.NORMAL", 100.0, 1.5).code, CXMobGravImp::klVereinigen);
}

TEST_F(CXMobGravImpStossTest, GravitatorsMergeWhateverTheSpeedWhileMatterIsOn)
{
    SetzeVRef(1000.0);
    EXPECT_EQ(GrvGrv("ASTEROID.NORMAL", 40.0, 0.1, "GRAVITATOR.MINMAL", 150.0, 0.0).code, CXMobGravImp::klVereinigen);
    EXPECT_EQ(GrvGrv("PLANET.NORMAL", 100.0, 0.1, "GRAVITATOR.MINMAL", 150.0, 0.0).code, CXMobGravImp::klVereinigen);
    // Very different sizes of different types merge; two gravitators bounce.
    EXPECT_EQ(GrvGrv("ASTEROID.NORMAL", 20.0, 0.1, "PLANET.NORMAL", 150.0, 0.0).code, CXMobGravImp::klVereinigen);
    EXPECT_EQ(GrvGrv("GRAVITATOR.MINMAL", 150.0, 0.1, "GRAVITATOR.MINMAL", 150.0, 0.0).code, CXMobGravImp::klAbprall);
    a->bMaterie = 0;
    EXPECT_EQ(GrvGrv("ASTEROID.NORMAL", 40.0, 0.1, "GRAVITATOR.MINMAL", 150.0, 0.0).code, CXMobGravImp::klAbprall);
}

TEST_F(CXMobGravImpStossTest, AShipTowingAnAsteroidStandsInForItAsNeitherGravitatorNorAsteroid)
{
    SetzeVRef(1000.0);
    // Two asteroids of radius 20 overlapping by 1, head-on at 0.2 each.
    ASSERT_EQ(GrvGrv("ASTEROID.NORMAL", 20.0, 0.2, "ASTEROID.NORMAL", 20.0, 0.2).code, CXMobGravImp::klAbprall);

    // The same pair with the left asteroid held by a ship's tractor: the
    // ship stands in for it with a lever of 30 from its compound centre.
    // Only the size-and-mass rule decides, so a light ship bounces and a
    // heavy one (mass ratio below 0.2) merges.
    struct Fall
    {
        double masse;
        int code;
    };
    for (const Fall& f : {Fall{1e3, CXMobGravImp::klAbprall}, Fall{1e6, CXMobGravImp::klVereinigen}})
        for (const bool vertauscht : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "ship mass " << f.masse << (vertauscht ? " towed second" : ""));
            CXAreaGrv* k1 = Koerper("ASTEROID.NORMAL", 380.5, 20.0, 0.2, 0.0);
            CXAreaGrv* k2 = Koerper("ASTEROID.NORMAL", 419.5, 20.0, 0.2, gdPi);
            CXAreaMbl* s = Schiff(370.0, 0.0, 0.0);
            s->dMasse = s->dRelMasse = f.masse;
            s->KoppleAn(k1, 0, 0, 0, 0, 1, 1.0);
            ASSERT_EQ(k1->pKoppelHerr, s);
            ASSERT_NE(s->pKoppelung, nullptr);
            EXPECT_NEAR(s->pKoppelung->pkZentrum.Abstand(CXPunkt(400.0, 400.0)), 30.0, 1e-9);
            EXPECT_NEAR(k1->WirksameMasse(), f.masse + k2->dMasse, 1e-6 * f.masse);
            if (f.masse == 1e3)
            {
                EXPECT_NEAR(k2->dMasse, 105375.0, 1.0);
            }
            CXMobGravImp imp(vertauscht ? k2 : k1);
            const int code = vertauscht ? imp.StossGrvGrv(k2, k1, CXPunkt(400.0, 400.0), -1.0, 1.0)
                                        : imp.StossGrvGrv(k1, k2, CXPunkt(400.0, 400.0), -1.0, 1.0);
            EXPECT_EQ(code, f.code);
            s->LoeseKoppelung();
            k1->ZerstoereMitMarken(true);
            k2->ZerstoereMitMarken(true);
            s->SetzeZerstoert(true);
        }
}

TEST_F(CXMobGravImpStossTest, ABounceSeparatesAndReversesTheApproach)
{
    SetzeVRef(1000.0);
    CXAreaGrv* k1 = Koerper("ASTEROID.NORMAL", 400.0 - 39.0, 40.0, 1.0, 0.0);
    CXAreaGrv* k2 = Koerper("ASTEROID.NORMAL", 400.0 + 39.0, 40.0, 1.0, gdPi);
    const double d0 = k1->Ort().Abstand(k2->Ort());
    CXMobGravImp imp(k1);
    EXPECT_EQ(imp.StossGrvGrv(k1, k2, CXPunkt(400.0, 400.0), -2.0, 1.0), CXMobGravImp::klAbprall);
    EXPECT_GT(k1->Ort().Abstand(k2->Ort()), d0);
    // Now moving apart: body 1 to the left, body 2 to the right.
    EXPECT_LT(std::cos(k1->dRichtung) * k1->dGeschwindigkeit, 0.0);
    EXPECT_GT(std::cos(k2->dRichtung) * k2->dGeschwindigkeit, 0.0);
}

TEST_F(CXMobGravImpStossTest, GravitationalContactsExplodeWhenFreshOrByChance)
{
    const double i = GrvGrv("ASTEROID.NORMAL", 40.0, 2.0, "ASTEROID.NORMAL", 40.0, 1.0).stoss;
    auto* xplo = new StossAufnahme(a.Zeiger());
    a->pXploCo = xplo;
    struct Fall
    {
        double anteil; // impact value / v_ref
        int beruehrt;
        double zug; // the pool's value
        int art; // 0: no explosion
    };
    const Fall faelle[] = {
        {0.1, 0, 10.0, 1}, {1.0, 0, 10.0, 2}, // fresh: always
        {0.1, 8, 49.0, 0}, {1.0, 8, 49.0, 0}, // lasting: only with a draw of 50 or more
        {0.1, 8, 50.0, 2}, {1.0, 8, 80.0, 4}, {3.5, 0, 80.0, 0}, // a break explodes elsewhere
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.anteil << " touch " << f.beruehrt << " draw " << f.zug);
        SetzeVRef(i / f.anteil);
        a.dienste.Ziehungen({f.zug});
        xplo->explosionen.clear();
        GrvGrv("ASTEROID.NORMAL", 40.0, 2.0, "ASTEROID.NORMAL", 40.0, 1.0, f.beruehrt);
        if (f.art == 0)
            EXPECT_TRUE(xplo->explosionen.empty());
        else
        {
            ASSERT_EQ(xplo->explosionen.size(), 1u);
            EXPECT_EQ(xplo->explosionen[0].lArt, f.art);
            EXPECT_NE(xplo->explosionen[0].pA, xplo->explosionen[0].pB);
        }
    }
}

TEST_F(CXMobGravImpStossTest, OutlineContactOfTwoRoundBodies)
{
    CXAreaGrv* k1 = Koerper("PLANET.NORMAL", 300.0, 50.0, 0.0, 0.0);
    CXAreaGrv* k2 = Koerper("PLANET.NORMAL", 399.0, 50.0, 0.0, 0.0);
    CXMobGravImp imp(k1);
    double l = 1.0;
    CXPunkt C;
    EXPECT_EQ(imp.UmrissKontakt(k1, k2, l, C), 1);
    EXPECT_LE(l, 0.0);
    EXPECT_NEAR(C.dX, 350.0, 1.0);
    k2->SetzeOrt(CXPunkt(420.0, 400.0));
    k2->pUmriss = nullptr;
    k2->LoescheTeile();
    EXPECT_EQ(imp.UmrissKontakt(k1, k2, l, C), 0);
}

TEST_F(CXMobGravImpStossTest, ShipsAreGradedByTheirSpeedAfterTheBounce)
{
    // The ship runs into a far heavier planet and leaves with the speed u.
    auto stoss = [&](double vRef, double& u)
    {
        SetzeVRef(vRef);
        CXAreaGrv* k = Koerper("PLANET.NORMAL", 400.0, 50.0, 0.0, 0.0);
        auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
        s->lTyp = 1001;
        s->CXMobGeo::SetzeRadius(10.0);
        s->dMasse = s->dRelMasse = 1e3;
        s->SetzeOrt(CXPunkt(459.5, 400.0));
        s->SetzeBetrag(0.4);
        s->SetzeRichtung(gdPi);
        s->SchrittGeo(0, 0);
        CXMobGravImp imp(k);
        const int code = imp.StossGrvMbl(k, s, CXPunkt(450.0, 400.0), -0.5, 1.0);
        u = s->dGeschwindigkeit;
        k->ZerstoereMitMarken(true);
        s->SetzeZerstoert(true);
        return code;
    };
    double u = 0.0;
    EXPECT_EQ(stoss(1000.0, u), CXMobGravImp::klAbprall);
    ASSERT_GT(u, 0.0);
    struct Fall
    {
        double anteil; // u / v_ref
        int code;
    };
    const Fall faelle[] = {
        {1.2, CXMobGravImp::klZweiterWeg}, {1.02, CXMobGravImp::klSchwererEinschlag}, {0.5, CXMobGravImp::klEinschlag}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.anteil);
        double w = 0.0;
        EXPECT_EQ(stoss(u / f.anteil, w), f.code);
    }
    a->bMaterie = 0;
    EXPECT_EQ(stoss(u / 1.2, u), CXMobGravImp::klAbprall);
}

TEST_F(CXMobGravImpStossTest, ShipContactsExplodeByTheirGradeWhenFreshOrByChance)
{
    auto* xplo = new StossAufnahme(a.Zeiger());
    a->pXploCo = xplo;
    // The ship runs into a far heavier planet; the grade follows v_ref.
    auto stoss = [&](double vRef, int beruehrt, double zug, double& u)
    {
        SetzeVRef(vRef);
        a.dienste.Ziehungen({zug});
        xplo->explosionen.clear();
        CXAreaGrv* k = Koerper("PLANET.NORMAL", 400.0, 50.0, 0.0, 0.0);
        auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
        s->lTyp = 1001;
        s->CXMobGeo::SetzeRadius(10.0);
        s->dMasse = s->dRelMasse = 1e3;
        s->SetzeOrt(CXPunkt(459.5, 400.0));
        s->SetzeBetrag(0.4);
        s->SetzeRichtung(gdPi);
        s->SchrittGeo(0, 0);
        k->lBeruehrZeit = s->lBeruehrZeit = beruehrt;
        CXMobGravImp imp(k);
        const int code = imp.StossGrvMbl(k, s, CXPunkt(450.0, 400.0), -0.5, 1.0);
        u = s->dGeschwindigkeit;
        k->ZerstoereMitMarken(true);
        s->SetzeZerstoert(true);
        return code;
    };
    double u = 0.0;
    stoss(1000.0, 0, 10.0, u);
    ASSERT_GT(u, 0.0);
    struct Fall
    {
        double anteil; // u / v_ref
        int beruehrt;
        double zug;
        int code;
        int art; // 0: no explosion
    };
    const Fall faelle[] = {
        {1.02, 0, 10.0, CXMobGravImp::klSchwererEinschlag, 4}, {0.5, 0, 10.0, CXMobGravImp::klEinschlag, 3},
        {0.5, 8, 66.0, CXMobGravImp::klEinschlag, 0},          {0.5, 8, 67.0, CXMobGravImp::klEinschlag, 3},
        {1.2, 0, 10.0, CXMobGravImp::klZweiterWeg, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.anteil << " touch " << f.beruehrt << " draw " << f.zug);
        double w = 0.0;
        EXPECT_EQ(stoss(u / f.anteil, f.beruehrt, f.zug, w), f.code);
        if (f.art == 0)
            EXPECT_TRUE(xplo->explosionen.empty());
        else
        {
            ASSERT_EQ(xplo->explosionen.size(), 1u);
            EXPECT_EQ(xplo->explosionen[0].lArt, f.art);
        }
    }
    // A gentle touch explodes with kind 1.
    EXPECT_EQ(stoss(1000.0, 0, 10.0, u), CXMobGravImp::klAbprall);
    ASSERT_EQ(xplo->explosionen.size(), 1u);
    EXPECT_EQ(xplo->explosionen[0].lArt, 1);
}

TEST_F(CXMobGravImpStossTest, ShipLandsOnlyWithItsNosePointingAway)
{
    struct Fall
    {
        int typ;
        double abweichung;
        bool landet;
    };
    const Fall faelle[] = {{1001, 0.0, true},    {1001, 0.52, true},       {1001, -0.52, true}, {1001, 0.53, false},
                           {1001, -0.53, false}, {1001, gdPiHalbe, false}, {1016, 0.0, false},  {1000, 0.0, false}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.typ << " " << f.abweichung);
        CXAreaGrv* k = Koerper("PLANET.NORMAL", 400.0, 50.0, 0.0, 0.0);
        auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
        s->lTyp = f.typ;
        s->SetzeOrt(CXPunkt(400.0, 340.0));
        // The body sees the ship straight above it (direction 3 pi / 2).
        s->dWinkel = NormiereWinkel(3.0 * gdPiHalbe + f.abweichung);
        CXMobGravImp imp(k);
        EXPECT_EQ(imp.PruefeLandung(k, s, 60.0, -0.5), f.landet);
        EXPECT_EQ(s->lGelandetAufId != 0, f.landet);
        if (f.landet)
        {
            EXPECT_EQ(s->lGelandetAufId, static_cast<std::int32_t>(k->Id()));
            EXPECT_DOUBLE_EQ(s->dLandeAbstand, 61.0);
        }
        k->ZerstoereMitMarken(true);
        s->SetzeZerstoert(true);
    }
}

TEST_F(CXMobGravImpStossTest, PushApartCarriesTheCompoundCentreOfItsOwner)
{
    SetzeVRef(1000.0);
    CXAreaMbl* herr = Schiff(391.0, 0.0, 0.0);
    CXAreaMbl* anderes = Schiff(409.0, 0.0, 0.0);
    ASSERT_TRUE(herr->ErzeugeKoppelung());
    // A centre of mass apart from the owner's own position.
    herr->pKoppelung->SetzeZentrum(CXPunkt(385.0, 403.0));
    const CXPunkt ort0 = herr->Ort(), z0 = herr->pKoppelung->pkZentrum, anders0 = anderes->Ort();
    CXMobGravImp imp(herr);
    imp.StossMblMbl(herr, anderes, CXPunkt(400.0, 400.0), -2.0, 1.0);
    const double dx = herr->Ort().dX - ort0.dX;
    ASSERT_LT(dx, 0.0) << "the owner is pushed away from the other ship";
    EXPECT_NEAR(herr->pKoppelung->pkZentrum.dX - z0.dX, dx, 1e-9);
    EXPECT_NEAR(herr->pKoppelung->pkZentrum.dY - z0.dY, herr->Ort().dY - ort0.dY, 1e-9);
    EXPECT_GT(anderes->Ort().dX, anders0.dX);
    EXPECT_EQ(anderes->pKoppelung, nullptr);
    herr->SetzeZerstoert(true);
    anderes->SetzeZerstoert(true);
}

TEST_F(CXMobGravImpStossTest, ShipsWithoutOwnSpinSumTheTurnOfTheirBounces)
{
    SetzeVRef(1000.0);
    // An off-centre touch turns the ship; it keeps the turn as a sum and
    // faces along it only with its turn-with-impacts flag.
    for (const std::uint8_t bFolgen : {std::uint8_t{0}, std::uint8_t{1}})
    {
        SCOPED_TRACE(static_cast<int>(bFolgen));
        CXAreaGrv* k = Koerper("PLANET.NORMAL", 400.0, 50.0, 0.0, 0.0);
        CXAreaMbl* s = Schiff(459.5, 0.4, gdPi);
        s->dWinkel = 1.0;
        s->dStossDrehung = 6.2;
        s->bStossDrehen = bFolgen;
        const double dDreh0 = s->dDrehDx;
        CXMobGravImp imp(k);
        EXPECT_EQ(imp.StossGrvMbl(k, s, CXPunkt(450.0, 405.0), -0.5, 1.0), CXMobGravImp::klAbprall);
        const double w = a->pPhysik->dDreh2;
        ASSERT_NE(w, 0.0);
        EXPECT_DOUBLE_EQ(s->dStossDrehung, 6.2 + w);
        EXPECT_EQ(s->dDrehDx, dDreh0) << "the spin stays untouched";
        if (bFolgen != 0)
            EXPECT_DOUBLE_EQ(s->dWinkel, NormiereWinkel(6.2 + w));
        else
            EXPECT_EQ(s->dWinkel, 1.0);
        k->ZerstoereMitMarken(true);
        s->SetzeZerstoert(true);
    }

    // Ship against ship: both collect their turns.
    CXAreaMbl* s1 = Schiff(391.0, 0.3, 0.0);
    CXAreaMbl* s2 = Schiff(409.0, 0.3, gdPi);
    CXMobGravImp imp(s1);
    imp.StossMblMbl(s1, s2, CXPunkt(400.0, 404.0), -2.0, 1.0);
    ASSERT_NE(a->pPhysik->dDreh1, 0.0);
    EXPECT_DOUBLE_EQ(s1->dStossDrehung, a->pPhysik->dDreh1);
    EXPECT_DOUBLE_EQ(s2->dStossDrehung, a->pPhysik->dDreh2);

    // A ship with a spin of its own takes the new spin instead.
    CXAreaMbl* s3 = Schiff(391.0, 0.3, 0.0);
    CXAreaMbl* s4 = Schiff(409.0, 0.3, gdPi);
    s3->bAutoDreh = 1;
    imp.StossMblMbl(s3, s4, CXPunkt(400.0, 404.0), -2.0, 1.0);
    EXPECT_DOUBLE_EQ(s3->dDrehDx, a->pPhysik->dDreh1);
    EXPECT_EQ(s3->dStossDrehung, 0.0);
    for (CXAreaMbl* s : {s1, s2, s3, s4})
        s->SetzeZerstoert(true);
}

TEST_F(CXMobGravImpStossTest, ALandingStopsTheShipsEngine)
{
    CXAreaGrv* k = Koerper("PLANET.NORMAL", 400.0, 50.0, 0.0, 0.0);
    auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
    s->lTyp = 1001;
    s->SetzeOrt(CXPunkt(400.0, 340.0));
    s->dWinkel = 3.0 * gdPiHalbe;
    s->pTreibWerk = new CXAreaMblTreibWerk();
    s->pTreibWerk->pSchiff = s;
    s->pTreibWerk->bLaeuft = 1;
    s->pTreibWerk->dLeistung = 0.5;
    CXMobGravImp imp(k);
    ASSERT_TRUE(imp.PruefeLandung(k, s, 60.0, -0.5));
    EXPECT_EQ(s->pTreibWerk->bLaeuft, 0);
    EXPECT_EQ(s->pTreibWerk->dLeistung, 0.0);
    k->ZerstoereMitMarken(true);
    s->SetzeZerstoert(true);
}

} // namespace
