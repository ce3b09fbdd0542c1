#include "graphics/PunktBild.h"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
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
        lKachelnX = (lBreite + klKachel - 1) / klKachel;
        lKachelnY = (lHoehe + klKachel - 1) / klKachel;
        aKachel.assign(static_cast<std::size_t>(lKachelnX) * lKachelnY, 0);
        aBenutzt.clear();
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
    y0 = lHoehe;
    y1 = 0;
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
            y0 = y < y0 ? y : y0;
            y1 = y > y1 ? y : y1;
            const std::uint32_t k = (y / klKachel) * lKachelnX + x / klKachel;
            if (!aKachel[k])
            {
                aKachel[k] = 1;
                aBenutzt.push_back(k);
            }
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
    // The whole rows of the drawn tiles go up in one piece (the texture
    // still holds older layers elsewhere); pixels nobody wrote are
    // transparent.
    const unsigned oben = (y0 / klKachel) * klKachel;
    const unsigned unten = std::min((y1 / klKachel + 1) * klKachel, lHoehe);
    textur.update(&aBild[static_cast<std::size_t>(oben) * lBreite * 4], lBreite, unten - oben, 0, oben);
    // One quad per run of written tiles in a tile row, runs that repeat in
    // the rows below merged into one rectangle (the renderer fills large
    // rectangles faster than many strips); all in one call.
    struct Rechteck
    {
        unsigned kx, kEnde, ky, kyEnde;
    };
    aQuads.clear();
    std::vector<Rechteck> offen, weiter;
    auto gib = [&](const Rechteck& q)
    {
        const float l = static_cast<float>(q.kx * klKachel);
        const float r = static_cast<float>(std::min(q.kEnde * klKachel, lBreite));
        const float o = static_cast<float>(q.ky * klKachel);
        const float u = static_cast<float>(std::min(q.kyEnde * klKachel, lHoehe));
        const sf::Vertex lo(sf::Vector2f(l, o), sf::Color::White, sf::Vector2f(l, o));
        const sf::Vertex ro(sf::Vector2f(r, o), sf::Color::White, sf::Vector2f(r, o));
        const sf::Vertex lu(sf::Vector2f(l, u), sf::Color::White, sf::Vector2f(l, u));
        const sf::Vertex ru(sf::Vector2f(r, u), sf::Color::White, sf::Vector2f(r, u));
        aQuads.insert(aQuads.end(), {lo, ro, lu, lu, ro, ru});
    };
    for (unsigned ky = y0 / klKachel; ky <= y1 / klKachel; ++ky)
    {
        const std::uint8_t* pZeile = &aKachel[static_cast<std::size_t>(ky) * lKachelnX];
        weiter.clear();
        for (unsigned kx = 0; kx < lKachelnX; ++kx)
        {
            if (!pZeile[kx])
                continue;
            unsigned kEnde = kx + 1;
            while (kEnde < lKachelnX && pZeile[kEnde])
                ++kEnde;
            Rechteck q{kx, kEnde, ky, ky + 1};
            for (Rechteck& a : offen)
                if (a.kx == kx && a.kEnde == kEnde && a.kyEnde == ky)
                {
                    q.ky = a.ky;
                    a.kyEnde = 0; // taken on
                    break;
                }
            weiter.push_back(q);
            kx = kEnde;
        }
        for (const Rechteck& a : offen)
            if (a.kyEnde != 0)
                gib(a);
        offen.swap(weiter);
    }
    for (const Rechteck& a : offen)
        gib(a);
    sf::RenderStates zustand(sf::BlendAlpha);
    zustand.texture = &textur;
    ziel.draw(aQuads.data(), aQuads.size(), sf::Triangles, zustand);
}

void PunktBild::LeereKacheln()
{
    for (const std::uint32_t k : aBenutzt)
    {
        const unsigned x = (k % lKachelnX) * klKachel;
        const unsigned y = (k / lKachelnX) * klKachel;
        const std::size_t breite = static_cast<std::size_t>(std::min(klKachel, lBreite - x)) * 4;
        const unsigned yEnde = std::min(y + klKachel, lHoehe);
        for (unsigned yi = y; yi < yEnde; ++yi)
            std::memset(&aBild[(static_cast<std::size_t>(yi) * lBreite + x) * 4], 0, breite);
        aKachel[k] = 0;
    }
    aBenutzt.clear();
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
            LeereKacheln();
            return false;
        }
        if (f == Fuellung::Leer)
            return true;
        // Points are cheaper while they are few for the area they cover.
        if (static_cast<double>(aBenutzt.size()) * klKachel * klKachel > dPixelJePunkt * static_cast<double>(m))
        {
            LeereKacheln();
            if (lSchichten == 0)
                return false;
            ziel.draw(p, m, sf::Points, sf::RenderStates::Default);
            return true;
        }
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
        LeereKacheln();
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
