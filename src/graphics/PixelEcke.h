#pragma once
// A pixel's vertex of the Points batch built directly in the library's
// vertex layout: the library's vertex constructors are out of line, and the
// rasteriser makes one vertex per pixel.

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

struct PixelEcke
{
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};
static_assert(sizeof(PixelEcke) == sizeof(sf::Vertex) && offsetof(sf::Vertex, position) == offsetof(PixelEcke, x) &&
                  offsetof(sf::Vertex, color) == offsetof(PixelEcke, r) &&
                  offsetof(sf::Vertex, texCoords) == offsetof(PixelEcke, u),
              "a pixel's vertex has the library's vertex layout");

// The vertex at (fx, fy) in colour c, texture coordinates 0.
inline sf::Vertex EckeBei(const float& fx, const float& fy, const sf::Color& c)
{
    return std::bit_cast<sf::Vertex>(PixelEcke{fx, fy, c.r, c.g, c.b, c.a, 0.f, 0.f});
}

// The vertex at the centre of pixel (x, y).
inline sf::Vertex EckeAmPixel(const int& x, const int& y, const sf::Color& c)
{
    return EckeBei(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, c);
}

// The bytes of a colour in the vertex's order (r, g, b, a) as one word.
inline std::uint32_t FarbWort(const sf::Color& c)
{
    const std::uint8_t rgba[4] = {c.r, c.g, c.b, c.a};
    std::uint32_t w = 0;
    std::memcpy(&w, rgba, 4);
    return w;
}

// Writes the vertex at the centre of pixel (x, y) into raw storage for one
// vertex, field by field (a whole vertex built in a register and stored at
// once is slower: its parts are put together through memory).
inline void SchreibeEckeAmPixel(std::byte* q, const int& x, const int& y, const std::uint32_t& farbWort)
{
    const float f[2] = {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    const float t[2] = {0.f, 0.f};
    std::memcpy(q + offsetof(PixelEcke, x), f, sizeof f);
    std::memcpy(q + offsetof(PixelEcke, r), &farbWort, 4);
    std::memcpy(q + offsetof(PixelEcke, u), t, sizeof t);
}
