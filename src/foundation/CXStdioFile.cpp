#include "foundation/CXStdioFile.h"

#include "foundation/CXFileException.h"
#include "platform/Dateisystem.h"

#include <fstream>
#include <string>

CXStdioFile::CXStdioFile() = default;

CXStdioFile::~CXStdioFile()
{
    Close();
    GibStroemeFrei();
}

void CXStdioFile::GibStroemeFrei()
{
    delete pEingabe;
    pEingabe = nullptr;
    delete pAusgabe;
    pAusgabe = nullptr;
}

bool CXStdioFile::Open(const CXString& pfad, const CXString& modus, CXFileException* status)
{
    // One file at a time: whatever this object still holds (an open file or
    // the stream of a failed open) is released first.
    Close();
    GibStroemeFrei();

    // Files are handled as bytes; line ends are dealt with by ReadString.
    bool ok = false;
    if (modus == "r")
    {
        lModus = 1;
        pEingabe = new std::ifstream;
        // Only regular files are read: a folder would open and then yield
        // nothing, a pipe could block the program.
        if (Dateisystem::IstDatei(pfad.GetBuffer()))
            pEingabe->open(pfad.GetBuffer(), std::ios::in | std::ios::binary);
        ok = pEingabe->is_open() && pEingabe->good();
    }
    else
    {
        lModus = 0;
        pAusgabe = new std::ofstream;
        std::ios::openmode art = std::ios::out | std::ios::binary;
        art |= (modus == "w") ? std::ios::trunc : std::ios::app;
        // Only regular files (or new ones) are written: opening a pipe for
        // writing would block until something reads from it.
        Dateisystem::Status st;
        if (!Dateisystem::GibStatus(pfad.GetBuffer(), st) || Dateisystem::IstDatei(pfad.GetBuffer()))
            pAusgabe->open(pfad.GetBuffer(), art);
        ok = pAusgabe->is_open() && pAusgabe->good();
    }

    if (ok)
        sPfad = pfad;
    if (status)
        status->lUrsache = ok ? 1 : -1;
    return ok;
}

bool CXStdioFile::ReadString(CXString& zeile)
{
    if (lModus != 1 || !pEingabe || !pEingabe->is_open() || !pEingabe->good())
        return false;

    using Traits = std::ifstream::traits_type;
    std::streambuf* puffer = pEingabe->rdbuf();
    std::string text;
    bool dateiEnde = false;
    for (;;)
    {
        Traits::int_type c = puffer->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof()))
        {
            dateiEnde = true;
            break;
        }
        if (c == '\n')
            break;
        if (c == '\r' && puffer->sgetc() == '\n')
        {
            puffer->sbumpc();
            break;
        }
        // Characters beyond the longest line are skipped up to the line
        // feed, so an over-long line costs only its own tail.
        if (text.size() < static_cast<std::size_t>(kMaxZeile))
            text.push_back(Traits::to_char_type(c));
    }
    if (dateiEnde)
        pEingabe->setstate(std::ios::eofbit);

    std::size_t null = text.find('\0');
    if (null != std::string::npos)
        text.resize(null);
    zeile = CXString(text);
    return !(text.empty() && dateiEnde);
}

void CXStdioFile::WriteString(const CXString& text)
{
    if (lModus != 0 || !pAusgabe || !pAusgabe->is_open() || !pAusgabe->good())
        return;
    pAusgabe->write(text.GetBuffer(), text.GetLength());
}

void CXStdioFile::Close()
{
    if (lModus == 1 && pEingabe)
    {
        sPfad.Empty();
        pEingabe->close();
        delete pEingabe;
        pEingabe = nullptr;
    }
    else if (lModus == 0 && pAusgabe)
    {
        sPfad.Empty();
        pAusgabe->close();
        delete pAusgabe;
        pAusgabe = nullptr;
    }
}
