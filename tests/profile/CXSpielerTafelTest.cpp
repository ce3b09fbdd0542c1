/*
 * Checks what CXSpieler draws on level 20 of the world's drawing tree: the per-level score sheets,
 * the result panel that follows the service state, the level-end message and its countdown
 * bubbles. Sheet and message texts go on sub-layer 10001, while boxes and panel lines go on
 * sub-layer 0, so SetUp and each case clear both first. Inhalt reads the objects back as Linie
 * records, in the order they were added. It treats type 8 as a box measured from its two corner
 * points and anything else as text, and Texte and Boxen split that list by width.
 */
#include "profile/CXSpieler.h"

#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "graphics/CXZnObjekt.h"
#include "physics/CXAreaBoj.h"
#include "ships/CXAreaMbl.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// One drawn object, reduced to what the tests compare.
struct Linie
{
    std::string text; // empty for a box
    double y;
    double breite; // box width; 0 for a text
    int farbe;
};

class CXSpielerTafelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(800, 600));
        spieler = welt->pSpieler;
        ASSERT_NE(spieler, nullptr);
        welt->sSpielerName = "Jo";
        welt->sAktuellerLevel = "Drei";
        // Removes whatever construction drew on the two sub-layers.
        Leere();
    }

    void Leere()
    {
        for (int layer : {0, 10001})
            Layer(layer)->LoescheObjekte(nullptr);
    }

    CXZnLayer* Layer(int id) { return welt->pZeichnen->FindeEbene(20, false)->FindeLayer(id, false); }

    // The primitives of a sub-layer of level 20 in the order they were added.
    std::vector<Linie> Inhalt(int id)
    {
        std::vector<Linie> v;
        for (const CXZnObjekt* o : Layer(id)->Objekte)
        {
            // Type 8 is a box, and its width is the x distance between its two points. Any other
            // object is read as text, with "?" when it has none.
            if (o->lTyp == 8)
                v.push_back({"", o->pPunkt1->dY, o->pPunkt2->dX - o->pPunkt1->dX, o->ucFarbe1});
            else
                v.push_back({o->pText ? o->pText->Std() : "?", o->pPunkt1->dY, 0.0, o->ucFarbe1});
        }
        return v;
    }

    std::vector<std::string> Texte(int id)
    {
        std::vector<std::string> v;
        // A box of width 0 would be counted here as a text.
        for (const Linie& l : Inhalt(id))
            if (l.breite == 0.0)
                v.push_back(l.text);
        return v;
    }

    std::vector<Linie> Boxen(int id)
    {
        std::vector<Linie> v;
        for (const Linie& l : Inhalt(id))
            if (l.breite != 0.0)
                v.push_back(l);
        return v;
    }

    std::unique_ptr<CXYphorinWelt> welt;
    CXSpieler* spieler = nullptr;
};
}

TEST_F(CXSpielerTafelTest, SheetOfLevelOneListsItsTerms)
{
    // Level 1 reads its terms from aWertung[0] and the bonus from lBonus; the sheet itself
    // supplies the base of 2500.
    LevelWertung& b = spieler->aWertung[0];
    b.lZeitPunkte = -500;
    b.lWegePunkte = -120;
    b.lTankPunkte = -3000;
    b.lPunktSumme = 1;
    spieler->lBonus = -15;
    const CXPunkt unten = spieler->ZeichneLevelBlatt01(CXPunkt(10.0, 10.0));
    // Lines are 21 apart from y 10, so seven boxed lines end at 10 + 7 × 21 = 157.
    EXPECT_DOUBLE_EQ(unten.dY, 157.0);
    EXPECT_EQ(unten.lY, 157);
    const std::vector<std::string> erwartet = {
        "Jo::Level::01-Punkte-System: ", "BasisPunkte =  2500     ", "ZeitPunkte  =  -500     ",
        "WegePunkte  =  -120     ",      "TankPunkte  = -3000     ", "Bonus       =   -15     ",
        "            -------    ",       "PunktSumme  =     1     ", "            =======     ",
    };
    EXPECT_EQ(Texte(10001), erwartet);
    for (const Linie& l : Inhalt(10001))
        EXPECT_EQ(l.farbe, 222) << l.text;

    // Boxes behind every line but the separator and (levels 1 to 4) the last.
    const std::vector<Linie> boxen = Boxen(0);
    // Box tops are at 10, 31 and so on up to 136, and each box is 8 wide per character of its
    // line.
    const double ys[] = {10, 31, 52, 73, 94, 115, 136};
    ASSERT_EQ(boxen.size(), 7u);
    for (std::size_t i = 0; i < boxen.size(); ++i)
    {
        EXPECT_NEAR(boxen[i].y, ys[i], 1e-9) << i;
        EXPECT_EQ(boxen[i].farbe, 249);
    }
    EXPECT_DOUBLE_EQ(boxen[0].breite, 8.0 * erwartet[0].size());
    EXPECT_DOUBLE_EQ(boxen[6].breite, 8.0 * erwartet[7].size());
}

TEST_F(CXSpielerTafelTest, SheetsDifferByLevel)
{
    struct Fall
    {
        int level;
        int summe, bester;
        std::size_t texte, boxen;
        double unten;
        const char* trenner;
        const char* summenZeile;
        int farbe;
    };
    // Levels 1 to 4 end the separator with five spaces and later levels with four. Levels 1 to 8
    // show a tank line (9 texts), while 9 and 10 do not (8 texts, bottom at 136). A nonzero best
    // appears in brackets on the sum line. A sum of 0 colours the text 217 instead of 222, and
    // levels 5 to 8 also box the last line.
    const Fall faelle[] = {
        {2, 4300, 5000, 9, 7, 157.0, "            -------     ", "PunktSumme  =  4300      (5000) ", 222},
        {4, 0, -3, 9, 7, 157.0, "            -------     ", "PunktSumme  =     0      (-3) ", 217},
        {5, 10, 0, 9, 8, 157.0, "            -------    ", "PunktSumme  =    10     ", 222},
        {8, 123456, 1, 9, 8, 157.0, "            -------    ", "PunktSumme  = 123456       (1) ", 222},
        {9, 0, 0, 8, 7, 136.0, "            -------    ", "PunktSumme  =     0     ", 217},
        {10, 7, 70, 8, 7, 136.0, "            -------    ", "PunktSumme  =     7       (70) ", 222},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.level);
        Leere();
        CXSpieler& s = *spieler;
        // Levels 1 to 8 keep their terms in aWertung, and from level 9 on they use aWertungKurz.
        if (f.level <= 8)
            s.aWertung[f.level - 1].lPunktSumme = f.summe;
        else
            s.aWertungKurz[f.level - 9].lPunktSumme = f.summe;
        s.aLevel[f.level].lBester = f.bester;
        const CXPunkt unten = s.ZeichneLevelBlatt(f.level, CXPunkt(10.0, 10.0));
        EXPECT_DOUBLE_EQ(unten.dY, f.unten);
        const std::vector<std::string> t = Texte(10001);
        ASSERT_EQ(t.size(), f.texte);
        // Level numbers below 10 get a leading zero.
        EXPECT_EQ(t[0],
                  "Jo::Level::" + std::string(f.level < 10 ? "0" : "") + std::to_string(f.level) + "-Punkte-System: ");
        EXPECT_EQ(t[t.size() - 3], f.trenner);
        EXPECT_EQ(t[t.size() - 2], f.summenZeile);
        EXPECT_EQ(Boxen(0).size(), f.boxen);
        for (const Linie& l : Inhalt(10001))
            EXPECT_EQ(l.farbe, f.farbe);
        // Without a tank line the bonus follows the path line.
        EXPECT_EQ(t[4].rfind(f.level <= 8 ? "TankPunkte" : "Bonus", 0), 0u) << t[4];
    }
}

TEST_F(CXSpielerTafelTest, LastLevelShowsTheGoalOfItsTargetCircle)
{
    auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(area, nullptr);
    // A ship named LevelEnde is the goal that the last sheet describes.
    auto* ziel = new CXAreaMbl(area, 0, "AREAMOBIL");
    ziel->SetzeName("LevelEnde");
    for (std::uint8_t aktiv : {std::uint8_t{1}, std::uint8_t{0}})
    {
        Leere();
        ziel->bAktiv = aktiv;
        spieler->ZeichneLevelBlatt10(CXPunkt(10.0, 10.0));
        const std::vector<Linie> l = Inhalt(10001);
        ASSERT_EQ(l.size(), 9u);
        EXPECT_EQ(l.back().text, "ZielKreis: LevelEnde\nBedingung:\n? Im ZielKreis : (0)\nLevelEnde");
        // The last line is the goal's description, coloured 177 while the goal is active and 41
        // when it is not.
        EXPECT_EQ(l.back().farbe, aktiv ? 177 : 41);
    }
    // The goal without a program was given an empty one; the status text of
    // its program is the description shown.
    ASSERT_NE(ziel->pAufgaben, nullptr);
    // The number between << and >> appears in brackets, the next line is dropped, and the rest
    // follows.
    ziel->pAufgaben->sStatusText = "<<3>>\nKopf\nZeile A\nZeile B";
    Leere();
    spieler->ZeichneLevelBlatt10(CXPunkt(10.0, 10.0));
    const std::vector<Linie> l = Inhalt(10001);
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l.back().text, "ZielKreis: LevelEnde\nBedingung:\n? Im ZielKreis : (3)\nZeile A\nZeile B");
}

TEST_F(CXSpielerTafelTest, PanelLinesFollowTheServiceState)
{
    // Level 1's sheet is drawn first, so sub-layer 10001 always gets its nine lines.
    welt->lLevel = 1;
    spieler->sSpielerName = "BildschirmSchoner";
    CXLevelFertig* fertig = welt->pAktivesFeld->pLevelFertig;
    ASSERT_NE(fertig, nullptr);
    struct Fall
    {
        std::uint8_t online, beendet;
        int gesamt, best;
        std::vector<std::string> zeilen;
        double unten;
    };
    // Offline with a total of 0, nothing is added and the bottom stays at 157; offline with a
    // total, one line is added and the bottom is 178. Once bFertig marks the level done, the total
    // line is left out and the bottom is 164. Online, the level best and the total are both added,
    // giving 199. A tie reads "Bester!", a lower total names the best and its holder, and a higher
    // one names the player as best.
    const Fall faelle[] = {
        {0, 0, 0, 0, {}, 157.0},
        {0, 0, 12345, 0, {"Gesamt-Punkte-Stand: BildschirmSchoner(12345) "}, 178.0},
        {0, 1, 12345, 0, {}, 164.0},
        {1,
         0,
         500,
         500,
         {"LevelBester: (40)Kim ", "Gesamt-Punkte-Stand: *** BildschirmSchoner(500) >>> Bester! *** "},
         199.0},
        {1,
         0,
         400,
         500,
         {"LevelBester: (40)Kim ", "Gesamt-Punkte-Stand: BildschirmSchoner(400) <<< Bester(500)Ben "},
         199.0},
        {1,
         0,
         600,
         500,
         {"LevelBester: (40)Kim ",
          "Gesamt-Punkte-Stand: *** BildschirmSchoner(600) >>> Bester=BildschirmSchoner! *** "},
         199.0},
        // Compared without sign: a negative total lies above any best.
        {1,
         0,
         -1,
         500,
         {"LevelBester: (40)Kim ", "Gesamt-Punkte-Stand: *** BildschirmSchoner(-1) >>> Bester=BildschirmSchoner! *** "},
         199.0},
        {1, 1, 400, 500, {"LevelBester: (40)Kim "}, 164.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(::testing::Message() << int(f.online) << int(f.beendet) << " " << f.gesamt);
        Leere();
        spieler->bOnline = f.online;
        fertig->bFertig = f.beendet;
        spieler->aLevel[0].lBester = f.gesamt;
        spieler->lBestPunkte = f.best;
        spieler->lLevelBestPunkte = 40;
        spieler->sBesterLevel = "Kim";
        spieler->sBesterGesamt = "Ben";
        const CXPunkt unten = spieler->ZeichneErgebnisTafel(nullptr);
        EXPECT_DOUBLE_EQ(unten.dY, f.unten);
        // The sheet's lines sit on sub-layer 10001, the panel's on 0.
        EXPECT_EQ(Texte(10001).size(), 9u);
        EXPECT_EQ(Texte(0), f.zeilen);
        // Panel texts use colour 232 and panel boxes use 249.
        for (const Linie& l : Inhalt(0))
            EXPECT_EQ(l.farbe, l.breite == 0.0 ? 232 : 249);
    }

    // The display switch hides the whole panel.
    Leere();
    // bAnzeigenAus draws nothing on either sub-layer, and the call returns y 10.
    welt->bAnzeigenAus = 1;
    const CXPunkt p = spieler->ZeichneErgebnisTafel(nullptr);
    EXPECT_DOUBLE_EQ(p.dY, 10.0);
    EXPECT_TRUE(Inhalt(0).empty());
    EXPECT_TRUE(Inhalt(10001).empty());
}

TEST_F(CXSpielerTafelTest, MessageTellsTheResultOfTheLevel)
{
    spieler->aLevel[0].lBester = 900;
    spieler->aLevel[0].lVorher = 100;
    spieler->aLevel[3] = {"Drei", 2, 800, 3, 0};
    spieler->lBestPunkte = 1000;
    spieler->sBesterGesamt = "Ben";
    struct Fall
    {
        std::uint8_t erfolg, online;
        int level;
        const char* anrede;
        std::vector<std::string> texte;
        double unten;
    };
    // A win shows the new and old total, and online also the best and its holder. Level 3 adds a
    // second text with name, count and best; level 31 lacks it, so the bottom is 121 instead of
    // 142. A loss gives a text that depends on the address, "du" or "Sie".
    const Fall faelle[] = {
        {1,
         0,
         3,
         "Du",
         {"Gesamt-Punkte-Stand = *** Neu(900) *** Alt(100) ", "Level= Drei\nX-Mal= 2\nPunkte= 800"},
         142.0},
        {1,
         1,
         3,
         "Du",
         {"Gesamt-Punkte-Stand = *** Neu(900) *** Alt(100) *** Bester(1000)Ben ", "Level= Drei\nX-Mal= 2\nPunkte= 800"},
         142.0},
        {1, 0, 31, "Du", {"Gesamt-Punkte-Stand = *** Neu(900) *** Alt(100) "}, 121.0},
        {0, 0, 3, "du", {"Leider hast du den Level nicht geschafft .."}, 121.0},
        {0, 1, 3, "Sie", {"Leider habt IHR das Level nicht geschaffet .."}, 121.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.texte[0]);
        Leere();
        spieler->bOnline = f.online;
        welt->sAnrede = f.anrede;
        const CXPunkt unten = spieler->MeldeLevelErgebnis(f.erfolg, f.level, CXPunkt(10.0, 79.0));
        EXPECT_DOUBLE_EQ(unten.dY, f.unten);
        EXPECT_EQ(Texte(10001), f.texte);
        const std::vector<Linie> boxen = Boxen(0);
        ASSERT_EQ(boxen.size(), 1u);
        // Starting at y 79, the single box lies one line lower at 100 and is 8 wide per character.
        EXPECT_DOUBLE_EQ(boxen[0].y, 100.0);
        EXPECT_DOUBLE_EQ(boxen[0].breite, 8.0 * f.texte[0].size());
        const std::vector<Linie> l = Inhalt(10001);
        EXPECT_EQ(l[0].farbe, 222);
        if (l.size() > 1)
        {
            // The second text is drawn in 255, while the first uses 222.
            EXPECT_EQ(l[1].farbe, 255);
        }
    }

    // A best at or below the total is the player's own.
    Leere();
    spieler->bOnline = 1;
    spieler->lBestPunkte = 900;
    // With the best at 900, equal to the total, the line shows "+++ Bester(900)Ben +++" in place
    // of the new total.
    spieler->MeldeLevelErgebnis(1, 3, CXPunkt(10.0, 79.0));
    EXPECT_EQ(Texte(10001)[0], "Gesamt-Punkte-Stand = +++ Bester(900)Ben +++ Alt(100) ");
}

TEST_F(CXSpielerTafelTest, LevelEndCountdownPutsCountBubblesAtThePlayersShip)
{
    auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(area, nullptr);
    CXLevelFertig* fertig = welt->pAktivesFeld->pLevelFertig;
    ASSERT_NE(fertig, nullptr);
    auto* mbl = new CXAreaMbl(area, 0, "AREAMOBIL");
    mbl->SetzeOrt(CXPunkt(50.0, 60.0));
    // Without a player's ship there is no bubble.
    fertig->lEndeZaehler = 70;
    std::size_t vorher = area->pObjekte->lstBoj.size();
    // No ship has bSpielerMbl set yet, so no bubble is made even at count 70.
    spieler->MeldeLevelErgebnis(1, 3, CXPunkt(10.0, 10.0));
    EXPECT_EQ(area->pObjekte->lstBoj.size(), vorher);

    mbl->bSpielerMbl = 1;
    for (int c : {75, 74, 73, 71, 70, 35, 0})
    {
        SCOPED_TRACE(c);
        fertig->lEndeZaehler = c;
        vorher = area->pObjekte->lstBoj.size();
        spieler->MeldeLevelErgebnis(0, 3, CXPunkt(10.0, 10.0));
        // A bubble appears only below 74 and on multiples of 5: 70, 35 and 0, but not 75, 74, 73
        // or 71. It lives 25 and shows the count on its second line.
        const bool blase = c < 74 && c % 5 == 0;
        ASSERT_EQ(area->pObjekte->lstBoj.size(), vorher + (blase ? 1u : 0u));
        if (!blase)
            continue;
        const CXAreaBoj* b = area->pObjekte->lstBoj.front();
        EXPECT_EQ(b->lTyp, 100004);
        EXPECT_EQ(b->lLebensdauer, 25);
        EXPECT_DOUBLE_EQ(b->pkOrg.dX, 50.0);
        EXPECT_EQ(b->sZeile[0], "");
        EXPECT_EQ(b->sZeile[1], std::to_string(c).c_str());
    }
}
