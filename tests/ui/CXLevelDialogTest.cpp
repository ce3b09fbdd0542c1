#include "foundation/CXMapStringToString.h"
#include "ui/CXLevelDialog.h"
#include "ui/CXLevelDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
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
    c.LoescheDialoge();
    EXPECT_TRUE(c.pDialoge->empty());
    c.pDialoge->push_back(new CXLevelDialog); // freed by the destructor
}
}
