/*
 * Wraps POSIX and Linux calls for file queries and whole-file replacement. Status queries use stat
 * and follow links. Readability, time and read-open calls first open a non-blocking read-only
 * descriptor and check that it is a regular file, so a pipe or device never stalls the caller. The
 * wildcard search lists one folder through ListeOrdner, filters the names with PasstMuster and
 * sorts them. Replacement is a pair of calls: OeffneErsatzDatei makes the temporary file, the
 * caller writes to it, and SchliesseErsatzDatei then either renames it over the target or removes
 * it.
 */
#include "platform/Dateisystem.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Dateisystem
{

namespace
{

Art ArtAusModus(mode_t modus)
{
    if (S_ISREG(modus))
        return Art::Datei;
    if (S_ISDIR(modus))
        return Art::Ordner;
    return Art::Sonstiges;
}

// Opens a path read-only without ever blocking (a pipe without a writer
// would otherwise hang the program) and without leaking the descriptor into
// child processes. -1 when it cannot be opened.
int OeffneLesend(const std::string& pfad)
{
    int fd;
    do
    {
        // Only EINTR is retried; any other error returns -1 with errno left set by open.
        fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void Schliesse(int fd)
{
    // A close interrupted by a signal has released the descriptor on Linux
    // already; retrying could close someone else's.
    ::close(fd);
}

bool IstRegulaer(int fd)
{
    struct stat st;
    // fstat examines the object that was actually opened, not whatever the path names by now.
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// The earlier of two times, where 0 means unknown.
std::int64_t Frueher(std::int64_t a, std::int64_t b)
{
    // For example, Frueher(0, 500) is 500 and Frueher(300, 500) is 300.
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    return a < b ? a : b;
}

unsigned char Klein(unsigned char c)
{
    // Only ASCII A-Z are folded; bytes above 127 compare unchanged.
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

} // namespace

bool GibStatus(const std::string& pfad, Status& status)
{
    // The reset comes first, so a failure leaves Art::Fehlt and size 0.
    status = Status{};
    struct stat st;
    if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0)
        return false;
    status.eArt = ArtAusModus(st.st_mode);
    if (status.eArt == Art::Datei)
        status.llGroesse = static_cast<std::int64_t>(st.st_size);
    return true;
}

bool IstDatei(const std::string& pfad)
{
    Status s;
    return GibStatus(pfad, s) && s.eArt == Art::Datei;
}

bool IstOrdner(const std::string& pfad)
{
    Status s;
    return GibStatus(pfad, s) && s.eArt == Art::Ordner;
}

bool IstLesbareDatei(const std::string& pfad)
{
    if (pfad.empty())
        return false;
    int fd = OeffneLesend(pfad);
    if (fd < 0)
        return false;
    // Opening read-only also succeeds on a directory; this check turns that case into false.
    bool ok = IstRegulaer(fd);
    Schliesse(fd);
    return ok;
}

bool GibZeiten(const std::string& pfad, Zeiten& zeiten)
{
    zeiten = Zeiten{};
    if (pfad.empty())
        return false;
    int fd = OeffneLesend(pfad);
    if (fd < 0)
        return false;

    bool ok = false;
    struct statx stx
    {
    };
    // With an empty path and AT_EMPTY_PATH, statx examines the open descriptor itself. The birth
    // time is requested, but it is used only if stx_mask reports it.
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &stx) == 0)
    {
        if (S_ISREG(stx.stx_mode))
        {
            zeiten.llZugriff = stx.stx_atime.tv_sec;
            zeiten.llGeaendert = stx.stx_mtime.tv_sec;
            // For example, ctime 2000, mtime 1000 and btime 1500 give a creation time of 1000.
            std::int64_t erstellt = Frueher(stx.stx_ctime.tv_sec, stx.stx_mtime.tv_sec);
            if (stx.stx_mask & STATX_BTIME)
                erstellt = Frueher(erstellt, stx.stx_btime.tv_sec);
            zeiten.llErstellt = erstellt;
            ok = true;
        }
    }
    else
    {
        // Kernels without statx: the plain status record has no birth time.
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        {
            zeiten.llZugriff = st.st_atim.tv_sec;
            zeiten.llGeaendert = st.st_mtim.tv_sec;
            zeiten.llErstellt = Frueher(st.st_ctim.tv_sec, st.st_mtim.tv_sec);
            ok = true;
        }
    }
    Schliesse(fd);
    return ok;
}

bool ListeOrdner(const std::string& ordner, std::vector<std::string>& namen)
{
    namen.clear();
    if (ordner.empty())
        return false;
    DIR* d = ::opendir(ordner.c_str());
    if (!d)
        return false;
    // readdir returns null both at the end and on an error, so only a cleared errno tells the two
    // apart.
    errno = 0;
    while (struct dirent* e = ::readdir(d))
        namen.emplace_back(e->d_name);
    bool ok = errno == 0;
    ::closedir(d);
    // On an error the partial list is dropped, so callers never see half a folder.
    if (!ok)
        namen.clear();
    return ok;
}

bool PasstMuster(const std::string& name, const std::string& muster)
{
    // Greedy match that backs up to the last star on a mismatch: linear in
    // practice, never exponential.
    std::size_t n = 0, m = 0;
    std::size_t sternM = std::string::npos, sternN = 0;
    // For example, name "abc.txt" against "*.t?t": the star is saved at m = 0. Each mismatch of
    // '.' moves sternN one step further, until n = 3 lines the dot up, and then "t?t" matches
    // "txt".
    while (n < name.size())
    {
        if (m < muster.size() && muster[m] == '*')
        {
            sternM = m++;
            sternN = n;
        }
        else if (m < muster.size() && (muster[m] == '?' || Klein(static_cast<unsigned char>(muster[m])) ==
                                                               Klein(static_cast<unsigned char>(name[n]))))
        {
            ++m;
            ++n;
        }
        else if (sternM != std::string::npos)
        {
            m = sternM + 1;
            // Each backtrack hands one more name character to the last star and retries the rest
            // of the pattern from just after it.
            n = ++sternN;
        }
        else
        {
            return false;
        }
    }
    // Trailing stars match the empty remainder, so "abc" matches "abc**".
    while (m < muster.size() && muster[m] == '*')
        ++m;
    return m == muster.size();
}

bool SucheMuster(const std::string& muster, std::vector<std::string>& namen)
{
    namen.clear();
    std::string ordner = ".";
    std::string namensMuster = muster;
    std::size_t schnitt = muster.rfind('/');
    if (schnitt != std::string::npos)
    {
        // "/x*" searches "/", while "dir/" leaves an empty name pattern and returns false.
        ordner = schnitt == 0 ? std::string("/") : muster.substr(0, schnitt);
        namensMuster = muster.substr(schnitt + 1);
    }
    if (namensMuster.empty())
        return false;

    std::vector<std::string> alle;
    if (!ListeOrdner(ordner, alle))
        return false;
    for (auto& name : alle)
        if (PasstMuster(name, namensMuster))
            namen.push_back(std::move(name));
    // Sorting makes the result independent of the order readdir reports.
    std::sort(namen.begin(), namen.end());
    return true;
}

namespace
{
// Permission bits for a new file: those of the file it replaces, or the
// usual ones for a new file under the process's umask.
mode_t ZielRechte(const std::string& pfad)
{
    struct stat st;
    // The mask 07777 keeps the setuid, setgid and sticky bits along with the permissions.
    if (::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    // umask can be read only by setting it, so it is restored at once; between the two calls the
    // process mask is 0.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}
} // namespace

std::FILE* OeffneErsatzDatei(const std::string& ziel, std::string& sTempPfad)
{
    sTempPfad.clear();
    std::string muster = ziel + ".XXXXXX";
    // mkstemp overwrites the six X in place, so muster then holds the real path. The file is
    // created with mode 0600, and fchmod then sets the wanted bits.
    const int fd = ::mkstemp(muster.data());
    if (fd < 0)
        return nullptr;
    ::fchmod(fd, ZielRechte(ziel));
    std::FILE* datei = ::fdopen(fd, "wb");
    if (datei == nullptr)
    {
        // fdopen failed, so no FILE owns the descriptor and it must be closed directly.
        Schliesse(fd);
        ::unlink(muster.c_str());
        return nullptr;
    }
    sTempPfad = muster;
    return datei;
}

bool SchliesseErsatzDatei(std::FILE* datei, const std::string& sTempPfad, const std::string& ziel, bool bOk)
{
    if (datei == nullptr)
        return false;
    // A failing step clears bOk, but the later steps still run, so the FILE is always closed.
    if (std::fflush(datei) != 0)
        bOk = false;
    // The data must be on disk before the new file takes the old one's name.
    if (bOk && ::fsync(::fileno(datei)) != 0 && errno != EINVAL)
        bOk = false;
    if (std::fclose(datei) != 0)
        bOk = false;
    // The temporary file lies in the target's folder, so rename replaces the target in one step.
    if (bOk && ::rename(sTempPfad.c_str(), ziel.c_str()) != 0)
        bOk = false;
    // After any failure the temporary file is removed and the target keeps its old content.
    if (!bOk)
        ::unlink(sTempPfad.c_str());
    return bOk;
}

std::FILE* OeffneDateiLesend(const std::string& pfad, std::int64_t& llGroesse)
{
    llGroesse = 0;
    const int fd = OeffneLesend(pfad);
    struct stat st;
    // This is the same open-and-check as IstLesbareDatei, but the descriptor is kept and handed to
    // fdopen.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        if (fd >= 0)
            Schliesse(fd);
        return nullptr;
    }
    std::FILE* datei = ::fdopen(fd, "rb");
    if (datei == nullptr)
    {
        Schliesse(fd);
        return nullptr;
    }
    // The size comes from the same fstat, so it belongs to the file actually opened.
    llGroesse = static_cast<std::int64_t>(st.st_size);
    return datei;
}

} // namespace Dateisystem
