// Player command table: triggers, locks, deferred commands, ageing, the
// input tick's polls and the dispatch by world mode.

#include "foundation/CXZeit.h"
#include "platform/Piepser.h"
#include "support/EingabeWelt.h"
#include "support/FakeEingabe.h"
#include "ui/CXDateiListen.h"
#include "ui/CXHauptMenue.h"
#include "ui/CXOptionenMenue.h"
#include "ui/CXStartMenue.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// Records every tone sent through the beep hook as a (frequency, ms) pair; SetUp empties it so
// each test sees only its own tones.
std::vector<std::pair<int, int>> gToene;
// Matches the beep hook's signature; the third flag is ignored, because the tests check only
// frequency and length.
void MerkeTon(int frequenz, int ms, bool) { gToene.emplace_back(frequenz, ms); }

// A mouse poll that reports activity or not, without a device.
struct StilleMaus : CXMausQuelle
{
    // Set by each test before a poll. True reports a move of 3 on x, false reports no move at all.
    bool bAktiv = false;
    // Stands in for the device poll: it fills only the move flag and x delta and returns whether
    // there was activity.
    bool Abfrage(CXMaus& maus) override
    {
        maus.bBewegt = bAktiv;
        maus.lBewegtDx = bAktiv ? 3 : 0;
        return bAktiv;
    }
};

// Each test gets a fresh world with its own command table, plus a recorded beep hook and a silent
// mouse source.
class CXBefehleTest : public ::testing::Test
{
protected:
    // Swaps in the recording beep hook and keeps the previous one so TearDown can put it back. It
    // also points the table's mouse at the controllable source, so no real device is polled.
    void SetUp() override
    {
        gToene.clear();
        alterHaken = SetzePiepHaken(MerkeTon);
        t.befehle->GibMaus()->SetzeQuelle(&maus);
    }
    void TearDown() override { SetzePiepHaken(alterHaken); }

    CXBefehle& B() { return *t.befehle; }
    CXYphorinWelt& W() { return t.welt; }

    // Declared before the world, so the fake input exists when the world is built; each test fills
    // its key set, and the keyboard's poll then reads it.
    FakeEingabe ein;
    EingabeWelt t;
    StilleMaus maus;
    // Starts null and holds the hook that was active before SetUp. TearDown restores it, so the
    // recorder does not stay installed for later tests.
    PiepHaken alterHaken = nullptr;
};
} // namespace

// A fresh table has every entry at state 0 with count 0 and nothing pending, and it owns a
// keyboard and a mouse that point back at the world.
TEST_F(CXBefehleTest, ConstructionOwnsKeyboardAndMouseBoundToTheWorld)
{
    ASSERT_NE(B().GibMaus(), nullptr);
    ASSERT_NE(B().GibTastatur(), nullptr);
    EXPECT_EQ(B().GibMaus()->pWelt, &W());
    EXPECT_EQ(B().GibTastatur()->pWelt, &W());
    EXPECT_EQ(B().bAnstehend, 0);
    for (const CXBefehle::Eintrag& e : B().tabBefehle)
    {
        EXPECT_EQ(e.lZustand, 0);
        EXPECT_EQ(e.lAnzahl, 0);
    }
    // The stand-in window has no render window to bind the mouse to.
    EXPECT_EQ(B().GibMaus()->pFenster, nullptr);
}

// The mouse gets the main window's arial font, the window it polls.
TEST_F(CXBefehleTest, MouseGetsTheWindowsArialFont)
{
    // Local font; its address is only compared, never used to draw.
    sf::Font arial;
    W().pFenster->pSchriftArial = &arial;
    // A second table is built after the font is set, because the fixture's table was built before
    // and so would not see it.
    CXBefehle befehle(&W());
    EXPECT_EQ(befehle.GibMaus()->pSchrift, &arial);
    // Cleared because the local font is destroyed when the test ends, which would leave the window
    // pointing at a dead object.
    W().pFenster->pSchriftArial = nullptr;
}

// State is a flag that stays at 1, while lAnzahl counts every trigger: two triggers give state 1,
// count 2, and mark the table pending.
TEST_F(CXBefehleTest, TriggerTwiceInOneTickCountsTwiceAndStaysAtOne)
{
    B().LoeseAus(77);
    B().LoeseAus(77);
    EXPECT_EQ(B().GibZustand(77), 1);
    EXPECT_EQ(B().tabBefehle[77].lAnzahl, 2);
    EXPECT_EQ(B().bAnstehend, 1);
}

// A negative state is a lock. Starting at -3, each Altere steps it toward zero (-3, -2, -1, 0),
// and triggers are refused in every tick until it reaches 0.
TEST_F(CXBefehleTest, LockedEntryRefusesTriggersUntilAgedToZero)
{
    B().SetzeZustand(40, -3);
    for (int tick = 1; tick <= 3; ++tick)
    {
        SCOPED_TRACE(tick);
        // Cleared each tick to show that a refused trigger sets no pending flag, not merely that
        // one was left over.
        B().bAnstehend = 0;
        B().LoeseAus(40);
        EXPECT_LT(B().GibZustand(40), 0);
        EXPECT_EQ(B().tabBefehle[40].lAnzahl, 0);
        EXPECT_EQ(B().bAnstehend, 0);
        B().Altere();
    }
    EXPECT_EQ(B().GibZustand(40), 0);
    B().LoeseAus(40);
    EXPECT_EQ(B().GibZustand(40), 1);
    EXPECT_EQ(B().tabBefehle[40].lAnzahl, 1);
}

// Altere steps every nonzero state one toward zero, from either side. It returns true when an
// entry numbered above 13 was nonzero before the step. For example, command 14 at state 1 ages to
// 0 yet still reports true, while command 13 never reports.
TEST_F(CXBefehleTest, AgeingMovesEveryStateTowardZeroAndReportsEntriesAbove13)
{
    struct Fall
    {
        int n, vorher, nachher;
        bool anstehend;
    } const faelle[] = {
        {13, 1, 0, false},  {13, -2, -1, false}, {14, 1, 0, true},   {14, 2, 1, true},
        {220, -1, 0, true}, {0, 2, 1, false},    {100, 0, 0, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "command " << f.n << " state " << f.vorher);
        // All states are zeroed first so that only the case's entry can affect Altere's result.
        for (CXBefehle::Eintrag& e : B().tabBefehle)
            e.lZustand = 0;
        B().SetzeZustand(f.n, f.vorher);
        EXPECT_EQ(B().Altere(), f.anstehend);
        EXPECT_EQ(B().GibZustand(f.n), f.nachher);
    }
}

// Verbrauche succeeds and decrements only for a positive state: 2 becomes 1 and 1 becomes 0. A
// state of 0 or a locked -1 returns false and stays unchanged.
TEST_F(CXBefehleTest, ConsumeLowersOnlyPositiveStates)
{
    struct Fall
    {
        int vorher;
        bool ergebnis;
        int nachher;
    } const faelle[] = {{2, true, 1}, {1, true, 0}, {0, false, 0}, {-1, false, -1}};
    for (const Fall& f : faelle)
    {
        B().SetzeZustand(15, f.vorher);
        EXPECT_EQ(B().Verbrauche(15), f.ergebnis) << f.vorher;
        EXPECT_EQ(B().GibZustand(15), f.nachher) << f.vorher;
    }
}

// A deferred trigger sets state 2 and counts once. One consume leaves 1, so the command lasts
// until the next ageing takes it to 0.
TEST_F(CXBefehleTest, DeferredTriggerGivesTwoThenOneThenZero)
{
    ASSERT_TRUE(B().LoeseVerzoegertAus(15));
    EXPECT_EQ(B().GibZustand(15), 2);
    EXPECT_EQ(B().bAnstehend, 1);
    EXPECT_EQ(B().tabBefehle[15].lAnzahl, 1);
    EXPECT_TRUE(B().Verbrauche(15));
    EXPECT_EQ(B().GibZustand(15), 1);
    B().Altere();
    EXPECT_EQ(B().GibZustand(15), 0);
}

// A locked entry, a negative number and 221 are all refused without changing state, count or the
// pending flag, so 220 is the highest accepted number.
TEST_F(CXBefehleTest, DeferredTriggerRefusesLockedAndOutOfRangeNumbers)
{
    B().SetzeZustand(20, -1);
    EXPECT_FALSE(B().LoeseVerzoegertAus(20));
    EXPECT_FALSE(B().LoeseVerzoegertAus(-1));
    EXPECT_FALSE(B().LoeseVerzoegertAus(221));
    EXPECT_EQ(B().GibZustand(20), -1);
    EXPECT_EQ(B().tabBefehle[20].lAnzahl, 0);
    EXPECT_EQ(B().bAnstehend, 0);
}

// In screen saver mode, dispatch clears the pending flag but leaves every state at 1, the start
// menu open and the mode as it was.
TEST_F(CXBefehleTest, ScreenSaverModeClearsPendingAndRunsNoHandler)
{
    W().pStartMenue = new CXStartMenue(&W());
    W().pStartMenue->bOffen = 1;
    W().lWeltModus = CXYphorinWelt::klModusBildschirmSchoner;
    B().LoeseAus(32);
    B().LoeseAus(16);
    B().LoeseAus(17);
    B().Verteile();
    EXPECT_EQ(B().bAnstehend, 0);
    EXPECT_EQ(B().GibZustand(32), 1);
    EXPECT_EQ(B().GibZustand(16), 1);
    EXPECT_EQ(B().GibZustand(17), 1);
    EXPECT_EQ(W().pStartMenue->bOffen, 1);
    EXPECT_EQ(W().lWeltModus, CXYphorinWelt::klModusBildschirmSchoner);
}

// In the start menu, command 32 returns the world to game mode and is left at 1, while command 16
// is cleared.
TEST_F(CXBefehleTest, StartMenuClosesOn32AndClearsItsOpeningCommand)
{
    W().pStartMenue = new CXStartMenue(&W());
    W().ZeigeStartMenue(true);
    ASSERT_EQ(W().lWeltModus, CXYphorinWelt::klModusStartMenue);
    B().LoeseAus(32);
    B().LoeseAus(16);
    B().Verteile();
    // Hiding keeps the start menu's shown flag; the world is back in game
    // mode.
    EXPECT_EQ(W().pStartMenue->bOffen, 1);
    EXPECT_EQ(W().lWeltModus, CXYphorinWelt::klModusSpiel);
    EXPECT_EQ(B().GibZustand(32), 1);
    EXPECT_EQ(B().GibZustand(16), 0);
}

// Command 17 leaves the start menu for game mode and is cleared.
TEST_F(CXBefehleTest, StartMenuCommand17IsClearedAndNotDispatchedAgain)
{
    W().pStartMenue = new CXStartMenue(&W());
    W().ZeigeStartMenue(true);
    B().LoeseAus(17);
    B().Verteile();
    EXPECT_EQ(W().lWeltModus, CXYphorinWelt::klModusSpiel);
    EXPECT_EQ(B().GibZustand(17), 0);

    // Nothing pending: a second dispatch leaves a reopened menu alone.
    W().ZeigeStartMenue(true);
    // Setting a state directly does not mark the table pending, so the dispatch that follows
    // leaves the reopened menu alone.
    B().SetzeZustand(17, 1);
    B().Verteile();
    EXPECT_EQ(W().lWeltModus, CXYphorinWelt::klModusStartMenue);
    EXPECT_EQ(B().GibZustand(17), 1);
}

// Command 19 is triggered in every case as a bystander. The table shows which commands each mode
// clears: the main menu clears 32 and 17, the options menu clears 19 on 32 and 17 alone, and mode
// 7, the second main menu and VorBau clear nothing.
TEST_F(CXBefehleTest, MenuModesClearTheirCommands)
{
    struct Fall
    {
        int modus;
        int befehl;
        std::vector<std::pair<int, int>> erwartet; // (command, state) after the dispatch
    } const faelle[] = {
        {CXYphorinWelt::klModusHauptMenue, 32, {{32, 0}}},
        {CXYphorinWelt::klModusHauptMenue, 17, {{17, 0}}},
        {CXYphorinWelt::klModusOptionen, 32, {{32, 1}, {19, 0}}},
        {CXYphorinWelt::klModusOptionen, 17, {{17, 0}, {19, 1}}},
        {CXYphorinWelt::klModusHauptMenue2, 32, {{32, 1}, {19, 1}}},
        {7, 17, {{17, 1}}},
        {CXYphorinWelt::klModusVorBau, 32, {{32, 1}}},
    };
    // Both menus are built once and shared by all cases. The mode is written directly, so the
    // menus' shown flags are not touched.
    W().pHauptMenue = new CXHauptMenue(&W());
    W().pOptionenMenue = new CXOptionenMenue(&W());
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "mode " << f.modus << " command " << f.befehl);
        for (CXBefehle::Eintrag& e : B().tabBefehle)
            e.lZustand = 0;
        B().LoeseAus(19);
        B().LoeseAus(f.befehl);
        W().lWeltModus = f.modus;
        B().Verteile();
        for (auto [n, zustand] : f.erwartet)
            EXPECT_EQ(B().GibZustand(n), zustand) << "command " << n;
    }
}

// No menu object is assigned here, so each menu mode leaves all five commands at 1 and requests no
// screenshot.
TEST_F(CXBefehleTest, MenuModesWithoutTheirMenuDoNothing)
{
    for (int modus : {CXYphorinWelt::klModusStartMenue, CXYphorinWelt::klModusHauptMenue,
                      CXYphorinWelt::klModusOptionen, CXYphorinWelt::klModusOptionenFarben})
    {
        SCOPED_TRACE(modus);
        W().lWeltModus = modus;
        for (int n : {16, 17, 19, 32, 41})
            B().LoeseAus(n);
        B().Verteile();
        for (int n : {16, 17, 19, 32, 41})
            EXPECT_EQ(B().GibZustand(n), 1) << n;
        EXPECT_EQ(W().bBildAnforderung, 0);
    }
}

// Walks the menu transitions through dispatch alone, checking both the world mode and each menu's
// shown flag after each step.
TEST_F(CXBefehleTest, MenuSwitchesReachTheWorld)
{
    // Start menu, command 17: the main menu opens; options menu, command
    // 17: the same; main menu, command 32: back to the game.
    W().pStartMenue = new CXStartMenue(&W());
    W().pHauptMenue = new CXHauptMenue(&W());
    W().pOptionenMenue = new CXOptionenMenue(&W());
    W().ZeigeStartMenue(true);
    B().LoeseAus(17);
    B().Verteile();
    EXPECT_EQ(W().lWeltModus, CXYphorinWelt::klModusHauptMenue);
    EXPECT_EQ(W().pHauptMenue->bOffen, 1);

    W().ZeigeHauptMenue(false);
    W().ZeigeOptionenMenue(true);
    ASSERT_EQ(W().lWeltModus, CXYphorinWelt::klModusOptionen);
    B().LoeseAus(17);
    B().Verteile();
    EXPECT_EQ(W().lWeltModus, CXYphorinWelt::klModusHauptMenue);
    EXPECT_EQ(W().pOptionenMenue->bOffen, 0);
    EXPECT_EQ(W().pHauptMenue->bOffen, 1);

    B().LoeseAus(32);
    B().Verteile();
    EXPECT_EQ(W().lWeltModus, CXYphorinWelt::klModusSpiel);
    EXPECT_EQ(W().pHauptMenue->bOffen, 0);

    W().ZeigeOptionenMenue(true);
    B().LoeseAus(32);
    B().Verteile();
    EXPECT_EQ(W().lWeltModus, CXYphorinWelt::klModusSpiel);
    EXPECT_EQ(W().pOptionenMenue->bOffen, 0);
}

// Command 17 closes the main menu only when it is idle. An open multiplayer panel or an active
// name entry in the file list keeps the menu open, and the command stays at 1.
TEST_F(CXBefehleTest, BusyMainMenuIgnoresCommand17)
{
    struct Fall
    {
        const char* name;
        std::uint8_t mehrspieler, eingabe;
        bool schliesst;
    } const faelle[] = {
        {"idle", 0, 0, true},
        {"multiplayer panel open", 1, 0, false},
        {"save name being typed", 0, 1, false},
    };
    W().pHauptMenue = new CXHauptMenue(&W());
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        W().ZeigeHauptMenue(true);
        W().pHauptMenue->bMehrspielerOffen = f.mehrspieler;
        W().pHauptMenue->pDateiListen->bEingabeAktiv = f.eingabe;
        // Reset so that each case's trigger starts from 0 and ends at exactly 1.
        B().SetzeZustand(17, 0);
        B().LoeseAus(17);
        B().Verteile();
        EXPECT_EQ(W().lWeltModus, f.schliesst ? CXYphorinWelt::klModusSpiel : CXYphorinWelt::klModusHauptMenue);
        EXPECT_EQ(W().pHauptMenue->bOffen, f.schliesst ? 0 : 1);
        EXPECT_EQ(B().GibZustand(17), f.schliesst ? 0 : 1);
        // Hides the menu so the next case starts from a closed menu.
        W().ZeigeHauptMenue(false);
    }
}

// On the colour page, command 41 sets the screenshot request, is cleared, and sends exactly one
// tone through the hook: 440 for 100 ms.
TEST_F(CXBefehleTest, ColourPageTakesAScreenshotWithATone)
{
    W().pOptionenMenue = new CXOptionenMenue(&W());
    W().lWeltModus = CXYphorinWelt::klModusOptionenFarben;
    B().LoeseAus(41);
    B().Verteile();
    EXPECT_EQ(W().bBildAnforderung, 1);
    EXPECT_EQ(B().GibZustand(41), 0);
    ASSERT_EQ(gToene.size(), 1u);
    EXPECT_EQ(gToene[0], std::make_pair(440, 100));
}

// Without a world the dispatch returns at once: the pending flag and the command's state both
// remain 1.
TEST_F(CXBefehleTest, WithoutWorldTheDispatchDoesNothing)
{
    CXBefehle ohne(nullptr);
    ohne.LoeseAus(41);
    ohne.Verteile();
    EXPECT_EQ(ohne.bAnstehend, 1);
    EXPECT_EQ(ohne.GibZustand(41), 1);
}

// In the screen saver, any mouse or key activity during the input tick sets the end flag. The tick
// always reports input, and it runs the dispatch, which clears pending.
TEST_F(CXBefehleTest, InputTickEndsTheProgramOnMouseOrKeyboardActivity)
{
    struct Fall
    {
        bool maus;
        bool taste;
        bool ende;
    } const faelle[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    W().lWeltModus = CXYphorinWelt::klModusBildschirmSchoner;
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "mouse " << f.maus << " key " << f.taste);
        W().bEnde = 0;
        maus.bAktiv = f.maus;
        ein.tasten.clear();
        if (f.taste)
            ein.tasten.insert(sf::Keyboard::A);
        // Altere's return value is passed in as the tick's pending argument, the same order the
        // following test uses.
        const bool anstehend = B().Altere();
        // The mouse always exists, so the tick always reports input.
        EXPECT_TRUE(B().EingabeTakt(anstehend, W().bEnde));
        EXPECT_EQ(B().bLetzteEingabe, 1);
        EXPECT_EQ(W().bEnde, f.ende ? 1 : 0);
        // The dispatch ran and consumed the pending flag of the mouse's
        // triggers; in the screen saver no handler acted on them.
        EXPECT_EQ(B().bAnstehend, 0);
        // Command 5 is left at 1 only when the mouse reported activity.
        EXPECT_EQ(B().GibZustand(5), f.maus ? 1 : 0);
    }
}

// Press events are fed through CXZeit to the table's keyboard and mouse. One press ends the
// program once even though the poll sees nothing held, and the next tick sees no activity.
TEST_F(CXBefehleTest, PressReportedByTheWindowEndsTheProgramOnceThoughReleasedBeforeThePoll)
{
    // A tap pressed and released between two polls: the poll sees no key and
    // no mouse activity, only the window's press event.
    CXZeit uhr;
    W().lWeltModus = CXYphorinWelt::klModusBildschirmSchoner;
    struct Fall
    {
        sf::Event::EventType art;
        const char* name;
    } const faelle[] = {{sf::Event::KeyPressed, "key"}, {sf::Event::MouseButtonPressed, "button"}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        maus.bAktiv = false;
        ein.tasten.clear();
        sf::Event e{};
        e.type = f.art;
        uhr.VerarbeiteEreignis(e, nullptr, nullptr, B().GibTastatur(), B().GibMaus());
        W().bEnde = 0;
        B().EingabeTakt(B().Altere(), W().bEnde);
        EXPECT_EQ(W().bEnde, 1);
        // The press counts once.
        W().bEnde = 0;
        B().EingabeTakt(B().Altere(), W().bEnde);
        EXPECT_EQ(W().bEnde, 0);
    }
    // Without the focus the window's presses are no activity.
    uhr.bFokus = 0;
    sf::Event e{};
    e.type = sf::Event::KeyPressed;
    uhr.VerarbeiteEreignis(e, nullptr, nullptr, B().GibTastatur(), B().GibMaus());
    e.type = sf::Event::MouseButtonPressed;
    uhr.VerarbeiteEreignis(e, nullptr, nullptr, B().GibTastatur(), B().GibMaus());
    W().bEnde = 0;
    B().EingabeTakt(B().Altere(), W().bEnde);
    EXPECT_EQ(W().bEnde, 0);
}

// The Alt and Ctrl flags follow the keyboard's last poll, where either side's key counts. The
// mouse counts as active once its pointer is shown.
TEST_F(CXBefehleTest, ModifierFlagsComeFromTheKeyboard)
{
    EXPECT_FALSE(B().IstAlt());
    EXPECT_FALSE(B().IstStrg());
    ein.tasten = {sf::Keyboard::RAlt, sf::Keyboard::LControl};
    B().GibTastatur()->Abfrage();
    EXPECT_TRUE(B().IstAlt());
    EXPECT_TRUE(B().IstStrg());
    EXPECT_FALSE(B().IstMausAktiv());
    B().GibMaus()->ZeigeZeiger(true);
    EXPECT_TRUE(B().IstMausAktiv());
}
