// The task list beside a body, as recorded in the display list: header and
// lines with numbers, markers, indentation and colours; and the keywords.

#include "tasks/CXAufgaben.h"

#include "physics/CXMobile.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"
#include "tasks/CXAfgb.h"
#include "tasks/CXAfgb_Dreh.h"
#include "tasks/CXAfgb_TreibWerk.h"
#include "tasks/CXAfgb_Wiederhole_B.h"
#include "tasks/CXAfgb_Wiederhole_E.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// A mobile body at (100, 100) in a drawing area, with its own task program whose list the tests
// draw and read back.
class CXAufgabenListeDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        z = std::make_unique<ZeichenArea>();
        koerper = std::make_unique<CXMobile>(z->a.Zeiger(), CXMobGeo::klArtMbl, CXString("AREAMOBIL"), 0);
        koerper->SetzeOrt(CXPunkt(100.0, 100.0));
        programm = koerper->HoleAufgaben();
    }

    struct Zeile
    {
        std::string text;
        int farbe;
    };

    // Clears what was recorded, draws the list at the body's position, and returns the text and
    // first colour of each recorded object matching 20, 10001 and 7; a null text reads as empty.
    std::vector<Zeile> Zeichne()
    {
        z->Leere();
        programm->ZeichneListe(CXPunkt(100.0, 100.0), z->dienste.pZeichnen.get(), 20, 10001);
        std::vector<Zeile> v;
        for (const CXZnObjekt* o : z->Objekte(20, 10001, 7))
            v.push_back({o->pText != nullptr ? o->pText->Std() : std::string(), o->ucFarbe1});
        return v;
    }

    std::unique_ptr<ZeichenArea> z;
    std::unique_ptr<CXMobile> koerper;
    CXAufgaben* programm = nullptr;
};

TEST_F(CXAufgabenListeDisplayTest, RunningTaskIsMarkedAndTurnsGreyOnceEnded)
{
    programm->FuegeWartenHinzu(2);
    // After one of its two frames the wait is running: its line carries the >>> marker, the colour
    // 185 and the frames left, 1.
    programm->FuehreAus();
    std::vector<Zeile> v = Zeichne();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].text, "AufgabenListe:");
    EXPECT_EQ(v[0].farbe, 169);
    EXPECT_EQ(v[1].text, "  1: >>>  Warten(1)");
    EXPECT_EQ(v[1].farbe, 185);
    // The second frame ends the wait, so the line loses the marker, goes back to colour 169 and
    // shows the full time of 2.
    programm->FuehreAus();
    v = Zeichne();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].text, "  1: Warten(2)");
    EXPECT_EQ(v[1].farbe, 169);
}

TEST_F(CXAufgabenListeDisplayTest, BlockLinesAreIndentedAndLabelsAndJumpsMarked)
{
    // Lines between a start and its end get two more spaces, a label line is marked with <, and a
    // jump line with >; the start line shows its count of 3 in colour 177.
    auto* b = new CXAfgb_Wiederhole_B();
    b->sMarke = "W";
    b->lAnzahl = b->lRestAnzahl = 3;
    programm->HaengeAn(b);
    programm->FuegeMarkeHinzu("M");
    programm->FuegeGehZuHinzu("M");
    auto* e = new CXAfgb_Wiederhole_E();
    e->sMarke = "W";
    programm->HaengeAn(e);
    // An end with no label, and so with no matching start.
    programm->HaengeAn(new CXAfgb_Wiederhole_E());
    std::vector<Zeile> v = Zeichne();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[1].text, "  1: Wiederhole(3)");
    EXPECT_EQ(v[2].text, "  2:   < Marke(M)");
    EXPECT_EQ(v[3].text, "  3:   > GehZu(M)");
    EXPECT_EQ(v[4].text, "  4: Wiederhole");
    EXPECT_EQ(v[5].text, "  5: Wiederhole") << "an end without a start leaves the indentation empty";
    EXPECT_EQ(v[1].farbe, 177);
}

TEST_F(CXAufgabenListeDisplayTest, RunningTurnShowsTheOrientationAndPercentSignsStayDoubled)
{
    auto* d = new CXAfgb_Dreh();
    // 1.5707963 rad times 57.2957795 is just under 90, so the whole degrees shown are 89.
    d->dWinkel = 1.5707963;
    programm->HaengeAn(d);
    auto* tw = new CXAfgb_TreibWerk();
    tw->lPromille = 500;
    programm->HaengeAn(tw);
    // The body faces 3.0 rad, away from the target, before the turn runs.
    koerper->SetzeWinkel(3.0, 1);
    std::vector<Zeile> v = Zeichne();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1].text, "  1: Dreh(89°)");
    EXPECT_EQ(v[2].text, "  2: TreibWerk(500%%)") << "the detail reaches the line through %s";
    // One frame leaves the turn running, so its line shows the body's current heading in whole
    // degrees next to the target.
    programm->FuehreAus();
    ASSERT_TRUE(d->IstAktiv());
    v = Zeichne();
    ASSERT_EQ(v.size(), 3u);
    CXString erwartet;
    // The expected text converts the body's angle to degrees with the same factor and truncates it
    // to int.
    erwartet.Format("  1: >>>  Dreh(%d° auf 89°)", static_cast<int>(koerper->Winkel() * 57.29577951308232));
    EXPECT_EQ(v[1].text, erwartet.Std());
    EXPECT_EQ(v[1].farbe, 185);
}

TEST(CXAufgabenSchluesselwortTest, KeywordsOfTypesAndCodes)
{
    // Task types and condition codes share one lookup; numbers in a gap, below, above or between
    // the two ranges give UNBEKANNT.
    const std::pair<int, const char*> faelle[] = {
        {1, "VONVORNE"},       {29, "JAGERANGRIFFMITKANONENAUF"},
        {30, "UNBEKANNT"},     {49, "ZUFALL"},
        {57, "UNBEKANNT"},     {69, "BONUS"},
        {0, "UNBEKANNT"},      {70, "UNBEKANNT"},
        {1001, "ZUFALL"},      {1022, "WARTENAUFFEIND"},
        {1025, "UNBEKANNT"},   {1040, "_MARK_INFOKURZ"},
        {1048, "PEILMESSUNG"}, {1049, "UNBEKANNT"},
        {-1, "UNBEKANNT"},
    };
    for (auto [code, wort] : faelle)
        EXPECT_EQ(CXAufgaben::Schluesselwort(code).Std(), wort) << code;
}

TEST_F(CXAufgabenListeDisplayTest, BodyDrawsItsListOnlyWhileTheAreasSwitchIsOn)
{
    // Player command 40 toggles the switch; off when the area is set up.
    programm->FuegeWartenHinzu(2);
    ASSERT_EQ(z->a->bByte12, 0);
    z->Leere();
    // With the switch off, the body's own drawing records no list objects; once it is on, the
    // first recorded object is the list header.
    koerper->Zeichne(0);
    EXPECT_TRUE(z->Objekte(20, 10001, 7).empty());
    z->a->bByte12 = 1;
    z->Leere();
    koerper->Zeichne(0);
    const std::vector<const CXZnObjekt*> v = z->Objekte(20, 10001, 7);
    ASSERT_FALSE(v.empty());
    ASSERT_NE(v[0]->pText, nullptr);
    EXPECT_EQ(v[0]->pText->Std(), "AufgabenListe:");
}

} // namespace
