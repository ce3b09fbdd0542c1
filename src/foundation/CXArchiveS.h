#pragma once
// Archive stream writing a file, replaced safely on Close.

#include "foundation/CXBinOStream.h"

#include <cstdint>
#include <cstdio>
#include <string>

// Writing stream on a file. The bytes go to a temporary file beside the
// target; Close (or the destructor of a stream still open) flushes, syncs and
// closes it and renames it over the target. Any failure on the way removes the
// temporary file and leaves an existing target untouched; Failed reports it.
class CXArchiveS : public CXBinOStream
{
public:
    explicit CXArchiveS(const std::string& path);
    ~CXArchiveS() override;

    void Transfer(void* data, std::int64_t count) override;
    bool IsOpen() override;
    void Close() override;
    bool Failed() override;
    void SetFailed() override;

private:
    std::string sPfad;
    std::string sTempPfad;
    std::FILE* pDatei = nullptr;
    bool bFehler = false;
};
