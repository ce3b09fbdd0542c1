// Fire control of craft the player does not fly: convoy fire of combat
// turrets, the pause between shots and unloading.
#include "ships/CXAreaMbl.h"

#include "foundation/Mathe.h"
#include "physics/CXKoppelung.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

// The fixture arms for war, takes the convoy owner "AREAMOBIL1KTRD" whose member 1 is a turret
// with weapons, and puts a detected side-2 enemy 100 ahead of the turret's facing.
class CXAreaMblFeuerTest : public ::testing::Test
{
protected:
    SchiffArea a;
    CXAreaMbl* herr = nullptr;
    CXAreaMbl* turm = nullptr;
    CXAreaMbl* feind = nullptr;

    void SetUp() override
    {
        a.area.bFrieden = 0;
        herr = a.Schiff("AREAMOBIL1KTRD", 1);
        ASSERT_NE(herr, nullptr);
        ASSERT_NE(herr->pKoppelung, nullptr);
        turm = dynamic_cast<CXAreaMbl*>(herr->pKoppelung->MitgliedNr(1));
        ASSERT_NE(turm, nullptr);
        ASSERT_NE(turm->pWaffen, nullptr);
        feind = a.Schiff("PINASSE", 2);
        ASSERT_NE(feind, nullptr);
        feind->SetzeErfasst(1);
        // The enemy straight ahead of the turret, well within its range.
        CXPunkt ort(turm->Ort());
        ort.BewegePolar(turm->Winkel(), 100.0);
        feind->SetzeOrt(ort);
        // Beat 301 is one on which automatic fire runs; the off-beat case shows 302 does not.
        herr->lTakt = 301;
        Sieht(*herr, *feind);
    }

    // The owner's neighbour list names the other ship as its nearest enemy.
    static void Sieht(CXAreaMbl& s, const CXAreaMbl& anderer)
    {
        CXNaheObjekte* n = s.pNaheObjekte;
        ASSERT_NE(n, nullptr);
        const double d = s.Ort().Abstand(anderer.Ort());
        const double r = s.Ort().RichtungZu(anderer.Ort());
        // Both the enemy slot and a kind-2 neighbour entry are written, because the convoy fire
        // reads both.
        n->SetzePlatz(CXNaheObjekte::Feind, static_cast<std::int32_t>(anderer.Id()), d, r);
        n->ErfasseEintrag(2, static_cast<std::int32_t>(anderer.Id()), r, d, 1);
    }
};

} // namespace

TEST_F(CXAreaMblFeuerTest, TurretOfAConvoyFiresAtTheEnemyAhead)
{
    herr->KonvoiZielFeuer();
    EXPECT_EQ(herr->lFeuerZielId, static_cast<std::int32_t>(feind->Id()));
    // Besides the owner's target, the turret gets display time 100, a positive aiming state, and
    // the fire flag on every cannon.
    EXPECT_EQ(turm->lAnzeigeZeit, 100);
    EXPECT_GT(turm->lZielZustand, 0);
    for (const CXWaffeKK* w : turm->pWaffen->lWaffen)
        EXPECT_EQ(w->bFeuern, 1);
}

TEST_F(CXAreaMblFeuerTest, TurretConeLooksAlongTheTurretsHeading)
{
    // One enemy in each quarter around the owner, none of them nearest.
    CXNaheObjekte* n = herr->pNaheObjekte;
    // The neighbour list is cleared first so that only the four ring entries and the stale slot
    // below remain.
    n->Initialisiere();
    std::array<CXAreaMbl*, 4> ringsum{};
    for (int i = 0; i < 4; ++i)
    {
        ringsum[i] = a.Schiff("PINASSE", 2);
        ASSERT_NE(ringsum[i], nullptr);
        ringsum[i]->SetzeErfasst(1);
        CXPunkt ort(herr->Ort());
        ort.BewegePolar(i * gdPiHalbe, 300.0);
        ringsum[i]->SetzeOrt(ort);
        n->ErfasseEintrag(2, static_cast<std::int32_t>(ringsum[i]->Id()), i * gdPiHalbe, 300.0, 1);
    }
    // The list's nearest enemy has just left the store: the turret has no
    // pick of its own and takes what its cone finds.
    const std::int32_t weg = 4000;
    ASSERT_EQ(a.Objekte()->FindeMblNachId(static_cast<std::uint32_t>(weg)), nullptr);
    n->SetzePlatz(CXNaheObjekte::Feind, weg, 50.0, 0.0);

    // Angles in quarter turns; -1: no enemy in the cone.
    struct Fall
    {
        double dTurmRichtung, dTurmWinkel, dHerrRichtung, dHerrWinkel;
        int lZiel;
    };
    // The expected target is always the enemy at the turret's heading (dRichtung): turret facing
    // and the owner's angles point elsewhere in every case. A heading of half a quarter, 45
    // degrees off each enemy, finds none, so the cone is narrower than that.
    for (const Fall f : {Fall{0.0, 1.0, 2.0, 3.0, 0}, Fall{1.0, 0.0, 3.0, 2.0, 1}, Fall{2.0, 3.0, 0.0, 1.0, 2},
                         Fall{3.0, 2.0, 1.0, 0.0, 3}, Fall{0.5, 0.0, 1.0, 2.0, -1}})
    {
        SCOPED_TRACE(testing::Message() << "turret heading " << f.dTurmRichtung << ", facing " << f.dTurmWinkel
                                        << "; owner heading " << f.dHerrRichtung << ", facing " << f.dHerrWinkel);
        turm->dRichtung = f.dTurmRichtung * gdPiHalbe;
        turm->dWinkel = f.dTurmWinkel * gdPiHalbe;
        herr->dRichtung = f.dHerrRichtung * gdPiHalbe;
        herr->dWinkel = f.dHerrWinkel * gdPiHalbe;
        // The owner's target is preset to 4711 so that a cleared target shows as 0 and a kept
        // target shows as 4711.
        herr->lFeuerZielId = 4711;
        herr->KonvoiZielFeuer();
        EXPECT_EQ(herr->lFeuerZielId, f.lZiel < 0 ? 0 : static_cast<std::int32_t>(ringsum[f.lZiel]->Id()));
    }
}

TEST_F(CXAreaMblFeuerTest, NoAutomaticFireInPeaceForThePlayerOrOffBeat)
{
    struct Fall
    {
        const char* sWas;
        std::uint8_t bFrieden;
        std::uint8_t bSpieler;
        std::uint32_t lTakt;
    };
    // Peace, a player ship and beat 302 each block both fire paths: the target stays 4711, the
    // turret stays unaimed and no cannon fires.
    for (const Fall f : {Fall{"peace", 1, 0, 301}, Fall{"player", 0, 1, 301}, Fall{"off beat", 0, 0, 302}})
    {
        a.area.bFrieden = f.bFrieden;
        herr->bSpielerMbl = f.bSpieler;
        herr->lTakt = f.lTakt;
        herr->lFeuerZielId = 4711;
        herr->KonvoiZielFeuer();
        herr->AutoZielFeuer();
        EXPECT_EQ(herr->lFeuerZielId, 4711) << f.sWas;
        EXPECT_EQ(turm->lZielZustand, 0) << f.sWas;
        for (const CXWaffeKK* w : turm->pWaffen->lWaffen)
            EXPECT_EQ(w->bFeuern, 0) << f.sWas;
    }
}

TEST_F(CXAreaMblFeuerTest, ConvoyWithoutTurretsClearsItsTarget)
{
    // The turret leaves: a dead member is no shooter.
    turm->SetzeZerstoert(true);
    herr->lFeuerZielId = 4711;
    herr->KonvoiZielFeuer();
    EXPECT_EQ(herr->lFeuerZielId, 0);
}

TEST_F(CXAreaMblFeuerTest, PauseGrowsWithAnEmptyBattery)
{
    CXAreaMblKraftWerk* kw = herr->pKraftWerk;
    ASSERT_NE(kw, nullptr);
    struct Fall
    {
        double dAnteil;
        double dZug;
        int lPause;
    };
    // d = 1 from half charge up; 5 with an empty battery.
    for (const Fall f :
         {Fall{1.0, 0.0, 16}, Fall{1.0, 100.0, 50}, Fall{0.0, 0.0, 80}, Fall{0.0, 100.0, 250}, Fall{0.25, 0.0, 48}})
    {
        // The expected pauses fit d x (16 + 34 x draw / 100). For example, a full battery with
        // draw 100 gives 50; an empty one with draw 100 gives 5 x 50 = 250; a quarter charge gives
        // d = 3 and 3 x 16 = 48.
        kw->dLadung = f.dAnteil * kw->dAkkuKapazitaet;
        a.dienste.Ziehungen({f.dZug});
        EXPECT_EQ(herr->BerechneFeuerPause(16.0, 34.0), f.lPause) << f.dAnteil << " " << f.dZug;
    }
    CXAreaMbl* ohne = a.Schiff("PINASSE", 1);
    ASSERT_NE(ohne, nullptr);
    EXPECT_EQ(ohne->pWaffen, nullptr);
    // A ship without weapons always gets pause 0.
    EXPECT_EQ(ohne->BerechneFeuerPause(16.0, 34.0), 0);
}

TEST_F(CXAreaMblFeuerTest, AimIsTheStraightBearingWithoutASolutionPlusScatter)
{
    CXAreaMbl* ohne = a.Schiff("PINASSE", 1);
    ASSERT_NE(ohne, nullptr);
    ohne->SetzeOrt(CXPunkt(0.0, 0.0));
    feind->SetzeOrt(CXPunkt(0.0, 50.0));
    // With no firing solution the aim is the straight bearing, pi/2 toward an enemy at (0, 50);
    // with scatter, draws 100 and 0 shift it by +pi/2000 and -pi/2000.
    EXPECT_NEAR(CXAreaMbl::BerechneFeuerWinkel(ohne, feind, false), gdPiHalbe, 1e-12);
    a.dienste.Ziehungen({100.0});
    EXPECT_NEAR(CXAreaMbl::BerechneFeuerWinkel(ohne, feind, true), gdPiHalbe + gdPi / 2000.0, 1e-12);
    a.dienste.Ziehungen({0.0});
    EXPECT_NEAR(CXAreaMbl::BerechneFeuerWinkel(ohne, feind, true), gdPiHalbe - gdPi / 2000.0, 1e-12);
}

TEST_F(CXAreaMblFeuerTest, UnloadingReturnsOnlyArmedCannonsOfTheNumber)
{
    CXAreaMblWaffen* b = turm->pWaffen;
    // Two cannons with number 2 are added after the turret's own cannon, which keeps number 1.
    b->BaueWaffe(0.0, 1, 2, CXPunkt(0.0, 0.0), 0.0, 12.0, 2.0, 1.0);
    b->BaueWaffe(0.0, 1, 2, CXPunkt(0.0, 0.0), 0.0, 12.0, 2.0, 1.0);
    CXWaffeKK* scharf = *std::next(b->lWaffen.begin(), 1);
    CXWaffeKK* ungespannt = b->lWaffen.back();
    for (CXWaffeKK* w : b->lWaffen)
    {
        w->dGeladen = 3.0;
        w->dVorrat = 10.0;
        w->bGeladen = 1;
    }
    ungespannt->bGeladen = 0;
    turm->EntladeWaffen(2);
    EXPECT_DOUBLE_EQ(scharf->dGeladen, 0.0);
    // Unloading moves the loaded 3 back into the stock, 10 + 3 = 13, and disarms the cannon; the
    // unarmed cannon and the cannon with number 1 keep their 3 loaded.
    EXPECT_DOUBLE_EQ(scharf->dVorrat, 13.0);
    EXPECT_EQ(scharf->bGeladen, 0);
    EXPECT_DOUBLE_EQ(ungespannt->dGeladen, 3.0);
    EXPECT_DOUBLE_EQ(b->lWaffen.front()->dGeladen, 3.0);
}
