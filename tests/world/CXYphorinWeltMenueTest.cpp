// The world's services for the game shell: level group folders and names,
// the menus' pause and pointer handling, and the player name checked at the
// high-score service.

#include "foundation/CXInfo.h"
#include "profile/CXSpieler.h"
#include "profile/HighScoreProtokoll.h"
#include "support/MenueWelt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
TEST(CXYphorinWeltMenueTest, GroupFoldersAndNames)
{
    CXYphorinWelt welt(nullptr);
    EXPECT_EQ(welt.GibGruppenOrdner(), "");
    welt.lGruppe = 2;
    EXPECT_EQ(welt.GibGruppenOrdner(), "Grp2/");
    EXPECT_EQ(welt.GibGruppenName(-1), "Demo");
    // Any other group is named by the current group's folder.
    EXPECT_EQ(welt.GibGruppenName(7), "Grp2/");
    // Without a language table the keys give their empty default.
    EXPECT_EQ(welt.GibGruppenName(1), "");
}

TEST(CXYphorinWeltMenueTest, ShowingAndHidingKeepsThePauseAndPointerOfBefore)
{
    struct Fall
    {
        std::uint8_t pause;
        std::int32_t schritte;
        std::uint8_t pauseDanach;
    } const faelle[] = {{0, 0, 0}, {1, 0, 1}, {1, 5, 0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << int(f.pause) << "/" << f.schritte);
        MenueWelt m;
        m.welt.bPause = f.pause;
        m.welt.lSchritte = f.schritte;
        m.welt.bMausZeigerSichtbar = 0;
        m.welt.ZeigeOptionenMenue(true);
        EXPECT_EQ(m.welt.lWeltModus, CXYphorinWelt::klModusOptionen);
        EXPECT_EQ(m.welt.bPause, 1);
        EXPECT_EQ(m.welt.bMausZeigerSichtbar, 1);
        EXPECT_EQ(m.befehle->GibMaus()->bZeigerSichtbar, 1);
        m.welt.pOptionenMenue->bFarbSeite = 1;
        m.welt.ZeigeOptionenMenue(false);
        EXPECT_EQ(m.welt.bPause, f.pauseDanach);
        EXPECT_EQ(m.welt.lWeltModus, CXYphorinWelt::klModusSpiel);
        EXPECT_EQ(m.welt.bMausZeigerSichtbar, 0);
        EXPECT_EQ(m.befehle->GibMaus()->bZeigerSichtbar, 0);
        EXPECT_EQ(m.welt.pOptionenMenue->bFarbSeite, 0) << "closing leaves the palette page";
    }
}

// A world whose name check answers from a set of taken names.
class NamensWelt : public CXYphorinWelt
{
public:
    NamensWelt() : CXYphorinWelt(nullptr) {}
    bool IstSpielerNameVergeben(const CXString& sName, const CXString&) override
    {
        anfragen.push_back(sName.Std());
        return vergeben.count(sName.Std()) > 0;
    }
    std::set<std::string> vergeben;
    std::vector<std::string> anfragen;
};

struct SpielerNameTest : ::testing::Test
{
    HighScoreDienst alt = gHighScoreDienst;
    NamensWelt welt;

    SpielerNameTest()
    {
        // A service address that refuses at once: the profile's fetch of its
        // best values fails quickly.
        gHighScoreDienst.sHost = "127.0.0.1";
        gHighScoreDienst.nPort = 1;
        gHighScoreDienst.dFristSekunden = 1.0;
        welt.pInfo = new CXInfo(&welt);
        welt.pSpieler = new CXSpieler();
        welt.pSpieler->bOnline = 1;
        welt.pSpieler->sSpielerName = "Alt";
    }
    ~SpielerNameTest() override { gHighScoreDienst = alt; }
};

TEST_F(SpielerNameTest, ATakenNameGetsTheFirstFreeNumber)
{
    welt.vergeben = {"Jo", "Jo1", "Jo2"};
    welt.pSpieler->lBonus = 77;
    welt.SetzeSpielerName("Jo");
    EXPECT_EQ(welt.sSpielerName, "Jo3");
    EXPECT_EQ(welt.pSpieler->sSpielerName, "Jo3");
    EXPECT_EQ(welt.pSpieler->lBonus, 0) << "a new name starts new scores";
    EXPECT_EQ(welt.anfragen, (std::vector<std::string>{"Jo", "Jo1", "Jo2", "Jo3"}));
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Hinweis: <Spielername(Jo)> wird schon benutzt.");
}

TEST_F(SpielerNameTest, TheNumberingIsBounded)
{
    for (int k = 0; k <= 1000; ++k)
        welt.vergeben.insert(k == 0 ? "Jo" : "Jo" + std::to_string(k));
    welt.SetzeSpielerName("Jo");
    EXPECT_LE(welt.anfragen.size(), 21u);
    EXPECT_EQ(welt.sSpielerName.Left(2), "Jo");
}

TEST_F(SpielerNameTest, TheSameNameKeepsTheScoresAndNoServiceMeansNoRequest)
{
    welt.pSpieler->lBonus = 77;
    welt.SetzeSpielerName("Alt");
    EXPECT_EQ(welt.pSpieler->lBonus, 77);

    gHighScoreDienst.sHost.clear();
    welt.anfragen.clear();
    welt.vergeben = {"Neu"};
    welt.SetzeSpielerName("Neu");
    EXPECT_TRUE(welt.anfragen.empty());
    EXPECT_EQ(welt.sSpielerName, "Neu");
}

} // namespace
