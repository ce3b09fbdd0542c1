/*
 * Exercises the ship power plant CXAreaMblKraftWerk in a one-ship area. The fixture registers a
 * definition named LEER of type 1020, takes its ship, and builds plants through KraftWerk, which
 * hands the constructor freshly allocated cell lists for the plant and its battery. The tests
 * check the rates and constants that the constructor derives for each kind and size. They also
 * check how LiefereEnergie and Regle move energy between rest energy, battery and tank, how
 * SetzeZustand damages a plant and scraps its ship, and that a record written by Schreibe reads
 * back through Lies byte for byte. The last two tests use a PINASSE ship taken from the area
 * instead of the fixture's ship.
 */
#include "ships/CXAreaMblKraftWerk.h"

#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXZustand.h"
#include "support/SchiffArea.h"
#include "support/SchadensMarken.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

class CXAreaMblKraftWerkTest : public ::testing::Test
{
protected:
    SchiffArea a;
    CXAreaMbl* schiff = nullptr;

    void SetUp() override
    {
        CXDefAreaMbl* d = a.NeueDefinition("LEER");
        d->SetzeTyp(1020);
        a.Registriere(d);
        schiff = a.Schiff("LEER");
        ASSERT_NE(schiff, nullptr);
    }

    // Builds n points spaced 5 apart along the x axis, each with radius r. The list and its points
    // are allocated here and passed straight to the plant constructor; the fixture never frees
    // them.
    static TeilPunkte* Zellen(int n, double r)
    {
        auto* p = new TeilPunkte;
        for (int i = 0; i < n; ++i)
        {
            auto* z = new CXPunkt(i * 5.0, 0.0);
            z->dRadius = r;
            p->push_back(z);
        }
        return p;
    }

    // Only kind, size and volume vary between tests, and volume defaults to 20. The other
    // arguments are fixed: two cells of radius 5 for the plant and four of radius 3 for the
    // battery.
    std::unique_ptr<CXAreaMblKraftWerk> KraftWerk(int art, double groesse, double volumen = 20.0)
    {
        return std::make_unique<CXAreaMblKraftWerk>(schiff, art, groesse, volumen, 10.0, 10.0, false, 100,
                                                    Zellen(2, 5.0), CXString("KraftWerk"), nullptr, 3.0, 0.0, 2.0,
                                                    Zellen(4, 3.0), CXString("Akku"), nullptr, 100);
    }
};

TEST_F(CXAreaMblKraftWerkTest, KindsSetFuelMaterialNameAndRates)
{
    struct Fall
    {
        int art;
        double groesse;
        const char* name;
        int stoff;
        int akku;
        double energie;
    };
    // One case per plant kind 1 to 3. The size shows up in the expected name, and each kind has
    // its own fuel id, battery element id and energy per unit dEnAusMa.
    const Fall faelle[] = {{1, 12.5, "KWrk12.5", 92, 73, 2700.0},
                           {2, 8.0, "KWfu8.0", 1, 75, 15300.0},
                           {3, 20.0, "KWam20.0", 94, 77, 58500.0}};
    for (const Fall& f : faelle)
    {
        auto k = KraftWerk(f.art, f.groesse);
        EXPECT_EQ(k->sName, CXString(f.name));
        EXPECT_EQ(k->lStoff, f.stoff);
        EXPECT_EQ(k->lAkkuElement, f.akku);
        EXPECT_DOUBLE_EQ(k->dEnAusMa, f.energie);
        EXPECT_DOUBLE_EQ(k->dWirkgGrd, 0.85);
        EXPECT_GT(k->dMaxKrfMa, 0.0) << f.name;
        // The 1.0000001 factor lets the largest rate equal dAbgabeMax up to rounding.
        EXPECT_LE(k->dMaxKrfMa, k->dAbgabeMax * 1.0000001) << f.name;
        EXPECT_GT(k->dMinKrfMa, 0.0) << f.name;
        EXPECT_LE(k->dMinKrfMa, k->dNrmKrfMa) << f.name;
        EXPECT_LE(k->dNrmKrfMa, k->dMaxKrfMa) << f.name;
        EXPECT_LT(k->dTempMarke1, k->dTempMarke2);
        EXPECT_LT(k->dTempMarke2, k->dTempMarke3);
        // The top energy level is exactly the energy per unit times the largest rate.
        EXPECT_DOUBLE_EQ(k->dMaxEnLvl, k->dEnAusMa * k->dMaxKrfMa);
    }
}

TEST_F(CXAreaMblKraftWerkTest, SmallPlantsRunSlower)
{
    // Same kind and default volume, so only the size differs: 3 against 12.
    auto gross = KraftWerk(1, 12.0);
    auto klein = KraftWerk(1, 3.0);
    // Same cells: the same limit R, cut by the size factor sqrt(3 / 12).
    EXPECT_NEAR(klein->dMaxKrfMa, 0.5 * gross->dMaxKrfMa, 1e-12 * gross->dMaxKrfMa);
}

TEST_F(CXAreaMblKraftWerkTest, PlantWithoutMassProducesNothing)
{
    // Volume 0 gives mass 0, and with it zero largest and lowest rates.
    auto k = KraftWerk(2, 8.0, 0.0);
    EXPECT_DOUBLE_EQ(k->dMasse, 0.0);
    EXPECT_DOUBLE_EQ(k->dMaxKrfMa, 0.0);
    EXPECT_DOUBLE_EQ(k->dMinKrfMa, 0.0);
    EXPECT_EQ(k->LeistungPromille(), 0u);
    // Regle must still run with both rate limits at zero. It must leave the standard rate finite,
    // with no output and no energy level.
    k->Regle();
    EXPECT_TRUE(std::isfinite(k->dStdKrfMa));
    EXPECT_DOUBLE_EQ(k->dKrfMa, 0.0);
    EXPECT_DOUBLE_EQ(k->dEnLvl, 0.0);
}

TEST_F(CXAreaMblKraftWerkTest, HotPlantDeliversLess)
{
    auto k = KraftWerk(1, 12.0);
    struct Fall
    {
        double T;
        double anteil;
    };
    // Up to dTempMarke1 the full amount comes out; at dTempMarke2 half of it, and at dTempMarke3 a
    // fifth.
    const Fall faelle[] = {{0.0, 1.0}, {k->dTempMarke1, 1.0}, {k->dTempMarke2, 0.5}, {k->dTempMarke3, 0.2}};
    for (const Fall& f : faelle)
    {
        k->dTemperatur = f.T;
        // Rest energy is refilled before each call, since each call may draw it down; the request
        // is 1 percent of dMaxEnLvl.
        k->dRstEn = 1000.0;
        const double menge = 0.01 * k->dMaxEnLvl;
        EXPECT_NEAR(k->LiefereEnergie(menge, true), f.anteil * menge, 1e-12 * menge) << f.T;
        k->dRstEn = 1000.0;
        // With the second argument false, the temperature does not cut the amount.
        EXPECT_NEAR(k->LiefereEnergie(menge, false), menge, 1e-12 * menge) << f.T;
    }
    // A negative request delivers nothing.
    EXPECT_DOUBLE_EQ(k->LiefereEnergie(-1.0, true), 0.0);
}

TEST_F(CXAreaMblKraftWerkTest, ShortFrameEnergyComesFromTheBatteryAndRaisesTheRate)
{
    auto k = KraftWerk(3, 20.0);
    // Two frames at the largest rate must exceed the 10 units requested below.
    ASSERT_GT(2.0 * k->dEnAusMa * k->dMaxKrfMa, 10.0);
    k->dRstEn = 4.0;
    k->dLastFaktor = 1.0;
    const double L = k->dStdKrfMa;
    const double C = k->dLadung;
    // With 4 units of rest energy, a request of 10 leaves 6 short. The battery supplies them,
    // losing 6 / 0.9995 of charge. The standard rate rises by 0.05 of the largest rate times 6 /
    // 10 = 0.6, the share of the request the rest energy could not cover.
    EXPECT_DOUBLE_EQ(k->LiefereEnergie(10.0, false), 10.0);
    EXPECT_NEAR(k->dStdKrfMa, L + 0.05 * k->dMaxKrfMa * 0.6, 1e-12);
    EXPECT_NEAR(k->dLadung, C - 6.0 / 0.9995, 1e-9);
    EXPECT_EQ(k->bAkkuGenutzt, 1);
}

TEST_F(CXAreaMblKraftWerkTest, RegulatorKeepsItsRateWithinBoundsAndFillsTheBattery)
{
    auto k = KraftWerk(2, 8.0);
    // The battery starts half charged, so the final check can see it fill.
    k->dLadung = 0.5 * k->dAkkuKapazitaet;
    const double tank = k->dInhalt;
    for (int i = 0; i < 300; ++i)
    {
        // Each of the 300 regulator steps must keep the standard rate between the lowest and
        // largest rates, and the charge between 0 and the capacity.
        k->Regle();
        ASSERT_LE(k->dMinKrfMa, k->dStdKrfMa) << i;
        ASSERT_LE(k->dStdKrfMa, k->dMaxKrfMa) << i;
        ASSERT_GE(k->dLadung, 0.0) << i;
        ASSERT_LE(k->dLadung, k->dAkkuKapazitaet) << i;
    }
    // Over the run the battery gains charge, the tank loses fuel and the rate sum grows.
    EXPECT_GT(k->dLadung, 0.5 * k->dAkkuKapazitaet);
    EXPECT_LT(k->dInhalt, tank);
    EXPECT_GT(k->dKrfMaSumme, 0.0);
    EXPECT_LE(k->LeistungPromille(), 845u);
}

TEST_F(CXAreaMblKraftWerkTest, EmptyTankStopsOnlyTheOutputOfAnAiShip)
{
    // Runs the same empty-tank step for an AI ship (0) and for the player's ship (1). Both lose
    // all output, but only the player's ship comes out flagged bEntfernt.
    for (int spieler : {0, 1})
    {
        auto k = KraftWerk(1, 12.0);
        schiff->bSpielerMbl = static_cast<std::uint8_t>(spieler);
        schiff->bEntfernt = 0;
        k->dInhalt = 0.0;
        k->Regle();
        EXPECT_DOUBLE_EQ(k->dKrfMa, 0.0);
        EXPECT_EQ(schiff->bEntfernt, spieler) << spieler;
    }
    schiff->bSpielerMbl = 0;
}

TEST_F(CXAreaMblKraftWerkTest, DestroyedPlantScrapsTheShip)
{
    auto k = KraftWerk(1, 12.0);
    // Condition 0.015 is not yet low enough to scrap the ship.
    k->SetzeZustand(0.015);
    EXPECT_EQ(schiff->bVerschrottAnforderung, 0);
    // Condition 0.5 leaves damage marks on the plant but still raises no scrap request.
    k->SetzeZustand(0.5);
    ASSERT_NE(k->pZustand, nullptr);
    EXPECT_GT(k->pZustand->AnzahlMarken(), 0);
    EXPECT_EQ(schiff->bVerschrottAnforderung, 0);
    // Just below 0.015 the plant counts as destroyed and the ship gets a scrap request.
    k->SetzeZustand(0.0149);
    EXPECT_EQ(schiff->bVerschrottAnforderung, 1);
}

TEST_F(CXAreaMblKraftWerkTest, PlantMarksAreRenewedWithoutAnOwner)
{
    // No owner body: the marks take the whole count of the condition's band,
    // also for a plant that lies off the ship's outline.
    auto k = KraftWerk(1, 12.0);
    // Puts the first cell well outside the ship, at four radii plus 100 along the x axis.
    k->pZellen->front()->dX = 4.0 * schiff->dRadius + 100.0;
    k->SetzeZustand(0.1);
    ASSERT_NE(k->pZustand, nullptr);
    // The expected count comes from the support helper for condition 0.1 and the plant's size.
    const int n = MarkenOhneBesitzer(0.1, k->dGroesse);
    ASSERT_GT(n, 0);
    EXPECT_EQ(k->pZustand->AnzahlMarken(), n);
}

TEST_F(CXAreaMblKraftWerkTest, RecordReadsBackWithEmptyHistories)
{
    auto k = KraftWerk(2, 8.0);
    // A few regulator steps move the plant's state beyond what the constructor set.
    for (int i = 0; i < 5; ++i)
        k->Regle();
    CXMemoryS ms;
    k->Schreibe(ms);
    // A default-constructed plant is filled only from the record.
    CXAreaMblKraftWerk gelesen;
    CXMemoryL l(ms.Bytes());
    gelesen.Lies(l);
    ASSERT_FALSE(l.Failed());
    // The waste heat share follows from efficiency 0.85: 1 - 0.85^0.25 is about 1 - 0.9602 =
    // 0.0398.
    EXPECT_NEAR(gelesen.dAbwaermeAnteil, 1.0 - std::pow(0.85, 0.25), 1e-12);
    ASSERT_NE(gelesen.pVerlaufAkku, nullptr);
    // The battery history comes back as an existing but empty list.
    EXPECT_TRUE(gelesen.pVerlaufAkku->empty());
    CXMemoryS zurueck;
    gelesen.Schreibe(zurueck);
    // Writing the read-back plant must give exactly the bytes of the first record.
    EXPECT_TRUE(zurueck.Bytes() == ms.Bytes());
}

} // namespace

// A plant too small for one energy unit a frame (K M < 1) keeps its lowest
// rate 1 / (K^2 M), above its largest, and each burn taps the engine's tank
// of the same fuel, reported once on the player's ship.
TEST_F(CXAreaMblKraftWerkTest, TinyPlantTapsTheEnginesTankOfItsFuel)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->pTreibWerk, nullptr);
    std::unique_ptr<CXAreaMblKraftWerk> k;
    // Shrinks the size a hundredfold per try, down to 1e-8. It keeps the first plant whose largest
    // rate is positive yet yields under one unit a frame; if none does, the last plant is kept and
    // the asserts below fail.
    for (double g : {1.0, 1e-2, 1e-4, 1e-6, 1e-8})
    {
        k = std::make_unique<CXAreaMblKraftWerk>(s, 2, g, 1e-3, 10.0, 10.0, false, 100, Zellen(2, 5.0),
                                                 CXString("KraftWerk"), nullptr, 3.0, 0.0, 2.0, Zellen(4, 3.0),
                                                 CXString("Akku"), nullptr, 100);
        if (k->dEnAusMa * k->dMaxKrfMa < 1.0 && k->dMaxKrfMa > 0.0)
            break;
    }
    const double K = k->dEnAusMa, M = k->dMaxKrfMa;
    ASSERT_GT(M, 0.0);
    ASSERT_LT(K * M, 1.0);
    // For example, K = 2 and M = 0.25 give K M = 0.5. The lowest rate is then 1 / (4 x 0.25) = 1,
    // above the largest rate 0.25, and the standard rate is 1 / K = 0.5.
    EXPECT_DOUBLE_EQ(k->dMinKrfMa, 1.0 / (K * K * M));
    EXPECT_DOUBLE_EQ(k->dStdKrfMa, 1.0 / K);

    // Gives the engine the plant's fuel, so its tank is the one tapped, and makes the ship the
    // player's, where the reserve is reported.
    s->pTreibWerk->lStoff = k->lStoff;
    s->bSpielerMbl = 1;
    const double vorher = s->pTreibWerk->dInhalt;
    ASSERT_GT(vorher, 0.0);
    // Runs the plant at half its largest rate for one regulator step.
    k->dKrfMa = 0.5 * M;
    k->Regle();
    EXPECT_EQ(k->bReserveGemeldet, 1);
    EXPECT_LT(s->pTreibWerk->dInhalt, vorher);
}

// The recharge request h = capacity / 10000 / f grows as the battery
// empties; an empty battery asks for the largest, which the smoothing caps
// at 1.025 times the supply of the frame. A battery that is gone asks for
// none.
TEST_F(CXAreaMblKraftWerkTest, EmptyBatteryAsksForTheLargestRecharge)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    CXAreaMblKraftWerk* k = s->pKraftWerk;
    ASSERT_NE(k, nullptr);
    // A running engine would add its own demand to the smoothed request.
    ASSERT_TRUE(s->pTreibWerk == nullptr || s->pTreibWerk->bLaeuft == 0);
    // No standing demand: only the recharge request is smoothed.
    auto* abteilungen = s->pAbteilungen;
    // The compartments are saved here and put back at the end, since the ship belongs to the area.
    s->pAbteilungen = nullptr;
    const double kapazitaet = k->dAkkuKapazitaet;
    ASSERT_GT(kapazitaet, 0.0);
    struct Fall
    {
        double anteil;
        std::uint8_t vorhanden;
        double kapazitaet;
        bool anfrage;
    };
    // A battery that is gone, or one that holds nothing, asks for no recharge.
    const Fall faelle[] = {{1e-4, 1, kapazitaet, true},
                           {1e-6, 1, kapazitaet, true},
                           {0.0, 1, kapazitaet, true},
                           {0.0, 0, kapazitaet, false},
                           {0.0, 1, 0.0, false}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.anteil << " of " << f.kapazitaet);
        k->bAkkuVorhanden = f.vorhanden;
        k->dAkkuKapazitaet = f.kapazitaet;
        k->dLadung = f.anteil * k->dAkkuKapazitaet;
        // Clears every energy figure the smoothing starts from, so the request alone shows in
        // dZsZEnMittel.
        k->dRstEn = k->dZsZEn = k->dZsZEnMittel = k->dNennLeistung = k->dBtbEn = 0.0;
        // S is 1 percent of the largest supply per frame, and it is set as the current energy
        // level.
        const double S = 0.01 * k->dEnAusMa * k->dMaxKrfMa;
        k->dEnLvl = S;
        k->Regle();
        EXPECT_NEAR(k->dZsZEnMittel, f.anfrage ? 1.025 * S : 0.0, 1e-9 * S);
        EXPECT_TRUE(std::isfinite(k->dStdKrfMa));
    }
    k->dAkkuKapazitaet = kapazitaet;
    s->pAbteilungen = abteilungen;
}
