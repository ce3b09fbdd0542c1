/*
 * Tests for the world class: building it, the step loop with its pause and single steps, level
 * ends, world commands, screenshots and film, sound, input focus, the ticker and what paused steps
 * do to bodies in the area. Most tests start from NeueWelt, which runs the start scene on a
 * window-less wrapper and empties the ticker, so expected lines are counted from zero. BeendeLevel
 * sets the flags that make the next level-end check succeed. ProtokollKmmnd writes its name into
 * the list gProtokoll points to, which shows when and in what order the world's command list runs
 * its commands.
 */
#include "world/main/CXYphorinWelt.h"

#include "foundation/CXInfo.h"
#include "foundation/CXSprache.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXSprite.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXPeilMessung.h"
#include "navigation/CXLeitLinie.h"
#include "navigation/CXMark.h"
#include "navigation/CXReiseDiag.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "profile/CXSpieler.h"
#include "ships/CXAreaMbl.h"
#include "sound/CXYpKrach.h"
#include "sound/CXYpMusik.h"
#include "foundation/LoescheObjektListe.h"
#include "support/FakeEingabe.h"
#include "support/KlangDateien.h"
#include "support/TempOrdner.h"
#include "world/commands/CXwKmmnd.h"
#include "world/commands/CXwKmmnds.h"
#include "world/input/CXBefehle.h"
#include "world/commands/CXKmmnd.h"
#include "world/commands/CXKmmnds.h"
#include "world/field/CXYphorinArea.h"
#include "physics/CXAreaKug.h"
#include "physics/CXXploCo.h"
#include "support/KoerperArea.h"
#include "support/LeereWelt.h"
#include "world/store/CXYphorinAreaObj.h"
#include "world/input/CXMausImSpiel.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include "scenes/CXLevelX.h"

#include <SFML/Audio/Sound.hpp>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A world on a window-less 1000 x 800 wrapper: display list, texts, ticker
// and the empty screen-saver area, but no window.
std::unique_ptr<CXYphorinWelt> NeueWelt()
{
    // A 1000 x 800 wrapper gives the start scene a 1200 x 960 field and puts the ticker point at
    // (8, 779), as the construction test expects.
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    welt->dTakt = 40.0;
    // Tests read the ticker from empty.
    welt->pInfo->LoescheMeldungen();
    return welt;
}

// Makes the active level end at the next check: the forced result of a
// level below 1 without a time limit ends it as won at once.
void BeendeLevel(CXYphorinWelt& welt)
{
    welt.bPause = 0;
    // A frame counter of 0 marks the step's first frame. The counter is moved off 0 so the check
    // does not meet a first step, and a counter that is already running is left as it is.
    if (welt.lBildZaehler == 0)
        welt.lBildZaehler = 1;
    // No time is left, so the scene time cannot keep the level open.
    welt.lRestZeit = 0;
    // The active field must already have its level-finished list. The start scene built by
    // NeueWelt has one, so this helper works only on a built scene.
    welt.pAktivesFeld->pLevelFertig->lErzwungen = 1;
}

// Shared by every ProtokollKmmnd. FuehreAusWelt writes through it without a check, so a test sets
// it before any such command can run and sets it back to nullptr at its end.
std::vector<std::string>* gProtokoll = nullptr;

// A world command that only records when it runs. The name gets a '?' when it is called without a
// world, so a missing owner shows up in the log.
class ProtokollKmmnd : public CXwKmmnd
{
public:
    // lFaellig is a member of the base class, so it is set in the body. It is the tick at which
    // the command list runs the command.
    explicit ProtokollKmmnd(const char* name, std::int32_t faellig) : sName(name) { lFaellig = faellig; }
    void FuehreAusWelt(CXYphorinWelt* pWelt) override { gProtokoll->push_back(sName + (pWelt ? "" : "?")); }
    std::string sName;
};
}

TEST(CXYphorinWeltTest, ConstructionBuildsTheScreenSaverArea)
{
    auto welt = NeueWelt();
    // The screen-saver mode and an active CXYphorinArea are the state every NeueWelt test starts
    // from.
    EXPECT_EQ(welt->lWeltModus, CXYphorinWelt::klModusBildschirmSchoner);
    ASSERT_NE(welt->pAktivesFeld, nullptr);
    ASSERT_NE(dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld), nullptr);
    EXPECT_EQ(welt->pAktivesFeld->bAktivesFeld, 1);
    // The start scene's field is 1.2 times the screen.
    EXPECT_DOUBLE_EQ(welt->pAktivesFeld->pkFeldGroesse.dX, 1200.0);
    EXPECT_DOUBLE_EQ(welt->pAktivesFeld->pkFeldGroesse.dY, 960.0);
    EXPECT_EQ(welt->sLevelName, "Yphorin");
    EXPECT_EQ(welt->sProduktWort, "Yphorin");
    EXPECT_EQ(welt->pkMeldung.dX, 8.0);
    EXPECT_EQ(welt->pkMeldung.dY, 779.0);
    ASSERT_NE(welt->pSpieler, nullptr);
    EXPECT_EQ(welt->pFenster->sModus, "Pix");
    // "Nein" is also the value PruefeLevelEnde puts back after every level end.
    EXPECT_EQ(welt->sAntwort, "Nein");
    // The start scene runs unpaused with its scene time and solo names.
    EXPECT_EQ(welt->bPause, 0);
    EXPECT_EQ(welt->lZeitLimit, 3000);
    EXPECT_EQ(welt->sAktuellerLevel, "1002:BILDSCHIRM_SCHONER_AM_SOLO");
    EXPECT_EQ(welt->sFolgeLevel, "1001002:BILDSCHIRM_SCHONER_AM_SOLO");
    EXPECT_NE(welt->pBefehle, nullptr);
    EXPECT_NE(welt->pStatistik, nullptr);
}

TEST(CXYphorinWeltTest, StartSceneRunsItsSceneTimeAndRebuildsItself)
{
    auto welt = NeueWelt();
    // Only the scene time ends this level: its conditions are taken away.
    LoescheObjektListe(*welt->pAktivesFeld->pLevelFertig->pBedingungen);
    // A copy, so the comparison after the 3000 steps is made against the name from before them.
    const CXString level = welt->sAktuellerLevel;
    // 3000 is the lZeitLimit of the start scene. Each step must return 0, meaning the loop goes
    // on.
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(welt->Schritt(), 0) << "step " << i;
    // The whole scene time ran without a rebuild.
    EXPECT_EQ(welt->lWeltTakt, 3000u);
    EXPECT_EQ(welt->lRestZeit, 0);
    EXPECT_EQ(welt->sAktuellerLevel, level);
    // The next step ends the level and builds the solo scene again.
    ASSERT_EQ(welt->Schritt(), 0);
    // The rebuild set the tick back to 0 and the same step counted it to 1, so one unit of the new
    // scene time is already used: 3000 - 1.
    EXPECT_EQ(welt->lWeltTakt, 1u);
    EXPECT_EQ(welt->lRestZeit, 3000 - 1);
    EXPECT_EQ(welt->sAktuellerLevel, "1002:BILDSCHIRM_SCHONER_AM_SOLO");
    EXPECT_EQ(welt->sFolgeLevel, "1001002:BILDSCHIRM_SCHONER_AM_SOLO");
}

TEST(CXYphorinWeltTest, WorldWithoutWrapperKeepsItsDefaults)
{
    CXYphorinWelt welt(nullptr);
    // Without a wrapper no scene is built, so there is no field for Schritt to run.
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusVorBau);
    EXPECT_EQ(welt.pAktivesFeld, nullptr);
    // Without an active field the step asks the loop to end.
    EXPECT_EQ(welt.Schritt(), 1);
}

TEST(CXYphorinWeltTest, EjectionSprayGoesThroughTheBodysAreaController)
{
    CXYphorinWelt welt(nullptr);
    KoerperArea a;
    a.dienste.zufall.Fuelle();
    auto* k = new CXAreaKug(a.Zeiger(), 101, CXPunkt(300.0, 300.0), 0.0, 2.0, 500);
    // The world here has no area of its own. The ejection uses the area the ball belongs to, and
    // it fails while that area has no pXploCo.
    EXPECT_FALSE(welt.Ausstoss(k)) << "no explosion controller";
    EXPECT_FALSE(welt.Ausstoss(nullptr));
    a->pXploCo = new CXXploCo(a.Zeiger());
    const std::size_t vorher = a.Objekte()->lstKug.size();
    // Once the controller is attached, the same ball succeeds and the area's ball list grows by at
    // least one particle.
    EXPECT_TRUE(welt.Ausstoss(k));
    EXPECT_GT(a.Objekte()->lstKug.size(), vorher) << "particles thrown off the ball";
}

TEST(CXYphorinWeltTest, FirstStepIsNeverPausedAndSingleStepsAdvanceOnce)
{
    auto welt = NeueWelt();
    welt->bPause = 1;
    // The frame counter is 0, so this step counts as the first one and advances the tick although
    // bPause is set.
    EXPECT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->lBildZaehler, 1u);
    EXPECT_EQ(welt->lWeltTakt, 1u);
    // From the second frame on the pause holds: the frame counter still counts, the tick does not.
    welt->Schritt();
    EXPECT_EQ(welt->lBildZaehler, 2u);
    EXPECT_EQ(welt->lWeltTakt, 1u);

    // Single step: IstPausiert answers false for exactly one step. The first step advances the
    // tick to 2, the next one is paused again.
    welt->SetzeEinzelSchritt(true);
    EXPECT_FALSE(welt->IstPausiert());
    welt->Schritt();
    EXPECT_EQ(welt->lWeltTakt, 2u);
    welt->Schritt();
    EXPECT_EQ(welt->lWeltTakt, 2u);

    // Ten steps out of 12 calls: ticks 3 to 12 run, and the two calls left over are paused, so the
    // tick ends at 12.
    welt->SetzeZehnSchritte(true);
    for (int i = 0; i < 12; ++i)
        welt->Schritt();
    EXPECT_EQ(welt->lWeltTakt, 12u);
}

TEST(CXYphorinWeltTest, NewBearingsAndMarksWhilePausedRunOneStepOfTheArea)
{
    // An emptied area, so that the marks find no body of the start scene.
    LeereWelt leer;
    ASSERT_TRUE(leer.Baue());
    CXYphorinWelt* welt = leer.welt.get();
    // The first step runs unpaused because of the frame-counter rule. The pause is set after it,
    // so every case starts from a world that is already paused.
    welt->Schritt();
    welt->bPause = 1;
    CXYphorinArea* area = leer.area;
    CXYphorinAreaObj* o = area->pObjekte;
    // A gravitator to carry the marks.
    auto* g = new CXAreaGrv(area, CXString("GRAVITATOR.NORMAL"), 20.0, 1.0);
    ASSERT_TRUE(g->IstLebendig());
    g->SetzeOrt(CXPunkt(600.0, 480.0));
    // Gives the area's bearing list. The cast to CXPeilMessung follows the type this test relies
    // on.
    auto* liste = static_cast<CXPeilMessung*>(o->ErzeugePeilMessung());
    struct Fall
    {
        const char* name;
        std::function<void()> aenderung;
        bool bSchritt;
    };
    // Each change that adds a bearing or a mark is expected to wake exactly one step of the area.
    // Calling SchalteEMark or SetzeZMark a second time with the same arguments undoes the first
    // call and wakes nothing. The same goes for swapping the bearing's arguments.
    const Fall faelle[] = {
        {"new bearing", [&] { liste->SchaltePeilung(11, 1, 12, 1); }, true},
        {"bearing removed", [&] { liste->SchaltePeilung(12, 1, 11, 1); }, false},
        {"E-mark on", [&] { o->SchalteEMark(1, 2); }, true},
        {"E-mark off", [&] { o->SchalteEMark(1, 2); }, false},
        {"Z-mark set", [&] { o->SetzeZMark(1, 2); }, true},
        {"Z-mark taken away", [&] { o->SetzeZMark(1, 2); }, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        // This step first settles any step still pending from the case before, so the counters
        // read next belong to a paused world.
        welt->Schritt();
        ASSERT_TRUE(welt->IstPausiert());
        const std::uint32_t bild = area->ulBildZaehler;
        const std::uint32_t takt = welt->lWeltTakt;
        f.aenderung();
        EXPECT_EQ(welt->IstPausiert(), !f.bSchritt);
        // Two steps: the first runs the woken step, and the second shows that only one step ran.
        welt->Schritt();
        welt->Schritt();
        // The area runs exactly one unpaused step, and the world tick with it.
        EXPECT_EQ(area->ulBildZaehler, bild + (f.bSchritt ? 1u : 0u));
        EXPECT_EQ(welt->lWeltTakt, takt + (f.bSchritt ? 1u : 0u));
    }
}

TEST(CXYphorinWeltTest, CountersWrap)
{
    auto welt = NeueWelt();
    welt->bPause = 0;
    // Both counters sit at the uint32 maximum, so one step makes each of them overflow.
    welt->lBildZaehler = std::numeric_limits<std::uint32_t>::max();
    welt->lWeltTakt = std::numeric_limits<std::uint32_t>::max();
    welt->Schritt();
    // The frame counter wraps to 0, but the tick goes on to 1: a tick of 0 is reserved for the
    // start after a rebuild.
    EXPECT_EQ(welt->lBildZaehler, 0u);
    EXPECT_EQ(welt->lWeltTakt, 1u);

    // The area's frame counter wraps to 1 as well.
    welt->pAktivesFeld->ulBildZaehler = std::numeric_limits<std::uint32_t>::max();
    welt->Schritt();
    EXPECT_EQ(welt->pAktivesFeld->ulBildZaehler, 1u);

    // A frame counter back at 0 counts as the first step again: paused or
    // not, the tick advances.
    welt->bPause = 1;
    // Putting the frame counter back to 0 by hand is enough to get a first step again, even in a
    // paused world.
    welt->lBildZaehler = 0;
    const std::uint32_t takt = welt->lWeltTakt;
    welt->Schritt();
    EXPECT_EQ(welt->lWeltTakt, takt + 1);
}

// One level-end case. folge and antwort go into sFolgeLevel and sAntwort. ergebnis is what
// PruefeLevelEnde must return, 1 also meaning bEnde is set. neuLaden is the expected rebuild flag.
struct LevelEndeFall
{
    const char* folge;
    const char* antwort;
    int ergebnis;
    bool neuLaden;
    const char* levelName; // expected sLevelName afterwards
};

class CXYphorinWeltLevelEndeTest : public ::testing::TestWithParam<LevelEndeFall>
{
};

TEST_P(CXYphorinWeltLevelEndeTest, DecidesWhatFollows)
{
    const LevelEndeFall& fall = GetParam();
    auto welt = NeueWelt();
    // This is the level the answer "ja" repeats. In that case it becomes sLevelName, which
    // otherwise stays "ALT".
    welt->sAktuellerLevel = "1002:BILDSCHIRM_SCHONER_AM";
    welt->sLevelName = "ALT";
    welt->sFolgeLevel = fall.folge;
    welt->sAntwort = fall.antwort;
    BeendeLevel(*welt);
    EXPECT_EQ(welt->PruefeLevelEnde(), fall.ergebnis);
    EXPECT_EQ(welt->bNeuLaden != 0, fall.neuLaden);
    EXPECT_EQ(welt->bEnde != 0, fall.ergebnis == 1);
    EXPECT_EQ(welt->sLevelName, fall.levelName);
    // The answer is used up by every level end, whatever the case.
    EXPECT_EQ(welt->sAntwort, "Nein");
}

// "" and "SELBER" in any case go on without a rebuild, even with the answer "JA". "KEINER" in
// either case ends the program, unless the answer is "ja". A file name as follow-up is loaded, and
// its name loses the ".lvl" ending.
INSTANTIATE_TEST_SUITE_P(Faelle, CXYphorinWeltLevelEndeTest,
                         ::testing::Values(LevelEndeFall{"", "Nein", 0, false, "ALT"},
                                           LevelEndeFall{"SELBER", "Nein", 0, false, "ALT"},
                                           LevelEndeFall{"selber", "JA", 0, false, "ALT"},
                                           LevelEndeFall{"KEINER", "Nein", 1, false, "ALT"},
                                           LevelEndeFall{"keiner", "nein", 1, false, "ALT"},
                                           // The answer "JA" repeats the level even before "KEINER".
                                           LevelEndeFall{"KEINER", "ja", 0, true, "1002:BILDSCHIRM_SCHONER_AM"},
                                           LevelEndeFall{"1130:BILDSCHIRM_SCHONER_VERMESSEN_1.lvl", "Nein", 0, true,
                                                         "1130:BILDSCHIRM_SCHONER_VERMESSEN_1"}),
                         // The follow-up level and the answer, as letters, digits and '_'.
                         [](const ::testing::TestParamInfo<LevelEndeFall>& info)
                         {
                             // Test names may only hold letters, digits and '_'. An empty
                             // follow-up becomes "ohne". "KEINER" with "Nein" gives "KEINER_Nein",
                             // and the file case gives
                             // "1130_BILDSCHIRM_SCHONER_VERMESSEN_1_lvl_Nein". The different
                             // letter cases keep the names unique.
                             std::string name = *info.param.folge ? info.param.folge : "ohne";
                             name = name + "_" + info.param.antwort;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(CXYphorinWeltTest, NextLevelIsBuiltInTheSameStep)
{
    auto welt = NeueWelt();
    welt->sFolgeLevel = "1001002:BILDSCHIRM_SCHONER_AM_SOLO";
    BeendeLevel(*welt);
    // A tick well away from 0, so the test can see that the rebuild resets it.
    welt->lWeltTakt = 500;
    EXPECT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->sLevelName, "1001002:BILDSCHIRM_SCHONER_AM_SOLO");
    // The solo start scene names itself again.
    EXPECT_EQ(welt->sAktuellerLevel, "1002:BILDSCHIRM_SCHONER_AM_SOLO");
    EXPECT_EQ(welt->sFolgeLevel, "1001002:BILDSCHIRM_SCHONER_AM_SOLO");
    // The new scene's time is 3000, and this step has already used one unit of it.
    EXPECT_EQ(welt->lRestZeit, 3000 - 1);
    EXPECT_EQ(welt->bNeuLaden, 0);
    // The tick restarts at 0 with the rebuild and the step then counts it.
    EXPECT_EQ(welt->lWeltTakt, 1u);
    // The rebuilt level starts from a new level-finished list.
    EXPECT_EQ(welt->pAktivesFeld->pLevelFertig->lErzwungen, 0);
    EXPECT_EQ(welt->pAktivesFeld->pLevelFertig->bFertig, 0);
    EXPECT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->lWeltTakt, 2u);
}

TEST(CXYphorinWeltTest, NextLevelNumberMayFollowBlanksAndASign)
{
    // The number is read as an integer: blanks and a sign before the digits
    // still build the scene.
    for (const char* folge : {" 1130:X", "\t+1130:X"})
    {
        SCOPED_TRACE(folge);
        auto welt = NeueWelt();
        welt->sFolgeLevel = folge;
        BeendeLevel(*welt);
        EXPECT_EQ(welt->Schritt(), 0);
        EXPECT_EQ(welt->sAktuellerLevel, "1130:BILDSCHIRM_SCHONER_VERMESSEN_1");
        EXPECT_EQ(welt->sFolgeLevel, "1131:BILDSCHIRM_SCHONER_VERMESSEN_2");
    }
}

TEST(CXYphorinWeltTest, KeinerEndsTheProgramFromTheStep)
{
    auto welt = NeueWelt();
    welt->sFolgeLevel = "KEINER";
    BeendeLevel(*welt);
    // The counter from before the step, to show that the program quits before the counters move.
    const std::uint32_t zaehler = welt->lBildZaehler;
    // A return value of 1 asks the main loop to stop.
    EXPECT_EQ(welt->Schritt(), 1);
    // The quit is decided before the counters move.
    EXPECT_EQ(welt->lBildZaehler, zaehler);
}

TEST(CXYphorinWeltTest, IdleInPauseNeverEndsTheLevel)
{
    auto welt = NeueWelt();
    welt->sFolgeLevel = "KEINER";
    BeendeLevel(*welt);
    // The same forced end as before, but now in a paused world. The check returns 0 and leaves
    // bEnde clear.
    welt->bPause = 1;
    EXPECT_EQ(welt->PruefeLevelEnde(), 0);
    EXPECT_EQ(welt->bEnde, 0);
}

TEST(CXYphorinWeltTest, RebuildAfterRequestSkipsTheLevelEndCheck)
{
    auto welt = NeueWelt();
    welt->sFolgeLevel = "KEINER";
    BeendeLevel(*welt);
    // A rebuild asked for after the step takes priority. The step rebuilds, clears both rebuild
    // flags and skips the level-end check, so "KEINER" does not end the program here.
    welt->bNeuLadenDanach = 1;
    welt->lWeltTakt = 77;
    EXPECT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->bNeuLadenDanach, 0);
    EXPECT_EQ(welt->bNeuLaden, 0);
    EXPECT_EQ(welt->bEnde, 0);
    // The rebuild starts the tick again, and this step counts it as 1.
    EXPECT_EQ(welt->lWeltTakt, 1u);
}

TEST(CXYphorinWeltTest, WorldCommandsRunWhenDueAndAreDeleted)
{
    std::vector<std::string> protokoll;
    gProtokoll = &protokoll;
    auto welt = NeueWelt();
    welt->pKommandos = new CXwKmmnds(welt.get());
    // Due at tick 0: it runs in the very first step, and the list deletes it afterwards.
    welt->pKommandos->FuegeHinzu(new ProtokollKmmnd("sofort", 0));
    // Due at tick 3: it stays in the list until the step that reaches that tick.
    welt->pKommandos->FuegeHinzu(new ProtokollKmmnd("spaeter", 3));
    welt->bPause = 0;
    welt->Schritt();
    EXPECT_EQ(protokoll, std::vector<std::string>({"sofort"}));
    EXPECT_EQ(welt->pKommandos->Anzahl(), 1);
    welt->Schritt(); // tick 1 at the sweep
    welt->Schritt(); // tick 2
    EXPECT_EQ(welt->pKommandos->Anzahl(), 1);
    welt->Schritt(); // tick 3: due
    EXPECT_EQ(protokoll, std::vector<std::string>({"sofort", "spaeter"}));
    EXPECT_EQ(welt->pKommandos->Anzahl(), 0);
    gProtokoll = nullptr;
}

TEST(CXYphorinWeltTest, QuitRequestEndsTheStepAfterTheCommands)
{
    auto welt = NeueWelt();
    welt->bEnde = 1;
    // A quit that was asked for before the step makes it return 1 after the command sweep, with
    // the frame counter still at 0.
    EXPECT_EQ(welt->Schritt(), 1);
    EXPECT_EQ(welt->lBildZaehler, 0u);
}

TEST(CXYphorinWeltTest, SaveRequestReportsItsFailure)
{
    auto welt = NeueWelt();
    welt->bSichernAnforderung = 1;
    welt->lBildZaehler = 1; // no ticker blank line in this step
    // The attempted file name is built from this area frame counter and the level name: 42 and
    // "Yphorin" give 'Yp_42_Yphorin'.
    welt->pAktivesFeld->ulBildZaehler = 42;
    welt->Schritt();
    // The request is cleared even though the save failed, so the attempt is not repeated in the
    // next step.
    EXPECT_EQ(welt->bSichernAnforderung, 0);
    ASSERT_FALSE(welt->pInfo->lstMeldungen.empty());
    const CXString& zeile = *welt->pInfo->lstMeldungen.front();
    EXPECT_EQ(zeile, "Spielstand sichern .. 'Yp_42_Yphorin' .. Fehler!");
}

TEST(CXYphorinWeltTest, TextLookup)
{
    auto welt = NeueWelt();
    // A key with a stored text returns that text, not the default.
    EXPECT_EQ(welt->Text("00007", "X"), "Du");
    // When the stored text equals its own key, the default is returned. An unknown key returns an
    // empty string, not the default.
    welt->pSprache->Definiere("00007", "00007");
    EXPECT_EQ(welt->Text("00007", "Du"), "Du");
    EXPECT_EQ(welt->Text("99999", "Vorgabe"), "");
}

TEST(CXYphorinWeltTest, LevelNamesAndThresholds)
{
    auto welt = NeueWelt();
    // SetzeLevelName removes the ".lvl" ending, and an empty name leaves the old one in place. The
    // follow-up level keeps its dot unchanged.
    welt->SetzeLevelName("1130:BILDSCHIRM.lvl");
    EXPECT_EQ(welt->sLevelName, "1130:BILDSCHIRM");
    welt->SetzeLevelName("");
    EXPECT_EQ(welt->sLevelName, "1130:BILDSCHIRM");
    welt->SetzeFolgeLevel("A.B");
    EXPECT_EQ(welt->sFolgeLevel, "A.B");

    // lHoechsterLevel keeps the largest level it has been given: after 12 and then 5 it is still
    // 12.
    welt->SetzeLevel(12);
    welt->SetzeLevel(5);
    EXPECT_EQ(welt->lHoechsterLevel, 12);
    welt->SetzeLevel(8);
    // What is unlocked depends on the level just set, not on the highest one. Group 1 opens at
    // level 9 but not at 8, group 7 and group -1 are never open, and level 0 opens groups 0 to 6.
    EXPECT_FALSE(welt->IstFreigeschaltet(1));
    welt->SetzeLevel(9);
    EXPECT_TRUE(welt->IstFreigeschaltet(1));
    EXPECT_FALSE(welt->IstFreigeschaltet(7));
    EXPECT_FALSE(welt->IstFreigeschaltet(-1));
    welt->SetzeLevel(0);
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(welt->IstFreigeschaltet(k)) << k;
}

TEST(CXYphorinWeltTest, FieldListKeepsOneActiveField)
{
    auto welt = NeueWelt();
    CXYphorinSpielFeld* erstes = welt->pAktivesFeld;
    // Adding the active field again neither duplicates it in the list nor changes it.
    welt->FuegeFeldHinzu(erstes);
    EXPECT_EQ(welt->pAktivesFeld, erstes);
    EXPECT_EQ(welt->pFelder->size(), 1u);

    auto* zweites = new CXYphorinSpielFeld();
    // A new field joins the list inactive. Adding it a second time makes it the only active field.
    welt->FuegeFeldHinzu(zweites);
    EXPECT_EQ(welt->pAktivesFeld, erstes);
    EXPECT_EQ(zweites->bAktivesFeld, 0);
    EXPECT_EQ(welt->pFelder->size(), 2u);

    welt->FuegeFeldHinzu(zweites);
    EXPECT_EQ(welt->pAktivesFeld, zweites);
    EXPECT_EQ(zweites->bAktivesFeld, 1);
    EXPECT_EQ(erstes->bAktivesFeld, 0);

    // nullptr clears both the active field and the list, but the list object itself stays.
    welt->FuegeFeldHinzu(nullptr);
    EXPECT_EQ(welt->pAktivesFeld, nullptr);
    ASSERT_NE(welt->pFelder, nullptr);
    EXPECT_TRUE(welt->pFelder->empty());
}

TEST(CXYphorinWeltTest, PictureFileNames)
{
    auto welt = NeueWelt();
    // true gives "_Fu" and false gives "_Fn". The number is padded to six digits, so 123 becomes
    // "000123", and a trailing '/' on the folder is not doubled.
    EXPECT_EQ(welt->BildDateiName(true, 123, "Bild"), "./FilmUndBild/Bild/Yphorin_000123_Fu.png");
    EXPECT_EQ(welt->BildDateiName(false, 123, "Bild/"), "./FilmUndBild/Bild/Yphorin_000123_Fn.png");
    // Number 0 leaves the number out. The folder "." becomes an empty path part, which gives the
    // double slash.
    EXPECT_EQ(welt->BildDateiName(true, 0, "."), "./FilmUndBild//Yphorin_Fu.png");
    welt->bFilm = 1;
    // In film mode pictures are jpg. Film frame 0 with true gives the bare "Yphorin.jpg".
    EXPECT_EQ(welt->BildDateiName(true, 0, "Film"), "./FilmUndBild/Film/Yphorin.jpg");
    EXPECT_EQ(welt->BildDateiName(false, 7, "bild"), "./FilmUndBild/bild/Yphorin_000007_Fn.jpg");
}

TEST(CXYphorinWeltTest, ScreenshotWithoutWindowReportsTheFile)
{
    auto welt = NeueWelt();
    welt->bBildAnforderung = 1;
    // Without a window the screenshot cannot be read. Zeichne still clears the request and reports
    // the failure with the full file name in the top ticker line.
    welt->Zeichne();
    EXPECT_EQ(welt->bBildAnforderung, 0);
    ASSERT_GE(welt->pInfo->lstMeldungen.size(), 2u);
    const CXString& zeile = *welt->pInfo->lstMeldungen.front();
    EXPECT_EQ(zeile.Find("SchnappSchuss: Fehler beim Erstellen einer Datei \"./FilmUndBild/Bild/Yphorin_"), 0);
    EXPECT_NE(zeile.Find("_Fn.png\"."), -1);
}

TEST(CXYphorinWeltTest, PictureNumbersSurviveARebuild)
{
    auto welt = NeueWelt();
    welt->Schritt();
    welt->bBildAnforderung = 1;
    welt->Zeichne();
    // Picture number before the rebuild. It must keep growing across levels, so names do not
    // repeat.
    const std::uint32_t vorher = welt->lBildNummer;
    ASSERT_FALSE(welt->pInfo->lstMeldungen.empty());
    const CXString ersteDatei = *welt->pInfo->lstMeldungen.front();
    welt->bNeuLaden = 1;
    // A rebuild is forced for the next step, and the statistics are reset the way a level change
    // does it.
    welt->SetzeStatistikZurueck();
    welt->Schritt();
    // The rebuild restarted the frame counter, but not the picture numbers:
    // a screenshot in the same frame of the new level gets a new name.
    EXPECT_EQ(welt->lBildZaehler, 1u);
    welt->bBildAnforderung = 1;
    welt->Zeichne();
    EXPECT_GT(welt->lBildNummer, vorher);
    EXPECT_NE(*welt->pInfo->lstMeldungen.front(), ersteDatei);
}

TEST(CXYphorinWeltTest, FilmStartPausesAndStopKeepsThePause)
{
    auto welt = NeueWelt();
    ASSERT_NE(welt->pBefehle, nullptr);
    welt->bPause = 0;
    welt->bMausZeigerSichtbar = 1;
    // Starting a film also pauses the world, hides the mouse pointer and writes one ticker line.
    welt->SetzeFilm(true);
    EXPECT_EQ(welt->bFilm, 1);
    EXPECT_EQ(welt->bPause, 1);
    EXPECT_EQ(welt->bMausZeigerSichtbar, 0);
    ASSERT_EQ(welt->pInfo->lstMeldungen.size(), 1u);
    EXPECT_EQ(*welt->pInfo->lstMeldungen.front(), "Film l\xE4uft!");
    // A second start only renews the allowance.
    welt->lFilmBilder = 3;
    // A running film only gets its allowance set back to 100000 frames. No second line is written.
    welt->SetzeFilm(true);
    EXPECT_EQ(welt->lFilmBilder, 100000);
    EXPECT_EQ(welt->pInfo->lstMeldungen.size(), 1u);

    // Stopping the film leaves the pause on but shows the mouse pointer again.
    welt->SetzeFilm(false);
    EXPECT_EQ(welt->bFilm, 0);
    EXPECT_EQ(welt->bPause, 1);
    EXPECT_EQ(welt->bMausZeigerSichtbar, 1);
    EXPECT_EQ(*welt->pInfo->lstMeldungen.front(), "Film stopp!");
}

TEST(CXYphorinWeltTest, FilmWithoutCommandTableActsLikeAStop)
{
    auto welt = NeueWelt();
    delete welt->pBefehle;
    welt->pBefehle = nullptr;
    // Without a command table the film flag is still set, but no ticker line is written.
    welt->SetzeFilm(true);
    EXPECT_EQ(welt->bFilm, 1);
    EXPECT_TRUE(welt->pInfo->lstMeldungen.empty());
}

TEST(CXYphorinWeltTest, FilmAllowanceRunsOut)
{
    auto welt = NeueWelt();
    welt->bFilm = 1;
    welt->bPause = 0;
    // An allowance of 0 ends the film at the next drawn frame, which writes the stop line.
    welt->lFilmBilder = 0;
    welt->lBildZaehler = 10;
    welt->Zeichne();
    EXPECT_EQ(welt->bFilm, 0);
    EXPECT_EQ(*welt->pInfo->lstMeldungen.front(), "Film stopp!");
}

TEST(CXYphorinWeltTest, FieldTickFillsTheDisplayList)
{
    auto welt = NeueWelt();
    // Starts from an empty display list, so the count after the step comes from the field's tick
    // alone.
    welt->LeereZeichnen();
    welt->Schritt();
    EXPECT_GT(welt->pZeichnen->lAnzahlObjekte, 0);
    // Drawing uses up the list and leaves it empty for the next frame.
    welt->Zeichne();
    EXPECT_EQ(welt->pZeichnen->lAnzahlObjekte, 0);
}

TEST(CXYphorinWeltTest, ScreenshotSoundsFrameEveryAttemptButNotFilmFrames)
{
    auto welt = NeueWelt();
    {
        // The effect set decodes its files when built; the folder may go.
        TempOrdner ordner(true);
        ASSERT_TRUE(LegeTonDateienAn("Klang/_XKrach", {"SoundLaden1", "Diingg1", "Diingg2"}));
        welt->pKrach = new CXYpKrach();
    }
    // Looks the entry up again on every call. It relies on the entries the two asserts below
    // check.
    const auto status = [&](const char* name) { return welt->pKrach->Eintrag(name)->pKlang->getStatus(); };
    ASSERT_NE(welt->pKrach->Eintrag("Diingg1"), nullptr);
    ASSERT_NE(welt->pKrach->Eintrag("Diingg2"), nullptr);
    // No window to read: the file cannot be written, the tones still sound.
    EXPECT_FALSE(welt->SchnappSchuss(true, 5, "Bild"));
    EXPECT_EQ(status("Diingg1"), sf::Sound::Playing);
    EXPECT_EQ(status("Diingg2"), sf::Sound::Playing);
    welt->pKrach->StoppeAlle(false, false);
    welt->bFilm = 1;
    // Film frames are taken without any sound.
    EXPECT_FALSE(welt->SchnappSchuss(true, 5, "Film"));
    EXPECT_EQ(status("Diingg1"), sf::Sound::Stopped);
    EXPECT_EQ(status("Diingg2"), sf::Sound::Stopped);
}

TEST(CXYphorinWeltTest, MusicQueueStepsEvery240thFrameOnlyForASwitchedOnCompleteSet)
{
    // Frame 480 is a multiple of 240 and 481 is not. A music set that is switched off never moves
    // on, even at frame 480.
    const struct
    {
        std::uint8_t eingeschaltet;
        std::uint32_t bild;
        bool weiter;
    } faelle[] = {{1, 480, true}, {1, 481, false}, {0, 480, false}};
    for (const auto& f : faelle)
    {
        auto welt = NeueWelt();
        {
            TempOrdner ordner(true);
            ASSERT_TRUE(
                LegeTonDateienAn("Klang/_XMusik", {"LeierMusik05", "LeierMusik08", "LeierMusik19", "LeierMusik21"}));
            welt->pMusik = new CXYpMusik();
        }
        welt->pMusik->bEingeschaltet = f.eingeschaltet;
        // The playing piece is stopped by hand, as if it had ended. The step is then expected to
        // start LeierMusik08.
        welt->pMusik->SpieleMusik("LeierMusik21");
        // The piece has ended.
        welt->pMusik->Eintrag("LeierMusik21")->pKlang->stop();
        welt->lBildZaehler = f.bild;
        welt->Schritt();
        const auto status = welt->pMusik->Eintrag("LeierMusik08")->pKlang->getStatus();
        EXPECT_EQ(status == sf::Sound::Playing, f.weiter) << int(f.eingeschaltet) << " " << f.bild;
    }
}

TEST(CXYphorinWeltTest, RebuildDeletesTheSpriteInstances)
{
    auto welt = NeueWelt();
    auto* sprites = new CXSprite();
    welt->pZeichnen->pSprite = sprites;
    // A bare instance (a texture needs a display): owned by the manager.
    auto* instanz = new SpriteInstanz();
    instanz->ulSchluessel = 77;
    // The same instance is held in the list and in the key map under 77, so the rebuild must empty
    // both.
    sprites->pInstanzen = new std::list<SpriteInstanz*>{instanz};
    sprites->pSchluessel = new std::map<std::uint32_t, SpriteInstanz*>{{77u, instanz}};
    ASSERT_EQ(sprites->AnzahlInstanzen(), 1);
    welt->bNeuLaden = 1;
    welt->Schritt();
    EXPECT_EQ(sprites->AnzahlInstanzen(), 0);
    EXPECT_EQ(sprites->FindeInstanz(77), nullptr);
}

namespace
{
// A mouse poll that reports movement or nothing, without a device.
struct TestMaus : CXMausQuelle
{
    bool bAktiv = false;
    // Reports a movement of 3 on x and returns true while bAktiv is set. Otherwise it reports
    // nothing.
    bool Abfrage(CXMaus& maus) override
    {
        maus.bBewegt = bAktiv;
        maus.lBewegtDx = bAktiv ? 3 : 0;
        return bAktiv;
    }
};
}

TEST(CXYphorinWeltTest, InputIsSeenOnlyWhileTheWindowHasTheFocus)
{
    FakeEingabe ein;
    TestMaus maus;
    auto welt = NeueWelt();
    welt->pBefehle->GibMaus()->SetzeQuelle(&maus);
    maus.bAktiv = true;
    // Two input states, to see whether a step ages them.
    welt->pBefehle->SetzeZustand(20, 1);
    welt->pBefehle->SetzeZustand(30, -2);
    welt->pBefehle->bLetzteEingabe = 0;

    // Without the focus nothing ages and the movement is not seen at all.
    welt->pFenster->bFokus = 0;
    EXPECT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->bEnde, 0);
    EXPECT_EQ(welt->pBefehle->GibZustand(20), 1);
    EXPECT_EQ(welt->pBefehle->GibZustand(30), -2);
    EXPECT_EQ(welt->pBefehle->bLetzteEingabe, 0);

    // With the focus the same movement ends the program in this step.
    welt->pFenster->bFokus = 1;
    const std::uint32_t zaehler = welt->lBildZaehler;
    // With the focus the mouse movement is seen and the screen saver ends the program in this
    // step. The states move one toward zero: 1 to 0 and -2 to -1.
    EXPECT_EQ(welt->Schritt(), 1);
    EXPECT_EQ(welt->bEnde, 1);
    EXPECT_EQ(welt->pBefehle->GibZustand(20), 0);
    EXPECT_EQ(welt->pBefehle->GibZustand(30), -1);
    EXPECT_EQ(welt->pBefehle->bLetzteEingabe, 1);
    EXPECT_EQ(welt->lBildZaehler, zaehler);
    // The mouse keeps a pointer to the local TestMaus, so the pointer is cleared before that
    // object goes away.
    welt->pBefehle->GibMaus()->SetzeQuelle(nullptr);
}

TEST(CXYphorinWeltTest, TickerMovesUpEvery150FramesUnlessPaused)
{
    struct Fall
    {
        std::uint32_t zaehler;
        bool pausiert;
        std::uint8_t info; // the active field's info switch
        std::uint8_t sichtbar; // bInfoSichtbar
        std::size_t zeilen; // lines afterwards (one before)
    } const faelle[] = {
        {150, false, 1, 1, 2}, {300, false, 1, 1, 2}, {151, false, 1, 1, 1}, {150, true, 1, 1, 1},
        {150, false, 0, 1, 1}, {150, false, 2, 1, 2}, {150, false, 1, 0, 1},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.zaehler << " paused " << f.pausiert << " info " << int(f.info)
                                        << " visible " << int(f.sichtbar));
        auto welt = NeueWelt();
        welt->pInfo->Melde("Zeile");
        welt->lBildZaehler = f.zaehler;
        welt->pAktivesFeld->bInfo = f.info;
        welt->bInfoSichtbar = f.sichtbar;
        // InfoSchritt returns true in every one of these cases, whether or not a line is added.
        EXPECT_TRUE(welt->InfoSchritt(f.pausiert));
        EXPECT_EQ(welt->pInfo->lstMeldungen.size(), f.zeilen);
    }
}

TEST(CXYphorinWeltTest, DialogLearningReachesTheProfile)
{
    CXYphorinWelt welt(new CXSfmlWindow(1000, 800));
    ASSERT_NE(welt.pSpieler, nullptr);
    // Count before the call, so the test works with whatever profile the construction loaded.
    const int vorher = welt.pSpieler->aKategorie[12].lAnzahl;
    welt.LerneDazu(12, 80);
    EXPECT_EQ(welt.pSpieler->aKategorie[12].lAnzahl, vorher + 1);
    // A category outside the table changes nothing.
    welt.LerneDazu(18, 80);
    EXPECT_EQ(welt.pSpieler->aKategorie[12].lAnzahl, vorher + 1);
}

// A body's drawing counts its three display timers by the paused value of the
// step being run: a single step of a paused world counts, a paused step
// counts not even when the world was resumed meanwhile (a menu click).
TEST(CXYphorinWeltTest, DrawingCountsTheTimersByThePausedValueOfTheStep)
{
    LeereWelt leer;
    ASSERT_TRUE(leer.Baue());
    CXYphorinWelt* welt = leer.welt.get();
    CXYphorinArea* area = leer.area;
    welt->Schritt();
    auto* g = new CXAreaGrv(area, CXString("ASTEROID.NORMAL"), 10.0, 1.0);
    g->SetzeOrt(CXPunkt(400.0, 400.0));
    g->bErschienen = 1;
    g->bErfasst = 1;
    // Together with bErschienen and bErfasst, these are the settings after which the next step
    // shows the body and puts it in the picture. The asserts below check that.
    g->lAlter = g->Id() + 1;
    welt->Schritt();
    ASSERT_EQ(g->bZeigen, 1);
    ASSERT_EQ(g->bImBild, 1);

    struct Fall
    {
        const char* was;
        std::function<void()> schritt;
        int rest;
    };
    const Fall faelle[] = {
        {"running world", [&] { welt->Schritt(); }, 4},
        {"paused world",
         [&]
         {
             welt->bPause = 1;
             welt->Schritt();
         },
         5},
        {"single step of a paused world",
         [&]
         {
             welt->bPause = 1;
             welt->SetzeEinzelSchritt(true);
             welt->Schritt();
         },
         4},
        {"paused step of a resumed world",
         [&]
         {
             welt->bPause = 0;
             // The area is stepped directly with the value 1 while the world is running. The
             // timers follow that value, not the world's bPause.
             area->Schritt(1);
         },
         5},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        welt->bPause = 0;
        // Clears any step allowance an earlier case left, so each case runs only the steps it sets
        // up itself.
        welt->lSchritte = 0;
        // All three timers start at 5 in each case. A counted step brings each one to 4.
        g->lAnzeigeZeit = g->lZielZustand = g->lStartZeit = 5;
        f.schritt();
        EXPECT_EQ(g->lAnzeigeZeit, f.rest);
        EXPECT_EQ(g->lZielZustand, f.rest);
        EXPECT_EQ(g->lStartZeit, f.rest);
    }
}

// The player's travel diagram takes a sample in every step that runs: one
// for a single step of a paused world, ten for ten steps, none while paused.
TEST(CXYphorinWeltTest, TravelDiagramSamplesEveryStepThatRuns)
{
    LeereWelt leer;
    ASSERT_TRUE(leer.Baue());
    CXYphorinWelt* welt = leer.welt.get();
    CXYphorinArea* area = leer.area;
    welt->Schritt();
    auto* s = new CXAreaMbl(area, 1, "PINASSE");
    s->bSpielerMbl = 1;
    s->SetzeOrt(CXPunkt(500.0, 400.0));
    s->bErschienen = 1;
    s->bErfasst = 1;
    // A mark is made only if the ship does not have one yet.
    if (s->pMark == nullptr)
        s->ErzeugeMark();
    s->pMark->bMarkiert = 1;
    s->pMark->bAnzeige3 = s->pMark->bAnzeige4 = 0;
    s->pMark->bAnzeige5 = 1;
    // A marked ship with display 5 on, in an area that shows marks, is the setup under which the
    // step is expected to create pReiseDiag.
    area->bMarken = 1;
    welt->Schritt();
    ASSERT_NE(s->pReiseDiag, nullptr);
    // The series may not exist before the first sample, so a missing series counts as 0 samples.
    auto proben = [&] { return s->pReiseDiag->pReihe[1] != nullptr ? s->pReiseDiag->pReihe[1]->size() : 0u; };
    ASSERT_EQ(proben(), 1u);

    welt->bPause = 1;
    for (int i = 0; i < 3; ++i)
        welt->Schritt();
    EXPECT_EQ(proben(), 1u) << "paused";
    welt->SetzeEinzelSchritt(true);
    welt->Schritt();
    // The second step falls back into the pause, so only one new sample is taken: 1 + 1 = 2.
    welt->Schritt();
    EXPECT_EQ(proben(), 2u) << "single step";
    welt->SetzeZehnSchritte(true);
    // 12 calls run ten steps and then two paused ones, so the count goes from 2 to 12.
    for (int i = 0; i < 12; ++i)
        welt->Schritt();
    EXPECT_EQ(proben(), 12u) << "ten steps";
}

// Lifetimes of guide lines and buoys run in every running step of the area:
// not while the world is paused, once for a single step, ten times for ten
// steps.
TEST(CXYphorinWeltTest, SingleStepsCountLifetimesOfGuideLinesAndBuoys)
{
    LeereWelt leer;
    ASSERT_TRUE(leer.Baue());
    CXYphorinWelt* welt = leer.welt.get();
    CXYphorinArea* area = leer.area;
    welt->Schritt();
    auto koerper = [&](double x)
    {
        auto* g = new CXAreaGrv(area, CXString("ASTEROID.NORMAL"), 10.0, 1.0);
        g->SetzeOrt(CXPunkt(x, 400.0));
        g->bErschienen = 1;
        g->lAlter = g->Id() + 1;
        return g;
    };
    CXAreaGrv* a = koerper(400.0);
    CXAreaGrv* b = koerper(600.0);
    // The pause is set before the cases, so every case starts from a paused world.
    welt->bPause = 1;
    welt->Schritt();

    auto lebensdauern = [&](int dauer)
    {
        a->ErzeugeLeitLinie(a, b, 0, dauer, 1, 2);
        // Each case makes a new guide line and a new buoy with the case's duration, and returns
        // the buoy.
        return area->pObjekte->ErzeugeBoj(CXPunkt(500.0, 300.0), 100004, dauer);
    };
    struct Fall
    {
        const char* was;
        int dauer;
        std::function<void()> schritte;
        int rest;
    };
    // Three paused steps leave 3 of 3. A single step leaves 2 of 3. Ten steps out of twelve calls
    // leave 10 of 20.
    const Fall faelle[] = {
        {"paused", 3,
         [&]
         {
             for (int i = 0; i < 3; ++i)
                 welt->Schritt();
         },
         3},
        {"single step", 3,
         [&]
         {
             welt->SetzeEinzelSchritt(true);
             welt->Schritt();
             welt->Schritt();
         },
         2},
        {"ten steps", 20,
         [&]
         {
             welt->SetzeZehnSchritte(true);
             for (int i = 0; i < 12; ++i)
                 welt->Schritt();
         },
         10},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        CXAreaBoj* boje = lebensdauern(f.dauer);
        ASSERT_NE(boje, nullptr);
        ASSERT_NE(a->pLeitLinie, nullptr);
        f.schritte();
        // The guide line must still exist, because its duration has not yet run out in any case.
        ASSERT_NE(a->pLeitLinie, nullptr);
        EXPECT_EQ(a->pLeitLinie->lRestDauer, f.rest);
        EXPECT_EQ(boje->lLebensdauer, f.rest);
    }
}
