#pragma once
// Text files read line by line or written as text.

#include "foundation/CXFile.h"
#include "foundation/CXFileException.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <fstream>

class CXFileException;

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
