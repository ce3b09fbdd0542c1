#include "foundation/CXFile.h"

#include "platform/Dateisystem.h"

#include <climits>
#include <ctime>
#include <string>
#include <vector>

CXFileException::~CXFileException() = default;

CXFile::CXFile() = default;

CXFile::~CXFile() = default;

CXString CXFile::GetFilePath() const { return sPfad; }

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

bool DateiExistiert(const CXString& pfad) { return Dateisystem::IstLesbareDatei(pfad.GetBuffer()); }

CXString DateiZeitText(const CXString& pfad, const CXString& art)
{
    CXString ergebnis;
    Dateisystem::Zeiten zeiten;
    if (!Dateisystem::GibZeiten(pfad.GetBuffer(), zeiten))
        return ergebnis;

    std::int64_t sekunden;
    if (art.EqualsNoCase("C"))
        sekunden = zeiten.llErstellt;
    else if (art.EqualsNoCase("A"))
        sekunden = zeiten.llZugriff;
    else if (art.EqualsNoCase("M"))
        sekunden = zeiten.llGeaendert;
    else
        return ergebnis;
    if (sekunden == 0)
        return ergebnis;

    std::time_t t = static_cast<std::time_t>(sekunden);
    std::tm ortszeit{};
    if (!localtime_r(&t, &ortszeit) || ortszeit.tm_year > INT_MAX - 1900)
        return ergebnis;
    ergebnis.Format("%.02d.%.02d.%.04d %.02d:%.02d:%.02d", ortszeit.tm_mday, ortszeit.tm_mon + 1,
                    ortszeit.tm_year + 1900, ortszeit.tm_hour, ortszeit.tm_min, ortszeit.tm_sec);
    return ergebnis;
}

std::list<CXString*>* VerzeichnisListe(const CXString& muster)
{
    auto* liste = new std::list<CXString*>;
    if (muster.IsEmpty())
        return liste;
    std::vector<std::string> namen;
    if (!Dateisystem::SucheMuster(muster.GetBuffer(), namen))
        return liste;
    for (const std::string& name : namen)
        liste->push_back(new CXString(name));
    return liste;
}
