/*
 * Holds the path accessor and three free helpers over the platform file-system layer: an existence
 * check, a formatted time stamp chosen by kind letter, and a pattern search copied into a heap
 * list of heap strings.
 */
#include "foundation/CXFile.h"

#include "platform/Dateisystem.h"

#include <climits>
#include <ctime>
#include <string>
#include <vector>

CXFile::CXFile() = default;

CXFile::~CXFile() = default;

CXString CXFile::GetFilePath() const { return sPfad; }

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
    // A stored time of 0 counts as unknown and gives the empty text.
    if (sekunden == 0)
        return ergebnis;

    std::time_t t = static_cast<std::time_t>(sekunden);
    std::tm ortszeit{};
    // A failed conversion, or a year whose + 1900 would overflow int, gives the empty text.
    if (!localtime_r(&t, &ortszeit) || ortszeit.tm_year > INT_MAX - 1900)
        return ergebnis;
    // tm_mon counts from 0 and tm_year from 1900, so tm_mon 2 prints as "03"; the precision pads
    // the fields with zeros.
    ergebnis.Format("%.02d.%.02d.%.04d %.02d:%.02d:%.02d", ortszeit.tm_mday, ortszeit.tm_mon + 1,
                    ortszeit.tm_year + 1900, ortszeit.tm_hour, ortszeit.tm_min, ortszeit.tm_sec);
    return ergebnis;
}

std::list<CXString*>* VerzeichnisListe(const CXString& muster)
{
    // The list is made before any check, so every return hands the caller a list to free.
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
