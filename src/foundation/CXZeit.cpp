/*
 * Millisecond clock with an optional log file. The constructor picks the time base once: the
 * high-resolution counter times 1000 over its frequency, or whole milliseconds when no positive
 * frequency is reported. A source set with SetzeZeitQuelle overrides both. Construction and
 * Neustart set dStart, from which Vergangen measures; Schreibe archives the log path, and Lies
 * reopens it.
 */
#include "foundation/CXZeit.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXFile.h"
#include "foundation/CXStdioFile.h"
#include "platform/Zeitgeber.h"

#include <cmath>
#include <limits>

std::int32_t glBilderProSekunde = 0;

CXZeit::CXZeit()
{
    sKlassenName = "CXZeit";
    llFrequenz = ZaehlerFrequenz();
    if (llFrequenz <= 0)
    {
        llFrequenz = 0;
        bHochAufgeloest = 0;
        dMsProZaehler = 1.0;
    }
    else
    {
        bHochAufgeloest = 1;
        // E.g. a frequency of 10,000,000 gives 0.0001 ms per count.
        dMsProZaehler = 1000.0 / static_cast<double>(llFrequenz);
    }
    dStart = dJetzt = GibZeit();
}

CXZeit::~CXZeit()
{
    if (pProtokoll)
    {
        pProtokoll->Close();
        delete pProtokoll;
        pProtokoll = nullptr;
    }
}

double CXZeit::GibZeit()
{
    if (fnZeitQuelle)
        return fnZeitQuelle();
    if (bHochAufgeloest == 1)
        return static_cast<double>(ZaehlerStand()) * dMsProZaehler;
    return static_cast<double>(ZeitMsGanz());
}

void CXZeit::SetzeZeitQuelle(std::function<double()> quelle) { fnZeitQuelle = std::move(quelle); }

void CXZeit::Neustart() { dStart = dJetzt = GibZeit(); }

double CXZeit::Vergangen()
{
    // A start of zero or less, or NaN, gives 0; a clock that goes back also gives 0, never a
    // negative span.
    if (!(dStart > 0.0))
        return 0.0;
    dJetzt = GibZeit();
    return std::max(0.0, dJetzt - dStart);
}

bool CXZeit::OeffneProtokoll(const CXString& ordner, const CXString& pfad)
{
    if (pProtokoll || pfad.IsEmpty())
        return false;
    CXString name = pfad;
    // The folder goes in front only when the path does not already contain it anywhere.
    if (!ordner.IsEmpty() && pfad.Find(ordner) < 0)
        name.Format("%s/%s", ordner.GetBuffer(), pfad.GetBuffer());
    CXStdioFile* datei = new CXStdioFile();
    if (!datei->Open(name, "w", nullptr))
    {
        delete datei;
        return false;
    }
    pProtokoll = datei;
    return true;
}

void CXZeit::Schreibe(CXBinOStream& ar)
{
    const CXString pfad = pProtokoll ? pProtokoll->GetFilePath() : CXString();
    ar.PutString(pfad.Std());
    ar.PutInt(lReserve);
}

void CXZeit::Lies(CXBinOStream& ar)
{
    std::string pfad;
    std::int32_t reserve = 0;
    ar.GetString(pfad);
    ar.GetInt(reserve);
    lReserve = reserve;
    if (!pfad.empty())
    {
        OeffneProtokoll(CXString(), CXString(pfad));
        // lReserve is zeroed whenever a path was read, whether the log opened or not.
        lReserve = 0;
    }
}
