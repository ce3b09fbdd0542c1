#include "foundation/CXArchiveS.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Permission bits for a new archive: those of the file it replaces, or the
// usual ones for a new file under the process's umask.
mode_t ZielRechte(const std::string& pfad)
{
    struct stat st;
    if (::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}
} // namespace

CXArchiveS::CXArchiveS(const std::string& path) : sPfad(path)
{
    std::string muster = path + ".XXXXXX";
    const int fd = ::mkstemp(muster.data());
    if (fd < 0)
    {
        bFehler = true;
        return;
    }
    sTempPfad = muster;
    ::fchmod(fd, ZielRechte(sPfad));
    pDatei = ::fdopen(fd, "wb");
    if (pDatei == nullptr)
    {
        ::close(fd);
        ::unlink(sTempPfad.c_str());
        bFehler = true;
    }
}

CXArchiveS::~CXArchiveS()
{
    if (pDatei != nullptr)
        Close();
}

void CXArchiveS::Transfer(void* data, std::int64_t count)
{
    if (count < 0 || (count > 0 && data == nullptr))
    {
        bFehler = true;
        return;
    }
    if (pDatei == nullptr || bFehler || count == 0)
        return;
    const std::size_t n = static_cast<std::size_t>(count);
    if (std::fwrite(data, 1, n, pDatei) != n)
        bFehler = true;
}

bool CXArchiveS::IsOpen() { return pDatei != nullptr; }

void CXArchiveS::Close()
{
    if (pDatei == nullptr)
        return;
    bool ok = !bFehler;
    if (std::fflush(pDatei) != 0)
        ok = false;
    // The data must be on disk before the new file takes the old one's name.
    if (ok && ::fsync(::fileno(pDatei)) != 0 && errno != EINVAL)
        ok = false;
    if (std::fclose(pDatei) != 0)
        ok = false;
    pDatei = nullptr;
    if (ok && ::rename(sTempPfad.c_str(), sPfad.c_str()) != 0)
        ok = false;
    if (!ok)
    {
        ::unlink(sTempPfad.c_str());
        bFehler = true;
    }
}

bool CXArchiveS::Failed() { return bFehler; }

void CXArchiveS::SetFailed() { bFehler = true; }
