#pragma once
// Text batch of the textured path.

#include "graphics/CXDrawSfmlFormen.h"

#include <SFML/Graphics/Color.hpp>

class CXString;
class CXPkt;

// Texts in the window's TrueType font, cut into colour segments at the
// colour escapes "\f(n)".
class CXDrawSfmlTexte : public CXDrawSfmlFormen
{
public:
    // False for an empty text; true when a text object was appended.
    bool FuegeTextHinzu(CXSfmlWindow* pFenster, const CXString& sText, const CXPkt& pos, const int& lSchrift,
                        const sf::Color& farbe);
};
