// Compounds of coupled bodies: rigid carrying, centre of mass, mass totals,
// condition sharing and the ways a compound breaks up.

#include "physics/CXKoppelung.h"

#include "foundation/Mathe.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "support/KoerperArea.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

class CXKoppelungTest : public ::testing::Test
{
protected:
    CXKoppelungTest() { a->bRelativitaet = 0; }

    // The fixture's vector owns every body; the returned raw pointer stays valid for the test's
    // lifetime.
    CXMobile* Koerper(double x, double y, double masse)
    {
        auto k =
            std::make_unique<CXMobile>(a.Zeiger(), CXMobGeo::klArtGrv, CXString("ASTEROID.NORMAL"), 1.0, 400, 1003, 1);
        k->ErzeugeGravImp();
        k->lTyp = 0;
        k->SetzeRadius(5.0);
        k->SetzeMasse(masse);
        k->SetzeOrt(CXPunkt(x, y));
        k->BerechneRelativitaet(0.0);
        koerper.push_back(std::move(k));
        return koerper.back().get();
    }

    KoerperArea a;
    std::vector<std::unique_ptr<CXMobile>> koerper;
};

TEST_F(CXKoppelungTest, TurningCompoundKeepsItsMemberDistances)
{
    CXMobile* herr = Koerper(500.0, 400.0, 10.0);
    CXMobile* g1 = Koerper(540.0, 400.0, 2.0);
    CXMobile* g2 = Koerper(500.0, 460.0, 3.0);
    herr->KoppleAn(g1, 1, 0, 1, 0, 0, 1.0);
    herr->KoppleAn(g2, 1, 0, 1, 0, 0, 1.0);
    ASSERT_EQ(herr->pKoppelung->Anzahl(), 3);
    herr->dDrehDx = 0.05;
    herr->SetzeRichtung(0.3);
    herr->SetzeGeschwindigkeit(0.5);
    const double d1 = herr->Ort().Abstand(g1->Ort()), d2 = herr->Ort().Abstand(g2->Ort());
    const double d12 = g1->Ort().Abstand(g2->Ort());
    // Every body, members included, takes 100 steps, and the member distances must stay fixed to
    // within 1e-9.
    for (int i = 0; i < 100; ++i)
        for (auto& k : koerper)
            k->Schritt(0);
    EXPECT_NEAR(herr->Ort().Abstand(g1->Ort()), d1, 1e-9);
    EXPECT_NEAR(herr->Ort().Abstand(g2->Ort()), d2, 1e-9);
    EXPECT_NEAR(g1->Ort().Abstand(g2->Ort()), d12, 1e-9);
    // The compound moved 50 along its heading and turned with the owner.
    EXPECT_NEAR(herr->Ort().dX, 500.0 + 50.0 * std::cos(0.3), 1e-9);
    const double richtung = herr->Ort().RichtungZu(g1->Ort());
    // g1 started straight ahead of the owner at angle 0, so after turning it still lies in the
    // direction of the owner's angle.
    EXPECT_NEAR(WinkelDifferenzPi(richtung, herr->dWinkel), 0.0, 1e-9);
    EXPECT_NE(herr->dWinkel, 0.0);
    // Members take the owner's speed and heading exactly.
    EXPECT_EQ(g1->dGeschwindigkeit, 0.5);
    EXPECT_EQ(g1->dRichtung, 0.3);
}

TEST_F(CXKoppelungTest, CentreOfMassModeCentresAndKeepsEveryBodyInPlace)
{
    CXMobile* herr = Koerper(400.0, 400.0, 3.0);
    CXMobile* glied = Koerper(440.0, 400.0, 1.0);
    glied->dDrehDx = 0.2;
    herr->KoppleAn(glied, 1, 1, 0, 0, 0, 1.0);
    const CXKoppelung* k = herr->pKoppelung;
    // Centre of mass: (3 x 400 + 1 x 440) / 4 = 410. The bodies keep their places (400 and 440).
    EXPECT_DOUBLE_EQ(k->pkZentrum.dX, 410.0);
    EXPECT_DOUBLE_EQ(k->pkZentrum.dY, 400.0);
    EXPECT_DOUBLE_EQ(herr->Ort().dX, 400.0);
    EXPECT_DOUBLE_EQ(glied->Ort().dX, 440.0);
    // Distance from the centre to the member, 30, plus its radius 5.
    EXPECT_DOUBLE_EQ(k->dKoppelRadius, 35.0);
    // L = 0.5 x 1 x 25 x 0.2; W = 2 L / (M R^2).
    EXPECT_NEAR(herr->dDrehDx, 2.0 * 2.5 / (4.0 * 35.0 * 35.0), 1e-15);
    EXPECT_DOUBLE_EQ(k->dKoppelMasse, 4.0);
    EXPECT_EQ(herr->SchwerpunktOrt().dX, 410.0);
    EXPECT_EQ(glied->SchwerpunktOrt().dX, 410.0);
}

TEST_F(CXKoppelungTest, MasslessCompoundKeepsItsCentre)
{
    CXMobile* herr = Koerper(400.0, 400.0, 0.0);
    CXMobile* glied = Koerper(440.0, 400.0, 0.0);
    herr->KoppleAn(glied, 1, 1, 0, 0, 0, 1.0);
    // Total mass 0 leaves the centre at the owner's place and the spin at 0.
    EXPECT_DOUBLE_EQ(herr->pKoppelung->pkZentrum.dX, 400.0);
    EXPECT_EQ(herr->dDrehDx, 0.0);
    EXPECT_DOUBLE_EQ(glied->Ort().dX, 440.0);
}

TEST_F(CXKoppelungTest, AddingAMemberTwiceOnlyChangesTheTractorFlag)
{
    CXMobile* herr = Koerper(400.0, 400.0, 3.0);
    CXMobile* glied = Koerper(440.0, 400.0, 1.0);
    herr->KoppleAn(glied, 0, 0, 0, 0, 0, 1.0);
    // Adding the existing member again keeps the count at 2, sets only bTraktor, leaves
    // bSchwerpunkt at 0 and ignores the distance 99, so the member does not move.
    herr->pKoppelung->FuegeHinzu(glied, 1.0, 99.0, 0.0, 1, 1, 1, 1, 1);
    EXPECT_EQ(herr->pKoppelung->Anzahl(), 2);
    EXPECT_EQ(herr->pKoppelung->bTraktor, 1);
    EXPECT_EQ(herr->pKoppelung->bSchwerpunkt, 0);
    EXPECT_DOUBLE_EQ(glied->Ort().dX, 440.0);
}

TEST_F(CXKoppelungTest, MemberAddedWithoutAPlaceStaysWhereItIs)
{
    CXMobile* herr = Koerper(400.0, 400.0, 3.0);
    CXMobile* glied = Koerper(430.0, 440.0, 1.0);
    herr->dWinkel = 1.0;
    herr->ErzeugeKoppelung();
    herr->pKoppelung->FuegeHinzu(glied);
    // Without a place the member stays at (430, 440) despite the owner's angle 1.0.
    EXPECT_NEAR(glied->Ort().dX, 430.0, 1e-9);
    EXPECT_NEAR(glied->Ort().dY, 440.0, 1e-9);
    EXPECT_EQ(glied->pKoppelHerr, herr);
    herr->SetzeRichtung(0.0);
    herr->SetzeGeschwindigkeit(2.0);
    herr->Schritt(0);
    // One owner step at speed 2, heading 0, carries the member from 430 to 432.
    EXPECT_NEAR(glied->Ort().dX, 432.0, 1e-9);
}

TEST_F(CXKoppelungTest, MassTotalsAndSharedCondition)
{
    CXMobile* herr = Koerper(400.0, 400.0, 3.0);
    CXMobile* glied = Koerper(440.0, 400.0, 1.0);
    herr->KoppleAn(glied, 0, 0, 0, 0, 0, 1.0);
    herr->SetzeZustand(1.0);
    glied->SetzeZustand(0.2);
    glied->SetzeMasse(5.0);
    // After the member's mass changes, BerechneMasse must run for the total to read 3 + 5 = 8.
    herr->pKoppelung->BerechneMasse();
    EXPECT_DOUBLE_EQ(herr->pKoppelung->dKoppelMasse, 8.0);
    herr->pKoppelung->VerteileZustand();
    // Mass-weighted condition (3 x 1.0 + 5 x 0.2) / 8 = 0.5, given to both members.
    EXPECT_DOUBLE_EQ(herr->Zustand(), (3.0 + 5.0 * 0.2) / 8.0);
    EXPECT_DOUBLE_EQ(glied->Zustand(), herr->Zustand());
}

TEST_F(CXKoppelungTest, ScatteringPushesEveryMemberOutWithinTheSpeedBand)
{
    CXMobile* herr = Koerper(400.0, 400.0, 3.0);
    CXMobile* g1 = Koerper(430.0, 400.0, 1.0);
    CXMobile* g2 = Koerper(400.0, 360.0, 1.0);
    herr->KoppleAn(g1, 0, 0, 0, 0, 0, 1.0);
    herr->KoppleAn(g2, 0, 0, 0, 0, 0, 1.0);
    // The queued draws 0 and 100 give the speed factors 0.85 and 1.15 seen below, the two ends of
    // the band.
    a.dienste.Ziehungen({0.0, 100.0});
    herr->pKoppelung->StreueMitglieder(2.0);
    // The compound is gone: the owner stops at speed 0, and the members are uncoupled.
    EXPECT_EQ(herr->pKoppelung, nullptr);
    EXPECT_EQ(g1->bGekoppelt, 0);
    EXPECT_EQ(herr->dGeschwindigkeit, 0.0);
    EXPECT_NEAR(g1->dGeschwindigkeit, 2.0 * 0.85, 1e-12);
    // Each member heads away from the owner (g1 east: 0; g2 at smaller y: 3pi/2) and is moved 15
    // out: 430 to 445 and 360 to 345.
    EXPECT_NEAR(g1->dRichtung, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(g1->Ort().dX, 445.0);
    EXPECT_NEAR(g2->dGeschwindigkeit, 2.0 * 1.15, 1e-12);
    EXPECT_NEAR(g2->dRichtung, gdPiDreiHalbe, 1e-12);
    EXPECT_DOUBLE_EQ(g2->Ort().dY, 345.0);
}

TEST_F(CXKoppelungTest, BlowingApartKicksLightMembersAtMostByTheLimit)
{
    CXMobile* herr = Koerper(400.0, 400.0, 1000.0);
    CXMobile* glied = Koerper(430.0, 400.0, 1e-3);
    herr->KoppleAn(glied, 0, 0, 0, 0, 0, 1.0);
    glied->SetzeRichtung(gdPiHalbe);
    glied->dGeschwindigkeit = 0.1;
    herr->pKoppelung->SprengeAuseinander();
    EXPECT_EQ(herr->pKoppelung, nullptr);
    const double vmax = 0.00275 * a->dC;
    // The radial kick, capped at 0.00275 c, adds at a right angle to the existing 0.1 along pi/2,
    // so the speed is their hypotenuse. The member is also moved 3.75 out, 430 to 433.75.
    EXPECT_NEAR(glied->dGeschwindigkeit, std::hypot(0.1, vmax), 1e-12);
    EXPECT_DOUBLE_EQ(glied->Ort().dX, 433.75);
    EXPECT_EQ(glied->bEinschlagKlang, 1);
}

TEST_F(CXKoppelungTest, BreakUpOnDestructionScrapsEveryMemberShipAndRemovesTheOtherMembers)
{
    // The owner is a body, or a ship that is itself to be scrapped.
    for (const bool schiffHerr : {false, true})
    {
        SCOPED_TRACE(schiffHerr ? "ship owner" : "body owner");
        SchiffArea s;
        s->bRelativitaet = 0;
        auto koerper = [&s](double x, double masse)
        {
            auto k = std::make_unique<CXMobile>(s.Zeiger(), CXMobGeo::klArtGrv, CXString("ASTEROID.NORMAL"), 1.0, 400,
                                                1003, 1);
            k->lTyp = 0;
            k->SetzeRadius(5.0);
            k->SetzeMasse(masse);
            k->SetzeOrt(CXPunkt(x, 100.0));
            return k;
        };
        auto koerperHerr = koerper(100.0, 10.0);
        auto glied = koerper(130.0, 1.0);
        // A moving body of the ship kind without a ship's parts.
        auto bloss = std::make_unique<CXMobile>(s.Zeiger(), CXMobGeo::klArtMbl, CXString("AREAMOBIL"), 1);
        bloss->lTyp = 1001;
        bloss->SetzeOrt(CXPunkt(100.0, 130.0));
        CXAreaMbl* schiff = s.Schiff("AREAMOBIL", 1);
        ASSERT_NE(schiff, nullptr);
        schiff->SetzeOrt(CXPunkt(70.0, 100.0));
        CXAreaMbl* schiffHerrPtr = nullptr;
        CXMobile* herr = koerperHerr.get();
        if (schiffHerr)
        {
            schiffHerrPtr = s.Schiff("AREAMOBIL", 1);
            ASSERT_NE(schiffHerrPtr, nullptr);
            herr = schiffHerrPtr;
        }
        herr->KoppleAn(glied.get(), 0, 0, 0, 0, 0, 1.0);
        herr->KoppleAn(bloss.get(), 0, 0, 0, 0, 0, 1.0);
        herr->KoppleAn(schiff, 0, 0, 0, 0, 0, 1.0);
        ASSERT_NE(herr->pKoppelung, nullptr);
        ASSERT_EQ(herr->pKoppelung->Anzahl(), 4);
        // bloss and the ship are destroyed, and the ship is also removed; a ship owner is marked
        // dissolved.
        bloss->bZerstoert = 1;
        schiff->bZerstoert = 1;
        schiff->bEntfernt = 1;
        if (schiffHerrPtr != nullptr)
            schiffHerrPtr->bAufgeloest = 1;
        // Event counter 3 is read before the break-up, to measure how many removals it adds.
        const int entfernt = s.Objekte()->lEreignisZaehler[3];

        herr->pKoppelung->LoeseBeiZerstoerung();
        EXPECT_EQ(herr->pKoppelung, nullptr);
        // The members that are no ships break up at their next step and
        // are counted as removed.
        EXPECT_EQ(glied->bEntfernt, 1);
        // Plain bodies are counted as removed: the member and the body owner give 2, while a ship
        // owner leaves only the member, giving 1.
        EXPECT_EQ(s.Objekte()->lEreignisZaehler[3], entfernt + (schiffHerr ? 1 : 2));
        if (!schiffHerr)
        {
            EXPECT_EQ(koerperHerr->bEntfernt, 1);
        }
        // Every ship comes back to life; the real ones, the owner included,
        // ask to be scrapped.
        EXPECT_TRUE(bloss->IstLebendig());
        EXPECT_EQ(bloss->bGekoppelt, 0);
        for (CXAreaMbl* m : {schiff, schiffHerrPtr})
        {
            if (m == nullptr)
                continue;
            EXPECT_TRUE(m->IstLebendig());
            EXPECT_EQ(m->bEntfernt, 0);
            EXPECT_EQ(m->bGekoppelt, 0);
            EXPECT_EQ(m->bVerschrottAnforderung, 1);
        }
        // The next step turns the ship into scrap.
        const std::size_t koerperVorher = s.Objekte()->lstGrv.size();
        schiff->Schritt(0);
        EXPECT_EQ(schiff->bZerstoert, 1);
        EXPECT_EQ(schiff->bVerschrottAnforderung, 0);
        // The step clears the scrap request, destroys the ship again and adds one entry to the
        // grav list.
        EXPECT_EQ(s.Objekte()->lstGrv.size(), koerperVorher + 1);
    }
}

} // namespace
