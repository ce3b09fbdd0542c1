#pragma once
// Base of the shape and text batches of the textured path: each holds library
// objects (shapes or texts) in the order they were added and draws and deletes
// them at the flush. Plus the factories that build those shapes and texts.

#include "graphics/CXDrawSfml.h"

#include <vector>

class CXString;
class CXPkt;

namespace sf
{
class Drawable;
class Shape;
class CircleShape;
class ConvexShape;
class RectangleShape;
class Text;
}

// Base of the batches that hold library objects.
class CXDrawSfmlFormen : public CXDrawSfml
{
public:
    CXDrawSfmlFormen() = default;
    // Deletes every object still held.
    ~CXDrawSfmlFormen() override;

    // Number of held objects (both).
    int Anzahl() const override;
    int AnzahlPunkte() const override;
    // Draws every object in insertion order (default render states), then
    // deletes them all.
    void ZeichneFormen(CXSfmlWindow* pZiel) override;

    // Takes the object over; false (nothing taken) for null.
    bool FuegeFormHinzu(sf::Drawable* pForm);

    std::vector<sf::Drawable*> aFormen;
};

// Shape factories. Outline thickness -1 (one pixel inside the border), no
// half-pixel offset.
sf::CircleShape* BaueKreisForm(const sf::Color& rand, const sf::Color& fuellung, const float& r, const CXPkt& mitte);
// Null for a horizontal radius of 0 (no defined scale).
sf::CircleShape* BaueEllipsenForm(const sf::Color& rand, const sf::Color& fuellung, const float& rx, const float& ry,
                                  const CXPkt& mitte);
sf::RectangleShape* BaueRechteckForm(const sf::Color& rand, const sf::Color& fuellung, const CXPkt& a, const CXPkt& b);
// Equilateral triangle with its first corner on the apex; its centre lies
// 2h/3 from the apex in direction d (radians).
sf::CircleShape* BaueGSDreieckForm(const sf::Color& rand, const sf::Color& fuellung, const CXPkt& spitze,
                                   const float& h, const float& d);
// One corner per point; with bBesitzt the points (not the vector) are deleted.
sf::ConvexShape* BaueKonvexForm(const sf::Color& rand, const sf::Color& fuellung, std::vector<CXPkt*>* pPunkte,
                                const bool& bBesitzt);
// Regular polygon of n corners about the centre, turned by t radians. Null
// for fewer than three corners.
sf::CircleShape* BaueVieleckForm(const sf::Color& rand, const sf::Color& fuellung, const CXPkt& mitte, const double& r,
                                 const int& n, const float& t);
// Text object of font code 9, 13, 25 or 40 in the window's "courbd.ttf" font,
// one character size below pos' top; any other code has no font and draws
// nothing.
sf::Text* BaueTextForm(CXSfmlWindow* pFenster, const CXString& sText, const CXPkt& pos, const int& lSchrift,
                       const sf::Color& farbe);
