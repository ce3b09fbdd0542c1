/*
 * Tests the dialog base class CXDialog, the window element CXDialogFenster, the condition element
 * CXDialogWenn and the archive of the manager CXDialogVerw. The window tests call Bewerte with a
 * fake pointer and command table, and check the title height, the cursor request, dragging and
 * finishing through DIALOG. The condition tests compare sWert with a variable from the map,
 * falling back to world names when the entry is empty. The manager tests round-trip bytes through
 * CXMemoryS and CXMemoryL, and feed hand-built streams to check skipped entries and refused tags.
 */
#include "foundation/CXBinOStream.h"
#include "foundation/CXMapStringToString.h"
#include "support/WidgetWelt.h"
#include "ui/CXDialog.h"
#include "ui/CXDialogFenster.h"
#include "ui/CXDialogVerw.h"
#include "ui/CXDialogWenn.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
std::string Var(CXMapStringToString& m, const char* k)
{
    CXString v;
    return m.Lookup(CXString(k), v) ? v.Std() : "<fehlt>";
}

// A default CXDialog reports zero position, width and header height, is not a condition, and
// returns true from Bewerte and ZeigeElement without writing to the map.
TEST(CXDialogTest, BaseAnswersNeutrally)
{
    CXDialog d;
    EXPECT_EQ(d.sKlassenName, "CXDialog");
    EXPECT_EQ(d.GibPosition().lX, 0);
    EXPECT_EQ(d.GibBreite(), 0.0);
    EXPECT_EQ(d.GibKopfHoehe(), 0.0);
    EXPECT_FALSE(d.IstBedingung());
    CXMapStringToString m;
    EXPECT_TRUE(d.Bewerte(&m));
    EXPECT_TRUE(d.ZeigeElement(&m, CXPkt(1.0, 2.0), 100.0));
    EXPECT_EQ(m.GetCount(), 0);
}

struct FensterFall
{
    DialogTestWelt welt;
    CXDialogFenster f;
    CXMapStringToString vars;
    // The window is placed at 100, 100, is 300 × 200 with a title, and DIALOG starts as WARTEND.
    FensterFall()
    {
        f.pWelt = &welt;
        f.pkFenster = welt.widgets.Groesse();
        f.pkOrt = CXPunkt(100.0, 100.0);
        f.sTitel = "Frage";
        f.dBreite = 300.0;
        f.dHoehe = 200.0;
        vars.SetAt(CXString("DIALOG"), CXString("WARTEND"));
    }
};

TEST(CXDialogTest, WindowWithoutCommandTableOnlyShowsThePointer)
{
    FensterFall t;
    t.welt.mitBefehlen = false;
    // With no command table, Bewerte still returns true and only shows the pointer, so nothing is
    // drawn and the header height stays 0.
    EXPECT_TRUE(t.f.Bewerte(&t.vars));
    EXPECT_TRUE(t.welt.zeigerSichtbar);
    EXPECT_TRUE(t.welt.widgets.Objekte().empty());
    EXPECT_EQ(t.f.dKopfHoehe, 0.0);
}

TEST(CXDialogTest, WindowTakesTitleHeightAndCursorKinds)
{
    struct Fall
    {
        int x, y, aktion, dx;
        int wunsch;
        int ortX;
    } faelle[] = {
        {150, 150, 4, 0, 22, 100}, {900, 900, 4, 0, 24, 100}, {150, 150, 11, 20, 28, 120}, {900, 900, 11, 20, 24, 100}};
    for (const Fall& f : faelle)
    {
        FensterFall t;
        t.welt.bedienung.Setze(f.x, f.y, f.aktion, f.dx, 0);
        EXPECT_TRUE(t.f.Bewerte(&t.vars));
        EXPECT_DOUBLE_EQ(t.f.dKopfHoehe, 25.0);
        EXPECT_EQ(t.welt.bedienung.zeigerWunsch, f.wunsch) << f.x << " " << f.aktion;
        EXPECT_EQ(t.f.pkOrt.lX, f.ortX);
        EXPECT_EQ(t.f.bMausUeber, f.x == 150 ? 1 : 0);
        EXPECT_EQ(Var(t.vars, "DIALOG"), "WARTEND");
    }
    // A drag in progress keeps going with the pointer left behind: cursor 21.
    FensterFall t;
    // A drag that has already started keeps moving the window by dx even with the pointer outside.
    t.f.bGezogen = 1;
    t.welt.bedienung.Setze(900, 900, 11, 20, 0);
    t.f.Bewerte(&t.vars);
    EXPECT_EQ(t.f.pkOrt.lX, 120);
    EXPECT_EQ(t.welt.bedienung.zeigerWunsch, 28);
    // Action 4 ends the drag and clears bGezogen.
    t.welt.bedienung.Setze(900, 900, 4, 0, 0);
    t.f.Bewerte(&t.vars);
    EXPECT_EQ(t.f.bGezogen, 0);
}

TEST(CXDialogTest, SecondButtonFinishesWithoutMovingTheWindow)
{
    // Command 10 or 15, with 14 also set, finishes the dialog; the drag in the same frame is not
    // applied, the cursor request is 0, and all three commands are cleared.
    for (int befehl : {10, 15})
    {
        FensterFall t;
        t.welt.bedienung.Setze(150, 150, 11, 20, 0);
        t.welt.bedienung.befehle[befehl] = 1;
        t.welt.bedienung.befehle[14] = 1;
        t.f.Bewerte(&t.vars);
        EXPECT_EQ(Var(t.vars, "DIALOG"), "FERTIG");
        EXPECT_EQ(t.f.pkOrt.lX, 100);
        EXPECT_EQ(t.welt.bedienung.zeigerWunsch, 0);
        for (int n : {10, 14, 15})
            EXPECT_EQ(t.welt.bedienung.befehle[n], 0);
    }
}

TEST(CXDialogTest, FixedWindowIgnoresDrags)
{
    FensterFall t;
    // bFest blocks both the move and the drag flag.
    t.f.bFest = 1;
    t.welt.bedienung.Setze(150, 150, 11, 20, 0);
    t.f.Bewerte(&t.vars);
    EXPECT_EQ(t.f.pkOrt.lX, 100);
    EXPECT_EQ(t.f.bGezogen, 0);
}

TEST(CXDialogTest, ConditionComparesTexts)
{
    struct Fall
    {
        const char* op;
        const char* wert;
        const char* variable; // null: absent
        bool ergebnis;
    } faelle[] = {{">", "5", "7", false},  {">", "5", "3", true},   {"<", "10", "9", true},
                  {"==", "a", "a", true},  {"!=", "a", "a", false}, {">=", "a", "a", true},
                  {"<=", "b", "a", false}, {"=<", "a", "a", false}, {"==", "", nullptr, true}};
    for (const Fall& f : faelle)
    {
        DialogTestWelt welt;
        CXDialogWenn w;
        w.pWelt = &welt;
        w.sName = "X";
        w.sOperator = f.op;
        w.sWert = f.wert;
        CXMapStringToString m;
        if (f.variable)
            m.SetAt(CXString("X"), CXString(f.variable));
        EXPECT_EQ(w.Bewerte(&m), f.ergebnis) << f.op << " " << f.wert;
        EXPECT_TRUE(w.IstBedingung());
    }
    // With no world and a null map, Bewerte returns false.
    CXDialogWenn ohne;
    ohne.sOperator = "==";
    EXPECT_FALSE(ohne.Bewerte(nullptr));
}

TEST(CXDialogTest, ConditionFallsBackToWorldNames)
{
    struct Fall
    {
        const char* name;
        const char* zweit;
        const char* wert;
        bool ergebnis;
    } faelle[] = {{"ANREDE", "Sie", "0", true},
                  {"ANREDE", "Du", "1", true},
                  {"ANREDE", "Du", "0", false},
                  {"SPIELERNAME", "", "Anna", true}};
    for (const Fall& f : faelle)
    {
        DialogTestWelt welt;
        welt.zweitName = f.zweit;
        CXDialogWenn w;
        w.pWelt = &welt;
        w.sName = f.name;
        w.sOperator = "==";
        w.sWert = f.wert;
        CXMapStringToString m;
        m.SetAt(CXString(f.name), CXString());
        EXPECT_EQ(w.Bewerte(&m), f.ergebnis) << f.name << " " << f.zweit;
    }
}

TEST(CXDialogTest, ManagerArchive)
{
    CXDialogVerw leer;
    CXMemoryS ms;
    leer.Schreibe(ms);
    // The 10 bytes are the 6-byte header that the next test builds by hand plus a 4-byte count of
    // 0.
    EXPECT_EQ(ms.Bytes().size(), 10u);
    // A count of 0 leaves no list, which writes 0 again.
    CXDialogVerw gelesen;
    CXMemoryL ml(ms.Bytes());
    gelesen.Lies(ml);
    EXPECT_EQ(gelesen.pElemente, nullptr);
    CXMemoryS wieder;
    gelesen.Schreibe(wieder);
    EXPECT_EQ(wieder.Bytes(), ms.Bytes());

    CXDialogVerw v;
    auto* f = new CXDialogFenster;
    f->sTitel = "T";
    f->lZustand = 7;
    // A window and a condition go through the archive; the first element comes back as a
    // CXDialogFenster with its title and state, and writing it again reproduces the bytes exactly.
    v.pElemente->push_back(f);
    auto* w = new CXDialogWenn;
    w->sOperator = ">=";
    v.pElemente->push_back(w);
    CXMemoryS voll;
    v.Schreibe(voll);
    CXDialogVerw g;
    CXMemoryL mv(voll.Bytes());
    g.Lies(mv);
    EXPECT_FALSE(mv.Failed());
    ASSERT_NE(g.pElemente, nullptr);
    ASSERT_EQ(g.pElemente->size(), 2u);
    auto* gf = dynamic_cast<CXDialogFenster*>(g.GibErstes());
    ASSERT_NE(gf, nullptr);
    EXPECT_EQ(gf->sTitel, "T");
    EXPECT_EQ(gf->lZustand, 7);
    CXMemoryS zurueck;
    g.Schreibe(zurueck);
    EXPECT_EQ(zurueck.Bytes(), voll.Bytes());
}

TEST(CXDialogTest, ManagerSkipsEmptyEntriesAndRefusesForeignTags)
{
    // Hand-built streams use a 6-byte zero header, then a count, then per entry an Int flag: 0 for
    // an empty entry, or 1 followed by a length-prefixed class tag and the record.
    const std::string kopf = std::string(4, '\0') + std::string(2, '\0');
    auto Int = [](std::int32_t v)
    {
        CXMemoryS s;
        s.PutInt(v);
        return s.Bytes();
    };
    auto Str = [&](const std::string& s) { return Int(static_cast<std::int32_t>(s.size())) + s; };
    CXDialog d;
    CXMemoryS rec;
    d.Schreibe(rec);
    {
        CXDialogVerw v;
        // Of two entries the empty one is skipped, so one element is read without failure.
        CXMemoryL ml(kopf + Int(2) + Int(0) + Int(1) + Str("CXDialog") + rec.Bytes());
        v.Lies(ml);
        EXPECT_FALSE(ml.Failed());
        ASSERT_NE(v.pElemente, nullptr);
        EXPECT_EQ(v.pElemente->size(), 1u);
    }
    // A tag of an unknown class, or of a class that is not a dialog, fails the stream and leaves
    // no elements.
    for (const char* tag : {"CXGibtEsNicht", "CXString"})
    {
        CXDialogVerw v;
        CXMemoryL ml(kopf + Int(1) + Int(1) + Str(tag) + Int(0));
        v.Lies(ml);
        EXPECT_TRUE(ml.Failed()) << tag;
        EXPECT_TRUE(v.pElemente == nullptr || v.pElemente->empty());
    }
    CXDialogVerw riesig;
    // A count of 0x7fffffff fails the stream.
    CXMemoryL mr(kopf + Int(0x7fffffff));
    riesig.Lies(mr);
    EXPECT_TRUE(mr.Failed());
}
}
