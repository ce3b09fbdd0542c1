#pragma once
// File system queries on Linux: folder listing, the one-folder wildcard
// search, file status and file times. Paths are byte strings as the program
// holds them; nothing here throws.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Dateisystem
{

enum class Art
{
    Fehlt, // the path names nothing (or cannot be examined)
    Datei, // a regular file
    Ordner, // a directory
    Sonstiges // a device, pipe, socket ...
};

struct Status
{
    Art eArt = Art::Fehlt;
    std::int64_t llGroesse = 0; // bytes; 0 for anything but a regular file
};

// Status of the path, following symbolic links. False (and Art::Fehlt)
// when the path cannot be examined.
bool GibStatus(const std::string& pfad, Status& status);
bool IstDatei(const std::string& pfad);
bool IstOrdner(const std::string& pfad);

// True when the path is a regular file that can be opened for reading now.
bool IstLesbareDatei(const std::string& pfad);

// File times in seconds since 1970-01-01 00:00:00 UTC; 0 where unknown.
struct Zeiten
{
    // Creation: the earliest of the birth time (where the file system
    // records one), the last status change and the last modification, so a
    // copy that kept an older modification time shows that one.
    std::int64_t llErstellt = 0;
    std::int64_t llZugriff = 0;
    std::int64_t llGeaendert = 0;
};

// Times of a regular file, read through a read-only descriptor that is
// closed again before the call returns. False when the path is no regular
// file or cannot be opened or examined; the times then stay 0.
bool GibZeiten(const std::string& pfad, Zeiten& zeiten);

// Every entry name of the folder, "." and ".." included, in the order the
// system reports them. False (and no names) when the folder cannot be read.
bool ListeOrdner(const std::string& ordner, std::vector<std::string>& namen);

// Wildcard match of a bare name: '*' matches any run of characters (also
// none and also dots), '?' exactly one; letters A-Z compare without regard
// to case.
bool PasstMuster(const std::string& name, const std::string& muster);

// One-folder wildcard search: the pattern is a folder part up to its last
// '/' (none means the current folder) followed by a name pattern. Gives the
// bare names of the matching entries of that folder, sorted by their bytes,
// so the same folder always gives the same order. Nothing is filtered:
// sub-folders, "." and ".." are listed whenever they match. False when the
// folder cannot be read or the name pattern is empty.
bool SucheMuster(const std::string& muster, std::vector<std::string>& namen);

// Files replaced as a whole: the new content goes to a temporary file beside
// the target ("<ziel>.XXXXXX", with the permission bits of the file it
// replaces, else the usual ones under the process's umask), which takes the
// target's name only once everything is on disk.
// Opens the temporary file for writing; null (and nothing left behind) when
// it cannot be made. sTempPfad receives its path.
std::FILE* OeffneErsatzDatei(const std::string& ziel, std::string& sTempPfad);
// Flushes, syncs and closes the temporary file and, when bOk and all of that
// worked, renames it to the target; otherwise it removes the temporary file.
// True when the target now holds the new content.
bool SchliesseErsatzDatei(std::FILE* datei, const std::string& sTempPfad, const std::string& ziel, bool bOk);

// Opens a regular file for reading without blocking (a named pipe in its
// place would wait for a writer for ever); null for anything else or when it
// cannot be opened. llGroesse receives its size in bytes.
std::FILE* OeffneDateiLesend(const std::string& pfad, std::int64_t& llGroesse);

} // namespace Dateisystem
