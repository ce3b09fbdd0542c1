/*
 * Writes archive bytes into a replacement file opened beside the target. Close passes the success
 * state to the file-system layer, which replaces the target only when no error was recorded.
 */
#include "foundation/CXArchiveS.h"

#include "platform/Dateisystem.h"

#include <cstdio>

CXArchiveS::CXArchiveS(const std::string& path) : sPfad(path)
{
    pDatei = Dateisystem::OeffneErsatzDatei(sPfad, sTempPfad);
    if (pDatei == nullptr)
        bFehler = true;
}

CXArchiveS::~CXArchiveS()
{
    if (pDatei != nullptr)
        Close();
}

void CXArchiveS::Transfer(void* data, std::int64_t count)
{
    // Bad arguments fail the stream, and once it has failed every later write is skipped.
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
    // The pointer is cleared first, so a second Close or the destructor does nothing.
    std::FILE* datei = pDatei;
    pDatei = nullptr;
    if (!Dateisystem::SchliesseErsatzDatei(datei, sTempPfad, sPfad, !bFehler))
        bFehler = true;
}

bool CXArchiveS::Failed() { return bFehler; }

void CXArchiveS::SetFailed() { bFehler = true; }
