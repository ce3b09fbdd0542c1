#pragma once
// Poly-line batch of the textured path: point lists of several layouts become
// vertex strips (optionally textured), closed outlines or dashed outlines.
// Also the texture request that strips and sprites carry.

#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "graphics/CXDrawSfml.h"

#include <list>
#include <vector>

struct TexturRechteck;

namespace sf
{
class Texture;
}

// Texture request: which picture, which part of it, where, turned how far and
// how large. A copy owns its own copy of the rectangle.
struct SpriteAuftrag
{
    SpriteAuftrag();
    SpriteAuftrag(const SpriteAuftrag& o);
    SpriteAuftrag& operator=(const SpriteAuftrag& o);
    ~SpriteAuftrag();

    // Replaces the rectangle by a copy of r (none for null).
    void SetzeRechteck(const TexturRechteck* r);

    CXString sName;
    sf::Texture* pTextur = nullptr; // not owned
    TexturRechteck* pRechteck = nullptr; // owned copy, or none
    CXPunkt punkt; // sprite position; turning point of a strip
    double dWinkel = 0.0; // radians
    double dGroesse = 0.0;
};

// Empty name and the point (0,0) with cleared attributes; the other fields are
// the caller's.
void BaueSpriteAuftrag(SpriteAuftrag& auftrag);

// Deletes a heap list (vector) of point pointers without its points.
void LoeschePunktListe(std::list<CXPunkt*>* pListe);
void LoeschePunktVektor(std::vector<CXPkt*>* pVektor);

class CXDrawSfmlPolyLines : public CXDrawSfml
{
public:
    CXDrawSfmlPolyLines();
    ~CXDrawSfmlPolyLines() override;

    // Deletes every strip with its primitive type and texture request; the
    // dash list stays.
    void Leere() override;
    // Number of strips, and of vertices over all strips.
    int Anzahl() const override;
    int AnzahlPunkte() const override;
    // The collection's flush of this slot.
    void ZeichneFormen(CXSfmlWindow* pZiel) override;

    // One point list of layout lArt (0..8) in the line or fill colour, or as
    // a dashed outline. bBesitzt: the points and the list are deleted after
    // use. False for no list or an unknown layout.
    bool FuegeHinzu(const int& lArt, const sf::Color& linie, const sf::Color& fuellung, const int& stil,
                    const SpriteAuftrag* pAuftrag, std::list<CXPunkt*>* pListe, const bool& bBesitzt);
    // Appends one strip of the current primitive type, leaving out the point
    // at the skip index.
    void FuegeStreifenHinzu(const SpriteAuftrag* pAuftrag, const sf::Color& farbe, const std::list<CXPunkt*>& liste);
    // Dashes of the segments of the current primitive into the dash list.
    void FuegeStrichelungHinzu(const sf::Color& linie, const int& stil, const std::vector<CXPunkt*>& punkte);
    // Draws the strips (textured where asked), then the dashes; empties both.
    void ZeichneStreifen(CXSfmlWindow* pZiel);

    // The outline of a list of layout lArt as a new list of new points; may
    // change the current primitive (layout 8).
    std::list<CXPunkt*>* BaueUmriss(const int& lArt, const std::list<CXPunkt*>& liste);

    int lPrimitiv = 2;
    std::vector<int> aPrimitive;
    std::vector<SpriteAuftrag> aAuftraege;
    int lAuslassen = -1;
    unsigned char bFuellung = 0;
    unsigned char bWieGegeben = 1;
};
