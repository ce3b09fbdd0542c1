/*
 * Tests CXAufgaben, the task program a body runs, together with the tasks and body calls that feed
 * it. Plain tests check the signal table's defaults and index bounds, that every builder draws
 * numbers from one counter, and that repeat-until blocks are closed by their labels. They also
 * check that a program record reads back to the same bytes and that an unknown task class stops
 * the read. A fixture then gives each test fresh bodies in a KoerperArea to check how a body
 * creates its program on demand, steps it one task per frame and carries it in its own record.
 */
#include "tasks/CXAufgaben.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "support/KoerperArea.h"
#include "tasks/CXAfgb.h"
#include "tasks/CXAfgb_GehZuWenn.h"
#include "tasks/CXAfgb_Marke.h"
#include "tasks/CXAfgb_SolangeBis_B.h"
#include "tasks/CXAfgb_SolangeBis_E.h"
#include "tasks/CXAfgb_VonVorne.h"
#include "tasks/CXAfgb_Warten.h"
#include "tasks/CXAfgb_Wiederhole_B.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

TEST(CXAufgabenTest, NewProgramHasValidUnreachedSignalsAndNoTasks)
{
    CXAufgaben a;
    EXPECT_EQ(a.sKlassenName, "CXAufgaben");
    EXPECT_TRUE(a.lstAufgaben.empty());
    EXPECT_EQ(a.lNummernZaehler, 0);
    EXPECT_EQ(a.bZeigeListe, 1);
    EXPECT_EQ(a.pBesitzer, nullptr);
    // Each of the klSignale entries starts valid but unreached, so none counts as set.
    for (int t = 0; t < CXAufgaben::klSignale; ++t)
    {
        EXPECT_EQ(a.aSignale[t].bGueltig, 1);
        EXPECT_EQ(a.aSignale[t].bErreicht, 0);
        EXPECT_EQ(a.aSignale[t].lSignalWert, 0);
        EXPECT_FALSE(a.IstSignalGesetzt(t));
    }
}

TEST(CXAufgabenTest, SignalIsSetOnlyWhenValidAndReachedAndOutOfRangeIndicesChangeNothing)
{
    CXAufgaben a;
    // Signal 26 becomes set and keeps its value, 7.
    a.SetzeSignal(26, true, 7);
    EXPECT_TRUE(a.IstSignalGesetzt(26));
    EXPECT_EQ(a.GibSignal(26).lSignalWert, 7);
    // With these values the same signal no longer counts as set.
    a.SetzeSignalWerte(26, 0, 1, 7);
    EXPECT_FALSE(a.IstSignalGesetzt(26));
    // Passing false leaves signal 31 unset, whatever value is given.
    a.SetzeSignal(31, false, 3);
    EXPECT_FALSE(a.IstSignalGesetzt(31));
    // Indices below 0 or from 70 up, including the smallest int, are ignored by SetzeSignal and
    // read back as an unreached signal.
    for (int t : {-1, 70, 1000, std::numeric_limits<int>::min()})
    {
        a.SetzeSignal(t, true, 1);
        EXPECT_FALSE(a.IstSignalGesetzt(t));
        EXPECT_EQ(a.GibSignal(t).bErreicht, 0);
    }
}

// Wait, label, repeat-until start and end, and restart all take numbers from the one counter, 1 to
// 5, and the counter ends at the last number given.
TEST(CXAufgabenTest, BuildersNumberFromOneWhicheverBuilderAppends)
{
    CXAufgaben a;
    a.FuegeWartenHinzu(3);
    a.FuegeMarkeHinzu("m");
    // The start builder returns its label: its task number, 3, followed by .SolangeBis.
    CXString l = a.FuegeSolangeBis_BHinzu(1005, "TRUE", 0.0, "TRUE", 0.0, CXString());
    a.FuegeSolangeBis_EHinzu(CXString());
    a.FuegeVonVorneHinzu();
    std::vector<int> nr;
    for (CXAfgb* p : a.lstAufgaben)
        nr.push_back(p->lAufgabenNr);
    EXPECT_EQ(nr, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(a.lNummernZaehler, 5);
    EXPECT_EQ(l, "3.SolangeBis");
}

TEST(CXAufgabenTest, RepeatUntilEndWithoutAKnownLabelAppendsNothing)
{
    CXAufgaben a;
    // An empty label appends no end task.
    a.FuegeSolangeBis_EHinzu(CXString());
    EXPECT_TRUE(a.lstAufgaben.empty());
    a.FuegeSolangeBis_EHinzu("x");
    EXPECT_TRUE(a.lstAufgaben.empty()) << "a label shorter than two characters closes nothing";
    // Nested blocks are closed inside out by their labels.
    CXString aussen = a.FuegeSolangeBis_BHinzu(1020, "=", 1.0, "TRUE", 0.0, CXString());
    CXString innen = a.FuegeSolangeBis_BHinzu(1021, "=", 1.0, "TRUE", 0.0, CXString());
    a.FuegeSolangeBis_EHinzu(innen);
    a.FuegeSolangeBis_EHinzu(aussen);
    EXPECT_EQ(aussen, "1.SolangeBis");
    EXPECT_EQ(innen, "2.SolangeBis");
    // After both ends, the current label is the outer one.
    EXPECT_EQ(a.sSolangeBisMarke, "1.SolangeBis");
    ASSERT_EQ(a.lstAufgaben.size(), 4u);
    std::vector<int> typen;
    for (CXAfgb* p : a.lstAufgaben)
        typen.push_back(p->lAufgabenTyp);
    // Two starts of type 8 are followed by two ends of type 9. The inner end comes first, and each
    // end holds the label it closed.
    EXPECT_EQ(typen, (std::vector<int>{8, 8, 9, 9}));
    EXPECT_EQ(static_cast<CXAfgb_SolangeBis_E*>(*std::next(a.lstAufgaben.begin(), 2))->sMarke, "2.SolangeBis");
    EXPECT_EQ(static_cast<CXAfgb_SolangeBis_E*>(a.lstAufgaben.back())->sMarke, "1.SolangeBis");
}

// Builds a program of four tasks with hand-set run state, records it and reads it back as a new
// object. It then checks fields and order, and records the copy again to compare bytes.
TEST(CXAufgabenTest, RecordKeepsTasksInOrderWithTheirFieldsAndReadsBackTheSameBytes)
{
    CXAufgaben a;
    a.FuegeGehZuWennHinzu("00", 1012, "=", 1.0, "TRUE", 0.0, "Schiff");
    a.FuegeWartenHinzu(12);
    auto* w = new CXAfgb_Wiederhole_B();
    w->sMarke = "W";
    w->lAnzahl = 3;
    w->lRestAnzahl = 2;
    // The hand-made task is appended after the two built ones and numbered 3, as read back below.
    a.HaengeAn(w);
    a.FuegeVonVorneHinzu();
    // Run counter and active flag are changed by hand to show that per-task run state is recorded
    // too.
    a.lstAufgaben.front()->lLaufZaehler = 41;
    a.lstAufgaben.front()->bAufgabeAktiv = 0;
    a.sStatusText = "status";
    a.lAktuelleNr = 2;
    a.bZeigeListe = 0;
    // Set only to show below that the signal table is left out of the record.
    a.SetzeSignal(26, true, 9);

    CXMemoryS ms;
    SchreibeObjekt(ms, &a);
    // Reading starts from a copy of the written bytes; LiesObjekt puts the program it creates into
    // b.
    CXMemoryL ml(ms.Bytes());
    CXAufgaben* b = nullptr;
    LiesObjekt(ml, b);
    // Owns the read program from here, so it is deleted when the test ends, even after a failed
    // assert.
    std::unique_ptr<CXAufgaben> halter(b);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(ml.Failed());
    // Nothing may be left over: the read must consume the whole record.
    EXPECT_EQ(ml.BytesLeft(), 0);
    ASSERT_EQ(b->lstAufgaben.size(), 4u);
    std::vector<std::string> klassen;
    for (CXAfgb* p : b->lstAufgaben)
        klassen.push_back(p->sKlassenName);
    EXPECT_EQ(klassen, (std::vector<std::string>{"CXAfgb_GehZuWenn", "CXAfgb_Warten", "CXAfgb_Wiederhole_B",
                                                 "CXAfgb_VonVorne"}));
    auto* g = static_cast<CXAfgb_GehZuWenn*>(b->lstAufgaben.front());
    EXPECT_EQ(g->lLaufZaehler, 41);
    EXPECT_EQ(g->bAufgabeAktiv, 0);
    EXPECT_EQ(g->sMarke, "00");
    EXPECT_EQ(g->sObjekt, "Schiff");
    EXPECT_EQ(g->lBedingung, 1012);
    auto* w2 = static_cast<CXAfgb_Wiederhole_B*>(*std::next(b->lstAufgaben.begin(), 2));
    EXPECT_EQ(w2->lRestAnzahl, 2u);
    EXPECT_EQ(w2->lAufgabenNr, 3);
    EXPECT_EQ(b->sStatusText, "status");
    // The counter read back equals the number of tasks, 4.
    EXPECT_EQ(b->lNummernZaehler, 4);
    EXPECT_EQ(b->bZeigeListe, 0);
    EXPECT_FALSE(b->IstSignalGesetzt(26)) << "the signal table is not part of the record";
    CXMemoryS zurueck;
    SchreibeObjekt(zurueck, b);
    // Recording the copy gives the first record byte for byte, so no field is lost or changed on
    // the way.
    EXPECT_EQ(zurueck.Bytes(), ms.Bytes());
}

TEST(CXAufgabenTest, ConditionTasksWriteTheirLabelOnOppositeSidesOfTheOperators)
{
    // The conditional jump writes its label before the operator texts, the
    // repeat-until start after them.
    CXAfgb_GehZuWenn g;
    g.sMarke = "M";
    g.sVergleich1 = "<";
    CXAfgb_SolangeBis_B s;
    s.sMarke = "M";
    s.sVergleich1 = "<";
    for (CXAfgb* p : std::initializer_list<CXAfgb*>{&g, &s})
    {
        CXMemoryS ms;
        p->Schreibe(ms);
        const std::string& b = ms.Bytes();
        // Both patterns are a recorded one-character string: four length bytes holding 1, then the
        // character. Label and operator are each one character, so their positions give the order
        // in which each task writes them.
        const std::size_t marke = b.find(std::string("\x01\x00\x00\x00M", 5));
        const std::size_t op = b.find(std::string("\x01\x00\x00\x00<", 5));
        ASSERT_NE(marke, std::string::npos);
        ASSERT_NE(op, std::string::npos);
        if (p == &g)
            EXPECT_LT(marke, op);
        else
            EXPECT_GT(marke, op);
    }
}

TEST(CXAufgabenTest, UnknownTaskTagEndsTheReadingAsDamaged)
{
    // The record is built by hand, and its task list names an unknown class before a known one.
    CXMemoryS ms;
    for (const char* s : {"", "", "", ""})
        ms.PutString(s);
    ms.PutInt(2);
    ms.PutInt(0);
    ms.PutByte(1);
    ms.PutInt(2);
    ms.PutInt(1);
    ms.PutString("CXAfgb_GibtEsNicht");
    ms.PutInt(1);
    ms.PutString("CXAfgb_VonVorne");
    CXAufgaben a;
    CXMemoryL ml(ms.Bytes());
    // The read fails at the unknown name and keeps no task, not even the known one written after
    // it.
    a.Lies(ml);
    EXPECT_TRUE(ml.Failed());
    EXPECT_TRUE(a.lstAufgaben.empty());
}

// ------------------------------------------------------------------------
// The body's program.

class CXAufgabenKoerperTest : public ::testing::Test
{
protected:
    KoerperArea a;
    // Creates a body at (100, 100) in the area. The vector owns it, so every body made here is
    // deleted with the fixture.
    CXMobile* Koerper()
    {
        auto* p = new CXMobile(a.Zeiger(), CXMobGeo::klArtMbl, CXString("AREAMOBIL"), 0);
        p->SetzeOrt(CXPunkt(100.0, 100.0));
        koerper.emplace_back(p);
        return p;
    }
    std::vector<std::unique_ptr<CXMobile>> koerper;
};

// The program is created on the first call only, owned by the body, and later calls return the
// same pointer.
TEST_F(CXAufgabenKoerperTest, HoleAufgabenMakesOneProgramOwnedByTheBody)
{
    CXMobile* k = Koerper();
    EXPECT_EQ(k->pAufgaben, nullptr);
    CXAufgaben* p = k->HoleAufgaben();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pBesitzer, k);
    EXPECT_EQ(k->HoleAufgaben(), p);
}

TEST_F(CXAufgabenKoerperTest, StepRunsTheProgramOneTaskPerFrame)
{
    CXMobile* k = Koerper();
    k->HoleAufgaben()->FuegeWartenHinzu(2);
    k->HoleAufgaben()->FuegeMarkeHinzu("m");
    // With a two-frame wait first, two steps still leave the program on task 1; the third step
    // moves it to the label, task 2.
    k->Schritt(0);
    k->Schritt(0);
    EXPECT_EQ(k->pAufgaben->lAktuelleNr, 1);
    k->Schritt(0);
    EXPECT_EQ(k->pAufgaben->lAktuelleNr, 2);
    // A paused step runs nothing.
    k->pAufgaben->lstAufgaben.back()->bAufgabeAktiv = 1;
    k->pAufgaben->lAktuelleNr = 0;
    // Stepping with 1 runs no task, so the number set to 0 by hand stays 0.
    k->Schritt(1);
    EXPECT_EQ(k->pAufgaben->lAktuelleNr, 0);
}

// Stepping at alert level 0 creates no program; at level 1 an empty one is made.
TEST_F(CXAufgabenKoerperTest, BodyWithoutProgramGetsOneOnlyOnAlert)
{
    CXMobile* k = Koerper();
    k->Schritt(0);
    EXPECT_EQ(k->pAufgaben, nullptr);
    k->lAlarmStufe = 1;
    k->Schritt(0);
    ASSERT_NE(k->pAufgaben, nullptr);
    EXPECT_TRUE(k->pAufgaben->lstAufgaben.empty());
}

// A body's record carries its program. Reading it into a second body gives that body a program of
// the same two tasks with the reader as owner, uses up every byte and leaves pAufgabenGemerkt
// null.
TEST_F(CXAufgabenKoerperTest, BodyRecordCarriesItsProgramAndOwnsItAfterReading)
{
    CXMobile* k = Koerper();
    k->HoleAufgaben()->FuegeWartenHinzu(5);
    k->HoleAufgaben()->FuegeVonVorneHinzu();
    CXMemoryS ms;
    k->Schreibe(ms);
    CXMobile* neu = Koerper();
    CXMemoryL ml(ms.Bytes());
    neu->Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    ASSERT_NE(neu->pAufgaben, nullptr);
    EXPECT_EQ(neu->pAufgaben->pBesitzer, neu);
    EXPECT_EQ(neu->pAufgaben->lstAufgaben.size(), 2u);
    EXPECT_EQ(neu->pAufgabenGemerkt, nullptr);
}

} // namespace
