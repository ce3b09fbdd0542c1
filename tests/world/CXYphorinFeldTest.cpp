#include "world/field/CXYphorinArea.h"
#include "world/field/CXYphorinFeld.h"

#include "foundation/CXBinOStream.h"
#include "graphics/CXSfmlWindow.h"
#include "world/input/CXBefehle.h"
#include "world/input/CXMausImSpiel.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// A field of 1000 x 800 units on a 1000 x 800 pixel screen at scale 1,
// connected to a world that only provides the frame period.
struct FeldFixture : ::testing::Test
{
    CXYphorinWelt welt{nullptr};
    std::unique_ptr<CXYphorinFeld> feld;

    void SetUp() override
    {
        welt.dTakt = 40.0;
        const CXPunkt null(0.0, 0.0), groesse(1000.0, 800.0);
        feld = std::make_unique<CXYphorinFeld>(&welt, 1, 1.0, null, groesse, null, groesse, CXString());
    }
};
}

TEST_F(FeldFixture, ConstructionFitsTheView)
{
    EXPECT_EQ(feld->dPassMassstab, 1.0);
    EXPECT_EQ(feld->dMassstab, 1.0);
    EXPECT_EQ(feld->pkFeldMitte.dX, 500.0);
    EXPECT_EQ(feld->pkFeldMitte.dY, 400.0);
    EXPECT_EQ(feld->pkAnsichtGroesse.dX, 1000.0);
    EXPECT_EQ(feld->pkAnsichtOrg.dY, 0.0);
    ASSERT_NE(feld->pLevelFertig, nullptr);
    EXPECT_EQ(feld->pLevelFertig->pBesitzer, feld.get());
    EXPECT_DOUBLE_EQ(feld->dFeldDiagonale, std::hypot(1000.0, 800.0));
}

TEST_F(FeldFixture, ScreenAndFieldConversionsAreInverse)
{
    feld->pkBildOrg.SetzeXY(16.0, 24.0);
    feld->Zoome(2.0);
    feld->ZentriereAnsicht(CXPunkt(300.0, 300.0), 0);
    ASSERT_EQ(feld->dMassstab, 2.0);
    CXPunkt p(350.0, 260.0);
    p.dRadius = 5.0;
    feld->FeldZuBildschirm(p);
    EXPECT_DOUBLE_EQ(p.dX, (350.0 - feld->pkAnsichtOrg.dX) * 2.0 + 16.0);
    EXPECT_DOUBLE_EQ(p.dY, (260.0 - feld->pkAnsichtOrg.dY) * 2.0 + 24.0);
    EXPECT_EQ(p.dRadius, 10.0);
    EXPECT_EQ(p.lX, static_cast<int>(std::lround(p.dX)));
    feld->BildschirmZuFeld(p);
    EXPECT_DOUBLE_EQ(p.dX, 350.0);
    EXPECT_DOUBLE_EQ(p.dY, 260.0);
    EXPECT_EQ(p.dRadius, 10.0); // the radius is not converted back

    const CXPunkt q = feld->BildschirmZuFeldPunkt(feld->FeldZuBildschirmPunkt(CXPkt(-20.0, 900.0)));
    EXPECT_DOUBLE_EQ(q.dX, -20.0);
    EXPECT_DOUBLE_EQ(q.dY, 900.0);
}

TEST_F(FeldFixture, MembershipTests)
{
    EXPECT_TRUE(feld->IstImFeld(CXPkt(1000.0, 800.0)));
    EXPECT_FALSE(feld->IstImFeldMitRand(CXPkt(1000.0, 400.0), 0.0));
    EXPECT_TRUE(feld->IstImFeldMitRand(CXPkt(1000.0, 400.0), 0.5));
    EXPECT_FALSE(feld->IstImFeld(CXPkt(-0.001, 0.0)));
    EXPECT_TRUE(feld->IstNaheAnsicht(CXPkt(-239.0, 1039.0)));
    EXPECT_FALSE(feld->IstNaheAnsicht(CXPkt(-240.0, 400.0)));
}

TEST_F(FeldFixture, ZoomLimits)
{
    feld->Zoome(100.0);
    EXPECT_EQ(feld->dMassstab, 40.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtGroesse.dX, 25.0);
    // The fit scale wins over the lower limit.
    feld->Zoome(0.0001);
    EXPECT_EQ(feld->dMassstab, 1.0);
    EXPECT_EQ(feld->pkAnsichtOrg.dX, 0.0);
    EXPECT_EQ(feld->pkAnsichtOrg.dY, 0.0);
    // The view stays inside the field.
    feld->Zoome(4.0);
    feld->ZentriereAnsicht(CXPunkt(990.0, 10.0), 0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtOrg.dX, 750.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtOrg.dY, 0.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dX, 875.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dY, 100.0);
}

TEST_F(FeldFixture, FreeScrollingKeepsOnlyTheAspect)
{
    feld->bFreiScrollen = 1;
    feld->pkAnsichtGroesse.SetzeXY(500.0, 100.0);
    feld->pkAnsichtOrg.SetzeXY(-900.0, -900.0);
    EXPECT_EQ(feld->BegrenzeAnsicht(), 1);
    EXPECT_EQ(feld->pkAnsichtGroesse.dY, 400.0);
    EXPECT_EQ(feld->pkAnsichtOrg.dX, -900.0);
}

TEST_F(FeldFixture, ShowAreaIgnoresEmptySizes)
{
    feld->Zoome(2.0);
    const double vorher = feld->dMassstab;
    feld->ZeigeBereich(0.0, 100.0, 10.0, 10.0);
    EXPECT_EQ(feld->dMassstab, vorher);
    feld->ZeigeBereich(250.0, 200.0, 500.0, 400.0);
    EXPECT_EQ(feld->dMassstab, 4.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dX, 500.0);
    feld->ZeigeGanzesFeld(nullptr);
    EXPECT_EQ(feld->dMassstab, 1.0);
}

TEST_F(FeldFixture, ObjectIdsAreReusedLastInFirstOut)
{
    EXPECT_EQ(feld->NeueObjektId(), 655606u);
    EXPECT_EQ(feld->NeueObjektId(), 655607u);
    feld->GibIdFrei(655606u);
    feld->GibIdFrei(655607u);
    feld->GibIdFrei(655607u);
    EXPECT_EQ(feld->vFreieIds.size(), 2u);
    EXPECT_EQ(feld->NeueObjektId(), 655607u);
    EXPECT_EQ(feld->NeueObjektId(), 655606u);
    EXPECT_EQ(feld->NeueObjektId(), 655608u);
    feld->ulIdZaehler = 4294967293u;
    EXPECT_EQ(feld->NeueObjektId(), 4294967294u);
    EXPECT_EQ(feld->NeueObjektId(), 655605u);

    EXPECT_EQ(feld->NeueSchlichteId(), 256u);
    feld->ulSchlichteZaehler = 655349u;
    EXPECT_EQ(feld->NeueSchlichteId(), 255u);
    EXPECT_EQ(feld->ulLetzteSchlichteId, 255u);
}

TEST_F(FeldFixture, LoadMeter)
{
    struct Fall
    {
        int leerlauf;
        double verhaeltnis;
        double detail;
    } const faelle[] = {{40, 1.0, 1.0},
                        {20, std::sqrt(0.5), std::sqrt(0.5)},
                        {5, std::sqrt(0.125), 0.5},
                        {-3, 0.0, 0.5},
                        {38, std::sqrt(0.95), 1.0}};
    for (const Fall& f : faelle)
    {
        feld->MesseLast(f.leerlauf);
        EXPECT_DOUBLE_EQ(feld->dBildVerhaeltnis, f.verhaeltnis) << f.leerlauf;
        EXPECT_DOUBLE_EQ(feld->dDetail, f.detail) << f.leerlauf;
        EXPECT_EQ(feld->lLetzterLeerlauf, f.leerlauf);
    }
}

TEST_F(FeldFixture, LoadMeterAveragesEveryTwentyFiveFrames)
{
    welt.lBildZaehler = 1;
    for (int i = 0; i < 24; ++i)
        feld->MesseLast(10); // ratio 0.5
    EXPECT_EQ(feld->dMittelVerhaeltnis, 1.0);
    welt.lBildZaehler = 25;
    feld->MesseLast(10);
    EXPECT_DOUBLE_EQ(feld->dMittelVerhaeltnis, 0.5);
    EXPECT_DOUBLE_EQ(feld->dMinMittel, 0.5);
    EXPECT_EQ(feld->dVerhaeltnisSumme, 0.0);
    // Without a frame period the ratio is 0 and the detail 0.5.
    welt.dTakt = 0.0;
    feld->MesseLast(40);
    EXPECT_EQ(feld->dBildVerhaeltnis, 0.0);
    EXPECT_EQ(feld->dDetail, 0.5);
}

TEST_F(FeldFixture, ConditionTextBuildsTheListBackToFront)
{
    delete feld->pLevelFertig;
    feld->pLevelFertig = nullptr;
    feld->ErzeugeLevelFertig(" 1 , 19:3, 54, 7, 59, 43");
    ASSERT_NE(feld->pLevelFertig, nullptr);
    std::vector<std::pair<int, int>> arten;
    for (const CXLvlFtg* b : *feld->pLevelFertig->pBedingungen)
        arten.emplace_back(b->lArt, b->lWert);
    const std::vector<std::pair<int, int>> erwartet = {{39, 0}, {6, 0}, {54, 0}, {19, 3}, {1, 0}};
    EXPECT_EQ(arten, erwartet);
    EXPECT_EQ(feld->pLevelFertig->lFuellZiel1, 100);
}

TEST_F(FeldFixture, ArchiveRecordRoundTrip)
{
    feld->Zoome(3.0);
    feld->NeueObjektId();
    feld->sLevelEndeText = "Ende";
    feld->bFrieden = 0;
    feld->pLevelFertig->FuegeBedingungHinzu(19, 4);
    CXMemoryS aus;
    feld->Schreibe(aus);

    CXYphorinFeld kopie;
    CXMemoryL ein(aus.Bytes());
    kopie.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(kopie.dMassstab, 3.0);
    EXPECT_EQ(kopie.ulIdZaehler, 655606u);
    EXPECT_EQ(kopie.sLevelEndeText, "Ende");
    EXPECT_EQ(kopie.bFrieden, 0);
    EXPECT_EQ(kopie.pkAnsichtOrg.dX, feld->pkAnsichtOrg.dX);
    ASSERT_NE(kopie.pLevelFertig, nullptr);
    ASSERT_EQ(kopie.pLevelFertig->pBedingungen->size(), 1u);
    EXPECT_EQ(kopie.pLevelFertig->pBedingungen->front()->lWert, 4);
    EXPECT_EQ(kopie.pLevelFertig->pBesitzer, &kopie);
}

TEST(CXYphorinArea, ScalingTheFieldKeepsItsCentre)
{
    CXYphorinArea area;
    area.pkBildGroesse.SetzeXY(1000.0, 800.0);
    area.SetzeGroesse(CXPunkt(1000.0, 800.0));
    EXPECT_EQ(area.SkaliereFeld(1.0000005), 0);
    EXPECT_EQ(area.SkaliereFeld(0.0), 0);
    EXPECT_EQ(area.SkaliereFeld(-2.0), 0);
    EXPECT_EQ(area.pkFeldGroesse.dX, 1000.0);
    EXPECT_EQ(area.VerdoppleFeld(), 1);
    EXPECT_EQ(area.pkFeldOrg.dX, -500.0);
    EXPECT_EQ(area.pkFeldOrg.dY, -400.0);
    EXPECT_EQ(area.pkFeldGroesse.dX, 2000.0);
    EXPECT_EQ(area.pkFeldGroesse.dY, 1600.0);
    EXPECT_EQ(area.pkFeldMitte.dX, 500.0);
    EXPECT_EQ(area.pkFeldMitte.dY, 400.0);
    EXPECT_EQ(area.dPassMassstab, 0.5);
    EXPECT_EQ(area.SkaliereFeld(1e308), 0);
}

TEST(CXYphorinArea, DefaultsAndSpeedBands)
{
    CXYphorinArea area;
    EXPECT_EQ(area.sRandBedingung, "Abprallen");
    EXPECT_DOUBLE_EQ(area.dMaxTempo, 299.9999997);
    EXPECT_EQ(area.dCQuadrat, 90000.0);
    EXPECT_DOUBLE_EQ(area.dT3, 3.3);
    EXPECT_DOUBLE_EQ(area.d0059C, 17.7);
    EXPECT_DOUBLE_EQ(area.dSchnell, 7.5);
    EXPECT_EQ(area.ProzentVonC(150.0), 50.0);
    const char* namen[] = {"Exodus", "Abprallen", "Durchgang::OhneObjektVaria", "Abprallen",
                           "Durchgang::MitObjektVaria", "Unendlich", "Unendlich"};
    for (int m = 0; m <= 6; ++m)
    {
        area.lRandModus = m;
        area.SetzeRandBedingungText();
        EXPECT_EQ(area.sRandBedingung, namen[m]) << m;
    }
}

TEST(CXYphorinArea, SpeedLimitLowersTheFastSpeeds)
{
    CXYphorinWelt welt(nullptr);
    const CXPunkt null(0.0, 0.0), groesse(100.0, 100.0);
    for (auto [grenze, schnell, schnell2] : {std::tuple{5.0, 5.0, 22.5}, std::tuple{1.0, 1.0, 10.0}})
    {
        CXYphorinArea area(&welt, 0, 1, 1, 1.0, null, groesse, null, groesse, CXString(), 0, 0, 0, grenze);
        EXPECT_EQ(area.dSchnell, schnell);
        EXPECT_EQ(area.dSchnell2, schnell2);
        EXPECT_NE(area.pObjekte, nullptr);
    }
}

TEST(CXYphorinFeldMaus, ZoomAtTheMousePoint)
{
    CXYphorinWelt welt(new CXSfmlWindow(1000, 800));
    CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    ASSERT_NE(welt.pBefehle, nullptr);
    feld->SetzeAnsichtZurueck();
    CXMausImSpiel* maus = welt.pBefehle->GibMaus();
    maus->bUeberUebersicht = 0;
    // At the fit scale the view cannot move: centring first, then zooming,
    // keeps the field centre.
    maus->pkFeld.SetzeXY(600.0, 300.0);
    feld->ZoomeAmMauspunkt(2.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dX, 500.0);
    EXPECT_EQ(feld->ZoomeAmMauspunkt(4.0), 1);
    EXPECT_EQ(feld->dMassstab, 4.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dX, 600.0);
    EXPECT_DOUBLE_EQ(feld->pkAnsichtMitte.dY, 300.0);
}
