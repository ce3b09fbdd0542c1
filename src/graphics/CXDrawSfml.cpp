#include "graphics/CXDrawSfml.h"

#include "foundation/CXPkt.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/PunktBild.h"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <cmath>

CXDrawSfml::CXDrawSfml() = default;

CXDrawSfml::~CXDrawSfml()
{
    for (std::vector<sf::Vertex>* pStreifen : aStreifen)
        delete pStreifen;
    aStreifen.clear();
}

void CXDrawSfml::Zeichne(CXSfmlWindow* pZiel, sf::PrimitiveType art)
{
    if (pZiel && pZiel->pFenster && !aEcken.empty())
        pZiel->pFenster->draw(aEcken.data(), aEcken.size(), art, sf::RenderStates::Default);
    aEcken.clear();
}

void CXDrawSfml::Leere() { aEcken.clear(); }

int CXDrawSfml::Anzahl() const { return static_cast<int>(aEcken.size()); }

int CXDrawSfml::AnzahlPunkte() const { return static_cast<int>(aEcken.size()); }

void CXDrawSfml::ZeichneFormen(CXSfmlWindow*) {}

CXDrawSfmlPoints::CXDrawSfmlPoints() { aEcken.reserve(1 << 16); }

CXDrawSfmlPoints::~CXDrawSfmlPoints() = default;

void CXDrawSfmlPoints::Zeichne(CXSfmlWindow* pZiel, sf::PrimitiveType art)
{
    if (art == sf::Points && pZiel && pZiel->pFenster && !aEcken.empty() && aEcken.size() >= lBildAb)
    {
        if (!pBild)
            pBild = std::make_unique<PunktBild>();
        if (pBild->Zeichne(*pZiel->pFenster, aEcken.data(), aEcken.size(), lBildAb))
        {
            aEcken.clear();
            return;
        }
    }
    CXDrawSfml::Zeichne(pZiel, art);
}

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

sf::Vertex Ecke(double x, double y, const sf::Color& farbe)
{
    return sf::Vertex(sf::Vector2f(static_cast<float>(x), static_cast<float>(y)), farbe, sf::Vector2f(0.f, 0.f));
}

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
        aEcken.push_back(Ecke(p->dX + 0.5, p->dY + 0.5, farbe));
        bHinzu = true;
    }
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
        for (std::size_t k = 0; k + 1 < pPunkte->size(); ++k)
        {
            const CXPkt* pA = (*pPunkte)[k];
            const CXPkt* pB = (*pPunkte)[k + 1];
            if (!pA || !pB)
                continue;
            CXPunkt start(*pA);
            const CXPunkt ziel(*pB);
            const double L = start.Abstand(ziel);
            const double a = start.RichtungZu(ziel);
            // Whole periods centred on the segment, the trailing gap left out.
            double t = std::floor(L / lPeriode);
            if (!(t >= 1.0))
                t = 1.0;
            // A segment too long for a sane number of dashes gets none.
            if (t > 1.0e6)
                continue;
            const double o = (lLuecke + L - t * lPeriode) / 2.0;
            if (o > 0.0)
                start.BewegePolar(a, o);
            const int lPerioden = static_cast<int>(t);
            for (int n = 0; n < lPerioden; ++n)
            {
                for (int i = 0; i + 1 < lAnzahl; i += 2)
                {
                    CXPunkt ende(start);
                    ende.BewegePolar(a, pMuster[i]);
                    aEcken.push_back(Ecke(start.dX, start.dY, farbe));
                    aEcken.push_back(Ecke(ende.dX, ende.dY, farbe));
                    bHinzu = true;
                    start.BewegePolar(a, pMuster[i] + pMuster[i + 1]);
                }
            }
        }
    }
    if (bBesitzt)
        LoeschePunkte(pPunkte);
    return bHinzu;
}
