#include "world/store/CXLevelFertig.h"

#include "foundation/CXInfo.h"
#include "graphics/CXSfmlWindow.h"
#include "profile/RechnerKennung.h"
#include "profile/CXSpieler.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace
{
struct CXLevelFertigTest : ::testing::Test
{
    std::unique_ptr<CXYphorinWelt> welt;
    CXLevelFertig* liste = nullptr;

    void SetUp() override
    {
        welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(800, 600));
        welt->pInfo->LoescheMeldungen();
        welt->bPause = 0;
        welt->lRestZeit = 100;
        liste = welt->pAktivesFeld->pLevelFertig;
        ASSERT_NE(liste, nullptr);
    }
};
}

TEST_F(CXLevelFertigTest, NothingEndsARunningDemoLevel)
{
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->bFertig, 0);
}

TEST_F(CXLevelFertigTest, WithoutPlayerNothingIsChecked)
{
    delete welt->pSpieler;
    welt->pSpieler = nullptr;
    liste->lErzwungen = -1;
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->bFertig, 0);
}

TEST_F(CXLevelFertigTest, DemoLevelCountsDownBeforeItEnds)
{
    welt->lRestZeit = 3;
    liste->bSperre[31] = 1;
    liste->FuegeBedingungHinzu(31);
    // Ended: countdown min(R + 1, 75) = 4, then 3 more unpaused checks.
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->bFertig, 1);
    EXPECT_EQ(liste->bGewonnen, 1);
    EXPECT_EQ(liste->lEndeZaehler, 4);
    EXPECT_FALSE(liste->PruefeFertig(true)); // paused: stands still
    EXPECT_EQ(liste->lEndeZaehler, 4);
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_TRUE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->lEndeZaehler, 0);
}

TEST_F(CXLevelFertigTest, GameLevelWithoutTimeIsLostWithMessages)
{
    welt->lLevel = 3;
    welt->lRestZeit = 0;
    welt->pSpieler->dLevelPunkte = 0.0;
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->bFertig, 1);
    EXPECT_EQ(liste->bGewonnen, 0);
    EXPECT_EQ(liste->lEndeZaehler, 75);
    EXPECT_EQ(welt->bEndeBild, 1);
    EXPECT_EQ(welt->pInfo->lstMeldungen.size(), 6u);
    EXPECT_EQ(welt->pSpieler->lLevelsBeendet, 1);
    EXPECT_EQ(welt->pSpieler->lLevelsGewonnen, 0);
    EXPECT_EQ(welt->pAktivesFeld->sLevelEndeText, "Ende_YphorinLevel.png|200,200,200,60,192,192,192");
    for (int i = 0; i < 73; ++i)
        ASSERT_FALSE(liste->PruefeFertig(false)) << i;
    EXPECT_TRUE(liste->PruefeFertig(false));
    // The countdown stays at 1: later checks of the same list say no.
    EXPECT_FALSE(liste->PruefeFertig(false));
}

TEST_F(CXLevelFertigTest, Command15CutsTheEndCountdownTo25AndIsConsumed)
{
    ASSERT_NE(welt->pBefehle, nullptr);
    welt->lLevel = 3;
    welt->pSpieler->dLevelPunkte = 10.0;
    liste->lErzwungen = 1;
    EXPECT_FALSE(liste->PruefeFertig(false));
    ASSERT_EQ(liste->lEndeZaehler, 75);
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->lEndeZaehler, 74);

    // While paused the command stays pending and the countdown stands.
    welt->pBefehle->SetzeZustand(15, 2);
    EXPECT_FALSE(liste->PruefeFertig(true));
    EXPECT_EQ(liste->lEndeZaehler, 74);
    EXPECT_EQ(welt->pBefehle->GibZustand(15), 2);

    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->lEndeZaehler, 25);
    EXPECT_EQ(welt->pBefehle->GibZustand(15), 0);
    for (int i = 0; i < 23; ++i)
        ASSERT_FALSE(liste->PruefeFertig(false)) << i;
    EXPECT_TRUE(liste->PruefeFertig(false));

    // Below 25 the command does not lengthen the countdown.
    liste->SetzeZurueck();
    liste->lErzwungen = 1;
    liste->PruefeFertig(false);
    liste->lEndeZaehler = 10;
    welt->pBefehle->SetzeZustand(15, 1);
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->lEndeZaehler, 9);
    EXPECT_EQ(welt->pBefehle->GibZustand(15), 0);
}

TEST_F(CXLevelFertigTest, ForcedEndTakesTheStoreSuccessFlag)
{
    welt->lLevel = 2;
    welt->pSpieler->dLevelPunkte = 10.0;
    auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->pObjekte, nullptr);
    for (std::uint8_t flag : {std::uint8_t{1}, std::uint8_t{0}})
    {
        liste->SetzeZurueck();
        area->pObjekte->bEreignis[4] = flag;
        liste->lErzwungen = 1;
        EXPECT_FALSE(liste->PruefeFertig(false));
        EXPECT_EQ(liste->bFertig, 1);
        EXPECT_EQ(liste->bGewonnen, flag);
    }
    // A negative forced result is a loss whatever the flag says.
    liste->SetzeZurueck();
    area->pObjekte->bEreignis[4] = 1;
    liste->lErzwungen = -1;
    liste->PruefeFertig(false);
    EXPECT_EQ(liste->bGewonnen, 0);
}

TEST_F(CXLevelFertigTest, ResetGivesANewList)
{
    liste->lErzwungen = -1;
    liste->bSperre[5] = 1;
    liste->lEndeZaehler = 1;
    liste->bFertig = 1;
    liste->FuegeBedingungHinzu(4);
    liste->SetzeZurueck();
    EXPECT_EQ(liste->lErzwungen, 0);
    EXPECT_EQ(liste->bSperre[5], 0);
    EXPECT_EQ(liste->lEndeZaehler, 0);
    EXPECT_EQ(liste->bFertig, 0);
    ASSERT_NE(liste->pBedingungen, nullptr);
    EXPECT_TRUE(liste->pBedingungen->empty());
    EXPECT_EQ(liste->pBesitzer, welt->pAktivesFeld);
}

TEST_F(CXLevelFertigTest, ClearingTheAnswerFlagSetsLatch31)
{
    welt->pSpieler->SetzeAntwortFlag(true);
    EXPECT_EQ(liste->bSperre[31], 0);
    welt->pSpieler->SetzeAntwortFlag(false);
    EXPECT_EQ(liste->bSperre[31], 1);
}

TEST(RechnerKennung, DiskSerialFromBlockFolder)
{
    TempOrdner block(false, "yp_block");
    const std::string wurzel = block.Pfad();
    ASSERT_FALSE(wurzel.empty());
    EXPECT_EQ(LiesFestplattenKennungAus(wurzel.c_str()), 0);
    auto schreibe = [&](const std::string& geraet, const std::string& serie)
    {
        const std::string ordner = wurzel + "/" + geraet;
        mkdir(ordner.c_str(), 0755);
        mkdir((ordner + "/device").c_str(), 0755);
        std::ofstream(ordner + "/device/serial") << serie;
    };
    schreibe("loop0", "LOOP");
    EXPECT_EQ(LiesFestplattenKennungAus(wurzel.c_str()), 0);
    schreibe("sdb", "ZZZ\n");
    schreibe("sda", "  ");
    // sda has only blanks: the next disk in name order is taken.
    EXPECT_EQ(LiesFestplattenKennungAus(wurzel.c_str()), FalteSeriennummer("ZZZ", 3));
    EXPECT_NE(FalteSeriennummer("ZZZ", 3), 0);
    EXPECT_EQ(LiesFestplattenKennungAus("/nicht/vorhanden"), 0);
    EXPECT_EQ(LiesLaufwerksSeriennummer("c:/"), 0);
}
