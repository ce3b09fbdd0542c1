/*
 * Runs task programs frame by frame, checking which task each frame executes and which tasks stay
 * armed. FuehreAus runs the first task whose flag is exactly 1; lAktuelleNr holds its 1-based
 * number, and pAktuelleAufgabe is null on an idle frame. Parameterised cases compare fixed traces
 * built with Folge. Single tests cover restarts, count wrap, odd flags and mismatched type codes.
 * Modell is a reference stepper built from the same rules; it runs in lockstep with 300 random
 * programs, and the task run and every flag are compared on each frame.
 */
#include "tasks/CXAufgaben.h"

#include "foundation/CXZufall.h"
#include "tasks/CXAfgb.h"
#include "tasks/CXAfgb_GehZu.h"
#include "tasks/CXAfgb_GehZuWenn.h"
#include "tasks/CXAfgb_Marke.h"
#include "tasks/CXAfgb_SolangeBis_B.h"
#include "tasks/CXAfgb_SolangeBis_E.h"
#include "tasks/CXAfgb_VonVorne.h"
#include "tasks/CXAfgb_Warten.h"
#include "tasks/CXAfgb_Wiederhole_B.h"
#include "tasks/CXAfgb_Wiederhole_E.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// Condition texts: "TRUE" always holds; code 1005 (speed) "<" -1 never holds
// (a program without owner samples 0).
constexpr int klTempo = 1005;
const CXString kImmer("TRUE");
const CXString kKleiner("<");

// Appends a counted block start; lRestAnzahl is the passes still to run and begins equal to
// lAnzahl, the count it goes back to once used up.
void Wiederhole(CXAufgaben& a, const char* marke, std::uint32_t n)
{
    auto* p = new CXAfgb_Wiederhole_B();
    p->sMarke = marke;
    p->lAnzahl = p->lRestAnzahl = n;
    a.HaengeAn(p);
}

// Appends the end that closes the block with the same label.
void WiederholeEnde(CXAufgaben& a, const char* marke)
{
    auto* p = new CXAfgb_Wiederhole_E();
    p->sMarke = marke;
    a.HaengeAn(p);
}

// The number of the task run in each of n frames, 0 for an idle frame.
std::vector<int> Spur(CXAufgaben& a, int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
    {
        a.FuehreAus();
        // lAktuelleNr is read only when a task ran, since an idle frame leaves pAktuelleAufgabe
        // null.
        v.push_back(a.pAktuelleAufgabe != nullptr ? a.lAktuelleNr : 0);
    }
    return v;
}

// Expands (number, repeats) pairs into a trace: {{1, 1}, {2, 3}} gives 1, 2, 2, 2.
std::vector<int> Folge(std::initializer_list<std::pair<int, int>> teile)
{
    std::vector<int> v;
    for (auto [nr, mal] : teile)
        v.insert(v.end(), static_cast<std::size_t>(mal), nr);
    return v;
}

// One trace case: szName becomes the test name, bau fills an empty program, and erwartet holds one
// entry per frame for lFrames frames.
struct SpurFall
{
    const char* szName;
    std::function<void(CXAufgaben&)> bau;
    int lFrames;
    std::vector<int> erwartet;
};

class CXAufgabenFuehreAusTest : public ::testing::TestWithParam<SpurFall>
{
};

TEST_P(CXAufgabenFuehreAusTest, RunsOneTaskPerFrameInTheExpectedOrder)
{
    CXAufgaben a;
    GetParam().bau(a);
    EXPECT_EQ(Spur(a, GetParam().lFrames), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Programme, CXAufgabenFuehreAusTest,
    ::testing::Values(SpurFall{"LabelWaitJumpTakesTwelveFrames",
                               [](CXAufgaben& a)
                               {
                                   // A cycle is 12 frames: the label ends in one, the wait takes
                                   // 10, and the jump takes one and re-arms the label and the wait
                                   // with its time reloaded; 36 frames show three cycles.
                                   a.FuegeMarkeHinzu("A");
                                   a.FuegeWartenHinzu(10);
                                   a.FuegeGehZuHinzu("A");
                               },
                               36, Folge({{1, 1}, {2, 10}, {3, 1}, {1, 1}, {2, 10}, {3, 1}, {1, 1}, {2, 10}, {3, 1}})},
                      SpurFall{"CountedBlockRunsThreeTimesAndAgainAfterARestart",
                               [](CXAufgaben& a)
                               {
                                   // Each block end with passes left re-arms the start and the
                                   // tasks up to the end, so 3 passes of 3 frames run, then the
                                   // wait's 2 frames and the restart. The last pass puts the count
                                   // back to 3, so after the restart the block runs three times
                                   // again.
                                   Wiederhole(a, "W", 3);
                                   a.FuegeMarkeHinzu("innen");
                                   WiederholeEnde(a, "W");
                                   a.FuegeWartenHinzu(2);
                                   a.FuegeVonVorneHinzu();
                               },
                               24, Folge({{1, 1}, {2, 1}, {3, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 1}, {2, 1},
                                          {3, 1}, {4, 2}, {5, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 1}, {2, 1},
                                          {3, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 1}})},
                      SpurFall{"RepeatUntilThatHoldsAtOnceRunsItsBodyOnce",
                               [](CXAufgaben& a)
                               {
                                   // The builder returns the label it gave the loop, and the end
                                   // is tied to it. The condition holds at the end, so the body
                                   // runs once, then Warten(3), then idle frames once nothing is
                                   // armed.
                                   CXString m = a.FuegeSolangeBis_BHinzu(klTempo, kImmer, 0.0, kImmer, 0.0, CXString());
                                   a.FuegeWartenHinzu(2);
                                   a.FuegeSolangeBis_EHinzu(m);
                                   a.FuegeWartenHinzu(3);
                               },
                               10, Folge({{1, 1}, {2, 2}, {3, 1}, {4, 3}, {0, 3}})},
                      SpurFall{"RepeatUntilThatNeverHoldsLoops",
                               [](CXAufgaben& a)
                               {
                                   // 0 < -1 never holds, so each end re-arms the start and the
                                   // body, giving a 4-frame cycle; with an empty label the end
                                   // takes the loop still open.
                                   a.FuegeSolangeBis_BHinzu(klTempo, kKleiner, -1.0, kImmer, 0.0, CXString());
                                   a.FuegeWartenHinzu(2);
                                   a.FuegeSolangeBis_EHinzu(CXString());
                                   a.FuegeWartenHinzu(3);
                               },
                               8, Folge({{1, 1}, {2, 2}, {3, 1}, {1, 1}, {2, 2}, {3, 1}})},
                      SpurFall{"JumpToAMissingLabelStopsEverything",
                               [](CXAufgaben& a)
                               {
                                   // Labels are compared with case: "b" finds no label, so the
                                   // jump switches off every task, itself included, and the
                                   // remaining frames are idle.
                                   a.FuegeMarkeHinzu("a");
                                   a.FuegeGehZuHinzu("b");
                                   a.FuegeWartenHinzu(5);
                                   a.FuegeMarkeHinzu("B");
                               },
                               5, Folge({{1, 1}, {2, 1}, {0, 3}})},
                      SpurFall{"ForwardJumpSkipsTheTasksBetween",
                               [](CXAufgaben& a)
                               {
                                   // Tasks before the label are switched off, so Warten(5) never
                                   // runs: frame 2 runs task 3, and the next two frames run the
                                   // 2-frame wait.
                                   a.FuegeGehZuHinzu("x");
                                   a.FuegeWartenHinzu(5);
                                   a.FuegeMarkeHinzu("x");
                                   a.FuegeWartenHinzu(2);
                               },
                               6, Folge({{1, 1}, {3, 1}, {4, 2}, {0, 2}})},
                      SpurFall{"ConditionalJumpThatHoldsJumpsElseFallsThrough",
                               [](CXAufgaben& a)
                               {
                                   // The first condition fails, so that jump only ends and
                                   // Warten(1) takes frame 2; the second holds and jumps to task
                                   // 5, skipping Warten(4).
                                   a.FuegeGehZuWennHinzu("x", klTempo, kKleiner, -1.0, kImmer, 0.0, CXString());
                                   a.FuegeWartenHinzu(1);
                                   a.FuegeGehZuWennHinzu("x", klTempo, kImmer, 0.0, kImmer, 0.0, CXString());
                                   a.FuegeWartenHinzu(4);
                                   a.FuegeMarkeHinzu("x");
                               },
                               6, Folge({{1, 1}, {2, 1}, {3, 1}, {5, 1}, {0, 2}})},
                      SpurFall{"WaitWithoutTimeOutWaitsForEver",
                               [](CXAufgaben& a)
                               {
                                   // A wait of 0 never counts down, so the program stays on task 1
                                   // and the label after it never runs.
                                   a.FuegeWartenHinzu(0);
                                   a.FuegeMarkeHinzu("nie");
                               },
                               7, Folge({{1, 7}})},
                      SpurFall{"BaseTaskRunsEveryFrameAndBlocksTheRest",
                               [](CXAufgaben& a)
                               {
                                   // The base has no defaults of its own: armed by hand.
                                   auto* p = new CXAfgb();
                                   // Its flag stays 1 after each run, and since the first armed
                                   // task takes the frame, the label behind it never runs.
                                   p->bAufgabeAktiv = 1;
                                   a.HaengeAn(p);
                                   a.FuegeMarkeHinzu("nie");
                               },
                               4, Folge({{1, 4}})}),
    [](const ::testing::TestParamInfo<SpurFall>& info) { return std::string(info.param.szName); });

TEST(CXAufgabenSteuerungTest, RestartReloadsWaitsButNotTheBlockCount)
{
    CXAufgaben a;
    Wiederhole(a, "W", 3);
    a.FuegeWartenHinzu(4);
    WiederholeEnde(a, "W");
    a.FuegeVonVorneHinzu();
    auto* b = static_cast<CXAfgb_Wiederhole_B*>(a.lstAufgaben.front());
    auto* w = static_cast<CXAfgb_Warten*>(*std::next(a.lstAufgaben.begin()));
    // Start, four wait frames, block end: one pass counted.
    Spur(a, 6);
    EXPECT_EQ(b->lRestAnzahl, 2u);
    // Three more frames: the re-armed start, then two of the four wait frames, leaving 2.
    Spur(a, 3);
    EXPECT_EQ(w->lRestZeit, 2);
    // A restart re-arms every task and reloads the wait to 4 but keeps the pass count at 2, so
    // passes already used are not given back.
    a.FangeVonVorneAn();
    EXPECT_EQ(w->lRestZeit, 4);
    EXPECT_EQ(b->lRestAnzahl, 2u);
    for (CXAfgb* p : a.lstAufgaben)
        EXPECT_EQ(p->bAufgabeAktiv, 1) << p->sKlassenName;
}

TEST(CXAufgabenSteuerungTest, BlockStartWithCountZeroWrapsToTheLargestCount)
{
    CXAufgaben a;
    // Count 0: the end subtracts 1 from an unsigned 0 and wraps to 4294967295, which is non-zero,
    // so the start is re-armed and the block keeps looping.
    Wiederhole(a, "W", 0);
    WiederholeEnde(a, "W");
    auto* b = static_cast<CXAfgb_Wiederhole_B*>(a.lstAufgaben.front());
    Spur(a, 2);
    EXPECT_EQ(b->lRestAnzahl, 4294967295u);
    EXPECT_EQ(b->bAufgabeAktiv, 1);
}

TEST(CXAufgabenSteuerungTest, TaskWithAFlagOtherThanOneIsSkipped)
{
    CXAufgaben a;
    a.FuegeWartenHinzu(3);
    a.FuegeWartenHinzu(3);
    // Only the exact value 1 arms a task; with 2, FuehreAus passes over the first task to task 2.
    a.lstAufgaben.front()->bAufgabeAktiv = 2;
    a.FuehreAus();
    EXPECT_EQ(a.lAktuelleNr, 2);
}

TEST(CXAufgabenSteuerungTest, TypeCodeThatDoesNotFitTheClassOnlyEndsTheTask)
{
    // A damaged record: a label that claims to be a block end.
    CXAufgaben a;
    a.FuegeMarkeHinzu("x");
    a.FuegeWartenHinzu(3);
    // The label ends as usual and the wait after it keeps its flag, so no block-end handling
    // switched anything else off.
    a.lstAufgaben.front()->lAufgabenTyp = 7;
    a.FuehreAus();
    EXPECT_EQ(a.lstAufgaben.front()->bAufgabeAktiv, 0);
    EXPECT_EQ(a.lstAufgaben.back()->bAufgabeAktiv, 1);
}

// ------------------------------------------------------------------------
// A reference stepper written from the rules alone, run beside the program
// on random control-flow programs.

struct Modell
{
    // One kind for each control-flow task the random test builds.
    enum Art
    {
        Marke,
        GehZu,
        GehZuWenn,
        Warten,
        WiederholeB,
        WiederholeE,
        SolangeB,
        SolangeE,
        VonVorne
    };
    // Mirror of one task: gilt is whether its condition holds, anzahl and rest are the block count
    // and passes left, dauer and restZeit are the wait time and frames left, and aktiv is the flag
    // compared with bAufgabeAktiv.
    struct Eintrag
    {
        Art art;
        std::string marke;
        bool gilt = true;
        unsigned anzahl = 0, rest = 0;
        int dauer = 0, restZeit = 0;
        int aktiv = 1;
    };
    std::vector<Eintrag> e;

    // Re-arms a task as the program does: a wait gets its full time back, and a restart task keeps
    // whatever flag it has.
    void Aktiviere(Eintrag& t)
    {
        if (t.art == VonVorne)
            return;
        if (t.art == Warten)
            t.restZeit = t.dauer;
        t.aktiv = 1;
    }
    // Tasks before the first label named m are switched off, and that label and all after it are
    // re-armed; with no such label every task, the jump too, is switched off.
    void Springe(const std::string& m)
    {
        bool gef = false;
        for (Eintrag& t : e)
        {
            if (t.art == Marke && t.marke == m)
            {
                gef = true;
                Aktiviere(t);
            }
            else if (gef)
                Aktiviere(t);
            else
                t.aktiv = 0;
        }
    }
    // Index of the task run, -1 when idle.
    int Schritt()
    {
        // Runs the first entry whose flag is exactly 1 and returns its index; the switch below is
        // what that task does in its frame.
        for (std::size_t i = 0; i < e.size(); ++i)
        {
            Eintrag& t = e[i];
            if (t.aktiv != 1)
                continue;
            switch (t.art)
            {
            case Marke:
            case WiederholeB: t.aktiv = 0; break;
            case SolangeB: t.aktiv = 0; break;
            // A wait of n runs n frames and ends on the frame that takes it from 1 to 0; a wait of
            // 0 never ends.
            case Warten:
                if (t.restZeit != 0)
                {
                    if (t.restZeit == 1)
                        t.aktiv = 0;
                    --t.restZeit;
                }
                break;
            case GehZu: Springe(t.marke); break;
            case GehZuWenn:
                if (t.gilt)
                    Springe(t.marke);
                else
                    t.aktiv = 0;
                break;
            // Every task is re-armed, and the restart task keeps its flag of 1, so the next frame
            // starts again from the first task.
            case VonVorne:
                for (Eintrag& u : e)
                    Aktiviere(u);
                break;
            // Scans from the first task. Tasks before the matching start are switched off. At the
            // start one pass is used, and a count of 0 wraps to the largest unsigned. With passes
            // left, the start and the tasks after it are re-armed; otherwise the count goes back
            // to anzahl and they are switched off. The scan stops at the second hit, a start or an
            // end with this label, so tasks past the end keep their flags. With no matching start,
            // everything scanned is switched off.
            case WiederholeE:
            {
                bool drin = false;
                int h = 0;
                for (Eintrag& u : e)
                {
                    if (u.art == WiederholeB && u.marke == t.marke)
                    {
                        --u.rest;
                        ++h;
                        if (u.rest != 0)
                        {
                            drin = true;
                            u.aktiv = 1;
                        }
                        else
                        {
                            u.rest = u.anzahl;
                            drin = false;
                            u.aktiv = 0;
                        }
                    }
                    else if (drin)
                        Aktiviere(u);
                    else
                        u.aktiv = 0;
                    if (u.art == WiederholeE && u.marke == t.marke)
                        ++h;
                    if (h == 2)
                        break;
                }
                break;
            }
            // The same scan for a loop: at its start, nochmal is set when the condition fails, and
            // then the start and the tasks up to the end are re-armed; otherwise they are switched
            // off.
            case SolangeE:
            {
                bool nochmal = false;
                int h = 0;
                for (Eintrag& u : e)
                {
                    if (u.art == SolangeB && u.marke == t.marke)
                    {
                        nochmal = !u.gilt;
                        ++h;
                    }
                    if (nochmal)
                        Aktiviere(u);
                    else
                        u.aktiv = 0;
                    if (u.art == SolangeE && u.marke == t.marke)
                        ++h;
                    if (h == 2)
                        break;
                }
                break;
            }
            }
            return static_cast<int>(i);
        }
        return -1;
    }
};

TEST(CXAufgabenReferenzTest, RandomControlFlowProgramsFollowTheReferenceStepper)
{
    // The fixed seed makes each run test the same 300 programs.
    CXZufall z(4711u);
    const char* marken[] = {"a", "b", "c"};
    for (int programm = 0; programm < 300; ++programm)
    {
        CXAufgaben a;
        Modell m;
        // Each program has at least 2 tasks; each draw picks a kind, a label out of a, b and c,
        // and whether a condition holds.
        const int n = 2 + static_cast<int>(z.WertGanz(0, 9));
        for (int i = 0; i < n; ++i)
        {
            const int art = static_cast<int>(z.WertGanz(0, 9));
            // The % 3 keeps the index inside the three labels should the draw come out at 3.
            const std::string marke = marken[static_cast<int>(z.WertGanz(0, 3)) % 3];
            const bool gilt = z.WertGanz(0, 2) >= 1.0;
            Modell::Eintrag t{};
            t.marke = marke;
            t.gilt = gilt;
            switch (art)
            {
            case 0:
                t.art = Modell::Marke;
                a.FuegeMarkeHinzu(marke.c_str());
                break;
            case 1:
                t.art = Modell::GehZu;
                a.FuegeGehZuHinzu(marke.c_str());
                break;
            case 2:
                t.art = Modell::GehZuWenn;
                // With no owner the speed samples 0, so TRUE makes the condition hold and 0 < -1
                // makes it fail, matching gilt.
                a.FuegeGehZuWennHinzu(marke.c_str(), klTempo, gilt ? kImmer : kKleiner, -1.0, kImmer, 0.0, CXString());
                break;
            case 3:
            {
                t.art = Modell::Warten;
                t.dauer = t.restZeit = static_cast<int>(z.WertGanz(0, 4));
                a.FuegeWartenHinzu(t.dauer);
                break;
            }
            case 4:
            {
                t.art = Modell::WiederholeB;
                t.anzahl = t.rest = static_cast<unsigned>(z.WertGanz(1, 3));
                Wiederhole(a, marke.c_str(), t.anzahl);
                break;
            }
            case 5:
                t.art = Modell::WiederholeE;
                WiederholeEnde(a, marke.c_str());
                break;
            case 6:
            {
                t.art = Modell::SolangeB;
                // The builder makes the loop label, and the model takes it over so its scans pair
                // the same start and end.
                CXString l = a.FuegeSolangeBis_BHinzu(klTempo, gilt ? kImmer : kKleiner, -1.0, kImmer, 0.0, CXString());
                t.marke = l.Std();
                break;
            }
            case 7:
            {
                t.art = Modell::SolangeE;
                // An end with an empty label may append nothing; that draw is then dropped with no
                // model entry, keeping both lists the same length. Otherwise the label it took is
                // read from sSolangeBisMarke.
                const std::size_t vorher = a.lstAufgaben.size();
                a.FuegeSolangeBis_EHinzu(CXString());
                if (a.lstAufgaben.size() == vorher)
                    continue;
                t.marke = a.sSolangeBisMarke.Std();
                break;
            }
            default:
                t.art = Modell::VonVorne;
                a.FuegeVonVorneHinzu();
                break;
            }
            m.e.push_back(t);
        }
        ASSERT_EQ(a.lstAufgaben.size(), m.e.size());
        for (int frame = 0; frame < 200; ++frame)
        {
            // The model steps before the program each frame; the program's 1-based number minus 1
            // is compared with the model's index, which is -1 when idle, and then every flag is
            // compared.
            const int erwartet = m.Schritt();
            a.FuehreAus();
            const int ist = a.pAktuelleAufgabe != nullptr ? a.lAktuelleNr - 1 : -1;
            ASSERT_EQ(ist, erwartet) << "program " << programm << ", frame " << frame;
            std::size_t i = 0;
            for (CXAfgb* p : a.lstAufgaben)
                ASSERT_EQ(p->bAufgabeAktiv, m.e[i++].aktiv) << "program " << programm << ", frame " << frame;
        }
    }
}

} // namespace
