#pragma once
// Line batch: solid and dashed lines as vertex pairs, plus the dash patterns
// the poly-line batch shares.

#include "graphics/CXDrawSfml.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

class CXPkt;
class CXPunkt;

// Solid and dashed lines; consecutive vertex pairs form the lines.
class CXDrawSfmlLines : public CXDrawSfml
{
public:
    // One vertex per point at (x + 0.5, y + 0.5). With bBesitzt the points and
    // the vector are deleted. True when at least one vertex was appended.
    bool FuegeLinienHinzu(const sf::Color& farbe, std::vector<CXPkt*>* pPunkte, const bool& bBesitzt);
    // The dashes of every segment between consecutive points; style 0 draws
    // solid lines. Same ownership rule; true when a dash was appended.
    bool FuegeGestrichelteLinieHinzu(const sf::Color& farbe, const int& stil, std::vector<CXPkt*>* pPunkte,
                                     const bool& bBesitzt);

    // Dash pattern of a style (read as a signed byte): dash and gap lengths
    // alternating, their count, the period and the trailing gap. False (and
    // no pattern) for style 0 and every style outside the table.
    static bool GibStrichelMuster(const int& stil, const int*& pMuster, int& lAnzahl, int& lPeriode,
                                  int& lLetzteLuecke);
    // Appends the dashes of one segment in a pattern as vertex pairs: whole
    // periods centred on the segment, at least one. With bLueckeZaehlt the
    // trailing gap counts towards the periods that fit (the outlines of the
    // poly-line batch); else the segment length alone does. A segment too
    // long for a sane number of dashes gets none. True when a dash was
    // appended.
    static bool FuegeStricheHinzu(std::vector<sf::Vertex>& aZiel, const CXPunkt& von, const CXPunkt& bis,
                                  const sf::Color& farbe, const int* pMuster, const int& lAnzahl, const int& lPeriode,
                                  const int& lLetzteLuecke, const bool& bLueckeZaehlt);
};
