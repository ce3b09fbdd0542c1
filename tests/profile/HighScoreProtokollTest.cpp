/*
 * Tests the high-score protocol: how record positions map to form keys, how reply text is cut into
 * comma fields, how form values are percent-encoded, and how the four service scripts are called
 * against a local TestHttpServer. Each fixture test calls Verbinde(server) before any request and
 * may then change gHighScoreDienst (nPort, sHost, dFristSekunden) to force failure, stall or
 * off-line cases. Failures are checked through the single "status: N" line written to stdout per
 * failed call, never through exceptions.
 */
#include "profile/HighScoreProtokoll.h"

#include "profile/HighScoreKlient.h"
#include "support/HighScoreTestDienst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using HighScoreProtokollTest = HighScoreTestDienst;

// The body's first field with the control code in use.
std::string Code() { return "ktrlcd=" + gHighScoreDienst.sKontrollCode; }

// Key positions run name (1) to datum (5), then three blocks of ten level keys, each followed by
// its sum key: 6..15 with 16, 17..26 with 27, 28..37 with 38; 0 and 39 have no key.
TEST(HighScoreProtokollSchluesselTest, RecordKeysInOrder)
{
    EXPECT_EQ(HighScoreSchluessel(1), "name");
    EXPECT_EQ(HighScoreSchluessel(2), "rechner");
    EXPECT_EQ(HighScoreSchluessel(5), "datum");
    EXPECT_EQ(HighScoreSchluessel(6), "level01");
    EXPECT_EQ(HighScoreSchluessel(15), "level10");
    EXPECT_EQ(HighScoreSchluessel(16), "punkte01_10");
    EXPECT_EQ(HighScoreSchluessel(17), "level11");
    EXPECT_EQ(HighScoreSchluessel(27), "punkte11_20");
    EXPECT_EQ(HighScoreSchluessel(37), "level30");
    EXPECT_EQ(HighScoreSchluessel(38), "punkte21_30");
    EXPECT_EQ(HighScoreSchluessel(0), "");
    EXPECT_EQ(HighScoreSchluessel(39), "");
    // A record field index plus 2 is its key position, e.g. level 3 gives FeldIndexLevel 4+2...
    // rather index 6, position 8, "level03"; FeldIndexSumme(1) is 25, position 27, so sum index 1
    // is the second block.
    char text[16];
    for (int level = 1; level <= 30; ++level)
    {
        std::snprintf(text, sizeof text, "level%02d", level);
        EXPECT_EQ(HighScoreSchluessel(FeldIndexLevel(level) + 2), text);
    }
    EXPECT_EQ(HighScoreSchluessel(FeldIndexSumme(1) + 2), "punkte11_20");
    // The control code: 18 letters, then 8 digits.
    const std::string& code = HighScoreDienst().sKontrollCode;
    // Only the shape of the code is checked, 18 + 8 = 26 characters, never its content.
    ASSERT_EQ(code.size(), 26u);
    for (std::size_t i = 0; i < code.size(); ++i)
        EXPECT_TRUE(i < 18 ? std::isalpha(static_cast<unsigned char>(code[i]))
                           : std::isdigit(static_cast<unsigned char>(code[i])))
            << i;
    // An empty host is the off-line state that OfflineSendsNothing relies on.
    EXPECT_TRUE(HighScoreDienst().sHost.empty()) << "off-line by default";
    EXPECT_EQ(HighScoreDienst().dFristSekunden, 10.0);
}

// The field keeps its own trailing blanks and line ends; only blanks right after the comma are
// dropped from the rest, unless nothing else remains.
TEST(HighScoreProtokollSchneideFeldTest, CutsFieldsOffTheFront)
{
    struct Fall
    {
        const char* rest;
        const char* feld;
        const char* danach;
    };
    const Fall faelle[] = {
        {"a,b", "a", "b"},     {"a, b", "a", "b"}, // blanks after the comma go
        {"a ,b", "a ", "b"}, // the field keeps its own
        {"a,   ", "a", "   "}, // only blanks left: kept
        {"abc", "abc", ""},    {",x", "", "x"},    {"", "", ""}, {"12\r\n,x", "12\r\n", "x"}, {"\n", "\n", ""},
    };
    for (const Fall& f : faelle)
    {
        CXString rest(f.rest);
        EXPECT_EQ(SchneideFeld(rest).Std(), f.feld) << f.rest;
        EXPECT_EQ(rest.Std(), f.danach) << f.rest;
        // The stored length must match the text, so no stale length survives the cut.
        EXPECT_EQ(rest.GetLength(), static_cast<int>(std::string(f.danach).size()));
    }
}

// Unreserved bytes pass as they are; every other byte becomes %XX in upper-case hex, one escape
// per byte.
TEST(HighScoreProtokollKodierungTest, EncodesEverythingButUnreservedBytes)
{
    EXPECT_EQ(KodiereFormWert("Abc-09._~"), "Abc-09._~");
    EXPECT_EQ(KodiereFormWert("x&punkte=99999"), "x%26punkte%3D99999");
    EXPECT_EQ(KodiereFormWert("a b+c%"), "a%20b%2Bc%25");
    EXPECT_EQ(KodiereFormWert("Jörg"), "J%F6rg"); // Windows-1252 byte
    // The length constructor keeps the embedded zero byte, which a plain literal would end at.
    EXPECT_EQ(KodiereFormWert(std::string("\0\r\n", 3)), "%00%0D%0A");
}

// The reply's first field is the name and is dropped; the rest fill record indexes from 0, so
// index 0 is key position 2. Every field the reply lacks is cleared, not left at "alt".
TEST_F(HighScoreProtokollTest, FetchFillsTheRecordFields)
{
    struct Fall
    {
        std::string antwort;
        std::vector<std::pair<int, std::string>> felder; // index, text; all others empty
    };
    // "Jo,2,...,40" has 39 values after the name; only the first 37 ("2" to "38") land in indexes
    // 0 to 36.
    std::string voll = "Jo";
    for (int i = 2; i <= 40; ++i)
        voll += "," + std::to_string(i);
    std::vector<std::pair<int, std::string>> alle;
    for (int i = 0; i < 37; ++i)
        alle.emplace_back(i, std::to_string(i + 2));
    const Fall faelle[] = {
        {"Jo, #12, 300, 200, 2026-01-02", {{0, "#12"}, {1, "300"}, {2, "200"}, {3, "2026-01-02"}}},
        {"Jo,#12 ,300", {{0, "#12 "}, {1, "300"}}},
        {"\n", {}}, // not empty: the line end is the name
        {voll, alle}, // fields beyond the 38th are ignored
    };
    for (const Fall& f : faelle)
    {
        TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, f.antwort)));
        Verbinde(server);
        HighScoreFelder felder;
        felder.fill("alt");
        EXPECT_TRUE(HoleHighScoreEintrag("Jo", felder)) << f.antwort;
        HighScoreFelder erwartet;
        for (const auto& [index, text] : f.felder)
            erwartet[static_cast<std::size_t>(index)] = text.c_str();
        for (std::size_t i = 0; i < 37; ++i)
            EXPECT_EQ(felder[i].Std(), erwartet[i].Std()) << f.antwort << " field " << i;
    }
    // Fields may keep a trailing blank, so the number parse must tolerate it.
    EXPECT_EQ(CXString("300 ").ToInt(), 300);
}

// Unlike "\n", a wholly empty body counts as answered but gives no record, and the fields stay
// untouched.
TEST_F(HighScoreProtokollTest, EmptyReplyMeansNoRecord)
{
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "")));
    Verbinde(server);
    HighScoreFelder felder;
    felder.fill("alt");
    bool beantwortet = false;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(HoleHighScoreEintrag("Jo", felder, &beantwortet));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(beantwortet);
    for (const CXString& feld : felder)
        EXPECT_EQ(feld.Std(), "alt");
}

// The Get call with an empty reply leaves the fields empty, so the Set body shows only the three
// values set here. HoleBestPunkte with 0 calls the general script, with 5 the best-points script.
TEST_F(HighScoreProtokollTest, RequestBodiesOfTheFourScripts)
{
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "")));
    Verbinde(server);
    HighScoreFelder felder;
    HoleHighScoreEintrag("Jo", felder);
    felder[klFeldRechner] = "#123";
    felder[klFeldPunkte] = "900";
    felder[static_cast<std::size_t>(FeldIndexLevel(3))] = "900";
    EXPECT_TRUE(SetzeHighScoreEintrag("Jo", felder));
    CXString a, b;
    int punkte = 0;
    HoleBestPunkte(a, 0, b, punkte);
    HoleBestPunkte(a, 5, b, punkte);

    // "#" is sent as %23; punktealt and datum go out empty, and position 8 is level 3, the field
    // set to 900.
    std::string speichern = Code() + "&name=Jo&rechner=%23123&punkte=900&punktealt=&datum=";
    for (int position = 6; position <= 38; ++position)
        speichern += "&" + HighScoreSchluessel(position) + "=" + (position == 8 ? "900" : "");
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"POST /$PCSpiel$/Php/Yphorin3HighScoreGet.php HTTP/1.0", Code() + "&name=Jo"},
        {"POST /$PCSpiel$/Php/Yphorin3HighScoreSet.php HTTP/1.0", speichern},
        {"POST /$PCSpiel$/Php/Yphorin3HighScore.php HTTP/1.0", Code()},
        {"POST /$PCSpiel$/Php/Yphorin3HighScoreHolBestPunkte.php HTTP/1.0", Code()},
    };
    const std::vector<std::string> anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i)
    {
        EXPECT_EQ(TestHttpServer::ErsteZeile(anfragen[i]), erwartet[i].first);
        EXPECT_EQ(TestHttpServer::Koerper(anfragen[i]), erwartet[i].second);
    }
    EXPECT_NE(speichern.find("&level01=&level02=&level03=900&"), std::string::npos);
}

// Encoding keeps "&" and "=" in the name, so the service parses exactly two fields.
TEST_F(HighScoreProtokollTest, HostileNameCannotAddFields)
{
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "")));
    Verbinde(server);
    HighScoreFelder felder;
    HoleHighScoreEintrag("x&punkte=99999", felder);
    ASSERT_EQ(server.Anfragen().size(), 1u);
    const std::string koerper = TestHttpServer::Koerper(server.Anfragen()[0]);
    EXPECT_EQ(koerper, Code() + "&name=x%26punkte%3D99999");
    const auto gelesen = FormFelder(koerper);
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[1].second, "x&punkte=99999");
}

TEST_F(HighScoreProtokollTest, FailedRequestsWriteTheirStatus)
{
    // The port of a server already closed, so a connect there finds nobody listening.
    unsigned short frei = 0;
    {
        TestHttpServer server(TestHttpServer::Antwort(""));
        frei = server.Port();
    }
    struct Fall
    {
        std::string antwort;
        bool bLauscht; // false: nobody listens
        std::string zeile;
    };
    // Any non-200 status is written as is; a reply that is not HTTP, or none at all on an open
    // connection, gives 1000; a refused connection gives 1001.
    const Fall faelle[] = {
        {TestHttpServer::Http(404, "Jo,#1,5"), true, "status: 404\n"},
        {TestHttpServer::Http(500, ""), true, "status: 500\n"},
        {"kein HTTP", true, "status: 1000\n"},
        {"", true, "status: 1000\n"}, // reads the request and closes without a reply
        {"", false, "status: 1001\n"},
    };
    for (const Fall& f : faelle)
    {
        TestHttpServer server(TestHttpServer::Antwort(f.antwort));
        Verbinde(server);
        if (!f.bLauscht)
            gHighScoreDienst.nPort = frei;
        HighScoreFelder felder;
        felder.fill("alt");
        bool beantwortet = true;
        testing::internal::CaptureStdout();
        const bool geholt = HoleHighScoreEintrag("Jo", felder, &beantwortet);
        const bool gesetzt = SetzeHighScoreEintrag("Jo", felder);
        const std::string aus = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(geholt);
        EXPECT_FALSE(gesetzt);
        // Get and Set each fail once, so the line appears twice.
        EXPECT_EQ(aus, f.zeile + f.zeile);
        EXPECT_EQ(server.Anfragen().size(), f.bLauscht ? 2u : 0u) << "each request reached the service";
        // The control code must not leak into the status output.
        EXPECT_EQ(aus.find(gHighScoreDienst.sKontrollCode), std::string::npos);
        EXPECT_FALSE(beantwortet);
        for (const CXString& feld : felder)
            EXPECT_EQ(feld.Std(), "alt");
    }
}

// The handler returns no reply, so the request is read and left hanging until the deadline.
TEST_F(HighScoreProtokollTest, StalledServiceFailsAfterTheDeadline)
{
    TestHttpServer server([](const std::string&) { return std::optional<std::string>(); });
    Verbinde(server);
    // With a 0.5 s deadline the call must give up well before the 1.5 s bound below, and a stall
    // reports 1001 like a refused connection.
    gHighScoreDienst.dFristSekunden = 0.5;
    const sf::Clock uhr;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(PruefeHighScoreServer());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 1001\n");
    EXPECT_LT(uhr.getElapsedTime().asSeconds(), 1.5f);
}

TEST_F(HighScoreProtokollTest, OfflineSendsNothing)
{
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "Jo,#1,5")));
    Verbinde(server);
    // Clearing the host after Verbinde switches every call to off-line.
    gHighScoreDienst.sHost.clear();
    HighScoreFelder felder;
    CXString a("a"), b("b");
    int punkte = 7;
    std::vector<CXString> zeilen;
    testing::internal::CaptureStdout();
    // A braced list runs its calls left to right, so all eight run in this order while stdout is
    // captured.
    const bool ergebnisse[] = {
        HoleHighScoreEintrag("Jo", felder),
        SetzeHighScoreEintrag("Jo", felder),
        PruefeHighScoreServer(),
        IstSpielerNameVergeben("Jo", "#2"),
        HoleLevelPunkte("Jo", 1, nullptr) != 0,
        SendeLevelPunkte("Jo", "#2", 0, 1, 100),
        HoleBestPunkte(a, 1, b, punkte) != -1,
        HoleRangliste(zeilen, 9, "Jo"),
    };
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    for (const bool ergebnis : ergebnisse)
        EXPECT_FALSE(ergebnis);
    // HoleBestPunkte resets its outputs even off-line: "a", "b" and 7 become empty, empty and 0.
    EXPECT_TRUE(a.IsEmpty() && b.IsEmpty() && punkte == 0);
    EXPECT_TRUE(zeilen.empty());
    EXPECT_TRUE(server.Anfragen().empty());
}

} // namespace
