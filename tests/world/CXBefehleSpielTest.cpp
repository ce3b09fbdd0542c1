// The game commands by number: a table of command → effect on a small
// world, the order within one dispatch, the commands that stay set, and
// the selection modes' refusal to end the game.

#include "foundation/CXInfo.h"
#include "navigation/CXMarks.h"
#include "support/MenueWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
struct CXBefehleSpielTest : ::testing::Test, MenueWelt
{
    CXBefehleSpielTest() { welt.lWeltModus = CXYphorinWelt::klModusSpiel; }

    // Triggers the commands and runs one dispatch of the game set.
    void Sende(std::initializer_list<int> befehle_)
    {
        for (int n : befehle_)
            befehle->LoeseAus(n);
        befehle->Verteile();
    }
};

TEST_F(CXBefehleSpielTest, SwitchCommandsActOnceAndAreCleared)
{
    struct Fall
    {
        int befehl;
        std::string was;
        std::function<int(MenueWelt&)> lies;
        int vorher, nachher;
    };
    const Fall faelle[] = {
        {212, "texts hidden", [](MenueWelt& m) { return int(m.welt.bAnzeigenAus); }, 0, 1},
        {18, "end picture", [](MenueWelt& m) { return int(m.welt.bEndeBild); }, 0, 1},
        {41, "screenshot request", [](MenueWelt& m) { return int(m.welt.bBildAnforderung); }, 0, 1},
        {37, "save request", [](MenueWelt& m) { return int(m.welt.bSichernAnforderung); }, 0, 1},
        {32, "quit request", [](MenueWelt& m) { return int(m.welt.bEnde); }, 0, 1},
        {73, "byte 13", [](MenueWelt& m) { return int(m.area->bByte13); }, 0, 1},
        {74, "radar", [](MenueWelt& m) { return int(m.area->bRadar); }, 0, 1},
        {213, "radar on", [](MenueWelt& m) { return int(m.area->bRadar); }, 0, 1},
        {39, "timing", [](MenueWelt& m) { return int(m.area->bZeitMessung); }, 0, 1},
        {40, "byte 12", [](MenueWelt& m) { return int(m.area->bByte12); }, 0, 1},
        {68, "grid", [](MenueWelt& m) { return int(m.area->bGitter); }, 0, 1},
        {71, "display cycle", [](MenueWelt& m) { return m.area->lAnzeigeZyklus; }, 0, 0},
        {70, "display cycle", [](MenueWelt& m) { return m.area->lAnzeigeZyklus; }, 0, 1},
        {67, "crosshair colour", [](MenueWelt& m) { return m.area->lFadenkreuzFarbe; }, 0, 1},
        {66, "crosshair colour", [](MenueWelt& m) { return m.area->lFadenkreuzFarbe; }, 0, 0},
        {152, "field display", [](MenueWelt& m) { return int(m.area->IstGravFeldAnzeige()); }, 0, 1},
        {69, "display A and background picture",
         [](MenueWelt& m) { return m.area->bAnzeigeA + 10 * m.welt.pFenster->bHgBildAn; }, 0, 11},
        {72, "display B and foreground picture",
         [](MenueWelt& m) { return m.area->bAnzeigeB + 10 * m.welt.pFenster->bVgBildAn; }, 0, 11},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        MenueWelt m;
        m.welt.lWeltModus = CXYphorinWelt::klModusSpiel;
        ASSERT_EQ(f.lies(m), f.vorher);
        m.befehle->LoeseAus(f.befehl);
        m.befehle->Verteile();
        EXPECT_EQ(f.lies(m), f.nachher);
        EXPECT_EQ(m.befehle->GibZustand(f.befehl), 0);
    }
}

TEST_F(CXBefehleSpielTest, RadarCommandsNeedAGameThatHasNotStarted)
{
    welt.bSpielGestartet = 1;
    Sende({74, 213});
    EXPECT_EQ(area->bRadar, 0);
    EXPECT_EQ(befehle->GibZustand(74), 0);
}

TEST_F(CXBefehleSpielTest, MenusOpenInTheOrderOfTheTable)
{
    Sende({16, 17, 19});
    // Main menu, then options, then start menu: the last one shown rules.
    EXPECT_EQ(welt.pHauptMenue->bOffen, 1);
    EXPECT_EQ(welt.pOptionenMenue->bOffen, 1);
    EXPECT_EQ(welt.pStartMenue->bOffen, 1);
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusStartMenue);
    EXPECT_TRUE(welt.IstPausiert());
}

TEST_F(CXBefehleSpielTest, PauseAndSingleSteps)
{
    // 31 pauses a running world and resumes a paused one.
    Sende({31});
    EXPECT_EQ(welt.bPause, 1);
    welt.lWeltModus = CXYphorinWelt::klModusSpiel;
    Sende({31});
    EXPECT_EQ(welt.bPause, 0);

    // 116 while running: no steps, and 116 stays set until the ageing.
    Sende({116});
    EXPECT_EQ(welt.lSchritte, 0);
    EXPECT_EQ(befehle->GibZustand(116), 1);
    befehle->Altere();
    EXPECT_EQ(befehle->GibZustand(116), 0);

    // Paused idle: 1, 10 or 100 steps.
    for (const auto& [n, schritte] : {std::pair{116, 1}, std::pair{117, 10}, std::pair{118, 100}})
    {
        welt.bPause = 1;
        welt.lSchritte = 0;
        Sende({n});
        EXPECT_EQ(welt.lSchritte, schritte);
        EXPECT_EQ(befehle->GibZustand(n), 0);
    }

    // The level-end countdown keeps 31 from acting and from being cleared.
    welt.bPause = 0;
    welt.lSchritte = 0;
    area->ErzeugeLevelFertig("");
    area->pLevelFertig->lEndeZaehler = 5;
    Sende({31});
    EXPECT_EQ(welt.bPause, 0);
    EXPECT_EQ(befehle->GibZustand(31), 1);
}

TEST_F(CXBefehleSpielTest, ScaleCrosshairCycleReturnsAfterThreeSteps)
{
    area->bMassstabKreuz = area->bMassstabText = area->bInfo = 0;
    const int erwartet[][3] = {{1, 0, 0}, {1, 1, 1}, {0, 0, 0}};
    for (const auto& e : erwartet)
    {
        Sende({65});
        EXPECT_EQ(area->bMassstabKreuz, e[0]);
        EXPECT_EQ(area->bMassstabText, e[1]);
        EXPECT_EQ(area->bInfo, e[2]);
    }
    area->bMassstabKreuz = 0;
    area->bMassstabText = 1;
    area->bInfo = 0;
    Sende({65});
    EXPECT_EQ(area->bMassstabKreuz, 0);
    EXPECT_EQ(area->bMassstabText, 1);
    EXPECT_EQ(area->bInfo, 1);
}

TEST_F(CXBefehleSpielTest, LabelCycleOfTheMarkSettings)
{
    CXMarks* marks = area->pObjekte->GibMarks();
    ASSERT_NE(marks, nullptr);
    area->bMarken = 1;
    // none → 3 → 5 → 4 → none
    const int erwartet[][3] = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 0}};
    for (const auto& e : erwartet)
    {
        Sende({124});
        EXPECT_EQ(marks->Anzeige3(), e[0]);
        EXPECT_EQ(marks->Anzeige4(), e[1]);
        EXPECT_EQ(marks->Anzeige5(), e[2]);
        EXPECT_EQ(welt.lSchritte, 1);
        welt.lSchritte = 0;
    }
    // With the marks byte off the label commands wait.
    area->bMarken = 0;
    Sende({124});
    EXPECT_EQ(marks->Anzeige3(), 0);
}

TEST_F(CXBefehleSpielTest, ZoomInAndOutReturnsToTheScale)
{
    area->Zoome(2.0);
    const double vorher = area->GibMassstab();
    ASSERT_EQ(vorher, 2.0);
    Sende({83});
    EXPECT_NEAR(area->GibMassstab(), vorher / 1.05, 1e-12);
    Sende({87});
    EXPECT_NEAR(area->GibMassstab(), vorher, 1e-12);
    Sende({91});
    EXPECT_EQ(area->GibMassstab(), 1.0);
}

TEST_F(CXBefehleSpielTest, ScrollingStopsAtTheFieldEdgeAndMovesByOneStep)
{
    // The whole field is in view: scrolling left and up moves nothing.
    const double x = area->pkAnsichtOrg.dX, y = area->pkAnsichtOrg.dY;
    Sende({79});
    Sende({82});
    EXPECT_EQ(area->pkAnsichtOrg.dX, x);
    EXPECT_EQ(area->pkAnsichtOrg.dY, y);
    // Zoomed in, right and down move by screen height / (scale × 100).
    area->Zoome(4.0);
    const double x0 = area->pkAnsichtOrg.dX, y0 = area->pkAnsichtOrg.dY;
    const double schritt = kHoehe / (area->GibMassstab() * 100.0);
    Sende({80});
    Sende({81});
    EXPECT_NEAR(area->pkAnsichtOrg.dX - x0, schritt, 1e-9);
    EXPECT_NEAR(area->pkAnsichtOrg.dY - y0, schritt, 1e-9);
}

TEST_F(CXBefehleSpielTest, SelectionModesRefuseTheEndOfTheGame)
{
    const std::pair<int, const char*> modi[] = {
        {8, "Ein Befehl ('PeilMessung') ist aktiv: SpielEnde nicht möglich."},
        {9, "Ein Befehl ('GravitationFlugBahn') ist aktiv: SpielEnde nicht möglich."},
        {10, "Ein Befehl ('HyperSprungZiel') ist aktiv: SpielEnde nicht möglich."},
    };
    for (const auto& [modus, text] : modi)
    {
        SCOPED_TRACE(modus);
        // 14 is left set by the mode before; the ageing would take it back.
        for (CXBefehle::Eintrag& e : befehle->tabBefehle)
            e.lZustand = 0;
        welt.lWeltModus = modus;
        Sende({32});
        EXPECT_EQ(welt.bEnde, 0);
        EXPECT_EQ(befehle->GibZustand(32), 0);
        ASSERT_FALSE(welt.pInfo->lstMeldungen.empty());
        EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), text);
        EXPECT_EQ(welt.lWeltModus, modus);
        // 14 leaves the mode.
        Sende({14});
        EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
    }
}

TEST_F(CXBefehleSpielTest, SystemRecognitionMessages)
{
    area->lBahnBeobachtung = 0;
    Sende({142});
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Kein Zentrum aktiv ==>> keine Systemerkennung.");
    Sende({144});
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Systemerkennung: Jahreszeiten=EIN.");
    Sende({144});
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Systemerkennung: Jahreszeiten=AUS.");
    Sende({145});
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Systemerkennung: Kein Zentrum aktiv!");
}

} // namespace
