// A ship's reaction to what the pair pass recorded: damage split over the
// parts by zone code, ball hits, and the scrap bodies of wrecked and
// colliding ships.
#include "ships/CXAreaMblEigen.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "ships/CXZustand.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace
{

// One SchiffArea serves each test; loop tests build a fresh ship per case from it and retire the
// previous one at the end of the case.
class CXAreaMblEigenSchadenTest : public ::testing::Test
{
protected:
    SchiffArea a;

    // Conditions of the parts the zones reach: hull, plant, first battery
    // cell, first engine-tank cell, first engine unit, compartments, bay,
    // first cannon.
    static std::vector<double> Teile(const CXAreaMbl& s)
    {
        // The order is fixed: the zone-code table in ZoneCodesSelectThePartAndItsFactor names
        // parts by these indices 0 to 7, so reordering silently moves every expectation. Each list
        // is read through front(), so the ship needs at least one battery cell, tank cell, engine
        // unit and cannon.
        return {s.pHulle->dZustand,
                s.pKraftWerk->dZustand,
                s.pKraftWerk->pAkkuZustaende->front()->dWert,
                s.pTreibWerk->pZellZustaende->front()->dWert,
                s.pTreibWerk->pDuesenZustaende->front()->dWert,
                s.pAbteilungen->dZustand,
                s.pWaffen->dZustandBucht,
                s.pWaffen->lWaffen.front()->dZustand};
    }

    CXAreaMbl* Aufklarer()
    {
        CXAreaMbl* s = a.Schiff("AUFKLARER", 1);
        // EXPECT rather than ASSERT, because an ASSERT cannot return a value from a helper;
        // callers still ASSERT on the result. Only a missing ship gives nullptr; a missing part is
        // only reported.
        EXPECT_NE(s, nullptr);
        if (s == nullptr)
            return nullptr;
        EXPECT_NE(s->pKraftWerk, nullptr);
        EXPECT_NE(s->pTreibWerk, nullptr);
        EXPECT_NE(s->pWaffen, nullptr);
        return s;
    }

    // A plain ship of the given rest mass and radius at a place, moving.
    CXAreaMbl* Klotz(const char* sName, double masse, double radius, CXPunkt ort, double v, double h)
    {
        // The definition is registered only on the first call for a name, so later calls with "A"
        // or "B" reuse it.
        if (a.Objekte()->GibDefMbl()->Finde(CXString(sName)) == nullptr)
        {
            CXDefAreaMbl* d = a.NeueDefinition(sName);
            d->SetzeTyp(1020);
            a.Registriere(d);
        }
        CXAreaMbl* s = a.Schiff(sName, 1);
        s->SetzeRadius(radius);
        // Mass and rest mass are both set, so the scrap tests can compare the body's mass with
        // exactly this value.
        s->dMasse = s->dRelMasse = masse;
        s->SetzeOrt(ort);
        s->SetzeGeschwindigkeit(v);
        s->SetzeRichtung(h);
        return s;
    }

    CXAreaKug* Kugel(double effekt)
    {
        // The ball is placed at (500, 500), away from the ships at the origin, so only the
        // recorded hit links it to a ship.
        CXAreaKug* k = a.Objekte()->ErzeugeKug(CXPunkt(500.0, 500.0), 0.0, 0.0, 1.0, 100, 101, 0, 0.0, 0.0, 0.0, 0.0);
        EXPECT_NE(k, nullptr);
        k->dTrefferEffekt = effekt;
        // Only dTrefferEffekt varies between balls; the impact value is zeroed so it does not
        // enter the hit sum.
        k->dEinschlag = 0.0;
        return k;
    }
};

} // namespace

TEST_F(CXAreaMblEigenSchadenTest, ZoneCodesSelectThePartAndItsFactor)
{
    struct Fall
    {
        int lCode;
        std::vector<std::pair<int, double>> teile;
    };
    // Pairs are (part index from Teile, damage factor). For example, code 250 lowers the plant by
    // 0.4 x 1.25 = 0.5, and code 702 lowers the bay at 0.25 and cannon 0 at the full amount. Codes
    // with no pairs, such as -1, 300, 400 and 500, must leave all eight conditions unchanged.
    const std::vector<Fall> faelle = {{-1, {}},           {50, {{0, 2.0}}},
                                      {150, {{0, 0.5}}},  {250, {{1, 1.25}}},
                                      {300, {}},          {301, {{2, 0.1}}},
                                      {400, {}},          {401, {{3, 2.0}}},
                                      {500, {}},          {501, {{4, 1.5}}},
                                      {650, {{5, 0.7}}},  {700, {{6, 0.25}}},
                                      {701, {{6, 1.0}}},  {702, {{6, 0.25}, {7, 1.0}}},
                                      {703, {{6, 0.25}}}, {850, {{5, 0.5}}},
                                      {950, {{5, 0.25}}}, {7777, {{5, 0.25}}}};
    const double betrag = 0.4;
    for (const Fall& f : faelle)
    {
        CXAreaMbl* s = Aufklarer();
        ASSERT_NE(s, nullptr);
        // The one cannon carries weapon number 1 and is the bay's cannon 0:
        // code 702 + 0 reaches it.
        ASSERT_EQ(s->pWaffen->lWaffen.size(), 1u);
        ASSERT_EQ(s->pWaffen->lWaffen.front()->lWaffenNummer, 1);
        ASSERT_EQ(s->pWaffen->lWaffen.front()->lIndex, 0);
        // Not the owner of its compound here: a hull hit takes the full factor.
        s->bGekoppelt = 0;
        const std::vector<double> vorher = Teile(*s);
        // The recorded code drives the split that VerteileSchaden makes, so it must be stored
        // before that call.
        s->MerkeStoss(f.lCode);
        s->pEigen->VerteileSchaden(s, betrag);
        const std::vector<double> nachher = Teile(*s);
        std::vector<double> erwartet = vorher;
        for (const auto& [i, faktor] : f.teile)
            erwartet[i] = s->ZustandNachTreffer(vorher[i], betrag * faktor);
        for (std::size_t i = 0; i < erwartet.size(); ++i)
            EXPECT_DOUBLE_EQ(nachher[i], erwartet[i]) << "code " << f.lCode << " part " << i;
        // Guards against a factor that leaves the condition unchanged, which the equality check
        // above would not notice on its own.
        for (const auto& [i, faktor] : f.teile)
            EXPECT_LT(nachher[i], vorher[i]) << "code " << f.lCode << " part " << i;
        // Retires this ship before the next case creates a fresh one.
        s->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaMblEigenSchadenTest, EngineAccidentSetsTheNozzlesSoALaterHitKeepsTheDamage)
{
    CXAreaMbl* s = Aufklarer();
    ASSERT_NE(s, nullptr);
    s->bGekoppelt = 0;
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    // Severity 1 on an intact engine: (1 - 0.75) x 1.0 reaches every unit.
    s->TreibWerkUnfall(1.0);
    // The accident must not remove the ship, or the later hit would test nothing.
    ASSERT_EQ(s->bEntfernt, 0);
    ASSERT_FALSE(tw->pDuesenZustaende->empty());
    for (const CXZustand* z : *tw->pDuesenZustaende)
        EXPECT_DOUBLE_EQ(z->dWert, 0.25);
    // A small hit on the first unit takes the engine to the units' mean.
    s->MerkeStoss(501);
    s->pEigen->VerteileSchaden(s, 0.01);
    double summe = 0.0;
    for (const CXZustand* z : *tw->pDuesenZustaende)
        summe += z->dWert;
    // After code 501 lowers the first unit below 0.25, the engine condition is expected to be the
    // plain mean of all unit conditions, which is at most 0.25.
    EXPECT_DOUBLE_EQ(tw->dZustand, summe / static_cast<double>(tw->pDuesenZustaende->size()));
    EXPECT_LE(tw->dZustand, 0.25);
}

TEST_F(CXAreaMblEigenSchadenTest, CodesNamingNoCellLeaveADamagedPartAsItIs)
{
    // Battery 300, engine tank 400, engine units 500: cell number -1. Each
    // part is damaged beforehand so that its stored condition differs from
    // the mean of its cells.
    for (const int code : {300, 400, 500})
    {
        CXAreaMbl* s = Aufklarer();
        ASSERT_NE(s, nullptr);
        s->bGekoppelt = 0;
        CXAreaMblKraftWerk* kw = s->pKraftWerk;
        CXAreaMblTreibWerk* tw = s->pTreibWerk;
        // An engine accident sets its units to the engine's new condition;
        // the ship-wide damage that follows lowers the engine's below them.
        s->TreibWerkUnfall(0.4);
        kw->dAkkuZustand = 0.7;
        tw->dTankZustand = 0.8;
        const std::vector<double> vorher = {kw->dAkkuZustand, tw->dTankZustand, tw->dZustand};
        // The engine condition starts below its first unit's, so any recomputation from the units'
        // mean would raise it and fail the check below.
        ASSERT_LT(vorher[2], tw->pDuesenZustaende->front()->dWert);
        const std::vector<double> teile = Teile(*s);
        s->MerkeStoss(code);
        s->pEigen->VerteileSchaden(s, 0.4);
        // Exact vector equality: even a recomputation that changes only the last bits fails.
        EXPECT_EQ((std::vector<double>{kw->dAkkuZustand, tw->dTankZustand, tw->dZustand}), vorher) << code;
        EXPECT_EQ(Teile(*s), teile) << code;
        s->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaMblEigenSchadenTest, TurretBarrelCodesBeyondItsOneCannonHitTheBayAlone)
{
    // The eleven-barrel turret: bay circles 701 to 703, barrel 704 to 714.
    const double betrag = 0.4;
    // 701 hits the bay at the full factor, 702 hits the bay at 0.25 and the one cannon at the full
    // amount, and 703 to 714 hit the bay at 0.25 alone.
    for (int code = 701; code <= 714; ++code)
    {
        CXAreaMbl* s = a.Schiff("KAMPFTURM1BG_AUFKLARER", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pWaffen, nullptr);
        ASSERT_EQ(s->pWaffen->lWaffen.size(), 1u);
        s->bGekoppelt = 0;
        CXAreaMblWaffen& bucht = *s->pWaffen;
        const CXWaffeKK& kanone = *bucht.lWaffen.front();
        const double buchtVorher = bucht.dZustandBucht;
        const double kanoneVorher = kanone.dZustand;
        s->MerkeStoss(code);
        s->pEigen->VerteileSchaden(s, betrag);
        EXPECT_DOUBLE_EQ(bucht.dZustandBucht, s->ZustandNachTreffer(buchtVorher, betrag * (code == 701 ? 1.0 : 0.25)))
            << "code " << code;
        EXPECT_LT(bucht.dZustandBucht, buchtVorher) << "code " << code;
        if (code == 702)
            EXPECT_DOUBLE_EQ(kanone.dZustand, s->ZustandNachTreffer(kanoneVorher, betrag));
        else
            EXPECT_DOUBLE_EQ(kanone.dZustand, kanoneVorher) << "code " << code;
        // The bay's mean takes the damage either way.
        EXPECT_LT(bucht.dZustandMittel, 1.0) << "code " << code;
        s->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaMblEigenSchadenTest, CompartmentsNeverFallBelowTheirFloor)
{
    CXAreaMbl* s = Aufklarer();
    ASSERT_NE(s, nullptr);
    // Code 650 sends each call to the compartments; 1e6 per call is far beyond any condition, so
    // only the floor can hold the value.
    s->MerkeStoss(650);
    for (int i = 0; i < 50; ++i)
    {
        s->pEigen->VerteileSchaden(s, 1e6);
        EXPECT_GE(s->pAbteilungen->dZustand, 0.115);
    }
    // The floor is reached exactly and stays there through fifty further calls.
    EXPECT_DOUBLE_EQ(s->pAbteilungen->dZustand, 0.115);
}

TEST_F(CXAreaMblEigenSchadenTest, HullHitOfAConvoyOwnerHalvesAndReachesItsMembers)
{
    CXAreaMbl* s = a.Schiff("AREAMOBIL1KTRD", 1);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->pKoppelung, nullptr);
    CXAreaMbl* turm = dynamic_cast<CXAreaMbl*>(s->pKoppelung->MitgliedNr(1));
    ASSERT_NE(turm, nullptr);
    ASSERT_NE(turm->pHulle, nullptr);
    // The member's starting value is taken from Zustand(), and the expectation applies the halved
    // amount 0.2 to it through the member's own ZustandNachTreffer.
    const double rumpf = s->pHulle->dZustand;
    const double turmVorher = turm->Zustand();
    s->MerkeStoss(50);
    s->pEigen->VerteileSchaden(s, 0.4);
    EXPECT_DOUBLE_EQ(s->pHulle->dZustand, s->ZustandNachTreffer(rumpf, 0.2));
    EXPECT_DOUBLE_EQ(turm->pHulle->dZustand, turm->ZustandNachTreffer(turmVorher, 0.2));
}

TEST_F(CXAreaMblEigenSchadenTest, HitsAddUpWithTheSumOfInverseSquares)
{
    struct Fall
    {
        int lTreffer;
        double dSumme;
    };
    // One ball of effect 5 on a ship of effect 1: t = min(18, 6) = 6,
    // h = sqrt(0.5) x 6. Two balls: k = 1.25 applies twice to each, the
    // second with t = min(18, 36) = 18.
    const double w = std::sqrt(0.5);
    for (const Fall f : {Fall{1, w * 6.0}, Fall{2, w * 6.0 * 1.25 * 1.25 + w * 18.0 * 1.25 * 1.25}})
    {
        CXAreaMbl* s = Aufklarer();
        ASSERT_NE(s, nullptr);
        s->dTrefferEffekt = 1.0;
        std::vector<CXAreaKug*> kugeln;
        for (int i = 0; i < f.lTreffer; ++i)
        {
            kugeln.push_back(Kugel(5.0));
            // Each ball is recorded by its id; lTreffer is expected to count one per recorded
            // ball.
            s->MerkeTreffer(static_cast<std::int32_t>(kugeln.back()->Id()));
        }
        s->MerkeStoss(150);
        const double rumpf = s->pHulle->dZustand;
        s->pEigen->VerarbeiteTreffer(s);
        // The hull receives half of the summed hit value for code 150.
        EXPECT_DOUBLE_EQ(s->pHulle->dZustand, s->ZustandNachTreffer(rumpf, 0.5 * f.dSumme)) << f.lTreffer;
        EXPECT_EQ(s->lTreffer, f.lTreffer);
        for (const CXAreaKug* k : kugeln)
            EXPECT_EQ(k->bZerstoert, 1);
        s->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaMblEigenSchadenTest, ShipWithoutRepairIsDestroyedByItsFirstHit)
{
    CXAreaMbl* s = Aufklarer();
    ASSERT_NE(s, nullptr);
    // With no self-repair the first ball dissolves the ship; the second ball stays alive, so no
    // further hits are processed for this ship.
    s->dAutoReparatur = 0.0;
    CXAreaKug* k1 = Kugel(1.0);
    CXAreaKug* k2 = Kugel(1.0);
    s->MerkeTreffer(static_cast<std::int32_t>(k1->Id()));
    s->MerkeTreffer(static_cast<std::int32_t>(k2->Id()));
    s->pEigen->VerarbeiteTreffer(s);
    EXPECT_EQ(s->bAufgeloest, 1);
    EXPECT_EQ(k1->bZerstoert, 1);
    EXPECT_EQ(k2->bZerstoert, 0);
}

TEST_F(CXAreaMblEigenSchadenTest, HitSwitchHoldsBackTheShipsHits)
{
    CXAreaMbl* s = Aufklarer();
    ASSERT_NE(s, nullptr);
    CXAreaKug* k = Kugel(1.0);
    s->MerkeTreffer(static_cast<std::int32_t>(k->Id()));
    // While the area switch is set, the step keeps the pending hit and leaves the ball intact;
    // clearing the switch lets the next step process it.
    a->bTrefferAus = 1;
    s->Schritt(0);
    EXPECT_TRUE(s->HatTreffer()) << "the hit waits";
    EXPECT_EQ(k->bZerstoert, 0);
    a->bTrefferAus = 0;
    s->Schritt(0);
    EXPECT_FALSE(s->HatTreffer());
    EXPECT_EQ(k->bZerstoert, 1);
}

TEST_F(CXAreaMblEigenSchadenTest, CollidingShipsBecomeOneScrapBodyAtTheirMassCentre)
{
    struct Fall
    {
        double dAbstand;
        double dX;
    };
    // At distance 10 the mass centre is x = (100 x 0 + 300 x 10) / 400 = 7.5. With the ships 0.5
    // apart the scrap is expected at A's own place, x = 0.
    for (const Fall f : {Fall{10.0, 7.5}, Fall{0.5, 0.0}})
    {
        CXAreaMbl* A = Klotz("A", 100.0, 4.0, CXPunkt(0.0, 0.0), 2.0, 0.0);
        CXAreaMbl* B = Klotz("B", 300.0, 6.0, CXPunkt(f.dAbstand, 0.0), 2.0, gdPiHalbe);
        CXAreaGrv* g = A->pEigen->VerschrotteZusammenstoss(B);
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR(g->Ort().dX, f.dX, 1e-9);
        EXPECT_NEAR(g->Ort().dY, 0.0, 1e-9);
        // The scrap radius is 0.2 times the sum of the two radii, 0.2 x 10 = 2, and its mass is
        // the sum of the masses, 400.
        EXPECT_NEAR(g->dRadius, 0.2 * (4.0 + 6.0), 1e-9);
        EXPECT_NEAR(g->dMasse, 400.0, 1e-6);
        // Momentum is kept: (100 x 2, 300 x 2) / 400.
        EXPECT_NEAR(g->Geschwindigkeit() * std::cos(g->Richtung()), 0.5, 1e-9);
        EXPECT_NEAR(g->Geschwindigkeit() * std::sin(g->Richtung()), 1.5, 1e-9);
        EXPECT_EQ(A->bZerstoert, 1);
        EXPECT_EQ(B->bZerstoert, 1);
        EXPECT_EQ(g->bEinschlagKlang, 1);
    }
    // Dead ships make no scrap.
    CXAreaMbl* A = Klotz("A", 100.0, 4.0, CXPunkt(0.0, 0.0), 0.0, 0.0);
    CXAreaMbl* B = Klotz("B", 300.0, 6.0, CXPunkt(10.0, 0.0), 0.0, 0.0);
    // A removed partner stops the collision: no body is made and A is not marked destroyed.
    B->SetzeEntfernt(true);
    EXPECT_EQ(A->pEigen->VerschrotteZusammenstoss(B), nullptr);
    EXPECT_EQ(A->bZerstoert, 0);
}

TEST_F(CXAreaMblEigenSchadenTest, ScrappedShipKeepsItsMassAndMotion)
{
    CXAreaMbl* s = Klotz("A", 250.0, 5.0, CXPunkt(30.0, 40.0), 1.5, 2.0);
    CXAreaGrv* g = s->pEigen->VerschrotteSchiff(s);
    ASSERT_NE(g, nullptr);
    // A radius of 5 gives scrap of radius 2. Mass, place, speed and heading carry over unchanged.
    EXPECT_NEAR(g->dRadius, 2.0, 1e-9);
    EXPECT_NEAR(g->dMasse, 250.0, 1e-6);
    EXPECT_NEAR(g->Ort().dX, 30.0, 1e-9);
    EXPECT_NEAR(g->Geschwindigkeit(), 1.5, 1e-9);
    EXPECT_NEAR(g->Richtung(), 2.0, 1e-9);
    EXPECT_EQ(g->bImplosion, 1);
    EXPECT_EQ(g->bGravEnergie, 1);
    EXPECT_EQ(s->bZerstoert, 1);
}

TEST_F(CXAreaMblEigenSchadenTest, ScrapRequestTurnsTheShipIntoScrapInItsStep)
{
    CXAreaMbl* s = Aufklarer();
    ASSERT_NE(s, nullptr);
    // The grav list size is read first so that exactly one new body can be counted after the step.
    const std::size_t vorher = a.Objekte()->lstGrv.size();
    s->FordereVerschrottung(true);
    s->Schritt(0);
    EXPECT_EQ(s->bZerstoert, 1);
    // The step clears the request, so the ship is scrapped only once.
    EXPECT_EQ(s->bVerschrottAnforderung, 0);
    ASSERT_EQ(a.Objekte()->lstGrv.size(), vorher + 1);
    // The new body is expected at the front of the list and carries the ship's mass.
    EXPECT_NEAR(a.Objekte()->lstGrv.front()->dMasse, s->dMasse, 1e-6 * s->dMasse);
}

TEST_F(CXAreaMblEigenSchadenTest, WreckingEmptiesFuelChargeAndEngineTank)
{
    CXAreaMbl* s = Aufklarer();
    ASSERT_NE(s, nullptr);
    // ZerstoereTeile empties the plant's content and charge and every engine-tank cell.
    s->pEigen->ZerstoereTeile(s);
    EXPECT_DOUBLE_EQ(s->pKraftWerk->dInhalt, 0.0);
    EXPECT_DOUBLE_EQ(s->pKraftWerk->dLadung, 0.0);
    for (const CXZustand* z : *s->pTreibWerk->pZellZustaende)
        EXPECT_DOUBLE_EQ(z->dWert, 0.0);
}
