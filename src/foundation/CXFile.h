#pragma once
// File base holding the path of the open file, and three questions about the
// file system: does a file exist, what are its times, which names match a
// wildcard pattern.

#include "foundation/CXString.h"

#include <cstdint>
#include <fstream>
#include <list>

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
