// The start menu without a display: its size and place, the buttons and
// level rows by the highest group reached, and the choice with a click.

#include "ui/CXStartMenue.h"

#include "foundation/CXSprache.h"
#include "foundation/Konstanten.h"
#include "support/MenueWelt.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The fixture joins a gtest Test with MenueWelt, which supplies the world, pointer control through
// Zeiger, the command states and the recorded texts.
struct CXStartMenueTest : ::testing::Test, MenueWelt
{
    TempOrdner ordner{true};

    void SetUp() override
    {
        // The built-in texts, since the folder holds no language file.
        welt.pSprache = new CXSprache();
        welt.pSprache->Lade();
        // gsLeer2 receives the chosen level name, so it is emptied before and after each test to
        // keep one test's choice out of the next.
        gsLeer2.Empty();
    }
    void TearDown() override { gsLeer2.Empty(); }

    CXStartMenue& M() { return *welt.pStartMenue; }
    // Sets the highest group and level reached, parks the pointer at (5, 5), well off the window,
    // and only then opens the menu.
    void Oeffne(int gruppe, int level)
    {
        welt.lHoechsteGruppe = gruppe;
        welt.lHoechsterLevel = level;
        Zeiger(5.0, 5.0);
        welt.ZeigeStartMenue(true);
    }
    void Bild()
    {
        // Clearing first leaves only this frame's drawing among the recorded texts.
        welt.LeereZeichnen();
        M().ZeigeStartMenu();
    }
    std::vector<EingabeWelt::Text> Mit(const std::string& t)
    {
        // Gathers the texts recorded for 10001 that equal t, so the size of the result tells how
        // often a label was drawn.
        std::vector<EingabeWelt::Text> v;
        for (const auto& x : Texte(10001))
            if (x.sText == t)
                v.push_back(x);
        return v;
    }
    // The centre of level cell i of the row starting at y.
    CXPunkt Zelle(int i, double y) { return CXPunkt(M().pkPosition.dX + 18.0 + 33.0 * ((i - 1) % 10) + 7.0, y + 7.0); }
};

TEST_F(CXStartMenueTest, SizeButtonsAndRowsFollowTheHighestGroup)
{
    struct Fall
    {
        int gruppe, level;
        double hoehe;
        std::vector<std::string> knoepfe;
        int zellen;
    } const faelle[] = {
        {0, 0, 160.0, {" Neues Spiel ", " Zum Hauptmenü >> "}, 0},
        {1, 4, 160.0, {" * Gute Reise (von vorne) *", " Zum Hauptmenü >> "}, 10},
        {3,
         25,
         280.0,
         {" * Gute Reise (von vorne) *", " * Feuer frei (von vorne) *", " * Systemarbeit ", " Zum Hauptmenü >> "},
         30},
    };
    // Group 0 shows " Neues Spiel " and no cells. Group 1 shows one full row of ten cells even at
    // level 4. Group 3 adds two more rows and raises the height from 160 to 280. In every case the
    // window stays 185 left of x 800 and centred on y 600.
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.gruppe);
        // Resetting the position makes the menu place itself again for each case.
        M().pkPosition = gpkUngesetzt;
        Oeffne(f.gruppe, f.level);
        Bild();
        EXPECT_EQ(M().GibHoehe(), f.hoehe);
        EXPECT_EQ(M().pkPosition.dX, 800.0 - 185.0);
        EXPECT_EQ(M().pkPosition.dY, 600.0 - f.hoehe / 2.0);
        for (const std::string& k : f.knoepfe)
            EXPECT_EQ(Mit(k).size(), 1u) << k;
        int zellen = 0;
        for (int i = 1; i <= 30; ++i)
            zellen += static_cast<int>(Mit(std::to_string(i)).size());
        EXPECT_EQ(zellen, f.zellen);
        // Closing the menu lets the next case open it afresh.
        welt.ZeigeStartMenue(false);
    }
    // The cells of one row stand 33 pixels apart.
    M().pkPosition = gpkUngesetzt;
    Oeffne(1, 4);
    Bild();
    EXPECT_DOUBLE_EQ(Mit("2")[0].dX - Mit("1")[0].dX, 33.0);
    EXPECT_DOUBLE_EQ(Mit("10")[0].dX - Mit("9")[0].dX, 33.0);
    // On 1600 × 1200 the window of a single group opens at (615, 520).
    EXPECT_EQ(M().pkPosition.dX, 615.0);
    EXPECT_EQ(M().pkPosition.dY, 520.0);
}

TEST_F(CXStartMenueTest, AHoveredLevelCellStaysChosenUntilAButtonIsHovered)
{
    Oeffne(1, 7);
    Bild();
    // The first row of level cells lies 45 + 50 below the window top.
    const double zeile = M().pkPosition.dY + 45.0 + 50.0;
    const CXPunkt sieben = Zelle(7, zeile);
    Zeiger(sieben.dX, sieben.dY);
    Bild();
    Bild();
    // Hovering cell 7 makes group 1, level 7 the choice.
    EXPECT_EQ(M().lWahlGruppe, 1);
    EXPECT_EQ(M().lWahlLevel, 7);

    // Off the cells and even off the window: a click starts level 7.
    Zeiger(5.0, 5.0);
    Bild();
    Zeiger(5.0, 5.0, 8);
    Bild();
    // The click starts the chosen level even though the pointer is off the window, and it also
    // fills in the level name.
    EXPECT_EQ(welt.lLevel, 7);
    EXPECT_EQ(welt.lGruppe, 1);
    EXPECT_EQ(gsLeer2, "YphorinLevel_7");
    EXPECT_EQ(welt.sLevelName, "YphorinLevel_7");
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
    EXPECT_EQ(welt.bNeuLaden, 1);
    // Command state 8 reads 0 again once the click has been handled.
    EXPECT_EQ(befehle->GibZustand(8), 0);
}

TEST_F(CXStartMenueTest, ChoosingALevelNeedsItToBeReached)
{
    struct Fall
    {
        int level;
        bool gestartet;
    } const faelle[] = {{15, false}, {14, true}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.level);
        // The highest level reached is 14, in group 2.
        Oeffne(2, 14);
        // Resetting these keeps a start from the previous case from passing as one here.
        welt.lLevel = 0;
        welt.bNeuLaden = 0;
        // The choice is set directly here instead of by hovering a cell.
        M().lWahlGruppe = 2;
        M().lWahlLevel = f.level;
        Zeiger(5.0, 5.0);
        Bild();
        Zeiger(5.0, 5.0, 8);
        Bild();
        // Level 15 lies past the 14 reached, so the click leaves the start menu open, while 14
        // starts.
        EXPECT_EQ(welt.bNeuLaden, f.gestartet ? 1 : 0);
        EXPECT_EQ(welt.lWeltModus, f.gestartet ? CXYphorinWelt::klModusSpiel : CXYphorinWelt::klModusStartMenue);
        if (f.gestartet)
        {
            EXPECT_EQ(welt.lLevel, 14);
            EXPECT_EQ(welt.lGruppe, 2);
            EXPECT_EQ(gsLeer2, "YphorinLevel_14");
        }
    }
}

TEST_F(CXStartMenueTest, ButtonsStartAGroupOrOpenTheMainMenu)
{
    // Group 1 from the start: no preset, so level 1.
    Oeffne(0, 0);
    Bild();
    // The first button's centre sits 185 right of the window's left edge and 45 + 20 below its
    // top.
    const CXPunkt erster(M().pkPosition.dX + 185.0, M().pkPosition.dY + 45.0 + 20.0);
    Zeiger(erster.dX, erster.dY);
    Bild();
    ASSERT_EQ(M().bGruppe1, 1);
    Zeiger(erster.dX, erster.dY, 8);
    Bild();
    // Starting from group 0 begins group 1 at level 1 and raises the highest group reached to 1.
    EXPECT_EQ(welt.lGruppe, 1);
    EXPECT_EQ(welt.lHoechsteGruppe, 1);
    EXPECT_EQ(welt.sLevelName, "YphorinLevel_1");
    EXPECT_EQ(welt.bSpielGestartet, 1);

    // The main-menu button, 60 pixels below the first with no row between.
    Oeffne(0, 0);
    Bild();
    const CXPunkt haupt(erster.dX, erster.dY + 60.0);
    Zeiger(haupt.dX, haupt.dY);
    Bild();
    ASSERT_EQ(M().bZumHauptMenue, 1);
    Zeiger(haupt.dX, haupt.dY, 8);
    Bild();
    // Clicking this button switches the world to the main menu and opens it.
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusHauptMenue);
    EXPECT_EQ(welt.pHauptMenue->bOffen, 1);
}

} // namespace
