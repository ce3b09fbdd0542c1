#pragma once
// Files for tests: write and read whole files as bytes, make a socket file (a
// path that exists but can never be opened as a file, whoever the caller is)
// and a folder with one path of each kind.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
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

// One path of each kind in the folder: the file "datei" with the given bytes,
// the empty file "leer", the folder "ordner", the socket "sock", the link
// "verweis" to "datei" and the link "toter-verweis" to the missing "fehlt".
inline void MacheDateiArten(const std::string& ordner, const std::string& dateiBytes)
{
    SchreibeDatei(ordner + "/datei", dateiBytes);
    SchreibeDatei(ordner + "/leer", "");
    ASSERT_EQ(::mkdir((ordner + "/ordner").c_str(), 0755), 0);
    ASSERT_NO_FATAL_FAILURE(MacheSocketDatei(ordner + "/sock"));
    ASSERT_EQ(::symlink("datei", (ordner + "/verweis").c_str()), 0);
    ASSERT_EQ(::symlink("fehlt", (ordner + "/toter-verweis").c_str()), 0);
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
