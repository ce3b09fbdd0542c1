#pragma once
// Large Points batches reach the window through a frame-sized picture: the
// vertices are written into the picture in memory, which is then drawn as one
// textured quad. On a software renderer this costs a fixed amount per frame
// instead of a large amount per pixel, and the picture on screen is the same.

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sf
{
class RenderTarget;
}

class PunktBild
{
public:
    // Most picture layers one call draws; what is left after them is drawn
    // as points.
    static constexpr int klMaxSchichten = 16;
    // Side of the square tiles the picture is drawn in; only tiles with a
    // written pixel are drawn.
    static constexpr unsigned klKachel = 32;
    // Picture pixels that cost as much to draw as one point on the software
    // renderer (measured on 2 cores: a point about 0.5 us, a picture pixel
    // with its upload about 8 ns).
    static constexpr double kdPixelJePunkt = 64.0;

    // Draws the vertices as one Points draw call with the default render
    // states would, and returns true. Returns false, having drawn nothing,
    // when the target's view is not its default one, when a vertex inside
    // the target does not sit on a pixel centre, or when the tiles to draw
    // would cost more than the points; the caller then draws the points.
    // lSchwelle: below this many vertices, what is left over after a picture
    // layer is drawn as points rather than as another layer.
    bool Zeichne(sf::RenderTarget& ziel, const sf::Vertex* pEcken, std::size_t n, std::size_t lSchwelle);

    // Number of picture layers drawn by the last call (0: none).
    int GibSchichten() const { return lSchichten; }

    // Cost ratio used to choose between picture and points; a huge value
    // always takes the picture.
    double dPixelJePunkt = kdPixelJePunkt;

private:
    // Where the picture stands after filling one layer.
    enum class Fuellung
    {
        Leer, // no pixel to draw
        Gefuellt, // pixels written, tiles known
        Abseits // a vertex off a pixel centre: nothing usable
    };

    bool PasstZiel(const sf::RenderTarget& ziel);
    Fuellung FuelleSchicht(const sf::Vertex* pEcken, std::size_t n);
    void ZeichneSchicht(sf::RenderTarget& ziel);
    void LeereKacheln();
    // Pixel index of a vertex inside the picture, or -1 when it is outside.
    // bMitte is false for a vertex inside that misses every pixel centre.
    long long PixelVon(const sf::Vertex& e, bool& bMitte) const;

    unsigned lBreite = 0;
    unsigned lHoehe = 0;
    unsigned lKachelnX = 0;
    unsigned lKachelnY = 0;
    // RGBA bytes of every pixel; transparent black where no vertex went.
    std::vector<std::uint8_t> aBild;
    // Per pixel: index of the vertex whose colour the picture holds.
    std::vector<std::uint32_t> aBesitzer;
    // Per tile: 1 while it holds a written pixel; and the list of those.
    std::vector<std::uint8_t> aKachel;
    std::vector<std::uint32_t> aBenutzt;
    // Indices of vertices that land on an already written pixel.
    std::vector<std::uint32_t> aUeber;
    // Vertices left for the next layer, and the layer being drawn.
    std::vector<sf::Vertex> aRest;
    std::vector<sf::Vertex> aSchicht;
    // The quads of the written tiles.
    std::vector<sf::Vertex> aQuads;
    sf::Texture textur;
    // First and last row with a written pixel.
    unsigned y0 = 0, y1 = 0;
    std::size_t lGeschrieben = 0;
    int lSchichten = 0;
};
