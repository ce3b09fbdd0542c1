/*
 * Tests the waits on player input and level state: a command count, a key click and a marking
 * flag, plus dialog start and the world conditions read by CXAfgb_TestAuf. BefehlsDienste stands
 * in for the services with maps of command and key counts, records requested dialog numbers and
 * can refuse dialogs. The fixture hooks the services and a CXLevelFertig into the area, sets event
 * slot 4 to 1 and names one ship "Wache". Tests set counts in the maps, run tasks frame by frame,
 * and check status texts, lErzwungen and event slot 4.
 */
#include "tasks/CXAfgb_WartenAufBefehl.h"

#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_DialogStarten.h"
#include "tasks/CXAfgb_TestAuf.h"
#include "tasks/CXAfgb_WartenAufMarkierung.h"
#include "tasks/CXAfgb_WartenAufTastenKlick.h"
#include "world/store/CXLevelFertig.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// Services with a command table, a keyboard and level dialogs of their own.
class BefehlsDienste : public KoerperDienste
{
public:
    // Uses find rather than operator[], so reading an unset number returns 0 and does not add a
    // key to the map.
    std::int32_t BefehlsAnzahl(const int& n) const override
    {
        auto it = befehle.find(n);
        return it != befehle.end() ? it->second : 0;
    }
    void SetzeBefehlsAnzahl(const int& n, const std::int32_t& v) override { befehle[n] = v; }
    std::int32_t TastenAnzahl(const int& n) const override
    {
        auto it = tasten.find(n);
        return it != tasten.end() ? it->second : 0;
    }
    void LoescheTasten() override { tasten.clear(); }
    // Records every requested dialog in order; the return value tells the caller whether dialogs
    // are available.
    bool SetzeDialogWartend(CXYphorinFeld*, const int& n) override
    {
        dialoge.push_back(n);
        return mitDialogen;
    }

    std::map<int, std::int32_t> befehle;
    std::map<int, std::int32_t> tasten;
    std::vector<int> dialoge;
    bool mitDialogen = true;
};

class CXAfgb_WartenAufBefehlTest : public ::testing::Test
{
protected:
    SchiffArea a;
    BefehlsDienste dienste;
    CXLevelFertig lf;
    CXAreaMbl* schiff = nullptr;

    void SetUp() override
    {
        a.area.pDienste = &dienste;
        lf.Init(&a.area);
        a.area.pLevelFertig = &lf;
        a.Objekte()->bEreignis[4] = 1;
        CXDefAreaMbl* d = a.NeueDefinition("LEER");
        d->SetzeTyp(1020);
        a.Registriere(d);
        schiff = a.Schiff("LEER");
        ASSERT_NE(schiff, nullptr);
        schiff->SetzeName("Wache");
    }
    // Clears the area's pointer to lf before the fixture members are destroyed.
    void TearDown() override { a.area.pLevelFertig = nullptr; }
};

TEST_F(CXAfgb_WartenAufBefehlTest, CommandWaitShowsTheMissingCountAndFailsTheLevelInItsLastFrame)
{
    // The count of 7 is there before the first run, which resets it to 0, so earlier commands do
    // not count. After that first frame out of 100, the status shows the count 2 and RestZeit 99.
    dienste.befehle[5] = 7;
    CXAfgb_WartenAufBefehl w;
    w.lBefehlNr = 5;
    w.lAnzahl = 2;
    w.lRestZeit = 100;
    w.FuehreAus(schiff);
    EXPECT_EQ(dienste.befehle[5], 0) << "the first run clears the count";
    EXPECT_EQ(w.sStatus.Std(), "<<2>>                <<2>>\n\n\nWache\nRestZeit= 99");
    dienste.befehle[5] = 1;
    // Frames 2 to 99 keep the wait armed with one command of the two. Frame 100 ends it, fails the
    // level (lErzwungen -1) and clears event slot 4.
    for (int i = 2; i < 100; ++i)
        w.FuehreAus(schiff);
    EXPECT_EQ(w.bAufgabeAktiv, 1);
    EXPECT_EQ(dienste.befehle[5], 1) << "later runs do not clear again";
    EXPECT_EQ(lf.lErzwungen, 0);
    w.FuehreAus(schiff);
    EXPECT_EQ(w.bAufgabeAktiv, 0);
    EXPECT_EQ(lf.lErzwungen, -1);
    EXPECT_EQ(a.Objekte()->bEreignis[4], 0);
}

TEST_F(CXAfgb_WartenAufBefehlTest, CommandWaitEndsOnceGivenOftenEnough)
{
    // Reaching the count of 2 ends the wait with lErzwungen untouched, so only the time-out path
    // fails the level.
    CXAfgb_WartenAufBefehl w;
    w.lBefehlNr = 5;
    w.lAnzahl = 2;
    w.FuehreAus(schiff);
    dienste.befehle[5] = 2;
    w.FuehreAus(schiff);
    EXPECT_EQ(w.bAufgabeAktiv, 0);
    EXPECT_EQ(lf.lErzwungen, 0);
}

TEST_F(CXAfgb_WartenAufBefehlTest, KeyWaitClearsEveryKeyOnItsFirstRunAndCountsItsOwn)
{
    // The first run empties the whole key map, including key 3, which this wait does not watch. A
    // click on key 7 then ends the wait.
    dienste.tasten = {{3, 4}, {7, 9}};
    CXAfgb_WartenAufTastenKlick w;
    w.lNummer = 7;
    w.lAnzahl = 1;
    w.FuehreAus(schiff);
    EXPECT_TRUE(dienste.tasten.empty());
    dienste.tasten[7] = 1;
    w.FuehreAus(schiff);
    EXPECT_EQ(w.bAufgabeAktiv, 0);
    CXAfgb_WartenAufTastenKlick aussen;
    aussen.lNummer = 101;
    aussen.lAnzahl = 1;
    dienste.tasten[101] = 5;
    aussen.FuehreAus(schiff);
    aussen.FuehreAus(schiff);
    EXPECT_EQ(aussen.bAufgabeAktiv, 1) << "a key number outside 0 to 100 counts nothing";
}

TEST_F(CXAfgb_WartenAufBefehlTest, MarkingWaitEndsOnItsFlagAndAnUnknownCodeOnlyByItsTimeOut)
{
    // With lEigenschaft 206 and bSollWert 1, the status reads "Warten auf Markierung", and the
    // wait ends once bMarkiert is 1.
    schiff->ErzeugeMark();
    ASSERT_NE(schiff->Mark(), nullptr);
    CXAfgb_WartenAufMarkierung w;
    w.sObjekt = "Wache";
    w.lEigenschaft = 206;
    w.bSollWert = 1;
    schiff->Mark()->bMarkiert = 0;
    w.FuehreAus(schiff);
    EXPECT_EQ(w.sStatus.Std(), "\n\n\n<Wache>\nWarten auf Markierung");
    schiff->Mark()->bMarkiert = 1;
    w.FuehreAus(schiff);
    EXPECT_EQ(w.bAufgabeAktiv, 0);

    CXAfgb_WartenAufMarkierung u;
    u.sObjekt = "Wache";
    u.lEigenschaft = 150;
    // With lEigenschaft 150 and time-out 3, two frames leave RestZeit 1. The third frame ends the
    // wait by time-out and fails the level.
    u.lRestZeit = 3;
    u.FuehreAus(schiff);
    u.FuehreAus(schiff);
    EXPECT_EQ(u.bAufgabeAktiv, 1);
    EXPECT_EQ(u.sStatus.Std(), "\n\n\n<Wache>\nWarten auf Demarkierung\nRestZeit= 1");
    u.FuehreAus(schiff);
    EXPECT_EQ(u.bAufgabeAktiv, 0);
    EXPECT_EQ(lf.lErzwungen, -1);
}

TEST_F(CXAfgb_WartenAufBefehlTest, DialogStartPostsABlankThenItsTextAndSwitchesBearingsOnlyForDialogTen)
{
    CXMarks* m = a.Objekte()->GibMarks();
    ASSERT_NE(m, nullptr);
    m->bZusatzSchalter = 0;
    // Only dialog 10 sets bZusatzSchalter. Both tasks request their dialog, in the order 9 then
    // 10, and each posts a blank line and then its text.
    CXAfgb_DialogStarten neun;
    neun.lDialogNr = 9;
    neun.sText = "Jetzt PEILMESSUNG";
    neun.FuehreAus(schiff);
    EXPECT_EQ(m->bZusatzSchalter, 0);
    EXPECT_EQ(neun.bAufgabeAktiv, 0);
    CXAfgb_DialogStarten zehn;
    zehn.lDialogNr = 10;
    zehn.sText = "Jetzt PEILMESSUNG";
    zehn.FuehreAus(schiff);
    EXPECT_EQ(m->bZusatzSchalter, 1);
    EXPECT_EQ(dienste.dialoge, (std::vector<int>{9, 10}));
    std::vector<std::string> zeilen;
    for (const CXString* s : dienste.info.lstMeldungen)
        zeilen.push_back(s->Std());
    // The ticker keeps the newest first: blank, then text, for each task.
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Jetzt PEILMESSUNG", " ", "Jetzt PEILMESSUNG", " "}));

    dienste.info.LoescheMeldungen();
    // Neither an empty text nor refused dialogs posts a message, and the task still ends in its
    // single frame.
    CXAfgb_DialogStarten leer;
    leer.FuehreAus(schiff);
    EXPECT_TRUE(dienste.info.lstMeldungen.empty()) << "an empty text posts nothing";
    dienste.mitDialogen = false;
    CXAfgb_DialogStarten ohne;
    ohne.sText = "x";
    ohne.FuehreAus(schiff);
    EXPECT_TRUE(dienste.info.lstMeldungen.empty()) << "no level dialogs: no message";
    EXPECT_EQ(ohne.bAufgabeAktiv, 0);
}

TEST_F(CXAfgb_WartenAufBefehlTest, WorldConditionsReadCommandsAndDefaultMarkings)
{
    // Each call checks one condition on a fresh CXAfgb_TestAuf with "=" against 1.0 and "TRUE".
    // Condition 1048 follows command 147's count: false at 0, true at 1. With bAnzeige1 0 and
    // bAnzeige2 1, conditions 1038 and 1041 hold and 1040 does not.
    auto wert = [this](int code)
    {
        CXAfgb_TestAuf t;
        return t.Pruefe(schiff, code, "=", 1.0, "TRUE", 0.0, CXString());
    };
    EXPECT_FALSE(wert(1048));
    dienste.befehle[147] = 1;
    EXPECT_TRUE(wert(1048));
    CXMarks* m = a.Objekte()->GibMarks();
    m->bAnzeige1 = 0;
    m->bAnzeige2 = 1;
    EXPECT_TRUE(wert(1038));
    EXPECT_FALSE(wert(1040));
    EXPECT_TRUE(wert(1041));
}

} // namespace
