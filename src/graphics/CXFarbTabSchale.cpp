#include "graphics/CXFarbTabSchale.h"

#include <cmath>

namespace
{
// Value in percent, clamped to 0..100 (not a number counts as 100); the
// result is (100 - v) / 100.
double Bruch(double wert, bool bruchteil)
{
    double v = wert;
    if (std::isnan(v))
        v = 100.0;
    if (bruchteil)
    {
        v = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
        v *= 100.0;
    }
    v = v < 0.0 ? 0.0 : (v > 100.0 ? 100.0 : v);
    return (100.0 - v) / 100.0;
}
} // namespace

CXFarbTabSchale::CXFarbTabSchale(int anzahl, const std::uint8_t* indizes, const CXPalettenEintrag* palette)
    : lAnzahl(anzahl), lGrenze(anzahl - 1)
{
    tabEintraege = new CXPalettenEintrag[static_cast<std::size_t>(anzahl)];
    // A closing index 0 (the cyan-red mix, the grey ring) is no palette copy:
    // that entry keeps the black it was made with, in both palettes.
    for (int i = 0; i < anzahl; ++i)
    {
        tabEintraege[i] = CXPalettenEintrag{0, 0, 0, 0, 255};
        if (!(i == anzahl - 1 && indizes[i] == 0))
            tabEintraege[i] = palette[indizes[i]];
    }
}

CXFarbTabSchale::~CXFarbTabSchale() { delete[] tabEintraege; }

std::uint8_t CXFarbTabSchale::FarbeBeiProzent(const double& wert, const bool& bruchteil)
{
    const double b = Bruch(wert, bruchteil);
    const int pos = static_cast<int>(b * lAnzahl);
    lPosition = lLetztePosition = pos;
    return tabEintraege[pos < lGrenze ? pos : lGrenze].bIndex;
}

void CXFarbTabSchale::FarbPaarBeiProzent(const double& wert, const bool& bruchteil, std::uint8_t& erste,
                                         std::uint8_t& zweite)
{
    const double b = Bruch(wert, bruchteil);
    const int haelfte = lAnzahl / 2;
    const int pos = static_cast<int>(haelfte * b);
    lPosition = lLetztePosition = pos;
    const int letzte = lAnzahl - 1;
    erste = tabEintraege[pos < letzte ? pos : letzte].bIndex;
    zweite = tabEintraege[haelfte + pos < letzte ? haelfte + pos : letzte].bIndex;
}
