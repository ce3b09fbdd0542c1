/*
 * Tests the per-step work of CXAreaMblEigen on a single ship: the radar factor taken from battery
 * bands, radar range paid from the battery, cooling, missile launch points, and the display mode
 * chosen from screen scale, player flag, area preset, compound membership and radar countdown.
 * Each test builds its ship from the SchiffArea fixture, sets fields directly, calls one pEigen
 * method or a static helper, and reads the ship's fields back. The radar tests turn the area's
 * radar on first.
 */
#include "ships/CXAreaMblEigen.h"

#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{

class CXAreaMblEigenTest : public ::testing::Test
{
protected:
    SchiffArea a;
};

TEST_F(CXAreaMblEigenTest, RadarFactorFollowsTheBatteryBands)
{
    struct Fall
    {
        double b;
        double f;
    };
    // The argument is the charge in percent (compare the 30 % charge with RadarFaktor(30.0)
    // below). Values between bands scale linearly, for example 11.9 / 48 = 0.2479166667 and 6 / 48
    // = 0.125.
    const Fall faelle[] = {{60.0, 1.0}, {37.5, 0.75}, {18.5, 0.37}, {6.0, 0.125}, {0.0, 0.0}, {11.9, 0.2479166667}};
    for (const Fall& f : faelle)
        EXPECT_NEAR(CXAreaMblEigen::RadarFaktor(f.b), f.f, 1e-9) << f.b;
}

TEST_F(CXAreaMblEigenTest, RadarRangeIsPaidFromTheBattery)
{
    a->bRadar = 1;
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    CXAreaMblKraftWerk* kw = s->pKraftWerk;
    ASSERT_NE(kw, nullptr);
    const double R0 = s->dRadarRadius;
    ASSERT_GT(R0, 0.0);
    struct Fall
    {
        double anteil;
        double erwartet;
    };
    // Full payment gives the fraction of the range factor; none half of it.
    kw->dLadung = 0.6 * kw->dAkkuKapazitaet;
    s->pEigen->BetreibeRadar();
    EXPECT_NEAR(s->dRadarReichweite, 1.0, 1e-12);
    EXPECT_NEAR(s->RadarReichweite(), R0, 1e-9);
    kw->dLadung = 0.0;
    s->pEigen->BetreibeRadar();
    // With nothing paid, the floor is derived from the ship's own size, 3.333 x radius as a
    // fraction of the radar radius, and half of it is kept.
    const double q = 3.333 * s->dRadius / R0;
    EXPECT_NEAR(s->dRadarReichweite, 0.5 * q, 1e-12);
    // Paid in part: between the two.
    s->dRadarRadiusPowFak = 1.0e6;
    kw->dLadung = 0.3 * kw->dAkkuKapazitaet;
    s->pEigen->BetreibeRadar();
    const double qTeil = CXAreaMblEigen::RadarFaktor(30.0);
    EXPECT_GT(s->dRadarReichweite, 0.5 * qTeil);
    EXPECT_LT(s->dRadarReichweite, qTeil);
    // Payment never drives the charge below zero.
    EXPECT_GE(kw->dLadung, 0.0);
}

TEST_F(CXAreaMblEigenTest, ArmedShipsKeepTwoThirdsOfTheirCannonRangeOnAnEmptyBattery)
{
    a->bRadar = 1;
    CXAreaMbl* s = a.Schiff("AUFKLARER");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->pWaffen, nullptr);
    ASSERT_NE(s->pKraftWerk, nullptr);
    s->pKraftWerk->dLadung = 0.0;
    s->pEigen->BetreibeRadar();
    // For an armed ship the unpaid floor comes from 0.667 x the cannons' greatest range instead of
    // the ship's radius.
    const double q = 0.667 * s->pWaffen->dReichweiteMax / s->dRadarRadius;
    EXPECT_NEAR(s->dRadarReichweite, 0.5 * q, 1e-12);
}

TEST_F(CXAreaMblEigenTest, CoolingNeverReachesZero)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    s->dTemperatur = 1.0e6;
    s->pEigen->Aktualisiere(false);
    // One update scales the temperature by dWaermeFaktor, which lies below 1; repeated scaling
    // approaches zero but must never reach it.
    EXPECT_GE(s->dTemperatur, s->dWaermeFaktor * 1.0e6 * (1.0 - 1e-12));
    EXPECT_LT(s->dTemperatur, 1.0e6);
    for (int i = 0; i < 50; ++i)
        s->pEigen->Aktualisiere(false);
    EXPECT_GT(s->dTemperatur, 0.0);
}

TEST_F(CXAreaMblEigenTest, LaunchPointsFanOutOnBothSides)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    s->SetzeAusrichtung(0.0);
    s->lRampen1 = 1;
    s->lRampen2 = 4;
    // Expected angles: the single first ramp sits at -pi/4; the four second ramps sit at k x
    // 7pi/40 for k = 1 to 4.
    s->pEigen->BerechneRaketenStartPunkte();
    ASSERT_NE(s->pRampen1, nullptr);
    ASSERT_NE(s->pRampen2, nullptr);
    ASSERT_EQ(s->pRampen1->Anzahl(), 1);
    ASSERT_EQ(s->pRampen2->Anzahl(), 4);
    EXPECT_NEAR(s->pRampen1->pListe->front()->dDrehung, -gdPi / 4.0, 1e-12);
    const double schritt = 7.0 * gdPi / 40.0;
    int k = 1;
    for (const CXPunkt* p : *s->pRampen2->pListe)
        EXPECT_NEAR(p->dDrehung, k++ * schritt, 1e-12);
}

TEST_F(CXAreaMblEigenTest, DisplayModeFollowsTheScreenSize)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    // At the default scale the mode is 0. At scale 0.007 the ship is tiny and gets mode 6, but a
    // player ship gets mode 2 instead.
    s->pEigen->Aktualisiere(true);
    EXPECT_EQ(s->lFormArt, 0);
    a->dMassstab = 0.007;
    s->pEigen->Aktualisiere(true);
    EXPECT_EQ(s->lFormArt, 6);
    s->bSpielerMbl = 1;
    s->pEigen->Aktualisiere(true);
    EXPECT_EQ(s->lFormArt, 2);
}

TEST_F(CXAreaMblEigenTest, AreaOverrideSetsTheDisplayMode)
{
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(a->GibReserveZahl(), 0);
    // 1: full detail at the ship's whole-pixel screen radius, even when tiny.
    a->lReserveZahl = 1;
    a->dMassstab = 0.007;
    s->lKreisRadius = -1;
    s->pEigen->Aktualisiere(true);
    EXPECT_EQ(s->lFormArt, 1);
    // The screen radius is the display radius times the scale, truncated to whole pixels.
    EXPECT_EQ(s->lKreisRadius, static_cast<int>(s->dAnzeigeRadius * 0.007));
    EXPECT_EQ(s->cFarbe2, 2);
    a->dMassstab = 2.0;
    s->pEigen->Aktualisiere(true);
    EXPECT_EQ(s->lKreisRadius, static_cast<int>(s->dAnzeigeRadius * 2.0));
    // Any other preset is the mode, also for a ship drawn large; a member of
    // a compound it does not own shows 7; the radar countdown still wins.
    a->lReserveZahl = 4;
    s->pEigen->Aktualisiere(true);
    EXPECT_EQ(s->lFormArt, 4);
    EXPECT_EQ(s->cFarbe2, 173);
    s->bGekoppelt = 1;
    s->pEigen->Aktualisiere(true);
    EXPECT_EQ(s->lFormArt, 7);
    s->bGekoppelt = 0;
    s->lErfasstZeit = 5;
    // A running radar countdown gives mode 3 over the preset.
    s->pEigen->Aktualisiere(true);
    EXPECT_EQ(s->lFormArt, 3);
}

} // namespace
