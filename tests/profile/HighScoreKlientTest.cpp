/*
 * Tests for the high-score client functions against a local test server. Verbinde from the
 * HighScoreTestDienst fixture points the client at a TestHttpServer, which records every request
 * and answers through a handler. Datensatz builds stored records, Skripte routes replies by script
 * name, and SpeicherDienst keeps records in a map, so a level result can be sent, fetched and
 * ranked in one run. Every request body is form-encoded, and its first field carries the control
 * code of gHighScoreDienst.
 */
#include "profile/HighScoreKlient.h"

#include "profile/CXSpieler.h"
#include "support/HighScoreTestDienst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using HighScoreKlientTest = HighScoreTestDienst;
using FormListe = std::vector<std::pair<std::string, std::string>>;

// A full record of 38 fields: name, computer, total; levels given by number.
std::string Datensatz(const std::string& name, const std::string& rechner, int punkte,
                      const std::map<int, int>& level = {})
{
    // Fields 1 to 5 are the name, the computer, the total, and two fixed fields.
    std::string text = name + "," + rechner + "," + std::to_string(punkte) + ",0,2026-01-01";
    for (int position = 6; position <= 38; ++position)
    {
        // Positions 6 to 38 form three groups of 11: ten level fields and then one field left
        // empty. For example, position 6 is level 1, position 16 stays empty, position 17 is level
        // 11, and position 37 is level 30, which gives 38 fields in all.
        const int gruppe = (position - 6) / 11;
        const int stelle = (position - 6) % 11;
        const auto it = level.find(gruppe * 10 + stelle + 1);
        text += ",";
        if (stelle < 10 && it != level.end())
            text += std::to_string(it->second);
    }
    return text;
}

// A server that answers each script with its own reply text.
TestHttpServer::Handler Skripte(const std::map<std::string, std::string>& antworten)
{
    // The pattern "/script " includes the trailing space, so a longer path that starts with the
    // same name does not match. Any script not listed gets a 404.
    return [antworten](const std::string& anfrage)
    {
        for (const auto& [skript, antwort] : antworten)
            if (TestHttpServer::ErsteZeile(anfrage).find("/" + skript + " ") != std::string::npos)
                return std::optional<std::string>(antwort);
        return std::optional<std::string>(TestHttpServer::Http(404, ""));
    };
}

// "<fehlt>" tells a missing field apart from a field that is present but empty.
std::string Wert(const FormListe& felder, const std::string& schluessel)
{
    for (const auto& [k, w] : felder)
        if (k == schluessel)
            return w;
    return "<fehlt>";
}

TEST_F(HighScoreKlientTest, ServerCheck)
{
    {
        TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "")));
        Verbinde(server);
        EXPECT_TRUE(PruefeHighScoreServer()) << "an empty reply is an answer";
        ASSERT_EQ(server.Anfragen().size(), 1u);
        // The server check sends only the control code and an empty name. Any 200 reply counts,
        // even one with an empty body.
        EXPECT_EQ(TestHttpServer::Koerper(server.Anfragen()[0]), "ktrlcd=" + gHighScoreDienst.sKontrollCode + "&name=");
    }
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(503, "")));
    Verbinde(server);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(PruefeHighScoreServer());
    // A failing status makes the check false and prints the status line to stdout.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 503\n");
}

TEST_F(HighScoreKlientTest, NameTakenByAnotherComputer)
{
    struct Fall
    {
        std::string antwort;
        bool vergeben;
    };
    // The second field of the stored record must equal the given computer exactly, including
    // letter case; any other value, even an empty one, means the name is taken. An empty reply or
    // a failed request counts as not taken.
    const Fall faelle[] = {
        {TestHttpServer::Http(200, ""), false}, // no record
        {TestHttpServer::Http(200, "Jo,#a5,100"), false}, // stored from here
        {TestHttpServer::Http(200, "Jo,#a55,100"), true},
        {TestHttpServer::Http(200, "Jo,#A5,100"), true}, // letter case counts
        {TestHttpServer::Http(200, "Jo,,100"), true},
        {TestHttpServer::Http(404, "Jo,#55"), false}, // no answer
    };
    for (const Fall& f : faelle)
    {
        TestHttpServer server(TestHttpServer::Antwort(f.antwort));
        Verbinde(server);
        testing::internal::CaptureStdout();
        const bool vergeben = IstSpielerNameVergeben("Jo", "#a5");
        // The captured output is discarded; only the result of each case matters here.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(vergeben, f.vergeben) << f.antwort;
    }
}

TEST_F(HighScoreKlientTest, LevelPointsFillTheLevelRecords)
{
    TestHttpServer server(
        TestHttpServer::Antwort(TestHttpServer::Http(200, Datensatz("Jo", "#5", 1234, {{1, 10}, {3, 900}, {30, 7}}))));
    Verbinde(server);
    SpielerLevel level[31];
    level[0].lVorher = 99;
    level[2].lBester = 55;
    // The fetch returns the requested level's points. Entry 0 receives the total and has lVorher
    // reset to 0, and an empty level field overwrites an earlier value with 0.
    EXPECT_EQ(HoleLevelPunkte("Jo", 3, level), 900);
    EXPECT_EQ(level[0].lBester, 1234);
    EXPECT_EQ(level[0].lVorher, 0);
    EXPECT_EQ(level[1].lBester, 10);
    EXPECT_EQ(level[2].lBester, 0) << "an empty field reads as 0";
    EXPECT_EQ(level[3].lBester, 900);
    EXPECT_EQ(level[30].lBester, 7);
    // Levels 0 and 31 lie outside 1 to 30, so they return 0.
    EXPECT_EQ(HoleLevelPunkte("Jo", 31, level), 0);
    EXPECT_EQ(HoleLevelPunkte("Jo", 0, level), 0);
    EXPECT_EQ(level[3].lBester, 900);
}

TEST_F(HighScoreKlientTest, LevelPointsOfANameWithoutRecord)
{
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "")));
    Verbinde(server);
    SpielerLevel level[31];
    level[0].lBester = 5;
    level[3].lBester = 6;
    // An empty reply returns 0 and leaves every entry as it was.
    EXPECT_EQ(HoleLevelPunkte("Jo", 3, level), 0);
    EXPECT_EQ(level[0].lBester, 5);
    EXPECT_EQ(level[3].lBester, 6);
}

TEST_F(HighScoreKlientTest, SubmittingReplacesTheLevelAndRecomputesTheSums)
{
    TestHttpServer server(Skripte({
        {gsSkriptHoleEintrag, TestHttpServer::Http(200, Datensatz("Jo", "#9", 1500, {{1, 100}, {3, 900}, {12, 500}}))},
        {gsSkriptSetzeEintrag, TestHttpServer::Http(200, "gespeichert")},
    }));
    Verbinde(server);
    // Sending first fetches the stored record and then stores the whole record again, hence two
    // requests.
    EXPECT_TRUE(SendeLevelPunkte("Jo", "#5", 0, 3, 300));
    const std::vector<std::string> anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    const FormListe felder = FormFelder(TestHttpServer::Koerper(anfragen[1]));
    // 39 fields: the control code followed by the 38 fields of a record, with the name in second
    // place.
    ASSERT_EQ(felder.size(), 39u);
    EXPECT_EQ(felder[1], (std::pair<std::string, std::string>("name", "Jo")));
    EXPECT_EQ(Wert(felder, "rechner"), "#5");
    EXPECT_EQ(Wert(felder, "level03"), "300") << "lower points replace higher ones";
    EXPECT_EQ(Wert(felder, "level01"), "100");
    EXPECT_EQ(Wert(felder, "level12"), "500");
    EXPECT_EQ(Wert(felder, "level02"), "") << "never submitted: stays empty";
    // The sums are rebuilt from the level fields. Levels 1 to 10 give 100 + 300 = 400, levels 11
    // to 20 give 500, levels 21 to 30 give 0, and the total is 900. The previous total, 1500, goes
    // into punktealt.
    EXPECT_EQ(Wert(felder, "punkte01_10"), "400");
    EXPECT_EQ(Wert(felder, "punkte11_20"), "500");
    EXPECT_EQ(Wert(felder, "punkte21_30"), "0");
    EXPECT_EQ(Wert(felder, "punkte"), "900");
    EXPECT_EQ(Wert(felder, "punktealt"), "1500");
    EXPECT_EQ(Wert(felder, "datum"), DatumZeitText(13).Std());
}

TEST_F(HighScoreKlientTest, SubmittingStartsANewRecord)
{
    struct Fall
    {
        int level;
        const char* level05;
        const char* punkte;
    };
    // With no stored record, punktealt is 0. Levels 0 and 31 set no level field, so the total
    // stays 0.
    const Fall faelle[] = {{5, "250", "250"}, {0, "", "0"}, {31, "", "0"}};
    for (const Fall& f : faelle)
    {
        TestHttpServer server(Skripte({
            {gsSkriptHoleEintrag, TestHttpServer::Http(200, "")},
            {gsSkriptSetzeEintrag, TestHttpServer::Http(200, "")},
        }));
        Verbinde(server);
        EXPECT_TRUE(SendeLevelPunkte("Neu", "#5", 0, f.level, 250));
        ASSERT_EQ(server.Anfragen().size(), 2u);
        const FormListe felder = FormFelder(TestHttpServer::Koerper(server.Anfragen()[1]));
        EXPECT_EQ(Wert(felder, "punktealt"), "0");
        EXPECT_EQ(Wert(felder, "level05"), f.level05) << f.level;
        EXPECT_EQ(Wert(felder, "punkte"), f.punkte) << f.level;
        EXPECT_EQ(Wert(felder, "level04"), "");
    }
}

TEST_F(HighScoreKlientTest, NoStoreAfterAFailedFetch)
{
    TestHttpServer server(Skripte({
        {gsSkriptHoleEintrag, TestHttpServer::Http(500, "")},
        {gsSkriptSetzeEintrag, TestHttpServer::Http(200, "")},
    }));
    Verbinde(server);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(SendeLevelPunkte("Jo", "#5", 0, 3, 300));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 500\n");
    // If the fetch fails, nothing is stored, and the status is printed.
    EXPECT_EQ(server.Anfragen().size(), 1u) << "the stored record must not be overwritten";

    // A failed store is reported.
    TestHttpServer ablehnend(Skripte({{gsSkriptHoleEintrag, TestHttpServer::Http(200, "")}}));
    Verbinde(ablehnend);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(SendeLevelPunkte("Jo", "#5", 0, 3, 300));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 404\n");
}

TEST_F(HighScoreKlientTest, BestPointsOfTheRanking)
{
    // The ranking reply is a series of triples: name, computer and points. Of the two 300 entries,
    // the first one wins. Level 0 clears the level name and sets its points to 0.
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "A,x,100,B,y,300,C,z,300,\n")));
    Verbinde(server);
    CXString gesamt("alt"), level("alt");
    int levelPunkte = 5;
    EXPECT_EQ(HoleBestPunkte(gesamt, 0, level, levelPunkte), 300);
    EXPECT_EQ(gesamt.Std(), "B") << "the earlier entry keeps a tie";
    EXPECT_TRUE(level.IsEmpty());
    EXPECT_EQ(levelPunkte, 0);
}

TEST_F(HighScoreKlientTest, BestPointsOfALevel)
{
    // In level 5, B and C both have 70 and B comes first, so B is expected. Only A has level 6,
    // with 99. B holds the best total, 700.
    const std::string antwort = Datensatz("A", "#1", 500, {{5, 40}, {6, 99}}) + "," +
                                Datensatz("B", "#2", 700, {{5, 70}}) + "," + Datensatz("C", "#3", 100, {{5, 70}}) +
                                ",\n";
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, antwort)));
    Verbinde(server);
    CXString gesamt, level;
    int levelPunkte = 0;
    EXPECT_EQ(HoleBestPunkte(gesamt, 5, level, levelPunkte), 700);
    EXPECT_EQ(gesamt.Std(), "B");
    EXPECT_EQ(level.Std(), "B");
    EXPECT_EQ(levelPunkte, 70);
    EXPECT_EQ(HoleBestPunkte(gesamt, 6, level, levelPunkte), 700);
    EXPECT_EQ(level.Std(), "A");
    EXPECT_EQ(levelPunkte, 99);
    // A level beyond 30 reads the records but finds no level.
    EXPECT_EQ(HoleBestPunkte(gesamt, 31, level, levelPunkte), 700);
    EXPECT_TRUE(level.IsEmpty());
    EXPECT_EQ(levelPunkte, 0);
}

TEST_F(HighScoreKlientTest, BestPointsFailOrFindNothing)
{
    {
        // A reply with no entries gives 0.
        TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "\n")));
        Verbinde(server);
        CXString gesamt("alt"), level("alt");
        int levelPunkte = 5;
        EXPECT_EQ(HoleBestPunkte(gesamt, 0, level, levelPunkte), 0);
    }
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(404, "A,x,100")));
    Verbinde(server);
    CXString gesamt("alt"), level("alt");
    int levelPunkte = 5;
    testing::internal::CaptureStdout();
    // A failed request returns -1, prints the status, and clears every output.
    EXPECT_EQ(HoleBestPunkte(gesamt, 3, level, levelPunkte), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 404\n");
    EXPECT_TRUE(gesamt.IsEmpty() && level.IsEmpty());
    EXPECT_EQ(levelPunkte, 0);
}

// Twelve entries, the player "Jo" on place 11.
std::string Rangliste()
{
    // Points fall from 9900 for place 1 to 8800 for place 12, with Jo on place 11 at 8900.
    std::string text;
    for (int platz = 1; platz <= 12; ++platz)
        text += (platz == 11 ? std::string("Jo") : "S" + std::to_string(platz)) + ",#1," +
                std::to_string(10000 - platz * 100) + ",";
    return text + "\n";
}

TEST_F(HighScoreKlientTest, RankingLines)
{
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, Rangliste())));
    Verbinde(server);
    std::vector<CXString> zeilen{CXString("vorher")};
    // The name matches regardless of letter case. Because Jo is outside the places shown, the nine
    // lines are the top eight plus Jo's own line. Place 1 is starred on both sides of its points,
    // and the names are right-aligned in 12 characters.
    EXPECT_TRUE(HoleRangliste(zeilen, 9, "jO"));
    ASSERT_EQ(zeilen.size(), 10u);
    EXPECT_EQ(zeilen[0].Std(), "vorher") << "lines are appended";
    EXPECT_EQ(zeilen[1].Std(), "*  1.  9900*          S1");
    EXPECT_EQ(zeilen[2].Std(), "   2.  9800           S2");
    EXPECT_EQ(zeilen[8].Std(), "   8.  9200           S8");
    EXPECT_EQ(zeilen[9].Std(), "  11.  8900           Jo");

    // With 0 or 1 places, only the player's own line is added.
    for (int plaetze : {0, 1})
    {
        std::vector<CXString> eigene;
        EXPECT_TRUE(HoleRangliste(eigene, plaetze, "Jo"));
        ASSERT_EQ(eigene.size(), 1u) << plaetze;
        EXPECT_EQ(eigene[0].Std(), "  11.  8900           Jo");
    }
}

TEST_F(HighScoreKlientTest, RankingOfLongTextsAndShortReplies)
{
    {
        TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "Ein sehr langer Name,#1,12345678\n")));
        Verbinde(server);
        std::vector<CXString> zeilen;
        EXPECT_TRUE(HoleRangliste(zeilen, 9, "x"));
        ASSERT_EQ(zeilen.size(), 1u);
        // Never cut; the line end stays part of the last field.
        EXPECT_EQ(zeilen[0].Std(), "*  1.12345678\n*Ein sehr langer Name");
    }
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "\n")));
    Verbinde(server);
    std::vector<CXString> zeilen;
    // A reply with no entries returns false and adds no lines.
    EXPECT_FALSE(HoleRangliste(zeilen, 9, "Jo"));
    EXPECT_TRUE(zeilen.empty());
}

// A small service that keeps records as the scripts would: enough to send a
// level result and read the ranking back.
class SpeicherDienst
{
public:
    // Replies 403 unless the first form field is the control code. Fetch looks up the record under
    // the name in the second field. Store joins every field after the control code into a
    // comma-separated record, keyed by name. Ranking lists names by the total in each record's
    // third field.
    std::optional<std::string> operator()(const std::string& anfrage)
    {
        const std::string zeile = TestHttpServer::ErsteZeile(anfrage);
        const FormListe felder = FormFelder(TestHttpServer::Koerper(anfrage));
        if (felder.empty() || felder[0].second != gHighScoreDienst.sKontrollCode)
            return TestHttpServer::Http(403, "");
        if (zeile.find(std::string("/") + gsSkriptHoleEintrag + " ") != std::string::npos)
        {
            const auto it = saetze->find(felder[1].second);
            return TestHttpServer::Http(200, it == saetze->end() ? "" : it->second);
        }
        if (zeile.find(std::string("/") + gsSkriptSetzeEintrag + " ") != std::string::npos)
        {
            std::string satz;
            for (std::size_t i = 1; i < felder.size(); ++i)
                satz += (i > 1 ? "," : "") + felder[i].second;
            (*saetze)[felder[1].second] = satz;
            return TestHttpServer::Http(200, "");
        }
        if (zeile.find(std::string("/") + gsSkriptRangliste + " ") != std::string::npos)
        {
            // Best total first.
            std::vector<std::pair<int, std::string>> rang;
            for (const auto& [name, satz] : *saetze)
                rang.emplace_back(std::atoi(Feld(Teile(satz), 2).c_str()), name);
            // The stable sort keeps equal totals in the map's name order. The computer is always
            // written as "x".
            std::stable_sort(rang.begin(), rang.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            std::string text;
            for (const auto& [punkte, name] : rang)
                text += name + ",x," + std::to_string(punkte) + ",";
            return TestHttpServer::Http(200, text + "\n");
        }
        return TestHttpServer::Http(404, "");
    }

    // The handler lambda holds a copy of this object, and the shared map lets that copy and the
    // original see the same records.
    std::shared_ptr<std::map<std::string, std::string>> saetze = std::make_shared<std::map<std::string, std::string>>();

private:
    static std::vector<std::string> Teile(const std::string& satz)
    {
        std::vector<std::string> teile;
        std::size_t anfang = 0;
        // Splits at every comma and keeps empty fields; the piece after the last comma is always
        // added.
        for (std::size_t ende; (ende = satz.find(',', anfang)) != std::string::npos; anfang = ende + 1)
            teile.push_back(satz.substr(anfang, ende - anfang));
        teile.push_back(satz.substr(anfang));
        return teile;
    }
    static std::string Feld(const std::vector<std::string>& teile, std::size_t i)
    {
        // A field missing from a short record reads as empty.
        return i < teile.size() ? teile[i] : "";
    }
};

TEST_F(HighScoreKlientTest, LevelResultSentAndRankingReadBack)
{
    SpeicherDienst dienst;
    TestHttpServer server([dienst](const std::string& anfrage) mutable { return dienst(anfrage); });
    Verbinde(server);

    EXPECT_TRUE(PruefeHighScoreServer());
    // Jo's level 1 and level 2 results give a stored total of 400 + 350 = 750, and punktealt keeps
    // 400 from the first send. Ina's record has 500.
    EXPECT_FALSE(IstSpielerNameVergeben("Jo", "#5"));
    EXPECT_TRUE(SendeLevelPunkte("Jo", "#5", 0, 1, 400));
    EXPECT_TRUE(SendeLevelPunkte("Jo", "#5", 0, 2, 350));
    EXPECT_TRUE(SendeLevelPunkte("Ina", "#6", 0, 1, 500));
    EXPECT_FALSE(IstSpielerNameVergeben("Jo", "#5"));
    // Jo's stored computer is "#5", so the name counts as taken only for another computer.
    EXPECT_TRUE(IstSpielerNameVergeben("Jo", "#6"));

    SpielerLevel level[31];
    EXPECT_EQ(HoleLevelPunkte("Jo", 2, level), 350);
    // Entry 0 receives the total 750 and the previous total 400. Entry 1 holds the level 1 result.
    EXPECT_EQ(level[0].lBester, 750);
    EXPECT_EQ(level[0].lVorher, 400);
    EXPECT_EQ(level[1].lBester, 400);

    std::vector<CXString> zeilen;
    EXPECT_TRUE(HoleRangliste(zeilen, 9, "Jo"));
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].Std(), "*  1.   750*          Jo");
    EXPECT_EQ(zeilen[1].Std(), "   2.   500          Ina");
    CXString gesamt, besterLevel;
    int levelPunkte = 0;
    EXPECT_EQ(HoleBestPunkte(gesamt, 0, besterLevel, levelPunkte), 750);
    EXPECT_EQ(gesamt.Std(), "Jo");
}

TEST_F(HighScoreKlientTest, ProfileAsksOnceWhetherTheServiceAnswers)
{
    {
        // Off-line by default: no request, not on-line.
        TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "")));
        // Without Verbinde, the constructor sends no request, prints nothing, and stays off-line.
        testing::internal::CaptureStdout();
        CXSpieler spieler(nullptr, "Du", "BildschirmSchoner");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(spieler.bOnline, 0);
        EXPECT_EQ(spieler.pHighScore, nullptr);
        EXPECT_TRUE(server.Anfragen().empty());
    }
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "")));
    Verbinde(server);
    CXSpieler spieler(nullptr, "Du", "BildschirmSchoner");
    // Once a server is connected, the constructor sends one server check and goes on-line.
    // pHighScore stays null.
    EXPECT_EQ(spieler.bOnline, 1);
    EXPECT_EQ(spieler.pHighScore, nullptr);
    ASSERT_EQ(server.Anfragen().size(), 1u);
    EXPECT_EQ(TestHttpServer::Koerper(server.Anfragen()[0]), "ktrlcd=" + gHighScoreDienst.sKontrollCode + "&name=");
}

} // namespace
