/*
 * Exercises ships of class CXAreaMbl in a SchiffArea. It covers building from definitions:
 * defaults, clamped or drawn values, unknown types, missing plants, and members that couple to
 * their owner. It checks that the ship's mass equals the sum of its part masses at build time and
 * after every step. It also checks that each part writes back the record it was read from, and
 * that each built-in type flies scripted thrust with finite values. Turning, sectors, repair and
 * damage bands, shipyards, accidents, heat, weapon load and silo messages follow. Ships come from
 * a.Schiff by definition name. The built-in types are the names in the area's definition
 * catalogue.
 */
#include "ships/CXAreaMbl.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "definitions/CXSilo.h"
#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "navigation/CXReiseDiag.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMblEigen.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

class CXAreaMblTest : public ::testing::Test
{
protected:
    SchiffArea a;

    // Collects the name of every definition in the area's catalogue. The build, read-back and
    // flight tests loop over this list to cover each built-in type.
    std::vector<std::string> EingebauteTypen()
    {
        std::vector<std::string> v;
        for (const CXDefAreaMbl* d : a.Objekte()->GibDefMbl()->pDefinitionen)
            v.push_back(d->sName.Std());
        return v;
    }

    // Sum of the part masses as the ship's parts report them.
    static double TeileMasse(const CXAreaMbl& s)
    {
        // Adds hull, compartments, the plant's empty mass, fuel, battery, charge and own mass, the
        // engine's empty mass, content and own mass, and the weapon bay. Absent parts add nothing.
        double m = 0.0;
        if (s.pHulle != nullptr)
            m += s.pHulle->dMasse;
        if (s.pAbteilungen != nullptr)
            m += s.pAbteilungen->dMasse;
        if (const CXAreaMblKraftWerk* k = s.pKraftWerk)
            m += k->dLeerMasse + k->dInhalt + k->dAkkuMasse + k->dLadungsMasse + k->dMasse;
        if (const CXAreaMblTreibWerk* t = s.pTreibWerk)
            m += t->dLeerMasse + t->dInhalt + t->dMasse;
        if (const CXAreaMblWaffen* w = s.pWaffen)
            m += w->dBuchtMasse;
        return m;
    }
};

TEST_F(CXAreaMblTest, DefinitionWithOnlyDefaultsGivesAPlainShip)
{
    CXDefAreaMbl* d = a.NeueDefinition("LEER");
    d->SetzeTyp(1020);
    a.Registriere(d);
    CXAreaMbl* s = a.Schiff("LEER");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Typ(), 1020);
    // Type 1020 with only defaults gives radius 15, no hull, plant or engine, full condition and
    // the default repair and radar values.
    EXPECT_DOUBLE_EQ(s->Radius(), 15.0);
    EXPECT_EQ(s->pHulle, nullptr);
    EXPECT_EQ(s->pKraftWerk, nullptr);
    EXPECT_EQ(s->pTreibWerk, nullptr);
    EXPECT_DOUBLE_EQ(s->dZustand, 1.0);
    EXPECT_DOUBLE_EQ(s->dTrefferEffekt, 1.0);
    EXPECT_DOUBLE_EQ(s->dAutoReparatur, 0.0002);
    EXPECT_DOUBLE_EQ(s->dEmpfindlichkeit, 1.0);
    EXPECT_DOUBLE_EQ(s->dRadarRadius, 4500.0);
    // Level and layer of the ship were written into the definition.
    EXPECT_EQ(d->lEbene, s->lEbene);
    EXPECT_EQ(d->lLayer, s->lLayer);
    EXPECT_NE(a.Objekte()->FindeMblNachId(s->Id()), nullptr);
    EXPECT_EQ(s->bWerft, 0);
}

TEST_F(CXAreaMblTest, TestAreaKeepsAShipFarBeyondTheScreen)
{
    CXDefAreaMbl* d = a.NeueDefinition("LEER");
    d->SetzeTyp(1020);
    a.Registriere(d);
    // The screen stays 1000 x 800 at scale 1; the field reaches 1e7 each way.
    EXPECT_DOUBLE_EQ(a->GibMassstab(), 1.0);
    EXPECT_DOUBLE_EQ(a->pkAnsichtGroesse.dX, 1000.0);
    EXPECT_DOUBLE_EQ(a->pkAnsichtGroesse.dY, 800.0);
    // The second position lies far off the 1000 x 800 screen but inside the field, and the ship
    // must stay alive there.
    for (const CXPunkt& ort : {CXPunkt(5000.0, -3000.0), CXPunkt(-9.0e6, 9.0e6)})
    {
        CXAreaMbl* s = a.Schiff("LEER");
        ASSERT_NE(s, nullptr);
        s->SetzeOrt(ort);
        EXPECT_TRUE(s->IstLebendig()) << ort.dX << " " << ort.dY;
    }
}

TEST_F(CXAreaMblTest, DefinitionValuesAreClampedOrDrawnAtRandom)
{
    struct Fall
    {
        double dStossKM;
        double dDrehDx;
        double erwartetStoss;
    };
    // Push factors 1.7 and -0.2 clamp to 1 and 0, while 0.4 is kept. Turn steps 1111.0 and 0.01
    // are kept, but 1111.1 is replaced by a smaller value.
    const Fall faelle[] = {{1.7, 1111.0, 1.0}, {-0.2, 0.01, 0.0}, {0.4, 1111.1, 0.4}};
    int i = 0;
    for (const Fall& f : faelle)
    {
        const std::string name = "T" + std::to_string(i++);
        CXDefAreaMbl* d = a.NeueDefinition(name.c_str());
        d->SetzeTyp(1020);
        d->SetzeStossKM(f.dStossKM);
        d->SetzeDrehDx(f.dDrehDx);
        a.Registriere(d);
        CXAreaMbl* s = a.Schiff(name.c_str());
        ASSERT_NE(s, nullptr);
        EXPECT_DOUBLE_EQ(s->dEmpfindlichkeit, f.erwartetStoss) << name;
        // The push factor scales the loss of a hit: 1 - push x 3 / 15.
        s->dTrefferEffekt = 1.0;
        ASSERT_DOUBLE_EQ(s->dRadius, 15.0);
        // For example, push 0.4 with a hit of 3 on radius 15 leaves 1 - 0.4 x 3 / 15 = 0.92.
        EXPECT_NEAR(s->ZustandNachTreffer(1.0, 3.0), 1.0 - f.erwartetStoss * 3.0 / 15.0, 1e-12) << name;
        if (f.dDrehDx < 1111.1)
            EXPECT_DOUBLE_EQ(s->dDrehDx, f.dDrehDx) << name;
        else
            EXPECT_LT(s->dDrehDx, 1111.1) << name;
    }
}

TEST_F(CXAreaMblTest, UnknownTypeIsDestroyedAndNotRegistered)
{
    // Built directly with a name the catalogue lacks, the ship ends dead and unregistered. The
    // test deletes it itself.
    auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("GIBTESNICHT"));
    EXPECT_FALSE(s->IstLebendig());
    EXPECT_EQ(a.Objekte()->FindeMblNachId(s->Id()), nullptr);
    delete s;
}

TEST_F(CXAreaMblTest, EngineWithoutPowerPlantIsNotBuiltButTheThrustAngleIs)
{
    CXDefAreaMbl* d = a.NeueDefinition("OHNEKW");
    d->SetzeTyp(1001);
    CXDefAreaMbl::FuelleTeile(d);
    // Plant kind -1 leaves out the plant, and with it the engine. The hull and the thrust angle of
    // 0.5 are still taken from the definition.
    d->lKraftWerkArt = -1;
    d->SetzeSchubWinkel(0.5);
    a.Registriere(d);
    CXAreaMbl* s = a.Schiff("OHNEKW");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pKraftWerk, nullptr);
    EXPECT_EQ(s->pTreibWerk, nullptr);
    EXPECT_DOUBLE_EQ(s->dSchubWinkel, 0.5);
    EXPECT_NE(s->pHulle, nullptr);
}

TEST_F(CXAreaMblTest, EveryBuiltInTypeBuildsWeighsItsPartsAndReadsBack)
{
    const std::vector<std::string> typen = EingebauteTypen();
    ASSERT_FALSE(typen.empty());
    for (const std::string& t : typen)
    {
        CXAreaMbl* s = a.Schiff(t.c_str());
        ASSERT_NE(s, nullptr) << t;
        EXPECT_GE(s->Typ(), 1001) << t;
        EXPECT_LE(s->Typ(), 1035) << t;
        // Types run from 1001 to 1035, and only type 1023 is a shipyard.
        EXPECT_EQ(s->bWerft, s->Typ() == 1023 ? 1 : 0) << t;
        // The tolerance grows with the mass, so heavy types are compared relatively.
        EXPECT_NEAR(s->dMasse, TeileMasse(*s), 1e-9 * (1.0 + s->dMasse)) << t;
        if (s->pTreibWerk != nullptr)
        {
            EXPECT_NE(s->pKraftWerk, nullptr) << t;
            EXPECT_GT(s->pTreibWerk->dSchubMax, 0.0) << t;
            // Every type with an engine also has a plant and positive maximum thrust, and it does
            // not follow its flight direction.
            EXPECT_EQ(s->bFolgeFlugrichtung, 0) << t;
        }

        CXMemoryS ms;
        s->Schreibe(ms);
        CXAreaMbl gelesen;
        CXMemoryL lesen(ms.Bytes());
        gelesen.Lies(lesen);
        EXPECT_FALSE(lesen.Failed()) << t;
        EXPECT_EQ(gelesen.pKraftWerk != nullptr, s->pKraftWerk != nullptr) << t;
        EXPECT_EQ(gelesen.pTreibWerk != nullptr, s->pTreibWerk != nullptr) << t;
        EXPECT_EQ(gelesen.pHulle != nullptr, s->pHulle != nullptr) << t;
        // Every part writes back the record it was read from.
        auto gleich = [](CXObjekt* x, CXObjekt* y)
        {
            // Two absent parts count as equal, and one absent part does not. Otherwise the written
            // bytes of both parts are compared.
            if (x == nullptr || y == nullptr)
                return x == y;
            CXMemoryS mx, my;
            x->Schreibe(mx);
            y->Schreibe(my);
            return mx.Bytes() == my.Bytes();
        };
        EXPECT_TRUE(gleich(gelesen.pHulle, s->pHulle)) << t;
        EXPECT_TRUE(gleich(gelesen.pAbteilungen, s->pAbteilungen)) << t;
        EXPECT_TRUE(gleich(gelesen.pKraftWerk, s->pKraftWerk)) << t;
        EXPECT_TRUE(gleich(gelesen.pTreibWerk, s->pTreibWerk)) << t;
        EXPECT_DOUBLE_EQ(gelesen.dSchubWinkel, s->dSchubWinkel) << t;
        EXPECT_DOUBLE_EQ(gelesen.dWaermeFaktor, s->dWaermeFaktor) << t;
    }
}

TEST_F(CXAreaMblTest, TankersShareTheirCombinedCapacityOut)
{
    struct Fall
    {
        const char* sTyp;
        double dTreibWerkAnteil;
    };
    // The engine's share of combined capacity is 0.67 for TANKERKWTW and 0.15 for TANKERKW. Both
    // tanks start full.
    for (const Fall& f : {Fall{"TANKERKWTW", 0.67}, Fall{"TANKERKW", 0.15}})
    {
        CXAreaMbl* s = a.Schiff(f.sTyp);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pTreibWerk, nullptr);
        const double C = s->pKraftWerk->dKapazitaet + s->pTreibWerk->dKapazitaet;
        EXPECT_NEAR(s->pTreibWerk->dKapazitaet, f.dTreibWerkAnteil * C, 1e-9 * C) << f.sTyp;
        EXPECT_DOUBLE_EQ(s->pTreibWerk->dInhalt, s->pTreibWerk->dKapazitaet) << f.sTyp;
        EXPECT_DOUBLE_EQ(s->pKraftWerk->dInhalt, s->pKraftWerk->dKapazitaet) << f.sTyp;
    }
}

// This type brings exactly one member besides itself. The member is of type 1030, its owner points
// back, and it is registered in the area.
TEST_F(CXAreaMblTest, MemberShipsAreBuiltAndCoupled)
{
    CXAreaMbl* s = a.Schiff("AREAMOBIL1KTRD");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->pKoppelung, nullptr);
    ASSERT_NE(s->pKoppelung->pMitglieder, nullptr);
    int turm = 0;
    for (const CXKoppl* k : *s->pKoppelung->pMitglieder)
        if (k->pMobil != s)
        {
            ++turm;
            EXPECT_EQ(k->pMobil->Typ(), 1030);
            EXPECT_EQ(k->pMobil->pKoppelHerr, s);
            EXPECT_NE(a.Objekte()->FindeMblNachId(k->pMobil->Id()), nullptr);
        }
    EXPECT_EQ(turm, 1);
}

TEST_F(CXAreaMblTest, DefinitionListingItselfAsMemberStopsBuilding)
{
    CXDefAreaMbl* d = a.NeueDefinition("SELBST");
    d->SetzeTyp(1020);
    // A definition naming itself as member. The walk follows the non-self member of each coupling
    // and must end within 20 steps after at least one.
    d->FuegeMitgliedHinzu(10.0, 0.0, CXString("SELBST"), CXString("Selbst"), 1, 0.0);
    a.Registriere(d);
    CXAreaMbl* s = a.Schiff("SELBST");
    ASSERT_NE(s, nullptr);
    // A chain of members, each the owner of the next, and no endless one.
    int tiefe = 0;
    for (CXAreaMbl* p = s; p != nullptr && p->pKoppelung != nullptr && p->pKoppelung->pMitglieder != nullptr;)
    {
        CXAreaMbl* weiter = nullptr;
        for (const CXKoppl* k : *p->pKoppelung->pMitglieder)
            if (k->pMobil != p)
                weiter = dynamic_cast<CXAreaMbl*>(k->pMobil);
        p = weiter;
        ASSERT_LT(++tiefe, 20);
    }
    EXPECT_GT(tiefe, 0);
}

TEST_F(CXAreaMblTest, EveryBuiltInTypeFliesAThousandStepsUnderScriptedThrust)
{
    for (const std::string& t : EingebauteTypen())
    {
        CXAreaMbl* s = a.Schiff(t.c_str());
        ASSERT_NE(s, nullptr) << t;
        const double masse0 = s->dMasse;
        bool geschoben = false;
        // Script: start at 800 per mille in step 0, full power at 300, stop at 450, restart at 400
        // at 600. Speed, place and mass must stay finite throughout.
        for (int i = 0; i < 1000; ++i)
        {
            // A thrust script: start, change the power, stop, start again.
            if (i == 0 || i == 600)
                s->StarteTreibWerk(i == 0 ? 800 : 400);
            if (i == 300)
                s->SetzeSchubPromille(1000);
            if (i == 450)
                s->SetzeSchubPromille(0);
            s->Schritt(0);
            ASSERT_TRUE(std::isfinite(s->Geschwindigkeit())) << t << " step " << i;
            ASSERT_TRUE(std::isfinite(s->Ort().dX) && std::isfinite(s->Ort().dY)) << t << " step " << i;
            ASSERT_TRUE(std::isfinite(s->dMasse)) << t << " step " << i;
            geschoben = geschoben || s->Geschwindigkeit() > 0.0;
        }
        if (s->pTreibWerk != nullptr)
        {
            EXPECT_TRUE(geschoben) << t;
            // Ships with an engine must have moved, lost mass to propellant and expelled a
            // positive mass sum. Ships without one stay at speed 0.
            EXPECT_LT(s->dMasse, masse0) << t;
            EXPECT_GT(s->pTreibWerk->dAstmMSumme, 0.0) << t;
        }
        else
            EXPECT_DOUBLE_EQ(s->Geschwindigkeit(), 0.0) << t;
    }
}

TEST_F(CXAreaMblTest, LedgersOfPlantAndEngineHoldOverFiveHundredFrames)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    CXAreaMblKraftWerk* kw = s->pKraftWerk;
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    ASSERT_NE(kw, nullptr);
    ASSERT_NE(tw, nullptr);
    // Half charged, so the battery both takes and gives.
    kw->dLadung = 0.5 * kw->dAkkuKapazitaet;
    // Full thrust from half charge, so the battery both takes and gives.
    s->StarteTreibWerk(1000);
    double erzeugt = 0.0, geliefert = 0.0;
    const double ladung0 = kw->dLadung;
    const double tank0 = tw->dInhalt;
    for (int i = 0; i < 500; ++i)
    {
        s->Schritt(0);
        erzeugt += kw->dEnLvl;
        geliefert += tw->dEn;
        // Each frame keeps the plant's minimum, standard and maximum fuel mass in order, the
        // charge within 0 and capacity, and the ship's mass equal to its parts.
        ASSERT_LE(kw->dMinKrfMa, kw->dStdKrfMa) << i;
        ASSERT_LE(kw->dStdKrfMa, kw->dMaxKrfMa) << i;
        ASSERT_GE(kw->dLadung, 0.0) << i;
        ASSERT_LE(kw->dLadung, kw->dAkkuKapazitaet) << i;
        ASSERT_NEAR(s->dMasse, TeileMasse(*s), 1e-9 * s->dMasse) << i;
    }
    EXPECT_GT(geliefert, 0.0);
    // Energy produced plus the battery's net drawdown covers everything delivered to the engine,
    // with 1e-9 slack.
    EXPECT_GE(erzeugt + ladung0 - kw->dLadung + 1e-9, geliefert);
    // The tank lost what the engine took: the expelled mass is the take
    // times its delivery factor and the engine's efficiency.
    const double genommen = tank0 - tw->dInhalt;
    // For example, a take of 10 at efficiency 0.5 expects 10 x 0.995 x 0.5 = 4.975 expelled,
    // within 2 %.
    EXPECT_NEAR(genommen * 0.995 * tw->dWirkgGrd, tw->dAstmMSumme, 0.02 * tw->dAstmMSumme + 1e-12);
}

TEST_F(CXAreaMblTest, TurningTowardATargetStepsAndSnaps)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    s->dDrehDx = 0.01;
    // Across the wrap: from 6.2 toward 0.1 in the positive direction.
    s->SetzeAusrichtung(6.2);
    // One step of dDrehDx = 0.01 gives 6.21. The remaining 0.083 to 2 pi plus 0.1 takes about 18
    // more steps, within the 30 allowed. The angle stays non-negative through the wrap, snaps
    // exactly to 0.1, and a further call then returns false.
    EXPECT_FALSE(s->DreheZu(false, 0.1, 1.0, true));
    EXPECT_NEAR(s->dWinkel, 6.21, 1e-12);
    for (int i = 0; i < 30 && !s->DreheZu(false, 0.1, 1.0, true); ++i)
        ASSERT_GE(s->dWinkel, 0.0);
    EXPECT_DOUBLE_EQ(s->dWinkel, 0.1);
    EXPECT_FALSE(s->DreheZu(false, 0.1, 1.0, true));

    // Symmetric turns.
    s->SetzeAusrichtung(1.0);
    s->DreheZu(false, 1.3, 1.0, true);
    const double plus = s->dWinkel - 1.0;
    s->SetzeAusrichtung(1.0);
    s->DreheZu(false, 0.7, 1.0, true);
    // Turning 0.3 up or down from 1.0 moves the same distance.
    EXPECT_NEAR(1.0 - s->dWinkel, plus, 1e-12);

    // Within 1e-6 nothing moves; paused or touching nothing moves either.
    s->SetzeAusrichtung(2.0);
    EXPECT_FALSE(s->DreheZu(false, 2.0 + 1e-7, 1.0, true));
    EXPECT_DOUBLE_EQ(s->dWinkel, 2.0);
    // A true first argument, for paused, turns nothing, as does a set contact. A contact countdown
    // of 60 in lKontakt does not block the turn.
    EXPECT_FALSE(s->DreheZu(true, 3.0, 1.0, true));
    // Touching: a contact raises the contact counter.
    s->SetzeBeruehrung(1);
    EXPECT_FALSE(s->DreheZu(false, 3.0, 1.0, true));
    EXPECT_DOUBLE_EQ(s->dWinkel, 2.0);
    // The name display's countdown is no contact.
    s->SetzeBeruehrung(0);
    s->lKontakt = 60;
    s->DreheZu(false, 3.0, 1.0, true);
    EXPECT_NE(s->dWinkel, 2.0);
}

TEST_F(CXAreaMblTest, HeadingHoldLinksTheTwoOrientations)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    // The target keeps 7.0 as given, while the heading is brought into range as 7 - 2 pi, about
    // 0.717.
    s->SetzeSollAusrichtung(7.0);
    EXPECT_DOUBLE_EQ(s->dSollAusrichtung, 7.0);
    EXPECT_NEAR(s->dWinkel, 7.0 - gdZweiPi, 1e-12);
    // With heading hold off, setting the orientation leaves the target untouched.
    s->bKursHalten = 0;
    s->SetzeAusrichtung(1.0);
    EXPECT_DOUBLE_EQ(s->dSollAusrichtung, 7.0);
}

TEST_F(CXAreaMblTest, SectorTestsFollowTheirBounds)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    s->SetzeAusrichtung(0.2);
    struct Fall
    {
        double t;
        bool erweitert;
        bool vorne;
    };
    const double p16 = gdPi / 16.0;
    // The forward sector reaches pi/16 each side of the heading, or 2.5 pi/16 when extended. So
    // 1.1 and 2.6 fall outside, while 0.9, 2.4 and -2.4 fall inside.
    const Fall faelle[] = {{0.9 * p16, false, true}, {-0.9 * p16, false, true}, {1.1 * p16, false, false},
                           {2.4 * p16, true, true},  {2.6 * p16, true, false},  {-2.4 * p16, true, true}};
    for (const Fall& f : faelle)
        EXPECT_EQ(s->PruefeSektorVorne(false, 0.2 + f.t, false, false, f.erweitert, true), f.vorne) << f.t;
    // Straight behind, and the right rear sector (not left).
    EXPECT_TRUE(s->PruefeSektorHinten(false, 0.2 + gdPi, false, false, false, true));
    EXPECT_FALSE(s->PruefeSektorHinten(false, 0.2, false, false, false, true));
    // At heading + 0.75 pi the answer is true with the third argument false and false with it
    // true. With the first argument true, heading - 0.75 pi answers true.
    EXPECT_TRUE(s->PruefeSektorHinten(false, 0.2 + 0.75 * gdPi, false, false, false, false));
    EXPECT_FALSE(s->PruefeSektorHinten(false, 0.2 + 0.75 * gdPi, true, false, false, false));
    EXPECT_TRUE(s->PruefeSektorHinten(true, 0.2 - 0.75 * gdPi, false, false, false, false));
}

TEST_F(CXAreaMblTest, TurnCommandsPayEnergyOrTurnLess)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    s->dDrehDx = 0.02;
    s->SetzeAusrichtung(1.0);
    // A full frame's energy and battery: the whole step.
    s->pKraftWerk->dRstEn = 1.0e9;
    // With energy to spare, a turn command moves the whole step, 1.0 to 1.02. With no frame energy
    // and no charge, the next command moves nothing.
    s->DrehePlus(1.0);
    EXPECT_NEAR(s->dWinkel, 1.02, 1e-12);
    // Nothing to pay with: no turn.
    s->pKraftWerk->dRstEn = 0.0;
    s->pKraftWerk->dLadung = 0.0;
    s->DreheMinus(1.0);
    EXPECT_NEAR(s->dWinkel, 1.02, 1e-12);
    // Landed ships ignore turning commands.
    s->lGelandetAufId = 5;
    s->RichteGegenKurs();
    EXPECT_NEAR(s->dWinkel, 1.02, 1e-12);
}

TEST_F(CXAreaMblTest, RepairSpreadsOverThePartsByBands)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    // An intact ship is not repaired further but can be damaged.
    EXPECT_DOUBLE_EQ(s->Repariere(0.01), 1.0);
    EXPECT_DOUBLE_EQ(s->pHulle->dZustand, 1.0);
    EXPECT_LT(s->Repariere(-0.01), 1.0);
    EXPECT_NEAR(s->pHulle->dZustand, 0.99, 1e-12);
    EXPECT_DOUBLE_EQ(s->Repariere(0.0), 0.0);

    // Imposed conditions: compartments at least 0.115.
    s->SetzeZustandAlle(0.05);
    // Imposed conditions keep compartments at least 0.115. A negative value leaves the previous
    // conditions, with the hull staying 0.05.
    EXPECT_DOUBLE_EQ(s->pAbteilungen->dZustand, 0.115);
    EXPECT_DOUBLE_EQ(s->pHulle->dZustand, 0.05);
    EXPECT_DOUBLE_EQ(s->pKraftWerk->dZustand, 0.05);
    EXPECT_DOUBLE_EQ(s->pTreibWerk->dZustand, 0.05);
    s->SetzeZustandAlle(-1.0);
    EXPECT_DOUBLE_EQ(s->pHulle->dZustand, 0.05);

    // With the engine running the power parts get nothing, the structure the
    // full amount.
    s->SetzeZustandAlle(0.9);
    // With the engine running, the hull gains the full 0.001 while the plant stays at 0.9.
    s->pTreibWerk->bLaeuft = 1;
    const double c = s->BerechneZustand();
    ASSERT_LT(c, 1.0);
    s->Repariere(0.001);
    EXPECT_NEAR(s->pHulle->dZustand, 0.901, 1e-12);
    EXPECT_DOUBLE_EQ(s->pKraftWerk->dZustand, 0.9);
}

TEST_F(CXAreaMblTest, ParkedShipWithWornPowerPartsSplitsRepairAndDamage)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->IstTreibWerkAn());
    struct Fall
    {
        double x;
        double struktur;
        double kraft;
    };
    // Every part at 0.5: q = 0.5 and an overall condition of 0.25, below
    // every band, so the amounts apply as they are: structure 0.25 x, power
    // min(0.0002, 0.5 x 15 x).
    for (const Fall& f :
         {Fall{0.001, 0.00025, 0.0002}, Fall{0.00001, 0.0000025, 0.000075}, Fall{-0.001, -0.00025, -0.0075}})
    {
        // With every part at 0.5, 0.001 gives the structure 0.00025 and the power min(0.0002,
        // 0.0075) = 0.0002. Then 0.00001 gives 0.0000025 and 0.000075, and -0.001 gives -0.00025
        // and -0.0075.
        s->SetzeZustandAlle(0.5);
        ASSERT_NEAR(s->BerechneZustand(), 0.25, 1e-12);
        s->Repariere(f.x);
        EXPECT_NEAR(s->pHulle->dZustand, 0.5 + f.struktur, 1e-12) << f.x;
        EXPECT_NEAR(s->pAbteilungen->dZustand, 0.5 + f.struktur, 1e-12) << f.x;
        EXPECT_NEAR(s->pKraftWerk->dZustand, 0.5 + f.kraft, 1e-12) << f.x;
    }
}

TEST_F(CXAreaMblTest, WithoutMatterEveryReachedPartIsIntactAgain)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    s->SetzeZustandAlle(0.5);
    // With matter off, even a negative amount returns every reached part to 1.0.
    a->bMaterie = 0;
    s->Repariere(-0.1);
    EXPECT_DOUBLE_EQ(s->pHulle->dZustand, 1.0);
    EXPECT_DOUBLE_EQ(s->pKraftWerk->dZustand, 1.0);
    EXPECT_DOUBLE_EQ(s->pTreibWerk->dZustand, 1.0);
}

TEST_F(CXAreaMblTest, ShipyardMultipliesRepairAndDamageAndCapsRepairs)
{
    CXDefAreaMbl* d = a.NeueDefinition("WERFT");
    d->SetzeTyp(1023);
    a.Registriere(d);
    CXAreaMbl* werft = a.Schiff("WERFT");
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(werft, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(werft->bWerft, 1);
    // Coupling the ship to the yard puts it under the yard's factors.
    werft->ErzeugeKoppelung();
    werft->pKoppelung->FuegeHinzu(s);
    struct Fall
    {
        double x;
        double aenderung;
    };
    // Repairs are multiplied by 16 but capped at 0.002: 0.001 gives 0.002 and 0.0001 gives 0.0016.
    // Damage is multiplied by 16 without a cap, so -0.001 gives -0.016.
    for (const Fall& f : {Fall{0.001, 0.002}, Fall{0.0001, 0.0016}, Fall{-0.001, -0.016}})
    {
        s->SetzeZustandAlle(0.5);
        s->Repariere(f.x);
        EXPECT_NEAR(s->pHulle->dZustand, 0.5 + f.aenderung, 1e-12) << f.x;
        EXPECT_NEAR(s->pAbteilungen->dZustand, 0.5 + f.aenderung, 1e-12) << f.x;
        EXPECT_NEAR(s->pKraftWerk->dZustand, 0.5 + f.aenderung, 1e-12) << f.x;
    }
    werft->pKoppelung->Aufloesen();
}

TEST_F(CXAreaMblTest, CompoundOwnerSharesTheConditionOfItsMembers)
{
    CXDefAreaMbl* d = a.NeueDefinition("LEER");
    d->SetzeTyp(1020);
    a.Registriere(d);
    CXAreaMbl* herr = a.Schiff("LEER");
    CXAreaMbl* g1 = a.Schiff("LEER");
    CXAreaMbl* g2 = a.Schiff("LEER");
    ASSERT_TRUE(herr && g1 && g2);
    herr->ErzeugeKoppelung();
    herr->pKoppelung->FuegeHinzu(g1);
    g1->CXMobGeo::SetzeZustand(-0.6);
    EXPECT_NEAR(herr->Zustand(), 0.8, 1e-12);
    herr->pKoppelung->FuegeHinzu(g2);
    g2->CXMobGeo::SetzeZustand(-0.4);
    EXPECT_NEAR(herr->Zustand(), 0.75, 1e-12);
    // Once dissolved, the owner no longer counts its former members and reads 1.0.
    herr->pKoppelung->Aufloesen();
    EXPECT_DOUBLE_EQ(herr->Zustand(), 1.0);
}

TEST_F(CXAreaMblTest, EngineAccidentOnAWreckedEngineRemovesTheShip)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    s->pTreibWerk->dZustand = 0.5;
    // On an engine at 0.5 the accident leaves it between 0.2 and 0.3125 and keeps the ship. From
    // 0.03, an accident of 1.0 removes it.
    s->TreibWerkUnfall(0.5);
    // The accident sets 0.3125; the ship-wide damage that follows takes a
    // little more.
    EXPECT_LE(s->pTreibWerk->dZustand, 0.3125);
    EXPECT_GT(s->pTreibWerk->dZustand, 0.2);
    EXPECT_EQ(s->bEntfernt, 0);
    s->pTreibWerk->dZustand = 0.03;
    s->TreibWerkUnfall(1.0);
    EXPECT_EQ(s->bEntfernt, 1);
}

TEST_F(CXAreaMblTest, PerMilleCommandsReachTheEngine)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    s->StarteTreibWerk(500);
    ASSERT_TRUE(s->IstTreibWerkAn());
    // 1003 leaves the target at the started 0.5, 2500 sets 1.0, 250 sets 0.25, and 0 sets the stop
    // flag.
    s->SetzeSchubPromille(1003);
    EXPECT_DOUBLE_EQ(s->pTreibWerk->dLeistungSoll, 0.5);
    s->SetzeSchubPromille(2500);
    EXPECT_DOUBLE_EQ(s->pTreibWerk->dLeistungSoll, 1.0);
    s->SetzeSchubPromille(250);
    EXPECT_DOUBLE_EQ(s->pTreibWerk->dLeistungSoll, 0.25);
    s->SetzeSchubPromille(0);
    EXPECT_EQ(s->bTreibWerkStopp, 1);
}

TEST_F(CXAreaMblTest, HeatIsTakenUpAndNeverNegative)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    s->dWaermeFaktor = 0.129;
    s->dMasse = 1000.0;
    s->dTemperatur = 0.001;
    // Heat of -1000 on mass 1000 with factor 0.129 gives 1000 / 129 - 0.001, about 7.75, so the
    // temperature stays positive.
    s->NimmWaermeAuf(-1000.0);
    EXPECT_NEAR(s->dTemperatur, 1000.0 / 129.0 - 0.001, 1e-9);
    EXPECT_EQ(s->lTmp1, 7);
    EXPECT_EQ(s->lTmp2, 0);
}

TEST_F(CXAreaMblTest, WeaponLoadRaisesThePlantsLoadFactor)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    CXAreaMblKraftWerk* kw = s->pKraftWerk;
    kw->dHalbMarke = 500.0;
    struct Fall
    {
        double ladung;
        double erwartet;
    };
    // With a weapon load of 50, charge 100 gives 1 + 0.1 and charge 10 gives 1 + 5. A charge of
    // 0.01 leaves the factor at 1.0.
    for (const Fall& f : {Fall{100.0, 1.1}, Fall{10.0, 5.1}, Fall{0.01, 1.0}})
    {
        kw->dLastFaktor = 1.0;
        kw->dLadung = f.ladung;
        s->MeldeWaffenLast(50.0);
        EXPECT_NEAR(kw->dLastFaktor, f.erwartet, 1e-12) << f.ladung;
    }
}

TEST_F(CXAreaMblTest, ScrapRequestRevivesADestroyedShip)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    // A scrap request on a destroyed ship brings it back to life and sets the request flag.
    s->SetzeZerstoert(true);
    s->FordereVerschrottung(true);
    EXPECT_TRUE(s->IstLebendig());
    EXPECT_EQ(s->bVerschrottAnforderung, 1);
}

TEST_F(CXAreaMblTest, ReadShipOwnsItsTravelDiagramAndHearsItsSilo)
{
    CXAreaMbl* s = a.Schiff("AUFKLARER");
    ASSERT_NE(s, nullptr);
    // A travel diagram and a silo are attached before writing. The silo gets a catalogue with
    // density factor 1 and a mass limit of 5.
    s->pReiseDiag = new CXReiseDiag(s);
    s->pSilo = new CXSilo();
    s->pSilo->pKatalog = new CXElemente(a.Zeiger());
    s->pSilo->pKatalog->dDichteFaktor = 1.0;
    s->pSilo->dMasseMax = 5.0;
    CXMemoryS ms;
    s->Schreibe(ms);

    CXAreaMbl gelesen;
    CXMemoryL lesen(ms.Bytes());
    gelesen.Lies(lesen);
    ASSERT_FALSE(lesen.Failed());
    // The area pointer is set by hand, so the read silo's message can reach the area's ticker. It
    // is cleared again at the end of the test.
    gelesen.pArea = a.Zeiger();
    ASSERT_NE(gelesen.pReiseDiag, nullptr);
    EXPECT_EQ(gelesen.pReiseDiag->pMbl, &gelesen);
    ASSERT_NE(gelesen.pSilo, nullptr);
    ASSERT_NE(gelesen.pSilo->pKatalog, nullptr);
    // One unit of iron (7.86) does not fit under the limit of 5: the read
    // silo's refusal reaches the ticker through its ship.
    a.dienste.info.LoescheMeldungen();
    // The whole unit comes back as refused. A single message then names the missing storage space.
    EXPECT_EQ(gelesen.pSilo->Lagere(26, 1.0), 1.0);
    ASSERT_EQ(a.dienste.info.lstMeldungen.size(), 1u);
    EXPECT_EQ(*a.dienste.info.lstMeldungen.front(), CXString("SI an K: Kein Lagerplatz mehr frei!"));
    gelesen.pArea = nullptr;
}

} // namespace
