#pragma once
// Files for tests: write and read whole files as bytes, and make a socket
// file (a path that exists but can never be opened as a file, whoever the
// caller is).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

inline void SchreibeDatei(const std::string& pfad, const std::string& bytes)
{
    std::ofstream f(pfad, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The whole file; empty when it cannot be read.
inline std::string DateiInhalt(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void MacheSocketDatei(const std::string& pfad)
{
    sockaddr_un adr{};
    ASSERT_LT(pfad.size(), sizeof(adr.sun_path));
    adr.sun_family = AF_UNIX;
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    pfad.copy(adr.sun_path, pfad.size());
    const int ergebnis = ::bind(s, reinterpret_cast<sockaddr*>(&adr), sizeof(adr));
    ::close(s);
    ASSERT_EQ(ergebnis, 0);
}

// Runs the body as an unprivileged user when the tests run as root (as CI
// does), since root reads and writes files whatever their permission bits say.
template <class F>
void OhneVorrechte(F&& rumpf)
{
    const bool warRoot = ::geteuid() == 0;
    if (warRoot)
    {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    rumpf();
    if (warRoot)
    {
        ASSERT_EQ(::seteuid(0), 0);
    }
}
