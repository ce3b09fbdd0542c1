/*
 * Tests the level dialog's script translation, the dialog collection that owns the dialogs, and
 * their archive format. Script lines are added with HaengeZeileAn, and UebersetzeSkript turns them
 * into a variable map and an entry list. The helpers Variable and Eintraege read those two results
 * back. The collection tests change a dialog's state and variables by its position in the list.
 * The archive tests write with Schreibe and read back with Lies through memory streams, comparing
 * the bytes with sequences built from Str and Int.
 */
#include "foundation/CXBinOStream.h"
#include "foundation/CXMapStringToString.h"
#include "support/ArchivBytes.h"
#include "ui/CXDialogFenster.h"
#include "ui/CXDialogVerw.h"
#include "ui/CXLevelDialog.h"
#include "ui/CXLevelDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Returns "<fehlt>" when GibVariable reports the key missing, so a test can tell an absent key
// from one whose value is an empty string, such as SPIELERNAME.
std::string Variable(const CXLevelDialog& d, const char* name)
{
    CXString v;
    return d.GibVariable(CXString(name), v) ? v.Std() : "<fehlt>";
}

TEST(CXLevelDialogTest, NewDialog)
{
    CXLevelDialog d;
    EXPECT_EQ(d.sKlassenName, "CXLevelDialog");
    EXPECT_TRUE(d.sName.IsEmpty());
    EXPECT_EQ(d.lZustand, 0);
    EXPECT_EQ(d.lZusatz, 0);
    EXPECT_EQ(d.pZeilen, nullptr);
    EXPECT_EQ(d.pEintraege, nullptr);
    EXPECT_EQ(d.pVariablen, nullptr);
}

TEST(CXLevelDialogTest, WithoutScriptNothingIsTranslated)
{
    CXLevelDialog d;
    // With no lines added, translation does not create the variable map at all, so it holds no
    // presets either.
    d.UebersetzeSkript();
    EXPECT_EQ(d.pVariablen, nullptr);
}

TEST(CXLevelDialogTest, ScriptSetsPresetsAndSwitches)
{
    struct Fall
    {
        std::vector<const char*> zeilen;
        const char* pause;
        const char* ok;
    } faelle[] = {
        {{"HINWEIS(00100| Ja)"}, "FALSE", "FALSE"},
        {{"PAUSE", "HINWEIS(1| x)"}, "TRUE", "FALSE"},
        {{"OKBUTTON"}, "FALSE", "TRUE"},
        {{"pause", "PAUSE "}, "FALSE", "FALSE"},
    };
    // Unless a line switches them, PAUSE and OKBUTTON stay "FALSE" and DIALOG is "WARTEND". The
    // fourth case shows that only the exact upper-case word switches PAUSE: neither "pause" nor
    // "PAUSE " with a trailing space does.
    for (const Fall& f : faelle)
    {
        CXLevelDialog d;
        for (const char* z : f.zeilen)
            d.HaengeZeileAn(CXString(z));
        d.UebersetzeSkript();
        EXPECT_EQ(Variable(d, "PAUSE"), f.pause);
        EXPECT_EQ(Variable(d, "OKBUTTON"), f.ok);
        EXPECT_EQ(Variable(d, "DIALOG"), "WARTEND");
    }
}

TEST(CXLevelDialogTest, TranslatingAgainSetsThePresetsAgain)
{
    CXLevelDialog d;
    d.HaengeZeileAn(CXString("OKBUTTON"));
    d.UebersetzeSkript();
    d.pVariablen->SetAt(CXString("DIALOG"), CXString("FERTIG"));
    // Emptying the only line before translating again checks that the presets are written anew,
    // not kept from the first pass: DIALOG goes from FERTIG back to WARTEND and OKBUTTON back to
    // FALSE.
    d.pZeilen->front()->Empty();
    d.UebersetzeSkript();
    EXPECT_EQ(Variable(d, "DIALOG"), "WARTEND");
    EXPECT_EQ(Variable(d, "OKBUTTON"), "FALSE");
}

TEST(CXLevelDialogTest, CollectionOwnsItsDialogs)
{
    CXLevelDialogs c;
    EXPECT_EQ(c.sKlassenName, "CXLevelDialogs");
    ASSERT_NE(c.pDialoge, nullptr);
    EXPECT_TRUE(c.pDialoge->empty());
    EXPECT_EQ(c.pWelt, nullptr);
    c.pDialoge->push_back(new CXLevelDialog);
    c.pDialoge->push_back(new CXLevelDialog);
    c.pDialoge->back()->HaengeZeileAn(CXString("PAUSE"));
    // LoescheDialoge empties the list even when a dialog holds script lines, and the list object
    // itself stays allocated for reuse.
    c.LoescheDialoge();
    EXPECT_TRUE(c.pDialoge->empty());
    c.pDialoge->push_back(new CXLevelDialog); // freed by the destructor
}

// Copies the entries in their order; a dialog without an entry list gives an empty vector,
// matching the cases that expect no entries.
std::vector<std::string> Eintraege(const CXLevelDialog& d)
{
    std::vector<std::string> v;
    if (d.pEintraege)
        for (const CXString* p : *d.pEintraege)
            v.push_back(p->Std());
    return v;
}

TEST(CXLevelDialogTest, ScriptLines)
{
    struct Fall
    {
        std::vector<const char*> zeilen;
        std::vector<std::pair<const char*, const char*>> variablen;
        std::vector<std::string> eintraege;
    } faelle[] = {
        {{"WENN(MUT>=3)", "HINWEIS(00100| Ja)", "HINWEIS(00100| Nein)", "HINWEIS(00101| Ende)"},
         {{"WENN:MUT", ">="}, {"WENN.MUT", "3"}, {"00100#1", "Ja"}, {"00100#2", "Nein"}, {"00101#0", "Ende"}},
         {"WENN:MUT", "HINWEIS:00100#1", "HINWEIS:00100#2", "HINWEIS:00101#0"}},
        {{"WENN(A<=B)", "WENN(C != D )"},
         {{"WENN:A", "<="}, {"WENN.A", "B"}, {"WENN:C", "!="}, {"WENN.C", "D"}},
         {"WENN:A", "WENN:C"}},
        {{"WENN(OHNE)", "HINWEIS(1| x)"}, {{"WENN:OHNE", nullptr}, {"1#0", "x"}}, {"HINWEIS:1#0"}},
        {{"SCHALTER(MUSIK|  Musik an  |1)"}, {{"MUSIK#0", "Musik an"}, {"MUSIK", "1"}}, {"SCHALTER:MUSIK#0"}},
        {{"SCHALTER(|Text|1)"}, {{"#0", nullptr}, {"", nullptr}}, {}},
        {{"FRAGE(SPIELERNAME:12|Wie heisst du?|'Gast)"},
         {{"SPIELERNAME", ""},
          {"SPIELERNAME@LNG", "12"},
          {"SPIELERNAME@DEFAULT", "'Gast"},
          {"SPIELERNAME#0", "Wie heisst du?"}},
         {"FRAGE:SPIELERNAME#0"}},
        {{"SCHALTER(VORGABE|v|Otto)", "FRAGE(N|Name?|VORGABE)", "FRAGE(M|Name?|FEHLT)"},
         {{"N@DEFAULT", "Otto"}, {"N@LNG", ""}, {"M@DEFAULT", "FEHLT"}},
         {"SCHALTER:VORGABE#0", "FRAGE:N#0", "FRAGE:M#0"}},
        {{"LERNEN(Q:3|Wie viele?|SLNG{X}|12s)", "LERNEN(R:2|a|b|40)"},
         {{"Q", ""},
          {"Q#0@Frage", "Wie viele?"},
          {"Q#0@Antwort", "SLNG{X}"},
          {"Q#0@Limit", "300"},
          {"Q#0@LNG", "3"},
          {"R#0@Limit", "40"}},
         {"LERNEN:Q#0", "LERNEN:R#0"}},
        {{"LERNEN(Q|a|b|99999999999s)"}, {{"Q#0@Limit", "2147483647"}}, {"LERNEN:Q#0"}},
        {{"pause", "Pause", "HINWEIS"}, {{"PAUSE", "FALSE"}}, {}},
    };
    // Each case gives the expected keys, with nullptr meaning the key must be absent. WENN splits
    // "MUT>=3" into the operator under WENN:MUT and the right side under WENN.MUT, and spaces
    // around "!=" are dropped. Text after "|" is trimmed. The two 00100 notes get #1 and #2, while
    // 00101 gets #0. A SCHALTER with an empty name leaves neither an entry nor keys.
    for (const Fall& f : faelle)
    {
        CXLevelDialog d;
        for (const char* z : f.zeilen)
            d.HaengeZeileAn(CXString(z));
        d.UebersetzeSkript();
        // FRAGE stores "" under its name, with the length and default as @LNG and @DEFAULT. A
        // default that names an existing variable (VORGABE) becomes that variable's value "Otto",
        // while FEHLT stays literal. LERNEN turns "12s" into a limit of 300, keeps a plain "40",
        // and caps the overlong value at 2147483647.
        for (const auto& [k, v] : f.variablen)
            EXPECT_EQ(Variable(d, k), v ? v : "<fehlt>") << f.zeilen.front() << " " << k;
        EXPECT_EQ(Eintraege(d), f.eintraege) << f.zeilen.front();
    }
}

TEST(CXLevelDialogTest, ParsingTwiceDoublesTheEntries)
{
    CXLevelDialog d;
    d.HaengeZeileAn(CXString("HINWEIS(7| a)"));
    d.HaengeZeileAn(CXString("OKBUTTON"));
    d.UebersetzeSkript();
    // A second translation appends the entries again instead of replacing them, so HINWEIS:7#0
    // appears twice.
    d.UebersetzeSkript();
    EXPECT_EQ(Eintraege(d), (std::vector<std::string>{"HINWEIS:7#0", "HINWEIS:7#0"}));
    d.LoescheEintraege();
    EXPECT_EQ(d.pEintraege, nullptr);
    // Adding an empty string to a cleared dialog does not create a new entry list.
    d.FuegeEintragHinzu(CXString());
    EXPECT_EQ(d.pEintraege, nullptr);
}

// Builds a dialog whose OKBUTTON script makes that variable TRUE, with a manager holding one
// window. The caller owns the result, and here the collection frees it.
CXLevelDialog* DialogMitFenster(const char* name, int zustand)
{
    auto* d = new CXLevelDialog;
    d->sName = name;
    d->lZustand = zustand;
    d->HaengeZeileAn(CXString("OKBUTTON"));
    d->UebersetzeSkript();
    d->pVerw = new CXDialogVerw;
    d->pVerw->pElemente->push_back(new CXDialogFenster);
    return d;
}

// Expects the manager's first element to be a CXDialogFenster; any other type makes the cast null.
int FensterZustand(const CXLevelDialog& d) { return dynamic_cast<CXDialogFenster*>(d.pVerw->GibErstes())->lZustand; }

TEST(CXLevelDialogTest, OpeningByNumber)
{
    CXLevelDialogs c;
    c.pDialoge->push_back(DialogMitFenster("A", 5));
    c.pDialoge->push_back(DialogMitFenster("B", 1000000));
    c.pDialoge->push_back(DialogMitFenster("C", -1));
    CXLevelDialog& a = *c.pDialoge->front();

    // A new state of -1 leaves the dialog's state at 5, yet the call still sets DIALOG and resets
    // OKBUTTON to FALSE.
    c.SetzeDialogVariable(0, CXString("wartend"), -1, -1);
    EXPECT_EQ(Variable(a, "DIALOG"), "wartend");
    EXPECT_EQ(Variable(a, "OKBUTTON"), "FALSE");
    EXPECT_EQ(a.lZustand, 5);
    EXPECT_EQ(FensterZustand(a), 0);

    // The dialog's state becomes 0 and its extra value 9, but the window's state stays as it was.
    // Only SetzeZustand, called next, passes the state on to the window (3).
    c.SetzeDialogVariable(0, CXString("FERTIG"), 0, 9);
    EXPECT_EQ(a.lZustand, 0);
    EXPECT_EQ(FensterZustand(a), 0);
    EXPECT_EQ(a.lZusatz, 9);
    c.SetzeZustand(0, 3);
    EXPECT_EQ(a.lZustand, 3);
    EXPECT_EQ(FensterZustand(a), 3);

    // Locked dialogs (1000000 or more, or negative) and numbers past the end.
    for (int n : {1, 2, 3, -1})
    {
        // Index 1 holds 1000000 and index 2 holds -1, so both count as locked. Indexes 3 and -1
        // point past the list. None of these calls may change anything, which the checks below
        // confirm for B and C.
        c.SetzeDialogVariable(n, CXString("WARTEND"), 0, 0);
        c.SetzeZustand(n, 0);
    }
    auto it = std::next(c.pDialoge->begin());
    EXPECT_EQ((*it)->lZustand, 1000000);
    EXPECT_EQ(Variable(**it, "OKBUTTON"), "TRUE");
    EXPECT_EQ((*std::next(it))->lZustand, -1);
}

TEST(CXLevelDialogTest, ArchiveRoundTrip)
{
    CXLevelDialogs c;
    c.pDialoge->push_back(DialogMitFenster("A", 5));
    c.pDialoge->push_back(new CXLevelDialog);
    c.pDialoge->front()->HaengeZeileAn(CXString("HINWEIS(1| x)"));
    c.pDialoge->front()->UebersetzeSkript();
    CXMemoryS ms;
    c.Schreibe(ms);
    CXLevelDialogs g;
    g.pDialoge->push_back(new CXLevelDialog); // replaced by the reading
    CXMemoryL ml(ms.Bytes());
    // Reading replaces the dialog already in the list instead of adding to it, so exactly the two
    // written dialogs remain.
    g.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    ASSERT_EQ(g.pDialoge->size(), 2u);
    const CXLevelDialog& a = *g.pDialoge->front();
    EXPECT_EQ(a.sName, "A");
    EXPECT_EQ(a.lZustand, 5);
    // Script lines are not archived, but the entries, variables and manager are, and writing the
    // read copy again must give the same bytes.
    EXPECT_EQ(a.pZeilen, nullptr);
    EXPECT_EQ(Eintraege(a), (std::vector<std::string>{"HINWEIS:1#0"}));
    EXPECT_EQ(Variable(a, "1#0"), "x");
    ASSERT_NE(a.pVerw, nullptr);
    EXPECT_NE(dynamic_cast<CXDialogFenster*>(a.pVerw->GibErstes()), nullptr);
    CXMemoryS zurueck;
    g.Schreibe(zurueck);
    EXPECT_EQ(zurueck.Bytes(), ms.Bytes());
    // An empty dialog: name, two numbers, no entries, no map, no manager.
    CXLevelDialog leer;
    CXMemoryS ls;
    leer.Schreibe(ls);
    EXPECT_EQ(ls.Bytes(), Str("") + Int(0) + Int(0) + Int(0) + Int(0) + Int(0));
}

TEST(CXLevelDialogTest, ReadingReplacesSlotsOfAnotherClass)
{
    CXLevelDialog quelle;
    quelle.HaengeZeileAn(CXString("PAUSE"));
    quelle.UebersetzeSkript();
    CXMemoryS ms;
    quelle.Schreibe(ms);
    CXLevelDialog ziel;
    ziel.pVerw = new CXDialogVerw; // the archive holds no manager
    CXMemoryL ml(ms.Bytes());
    // The archive holds no manager, so reading must leave pVerw null instead of keeping the
    // manager set beforehand.
    ziel.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ziel.pVerw, nullptr);
    EXPECT_EQ(Variable(ziel, "PAUSE"), "TRUE");

    // A map slot tagged with a manager's class is refused: the stream fails.
    const std::string falsch = Str("") + Int(0) + Int(0) + Int(0) + Int(1) + Str("CXDialogVerw") + Int(0) +
                               std::string(2, '\0') + Int(0) + Int(0);
    CXLevelDialog f;
    CXMemoryL mf(falsch);
    f.Lies(mf);
    EXPECT_TRUE(mf.Failed());
    EXPECT_EQ(f.pVariablen, nullptr);
}
}
