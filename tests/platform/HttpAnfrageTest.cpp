#include "platform/HttpAnfrage.h"

#include "support/TestHttpServer.h"

#include <SFML/Network/Http.hpp>
#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

HttpPost Anfrage(unsigned short port, const std::string& koerper = "a=1&b=2")
{
    HttpPost anfrage;
    anfrage.sHost = "127.0.0.1";
    anfrage.nPort = port;
    anfrage.sUri = "/pfad/skript.php";
    anfrage.sKoerper = koerper;
    anfrage.dFristSekunden = 10.0;
    return anfrage;
}

TEST(HttpAnfrageTest, SendsTheSameBytesAsTheLibraryClient)
{
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "ok")));
    ASSERT_NE(server.Port(), 0);

    sf::Http bibliothek("127.0.0.1", server.Port());
    sf::Http::Request request("/pfad/skript.php", sf::Http::Request::Post, "ktrlcd=X&name=Jo");
    const sf::Http::Response antwortBibliothek = bibliothek.sendRequest(request, sf::seconds(10.0f));
    ASSERT_EQ(antwortBibliothek.getStatus(), sf::Http::Response::Ok);

    // Both clients send the same body, so the two recorded requests can be compared byte for byte.
    const HttpAntwort antwort = SendeHttpPost(Anfrage(server.Port(), "ktrlcd=X&name=Jo"));
    EXPECT_EQ(antwort.lStatus, 200);
    EXPECT_EQ(antwort.sKoerper, "ok");

    const std::vector<std::string> anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[1], anfragen[0]);
    // HttpPostText must produce exactly the bytes that went over the wire.
    EXPECT_EQ(anfragen[1], HttpPostText(Anfrage(server.Port(), "ktrlcd=X&name=Jo")));
    EXPECT_EQ(TestHttpServer::ErsteZeile(anfragen[1]), "POST /pfad/skript.php HTTP/1.0");
    // Header names are expected in lower case, matching what the library client sent.
    EXPECT_NE(anfragen[1].find("content-type: application/x-www-form-urlencoded\r\n"), std::string::npos);
}

TEST(HttpAnfrageTest, ReadsStatusAndBody)
{
    struct Fall
    {
        std::string antwort;
        int status;
        std::string koerper;
    };
    // Parsing accepts a lower-case version prefix and bare newline line ends; a reply without a
    // header end has a status but no body, and text without a numeric status gives
    // klHttpUngueltigeAntwort.
    const Fall faelle[] = {
        {"HTTP/1.1 200 OK\r\nX-A: b\r\n\r\nName,#1, 5\r\n", 200, "Name,#1, 5\r\n"},
        {"HTTP/1.0 204 No Content\r\n\r\n", 204, ""},
        {"HTTP/1.0 404 Not Found\r\n\r\nnicht da", 404, "nicht da"},
        {"http/1.0 500 Fehler\n\nkaputt", 500, "kaputt"},
        {"HTTP/1.0 200 OK", 200, ""}, // no header end: no body
        {"Hallo Welt\r\n\r\n", klHttpUngueltigeAntwort, ""},
        {"HTTP/1.0 abc\r\n\r\n", klHttpUngueltigeAntwort, ""},
        {"", klHttpUngueltigeAntwort, ""}, // read the request, closed without a reply
    };
    for (const Fall& f : faelle)
    {
        TestHttpServer server(TestHttpServer::Antwort(f.antwort));
        const HttpAntwort antwort = SendeHttpPost(Anfrage(server.Port()));
        EXPECT_EQ(antwort.lStatus, f.status) << f.antwort;
        EXPECT_EQ(antwort.sKoerper, f.koerper) << f.antwort;
        // Each case uses a fresh server, so the request must arrive exactly once even when the
        // reply is invalid.
        EXPECT_EQ(server.Anfragen().size(), 1u);
    }
}

TEST(HttpAnfrageTest, LongBodyIsCutToTheLimit)
{
    const std::string lang(300000, 'x');
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, lang)));
    HttpPost anfrage = Anfrage(server.Port());
    // With a 1000-byte cap only the first 1000 of 300000 bytes are kept, while the status is still
    // read.
    anfrage.nMaxKoerper = 1000;
    const HttpAntwort antwort = SendeHttpPost(anfrage);
    EXPECT_EQ(antwort.lStatus, 200);
    EXPECT_EQ(antwort.sKoerper, std::string(1000, 'x'));

    // Within the limit the whole body arrives.
    anfrage.nMaxKoerper = std::size_t(1) << 20;
    EXPECT_EQ(SendeHttpPost(anfrage).sKoerper, lang);
}

TEST(HttpAnfrageTest, UnreachableHostFails)
{
    unsigned short frei = 0;
    {
        // A port that was free a moment ago and has no listener now.
        TestHttpServer server(TestHttpServer::Antwort(""));
        frei = server.Port();
    }
    ASSERT_NE(frei, 0);
    EXPECT_EQ(SendeHttpPost(Anfrage(frei)).lStatus, klHttpVerbindungFehlgeschlagen);

    HttpPost ohneHost = Anfrage(frei);
    ohneHost.sHost.clear();
    // An empty host fails with the same status as a refused connection.
    EXPECT_EQ(SendeHttpPost(ohneHost).lStatus, klHttpVerbindungFehlgeschlagen);
}

TEST(HttpAnfrageTest, StalledServerEndsAtTheDeadline)
{
    // The handler returns an empty optional for every request, so only the client's deadline can
    // end the call.
    TestHttpServer server([](const std::string&) { return std::optional<std::string>(); });
    HttpPost anfrage = Anfrage(server.Port());
    anfrage.dFristSekunden = 0.5;
    const HttpAntwort antwort = SendeHttpPost(anfrage);
    EXPECT_EQ(antwort.lStatus, klHttpVerbindungFehlgeschlagen);
    EXPECT_TRUE(antwort.sKoerper.empty());
    // The whole request arrived, and the client hung up on the stalled
    // connection by itself: its deadline ended the wait, not the server.
    EXPECT_EQ(server.Anfragen().size(), 1u);
    // Polls for up to five seconds (500 times 10 ms) for the server to notice that the client
    // closed.
    for (int i = 0; i < 500 && !server.KlientHatAufgegeben(); ++i)
        sf::sleep(sf::milliseconds(10));
    EXPECT_TRUE(server.KlientHatAufgegeben());
}

TEST(HttpAnfrageTest, NoTimeAllowedSendsNothing)
{
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "ja")));
    // Zero, negative and NaN deadlines are all refused before connecting, which the empty request
    // log confirms.
    for (const double frist : {0.0, -1.0, std::nan("")})
    {
        HttpPost anfrage = Anfrage(server.Port());
        anfrage.dFristSekunden = frist;
        EXPECT_EQ(SendeHttpPost(anfrage).lStatus, klHttpVerbindungFehlgeschlagen) << frist;
    }
    EXPECT_TRUE(server.Anfragen().empty());
}

TEST(HttpAnfrageTest, HostWithSchemeAndSlash)
{
    TestHttpServer server(TestHttpServer::Antwort(TestHttpServer::Http(200, "ja")));
    HttpPost anfrage = Anfrage(server.Port());
    // The scheme and trailing slash are stripped, so the host header carries only the address.
    anfrage.sHost = "http://127.0.0.1/";
    EXPECT_EQ(SendeHttpPost(anfrage).sKoerper, "ja");
    ASSERT_EQ(server.Anfragen().size(), 1u);
    EXPECT_NE(server.Anfragen()[0].find("\r\nhost: 127.0.0.1\r\n"), std::string::npos);
}

} // namespace
