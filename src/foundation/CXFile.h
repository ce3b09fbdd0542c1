#pragma once
// Text files read line by line or written as text, and three questions about
// the file system: does a file exist, what are its times, which names match
// a wildcard pattern.

#include "foundation/CXString.h"

#include <cstdint>
#include <fstream>
#include <list>

// Status record filled by CXStdioFile::Open; never thrown.
class CXFileException
{
public:
    CXFileException() = default;
    virtual ~CXFileException();

    // 0 after construction, 1 after a successful Open, -1 after a failed one.
    std::int32_t lUrsache = 0;
};

// Holds the path of the open file.
class CXFile
{
public:
    CXFile();
    CXFile(const CXFile&) = delete;
    CXFile& operator=(const CXFile&) = delete;
    virtual ~CXFile();

    // The path of the open file; empty while no file is open.
    virtual CXString GetFilePath() const;

    CXString sPfad;
};

// One text file at a time, either read line by line (mode "r") or written
// (mode "w" empties the file first, any other mode appends).
class CXStdioFile : public CXFile
{
public:
    // Longest line ReadString delivers; the rest of a longer line is skipped.
    static constexpr int kMaxZeile = 2599;

    CXStdioFile();
    ~CXStdioFile() override;

    // Opens the path; any file open before is closed first. Reading needs a
    // regular file. Fills the status record, when given, with 1 or -1.
    bool Open(const CXString& pfad, const CXString& modus, CXFileException* status);
    // Reads the next line into zeile, without its line feed and without a
    // carriage return right before it. False at the end of the file (zeile
    // then empty), or without changing zeile when nothing can be read.
    bool ReadString(CXString& zeile);
    // Writes the bytes of the text unchanged; no line end is added.
    void WriteString(const CXString& text);
    // Closes the open stream and clears the path; nothing when none is open.
    void Close();

    std::ifstream* pEingabe = nullptr;
    std::ofstream* pAusgabe = nullptr;
    std::int32_t lModus = 1; // 1 read, 0 write or append

private:
    void GibStroemeFrei();
};

// True when the path is a regular file that can be opened for reading.
bool DateiExistiert(const CXString& pfad);

// The creation ("C"), last access ("A") or last modification ("M") time of
// a regular file as local "dd.mm.yyyy hh:mm:ss"; the kind letter in either
// case. Empty for any other kind, a file that cannot be opened or examined,
// or a time of 0.
CXString DateiZeitText(const CXString& pfad, const CXString& art);

// The bare names matching a pattern of a folder, '/' and a wildcard name
// ("./Save/*.yp3"), letters compared without regard to case, sorted by
// their bytes. Never null; empty for an empty pattern, an unreadable folder
// or no match. The caller owns the list and every string in it.
std::list<CXString*>* VerzeichnisListe(const CXString& muster);
