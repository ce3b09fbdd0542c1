#pragma once
// One HTTP/1.0 POST exchange with a deadline over connect, send and receive.
// The request carries the same bytes that SFML's HTTP client sends for a
// POST (lower-case header names in name order, form content type), but a
// server that accepts and never answers cannot hold the caller longer than
// the deadline.

#include <cstddef>
#include <string>

// Status numbers besides the server's own: a reply that cannot be read, and
// a server that cannot be reached or does not answer in time.
constexpr int klHttpUngueltigeAntwort = 1000;
constexpr int klHttpVerbindungFehlgeschlagen = 1001;

struct HttpAntwort
{
    int lStatus = klHttpVerbindungFehlgeschlagen;
    // The body after the header block; at most the body limit of the request.
    std::string sKoerper;
};

struct HttpPost
{
    std::string sHost; // name or address, without scheme
    unsigned short nPort = 80;
    std::string sUri; // "/" and the path
    std::string sKoerper; // sent as application/x-www-form-urlencoded
    double dFristSekunden = 10.0; // for the whole exchange
    std::size_t nMaxKoerper = std::size_t(1) << 20;
};

// The request bytes as they go over the wire.
std::string HttpPostText(const HttpPost& anfrage);

// Cuts a whole reply as received into its status and body (at most
// nMaxKoerper bytes). Status 1001 for an empty reply (the connection closed
// without one), 1000 when it does not begin with a status line.
HttpAntwort ZerlegeHttpAntwort(const std::string& empfangen, std::size_t nMaxKoerper);

// Sends the request and reads the reply until the server closes the
// connection. Status 1001 when the host cannot be resolved or reached, or
// the deadline runs out; 1000 when the reply does not begin with a status
// line. A longer body is cut to the limit.
HttpAntwort SendeHttpPost(const HttpPost& anfrage);
