#pragma once
// A small HTTP server for tests, bound to 127.0.0.1 on a free port. It runs
// on its own thread, reads one request per connection (up to the end of its
// Content-Length body), records it and answers with what the handler
// returns, then closes the connection. A handler that returns nothing makes
// the server stall: it keeps the connection open and never answers. Work is
// bounded: at most klMaxVerbindungen connections, and every wait ends when
// the server is stopped or after klLaufzeit.

#include <SFML/Network/IpAddress.hpp>
#include <SFML/Network/SocketSelector.hpp>
#include <SFML/Network/TcpListener.hpp>
#include <SFML/Network/TcpSocket.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer
{
public:
    using Handler = std::function<std::optional<std::string>(const std::string& anfrage)>;

    static constexpr int klMaxVerbindungen = 64;
    static inline const sf::Time klLaufzeit = sf::seconds(60.0f);

    explicit TestHttpServer(Handler handler) : handler(std::move(handler))
    {
        if (listener.listen(sf::Socket::AnyPort, sf::IpAddress::LocalHost) != sf::Socket::Done)
            return;
        port = listener.getLocalPort();
        faden = std::thread([this] { Laufe(); });
    }

    // A server that answers every request with the same reply text.
    static Handler Antwort(const std::string& text)
    {
        return [text](const std::string&) { return std::optional<std::string>(text); };
    }
    // A reply with a status line and a body.
    static std::string Http(int status, const std::string& koerper)
    {
        return "HTTP/1.0 " + std::to_string(status) + " X\r\nContent-Type: text/plain\r\n\r\n" + koerper;
    }

    ~TestHttpServer()
    {
        stopp = true;
        if (faden.joinable())
            faden.join();
    }

    unsigned short Port() const { return port; }

    std::vector<std::string> Anfragen() const
    {
        std::lock_guard<std::mutex> sperre(mutex);
        return anfragen;
    }

    // True once a client hung up on a stalled connection while the server
    // still held it: the client gave up, not the server.
    bool KlientHatAufgegeben() const { return klientAufgegeben; }

    // The body of a recorded request (after the header block).
    static std::string Koerper(const std::string& anfrage)
    {
        const std::size_t ende = anfrage.find("\r\n\r\n");
        return ende == std::string::npos ? std::string() : anfrage.substr(ende + 4);
    }
    // The request line of a recorded request.
    static std::string ErsteZeile(const std::string& anfrage) { return anfrage.substr(0, anfrage.find("\r\n")); }

private:
    bool Laeuft() const { return !stopp && uhr.getElapsedTime() < klLaufzeit; }

    void Laufe()
    {
        sf::SocketSelector warten;
        warten.add(listener);
        for (int n = 0; n < klMaxVerbindungen && Laeuft();)
        {
            if (!warten.wait(sf::milliseconds(20)))
                continue;
            sf::TcpSocket verbindung;
            if (listener.accept(verbindung) != sf::Socket::Done)
                continue;
            ++n;
            const std::string anfrage = LiesAnfrage(verbindung);
            {
                std::lock_guard<std::mutex> sperre(mutex);
                anfragen.push_back(anfrage);
            }
            const std::optional<std::string> antwort = handler(anfrage);
            if (!antwort)
            {
                // Stall: hold the connection without answering until the
                // client hangs up.
                sf::SocketSelector halten;
                halten.add(verbindung);
                char rest[256];
                while (Laeuft())
                {
                    if (!halten.wait(sf::milliseconds(10)))
                        continue;
                    std::size_t n = 0;
                    if (verbindung.receive(rest, sizeof rest, n) == sf::Socket::Disconnected)
                    {
                        klientAufgegeben = true;
                        break;
                    }
                }
                return;
            }
            verbindung.send(antwort->data(), antwort->size());
            verbindung.disconnect();
        }
    }

    std::string LiesAnfrage(sf::TcpSocket& verbindung)
    {
        std::string text;
        sf::SocketSelector lesen;
        lesen.add(verbindung);
        const sf::Clock frist;
        char puffer[4096];
        while (Laeuft() && frist.getElapsedTime() < sf::seconds(10.0f))
        {
            const std::size_t kopf = text.find("\r\n\r\n");
            if (kopf != std::string::npos)
            {
                const std::size_t laenge = text.find("content-length: ");
                const std::size_t soll =
                    laenge == std::string::npos ? 0 : std::strtoul(text.c_str() + laenge + 16, nullptr, 10);
                if (text.size() >= kopf + 4 + soll)
                    break;
            }
            if (!lesen.wait(sf::milliseconds(20)))
                continue;
            std::size_t n = 0;
            if (verbindung.receive(puffer, sizeof puffer, n) != sf::Socket::Done)
                break;
            text.append(puffer, n);
        }
        return text;
    }

    Handler handler;
    sf::TcpListener listener;
    unsigned short port = 0;
    std::atomic<bool> stopp{false};
    std::atomic<bool> klientAufgegeben{false};
    const sf::Clock uhr;
    mutable std::mutex mutex;
    std::vector<std::string> anfragen;
    std::thread faden;
};
