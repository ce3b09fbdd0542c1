/*
 * Tests CXDialogLernen, a timed question that checks an answer against a solution expression and
 * scores it by the time left. Wertung is tested alone over a table of remaining and limit values.
 * PruefeAntwort is checked against solution expressions that read a variable map. The Quiz fixture
 * drives ZeigeElement frame by frame with 50 of 157 ticks left, and reads back the learned pairs
 * and the answer flag that the fake world records.
 */
#include "foundation/CXMapStringToString.h"
#include "support/WidgetWelt.h"
#include "ui/CXDialogLernen.h"

#include <gtest/gtest.h>

namespace
{
std::string Var(CXMapStringToString& m, const char* k)
{
    CXString v;
    return m.Lookup(CXString(k), v) ? v.Std() : "<fehlt>";
}

// Going by the quiz test below, the score is 100 × rest / (limit − 57): 50 of 157 gives 50, and 5
// gives 5, which is raised to the floor of 10. Rest 0 gives 10 for limits 157 and 57 but 100 for
// limit 0; negative rests and the extreme limits all give 100.
TEST(CXDialogLernenTest, ScoreByTimeLeft)
{
    struct Fall
    {
        int rest, limit, wertung;
    } faelle[] = {{101, 157, 100}, {100, 157, 100}, {50, 157, 50},       {5, 157, 10},
                  {0, 157, 10},    {0, 57, 10},     {3, 57, 100},        {-5, 20, 100},
                  {-40, 20, 100},  {-27, 30, 100},  {-37, 20, 100},      {0, 0, 100},
                  {7, INT32_MIN, 100}, {INT32_MAX, INT32_MAX, 100}};
    for (const Fall& f : faelle)
        EXPECT_EQ(CXDialogLernen::Wertung(f.rest, f.limit), f.wertung) << f.rest << " of " << f.limit;
}

TEST(CXDialogLernenTest, AnswerCheck)
{
    DialogTestWelt welt;
    CXDialogLernen l;
    l.pWelt = &welt;
    CXMapStringToString m;
    // The empty SPIELERNAME entry gives way to the world's player name, so with this fake world 4
    // is right and 3 is wrong.
    m.SetAt(CXString("SPIELERNAME"), CXString());
    m.SetAt(CXString("X"), CXString("Anna"));
    m.SetAt(CXString("Y"), CXString("AaBbc"));
    struct Fall
    {
        const char* antwort;
        const char* erwartet;
        bool richtig;
    } faelle[] = {{"4", "SLNG{SPIELERNAME}", true}, {"3", "SLNG{SPIELERNAME}", false},
                  {"2", "SLNV{X}", true},           {"4", "SLNV{X}", false},
                  {"3", "SLNV{Y}", true},           {"0", "SLNG{FEHLT}", true},
                  {"4", "LEN{X}", false},           {"4", "", false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(l.PruefeAntwort(CXString(f.antwort), CXString(f.erwartet), &m), f.richtig)
            << f.antwort << " " << f.erwartet;
}

struct Quiz
{
    DialogTestWelt welt;
    CXDialogLernen l;
    CXMapStringToString vars;
    // The pointer at x 300 is over the input and bMausUeber is preset, so the first key already
    // counts; the answer can be at most 4 characters.
    Quiz()
    {
        l.pWelt = &welt;
        l.pkFenster = welt.widgets.Groesse();
        l.sFrage = "Wie lang?";
        l.sName = "Q";
        l.sLoesung = "SLNG{SPIELERNAME}";
        l.dHoehe = 20.0;
        l.lMaxLaenge = 4;
        l.lZeitLimit = 157;
        l.lRestZeit = 50;
        l.bMausUeber = 1;
        welt.bedienung.Setze(300, 110, 4);
    }
    void Frame(const char* taste)
    {
        welt.bedienung.taste = taste;
        l.ZeigeElement(&vars, CXPkt(100.0, 100.0), 400.0);
    }
};

TEST(CXDialogLernenTest, RightAnswerScoresAndLearns)
{
    Quiz q;
    // The wrong answer "7" is stored under Q, the pointer is warped, and the frame takes one tick
    // off the countdown, 50 → 49.
    q.Frame("7");
    EXPECT_EQ(Var(q.vars, "Q"), "7");
    EXPECT_EQ(q.welt.bedienung.warps.size(), 1u);
    EXPECT_EQ(q.l.lRestZeit, 49);
    q.Frame("^BACK");
    q.Frame("4");
    // Two more frames take the rest to 48; the right "4" scores 100 × 48 / 100 = 48, finishes the
    // dialog and records two learning pairs.
    EXPECT_EQ(Var(q.vars, "Q"), "48"); // 100 × 48 / (157 − 57), two frames counted down
    EXPECT_EQ(Var(q.vars, "DIALOG"), "FERTIG");
    EXPECT_EQ(q.welt.gelernt, (std::vector<std::pair<int, int>>{{0, 48}, {12, 48}}));
    EXPECT_TRUE(q.welt.antwortFlag);
    // The warp count stays at 2: ^BACK warped, the right answer did not.
    EXPECT_EQ(q.welt.bedienung.warps.size(), 2u); // not moved after the right answer
}

TEST(CXDialogLernenTest, ReturnGivesUpWithoutLearning)
{
    Quiz q;
    // RETURN gives up: Q is set to 0 and the dialog finishes with nothing learned, though the
    // answer flag is still set.
    q.Frame("^RETURN");
    EXPECT_EQ(Var(q.vars, "Q"), "0");
    EXPECT_EQ(Var(q.vars, "DIALOG"), "FERTIG");
    EXPECT_TRUE(q.welt.gelernt.empty());
    EXPECT_TRUE(q.welt.antwortFlag);
}

TEST(CXDialogLernenTest, CountdownCircles)
{
    struct Fall
    {
        int rest;
        int farbe;
    } faelle[] = {{10, 169}, {35, 37}, {50, 45}, {60, 185}, {100, 227}, {0, -1}};
    // For each remaining time, one frame is drawn and layer 107 of level 20 is inspected.
    for (const Fall& f : faelle)
    {
        Quiz q;
        q.l.lZeitLimit = 157;
        q.l.lRestZeit = f.rest;
        q.Frame("");
        CXZnLayer* l = q.welt.widgets.zeichnen->FindeEbene(20, false)->FindeLayer(107, false);
        ASSERT_NE(l, nullptr);
        // At rest 0 the layer stays empty and the countdown does not go below 0.
        if (f.farbe < 0)
        {
            EXPECT_TRUE(l->Objekte.empty());
            EXPECT_EQ(q.l.lRestZeit, 0);
            continue;
        }
        // While time remains the layer holds four objects; only object 2 changes colour with the
        // rest, while objects 0 and 3 keep fixed colours, and each frame takes one tick off.
        ASSERT_EQ(l->Objekte.size(), 4u);
        EXPECT_EQ(l->Objekte[2]->ucFarbe1, f.farbe) << f.rest;
        EXPECT_EQ(l->Objekte[0]->ucFarbe1, 169);
        EXPECT_EQ(l->Objekte[3]->ucFarbe1, 217);
        EXPECT_EQ(q.l.lRestZeit, f.rest - 1);
    }
}
}
