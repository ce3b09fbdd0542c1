// The options menu without a display: its place, the entries' choices and
// the palette page with its back button.

#include "ui/CXOptionenMenue.h"

#include "support/MenueWelt.h"

#include <gtest/gtest.h>

namespace
{
struct CXOptionenMenueTest : ::testing::Test, MenueWelt
{
    CXOptionenMenue& M() { return *welt.pOptionenMenue; }
    void Bild()
    {
        welt.LeereZeichnen();
        M().ZeigeOptionenMenu();
    }
    // Hovers a point for a frame, then clicks it.
    void Klicke(double x, double y)
    {
        Zeiger(x, y);
        Bild();
        Zeiger(x, y, 8);
        Bild();
        Zeiger(x, y);
    }
    CXPunkt Eintrag(int k) const { return CXPunkt(672.0 + 20.0 + 108.0, 427.5 + 45.0 + 60.0 * k + 20.0); }
    bool HatText(const std::string& t)
    {
        for (const auto& x : Texte(10001))
            if (x.sText == t)
                return true;
        return false;
    }
};

TEST_F(CXOptionenMenueTest, GravityLinesEntryClosesTheMenuAndClearsItsCommand)
{
    welt.ZeigeOptionenMenue(true);
    Bild();
    EXPECT_EQ(M().pkPosition.dX, 672.0);
    EXPECT_EQ(M().pkPosition.dY, 427.5);
    befehle->SetzeZustand(153, 1);
    const CXPunkt p = Eintrag(3);
    Klicke(p.dX, p.dY);
    EXPECT_EQ(befehle->GibZustand(153), 0);
    EXPECT_EQ(M().bOffen, 0);
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
    EXPECT_EQ(befehle->GibZustand(8), 0);
}

TEST_F(CXOptionenMenueTest, MusicCannotBeSwitchedOnWhileItIsNotAllowed)
{
    welt.ZeigeOptionenMenue(true);
    Bild();
    EXPECT_TRUE(HatText(" M U S I K (AUS) "));
    const CXPunkt p = Eintrag(1);
    Klicke(p.dX, p.dY);
    Bild();
    EXPECT_EQ(welt.pMusik, nullptr);
    EXPECT_TRUE(HatText(" M U S I K (AUS) "));
    EXPECT_EQ(M().bOffen, 1);
}

TEST_F(CXOptionenMenueTest, PalettePageBackButtonClosesTheWholeMenu)
{
    welt.ZeigeOptionenMenue(true);
    Bild();
    const CXPunkt farben = Eintrag(0);
    Klicke(farben.dX, farben.dY);
    EXPECT_EQ(M().bFarbSeite, 1);
    Zeiger(5.0, 5.0);
    Bild();
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusOptionenFarben);
    EXPECT_TRUE(HatText(" << OPTIONEN "));
    // A click beside the back button does nothing but clear the click.
    Zeiger(5.0, 5.0, 8);
    Bild();
    EXPECT_EQ(M().bOffen, 1);
    EXPECT_EQ(befehle->GibZustand(8), 0);
    // The back button stands at (r, 4.5 r), r = 31 on 1600 × 1200.
    befehle->SetzeZustand(19, 1);
    Klicke(31.0 + 64.0, 139.5 + 20.0);
    EXPECT_EQ(M().bOffen, 0);
    EXPECT_EQ(M().bFarbSeite, 0);
    EXPECT_EQ(befehle->GibZustand(19), 0);
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
}

} // namespace
