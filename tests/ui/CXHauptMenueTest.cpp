// The main menu without a display: its entries appearing one by one, the
// end entry, the side panel with the file lists and the save panel.

#include "ui/CXHauptMenue.h"

#include "support/MenueWelt.h"
#include "support/TempOrdner.h"
#include "ui/CXDateiListen.h"
#include "world/main/CXKmmndSpielEnde.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

struct CXHauptMenueTest : ::testing::Test, MenueWelt
{
    CXHauptMenue& M() { return *welt.pHauptMenue; }
    // One frame of the menu through the world step.
    void Bild()
    {
        welt.LeereZeichnen();
        welt.Schritt();
    }
    // The centre of entry k once the menu stands at its first place.
    CXPunkt Eintrag(int k) const { return CXPunkt(680.0 + 20.0 + 100.0, 367.5 + 45.0 + 60.0 * k + 20.0); }
    bool HatText(const std::string& t)
    {
        for (const auto& x : Texte(10001))
            if (x.sText == t)
                return true;
        return false;
    }
};

TEST_F(CXHauptMenueTest, OpensCentredAndShowsItsEntriesOneByOne)
{
    welt.ZeigeHauptMenue(true);
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusHauptMenue);
    EXPECT_TRUE(welt.IstPausiert());
    welt.lBildZaehler = 1;
    const char* const eintraege[] = {
        " <<  S T A R T M E N Ü ", " L A D E N (0)", " S P E I C H E R N ", " L E V E L (0)", " M E H R S P I E L E R ",
        " O P T I O N E N  >> ",   " E N D E "};
    const int erstesBild[] = {13, 19, 25, 31, 37, 43, 49};
    for (int bild = 1; bild <= 49; ++bild)
    {
        Bild();
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(HatText(eintraege[k]), bild >= erstesBild[k]) << "frame " << bild << " entry " << k;
    }
    EXPECT_EQ(M().pkPosition.dX, 680.0);
    EXPECT_EQ(M().pkPosition.dY, 367.5);
}

TEST_F(CXHauptMenueTest, EndEntryQueuesTheEndCommandAndClosesTheMenu)
{
    welt.ZeigeHauptMenue(true);
    welt.lBildZaehler = 1;
    for (int i = 0; i < 49; ++i)
        Bild();
    const CXPunkt ende = Eintrag(6);
    Zeiger(ende.dX, ende.dY);
    Bild();
    Bild();
    EXPECT_EQ(M().bEnde, 1);
    EXPECT_EQ(welt.pKommandos->Anzahl(), 0);
    Zeiger(ende.dX, ende.dY, 8);
    M().ZeigeHauptMenu();

    ASSERT_EQ(welt.pKommandos->Anzahl(), 1);
    auto* kommando = dynamic_cast<CXKmmndSpielEnde*>(welt.pKommandos->pListe->front());
    ASSERT_NE(kommando, nullptr);
    EXPECT_EQ(kommando->lArt, 11001);
    EXPECT_EQ(kommando->lFaellig, 0);
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
    EXPECT_EQ(M().bOffen, 0);
    EXPECT_EQ(befehle->GibZustand(8), 0);
    // The program ends with the world's next command pass, not at once.
    EXPECT_EQ(welt.bEnde, 0);
    welt.pKommandos->FuehreFaelligeAus();
    EXPECT_EQ(welt.bEnde, 1);
}

TEST_F(CXHauptMenueTest, ClosingRestoresThePauseStateOfBeforeTheMenu)
{
    for (std::uint8_t vorher : {0, 1})
    {
        SCOPED_TRACE(int(vorher));
        welt.bPause = vorher;
        welt.lSchritte = 0;
        welt.ZeigeHauptMenue(true);
        EXPECT_EQ(welt.bPause, 1);
        EXPECT_EQ(welt.bMausZeigerSichtbar, 1);
        welt.ZeigeHauptMenue(false);
        EXPECT_EQ(welt.bPause, vorher);
        EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
        EXPECT_EQ(welt.bMausZeigerSichtbar, 0);
    }
}

struct CXHauptMenueDateiTest : CXHauptMenueTest
{
    TempOrdner ordner{true};

    void Datei(const std::string& pfad)
    {
        fs::create_directories(fs::path(pfad).parent_path());
        std::ofstream(pfad) << "x";
    }
    // Opens the side panel of entry k once the entries are there.
    void OeffneSeite(int k)
    {
        M().pDateiListen->BaueDateiListen();
        welt.ZeigeHauptMenue(true);
        welt.lBildZaehler = 1;
        for (int i = 0; i < 49; ++i)
            Bild();
        const CXPunkt p = Eintrag(k);
        Zeiger(p.dX, p.dY);
        Bild();
        Zeiger(p.dX, p.dY, 8);
        Bild();
        Zeiger(0, 0);
        Bild();
    }
    // A point on the row whose number cell reads nr, in the list beside
    // the menu as last drawn.
    CXPunkt Zeile(const std::string& nr)
    {
        for (const auto& t : Texte(10001))
            if (t.sText == nr && t.dX > 940.0)
                return CXPunkt(1100.0, t.dY + 12.0);
        ADD_FAILURE() << "no row " << nr;
        return CXPunkt(0.0, 0.0);
    }
};

TEST_F(CXHauptMenueDateiTest, FileRowsAreNumberedInListingOrderWithNameDateAndTime)
{
    Datei("Save/Anna#Eins.yp3");
    Datei("Save/Bert#Zwei.yp3");
    Datei("Save/anders.txt");
    CXDateiListen listen(&M());
    listen.BaueDateiListen();
    ASSERT_NE(listen.plSpielstaende, nullptr);
    EXPECT_EQ(listen.lSpielstandZahl, 2);
    std::vector<std::string> zeilen;
    for (CXString* z : listen.plSpielstaende->lstZeilen)
        zeilen.push_back(z->Std());
    ASSERT_EQ(zeilen.size(), 2u);
    const std::string erwartet[] = {"<R>,1,<L>,Anna#Eins.yp3,<L>,", "<R>,2,<L>,Bert#Zwei.yp3,<L>,"};
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_EQ(zeilen[i].substr(0, erwartet[i].size()), erwartet[i]);
        const std::string rest = zeilen[i].substr(erwartet[i].size());
        // dd.mm.yyyy,<R>,hh:mm:ss
        ASSERT_EQ(rest.size(), 10u + 5u + 8u) << rest;
        EXPECT_EQ(rest[2], '.');
        EXPECT_EQ(rest[5], '.');
        EXPECT_EQ(rest.substr(10, 5), ",<R>,");
        EXPECT_EQ(rest[17], ':');
        EXPECT_EQ(rest[20], ':');
    }
    // No level folder at all: no rows and the number 0.
    EXPECT_EQ(listen.plLevels, nullptr);
    EXPECT_EQ(listen.lLevelZahl, 0);
}

TEST_F(CXHauptMenueDateiTest, LevelListFallsBackFromTheGroupFolderToLvxThenLvl)
{
    struct Fall
    {
        std::vector<std::string> dateien;
        int gruppe;
        std::vector<std::string> erwartet;
    } const faelle[] = {
        {{"Lvl/Grp2/de/a.lvl", "Lvl/b.lvx", "Lvl/c.lvl"}, 2, {"a.lvl"}},
        {{"Lvl/b.lvx", "Lvl/c.lvl"}, 2, {"b.lvx"}},
        {{"Lvl/c.lvl", "Lvl/Grp2/de/x.txt"}, 2, {"c.lvl"}},
        {{"Lvl/c.lvl", "Lvl/d.lvx"}, 0, {"c.lvl"}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.erwartet[0]);
        fs::remove_all("Lvl");
        for (const std::string& d : f.dateien)
            Datei(d);
        welt.lGruppe = f.gruppe;
        CXDateiListen listen(&M());
        listen.BaueDateiListen();
        ASSERT_NE(listen.plLevels, nullptr);
        EXPECT_EQ(listen.plLevels->lstNamen.front().Std(), f.erwartet[0]);
        EXPECT_EQ(listen.lLevelZahl, 1);
    }
}

TEST_F(CXHauptMenueDateiTest, AFileNameWithACommaSelectsItsOwnFile)
{
    Datei("Save/Anna#a,b.yp3");
    Datei("Save/Anna#c.yp3");
    OeffneSeite(1);
    ASSERT_EQ(M().bLadenModus, 1);
    ASSERT_EQ(M().bGesperrt, 1);
    const CXPunkt p = Zeile("1");
    Zeiger(p.dX, p.dY);
    Bild();
    EXPECT_EQ(M().pDateiListen->bZeileGewaehlt, 1);
    EXPECT_EQ(M().pDateiListen->sGewaehlt, "Anna#a,b.yp3");
    EXPECT_EQ(M().pDateiListen->sTitel, " L A D E N  (Anna#a,b.yp3) ");
}

TEST_F(CXHauptMenueDateiTest, SavePanelSavesUnderTheTypedNameAndRefusesOtherNames)
{
    Datei("Save/Anna#alt.yp3");
    welt.sSpielerName = "Anna";
    OeffneSeite(2);
    // The area needs a live object to be saved.
    area->pObjekte->lAnzahlLebendig = 1;
    ASSERT_EQ(M().bSpeichernModus, 1);
    CXDateiListen& listen = *M().pDateiListen;
    welt.sLevelName = "1130:VORHER";

    listen.sSpeicherName = "../weg";
    listen.SpeichereUnterName();
    EXPECT_FALSE(fs::exists("weg.yp3"));
    EXPECT_FALSE(fs::exists("Save/Anna#../weg.yp3"));
    EXPECT_EQ(M().bSpeichernModus, 1) << "the panel stays open";
    EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Spielstand sichern: ungültiger Name, nichts geschrieben.");
    EXPECT_EQ(welt.sLevelName, "1130:VORHER") << "a refused name is not the level to build";

    // No level file of the name exists: it still becomes the level to build.
    listen.sSpeicherName = "neu";
    listen.SpeichereUnterName();
    EXPECT_EQ(welt.sLevelName, "neu");
    EXPECT_TRUE(fs::exists("Save/Anna#neu.yp3"));
    EXPECT_EQ(M().bSpeichernModus, 0);
    EXPECT_EQ(M().bSeitenFenster, 0);
    EXPECT_EQ(listen.lSpielstandZahl, 2) << "the lists are read again";
    EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusHauptMenue) << "the menu stays open";

    // The level to build is the typed name before its first ".".
    listen.sSpeicherName = "1123:Spiel.zwei";
    listen.SpeichereUnterName();
    EXPECT_EQ(welt.sLevelName, "1123:Spiel");
    EXPECT_TRUE(fs::exists("Save/Anna#1123:Spiel.zwei.yp3"));
}

// A click on a load row: the player name before "#" is taken, the current
// game is saved first under it and the old level, the row's level is
// requested and the menu closes; also when the file has left the folder
// since the list was read, as the level is built from its name.
TEST_F(CXHauptMenueDateiTest, LoadClickOnARowSetsThePlayerSavesAndRequestsTheLevel)
{
    for (const bool dateiWeg : {false, true})
    {
        SCOPED_TRACE(dateiWeg ? "file removed after listing" : "file still there");
        fs::remove_all("Save");
        Datei("Save/Anna#Spiel7.yp3");
        welt.ZeigeHauptMenue(false);
        welt.sSpielerName = "Otto";
        welt.sLevelName = "ALT";
        welt.bLevelLaden = welt.bNeuLaden = 0;
        area->pObjekte->lAnzahlLebendig = 1;
        OeffneSeite(1);
        ASSERT_EQ(M().bLadenModus, 1);
        // The list's rows stand where the last frame drew them; on the
        // number cell's line of the only row.
        Bild();
        CXPunkt p = Zeile("1");
        p.dY -= 18.0;
        Zeiger(p.dX, p.dY);
        Bild();
        ASSERT_EQ(M().pDateiListen->sGewaehlt.Std(), "Anna#Spiel7.yp3");
        if (dateiWeg)
            fs::remove("Save/Anna#Spiel7.yp3");
        Zeiger(p.dX, p.dY, 8);
        area->pObjekte->lAnzahlLebendig = 1;
        M().ZeigeHauptMenu();
        EXPECT_EQ(welt.sSpielerName, "Anna");
        EXPECT_TRUE(fs::exists("Save/Anna#ALT.yp3"));
        EXPECT_EQ(welt.sLevelName, "Spiel7");
        EXPECT_EQ(welt.bLevelLaden, 1);
        EXPECT_EQ(welt.bNeuLaden, 0);
        EXPECT_EQ(M().bOffen, 0);
        EXPECT_EQ(welt.lWeltModus, CXYphorinWelt::klModusSpiel);
    }
}

} // namespace
