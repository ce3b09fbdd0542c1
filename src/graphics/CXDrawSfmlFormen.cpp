/*
 * Builds SFML circle, ellipse, rectangle, triangle, convex, polygon and text objects on the heap
 * and keeps them in a batch that draws them at the flush. Each factory returns a raw pointer.
 * FuegeFormHinzu hands that pointer to the batch, which frees it in ZeichneFormen or in its
 * destructor. Farben gives each shape the same outline and fill setup. Each factory sets the
 * position so that the centre, apex or corner the caller names lands where asked.
 */
#include "graphics/CXDrawSfmlFormen.h"

#include "foundation/CXPkt.h"
#include "foundation/CXString.h"
#include "graphics/CXSfmlWindow.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Degrees per radian: SFML rotations take degrees, while these factories receive their angles in
// radians.
constexpr double kGradProRad = 57.29577951308232;
constexpr double kPi = 3.14159265358979323846;

template <class T>
void Farben(T& form, const sf::Color& rand, const sf::Color& fuellung)
{
    form.setOutlineThickness(-1.f);
    form.setOutlineColor(rand);
    form.setFillColor(fuellung);
}

// Latin-1 bytes as code points.
sf::String Breit(const CXString& s)
{
    std::basic_string<sf::Uint32> w;
    // Each byte goes through unsigned char, so bytes above 127 become code points 128..255 and not
    // negative values; e.g. byte 0xE9 becomes code point 233.
    w.reserve(static_cast<std::size_t>(s.GetLength()));
    for (int i = 0; i < s.GetLength(); ++i)
        w.push_back(static_cast<unsigned char>(s[i]));
    return sf::String(w);
}
} // namespace

// --- batch base --------------------------------------------------------------

CXDrawSfmlFormen::~CXDrawSfmlFormen()
{
    for (sf::Drawable* p : aFormen)
        delete p;
    aFormen.clear();
}

int CXDrawSfmlFormen::Anzahl() const { return static_cast<int>(aFormen.size()); }

// Counts objects, not vertices, so it always equals Anzahl.
int CXDrawSfmlFormen::AnzahlPunkte() const { return static_cast<int>(aFormen.size()); }

void CXDrawSfmlFormen::ZeichneFormen(CXSfmlWindow* pZiel)
{
    // With no target or no window, the objects are still deleted and the batch is emptied, so
    // nothing carries over into the next flush.
    sf::RenderWindow* pFenster = pZiel ? pZiel->pFenster : nullptr;
    for (sf::Drawable* p : aFormen)
    {
        if (pFenster)
        {
            // Bemalt is called before each single draw, not once per batch.
            pZiel->Bemalt();
            pFenster->draw(*p, sf::RenderStates::Default);
        }
        delete p;
    }
    aFormen.clear();
}

bool CXDrawSfmlFormen::FuegeFormHinzu(sf::Drawable* pForm)
{
    // Factories return null on bad input, e.g. an ellipse with rx 0; rejecting null here keeps
    // every held pointer drawable.
    if (!pForm)
        return false;
    aFormen.push_back(pForm);
    return true;
}

// --- factories ---------------------------------------------------------------

sf::CircleShape* BaueKreisForm(const sf::Color& rand, const sf::Color& fuellung, const float& r, const CXPkt& mitte)
{
    // SFML places a circle by the top-left of its bounding box, so the centre minus r goes into
    // setPosition; 30 points approximate the round edge.
    auto* p = new sf::CircleShape(r, 30);
    Farben(*p, rand, fuellung);
    p->setPosition(static_cast<float>(mitte.dX - r), static_cast<float>(mitte.dY - r));
    return p;
}

sf::CircleShape* BaueEllipsenForm(const sf::Color& rand, const sf::Color& fuellung, const float& rx, const float& ry,
                                  const CXPkt& mitte)
{
    // rx is the divisor of the vertical scale below.
    if (rx == 0.f)
        return nullptr;
    auto* p = new sf::CircleShape(rx, 30);
    Farben(*p, rand, fuellung);
    // A circle of radius rx is stretched vertically by ry/rx, giving a height of 2rx·ry/rx = 2ry;
    // e.g. rx 10 and ry 5 give scale 0.5 and a box top-left at mitte minus (10, 5).
    p->setScale(1.f, ry / rx);
    p->setPosition(static_cast<float>(mitte.dX - rx), static_cast<float>(mitte.dY - ry));
    return p;
}

sf::RectangleShape* BaueRechteckForm(const sf::Color& rand, const sf::Color& fuellung, const CXPkt& a, const CXPkt& b)
{
    // The size is b minus a, and a becomes the position corner.
    auto* p = new sf::RectangleShape(sf::Vector2f(static_cast<float>(b.dX - a.dX), static_cast<float>(b.dY - a.dY)));
    Farben(*p, rand, fuellung);
    p->setPosition(static_cast<float>(a.dX), static_cast<float>(a.dY));
    return p;
}

sf::CircleShape* BaueGSDreieckForm(const sf::Color& rand, const sf::Color& fuellung, const CXPkt& spitze,
                                   const float& h, const float& d)
{
    // A three-point circle has its first corner at local (R, 0), straight above its centre.
    // Turning by w = d − π/2 moves that corner to the position plus R·(cos w, sin w), and
    // subtracting that puts it on the apex. For example, d = π/2 gives w = 0: no turn, position =
    // spitze − (R, 0), centre R below the apex.
    const float R = h * 2.f / 3.f;
    const float w = d - static_cast<float>(kPi / 2.0);
    auto* p = new sf::CircleShape(R, 3);
    Farben(*p, rand, fuellung);
    p->setRotation(static_cast<float>(w * kGradProRad));
    p->setPosition(static_cast<float>(spitze.dX - R * std::cos(w)), static_cast<float>(spitze.dY - R * std::sin(w)));
    return p;
}

sf::ConvexShape* BaueKonvexForm(const sf::Color& rand, const sf::Color& fuellung, std::vector<CXPkt*>* pPunkte,
                                const bool& bBesitzt)
{
    if (!pPunkte)
        return nullptr;
    // Corner i matches vector entry i; a null entry keeps its index, but setPoint is never called
    // for that corner.
    auto* p = new sf::ConvexShape(pPunkte->size());
    Farben(*p, rand, fuellung);
    std::size_t i = 0;
    for (CXPkt*& q : *pPunkte)
    {
        if (q)
            p->setPoint(i, sf::Vector2f(static_cast<float>(q->dX), static_cast<float>(q->dY)));
        ++i;
        // Each point is deleted and its slot nulled, so the caller's vector holds no dangling
        // pointers.
        if (bBesitzt)
        {
            delete q;
            q = nullptr;
        }
    }
    return p;
}

sf::CircleShape* BaueVieleckForm(const sf::Color& rand, const sf::Color& fuellung, const CXPkt& mitte, const double& r,
                                 const int& n, const float& t)
{
    if (n < 3)
        return nullptr;
    const float fr = static_cast<float>(r);
    auto* p = new sf::CircleShape(fr, static_cast<std::size_t>(n));
    Farben(*p, rand, fuellung);
    p->setRotation(static_cast<float>(t * kGradProRad));
    // With no turn, the box top-left is simply the centre minus r.
    if (std::fabs(t) < 1e-9)
        p->setPosition(static_cast<float>(mitte.dX - r), static_cast<float>(mitte.dY - r));
    else
    {
        // The shape turns about its top-left corner; this puts its centre back.
        const float q = fr * std::sqrt(2.f);
        // Turning about the top-left carries the local centre (r, r) to the position plus r√2·(cos
        // a, sin a), with a = t + π/4, and that offset is subtracted. E.g. t = π/2 gives an offset
        // of (−r, r), so the position is mitte + (r, −r).
        const double a = t + kPi / 4.0;
        p->setPosition(static_cast<float>(mitte.dX - q * std::cos(a)), static_cast<float>(mitte.dY - q * std::sin(a)));
    }
    return p;
}

sf::Text* BaueTextForm(CXSfmlWindow* pFenster, const CXString& sText, const CXPkt& pos, const int& lSchrift,
                       const sf::Color& farbe)
{
    // Codes other than 9, 13, 25 and 40 keep size 30 and get no font from the window.
    unsigned int lGroesse = 30;
    const sf::Font* pSchrift = nullptr;
    switch (lSchrift)
    {
    case 9: lGroesse = 15; break;
    case 13: lGroesse = 23; break;
    case 25: lGroesse = 44; break;
    case 40: lGroesse = 70; break;
    default: break;
    }
    if (lGroesse != 30 && pFenster)
        pSchrift = pFenster->pSchriftCourbd;

    auto* p = new sf::Text();
    p->setPosition(static_cast<float>(pos.dX), static_cast<float>(pos.dY));
    p->setString(Breit(sText));
    if (pSchrift)
        p->setFont(*pSchrift);
    p->setCharacterSize(lGroesse);
    p->setFillColor(farbe);
    p->setStyle(sf::Text::Regular);
    p->setRotation(0.f);
    // The two smallest codes are also narrowed horizontally.
    if (lSchrift == 9)
        p->setScale(0.89f, 1.f);
    else if (lSchrift == 13)
        p->setScale(0.787f, 1.f);
    // The position is set again, raised by the character size; e.g. code 13 puts the object's top
    // 23 above pos.dY.
    p->setPosition(static_cast<float>(pos.dX), static_cast<float>(pos.dY - lGroesse));
    return p;
}
