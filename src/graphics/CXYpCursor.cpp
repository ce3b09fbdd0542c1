#include "graphics/CXYpCursor.h"

#include <string>

namespace
{
struct EigenerCursor
{
    const char* szName;
    const char* szDatei;
};

const EigenerCursor gEigene[] = {
    {"DOPPELKLICK", "doppelkl.cur"},
    {"FANG", "fang.cur"},
    {"GEDRUCKT", "gedruckt.cur"},
    {"HAMMER", "hammer.cur"},
    {"HSCHIEBER", "hschieber.cur"},
    {"KLICK", "klick.cur"},
    {"KOORDINATEN", "koordinaten.cur"},
    {"NULL_CURSOR", "null_cursor.cur"},
    {"PFEIL", "pfeil.cur"},
    {"SCHIEBER", "schieber.cur"},
    {"VSCHIEBER", "vschieber.cur"},
};

// Folder tried when the working folder does not hold a cursor file.
const char* const kszZweiterOrdner = "./Cursor/";

bool IstEigene(const int& art) { return art >= CXYpCursor::klErsteEigene && art <= CXYpCursor::klLetzteEigene; }
} // namespace

CXYpCursor::CXYpCursor(sf::Window* fenster) : CXCursor(fenster) {}

// Loaded cursors belong to the platform layer for the rest of the program
// (the window may still show one), so the handles are only forgotten here.
CXYpCursor::~CXYpCursor()
{
    for (ZeigerHandle& h : ahEigene)
        h = nullptr;
}

const char* CXYpCursor::DateiName(const int& art)
{
    return IstEigene(art) ? gEigene[art - klErsteEigene].szDatei : nullptr;
}

CXString CXYpCursor::ArtName(const int& art)
{
    if (IstEigene(art))
        return gEigene[art - klErsteEigene].szName;
    return CXCursor::ArtName(art);
}

void CXYpCursor::LadeSystemCursor(const int& art)
{
    if (!IstEigene(art))
    {
        CXCursor::LadeSystemCursor(art);
        StupseMaus();
        return;
    }
    ZeigerHandle& h = ahEigene[art - klErsteEigene];
    if (!h)
    {
        const std::string datei = DateiName(art);
        h = LadeZeigerDatei(datei);
        if (!h)
            h = LadeZeigerDatei(kszZweiterOrdner + datei);
    }
    if (h)
    {
        hCursor = h;
        SetzeFensterCursor();
    }
    StupseMaus();
}
