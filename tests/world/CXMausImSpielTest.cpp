// In-game mouse: command triggers from scripted polls, the field commands,
// the pointer's points and the pointer readout.

#include "navigation/CXAuswahl.h"
#include "support/EingabeWelt.h"
#include "support/FakeEingabe.h"
#include "navigation/CXUbsFenster.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"
#include "ui/CXHauptMenue.h"
#include "ui/CXOptionenMenue.h"

#include <SFML/Window/Mouse.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace
{
// Button bits for Bild::knoepfe, combined with |; Takt turns each set bit into the matching
// sf::Mouse button for that tick.
enum Knopf
{
    L = 1,
    R = 2,
    M = 4
};

// One frame of scripted input: buttons held, pointer movement, wheel steps.
struct Bild
{
    // Bitmask of Knopf values held during this frame; 0 means every button is up, so a frame with
    // 0 after held frames is a release.
    int knoepfe = 0;
    // Pointer movement for this frame, added to SkriptMaus::x and y before the poll.
    int dx = 0, dy = 0;
    // Wheel steps for this frame, added to SkriptMaus::rad and handed to the mouse once by the
    // next Abfrage.
    int rad = 0;
};

// n identical frames holding the given buttons with no movement or wheel; Halten(L, 2) + Halten(0,
// 1) is a two-frame left press followed by a release.
std::vector<Bild> Halten(int knoepfe, int n) { return std::vector<Bild>(n, Bild{knoepfe}); }

// Concatenates frame scripts; a is taken by value, so appending to it leaves the caller's vector
// untouched.
std::vector<Bild> operator+(std::vector<Bild> a, const std::vector<Bild>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The poll as the device and window would give it: buttons and wheel go
// through the mouse's own poll (on the input stand-in); the pointer position
// is applied as a bound window reports it, the first poll only recording it.
struct SkriptMaus : CXMausQuelle
{
    // Button set that Takt rebuilds before every poll; the mouse's own poll reads the buttons from
    // it.
    FakeEingabe ein;
    // Scripted pointer position, starting at (800, 600); tests reach a target spot by moving by
    // the difference from the current value.
    int x = 800, y = 600;
    int rad = 0;
    // False until the first poll, so that poll takes the scripted position as its own old position
    // and reports no movement.
    bool bekannt = false;

    // Runs the mouse's own poll for buttons and wheel with the pointer frozen, then overwrites
    // position and deltas the way a window would report them, raising activity when the pointer
    // moved.
    bool Abfrage(CXMaus& m) override
    {
        // The wheel is handed over once and cleared, so a turn is seen by one poll only.
        m.AddiereRad(rad);
        rad = 0;
        // Without a window the mouse's own poll sees the pointer stand still.
        m.lAltX = m.lPosX;
        m.lAltY = m.lPosY;
        m.lDx = m.lDy = 0;
        // Activity from buttons and wheel alone; movement below may still turn it true.
        bool aktiv = m.Abfrage(0, false);
        // Before the first poll the old position is the scripted one, so Aufbau's first Takt gives
        // alt = (800, 600), dx = dy = 0 and no movement.
        const int altX = bekannt ? m.lPosX : x, altY = bekannt ? m.lPosY : y;
        bekannt = true;
        m.lAltX = altX;
        m.lAltY = altY;
        m.lPosX = x;
        m.lPosY = y;
        m.lDx = x - altX;
        m.lDy = y - altY;
        // Only a real change marks movement; the drag flags copy the button-down flags, so moving
        // while a button is held counts as a drag, as the drag cases rely on.
        if (m.lDx != 0 || m.lDy != 0)
        {
            m.bBewegt = 1;
            m.bAktivitaet = 1;
            m.lBewegtDx = m.lDx;
            m.lBewegtDy = m.lDy;
            m.lBewegtRad = m.lRad;
            m.bZiehen1 = m.bUnten1;
            m.bZiehen2 = m.bUnten2;
            m.bZiehen3 = m.bUnten3;
            aktiv = true;
        }
        return aktiv;
    }
};

// Binds a SkriptMaus to the mouse of a fresh EingabeWelt; skript is declared first, so it outlives
// t, which still holds a pointer to it.
struct Aufbau
{
    SkriptMaus skript;
    EingabeWelt t;
    // Bound after t is built, because t is declared before this reference.
    CXMausImSpiel& maus;

    explicit Aufbau(int modus) : maus(*t.befehle->GibMaus())
    {
        // The world mode decides whether field commands are produced: none in the screen saver,
        // yes in game mode.
        t.welt.lWeltModus = modus;
        maus.SetzeQuelle(&skript);
        Takt(Bild{}); // the first poll records the pointer
    }

    // One input tick: ageing, poll and triggers, points.
    bool Takt(const Bild& b)
    {
        // Cleared each tick, so a Bild gives the full button state and any missing bit means that
        // button is up.
        skript.ein.knoepfe.clear();
        if (b.knoepfe & L)
            skript.ein.knoepfe.insert(sf::Mouse::Left);
        if (b.knoepfe & R)
            skript.ein.knoepfe.insert(sf::Mouse::Right);
        if (b.knoepfe & M)
            skript.ein.knoepfe.insert(sf::Mouse::Middle);
        skript.x += b.dx;
        skript.y += b.dy;
        skript.rad += b.rad;
        // Ageing first means a command whose state is 1 after the poll was triggered in this very
        // tick, which Ausgeloest depends on.
        t.befehle->Altere();
        const bool aktiv = maus.ErzeugeBefehle(*t.befehle);
        // Points are computed after the commands, so this tick's field commands still see the
        // field point of the previous poll.
        maus.BerechneFeldPunkt();
        return aktiv;
    }
    // Plays all frames in order; only the activity of the last frame is returned.
    bool Spiele(const std::vector<Bild>& bilder)
    {
        bool aktiv = false;
        for (const Bild& b : bilder)
            aktiv = Takt(b);
        return aktiv;
    }
    // Commands triggered in the last tick.
    std::set<int> Ausgeloest() const
    {
        // Collects every command whose state is exactly 1, that is, triggered by the latest tick.
        std::set<int> s;
        for (int n = 0; n < CXBefehle::klAnzahl; ++n)
            if (t.befehle->GibZustand(n) == 1)
                s.insert(n);
        return s;
    }
    // Keeps only the commands 75 to 90, the field and overview-window commands these tests look
    // at.
    std::set<int> FeldBefehle() const
    {
        std::set<int> s;
        for (int n : Ausgeloest())
            if (n >= 75 && n <= 90)
                s.insert(n);
        return s;
    }
};
} // namespace

TEST(CXMausImSpielTest, InitSetsThePointsUnsetAndClearsTheWorld)
{
    CXMausImSpiel maus;
    // Any non-null value serves here; Init must set the world pointer back to null.
    maus.pWelt = reinterpret_cast<CXYphorinWelt*>(&maus);
    maus.lLetzteAktion = 9;
    maus.bImFeld = maus.bUeberUebersicht = 1;
    maus.Init();
    EXPECT_EQ(maus.pWelt, nullptr);
    // Every point must be reset to -1 in its integer and floating coordinates.
    for (const CXPunkt* p : {&maus.pkBildAlt, &maus.pkBild, &maus.pkArea, &maus.pkFeldAlt, &maus.pkFeld})
    {
        EXPECT_EQ(p->lX, -1);
        EXPECT_EQ(p->lY, -1);
        EXPECT_EQ(p->dX, -1.0);
    }
    EXPECT_EQ(maus.GibLetzteAktion(), 0);
    EXPECT_EQ(maus.bImFeld, 0);
    EXPECT_EQ(maus.bUeberUebersicht, 0);
}

TEST(CXMausImSpielTest, PlainActivityTriggersCommands2To13)
{
    struct Fall
    {
        const char* name;
        std::vector<Bild> bilder;
        bool aktiv;
        std::set<int> befehle;
        int aktion;
        int letzter; // command attribute of the screen point
    };
    // Command 2 fires on any activity, 4 on movement or wheel, and 3 on a click; a x move gives 5,
    // a y move 6, the wheel 7. Seven held frames make a hold (9, 11, 13), while a release before
    // that is a click (8, 10, 12). When several apply, the later attribute wins, so moving on both
    // axes gives 6.
    const std::vector<Fall> faelle = {
        {"nothing", {Bild{}}, false, {}, 0, 0},
        {"move x", {Bild{0, 5, 0}}, true, {2, 4, 5}, 4, 5},
        {"move y", {Bild{0, 0, -3}}, true, {2, 4, 6}, 4, 6},
        {"move both", {Bild{0, -2, 7}}, true, {2, 4, 5, 6}, 4, 6},
        {"wheel", {Bild{0, 0, 0, 1}}, true, {2, 4, 7}, 4, 7},
        {"left click", Halten(L, 2) + Halten(0, 1), true, {2, 3, 8}, 8, 8},
        {"right click", Halten(R, 6) + Halten(0, 1), true, {2, 3, 10}, 10, 10},
        {"middle click", Halten(M, 1) + Halten(0, 1), true, {2, 3, 12}, 12, 12},
        {"left held", Halten(L, 7), true, {2, 9}, 9, 9},
        {"right held", Halten(R, 8), true, {2, 11}, 11, 11},
        {"middle held", Halten(M, 7), true, {2, 13}, 13, 13},
        // A press shorter than 7 frames is neither held nor clicked yet.
        {"left pressed", Halten(L, 6), true, {}, 0, 0},
        // Released after a long hold: no click.
        {"long hold released", Halten(L, 7) + Halten(0, 1), false, {}, 0, 0},
        // The middle button is evaluated last and wins attribute and action.
        {"left click, middle held", Halten(M, 7) + Halten(M | L, 1) + Halten(M, 1), true, {2, 3, 8, 13}, 13, 13},
        {"move with right held", Halten(R, 7) + std::vector<Bild>{Bild{R, 4, 0}}, true, {2, 4, 5, 11}, 11, 11},
    };
    // A fresh Aufbau per case keeps held-frame counters and command states from leaking between
    // cases.
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        // Screen saver: no field commands.
        Aufbau a(CXYphorinWelt::klModusBildschirmSchoner);
        // Compares only the activity of the final frame of the script.
        EXPECT_EQ(a.Spiele(f.bilder), f.aktiv);
        EXPECT_EQ(a.Ausgeloest(), f.befehle);
        EXPECT_EQ(a.maus.GibLetzteAktion(), f.aktion);
        EXPECT_EQ(a.maus.pkBild.lArt, f.letzter);
    }
}

TEST(CXMausImSpielTest, WheelResetsTheAccumulatorAndKeepsTheWheelValue)
{
    Aufbau a(CXYphorinWelt::klModusBildschirmSchoner);
    // A turn of -2: the accumulator lRad is emptied by the poll, while the screen point keeps -2
    // as its dRadius.
    a.Takt(Bild{0, 0, 0, -2});
    EXPECT_EQ(a.maus.lRad, 0);
    EXPECT_EQ(a.maus.pkBild.dRadius, -2.0);
    // The next poll without a turn sees no wheel.
    EXPECT_FALSE(a.Takt(Bild{}));
}

// Movement retriggers command 2 only once its state has aged to idle, and a negative (locked)
// state of 4 is only aged, not triggered.
TEST(CXMausImSpielTest, MovementRetriggersActivityOnlyWhenIdle)
{
    Aufbau a(CXYphorinWelt::klModusBildschirmSchoner);
    CXBefehle& b = *a.t.befehle;
    // State 2 ages to 1 and is still busy when the pointer moves.
    b.SetzeZustand(2, 2);
    // The state 2 set above has aged to 1 here, so it is still busy and the movement does not
    // count.
    a.Takt(Bild{0, 3, 0});
    EXPECT_EQ(b.tabBefehle[2].lAnzahl, 0);
    // Idle again: the movement triggers it.
    a.Takt(Bild{0, 3, 0});
    EXPECT_EQ(b.tabBefehle[2].lAnzahl, 1);
    // A locked 4 is refused, 5 still fires.
    b.SetzeZustand(4, -5);
    // -5 ages to -4 and stays refused, while 5 for the x movement still fires.
    a.Takt(Bild{0, 3, 0});
    EXPECT_EQ(b.GibZustand(4), -4);
    EXPECT_EQ(b.GibZustand(5), 1);
}

TEST(CXMausImSpielTest, FieldCommandsInGameMode)
{
    struct Fall
    {
        const char* name;
        std::vector<Bild> bilder;
        bool alt, strg;
        std::set<int> befehle;
    };
    // Middle click gives 75, with ctrl 77 and with alt 78, alt winning over ctrl. A middle drag
    // after seven held frames takes the longer axis: right 80, left 79, down 81, up 82, and a tie
    // such as (4, 4) goes vertical. The wheel away gives 87/89/90 and toward gives 83/85/86.
    const std::vector<Fall> faelle = {
        {"middle click", Halten(M, 1) + Halten(0, 1), false, false, {75}},
        {"middle click ctrl", Halten(M, 1) + Halten(0, 1), false, true, {77}},
        {"middle click alt", Halten(M, 1) + Halten(0, 1), true, false, {78}},
        {"middle click alt before ctrl", Halten(M, 1) + Halten(0, 1), true, true, {78}},
        {"drag right", Halten(M, 7) + std::vector<Bild>{Bild{M, 5, 0}}, false, false, {80}},
        {"drag left", Halten(M, 7) + std::vector<Bild>{Bild{M, -5, 2}}, false, false, {79}},
        {"drag down", Halten(M, 7) + std::vector<Bild>{Bild{M, 0, 2}}, false, false, {81}},
        {"drag up", Halten(M, 7) + std::vector<Bild>{Bild{M, 3, -4}}, false, false, {82}},
        {"drag diagonal", Halten(M, 7) + std::vector<Bild>{Bild{M, 4, 4}}, false, false, {81}},
        // One pixel is no drag; the wheel of the same frame counts instead.
        {"one-pixel drag with wheel", Halten(M, 7) + std::vector<Bild>{Bild{M, 1, -1, 1}}, false, false, {87}},
        {"one-pixel drag", Halten(M, 7) + std::vector<Bild>{Bild{M, 1, 0}}, false, false, {}},
        {"wheel away", {Bild{0, 0, 0, 1}}, false, false, {87}},
        {"wheel away ctrl", {Bild{0, 0, 0, 1}}, false, true, {89}},
        {"wheel away alt", {Bild{0, 0, 0, 1}}, true, true, {90}},
        {"wheel toward", {Bild{0, 0, 0, -1}}, false, false, {83}},
        {"wheel toward ctrl", {Bild{0, 0, 0, -1}}, false, true, {85}},
        {"wheel toward alt", {Bild{0, 0, 0, -1}}, true, false, {86}},
        {"plain move", {Bild{0, 9, 9}}, false, false, {}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        Aufbau a(CXYphorinWelt::klModusSpiel);
        // Modifiers are set before the frames play, because the commands read them during each
        // poll.
        a.t.befehle->GibTastatur()->bAlt = f.alt;
        a.t.befehle->GibTastatur()->bStrg = f.strg;
        a.Spiele(f.bilder);
        EXPECT_EQ(a.FeldBefehle(), f.befehle);
        // The default pointer position (800, 600) lies inside the field in game mode.
        EXPECT_EQ(a.maus.bImFeld, 1);
    }
}

TEST(CXMausImSpielTest, OverAVisibleOverviewWindowClickAndWheelTakeItsCommands)
{
    struct Fall
    {
        const char* name;
        std::vector<Bild> bilder;
        int sichtbar;
        std::set<int> befehle;
    };
    // Over a visible overview window a middle click gives 76 and the wheel gives 88 or 84. A
    // hidden window leaves the plain field commands 75 and 87.
    const std::vector<Fall> faelle = {
        {"middle click", Halten(M, 1) + Halten(0, 1), 1, {76}},
        {"wheel away", {Bild{0, 0, 0, 1}}, 1, {88}},
        {"wheel toward", {Bild{0, 0, 0, -1}}, 1, {84}},
        {"hidden: middle click", Halten(M, 1) + Halten(0, 1), 0, {75}},
        {"hidden: wheel away", {Bild{0, 0, 0, 1}}, 0, {87}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        Aufbau a(CXYphorinWelt::klModusSpiel);
        // The overview window is only built on request, so it is created before its rectangle is
        // placed.
        a.t.area->ErzeugeUebersicht();
        CXUbsFenster* u = a.t.area->pUebersicht;
        ASSERT_NE(u, nullptr);
        // The window's screen rectangle round the pointer at (800, 600).
        u->pkBildOrg = CXPunkt(700.0, 500.0);
        u->pkBildGroesse = CXPunkt(200.0, 200.0);
        u->bSichtbar = static_cast<std::uint8_t>(f.sichtbar);
        a.Spiele(f.bilder);
        EXPECT_EQ(a.FeldBefehle(), f.befehle);
        // The pointer counts as over the window only while the window is visible.
        EXPECT_EQ(a.maus.bUeberUebersicht, f.sichtbar);
    }
}

TEST(CXMausImSpielTest, FieldRectangleEdgesAndModes)
{
    struct Fall
    {
        int x;
        int modus;
        bool imFeld;
        bool befehl;
    } const faelle[] = {
        {EingabeWelt::kBreite, CXYphorinWelt::klModusSpiel, true, true},
        {0, CXYphorinWelt::klModusSpiel, true, true},
        {EingabeWelt::kBreite + 1, CXYphorinWelt::klModusSpiel, false, false},
        {-1, CXYphorinWelt::klModusSpiel, false, false},
        {EingabeWelt::kBreite + 1, 8, false, true},
        {EingabeWelt::kBreite + 1, 9, false, true},
        {EingabeWelt::kBreite + 1, 10, false, true},
        {800, CXYphorinWelt::klModusStartMenue, true, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "x " << f.x << " mode " << f.modus);
        Aufbau a(f.modus);
        // Move there, then turn the wheel on the spot: the field commands
        // use the field point of the poll before.
        a.Takt(Bild{0, f.x - a.skript.x, 0});
        // The wheel turn on the spot fires 87 against the field point computed by the move tick.
        a.Takt(Bild{0, 0, 0, 1});
        EXPECT_EQ(a.maus.bImFeld, f.imFeld ? 1 : 0);
        EXPECT_EQ(a.FeldBefehle(), f.befehl ? std::set<int>{87} : std::set<int>{});
    }
}

TEST(CXMausImSpielTest, NoFieldCommandsBelowTheFeatureLevel)
{
    Aufbau a(CXYphorinWelt::klModusSpiel);
    // Level 1 is below the unlock stage 9 stored for index 1, so the middle click yields only 2, 3
    // and 12, and no 75.
    a.t.welt.lLevel = 1;
    a.t.welt.lFreischaltStufe[1] = 9;
    a.Spiele(Halten(M, 1) + Halten(0, 1));
    EXPECT_EQ(a.Ausgeloest(), (std::set<int>{2, 3, 12}));
    a.t.welt.lLevel = 9;
    // A leading empty frame ends the earlier click before the next one; at level 9 the same click
    // adds 75.
    a.Spiele(Halten(0, 1) + Halten(M, 1) + Halten(0, 1));
    EXPECT_EQ(a.Ausgeloest(), (std::set<int>{2, 3, 12, 75}));
}

TEST(CXMausImSpielTest, PointsFollowThePointerThroughTheView)
{
    Aufbau a(CXYphorinWelt::klModusSpiel);
    CXYphorinArea& area = *a.t.area;
    area.dMassstab = 2.0;
    area.pkBildOrg = CXPunkt(100.0, 50.0);
    area.pkAnsichtOrg = CXPunkt(1000.0, 2000.0);
    // First move to (300, 250), then 10 pixels right, so the old points belong to (300, 250).
    a.Takt(Bild{0, 300 - a.skript.x, 250 - a.skript.y});
    a.Takt(Bild{0, 10, 0});

    const CXMausImSpiel& m = a.maus;
    EXPECT_EQ(m.pkBildAlt.lX, 300);
    EXPECT_EQ(m.pkBildAlt.lY, 250);
    EXPECT_EQ(m.pkBild.lX, 310);
    EXPECT_EQ(m.pkBild.lY, 250);
    // The screen point's mass holds the move length 10, and its turn 0 holds a direction straight
    // along +x.
    EXPECT_EQ(m.pkBild.dMasse, 10.0);
    EXPECT_EQ(m.pkBild.dDrehung, 0.0);
    EXPECT_EQ(m.pkBild.lArt, 5);
    // pkArea = pkBild - pkBildOrg = (310 - 100, 250 - 50); pkFeld = pkAnsichtOrg + pkArea / 2 =
    // (1000 + 105, 2000 + 100), and pkFeldAlt.dX = 1000 + (300 - 100) / 2 = 1100.
    EXPECT_DOUBLE_EQ(m.pkArea.dX, 210.0);
    EXPECT_DOUBLE_EQ(m.pkArea.dY, 200.0);
    EXPECT_DOUBLE_EQ(m.pkFeldAlt.dX, 1100.0);
    EXPECT_DOUBLE_EQ(m.pkFeld.dX, 1105.0);
    EXPECT_DOUBLE_EQ(m.pkFeld.dY, 2100.0);
    EXPECT_EQ(m.pkFeld.lX, 1105);
}

TEST(CXMausImSpielTest, WithoutActiveAreaThePointsStay)
{
    // A world built with no area, so there is nothing to project through.
    CXYphorinWelt welt(nullptr);
    CXMausImSpiel maus;
    maus.pWelt = &welt;
    maus.lPosX = 40;
    maus.BerechneFeldPunkt();
    EXPECT_EQ(maus.pkBild.lX, -1);
    EXPECT_EQ(maus.pkFeld.lX, -1);
}

TEST(CXMausImSpielTest, PointerReadout)
{
    struct Fall
    {
        const char* name;
        bool sichtbar;
        int modus;
        int stufe;
        bool imFeld;
        bool menue;
        const char* text; // null: nothing drawn
        int farbe;
        std::uint32_t gewaehlt = 0; // the store's picked-object id
        std::uint8_t ohneAnzeige = 0; // the selection asks for no readout
    } const faelle[] = {
        {"inside", true, 1, 2, true, false, "X = 1234\nY = -56", 1},
        {"outside", true, 1, 2, false, false, "(300/200)", 217},
        {"level 1 inside", true, 1, 1, true, false, "X = 1234\nY = -56", 71},
        {"level 1 outside", true, 1, 1, false, false, "(300/200)", 71},
        {"pointer hidden", false, 1, 2, true, false, nullptr, 0},
        {"not in game", true, 13, 2, true, false, nullptr, 0},
        {"level 0", true, 1, 0, true, false, nullptr, 0},
        {"menu shown", true, 1, 2, true, true, nullptr, 0},
        {"object picked", true, 1, 2, true, false, nullptr, 0, 700001},
        {"selection without readout", true, 1, 2, true, false, nullptr, 0, 0, 1},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        EingabeWelt t;
        CXMausImSpiel& m = *t.befehle->GibMaus();
        m.ZeigeZeiger(f.sichtbar);
        t.welt.lWeltModus = f.modus;
        t.area->lAnzeigeStufe = f.stufe;
        if (f.menue)
        {
            // The world takes an options menu that is open, which suppresses the readout.
            t.welt.pOptionenMenue = new CXOptionenMenue(&t.welt);
            t.welt.pOptionenMenue->bOffen = 1;
        }
        ASSERT_NE(t.area->pObjekte, nullptr);
        t.area->pObjekte->ulGewaehltId = f.gewaehlt;
        // The store's selection must be a CXAuswahl for its no-readout flag to be set.
        auto* wahl = dynamic_cast<CXAuswahl*>(t.area->pObjekte->GibAuswahl());
        ASSERT_NE(wahl, nullptr);
        wahl->bOhneOrtsAnzeige = f.ohneAnzeige;
        m.bImFeld = f.imFeld;
        // Rounding turns 1234.4 and -56.2 into 1234 and -56, the integers shown in the "inside"
        // text.
        m.pkFeld.SetzeXY(1234.4, -56.2);
        m.pkFeld.RundeKoordinaten();
        m.pkBild.SetzeXY(300.0, 200.0);
        m.ZeigePosition(t.welt.pZeichnen);
        // The readout is drawn as text on layer 10002.
        const auto texte = t.Texte(10002);
        if (!f.text)
        {
            EXPECT_TRUE(texte.empty());
            continue;
        }
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(texte[0].sText, f.text);
        EXPECT_EQ(texte[0].lFarbe, f.farbe);
        // Right-bottom aligned just left of and above the pointer.
        const CXString text(f.text);
        // The anchor sits 12.5 pixels left of and 2.5 above the pointer at (300, 200); "RU" aligns
        // the text's right-bottom corner there, using the text width at size 8 and height 9.
        const CXPunkt erwartet =
            CXZnLayer::RichteTextAus(CXPunkt(287.5, 197.5), "RU", CXZnLayer::TextBreite(text, 8), 9);
        EXPECT_DOUBLE_EQ(texte[0].dX, erwartet.dX);
        EXPECT_DOUBLE_EQ(texte[0].dY, erwartet.dY);
    }
}

TEST(CXMausImSpielTest, PointerReadoutShowsTheStoresGravityAtTheFieldPoint)
{
    EingabeWelt t;
    ASSERT_NE(t.area->pObjekte, nullptr);
    // A body of mass 1e8 at (1234, 0), 56 units from the field point (1234, -56) set below.
    auto* k = new CXAreaGrv(t.area, CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    k->ErzeugeGravImp();
    k->SetzeRadius(5.0);
    k->SetzeMasse(1e8);
    k->SetzeOrt(CXPunkt(1234.0, 0.0));
    k->BerechneRelativitaet(0.0);
    CXMausImSpiel& m = *t.befehle->GibMaus();
    m.ZeigeZeiger(true);
    t.welt.lWeltModus = CXYphorinWelt::klModusSpiel;
    t.area->lAnzeigeStufe = 2;
    m.bImFeld = 1;
    m.pkFeld.SetzeGanzXY(1234, -56);
    m.pkBild.SetzeXY(300.0, 200.0);

    // The pull of the body 56 units above the pointer, as the store sums it.
    CXPunkt zug;
    // The store sums the pull at the field point into zug: magnitude in dMasse, direction in
    // dDrehung.
    t.area->pObjekte->GravitationAm(zug, m.pkFeld, true, 0.0);
    // Above 0.015, so the readout is expected to show the G line, as the threshold cases below
    // show.
    ASSERT_GT(zug.dMasse, 0.015);
    EXPECT_NEAR(zug.dDrehung, 1.5707963267948966, 1e-9);

    m.ZeigePosition(t.welt.pZeichnen);
    const auto texte = t.Texte(10002);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_NE(texte[0].sText.find("\nG = "), std::string::npos) << texte[0].sText;

    // The same text and colour as the readout of that pull.
    EingabeWelt leer;
    CXMausImSpiel& m2 = *leer.befehle->GibMaus();
    m2.pkFeld = m.pkFeld;
    m2.pkBild = m.pkBild;
    CXString erwartet;
    unsigned char farbe = 1;
    // Stage 2 matches the display stage set on t's area.
    ASSERT_TRUE(m2.ZeichneSchwere(leer.welt.pZeichnen, zug.dMasse, zug.dDrehung, t.area->dC, 2, erwartet, farbe));
    EXPECT_EQ(texte[0].sText, erwartet.Std());
    EXPECT_EQ(texte[0].lFarbe, farbe);
}

TEST(CXMausImSpielTest, GravityReadoutColoursArrowAndText)
{
    struct Fall
    {
        double g;
        int stufe;
        bool gezeigt;
        int textFarbe, pfeilFarbe;
        const char* text;
    } const faelle[] = {
        {0.015, 2, false, 5, 0, "vorher"},
        {0.016, 2, true, 71, 134, "X = 7 \nY = 8\nG = 0.02"},
        {59.9, 3, true, 71, 134, "X = 7\nY = 8\nG = 199%%"},
        {60.0, 3, true, 71, 220, "X = 7\nY = 8\nG = 200%%"},
        {120.0, 2, true, 66, 219, "X = 7 \nY = 8\nG = 120.00"},
        {180.0, 2, true, 66, 172, "X = 7 \nY = 8\nG = 180.00"},
        {240.0, 4, true, 61, 94, "X = 7\nY = 8\nG = 800%%"},
        {1e300, 3, true, 61, 94, "X = 7\nY = 8\nG = 2147483647%%"},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.g);
        EingabeWelt t;
        CXMausImSpiel& m = *t.befehle->GibMaus();
        m.pkFeld.SetzeGanzXY(7, 8);
        m.pkBild.SetzeXY(100.0, 100.0);
        CXString text("vorher");
        unsigned char farbe = 5;
        // Straight down the screen: the barb points back up and to the right.
        const double richtung = 1.5707963267948966;
        // Field width 300 is passed as the last scale argument.
        EXPECT_EQ(m.ZeichneSchwere(t.welt.pZeichnen, f.g, richtung, 300.0, f.stufe, text, farbe), f.gezeigt);
        EXPECT_EQ(text.Std(), f.text);
        EXPECT_EQ(farbe, f.textFarbe);
        // Arrow parts go to layer 10002 in level 20.
        CXZnLayer* l = t.welt.pZeichnen->FindeEbene(20, false)->FindeLayer(10002, false);
        if (!f.gezeigt)
        {
            EXPECT_TRUE(l->Objekte.empty());
            continue;
        }
        // The arrow is two objects: the shaft, then the barb.
        ASSERT_EQ(l->Objekte.size(), 2u);
        const CXZnObjekt& schaft = *l->Objekte[0];
        const CXZnObjekt& haken = *l->Objekte[1];
        EXPECT_EQ(schaft.ucFarbe1, f.pfeilFarbe);
        EXPECT_EQ(schaft.ucFarbe2, 2);
        EXPECT_EQ(schaft.ucStil, 127);
        EXPECT_EQ(schaft.lPrio, 127);
        EXPECT_NEAR(schaft.pPunkt1->dX, 100.0, 1e-9);
        // The shaft runs from 10 to 60 pixels below the pointer at (100, 100).
        EXPECT_NEAR(schaft.pPunkt1->dY, 110.0, 1e-9);
        EXPECT_NEAR(schaft.pPunkt2->dY, 160.0, 1e-9);
        EXPECT_NEAR(haken.pPunkt1->dY, 160.0, 1e-9);
        // 1.2 pi from straight down: up and to the right, 10 pixels long.
        EXPECT_NEAR(haken.pPunkt2->dX, 100.0 + 10.0 * std::cos(1.7 * M_PI), 1e-9);
        EXPECT_NEAR(haken.pPunkt2->dY, 160.0 + 10.0 * std::sin(1.7 * M_PI), 1e-9);
        EXPECT_EQ(haken.ucFarbe1, f.pfeilFarbe);
    }
}

TEST(CXMausImSpielTest, TheOverviewFrameFollowsTheActiveMouseOverTheWindow)
{
    // Frame scheme 7 draws in 251, scheme 6 in 249, and any scheme in 253
    // while the main window has no focus; with its frame switch off the view
    // rectangle is 37 without the focus, else 19 over the window and 61
    // elsewhere.
    struct Fall
    {
        const char* name;
        std::uint8_t aktiv, ueber, fokus;
        int rahmen, rechteck;
    };
    // The four cases cover the active mouse over the window, the active mouse elsewhere, an
    // inactive mouse over it, and no focus.
    const Fall faelle[] = {
        {"active mouse over the window", 1, 1, 1, 251, 19},
        {"active mouse elsewhere", 1, 0, 1, 249, 61},
        {"inactive mouse over the window", 0, 1, 1, 249, 61},
        {"main window without focus", 1, 0, 0, 253, 37},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        // Each case runs with the window's frame switch on and off.
        for (const std::uint8_t schalter : {std::uint8_t{1}, std::uint8_t{0}})
        {
            SCOPED_TRACE(schalter);
            EingabeWelt t;
            t.welt.pFenster->bFokus = f.fokus;
            ASSERT_EQ(t.area->ErzeugeUebersicht(), 0);
            CXUbsFenster* u = t.area->pUebersicht;
            ASSERT_NE(u, nullptr);
            u->bUebersichtOption = schalter;
            CXMausImSpiel& maus = *t.befehle->GibMaus();
            maus.bZeigerSichtbar = f.aktiv;
            maus.bUeberUebersicht = f.ueber;
            u->Zeichne();
            std::multiset<int> farben;
            // The window's frame and view rectangle are drawn on layer 0 of level 900.
            const CXZnLayer* l = t.welt.pZeichnen->FindeEbene(900, false)->FindeLayer(0, false);
            ASSERT_NE(l, nullptr);
            for (const CXZnObjekt* o : l->Objekte)
                farben.insert(o->ucFarbe1);
            // Only one of the two frame schemes may appear at a time.
            const int anders = f.rahmen == 251 ? 249 : 251;
            EXPECT_GT(farben.count(f.rahmen), 0u);
            EXPECT_EQ(farben.count(anders), 0u);
            // The view rectangle: 185 with the switch on, else by the pointer.
            EXPECT_EQ(farben.count(schalter != 0 ? 185 : f.rechteck), 1u);
            EXPECT_EQ(farben.count(schalter != 0 ? f.rechteck : 185), 0u);
        }
    }
}
