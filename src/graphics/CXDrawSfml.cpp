/*
 * Flushes a batch's vertex list into the window in one draw call. For large point batches it first
 * tries a frame-sized picture that reaches the window without a per-vertex draw. Every flush
 * leaves the vertex list empty, and a flush that draws tells the window it has been painted.
 */
#include "graphics/CXDrawSfml.h"

#include "graphics/CXSfmlWindow.h"
#include "graphics/PunktBild.h"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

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
    {
        pZiel->Bemalt();
        pZiel->pFenster->draw(aEcken.data(), aEcken.size(), art, sf::RenderStates::Default);
    }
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
    // The picture is tried only for a Points flush of at least lBildAb vertices. Every other case,
    // and a picture that declines, falls through to the plain draw at the end.
    if (art == sf::Points && pZiel && pZiel->pFenster && !aEcken.empty() && aEcken.size() >= lBildAb)
    {
        if (!pBild)
            pBild = std::make_unique<PunktBild>();
        // The picture settles the window's pending clear before it touches
        // the window: carried out, or dropped when its copy replaces every
        // pixel.
        const auto vorher = [pZiel](bool bNoetig)
        {
            if (bNoetig)
                pZiel->Bemalt();
            else
                pZiel->Ueberdeckt();
        };
        // NurGrund tells the picture whether the window holds only its clear colour. On true the
        // points are already in the window, so the list is emptied here instead of being drawn
        // again.
        if (pBild->Zeichne(*pZiel->pFenster, aEcken.data(), aEcken.size(), lBildAb, pZiel->NurGrund(), vorher))
        {
            pZiel->Bemalt();
            aEcken.clear();
            return;
        }
    }
    CXDrawSfml::Zeichne(pZiel, art);
}
