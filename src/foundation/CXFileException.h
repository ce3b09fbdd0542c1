#pragma once
// Status record of opening a text file.

#include <cstdint>

// Status record filled by CXStdioFile::Open; never thrown.
class CXFileException
{
public:
    CXFileException() = default;
    virtual ~CXFileException();

    // 0 after construction, 1 after a successful Open, -1 after a failed one.
    std::int32_t lUrsache = 0;
};
