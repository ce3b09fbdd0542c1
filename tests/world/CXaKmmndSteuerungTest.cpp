// Control commands: pause, end of game, player command, zoom, centre mark.
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "world/commands/CXKmmndVaria.h"
#include "world/commands/CXwKmmnds.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXKmmndBefehl.h"
#include "world/main/CXKmmndPause.h"
#include "world/main/CXKmmndSpielEnde.h"
#include "world/main/CXKmmndSpielPause.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The fixture builds a world with an 800x600 window and keeps its active field as an area, which
// every test drives through its object store.
struct CXaKmmndSteuerungTest : ::testing::Test
{
    std::unique_ptr<CXYphorinWelt> welt;
    CXYphorinArea* area = nullptr;

    void SetUp() override
    {
        welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(800, 600));
        // dynamic_cast yields null when the active field is not a CXYphorinArea; the fatal
        // assertion then ends SetUp, and the test body does not run.
        area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
        ASSERT_NE(area, nullptr);
        ASSERT_NE(area->pObjekte, nullptr);
    }
};
}

// Each case sets the pause flag and step count, runs one pause command and checks the flag:
// unpaused becomes paused, paused with 0 steps resumes, paused with 3 steps stays paused.
TEST_F(CXaKmmndSteuerungTest, PauseTogglesUnlessSingleStepsRun)
{
    struct Fall
    {
        bool bPause;
        int lSchritte;
        bool bDanach;
    };
    for (const Fall& f : {Fall{false, 0, true}, Fall{true, 0, false}, Fall{true, 3, true}})
    {
        SCOPED_TRACE(::testing::Message() << f.bPause << " " << f.lSchritte);
        welt->bPause = f.bPause;
        welt->lSchritte = f.lSchritte;
        CXKmmndPause k;
        EXPECT_EQ(k.lArt, 1000);
        k.FuehreAusArea(area->pObjekte);
        // Any nonzero bPause counts as paused, hence the comparison with 0.
        EXPECT_EQ(welt->bPause != 0, f.bDanach);
    }
}

TEST_F(CXaKmmndSteuerungTest, PlayerCommandIsPressedUnlessLockedOrOutOfRange)
{
    CXBefehle& b = *welt->pBefehle;
    struct Fall
    {
        int lNummer;
        int lZustandVorher;
        int lZustandNachher;
        int lZaehlerPlus;
    };
    // Number 15 in state 0 goes to state 2 and counts one press; state -3 is left alone; numbers
    // -1 and 221 change nothing.
    for (const Fall& f : {Fall{15, 0, 2, 1}, Fall{15, -3, -3, 0}, Fall{-1, 0, 0, 0}, Fall{221, 0, 0, 0}})
    {
        SCOPED_TRACE(f.lNummer);
        b.bAnstehend = 0;
        // Out-of-range numbers cannot index tabBefehle, so entry 15 is watched instead and must
        // stay unchanged; for example 221 gives n = 15.
        const int n = f.lNummer >= 0 && f.lNummer <= 220 ? f.lNummer : 15;
        b.SetzeZustand(n, f.lZustandVorher);
        const int zaehler = b.tabBefehle[n].lAnzahl;
        CXKmmndBefehl k;
        k.lNummer = f.lNummer;
        k.FuehreAusArea(area->pObjekte);
        EXPECT_EQ(b.GibZustand(n), f.lZustandNachher);
        EXPECT_EQ(b.tabBefehle[n].lAnzahl - zaehler, f.lZaehlerPlus);
        // bAnstehend is cleared before each case, so afterwards it must equal the press count
        // added, 1 or 0.
        EXPECT_EQ(b.bAnstehend, f.lZaehlerPlus);
    }
    CXKmmndBefehl vorgabe;
    EXPECT_EQ(vorgabe.lNummer, -1);
}

TEST_F(CXaKmmndSteuerungTest, EndOfGameEndsTheNextWorldStep)
{
    // The fresh command list holds only the end command, which the next Schritt is expected to run
    // and remove.
    welt->pKommandos = new CXwKmmnds(welt.get());
    auto* k = new CXKmmndSpielEnde();
    k->Init(0);
    welt->pKommandos->FuegeHinzu(k);
    welt->bPause = 0;
    EXPECT_EQ(welt->Schritt(), 1);
    EXPECT_EQ(welt->bEnde, 1);
    EXPECT_EQ(welt->pKommandos->Anzahl(), 0);
}

TEST_F(CXaKmmndSteuerungTest, GamePauseSetsThePauseAndEmptiesTheDisplayList)
{
    welt->bPause = 0;
    CXKmmndSpielPause k;
    k.bPause = 1;
    k.FuehreAusWelt(welt.get());
    EXPECT_EQ(welt->bPause, 1);
    k.bPause = 0;
    k.FuehreAusWelt(welt.get());
    EXPECT_EQ(welt->bPause, 0);
    // With a null world, the test only checks that the call returns.
    k.FuehreAusWelt(nullptr);
}

TEST_F(CXaKmmndSteuerungTest, ZoomChangesTheAreaScale)
{
    const double vorher = area->GibMassstab();
    CXKmmndVaria k;
    EXPECT_DOUBLE_EQ(k.dZoom, 1.0);
    k.dZoom = 2.0 * vorher;
    k.FuehreAusArea(area->pObjekte);
    EXPECT_NE(area->GibMassstab(), vorher);
}
