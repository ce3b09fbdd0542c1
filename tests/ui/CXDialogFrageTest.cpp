/*
 * Tests CXDialogFrage, a question element that draws a label and an input box, edits an answer
 * from keys and writes it into a variable map. The Frage fixture connects the element to a
 * DialogTestWelt, sets the question, variable name, height and length limit, and seeds DIALOG with
 * WARTEND. Each Frame call places the fake pointer, sets one key and calls ZeigeElement once, so
 * every call is one drawn frame. The tests cover when keys start to count, the editing rules,
 * RETURN with and without the taken-name check, and frames with no command table or too little
 * width.
 */
#include "foundation/CXMapStringToString.h"
#include "support/WidgetWelt.h"
#include "ui/CXDialogFrage.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Returns "<fehlt>" for an absent key, so a test can tell a missing variable from one that is set
// to an empty text.
std::string Var(CXMapStringToString& m, const char* k)
{
    CXString v;
    return m.Lookup(CXString(k), v) ? v.Std() : "<fehlt>";
}

// A question "Name?" at (100, 100), element width 300 − 22, height 20: label
// 48 wide, input from x = 154, 224 wide.
struct Frage
{
    DialogTestWelt welt;
    CXDialogFrage f;
    CXMapStringToString vars;
    // DIALOG starts as WARTEND so a test can see whether a frame turns it into FERTIG.
    Frage(const char* name = "ANTWORT", int max = 8)
    {
        f.pWelt = &welt;
        f.pkFenster = welt.widgets.Groesse();
        f.sFrage = "Name?";
        f.sName = name;
        f.dHoehe = 20.0;
        f.lMaxLaenge = max;
        vars.SetAt(CXString("DIALOG"), CXString("WARTEND"));
    }
    // One frame with the pointer over the input (or not) and a key.
    void Frame(const char* taste, bool ueber = true)
    {
        // x 200 lies inside the input, which spans 154 to 378; x 50 lies left of the whole
        // element, which starts at 100.
        welt.bedienung.Setze(ueber ? 200 : 50, 110, 4);
        welt.bedienung.taste = taste;
        f.ZeigeElement(&vars, CXPkt(100.0, 100.0), 300.0);
    }
};

TEST(CXDialogFrageTest, KeysCountOnlyAfterTheFirstHoveredFrame)
{
    Frage t;
    // The first hovered frame only sets bMausUeber and the cursor request, so its key "a" is
    // dropped.
    t.Frame("a");
    EXPECT_TRUE(t.f.sAntwort.IsEmpty());
    EXPECT_EQ(t.f.bMausUeber, 1);
    EXPECT_EQ(t.welt.bedienung.zeigerWunsch, 24);
    // From the second hovered frame on, keys are taken, the answer is copied under sName, and
    // OKBUTTON becomes TRUE because the answer is not empty.
    t.Frame("a");
    t.Frame("b");
    EXPECT_EQ(t.f.sAntwort, "ab");
    EXPECT_EQ(Var(t.vars, "ANTWORT"), "ab");
    EXPECT_EQ(Var(t.vars, "OKBUTTON"), "TRUE");
    ASSERT_EQ(t.welt.bedienung.warps.size(), 2u);
    // There is one warp for each accepted key; for "ab" the x is the input's left edge 154 plus 8
    // for each character and one more, (2 + 1) × 8 = 24.
    EXPECT_EQ(t.welt.bedienung.warps.back(), std::make_pair(154 + 3 * 8, 111)); // 100 + 21 / 2, rounded
    // Away from the input the key is ignored once the hover flag is clear.
    t.Frame("", false);
    // A frame away from the input clears both the hover flag and the cursor request, and the next
    // key is then refused.
    EXPECT_EQ(t.f.bMausUeber, 0);
    EXPECT_EQ(t.welt.bedienung.zeigerWunsch, 0);
    t.Frame("c", false);
    EXPECT_EQ(t.f.sAntwort, "ab");
}

TEST(CXDialogFrageTest, EditingRules)
{
    struct Fall
    {
        int max;
        const char* anfang;
        const char* taste;
        const char* ergebnis;
        bool warp;
    } faelle[] = {{0, "", "a", "", false},     {8, "", "^BACK", "", true},     {8, "xy", "^BACK", "x", true},
                  {2, "xy", "z", "xy", false}, {8, "xy", "^ESC", "xy", false}, {8, "xy", "^", "xy", false}};
    // Max 0 takes no character; ^BACK on an empty answer still warps; a full "xy" at max 2 refuses
    // "z"; ^ESC and a bare "^" change nothing and do not warp.
    for (const Fall& f : faelle)
    {
        Frage t("ANTWORT", f.max);
        t.f.sAntwort = f.anfang;
        // Setting the hover flag in advance bypasses the first-frame rule, so the key in this
        // single frame counts.
        t.f.bMausUeber = 1;
        t.Frame(f.taste);
        EXPECT_EQ(t.f.sAntwort, f.ergebnis) << f.anfang << " + " << f.taste;
        EXPECT_EQ(t.welt.bedienung.warps.size(), f.warp ? 1u : 0u) << f.taste;
        // OKBUTTON follows the result: TRUE for "x" and "xy", FALSE once the answer is empty.
        EXPECT_EQ(Var(t.vars, "OKBUTTON"), *f.ergebnis ? "TRUE" : "FALSE");
    }
}

TEST(CXDialogFrageTest, ReturnFinishesWithTheAnswer)
{
    Frage t;
    t.f.sAntwort = "42";
    t.f.bMausUeber = 1;
    t.Frame("^RETURN");
    EXPECT_EQ(Var(t.vars, "ANTWORT"), "42");
    EXPECT_EQ(Var(t.vars, "DIALOG"), "FERTIG");
    // For an ordinary variable name RETURN asks the world no name questions.
    EXPECT_EQ(t.welt.namensAnfragen, 0);
}

TEST(CXDialogFrageTest, TakenPlayerNameGetsTheFirstFreeNumber)
{
    // The variable name is written in lower case here and in upper case in the next test, and the
    // taken-name check runs in both.
    Frage t("spielername", 20);
    // N and N1 are taken, so N1 is tried and refused, and N2 is the first free proposal.
    t.welt.vergeben = [](const std::string& n) { return n == "N" || n == "N1"; };
    t.f.sAntwort = "N";
    t.f.bMausUeber = 1;
    t.Frame("^RETURN");
    // The proposal replaces the answer, but the dialog keeps waiting, the variable stays unset,
    // and one notice naming the taken N is posted.
    EXPECT_EQ(t.f.sAntwort, "N2");
    EXPECT_EQ(Var(t.vars, "DIALOG"), "WARTEND");
    EXPECT_EQ(Var(t.vars, "spielername"), "<fehlt>");
    ASSERT_EQ(t.welt.widgets.pInfo->lstMeldungen.size(), 1u);
    EXPECT_EQ(*t.welt.widgets.pInfo->lstMeldungen.front(), "Hinweis: <Spielername(N)> wird schon benutzt!");
    // A second RETURN accepts the proposal.
    t.Frame("^RETURN");
    EXPECT_EQ(Var(t.vars, "DIALOG"), "FERTIG");
    EXPECT_EQ(Var(t.vars, "spielername"), "N2");
    EXPECT_EQ(t.welt.widgets.pInfo->lstMeldungen.size(), 1u);
}

TEST(CXDialogFrageTest, NameCheckGivesUpAfterAHundredNames)
{
    Frage t("SPIELERNAME", 20);
    t.welt.vergeben = [](const std::string&) { return true; };
    // The answer is carried into the notice and the proposal as plain text, with "%s%n" kept
    // literally.
    t.f.sAntwort = "%s%n";
    t.f.bMausUeber = 1;
    t.Frame("^RETURN");
    // With every name taken the check stops after klMaxNamensVersuche queries; the answer ends in
    // 100, the last number tried, and the dialog keeps waiting.
    EXPECT_EQ(t.welt.namensAnfragen, CXDialogFrage::klMaxNamensVersuche);
    EXPECT_EQ(t.f.sAntwort, "%s%n100");
    EXPECT_EQ(Var(t.vars, "DIALOG"), "WARTEND");
    EXPECT_EQ(*t.welt.widgets.pInfo->lstMeldungen.front(), "Hinweis: <Spielername(%s%n)> wird schon benutzt!");
}

TEST(CXDialogFrageTest, NothingWithoutCommandTableOrRoom)
{
    Frage t;
    t.welt.mitBefehlen = false;
    // With no command table, ZeigeElement still returns true but draws nothing and leaves OKBUTTON
    // unset.
    EXPECT_TRUE(t.f.ZeigeElement(&t.vars, CXPkt(100.0, 100.0), 300.0));
    EXPECT_TRUE(t.welt.widgets.Objekte().empty());
    EXPECT_EQ(Var(t.vars, "OKBUTTON"), "<fehlt>");
    Frage eng;
    // A width of 22 + 54 + 20 leaves only 20 for an input that starts 54 in from the element's
    // left, so only the label is drawn and OKBUTTON stays unset.
    eng.f.ZeigeElement(&eng.vars, CXPkt(100.0, 100.0), 22.0 + 54.0 + 20.0);
    EXPECT_EQ(Var(eng.vars, "OKBUTTON"), "<fehlt>");
    EXPECT_EQ(eng.welt.widgets.Objekte("RechtEck").size(), 1u); // the label only
}
}
