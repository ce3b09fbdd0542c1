#include "graphics/PunktBild.h"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/View.hpp>

#include <cstring>
#include <limits>

// Why the picture equals the points: blending works pixel by pixel, so only
// the order of the vertices on one pixel matters. A fully transparent vertex
// changes nothing and is left out; an opaque one replaces whatever lay below
// it. The picture holds, per pixel, the colour of the first vertex on it or
// of a later opaque one, unblended, and is drawn with the same alpha blending
// the points use, so each pixel gets exactly the result its vertex would have
// given. Partly transparent vertices that land on an already written pixel
// are drawn afterwards, in their order, as a further layer or as points.

bool PunktBild::PasstZiel(const sf::RenderTarget& ziel)
{
    const sf::Vector2u groesse = ziel.getSize();
    if (groesse.x == 0 || groesse.y == 0)
        return false;
    // Pixel positions map one to one only through the target's own view.
    const sf::View& ansicht = ziel.getView();
    const sf::Vector2f mitte(groesse.x * 0.5f, groesse.y * 0.5f);
    if (ansicht.getCenter() != mitte || ansicht.getSize() != sf::Vector2f(groesse) || ansicht.getRotation() != 0.f ||
        ansicht.getViewport() != sf::FloatRect(0.f, 0.f, 1.f, 1.f))
        return false;
    if (groesse.x != lBreite || groesse.y != lHoehe)
    {
        if (!textur.create(groesse.x, groesse.y))
        {
            lBreite = lHoehe = 0;
            return false;
        }
        lBreite = groesse.x;
        lHoehe = groesse.y;
        const std::size_t pixel = static_cast<std::size_t>(lBreite) * lHoehe;
        aBild.assign(pixel * 4, 0);
        aBesitzer.assign(pixel, 0);
    }
    return true;
}

long long PunktBild::PixelVon(const sf::Vertex& e, bool& bMitte) const
{
    const float fx = e.position.x;
    const float fy = e.position.y;
    bMitte = true;
    // A point whose position lies outside the target draws nothing (NaN too).
    if (!(fx >= 0.f && fx < static_cast<float>(lBreite) && fy >= 0.f && fy < static_cast<float>(lHoehe)))
        return -1;
    const unsigned x = static_cast<unsigned>(fx);
    const unsigned y = static_cast<unsigned>(fy);
    bMitte = fx == static_cast<float>(x) + 0.5f && fy == static_cast<float>(y) + 0.5f;
    return static_cast<long long>(y) * lBreite + x;
}

PunktBild::Fuellung PunktBild::FuelleSchicht(const sf::Vertex* pEcken, std::size_t n)
{
    aUeber.clear();
    lGeschrieben = 0;
    x0 = lBreite;
    y0 = lHoehe;
    x1 = y1 = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        const sf::Vertex& e = pEcken[i];
        if (e.color.a == 0)
            continue;
        bool bMitte = true;
        const long long px = PixelVon(e, bMitte);
        if (!bMitte)
            return Fuellung::Abseits;
        if (px < 0)
            continue;
        std::uint8_t* z = &aBild[static_cast<std::size_t>(px) * 4];
        if (z[3] == 0)
        {
            const unsigned x = static_cast<unsigned>(px % lBreite);
            const unsigned y = static_cast<unsigned>(px / lBreite);
            x0 = x < x0 ? x : x0;
            x1 = x > x1 ? x : x1;
            y0 = y < y0 ? y : y0;
            y1 = y > y1 ? y : y1;
            ++lGeschrieben;
        }
        else if (e.color.a != 255)
        {
            aUeber.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        z[0] = e.color.r;
        z[1] = e.color.g;
        z[2] = e.color.b;
        z[3] = e.color.a;
        aBesitzer[static_cast<std::size_t>(px)] = static_cast<std::uint32_t>(i);
    }
    return lGeschrieben > 0 ? Fuellung::Gefuellt : Fuellung::Leer;
}

void PunktBild::ZeichneSchicht(sf::RenderTarget& ziel)
{
    // Whole rows go up in one piece; the pixels beside the rectangle are
    // transparent and are not drawn over.
    textur.update(&aBild[static_cast<std::size_t>(y0) * lBreite * 4], lBreite, y1 - y0 + 1, 0, y0);
    const float l = static_cast<float>(x0), r = static_cast<float>(x1 + 1);
    const float o = static_cast<float>(y0), u = static_cast<float>(y1 + 1);
    const sf::Vertex ecken[4] = {
        sf::Vertex(sf::Vector2f(l, o), sf::Color::White, sf::Vector2f(l, o)),
        sf::Vertex(sf::Vector2f(r, o), sf::Color::White, sf::Vector2f(r, o)),
        sf::Vertex(sf::Vector2f(l, u), sf::Color::White, sf::Vector2f(l, u)),
        sf::Vertex(sf::Vector2f(r, u), sf::Color::White, sf::Vector2f(r, u)),
    };
    sf::RenderStates zustand(sf::BlendAlpha);
    zustand.texture = &textur;
    ziel.draw(ecken, 4, sf::TriangleStrip, zustand);
}

void PunktBild::LeereRechteck()
{
    if (x0 > x1 || y0 > y1)
        return;
    const std::size_t breite = static_cast<std::size_t>(x1 - x0 + 1) * 4;
    for (unsigned y = y0; y <= y1; ++y)
        std::memset(&aBild[(static_cast<std::size_t>(y) * lBreite + x0) * 4], 0, breite);
    x0 = lBreite;
    y0 = lHoehe;
    x1 = y1 = 0;
}

bool PunktBild::Zeichne(sf::RenderTarget& ziel, const sf::Vertex* pEcken, std::size_t n, std::size_t lSchwelle)
{
    lSchichten = 0;
    if (n == 0)
        return true;
    // Vertex indices are kept in 32 bits.
    if (!pEcken || n >= std::numeric_limits<std::uint32_t>::max() || !PasstZiel(ziel))
        return false;
    const sf::Vertex* p = pEcken;
    std::size_t m = n;
    for (;;)
    {
        const Fuellung f = FuelleSchicht(p, m);
        if (f == Fuellung::Abseits)
        {
            // Only the first layer can meet such a vertex: later layers hold
            // vertices that were already looked at.
            LeereRechteck();
            return false;
        }
        if (f == Fuellung::Leer)
            return true;
        ZeichneSchicht(ziel);
        ++lSchichten;
        // Vertices over a written pixel still count when they came after the
        // vertex the picture holds there.
        aRest.clear();
        for (const std::uint32_t i : aUeber)
        {
            bool bMitte = true;
            const long long px = PixelVon(p[i], bMitte);
            if (i > aBesitzer[static_cast<std::size_t>(px)])
                aRest.push_back(p[i]);
        }
        LeereRechteck();
        if (aRest.empty())
            return true;
        // Another layer pays when many are left and this layer itself was
        // large or took at least as many as are left. Many vertices on a few
        // pixels thus end as points, and the number of layers stays bounded.
        if (aRest.size() >= lSchwelle && (lGeschrieben >= lSchwelle || lGeschrieben >= aRest.size()) &&
            lSchichten < klMaxSchichten)
        {
            aSchicht.swap(aRest);
            p = aSchicht.data();
            m = aSchicht.size();
            continue;
        }
        ziel.draw(aRest.data(), aRest.size(), sf::Points, sf::RenderStates::Default);
        return true;
    }
}
