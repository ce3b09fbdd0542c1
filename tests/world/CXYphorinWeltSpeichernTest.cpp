// The save game and the options file: their bytes, the cases in which
// nothing is written, a whole world saved, read and saved again, a write
// broken off at every byte, and names that are not plain file names.

#include "world/main/CXYphorinWelt.h"

#include "foundation/CXArchiveS.h"
#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "graphics/CXSfmlWindow.h"
#include "profile/CXSpieler.h"
#include "support/ArchivBytes.h"
#include "support/TempOrdner.h"
#include "ui/CXEingaben.h"
#include "ui/CXEgbKrrObjDtn.h"
#include "world/commands/CXwKmmnds.h"
#include "world/field/CXYphorinArea.h"
#include "world/field/CXYphorinSpielFeld.h"
#include "world/main/CXKmmndSpielEnde.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

std::string Lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Schreibe(const std::string& pfad, const std::string& inhalt)
{
    std::ofstream f(pfad, std::ios::binary);
    f << inhalt;
}

std::set<std::string> Dateien(const std::string& ordner)
{
    std::set<std::string> namen;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        namen.insert(fs::relative(e.path(), ordner).string());
    return namen;
}

// The first offset at which two records differ, -1 when they are equal.
long ErsterUnterschied(const std::string& a, const std::string& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

std::string Bytes(CXYphorinWelt& welt)
{
    CXMemoryS aus;
    welt.SchreibeSpielstand(aus);
    return aus.Bytes();
}

// A world running the opening scene on a window-less main window, with a
// world command list holding one command, a few ticker lines and a filled
// form record in the area's input holder.
struct GanzeWelt
{
    std::unique_ptr<CXYphorinWelt> welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));

    GanzeWelt()
    {
        welt->pKommandos = new CXwKmmnds(welt.get());
        auto* ende = new CXKmmndSpielEnde();
        ende->Init(5000);
        welt->pKommandos->FuegeHinzu(ende);
        welt->pInfo->Melde("Erste Zeile");
        welt->pInfo->Melde("Zweite Zeile");
        welt->lGruppe = 2;
        welt->lLevel = 14;
        welt->sGruppenName = "Feuer frei";
        auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
        auto* satz = new CXEgbKrrObjDtn();
        satz->sText[3] = "Satz";
        satz->lZahl2 = 42;
        area->pEingaben->pSatz[2] = satz;
        area->pEingaben->bOption[5] = 9;
        // Craft the scene could not place leave in the clean-up pass; after
        // it every body in the record is alive.
        area->pObjekte->AufraeumDurchgang(false, true);
    }

    CXYphorinArea* Area() const { return dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld); }
};

TEST(CXYphorinWeltSpeichernTest, HeaderBytesAndEmptyPlacesOfABareWorld)
{
    CXYphorinWelt welt(nullptr);
    welt.bSpielGestartet = 1;
    welt.bEndeBild = 1;
    welt.bInfoSichtbar = 0;
    welt.bPause = 1;
    welt.bMausZeigerSichtbar = 1;
    welt.bMausZeigerGemerkt = 0;
    welt.lGruppe = 3;
    welt.lLevel = 21;
    welt.lWeltTakt = 777;
    welt.lFilmBilder = 123;
    welt.sProduktWort = "Yphorin";
    welt.sLevelName = "YphorinLevel_21";
    const std::string b = Bytes(welt);

    EXPECT_EQ(b.substr(0, 12), Str("3.0.0-13"));
    const std::string bytes12bis21 = {1, 0, 1, 1, 0, 1, 0, 1, 1, 0};
    EXPECT_EQ(b.substr(12, 10), bytes12bis21);
    EXPECT_EQ(b.substr(22, 8), Int(3) + Int(21));
    EXPECT_EQ(b.substr(66, 4), Int(777));
    EXPECT_EQ(b.substr(90, 4), Int(123));
    EXPECT_EQ(b.substr(94, 11), Str("Yphorin"));
    EXPECT_EQ(b.substr(105, 19), Str("YphorinLevel_21"));

    // Without player, commands, ticker, fields and sound sets each place
    // holds an int32 0; the answer and the ticker point lie between.
    std::size_t p = 124 + 3 * 4; // current level, next level, group name: empty
    EXPECT_EQ(b.substr(p, 4), Int(0)) << "player";
    p += 4;
    EXPECT_EQ(b.substr(p, 8), Str("Nein"));
    p += 8;
    CXMemoryS punkt;
    welt.pkMeldung.Schreibe(punkt);
    EXPECT_EQ(b.substr(p, punkt.Bytes().size()), punkt.Bytes());
    p += punkt.Bytes().size();
    EXPECT_EQ(b.substr(p), Int(0) + Int(0) + Int(0) + Int(0) + Int(0)) << "commands, ticker, fields, sounds";
}

TEST(CXYphorinWeltSpeichernTest, OptionsFileHoldsNamesAndHighestGroupAndLevel)
{
    TempOrdner ordner(true);
    fs::create_directory("Save");
    CXYphorinWelt welt(nullptr);
    welt.lHoechsteGruppe = 2;
    welt.lHoechsterLevel = 17;
    ASSERT_TRUE(welt.SpeichereOptionen());
    const std::string b = Lies("Save/Yphorin.optyp3");
    ASSERT_EQ(b.size(), 28u);
    EXPECT_EQ(b, Str("3.0.0-13") + Int(0) + Int(0) + Int(2) + Int(17));

    // With a profile its names are written instead.
    welt.pSpieler = new CXSpieler();
    welt.pSpieler->sSpielerName = "Anna";
    welt.pSpieler->sAnrede = "Du";
    welt.sSpielerName = "Bert";
    ASSERT_TRUE(welt.SpeichereOptionen());
    EXPECT_EQ(Lies("Save/Yphorin.optyp3"), Str("3.0.0-13") + Str("Anna") + Str("Du") + Int(2) + Int(17));
}

TEST(CXYphorinWeltSpeichernTest, NothingIsSavedWithoutALivePlayAreaOrForALostLevel)
{
    TempOrdner ordner(true);
    fs::create_directory("Save");
    {
        CXYphorinWelt ohne(nullptr);
        EXPECT_FALSE(ohne.SpeichereSpiel("x"));
    }
    GanzeWelt g;
    CXYphorinWelt& welt = *g.welt;
    ASSERT_GT(g.Area()->pObjekte->lAnzahlLebendig, 0);

    g.Area()->pObjekte->lAnzahlLebendig = 0;
    EXPECT_FALSE(welt.SpeichereSpiel("leer"));
    g.Area()->pObjekte->AufraeumDurchgang(false, true);

    welt.pAktivesFeld->ErzeugeLevelFertig("");
    ASSERT_NE(welt.pAktivesFeld->pLevelFertig, nullptr);
    welt.pAktivesFeld->pLevelFertig->bFertig = 1;
    welt.pAktivesFeld->pLevelFertig->bGewonnen = 0;
    EXPECT_FALSE(welt.SpeichereSpiel("verloren"));
    EXPECT_TRUE(Dateien("Save").empty());

    // A won level is saved; an empty name gives Yphorin.yp3.
    welt.pAktivesFeld->pLevelFertig->bGewonnen = 1;
    EXPECT_TRUE(welt.SpeichereSpiel(""));
    EXPECT_TRUE(welt.SpeichereSpiel("Anna#Spiel"));
    EXPECT_EQ(Dateien("Save"), (std::set<std::string>{"Yphorin.yp3", "Anna#Spiel.yp3"}));
    EXPECT_EQ(ErsterUnterschied(Lies("Save/Anna#Spiel.yp3"), Bytes(welt)), -1);
}

TEST(CXYphorinWeltSpeichernTest, AWholeWorldSavedReadAndSavedAgainGivesTheSameBytes)
{
    TempOrdner ordner(true);
    fs::create_directory("Save");
    GanzeWelt g;
    ASSERT_TRUE(g.welt->SpeichereSpiel("Rund"));
    const std::string erste = Lies("Save/Rund.yp3");

    CXYphorinWelt zweite(nullptr);
    ASSERT_TRUE(zweite.LadeSpiel("Rund"));
    ASSERT_NE(zweite.pAktivesFeld, nullptr);
    ASSERT_NE(zweite.pKommandos, nullptr);
    EXPECT_EQ(zweite.pKommandos->Anzahl(), 1);
    EXPECT_EQ(zweite.pKommandos->pBesitzer, &zweite);
    EXPECT_EQ(zweite.lLevel, 14);
    EXPECT_EQ(zweite.sGruppenName, "Feuer frei");
    auto* area = dynamic_cast<CXYphorinArea*>(zweite.pAktivesFeld);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->pEingaben, nullptr);
    EXPECT_EQ(area->pEingaben->pArea, area);
    auto* satz = dynamic_cast<CXEgbKrrObjDtn*>(area->pEingaben->pSatz[2]);
    ASSERT_NE(satz, nullptr);
    EXPECT_EQ(satz->pArea, area);
    EXPECT_EQ(satz->sText[3], "Satz");
    EXPECT_EQ(satz->lZahl2, 42);
    EXPECT_EQ(area->pObjekte->lstGrv.size(), g.Area()->pObjekte->lstGrv.size());
    EXPECT_EQ(area->pObjekte->lstMbl.size(), g.Area()->pObjekte->lstMbl.size());

    const std::string wieder = Bytes(zweite);
    EXPECT_EQ(ErsterUnterschied(wieder, erste), -1) << wieder.size() << " against " << erste.size() << " bytes";
}

TEST(CXYphorinWeltSpeichernTest, BrokenRecordsAreRefused)
{
    GanzeWelt g;
    const std::string b = Bytes(*g.welt);
    // Every cut of the record, and a foreign version, fail without a crash.
    for (std::size_t n : {std::size_t{0}, std::size_t{5}, std::size_t{12}, std::size_t{93}, std::size_t{200},
                          b.size() / 2, b.size() - 1})
    {
        SCOPED_TRACE(n);
        CXYphorinWelt w(nullptr);
        CXMemoryL ein(b.substr(0, n));
        EXPECT_FALSE(w.LiesSpielstand(ein));
        EXPECT_TRUE(ein.Failed());
    }
    std::string fremd = b;
    fremd[4] = '4';
    CXYphorinWelt w(nullptr);
    CXMemoryL ein(fremd);
    EXPECT_FALSE(w.LiesSpielstand(ein));

    // An unknown class tag where the player stands.
    CXYphorinWelt leer(nullptr);
    std::string ohne = Bytes(leer);
    const std::size_t spieler = 94 + 5 * 4; // five empty strings
    ohne = ohne.substr(0, spieler) + Int(1) + Str("CXGibtEsNicht") + ohne.substr(spieler + 4);
    CXYphorinWelt w2(nullptr);
    CXMemoryL ein2(ohne);
    EXPECT_FALSE(w2.LiesSpielstand(ein2));
    EXPECT_EQ(w2.pSpieler, nullptr);
}

// A file stream that refuses every byte from a given position on, as a full
// disk or a failing device would.
class BrechendeDatei : public CXArchiveS
{
public:
    BrechendeDatei(const std::string& pfad, std::size_t grenze) : CXArchiveS(pfad), lRest(grenze) {}
    void Transfer(void* data, std::int64_t count) override
    {
        const std::size_t n = static_cast<std::size_t>(count);
        if (n > lRest)
        {
            CXArchiveS::Transfer(data, static_cast<std::int64_t>(lRest));
            lRest = 0;
            SetFailed();
            return;
        }
        lRest -= n;
        CXArchiveS::Transfer(data, count);
    }

private:
    std::size_t lRest;
};

TEST(CXYphorinWeltSpeichernTest, AWriteBrokenOffAtAnyByteLeavesTheEarlierSaveWhole)
{
    TempOrdner ordner(true);
    fs::create_directory("Save");
    // A small world: one plain play field, commands and ticker.
    CXYphorinWelt welt(nullptr);
    welt.pFelder = new std::list<CXYphorinSpielFeld*>();
    welt.FuegeFeldHinzu(new CXYphorinSpielFeld());
    welt.pInfo = new CXInfo(&welt);
    welt.pInfo->Melde("Zeile");
    welt.pKommandos = new CXwKmmnds(&welt);
    welt.pKommandos->FuegeHinzu(new CXKmmndSpielEnde());
    const std::string neu = Bytes(welt);
    const std::string alt = "der alte Spielstand";
    const std::string pfad = welt.SpielstandPfad("Sicher").Std();

    for (std::size_t grenze = 0; grenze < neu.size(); ++grenze)
    {
        Schreibe(pfad, alt);
        BrechendeDatei datei(pfad, grenze);
        ASSERT_FALSE(welt.SchreibeSpielstandDatei(datei)) << grenze;
        ASSERT_EQ(Lies(pfad), alt) << grenze;
        ASSERT_EQ(Dateien("Save"), std::set<std::string>{"Sicher.yp3"}) << grenze;
    }
    BrechendeDatei ganz(pfad, neu.size());
    EXPECT_TRUE(welt.SchreibeSpielstandDatei(ganz));
    EXPECT_EQ(ErsterUnterschied(Lies(pfad), neu), -1);
}

TEST(CXYphorinWeltSpeichernTest, NamesThatAreNotPlainFileNamesWriteNothing)
{
    TempOrdner ordner(true);
    fs::create_directory("Save");
    fs::create_directory("Ziel");
    GanzeWelt g;
    CXYphorinWelt& welt = *g.welt;
    const std::string feindlich[] = {"../x", "/etc/x", "a/b", ".hidden",   "Anna#.versteckt", "Anna#../x", "a\\b",
                                     "a\nb", "a\tb",   "..",  "Ziel/../x", "x\x7f",           "../Ziel/x", "#/x"};
    for (const std::string& name : feindlich)
    {
        SCOPED_TRACE(name);
        const std::size_t zeilen = welt.pInfo->lstMeldungen.size();
        EXPECT_FALSE(welt.SpeichereSpiel(CXString(name)));
        EXPECT_GE(welt.pInfo->lstMeldungen.size(), std::min<std::size_t>(zeilen + 1, 20));
        EXPECT_EQ(welt.pInfo->lstMeldungen.front()->Std(), "Spielstand sichern: ungültiger Name, nichts geschrieben.");
    }
    // A name with a zero byte inside is refused as well.
    EXPECT_FALSE(welt.SpeichereSpiel(CXString("a\0b", 3)));
    EXPECT_TRUE(Dateien(".").size() == 2u) << "only the two folders, both empty";
    EXPECT_TRUE(Dateien("Save").empty());
    EXPECT_TRUE(Dateien("Ziel").empty());

    // Plain names keep working, a "#" between player and game included.
    EXPECT_TRUE(welt.SpeichereSpiel("Anna#Mein Spiel 2"));
    EXPECT_EQ(Dateien("Save"), std::set<std::string>{"Anna#Mein Spiel 2.yp3"});
}

} // namespace
