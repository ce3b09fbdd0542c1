/*
 * Turns point vectors into vertex pairs that the batch draws as separate lines, either solid or
 * dashed. GibStrichelMuster maps a style to alternating dash and gap lengths from fixed tables.
 * FuegeStricheHinzu, which the poly-line batch also calls, lays whole pattern periods centred
 * along one segment. Both adders honour bBesitzt even when they append nothing.
 */
#include "graphics/CXDrawSfmlLines.h"

#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"

#include <cmath>

namespace
{
// Dash and gap lengths alternating, per style.
const int kMuster1[] = {1, 3};
const int kMuster2[] = {2, 3};
const int kMuster3[] = {3, 7};
const int kMuster4[] = {4, 6};
const int kMuster5[] = {5, 11};
const int kMuster6[] = {8, 2, 3, 2};
const int kMuster8[] = {8, 12};
const int kMuster16[] = {16, 22};
const int kMuster32[] = {32, 40};

// Texture coordinates are zero; these vertices are drawn without a texture.
sf::Vertex Ecke(double x, double y, const sf::Color& farbe)
{
    return sf::Vertex(sf::Vector2f(static_cast<float>(x), static_cast<float>(y)), farbe, sf::Vector2f(0.f, 0.f));
}

// Frees the points and then the vector itself.
void LoeschePunkte(std::vector<CXPkt*>* pPunkte)
{
    for (CXPkt* p : *pPunkte)
        delete p;
    delete pPunkte;
}
}

bool CXDrawSfmlLines::GibStrichelMuster(const int& stil, const int*& pMuster, int& lAnzahl, int& lPeriode,
                                        int& lLetzteLuecke)
{
    pMuster = nullptr;
    lAnzahl = lPeriode = lLetzteLuecke = 0;
    switch (static_cast<signed char>(stil))
    {
    case 1:
        pMuster = kMuster1;
        lAnzahl = 2;
        break;
    case 2:
        pMuster = kMuster2;
        lAnzahl = 2;
        break;
    case 3:
        pMuster = kMuster3;
        lAnzahl = 2;
        break;
    case 4:
        pMuster = kMuster4;
        lAnzahl = 2;
        break;
    case 5:
        pMuster = kMuster5;
        lAnzahl = 2;
        break;
    case 6:
        pMuster = kMuster6;
        lAnzahl = 4;
        break;
    case 8:
        pMuster = kMuster8;
        lAnzahl = 2;
        break;
    case 16:
        pMuster = kMuster16;
        lAnzahl = 2;
        break;
    case 32:
        pMuster = kMuster32;
        lAnzahl = 2;
        break;
    default: return false;
    }
    // The period is the sum of all entries and the trailing gap is the last one; e.g. style 6
    // gives 8+2+3+2 = 15 with trailing gap 2, and style 1 gives 4 and 3.
    for (int i = 0; i < lAnzahl; ++i)
        lPeriode += pMuster[i];
    lLetzteLuecke = pMuster[lAnzahl - 1];
    return true;
}

bool CXDrawSfmlLines::FuegeLinienHinzu(const sf::Color& farbe, std::vector<CXPkt*>* pPunkte, const bool& bBesitzt)
{
    if (!pPunkte)
        return false;
    bool bHinzu = false;
    for (CXPkt* p : *pPunkte)
    {
        if (!p)
            continue;
        // The half-pixel offset puts vertices on pixel centres.
        aEcken.push_back(Ecke(p->dX + 0.5, p->dY + 0.5, farbe));
        bHinzu = true;
    }
    // Ownership is honoured even when every point was null and nothing was appended.
    if (bBesitzt)
        LoeschePunkte(pPunkte);
    return bHinzu;
}

bool CXDrawSfmlLines::FuegeGestrichelteLinieHinzu(const sf::Color& farbe, const int& stil, std::vector<CXPkt*>* pPunkte,
                                                  const bool& bBesitzt)
{
    if (!pPunkte)
        return false;
    if (static_cast<signed char>(stil) == 0)
        return FuegeLinienHinzu(farbe, pPunkte, bBesitzt);

    bool bHinzu = false;
    const int* pMuster = nullptr;
    int lAnzahl = 0, lPeriode = 0, lLuecke = 0;
    if (GibStrichelMuster(stil, pMuster, lAnzahl, lPeriode, lLuecke))
    {
        // Each segment joins neighbours; a null point drops both segments that touch it.
        for (std::size_t k = 0; k + 1 < pPunkte->size(); ++k)
        {
            const CXPkt* pA = (*pPunkte)[k];
            const CXPkt* pB = (*pPunkte)[k + 1];
            if (!pA || !pB)
                continue;
            bHinzu |= FuegeStricheHinzu(aEcken, CXPunkt(*pA), CXPunkt(*pB), farbe, pMuster, lAnzahl, lPeriode, lLuecke,
                                        false);
        }
    }
    // An unknown style appends nothing, but owned points are still freed.
    if (bBesitzt)
        LoeschePunkte(pPunkte);
    return bHinzu;
}

bool CXDrawSfmlLines::FuegeStricheHinzu(std::vector<sf::Vertex>& aZiel, const CXPunkt& von, const CXPunkt& bis,
                                        const sf::Color& farbe, const int* pMuster, const int& lAnzahl,
                                        const int& lPeriode, const int& lLetzteLuecke, const bool& bLueckeZaehlt)
{
    CXPunkt start(von);
    const double L = start.Abstand(bis);
    const double a = start.RichtungZu(bis);
    // Whole periods that fit; e.g. length 20 in style 3 (period 10, trailing gap 7) gives t =
    // floor(20/10) = 2, and with bLueckeZaehlt floor(27/10) = 2 as well.
    double t = std::floor((bLueckeZaehlt ? L + lLetzteLuecke : L) / lPeriode);
    // Below one, including a length that is not a number, one period is still drawn.
    if (!(t >= 1.0))
        t = 1.0;
    if (t > 1.0e6)
        return false;
    // The dashes span t·period minus the trailing gap, and o splits the rest evenly. In the
    // example, o = (7 + 20 − 20)/2 = 3.5, so the dashes are [3.5, 6.5] and [13.5, 16.5], each 3.5
    // from the ends.
    const double o = (lLetzteLuecke + L - t * lPeriode) / 2.0;
    // A negative o happens when the segment is shorter than one span, e.g. length 0 gives o =
    // −1.5. The start then stays at von, and the dash runs past bis.
    if (o > 0.0)
        start.BewegePolar(a, o);
    bool bHinzu = false;
    const int lPerioden = static_cast<int>(t);
    for (int n = 0; n < lPerioden; ++n)
    {
        // Steps over dash and gap pairs: draw the dash, then jump over dash plus gap.
        for (int i = 0; i + 1 < lAnzahl; i += 2)
        {
            CXPunkt ende(start);
            ende.BewegePolar(a, pMuster[i]);
            aZiel.push_back(Ecke(start.dX, start.dY, farbe));
            aZiel.push_back(Ecke(ende.dX, ende.dY, farbe));
            bHinzu = true;
            start.BewegePolar(a, pMuster[i] + pMuster[i + 1]);
        }
    }
    return bHinzu;
}
