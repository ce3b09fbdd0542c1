#include "platform/HttpAnfrage.h"

#include <SFML/Network/IpAddress.hpp>
#include <SFML/Network/SocketSelector.hpp>
#include <SFML/Network/TcpSocket.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace
{

// Time left until the deadline; never negative.
sf::Time Rest(const sf::Clock& uhr, sf::Time frist)
{
    const sf::Time rest = frist - uhr.getElapsedTime();
    return rest > sf::Time::Zero ? rest : sf::Time::Zero;
}

// The host as the HTTP client keeps it: without "http://" and without a
// trailing slash.
std::string HostName(std::string host)
{
    std::string klein = host;
    std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char c) { return std::tolower(c); });
    if (klein.rfind("http://", 0) == 0)
        host.erase(0, 7);
    if (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

// Reads the status line and skips the header block. False when the text does
// not begin with "HTTP/x.y" and a status number.
bool LiesKopf(const std::string& text, int& status, std::size_t& koerperAnfang)
{
    if (text.size() < 8)
        return false;
    std::string version = text.substr(0, 5);
    std::transform(version.begin(), version.end(), version.begin(), [](unsigned char c) { return std::tolower(c); });
    if (version != "http/" || !std::isdigit(static_cast<unsigned char>(text[5])) || text[6] != '.' ||
        !std::isdigit(static_cast<unsigned char>(text[7])))
        return false;
    std::size_t i = 8;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::size_t ziffern = i;
    while (ziffern < text.size() && ziffern - i < 4 && std::isdigit(static_cast<unsigned char>(text[ziffern])))
        ++ziffern;
    if (ziffern == i)
        return false;
    status = std::atoi(text.substr(i, ziffern - i).c_str());
    // The header block ends with an empty line; the body follows it.
    std::size_t ende = text.find("\r\n\r\n", i);
    std::size_t laenge = 4;
    const std::size_t endeLf = text.find("\n\n", i);
    if (endeLf != std::string::npos && (ende == std::string::npos || endeLf < ende))
    {
        ende = endeLf;
        laenge = 2;
    }
    koerperAnfang = ende == std::string::npos ? text.size() : ende + laenge;
    return true;
}

} // namespace

std::string HttpPostText(const HttpPost& anfrage)
{
    // The fields in the order of the client's field table: names in lower
    // case, sorted.
    std::map<std::string, std::string> felder;
    felder["content-length"] = std::to_string(anfrage.sKoerper.size());
    felder["content-type"] = "application/x-www-form-urlencoded";
    felder["from"] = "user@sfml-dev.org";
    felder["host"] = HostName(anfrage.sHost);
    felder["user-agent"] = "libsfml-network/2.x";
    std::string text = "POST " + anfrage.sUri + " HTTP/1.0\r\n";
    for (const auto& [name, wert] : felder)
        text += name + ": " + wert + "\r\n";
    text += "\r\n";
    text += anfrage.sKoerper;
    return text;
}

HttpAntwort SendeHttpPost(const HttpPost& anfrage)
{
    HttpAntwort antwort;
    const sf::Clock uhr;
    // A deadline that is not a positive number (NaN included) allows nothing.
    const double sekunden = anfrage.dFristSekunden > 0.0 ? std::min(anfrage.dFristSekunden, 86400.0) : 0.0;
    const sf::Time frist = sf::seconds(static_cast<float>(sekunden));
    const std::string host = HostName(anfrage.sHost);
    if (host.empty())
        return antwort;
    const sf::IpAddress adresse(host);
    // A zero time-out would make the library wait without limit.
    const sf::Time verbinden = Rest(uhr, frist);
    if (adresse == sf::IpAddress::None || verbinden == sf::Time::Zero)
        return antwort;

    sf::TcpSocket socket;
    if (socket.connect(adresse, anfrage.nPort, verbinden) != sf::Socket::Done)
        return antwort;

    // Send without blocking so that a peer that reads nothing cannot hold
    // the call past the deadline.
    socket.setBlocking(false);
    const std::string text = HttpPostText(anfrage);
    std::size_t gesendet = 0;
    while (gesendet < text.size())
    {
        std::size_t teil = 0;
        const sf::Socket::Status s = socket.send(text.data() + gesendet, text.size() - gesendet, teil);
        gesendet += teil;
        if (s == sf::Socket::Disconnected || s == sf::Socket::Error)
            return antwort;
        if (gesendet < text.size())
        {
            if (Rest(uhr, frist) == sf::Time::Zero)
                return antwort;
            sf::sleep(sf::milliseconds(1));
        }
    }

    // Receive until the server closes the connection; the header block may
    // take up to 64 KiB beyond the body limit.
    const std::size_t grenze = anfrage.nMaxKoerper + (std::size_t(1) << 16);
    std::string empfangen;
    sf::SocketSelector selektor;
    selektor.add(socket);
    char puffer[4096];
    for (;;)
    {
        const sf::Time rest = Rest(uhr, frist);
        if (rest == sf::Time::Zero || !selektor.wait(rest))
            return antwort;
        std::size_t n = 0;
        const sf::Socket::Status s = socket.receive(puffer, sizeof puffer, n);
        if (s == sf::Socket::Done || s == sf::Socket::Partial)
        {
            empfangen.append(puffer, n);
            if (empfangen.size() >= grenze)
                break;
        }
        else if (s == sf::Socket::Disconnected)
            break;
        else if (s == sf::Socket::Error)
            return antwort;
    }
    socket.disconnect();
    return ZerlegeHttpAntwort(empfangen, anfrage.nMaxKoerper);
}

HttpAntwort ZerlegeHttpAntwort(const std::string& empfangen, std::size_t nMaxKoerper)
{
    HttpAntwort antwort;
    // A connection closed without any reply is a reply that cannot be read.
    int status = 0;
    std::size_t anfang = 0;
    if (!LiesKopf(empfangen, status, anfang))
    {
        antwort.lStatus = klHttpUngueltigeAntwort;
        return antwort;
    }
    antwort.lStatus = status;
    antwort.sKoerper = empfangen.substr(anfang, nMaxKoerper);
    return antwort;
}
