/*
 * Checks how a player profile closes and scores a level: BeendeLevel updates the per-level records
 * in aLevel and the total in slot 0, HoleBestwerte reads the service's best values, and
 * SetzeWertungZurueck, SetzeAntwortFlag and BewerteLevel's score terms and countdown bubbles are
 * tested as well. Online cases start a TestHttpServer answered by Dienst and call Verbinde before
 * BaueWelt, because the profile checks the service while the world is being built. Ticker turns
 * the world's info messages into strings for comparison. The second suite scores a bare CXSpieler
 * on a KoerperArea, with no world at all.
 */
#include "profile/CXSpieler.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "graphics/CXSfmlWindow.h"
#include "profile/HighScoreProtokoll.h"
#include "physics/CXAreaBoj.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/HighScoreTestDienst.h"
#include "support/KoerperArea.h"
#include "world/field/CXYphorinSpielFeld.h"
#include "world/main/CXYphorinWelt.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{
// The ticker's lines, oldest first.
std::vector<std::string> Ticker(const CXYphorinWelt& welt)
{
    // Each message is inserted at the front, so the result holds the lines of lstMeldungen in
    // reverse order.
    std::vector<std::string> zeilen;
    for (const CXString* z : welt.pInfo->lstMeldungen)
        zeilen.insert(zeilen.begin(), z->Std());
    return zeilen;
}

// A small high-score service: one record of 38 fields per name, the four
// scripts as the client uses them.
class Dienst
{
public:
    // Picks the script by searching the request's first line for its name, and reads the form
    // fields of the body. Field 0 is skipped, so a record starts at field 1. A request that names
    // no known script gets an empty 200 answer. The 404 check comes last, so an upload that is
    // refused has still been stored.
    std::optional<std::string> Antworte(const std::string& anfrage)
    {
        // The server answers on its own thread while the test calls Record, so both lock the same
        // mutex.
        std::lock_guard<std::mutex> sperre(mutex);
        const std::string zeile = TestHttpServer::ErsteZeile(anfrage);
        const auto felder = FormFelder(TestHttpServer::Koerper(anfrage));
        std::string koerper;
        if (zeile.find(gsSkriptHoleEintrag) != std::string::npos)
        {
            // A request with fewer than two fields looks up the empty name, and an unknown name
            // gives an empty body.
            const std::string name = felder.size() > 1 ? felder[1].second : "";
            if (auto it = records.find(name); it != records.end())
                koerper = Verbinde(it->second);
        }
        else if (zeile.find(gsSkriptSetzeEintrag) != std::string::npos)
        {
            std::vector<std::string> r;
            for (std::size_t i = 1; i < felder.size(); ++i)
                r.push_back(felder[i].second);
            // Padding or cutting to 38 fields keeps every stored record the same length, so
            // Record's size check holds even after a short upload.
            r.resize(38);
            records[r[0]] = r;
        }
        else if (zeile.find(gsSkriptRangliste) != std::string::npos)
        {
            // Each ranking entry is the name, a filler and the total, highest total first, all on
            // one line.
            for (const auto& r : Geordnet())
                koerper += r[0] + ",x," + r[2] + ",";
            koerper += "\n";
        }
        else if (zeile.find(gsSkriptBestPunkte) != std::string::npos)
        {
            // Whole records are joined by commas, in the same order as the ranking.
            for (const auto& r : Geordnet())
                koerper += Verbinde(r) + ",";
            koerper += "\n";
        }
        // The counter only moves while failures are armed. With fehlerAb 1 the first answer is
        // 200, and the second and every later one is 404.
        if (fehlerAb >= 0 && ++anzahl > fehlerAb)
            return TestHttpServer::Http(404, "");
        return TestHttpServer::Http(200, koerper);
    }

    // A record with the given total and one level's points.
    void Lege(const std::string& name, int level, int punkte)
    {
        // The total goes to field 2 and the level's points to one past FeldIndexLevel(level). For
        // Lege("Ina", 1, 500) both hold "500". Field 1 gets "#9", the slot where an upload puts
        // the profile's sRechnerKennung.
        std::vector<std::string> r(38);
        r[0] = name;
        r[1] = "#9";
        r[2] = std::to_string(punkte);
        r[FeldIndexLevel(level) + 1] = std::to_string(punkte);
        records[name] = r;
    }

    // Copies the record under the lock; an unknown name yields an empty vector.
    std::vector<std::string> Record(const std::string& name)
    {
        std::lock_guard<std::mutex> sperre(mutex);
        auto it = records.find(name);
        return it == records.end() ? std::vector<std::string>() : it->second;
    }

    // From the answer after this many on, every request fails with 404.
    int fehlerAb = -1;

private:
    // Puts commas only between fields, with none at the end.
    static std::string Verbinde(const std::vector<std::string>& r)
    {
        std::string s;
        for (std::size_t i = 0; i < r.size(); ++i)
            s += (i ? "," : "") + r[i];
        return s;
    }
    // Orders by the number in field 2, highest first. std::atoi reads anything that is not a
    // number as 0, and stable_sort keeps ties in the map's name order.
    std::vector<std::vector<std::string>> Geordnet() const
    {
        std::vector<std::vector<std::string>> v;
        for (const auto& [name, r] : records)
            v.push_back(r);
        std::stable_sort(v.begin(), v.end(),
                         [](const auto& a, const auto& b)
                         { return std::atoi(a[2].c_str()) > std::atoi(b[2].c_str()); });
        return v;
    }

    std::mutex mutex;
    // Records keyed by player name, each with 38 fields.
    std::map<std::string, std::vector<std::string>> records;
    // Counts the requests answered since failures were armed.
    int anzahl = 0;
};

// HighScoreTestDienst supplies Verbinde, which points the profile at a test server; tests that do
// not call it run offline.
class CXSpielerLevelEndeTest : public HighScoreTestDienst
{
protected:
    // A world with a window wrapper; its profile is made at construction,
    // so the service must be set before.
    void BaueWelt()
    {
        welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(800, 600));
        spieler = welt->pSpieler;
        ASSERT_NE(spieler, nullptr);
        // Construction may post messages; clearing them leaves the ticker with only what the test
        // itself triggers.
        welt->pInfo->LoescheMeldungen();
        // The name and machine id end up in uploaded records. The level name and number pick
        // aLevel[3] as the slot that BeendeLevel fills.
        welt->sSpielerName = "Jo";
        welt->sRechnerKennung = "#123";
        welt->sAktuellerLevel = "Drei";
        welt->lLevel = 3;
    }

    std::unique_ptr<CXYphorinWelt> welt;
    CXSpieler* spieler = nullptr;
};
}

// A fresh profile has the default address and name and links back to its world. Serialised with
// Schreibe, it takes exactly 1114 bytes.
TEST_F(CXSpielerLevelEndeTest, WorldProfileRecordIs1114Bytes)
{
    BaueWelt();
    EXPECT_EQ(spieler->sAnrede, "Du");
    EXPECT_EQ(spieler->sSpielerName, "BildschirmSchoner");
    EXPECT_EQ(spieler->pWelt, welt.get());
    CXMemoryS ms;
    spieler->Schreibe(ms);
    EXPECT_EQ(ms.Bytes().size(), 1114u);
}

TEST_F(CXSpielerLevelEndeTest, WonEndsRecordTheBestAndLostEndsNothing)
{
    BaueWelt();
    spieler->lLetztePunkte = 1;
    // Success value 1 counts as a win: with a best of 0, the score of 1 becomes the best and lMal
    // starts at 1.
    spieler->BeendeLevel(1);
    const SpielerLevel& r = spieler->aLevel[3];
    EXPECT_EQ(r.sName, "Drei");
    EXPECT_EQ(r.lMal, 1);
    EXPECT_EQ(r.lBester, 1);
    EXPECT_EQ(r.lLevelNr, 3);
    EXPECT_TRUE(Ticker(*welt).empty()) << "no game running: no total, no message";
    // Slot 0 holds the total, and only a running game updates it.
    EXPECT_EQ(spieler->aLevel[0].lBester, 0);

    spieler->lLetztePunkte = 800;
    spieler->BeendeLevel(1);
    EXPECT_EQ(r.lMal, 2);
    EXPECT_EQ(r.lBester, 800);
    // lVorher keeps the best that was replaced.
    EXPECT_EQ(r.lVorher, 1);

    // A lower score counts the win but keeps the best.
    welt->bSpielGestartet = 1;
    spieler->lLetztePunkte = 300;
    // 300 is below the best of 800: lMal still rises, lVorher takes 800, and two notes are posted.
    spieler->BeendeLevel(1);
    EXPECT_EQ(r.lMal, 3);
    EXPECT_EQ(r.lBester, 800);
    EXPECT_EQ(r.lVorher, 800);
    const std::vector<std::string> erwartet = {
        "Keine Verbesserung der Punktzahl erreicht ..\n.. aktuelle Punkte werden ignoriert!",
        "Hinweis: Kein Eintrag in die BestenListe."};
    EXPECT_EQ(Ticker(*welt), erwartet);

    // Lost, or another success value: nothing changes.
    for (std::uint8_t erfolg : {std::uint8_t{0}, std::uint8_t{2}})
    {
        spieler->lLetztePunkte = 5000;
        spieler->BeendeLevel(erfolg);
        EXPECT_EQ(r.lMal, 3);
        EXPECT_EQ(r.lBester, 800);
    }
    // Levels beyond the records change nothing.
    welt->lLevel = 31;
    spieler->BeendeLevel(1);
    welt->lLevel = -1;
    spieler->BeendeLevel(1);
    // Both 31 and -1 leave every record alone, the total included.
    EXPECT_EQ(spieler->aLevel[0].lMal, 0);
}

TEST_F(CXSpielerLevelEndeTest, NewBestInARunningGameRaisesTheTotalQuietlyWhenOffline)
{
    BaueWelt();
    welt->bSpielGestartet = 1;
    // Level 3 starts at 0 and every other level at 100.
    for (int i = 1; i <= 30; ++i)
        spieler->aLevel[i].lBester = i == 3 ? 0 : 100;
    spieler->lHoechsterLevel = 40; // only the 30 records count
    spieler->aLevel[0].lBester = 77;
    spieler->lLetztePunkte = 1000;
    // 1000 becomes level 3's best, so the total is 29 levels of 100 plus 1000, which is 3900. The
    // old total of 77 moves to lVorher.
    spieler->BeendeLevel(1);
    EXPECT_EQ(spieler->aLevel[0].lMal, 1);
    EXPECT_EQ(spieler->aLevel[0].lVorher, 77);
    EXPECT_EQ(spieler->aLevel[0].lBester, 29 * 100 + 1000);
    EXPECT_EQ(spieler->aLevel[0].lLevelNr, 3);
    EXPECT_TRUE(Ticker(*welt).empty());

    // The total covers the levels up to the highest one scored.
    spieler->lHoechsterLevel = 2;
    spieler->lLetztePunkte = 5000;
    // Level 3 now holds 5000, yet with lHoechsterLevel at 2 only levels 1 and 2 count, giving 200.
    // The total is replaced even though it drops from 3900.
    spieler->BeendeLevel(1);
    EXPECT_EQ(spieler->aLevel[0].lBester, 200);
}

TEST_F(CXSpielerLevelEndeTest, BestValuesOfflineGiveANoteAndNothingElse)
{
    BaueWelt();
    EXPECT_EQ(spieler->HoleBestwerte(), 0) << "no game running";
    EXPECT_TRUE(Ticker(*welt).empty());
    welt->bSpielGestartet = 1;
    spieler->sBesterGesamt = "alt";
    spieler->lBestPunkte = 5;
    // In a running game while offline, the old best name and points are cleared and the note is
    // posted.
    EXPECT_EQ(spieler->HoleBestwerte(), 0);
    EXPECT_EQ(spieler->sBesterGesamt, "");
    EXPECT_EQ(spieler->lBestPunkte, 0);
    EXPECT_EQ(Ticker(*welt), std::vector<std::string>{"Hinweis: Kein Internet!"});
    EXPECT_EQ(spieler->GleicheAb(), 0);
}

TEST_F(CXSpielerLevelEndeTest, OnlineLevelEndUploadsAndShowsTheRanking)
{
    // The service knows one rival, Ina, with 500 on level 1.
    Dienst dienst;
    dienst.Lege("Ina", 1, 500);
    TestHttpServer server([&](const std::string& a) { return dienst.Antworte(a); });
    // Verbinde must come before BaueWelt, because the profile probes the service while the world
    // is being built.
    Verbinde(server);
    BaueWelt();
    ASSERT_EQ(spieler->bOnline, 1);
    welt->bSpielGestartet = 1;
    spieler->lHoechsterLevel = 3;
    spieler->lLetztePunkte = 4321;

    // 4321 is a new best for level 3. The record is uploaded, the ranking is shown in the ticker
    // with Jo marked and first, and pHighScore is released afterwards.
    spieler->BeendeLevel(1);
    EXPECT_EQ(spieler->pHighScore, nullptr);
    const std::vector<std::string> erwartet = {"HighScore:", "*  1.  4321*          Jo", "   2.   500          Ina"};
    EXPECT_EQ(Ticker(*welt), erwartet);
    const std::vector<std::string> r = dienst.Record("Jo");
    ASSERT_EQ(r.size(), 38u);
    EXPECT_EQ(r[1], "#123");
    EXPECT_EQ(r[2], "4321");
    // The upload carries the machine id, the total and the level's points, at the same field that
    // Lege uses.
    EXPECT_EQ(r[FeldIndexLevel(3) + 1], "4321");

    // The best values come back from the service and the records follow it.
    welt->pInfo->LoescheMeldungen();
    // Zeroing the local best shows that HoleBestwerte writes the service's value back into level
    // 3's record.
    spieler->aLevel[3].lBester = 0;
    EXPECT_EQ(spieler->HoleBestwerte(), 4321);
    EXPECT_EQ(spieler->lBestPunkte, 4321);
    EXPECT_EQ(spieler->sBesterGesamt, "Jo");
    EXPECT_EQ(spieler->lLevelBestPunkte, 4321);
    EXPECT_EQ(spieler->sBesterLevel, "Jo");
    EXPECT_EQ(spieler->aLevel[3].lBester, 4321);
    EXPECT_EQ(spieler->aLevel[3].sName, "Drei");
    EXPECT_EQ(spieler->lPunkte01_10, 4321);
    EXPECT_NE(spieler->pHighScore, nullptr) << "kept until the next upload";
    ASSERT_EQ(Ticker(*welt).size(), 1u);
    EXPECT_EQ(Ticker(*welt)[0].rfind("SpielerDaten mit <", 0), 0u);

    // A second, lower result is not uploaded.
    const std::size_t vorher = server.Anfragen().size();
    welt->pInfo->LoescheMeldungen();
    spieler->lLetztePunkte = 10;
    // 10 is no new best, so no request is made and only the note follows.
    spieler->BeendeLevel(1);
    EXPECT_EQ(server.Anfragen().size(), vorher);
    EXPECT_EQ(Ticker(*welt).back(), "Hinweis: Kein Eintrag in die BestenListe.");
}

TEST_F(CXSpielerLevelEndeTest, FailedBestValueQueryTakesTheProfileOffline)
{
    Dienst dienst;
    dienst.fehlerAb = 1; // the check at construction passes, then 404
    TestHttpServer server([&](const std::string& a) { return dienst.Antworte(a); });
    Verbinde(server);
    BaueWelt();
    ASSERT_EQ(spieler->bOnline, 1);
    welt->bSpielGestartet = 1;
    testing::internal::CaptureStdout();
    // The query gets the 404, prints its status to stdout, returns 0 and turns bOnline off.
    EXPECT_EQ(spieler->HoleBestwerte(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 404\n");
    EXPECT_EQ(spieler->bOnline, 0);
    EXPECT_EQ(spieler->lBestPunkte, 0);
    EXPECT_EQ(Ticker(*welt), std::vector<std::string>{"Hinweis: Kein Internet!"});

    // Off-line now: a new best is recorded without asking the service.
    const std::size_t vorher = server.Anfragen().size();
    spieler->lHoechsterLevel = 3;
    spieler->lLetztePunkte = 900;
    // Levels 1 and 2 are 0, so the total becomes level 3's 900.
    spieler->BeendeLevel(1);
    EXPECT_EQ(spieler->aLevel[0].lBester, 900);
    EXPECT_EQ(server.Anfragen().size(), vorher);
}

// Only group 1 or -1 clears the other level records and restarts the last score at 1000.
// lPunkte11_20 and lBonus are cleared in every group.
TEST_F(CXSpielerLevelEndeTest, ResetKeepsRecordsOutsideTheFirstLevelGroup)
{
    BaueWelt();
    for (int gruppe : {2, -3, 1, -1})
    {
        SCOPED_TRACE(gruppe);
        welt->lGruppe = gruppe;
        // Level 12 gets a best of 600 before each reset.
        spieler->aLevel[12] = {"Zwoelf", 1, 600, 12, 0};
        spieler->lLetztePunkte = 42;
        spieler->lPunkte11_20 = 600;
        spieler->lBonus = 9;
        spieler->SetzeWertungZurueck();
        const bool erste = gruppe == 1 || gruppe == -1;
        EXPECT_EQ(spieler->aLevel[12].lBester, erste ? 0 : 600);
        EXPECT_EQ(spieler->lLetztePunkte, erste ? 1000 : 42);
        EXPECT_EQ(spieler->lPunkte11_20, 0);
        EXPECT_EQ(spieler->lBonus, 0);
    }
}

TEST_F(CXSpielerLevelEndeTest, AnswerFlagMarksConditionKind31OnlyWhenCleared)
{
    BaueWelt();
    CXLevelFertig* fertig = welt->pAktivesFeld->pLevelFertig;
    ASSERT_NE(fertig, nullptr);
    // The flag and the lock on condition kind 31 are opposites: setting the flag leaves
    // bSperre[31] at 0, and clearing it sets bSperre[31] to 1.
    spieler->SetzeAntwortFlag(1);
    EXPECT_EQ(spieler->bAntwort, 1);
    EXPECT_EQ(fertig->bSperre[31], 0);
    spieler->SetzeAntwortFlag(0);
    EXPECT_EQ(spieler->bAntwort, 0);
    EXPECT_EQ(fertig->bSperre[31], 1);
}

TEST_F(CXSpielerLevelEndeTest, TimeRunningOutShowsCountdownBubblesAtTheShip)
{
    BaueWelt();
    auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(area, nullptr);
    // The ship is placed at (120, 340), and its bubbles must appear at that point.
    auto* mbl = new CXAreaMbl(area, 0, "AREAMOBIL");
    mbl->SetzeOrt(CXPunkt(120.0, 340.0));
    struct Fall
    {
        int rest;
        bool blase;
        int dauer;
        const char* zeile0;
        const char* zeile1;
    };
    // A remaining time of 750 gives a 30-second warning that lives 150. 250 gives "10" and 25
    // gives "1", the value divided by 25. 751, 749, 275 and 26 give no bubble.
    const Fall faelle[] = {
        {751, false, 0, "", ""},   {750, true, 150, "Achtung:", ".. noch 30 Sekunden!"},
        {749, false, 0, "", ""},   {275, false, 0, "", ""},
        {250, true, 50, "10", ""}, {26, false, 0, "", ""},
        {25, true, 50, "1", ""},   {0, true, 50, "0", ""},
        {-25, false, 0, "", ""}, // taken without sign: far above 250
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.rest);
        welt->lRestZeit = f.rest;
        const std::size_t vorher = area->pObjekte->lstBoj.size();
        // Each call scores level 4 into aWertung[3].
        spieler->BewerteLevel(mbl, 4);
        ASSERT_EQ(area->pObjekte->lstBoj.size(), vorher + (f.blase ? 1u : 0u));
        if (!f.blase)
            continue;
        // The newest bubble is at the front of lstBoj.
        const CXAreaBoj* b = area->pObjekte->lstBoj.front();
        EXPECT_EQ(b->lTyp, 100004);
        EXPECT_EQ(b->lLebensdauer, f.dauer);
        EXPECT_DOUBLE_EQ(b->pkOrg.dX, 120.0);
        EXPECT_DOUBLE_EQ(b->pkOrg.dY, 340.0);
        EXPECT_EQ(b->sZeile[0], f.zeile0);
        EXPECT_EQ(b->sZeile[1], f.zeile1);
    }
    EXPECT_EQ(spieler->aWertung[3].lPunktSumme, spieler->lLetztePunkte) << "the level is scored as well";
}

TEST(CXSpielerBewertungTest, StepScoresTheShipFromItsAreaAndDistance)
{
    KoerperArea area;
    area->ulBildZaehler = 1000;
    CXAreaMbl mbl;
    mbl.pArea = area.Zeiger();
    mbl.dWegStrecke = 400.9;
    CXSpieler s;
    // 1000 frames give -500 time points and a distance of 400.9 gives -200 path points. With no
    // plant or engine there is no tank term, and the sum is 4300.
    s.BewerteLevel(&mbl, 2);
    EXPECT_EQ(s.aWertung[1].lZeitPunkte, -500);
    EXPECT_EQ(s.aWertung[1].lWegePunkte, -200);
    EXPECT_EQ(s.aWertung[1].lPunktSumme, 4300);
    EXPECT_EQ(s.lLetztePunkte, 4300);
    EXPECT_EQ(s.lHoechsterLevel, 2);

    // Lost: only the sum drops; the terms stay from the last scored frame.
    s.BewerteLevel(nullptr, 2);
    EXPECT_EQ(s.aWertung[1].lPunktSumme, 0);
    EXPECT_EQ(s.aWertung[1].lZeitPunkte, -500);
    EXPECT_EQ(s.lLetztePunkte, 4300);

    // Level 10 is scored into aWertungKurz[1], the list used from level 9 on.
    s.BewerteLevel(&mbl, 10);
    EXPECT_EQ(s.aWertungKurz[1].lPunktSumme, 6500);
    s.BewerteLevel(nullptr, 10);
    EXPECT_EQ(s.aWertungKurz[1].lPunktSumme, 0);

    // Other levels only raise the highest level, compared without sign.
    s.BewerteLevel(&mbl, 11);
    EXPECT_EQ(s.lHoechsterLevel, 11);
    EXPECT_EQ(s.lLetztePunkte, 6500);
    s.BewerteLevel(&mbl, 4);
    EXPECT_EQ(s.lHoechsterLevel, 11);
    // -1, read without sign, lies above 11, so it becomes the highest level.
    s.BewerteLevel(nullptr, -1);
    EXPECT_EQ(s.lHoechsterLevel, -1);
}

TEST(CXSpielerBewertungTest, TankTermReadsThePlantAndEngineFill)
{
    struct Fall
    {
        bool kraftWerk, treibWerk;
        double kwKapazitaet, kwInhalt, twKapazitaet, twInhalt;
        int tankPunkte;
    };
    // A 90 % plant and a full engine give -3000, and a full plant with a half engine gives -15000.
    // A plant of capacity 0 reads as empty, giving -30000.
    const Fall faelle[] = {
        {true, true, 200.0, 180.0, 50.0, 50.0, -3000}, // 90 % and 100 %
        {true, true, 200.0, 200.0, 50.0, 25.0, -15000},
        {true, true, 0.0, 0.0, 50.0, 50.0, -30000}, // no capacity reads as empty
        {false, true, 0.0, 0.0, 50.0, 0.0, -30000}, // a missing plant counts as full
        {false, false, 0.0, 0.0, 0.0, 0.0, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.tankPunkte);
        KoerperArea area;
        CXAreaMbl mbl;
        mbl.pArea = area.Zeiger();
        if (f.kraftWerk)
        {
            mbl.pKraftWerk = new CXAreaMblKraftWerk();
            mbl.pKraftWerk->dKapazitaet = f.kwKapazitaet;
            mbl.pKraftWerk->dInhalt = f.kwInhalt;
        }
        if (f.treibWerk)
        {
            mbl.pTreibWerk = new CXAreaMblTreibWerk();
            mbl.pTreibWerk->dKapazitaet = f.twKapazitaet;
            mbl.pTreibWerk->dInhalt = f.twInhalt;
        }
        CXSpieler s;
        s.BewerteLevel(&mbl, 3);
        EXPECT_EQ(s.aWertung[2].lTankPunkte, f.tankPunkte);
        // The sum is 1750 plus the tank term, but never below 1, so both -15000 and -30000 give 1.
        EXPECT_EQ(s.aWertung[2].lPunktSumme, std::max(1750 + f.tankPunkte, 1));
    }
}
