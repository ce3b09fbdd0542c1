// The game commands by number: a table of command → effect on a small
// world, the order within one dispatch, the commands that stay set, and
// the selection modes' refusal to end the game.

#include "foundation/CXInfo.h"
#include "navigation/CXAuswahl.h"
#include "navigation/CXLeitLinie.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXPeilMess.h"
#include "navigation/CXPeilMessung.h"
#include "navigation/CXUbsFenster.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "ships/TeileListen.h"
#include "support/MenueWelt.h"
#include "world/input/CXMausImSpiel.h"
#include "support/SprungSchiff.h"
#include "tasks/CXAfgb_TestAuf.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// A gravitational body of the type (0 asteroid, 1 planet, 2 gravitator) with
// its markings, registered in the world's play area.
CXAreaGrv* Koerper(MenueWelt& m, int typ, double x)
{
    // Built with radius 5 and mass 1, then given its type and position; all bodies lie on y = 300,
    // so only x tells them apart.
    auto* g = new CXAreaGrv(m.area, CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    g->lTyp = typ;
    g->SetzeRadius(5.0);
    g->SetzeMasse(1.0);
    g->SetzeOrt(CXPunkt(x, 300.0));
    g->sName = "K";
    // Markings are created and left unmarked, so each test marks what it needs.
    g->ErzeugeMark();
    g->pMark->bMarkiert = 0;
    // Bodies are added to the store here by hand, while Spieler below only constructs its ship.
    m.area->pObjekte->FuegeGrvHinzu(g);
    return g;
}

// The player's ship, registered in the play area.
CXAreaMbl* Spieler(MenueWelt& m)
{
    auto* s = new CXAreaMbl(m.area, 1, "PINASSE");
    s->bSpielerMbl = 1;
    s->SetzeOrt(CXPunkt(800.0, 600.0));
    return s;
}

// Casts the store's selection object to CXAuswahl; the result is nullptr if it is of another type.
CXAuswahl* Auswahl(MenueWelt& m) { return dynamic_cast<CXAuswahl*>(m.area->pObjekte->GibAuswahl()); }

// Fixture that is itself a MenueWelt, so welt, area and befehle are members; the constructor puts
// the world into game mode before each test.
struct CXBefehleSpielTest : ::testing::Test, MenueWelt
{
    CXBefehleSpielTest() { welt.lWeltModus = CXYphorinWelt::klModusSpiel; }

    // Triggers the commands and runs one dispatch of the game set.
    void Sende(std::initializer_list<int> befehle_)
    {
        // Every number is triggered before one Verteile runs, so the commands of one call meet in
        // a single dispatch, and separate calls give separate dispatches.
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
    // Each row reads one value through lies. The rows for 69 and 72 fold two values into one
    // number, the area byte + 10 × the window's picture flag, so 11 means both are on; 71 and 66
    // leave their 0 unchanged.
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
        // A fresh world for each row, so no row sees what another left.
        MenueWelt m;
        m.welt.lWeltModus = CXYphorinWelt::klModusSpiel;
        ASSERT_EQ(f.lies(m), f.vorher);
        m.befehle->LoeseAus(f.befehl);
        m.befehle->Verteile();
        EXPECT_EQ(f.lies(m), f.nachher);
        // After the dispatch every row's command is back at 0: none of these stays set.
        EXPECT_EQ(m.befehle->GibZustand(f.befehl), 0);
    }
}

TEST_F(CXBefehleSpielTest, CrosshairColourStaysBetween0And3)
{
    // 3 is the top and 0 the bottom: 67 at 3 and 66 at 0 each leave the colour where it is.
    area->lFadenkreuzFarbe = 3;
    Sende({67});
    EXPECT_EQ(area->lFadenkreuzFarbe, 3);
    area->lFadenkreuzFarbe = 0;
    Sende({66});
    EXPECT_EQ(area->lFadenkreuzFarbe, 0);
    // A value read from an archive far outside does not overflow.
    area->lFadenkreuzFarbe = std::numeric_limits<int>::max();
    Sende({67});
    EXPECT_EQ(area->lFadenkreuzFarbe, 3);
    area->lFadenkreuzFarbe = std::numeric_limits<int>::min();
    Sende({66});
    EXPECT_EQ(area->lFadenkreuzFarbe, 0);
}

TEST_F(CXBefehleSpielTest, RadarCommandsNeedAGameThatHasNotStarted)
{
    // With the game started, neither 74 nor 213 switches the radar on, and 74 is cleared anyway.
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
    // The start menu leaves the world paused.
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
        // Each row starts paused with a step count of 0, so the count read afterwards comes from
        // this command alone.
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
    // Three presses from all off: the cross; then cross, text and info; then all off again.
    const int erwartet[][3] = {{1, 0, 0}, {1, 1, 1}, {0, 0, 0}};
    for (const auto& e : erwartet)
    {
        Sende({65});
        EXPECT_EQ(area->bMassstabKreuz, e[0]);
        EXPECT_EQ(area->bMassstabText, e[1]);
        EXPECT_EQ(area->bInfo, e[2]);
    }
    // From text only, one press switches info on and nothing else, so the next state depends on
    // the current combination rather than on a press count.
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
        // Each label change also lets exactly one world step run; the count is reset after each
        // press.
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
    // 83 divides the scale by 1.05 and 87 multiplies it back: 2.0 → about 1.9048 → 2.0. Then 91
    // sets 1.
    Sende({83});
    EXPECT_NEAR(area->GibMassstab(), vorher / 1.05, 1e-12);
    Sende({87});
    EXPECT_NEAR(area->GibMassstab(), vorher, 1e-12);
    Sende({91});
    EXPECT_EQ(area->GibMassstab(), 1.0);
}

// Commands of one dispatch act in the order of their tables: scale 1 (91)
// before x2 (93); the overview window's centring (76) before the zoom at the
// pointer (78), ending where two dispatches end.
TEST_F(CXBefehleSpielTest, ViewCommandsOfOneDispatchActInTableOrder)
{
    // From 1.6, 91 gives 1 and then 93 doubles it to 2; the other order would end at 1.
    area->Zoome(1.6);
    Sende({91, 93});
    EXPECT_DOUBLE_EQ(area->GibMassstab(), 2.0);

    area->ErzeugeUebersicht();
    CXUbsFenster* ubs = area->pUebersicht;
    ASSERT_NE(ubs, nullptr);
    CXMausImSpiel* maus = befehle->GibMaus();
    // Resets the scale to 2, the view centre to (700, 500) and the pointer to 200, 150 pixels into
    // the overview window, so both runs start alike.
    auto start = [&]
    {
        area->Zoome(2.0);
        area->ZentriereAnsicht(CXPunkt(700.0, 500.0), 0);
        maus->bUeberUebersicht = 1;
        maus->pkBild.SetzeXY(ubs->pkBildOrg.dX + 200.0, ubs->pkBildOrg.dY + 150.0);
    };
    start();
    Sende({76});
    Sende({78});
    // The result of the two commands in separate dispatches is the reference for the single
    // dispatch.
    const double x = area->pkAnsichtMitte.dX, y = area->pkAnsichtMitte.dY, m = area->GibMassstab();
    start();
    Sende({76, 78});
    EXPECT_DOUBLE_EQ(area->GibMassstab(), m);
    EXPECT_NEAR(area->pkAnsichtMitte.dX, x, 1e-9);
    EXPECT_NEAR(area->pkAnsichtMitte.dY, y, 1e-9);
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
    // For example, a screen height of 1200 at scale 4 gives a step of 1200 / 400 = 3 field units.
    const double schritt = kHoehe / (area->GibMassstab() * 100.0);
    Sende({80});
    Sende({81});
    EXPECT_NEAR(area->pkAnsichtOrg.dX - x0, schritt, 1e-9);
    EXPECT_NEAR(area->pkAnsichtOrg.dY - y0, schritt, 1e-9);
}

TEST_F(CXBefehleSpielTest, SelectionModesRefuseTheEndOfTheGame)
{
    // Modes 8, 9 and 10, each with the message that names the command active in it.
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
        // The end request is refused: bEnde stays 0, 32 is cleared, and the newest message, at the
        // front of the list, names the mode.
        EXPECT_EQ(welt.bEnde, 0);
        EXPECT_EQ(befehle->GibZustand(32), 0);
        ASSERT_FALSE(welt.pInfo->lstMeldungen.empty());
        EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), text);
        EXPECT_EQ(welt.lWeltModus, modus);
        // 14 leaves the mode; a mode not entered through the selection has
        // no saved readout to restore, so the readout stays.
        Sende({14});
        EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
        EXPECT_EQ(area->lAnzeigeStufe, 2);
    }
}

// 142 asks the markings' observation flag or a centre; the area's orbit
// observation level (1 at start) plays no part.
TEST_F(CXBefehleSpielTest, SystemRecognitionNeedsTheObservationFlagOrACentre)
{
    CXMarks* marks = area->pObjekte->GibMarks();
    // Preconditions: recognition off, no centre mark, and orbit observation at 1, so only the
    // missing flag and centre can refuse.
    ASSERT_EQ(marks->Systemerkennung(), 0);
    ASSERT_EQ(area->pObjekte->GibZMarkId(), 0);
    ASSERT_EQ(area->lBahnBeobachtung, 1);
    Sende({142});
    ASSERT_FALSE(welt.pInfo->lstMeldungen.empty());
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Kein Zentrum aktiv ==>> keine Systemerkennung.");
    // Refused: the switch stays off.
    EXPECT_EQ(marks->SystemerkennungAn(), 0);

    // With the flag on it switches without a centre, both ways.
    marks->SetzeSystemerkennung(1);
    // The message count is saved, because switching with the flag on must add no message.
    const std::size_t meldungen = welt.pInfo->lstMeldungen.size();
    Sende({142});
    EXPECT_EQ(marks->SystemerkennungAn(), 1);
    EXPECT_EQ(welt.pInfo->lstMeldungen.size(), meldungen);
    Sende({142});
    EXPECT_EQ(marks->SystemerkennungAn(), 0);
    EXPECT_EQ(befehle->GibZustand(142), 0);
}

TEST_F(CXBefehleSpielTest, SystemRecognitionMessages)
{
    // From a bare world: 142 refuses, 144 switches the seasons on and then off, and 145 without a
    // centre reports that.
    Sende({142});
    ASSERT_FALSE(welt.pInfo->lstMeldungen.empty());
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Kein Zentrum aktiv ==>> keine Systemerkennung.");
    Sende({144});
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Systemerkennung: Jahreszeiten=EIN.");
    Sende({144});
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Systemerkennung: Jahreszeiten=AUS.");
    Sende({145});
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Systemerkennung: Kein Zentrum aktiv!");
}

TEST_F(CXBefehleSpielTest, OverviewWindowSwitchesAndZoom)
{
    area->ErzeugeUebersicht();
    CXUbsFenster* ubs = area->pUebersicht;
    ASSERT_NE(ubs, nullptr);
    // 103 hides the objects, and 102 shows the player's ship in the window.
    Sende({103});
    EXPECT_EQ(ubs->bZeigeObjekte, 0);
    Sende({102});
    EXPECT_EQ(ubs->bZeigeSpielerMbl, 1);
    // 104 hides the window, and the player's ship shows its label lines
    // instead of the gauge bar.
    Sende({104});
    EXPECT_EQ(ubs->bGezeigt, 0);
    EXPECT_EQ(area->bSchiff1, 0);
    EXPECT_EQ(area->bAnzeigeLeiste, 0);
    Sende({104});
    EXPECT_EQ(ubs->bGezeigt, 1);
    EXPECT_EQ(area->bAnzeigeLeiste, 1);

    // 88 and 84 scale the window, not the area; below the window's fit
    // scale it does not go.
    const double s0 = ubs->GibMassstab(), a0 = area->GibMassstab();
    Sende({88});
    EXPECT_NEAR(ubs->GibMassstab(), s0 * 1.25, 1e-12);
    EXPECT_EQ(area->GibMassstab(), a0);
    Sende({84});
    EXPECT_NEAR(ubs->GibMassstab(), s0, 1e-12);
    Sende({84});
    EXPECT_NEAR(ubs->GibMassstab(), s0, 1e-12);

    // 95 shows the whole field in the window again.
    Sende({88});
    Sende({88});
    ASSERT_GT(ubs->GibMassstab(), s0);
    Sende({95});
    EXPECT_NEAR(ubs->GibMassstab(), s0, 1e-12);
    EXPECT_NEAR(ubs->pkAnsichtMitte.dX, area->pkFeldMitte.dX, 1e-9);
    EXPECT_NEAR(ubs->pkAnsichtMitte.dY, area->pkFeldMitte.dY, 1e-9);
    EXPECT_EQ(area->GibMassstab(), a0);
    for (int n : {103, 102, 104, 88, 84, 95})
        EXPECT_EQ(befehle->GibZustand(n), 0) << n;
}

TEST_F(CXBefehleSpielTest, OverviewWindowFitsTheStoresObjects)
{
    area->ErzeugeUebersicht();
    CXUbsFenster* ubs = area->pUebersicht;
    CXYphorinAreaObj* obj = area->pObjekte;
    area->bRadar = 1;
    // Box of every recognised body (400, 300)-(600, 500), of the marked ones
    // (1000, 700)-(1100, 800).
    const double alle[] = {400.0, 300.0, 600.0, 500.0}, markierte[] = {1000.0, 700.0, 1100.0, 800.0};
    // dStatistik 8 to 11 hold the box of all recognised bodies and 12 to 15 that of the marked
    // ones, each as min x, min y, max x, max y.
    std::copy(std::begin(alle), std::end(alle), obj->dStatistik + 8);
    std::copy(std::begin(markierte), std::end(markierte), obj->dStatistik + 12);
    // Margin (c + 240) × 2 = 1080: 1280 × 960 around (500, 400), moved into
    // the field to (640, 480); the window is 320 × 240 pixels. The centre
    // mark goes.
    Koerper(*this, 1, 300.0);
    ASSERT_NE(obj->SetzeZMark(1, 1), nullptr);
    Sende({97});
    EXPECT_EQ(obj->GibZMarkId(), 0);
    // 320 pixels over 1280 field units gives 0.25.
    EXPECT_NEAR(ubs->GibMassstab(), 0.25, 1e-12);
    EXPECT_NEAR(ubs->pkAnsichtMitte.dX, 640.0, 1e-9);
    EXPECT_NEAR(ubs->pkAnsichtMitte.dY, 480.0, 1e-9);
    // Marked: half the margin, 640 × 480 around (1050, 750).
    Sende({114});
    // 320 over 640 gives 0.5.
    EXPECT_NEAR(ubs->GibMassstab(), 0.5, 1e-12);
    EXPECT_NEAR(ubs->pkAnsichtMitte.dX, 1050.0, 1e-9);
    EXPECT_NEAR(ubs->pkAnsichtMitte.dY, 750.0, 1e-9);
    EXPECT_EQ(area->GibMassstab(), 1.0) << "the area's own view stays";
}

TEST_F(CXBefehleSpielTest, ShowingAllObjectsLeavesRoomForTheOverviewWindow)
{
    // Marked box (700, 500)-(900, 700) around (800, 600), seen from the box
    // centre: 740 × 555 field units without the window.
    CXYphorinAreaObj* obj = area->pObjekte;
    area->bRadar = 1;
    const double markierte[] = {700.0, 500.0, 900.0, 700.0};
    std::copy(std::begin(markierte), std::end(markierte), obj->dStatistik + 12);
    area->bUebersichtGewuenscht = 0;
    Sende({113});
    const double ohne = area->GibMassstab();
    // 1200 / 555 is the screen height over the visible height, about 2.162.
    EXPECT_NEAR(ohne, 1200.0 / 555.0, 1e-9);
    // The window takes a fifth of the screen each way; at the scale of the
    // view (screen height / visible height) its 1.25-fold room adds a
    // quarter, whatever the centre's height.
    area->bUebersichtGewuenscht = 1;
    area->ErzeugeUebersicht();
    for (double y : {600.0, 300.0})
    {
        SCOPED_TRACE(y);
        for (int i : {1, 3})
            obj->dStatistik[12 + i] = obj->dStatistik[12 + i] - 600.0 + y;
        Sende({113});
        EXPECT_NEAR(area->GibMassstab(), ohne / 1.25, 1e-9);
        for (int i : {1, 3})
            obj->dStatistik[12 + i] = obj->dStatistik[12 + i] - y + 600.0;
    }
}

TEST_F(CXBefehleSpielTest, CentringFromTheOverviewWindowKeepsBothScales)
{
    area->ErzeugeUebersicht();
    CXUbsFenster* ubs = area->pUebersicht;
    area->Zoome(2.0);
    const double sA = area->GibMassstab(), sU = ubs->GibMassstab();
    // The pointer over the window, 200 pixels right of and 150 below its
    // corner: field point view origin + (200, 150) / window scale.
    CXMausImSpiel* maus = befehle->GibMaus();
    maus->bUeberUebersicht = 1;
    maus->pkBild.SetzeXY(ubs->pkBildOrg.dX + 200.0, ubs->pkBildOrg.dY + 150.0);
    const double qx = ubs->pkAnsichtOrg.dX + 200.0 / sU, qy = ubs->pkAnsichtOrg.dY + 150.0 / sU;
    // The expected centre differs from the current one, so a command that did nothing would fail.
    ASSERT_NE(qx, area->pkAnsichtMitte.dX);
    Sende({76});
    EXPECT_NEAR(area->pkAnsichtMitte.dX, qx, 1e-9);
    EXPECT_NEAR(area->pkAnsichtMitte.dY, qy, 1e-9);
    // Only the centre moves; both scales stay.
    EXPECT_EQ(area->GibMassstab(), sA);
    EXPECT_EQ(ubs->GibMassstab(), sU);
    EXPECT_EQ(befehle->GibZustand(76), 0);
}

TEST_F(CXBefehleSpielTest, WithoutAnOverviewWindowItsCommandsOnlyClear)
{
    ASSERT_EQ(area->pUebersicht, nullptr);
    area->Zoome(2.0);
    const double x = area->pkAnsichtMitte.dX, y = area->pkAnsichtMitte.dY;
    befehle->GibMaus()->bUeberUebersicht = 1;
    // Every overview command without a window: the view and the ship label flag stay as they were,
    // and each command is cleared.
    Sende({103, 104, 102, 97, 114, 88, 84, 95, 76});
    EXPECT_EQ(area->GibMassstab(), 2.0);
    EXPECT_EQ(area->pkAnsichtMitte.dX, x);
    EXPECT_EQ(area->pkAnsichtMitte.dY, y);
    EXPECT_EQ(area->bSchiff1, 1);
    for (int n : {103, 104, 102, 97, 114, 88, 84, 95, 76})
        EXPECT_EQ(befehle->GibZustand(n), 0) << n;
}

TEST_F(CXBefehleSpielTest, TurnCommandsTakeTheShipOffItsPresetCourse)
{
    struct Fall
    {
        int befehl;
        int voreinstellung;
    };
    // The turning and course commands clear the follow-the-heading flag; the
    // course-relative turns and the engine commands keep it.
    const Fall faelle[] = {{44, 0},  {45, 0},  {46, 0},  {47, 0},  {48, 0},  {49, 0},  {50, 0}, {51, 0}, {54, 0},
                           {215, 1}, {216, 1}, {217, 1}, {218, 1}, {219, 1}, {220, 1}, {52, 1}, {53, 1}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.befehl);
        // A fresh world and ship for each row, with the flag set beforehand, so a cleared flag
        // shows this command's effect.
        MenueWelt m;
        m.welt.lWeltModus = CXYphorinWelt::klModusSpiel;
        CXAreaMbl* s = Spieler(m);
        s->bFolgeFlugrichtung = 1;
        m.befehle->LoeseAus(f.befehl);
        m.befehle->Verteile();
        EXPECT_EQ(s->bFolgeFlugrichtung, f.voreinstellung);
        EXPECT_EQ(m.befehle->GibZustand(f.befehl), 0);
    }
}

TEST_F(CXBefehleSpielTest, FireCommandsPickTheirWeapons)
{
    struct Fall
    {
        std::vector<int> befehle_;
        std::vector<int> feuern; // fire flags of weapons 1, 2, 3
    };
    // One fire command acts per dispatch: the first one clears the others.
    const Fall faelle[] = {
        {{105}, {1, 1, 1}},      {{106}, {1, 0, 0}},      {{107}, {0, 1, 0}},           {{108}, {0, 0, 1}},
        {{106, 108}, {1, 0, 0}}, {{107, 108}, {0, 1, 0}}, {{109, 105, 106}, {0, 0, 0}},
    };
    // 105 fires all weapons and 106 to 108 one each; in the last row 109 comes first, fires none
    // and so leaves every flag at 0.
    for (const Fall& f : faelle)
    {
        MenueWelt m;
        m.welt.lWeltModus = CXYphorinWelt::klModusSpiel;
        CXAreaMbl* s = Spieler(m);
        // The ship's weapon bay is replaced by one whose weapons 1 to 3 are built by number, and
        // their fire flags are read in that order.
        delete s->pWaffen;
        s->pWaffen = new CXAreaMblWaffen(s, 4.0, 4.0, 1.0, new TeilPunkte{new CXPunkt(1.0, 0.0)},
                                         CXString("WaffenWerk"), nullptr);
        for (int n : {1, 2, 3})
            s->pWaffen->BaueWaffe(0.0, 1, n, CXPunkt(0.0, 0.0), 0.0, 12.0, 2.0, 1.0);
        for (int n : f.befehle_)
            m.befehle->LoeseAus(n);
        m.befehle->Verteile();
        std::vector<int> feuern;
        for (const CXWaffeKK* w : s->pWaffen->lWaffen)
            feuern.push_back(w->bFeuern);
        EXPECT_EQ(feuern, f.feuern) << f.befehle_.front() << " with " << f.befehle_.size() - 1 << " more";
        for (int n = 105; n <= 109; ++n)
            EXPECT_EQ(m.befehle->GibZustand(n), 0) << n;
    }
}

TEST_F(CXBefehleSpielTest, FireAllAlsoFiresTheMembersOfTheCompoundTheShipHeads)
{
    CXAreaMbl* s = Spieler(*this);
    auto* mitglied = new CXAreaMbl(area, 1, "PINASSE");
    mitglied->SetzeOrt(CXPunkt(820.0, 600.0));
    delete mitglied->pWaffen;
    mitglied->pWaffen = new CXAreaMblWaffen(mitglied, 4.0, 4.0, 1.0, new TeilPunkte{new CXPunkt(1.0, 0.0)},
                                            CXString("WaffenWerk"), nullptr);
    mitglied->pWaffen->BaueWaffe(0.0, 1, 1, CXPunkt(0.0, 0.0), 0.0, 12.0, 2.0, 1.0);
    // The player's ship heads a compound whose member has one weapon.
    ASSERT_TRUE(s->ErzeugeKoppelung());
    s->pKoppelung->FuegeHinzu(mitglied);
    // The member's lAnzeigeZeit is 0, unlike the 100 that 111 sets, when the fire commands reach
    // it.
    mitglied->lAnzeigeZeit = 0;
    Sende({106});
    EXPECT_EQ(mitglied->pWaffen->lWaffen.front()->bFeuern, 0) << "a single weapon leaves the compound alone";
    Sende({105});
    EXPECT_EQ(mitglied->pWaffen->lWaffen.front()->bFeuern, 1);
}

TEST_F(CXBefehleSpielTest, CompoundMemberTurnsClearItsPresetFlag)
{
    CXAreaMbl* s = Spieler(*this);
    auto* mitglied = new CXAreaMbl(area, 1, "PINASSE");
    mitglied->SetzeOrt(CXPunkt(820.0, 600.0));
    ASSERT_TRUE(s->ErzeugeKoppelung());
    s->pKoppelung->FuegeHinzu(mitglied);
    ASSERT_EQ(s->pKoppelung->MitgliedNr(1), mitglied);
    mitglied->bFolgeFlugrichtung = 1;
    s->bFolgeFlugrichtung = 1;
    // 112 clears the member's flag only, and the heading ship keeps its own.
    Sende({112});
    EXPECT_EQ(mitglied->bFolgeFlugrichtung, 0);
    EXPECT_EQ(s->bFolgeFlugrichtung, 1);
    mitglied->bFolgeFlugrichtung = 1;
    Sende({110});
    EXPECT_EQ(mitglied->bFolgeFlugrichtung, 0);
    // 111 holds the member off for 100 frames.
    Sende({111});
    EXPECT_EQ(mitglied->lAnzeigeZeit, 100);
}

TEST_F(CXBefehleSpielTest, ShipCommandsWithoutTheShipOnlyClear)
{
    ASSERT_EQ(area->pObjekte->FindeSpielerMbl(), nullptr);
    // The reserve value and the pause are set so that any ship command acting without a ship would
    // show in them.
    welt.lReserveWert = 2500;
    const std::vector<int> befehle_ = {109, 158, 156, 157, 105, 106, 107, 108, 110, 111, 112, 44, 47,
                                       50,  51,  215, 52,  53,  54,  55,  64,  184, 185, 146, 155};
    welt.bPause = 1;
    for (int n : befehle_)
        befehle->LoeseAus(n);
    befehle->Verteile();
    for (int n : befehle_)
        EXPECT_EQ(befehle->GibZustand(n), 0) << n;
    EXPECT_EQ(welt.lReserveWert, 2500);
    EXPECT_EQ(welt.bPause, 1) << "no ship, no resume";
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
}

TEST_F(CXBefehleSpielTest, MarkingCommandsStepTheirCategoryOnly)
{
    // Three bodies of each kind with the middle one marked; each command
    // works on its own kind in its own way and leaves the others.
    enum Wirkung
    {
        Weiter,
        WeiterDazu,
        Zurueck,
        ZurueckDazu,
        Keiner,
    };
    struct Fall
    {
        int befehl;
        int typ;
        Wirkung wirkung;
    };
    const Fall faelle[] = {
        {164, 0, Weiter},      {165, 1, Weiter},      {166, 2, Weiter},  {168, 0, WeiterDazu}, {169, 1, WeiterDazu},
        {170, 2, WeiterDazu},  {186, 0, Zurueck},     {187, 1, Zurueck}, {188, 2, Zurueck},    {190, 0, ZurueckDazu},
        {191, 1, ZurueckDazu}, {192, 2, ZurueckDazu}, {180, 0, Keiner},  {181, 1, Keiner},     {182, 2, Keiner},
        {194, 0, Keiner},      {195, 1, Keiner},      {196, 2, Keiner},
    };
    // Rows indexed by Wirkung, from 0, 1, 0: forward moves the mark to the third body,
    // forward-adding marks the third as well, back moves it to the first, back-adding marks the
    // first as well, and Keiner clears all three.
    const std::vector<int> erwartet[] = {{0, 0, 1}, {0, 1, 1}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.befehl);
        MenueWelt m;
        m.welt.lWeltModus = CXYphorinWelt::klModusSpiel;
        // Added last first: the store lists the newest first.
        std::vector<CXAreaGrv*> k[3];
        for (int typ = 0; typ < 3; ++typ)
        {
            for (int i = 0; i < 3; ++i)
                k[typ].insert(k[typ].begin(), Koerper(m, typ, 100.0 + 100.0 * typ + 10.0 * i));
            k[typ][1]->pMark->bMarkiert = 1;
        }
        m.befehle->LoeseAus(f.befehl);
        m.befehle->Verteile();
        for (int typ = 0; typ < 3; ++typ)
        {
            std::vector<int> markiert;
            for (const CXAreaGrv* g : k[typ])
                markiert.push_back(g->pMark->bMarkiert);
            EXPECT_EQ(markiert, typ == f.typ ? erwartet[f.wirkung] : (std::vector<int>{0, 1, 0})) << typ;
        }
        EXPECT_EQ(m.befehle->GibZustand(f.befehl), 0);
    }
}

TEST_F(CXBefehleSpielTest, NextEMarkAndShipMarkings)
{
    CXAreaGrv* p1 = Koerper(*this, 1, 300.0);
    CXAreaGrv* p2 = Koerper(*this, 1, 400.0);
    p1->pMark->bMarkiert = p2->pMark->bMarkiert = 1;
    // 173 steps the E-mark among the marked planets; since the store lists the newest first, p2
    // comes before p1.
    Sende({173});
    EXPECT_EQ(area->pObjekte->GibEMarkId(1, 1), static_cast<std::int32_t>(p2->Id()));
    Sende({173});
    EXPECT_EQ(area->pObjekte->GibEMarkId(1, 1), static_cast<std::int32_t>(p1->Id()));

    // Ships: 179 marks them all, 163 steps a single marking.
    CXAreaMbl* s1 = Spieler(*this);
    CXAreaMbl* s2 = new CXAreaMbl(area, 1, "PINASSE");
    ASSERT_NE(s1->pMark, nullptr);
    ASSERT_NE(s2->pMark, nullptr);
    s1->pMark->bMarkiert = s2->pMark->bMarkiert = 0;
    // 179 switches every ship's marking on and then off; 163 marks a single ship.
    Sende({179});
    EXPECT_EQ(s1->pMark->bMarkiert + s2->pMark->bMarkiert, 2);
    Sende({179});
    EXPECT_EQ(s1->pMark->bMarkiert + s2->pMark->bMarkiert, 0);
    Sende({163});
    EXPECT_EQ(s1->pMark->bMarkiert + s2->pMark->bMarkiert, 1);
    EXPECT_EQ(p1->pMark->bMarkiert + p2->pMark->bMarkiert, 2) << "the planets stay marked";
}

TEST_F(CXBefehleSpielTest, WatchingTheMarkedAndResettingOrbitObservation)
{
    CXAreaGrv* p = Koerper(*this, 1, 300.0);
    p->pMark->bMarkiert = 1;
    ASSERT_EQ(area->pObjekte->pFlugbahn, nullptr);
    // 140 with a marked body creates the orbit object that the store lacked.
    Sende({140});
    EXPECT_NE(area->pObjekte->pFlugbahn, nullptr);
    EXPECT_EQ(befehle->GibZustand(140), 0);

    // Switching the orbit ellipse off ends every orbit observation.
    CXMarks* marks = area->pObjekte->GibMarks();
    // The ellipse is on and the planet observed, so switching the ellipse off with 145 shows both
    // effects.
    marks->bBahnEllipse = 1;
    p->bBahnBeobachtung = 1;
    Sende({145});
    EXPECT_EQ(marks->BahnEllipse(), 0);
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Systemerkennung: Umlaufbahn-Ellipse=AUS.");
    EXPECT_EQ(p->bBahnBeobachtung, 0);
}

TEST_F(CXBefehleSpielTest, PreviewPickingEntersModeNineAndPicksBodies)
{
    CXAreaGrv* p = Koerper(*this, 1, 300.0);
    CXYphorinAreaObj* obj = area->pObjekte;
    CXAuswahl* wahl = Auswahl(*this);
    const int stufe = area->lAnzeigeStufe;
    // The pointer is hidden first, so an active mouse afterwards comes from entering the mode.
    befehle->GibMaus()->ZeigeZeiger(false);
    Sende({138});
    EXPECT_EQ(welt.lWeltModus, 9);
    EXPECT_TRUE(welt.IstPausiert());
    EXPECT_EQ(area->lAnzeigeStufe, 0);
    EXPECT_TRUE(befehle->IstMausAktiv());
    auto* bahn = dynamic_cast<CXGrvFlugbahn*>(obj->pFlugbahn);
    ASSERT_NE(bahn, nullptr);
    EXPECT_EQ(bahn->bAnzeige, 1);

    // A click on the planet adds its preview, a second one takes it away.
    obj->ulGewaehltId = p->Id();
    Sende({8});
    EXPECT_EQ(bahn->pBahnen.size(), 1u);
    EXPECT_EQ(wahl->lVorschauWahl, 2);
    EXPECT_EQ(wahl->lErsteId, static_cast<std::int32_t>(p->Id()));
    Sende({8});
    EXPECT_TRUE(bahn->pBahnen.empty());
    EXPECT_EQ(wahl->lVorschauWahl, 1);
    // A third click adds the preview again, so the other click below has one to remove.
    Sende({8});
    // The other click removes the preview under the pointer and leaves the
    // mode, restoring the pointer and the readout.
    Sende({10});
    EXPECT_TRUE(bahn->pBahnen.empty());
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
    EXPECT_EQ(area->lAnzeigeStufe, stufe);
    EXPECT_FALSE(befehle->IstMausAktiv());
    EXPECT_FALSE(wahl->LaeuftModus());
}

TEST_F(CXBefehleSpielTest, GuideLinePickingGivesTheFirstBodyALineToTheSecond)
{
    CXAreaMbl* s = Spieler(*this);
    CXAreaGrv* p = Koerper(*this, 1, 300.0);
    CXYphorinAreaObj* obj = area->pObjekte;
    // 146 enters mode 8 with guide-line picking; the line goes to the first body picked.
    Sende({146});
    EXPECT_EQ(welt.lWeltModus, 8);
    EXPECT_EQ(Auswahl(*this)->bLeitLinienWahl, 1);
    obj->ulGewaehltId = s->Id();
    Sende({8});
    EXPECT_EQ(welt.lWeltModus, 8) << "waiting for the second body";
    obj->ulGewaehltId = p->Id();
    Sende({8});
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
    ASSERT_NE(s->pLeitLinie, nullptr);
    EXPECT_EQ(p->pLeitLinie, nullptr);
    // With a line, 146 deletes it and picks nothing.
    Sende({146});
    EXPECT_EQ(s->pLeitLinie, nullptr);
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
}

TEST_F(CXBefehleSpielTest, BearingPickingAddsAndRemovesABearing)
{
    CXAreaGrv* a = Koerper(*this, 1, 300.0);
    CXAreaGrv* b = Koerper(*this, 2, 400.0);
    CXYphorinAreaObj* obj = area->pObjekte;
    Sende({147});
    EXPECT_EQ(welt.lWeltModus, 8);
    auto* peil = dynamic_cast<CXPeilMessung*>(obj->GibPeilMessung());
    ASSERT_NE(peil, nullptr);
    EXPECT_EQ(peil->bPeilAnzeige, 1);
    // Picks a, then b, so the bearing runs from a to b.
    for (const CXAreaGrv* g : {a, b})
    {
        obj->ulGewaehltId = g->Id();
        Sende({8});
    }
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
    ASSERT_EQ(peil->lstPeilungen.size(), 1u);
    EXPECT_EQ(peil->lstPeilungen.front()->lIdVon, static_cast<std::int32_t>(a->Id()));
    EXPECT_EQ(peil->lstPeilungen.front()->lIdNach, static_cast<std::int32_t>(b->Id()));

    // The other click on a body without a guide line removes its bearing.
    Auswahl(*this)->WaehlePeilung(1);
    ASSERT_EQ(welt.lWeltModus, 8);
    obj->ulGewaehltId = b->Id();
    Sende({10});
    EXPECT_TRUE(peil->lstPeilungen.empty());
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);

    // With a bearing list 147 deletes it instead of picking.
    Sende({147});
    EXPECT_EQ(obj->GibPeilMessung(), nullptr);
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
}

TEST_F(CXBefehleSpielTest, PicksWithoutAPickedBodyDoNothing)
{
    CXYphorinAreaObj* obj = area->pObjekte;
    // No body is picked, so neither click is taken, and lPaarSchritt stays at 1 below.
    ASSERT_EQ(obj->ulGewaehltId, 0u);
    Sende({147});
    ASSERT_EQ(welt.lWeltModus, 8);
    Sende({8});
    Sende({8});
    EXPECT_EQ(welt.lWeltModus, 8);
    EXPECT_EQ(Auswahl(*this)->lPaarSchritt, 1);
    // A second 147 leaves the mode.
    Sende({147});
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
    EXPECT_EQ(befehle->GibZustand(147), 0);
}

TEST_F(CXBefehleSpielTest, JumpTargetNeedsTheShipsJumpRecord)
{
    // No ship: nothing but the pause.
    Sende({184});
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
    EXPECT_EQ(befehle->GibZustand(184), 0);
    // A ship without a jump record says so and stays in play.
    Spieler(*this);
    // The first 184 paused the world, so the pause is cleared to see the second 184 pause it
    // again.
    welt.bPause = 0;
    Sende({184});
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
    EXPECT_TRUE(welt.IstPausiert());
    ASSERT_FALSE(welt.pInfo->lstMeldungen.empty());
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Keine <GravSprungSpule> vorhanden!");
    // 185 resumes.
    Sende({185});
    EXPECT_FALSE(welt.IstPausiert());
}

TEST_F(CXBefehleSpielTest, PickingModesShowTheGameMouseButLeaveTheWorldsPointerFlag)
{
    CXAreaMbl* s = SprungSchiff(area, CXPunkt(800.0, 600.0));
    s->bSpielerMbl = 1;
    CXAuswahl* wahl = Auswahl(*this);
    CXMaus* maus = befehle->GibMaus();
    // Condition 1028 as a program reads it: the world's pointer flag.
    auto bedingung1028 = [&] {
        CXAfgb_TestAuf t;
        t.Pruefe(s, 1028, ">=", -1.0e300, "TRUE", 0.0, CXString());
        return std::stod(t.sText1.Std().substr(1));
    };
    const std::pair<const char*, std::function<void(std::uint8_t)>> modi[] = {
        {"guide line", [&](std::uint8_t v) { wahl->WaehleLeitLinie(v); }},
        {"bearing", [&](std::uint8_t v) { wahl->WaehlePeilung(v); }},
        {"previews", [&](std::uint8_t v) { wahl->WaehleGravBahn(v); }},
        {"jump target", [&](std::uint8_t v) { wahl->WaehleSprungZiel(v); }},
    };
    for (const auto& [name, waehle] : modi)
    {
        SCOPED_TRACE(name);
        for (std::uint8_t flagge : {1, 0})
        {
            welt.bMausZeigerSichtbar = flagge;
            // The game mouse is hidden before each pick, so a shown pointer after waehle(1) comes
            // from the mode.
            maus->ZeigeZeiger(false);
            ASSERT_EQ(bedingung1028(), flagge);
            waehle(1);
            ASSERT_TRUE(wahl->LaeuftModus());
            EXPECT_EQ(maus->bZeigerSichtbar, 1) << "the game mouse is shown while picking";
            EXPECT_EQ(welt.bMausZeigerSichtbar, flagge);
            EXPECT_EQ(bedingung1028(), flagge);
            waehle(0);
            EXPECT_FALSE(wahl->LaeuftModus());
            EXPECT_EQ(maus->bZeigerSichtbar, 0) << "the game mouse is hidden again as it was";
            EXPECT_EQ(welt.bMausZeigerSichtbar, flagge);
            EXPECT_EQ(bedingung1028(), flagge);
        }
    }
}

TEST_F(CXBefehleSpielTest, JumpTargetPickArmsThePlayersJump)
{
    CXAreaMbl* s = SprungSchiff(area, CXPunkt(800.0, 600.0));
    s->bSpielerMbl = 1;
    CXAuswahl* wahl = Auswahl(*this);
    Sende({184});
    ASSERT_EQ(welt.lWeltModus, 10);
    EXPECT_TRUE(welt.IstPausiert());
    // The selection's point is still unset: the click only leaves the mode.
    welt.lSchritte = 0;
    Sende({8});
    EXPECT_EQ(s->pSprung->bScharf, 0);
    EXPECT_EQ(welt.lSchritte, 0);
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);

    Sende({184});
    // The selection's target is set, so the next click arms the jump at (1200, 900).
    wahl->pkSprungZiel.SetzeXY(1200.0, 900.0);
    welt.lSchritte = 0;
    Sende({8});
    EXPECT_EQ(s->pSprung->bScharf, 1);
    EXPECT_EQ(s->pSprung->pkZiel.dX, 1200.0);
    EXPECT_EQ(s->pSprung->pkZiel.dY, 900.0);
    EXPECT_EQ(s->pSprung->dZielWert, -1.0);
    // Arming lets exactly one step run.
    EXPECT_EQ(welt.lSchritte, 1);
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);

    // The other click takes the target back and lets one step run.
    welt.lSchritte = 0;
    Sende({184});
    Sende({10});
    EXPECT_EQ(s->pSprung->bScharf, 0);
    EXPECT_EQ(welt.lSchritte, 1);
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
}

TEST_F(CXBefehleSpielTest, EveryCommandAtOnceOnABareWorldDoesNotCrash)
{
    // No ship, no overview window, no bodies: every number in every mode
    // with commands.
    for (int modus : {1, 8, 9, 10})
    {
        SCOPED_TRACE(modus);
        MenueWelt m;
        m.welt.lWeltModus = modus;
        // Every command number from 0 up to the table size is triggered before one dispatch.
        for (int n = 0; n < CXBefehle::klAnzahl; ++n)
            m.befehle->LoeseAus(n);
        m.befehle->Verteile();
        EXPECT_EQ(m.befehle->GibZustand(32), 0);
        if (modus != 1)
            EXPECT_EQ(m.welt.bEnde, 0) << "the selection modes refuse the end";
        else
            for (int n : {103, 104, 102, 97, 114, 88, 84, 109, 105, 110, 111, 112, 163, 179, 194, 146, 140})
                EXPECT_EQ(m.befehle->GibZustand(n), 0) << n;
    }
}

} // namespace

// "Paused idle" as a row's condition is the world's state when the game set
// started, not what an earlier command of the same dispatch left.
TEST_F(CXBefehleSpielTest, PausedIdleIsTheStateWhenTheGameSetStarted)
{
    ASSERT_NE(area->pObjekte->GibMarks(), nullptr);
    struct Fall
    {
        const char* szName;
        bool bPause;
        std::initializer_list<int> befehle_;
        int lSchritte;
    };
    // Paused rows run 10 steps even when 70 comes first; running rows with 31 first pause the
    // world yet run no steps.
    const Fall faelle[] = {
        {"paused, 134 alone", true, {134}, 10},        {"paused, 70 then 134", true, {70, 134}, 10},
        {"paused, 70 then 136", true, {70, 136}, 10},  {"running, 31 then 134", false, {31, 134}, 0},
        {"running, 31 then 151", false, {31, 151}, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szName);
        // Each row starts from its own pause state with the step count at 0.
        welt.bPause = f.bPause;
        welt.lSchritte = 0;
        Sende(f.befehle_);
        EXPECT_EQ(welt.lSchritte, f.lSchritte);
    }
}
