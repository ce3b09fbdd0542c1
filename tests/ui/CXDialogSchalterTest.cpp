/*
 * Tests three small dialog elements: the CXDialogSchalter toggle, the CXDialogHinweis notice and
 * the CXDialogOk button. Each test connects the element to a DialogTestWelt, places the fake
 * pointer and draws one frame through ZeigeElement. It then reads back the stored value, whether
 * click command 8 was consumed, the cursor request, the computed width and the drawn texts.
 */
#include "foundation/CXMapStringToString.h"
#include "support/WidgetWelt.h"
#include "ui/CXDialogHinweis.h"
#include "ui/CXDialogOk.h"
#include "ui/CXDialogSchalter.h"

#include <gtest/gtest.h>

namespace
{
std::string Var(CXMapStringToString& m, const char* k)
{
    CXString v;
    return m.Lookup(CXString(k), v) ? v.Std() : "<fehlt>";
}

TEST(CXDialogSchalterTest, ClickTogglesTheVariable)
{
    struct Fall
    {
        const char* variable; // null: absent
        const char* gespeichert;
        bool klick;
        const char* wert;
    } faelle[] = {{nullptr, "1", false, "1"},
                  {"0", "1", false, "0"},
                  {"0", "1", true, "1"},
                  {"7", "0", true, "0"},
                  {nullptr, "0", true, "1"}};
    // Without a click, a present variable overrides the stored sWert ("0" over "1") and an absent
    // one keeps it. A click flips the current value and writes it back: "0" → "1", "7" → "0", and
    // an absent variable with a stored "0" becomes "1".
    for (const Fall& f : faelle)
    {
        DialogTestWelt welt;
        CXDialogSchalter s;
        s.pWelt = &welt;
        s.pkFenster = welt.widgets.Groesse();
        s.sName = "MUSIK";
        s.sText = "Musik an";
        s.sWert = f.gespeichert;
        s.dHoehe = 20.0;
        CXMapStringToString m;
        if (f.variable)
            m.SetAt(CXString("MUSIK"), CXString(f.variable));
        // A click is action 8 together with befehle[8] set; the element clears command 8 in every
        // case, clicked or not.
        welt.bedienung.Setze(110, 110, f.klick ? 8 : 4);
        if (f.klick)
            welt.bedienung.befehle[8] = 1;
        EXPECT_TRUE(s.ZeigeElement(&m, CXPkt(100.0, 100.0), 222.0));
        EXPECT_EQ(s.sWert, f.wert);
        EXPECT_EQ(welt.bedienung.befehle[8], 0);
        if (f.klick)
        {
            EXPECT_EQ(Var(m, "MUSIK"), f.wert);
        }
        EXPECT_EQ(s.bMausUeber, 1);
        EXPECT_EQ(welt.bedienung.zeigerWunsch, 22);
        // The 222 given yields a width of 200, which is 22 less; the notice below shows the same
        // margin, 122 → 100.
        EXPECT_DOUBLE_EQ(s.dBreite, 200.0);
        const auto texte = welt.widgets.Texte();
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(texte[0], "Musik an");
    }
}

TEST(CXDialogSchalterTest, NoticeShowsItsText)
{
    DialogTestWelt welt;
    CXDialogHinweis h;
    h.pWelt = &welt;
    h.pkFenster = welt.widgets.Groesse();
    h.sText = "Hallo";
    h.dHoehe = 20.0;
    welt.bedienung.Setze(110, 110, 4);
    // The notice accepts a null variable map.
    EXPECT_TRUE(h.ZeigeElement(nullptr, CXPkt(100.0, 100.0), 122.0));
    EXPECT_DOUBLE_EQ(h.dBreite, 100.0);
    EXPECT_EQ(h.bMausUeber, 1);
    EXPECT_EQ(welt.widgets.Texte(), (std::vector<std::string>{"Hallo"}));
}

TEST(CXDialogSchalterTest, OkButtonSizeAndClick)
{
    DialogTestWelt welt;
    CXDialogOk ok;
    ok.pWelt = &welt;
    ok.pkFenster = welt.widgets.Groesse();
    ok.dHoehe = 20.0;
    CXMapStringToString m;
    welt.bedienung.Setze(900, 900, 4);
    // The pointer at 900, 900 is off the button; the button is 100 wide whatever width is offered.
    ok.ZeigeElement(&m, CXPkt(100.0, 100.0), 222.0);
    EXPECT_DOUBLE_EQ(ok.dBreite, 100.0);
    const auto r = welt.widgets.Objekte("RechtEck");
    ASSERT_FALSE(r.empty());
    // Its left edge at 150 fits centring 100 in the 200 available: 100 + (200 − 100) / 2.
    EXPECT_EQ(r[0]->pPunkt1->lX, 150);
    // Drawn pressed while OKBUTTON is not "TRUE": the caption's highlight colour.
    EXPECT_EQ(welt.widgets.Objekte("Text")[0]->ucFarbe1, 227);
    // Leere clears the drawn objects, so Objekte("Text")[0] is this frame's caption.
    welt.widgets.Leere();
    m.SetAt(CXString("OKBUTTON"), CXString("TRUE"));
    ok.ZeigeElement(&m, CXPkt(100.0, 100.0), 222.0);
    EXPECT_EQ(welt.widgets.Objekte("Text")[0]->ucFarbe1, 255);
    // Drawing alone, even with OKBUTTON TRUE, does not finish the dialog.
    EXPECT_EQ(Var(m, "DIALOG"), "<fehlt>");

    // A click is taken whatever OKBUTTON says.
    m.SetAt(CXString("OKBUTTON"), CXString("FALSE"));
    welt.bedienung.Setze(200, 110, 8);
    welt.bedienung.befehle[8] = 1;
    ok.ZeigeElement(&m, CXPkt(100.0, 100.0), 222.0);
    EXPECT_EQ(Var(m, "DIALOG"), "FERTIG");
    EXPECT_EQ(welt.bedienung.befehle[8], 0);
    EXPECT_EQ(welt.bedienung.zeigerWunsch, 22);
}
}
