#pragma once
// Large Points batches reach the window through a frame-sized picture: the
// vertices are written into the picture in memory, which is then drawn as one
// textured quad. On a software renderer this costs a fixed amount per frame
// instead of a large amount per pixel, and the picture on screen is the same.

#include "foundation/Nebenlauf.h"
#include "graphics/BildKopie.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sf
{
class RenderTarget;
class RenderWindow;
}

class PunktBild
{
public:
    // Most picture layers one call draws; what is left after them is drawn
    // as points.
    static constexpr int klMaxSchichten = 16;
    // Side of the square tiles the picture is drawn in; only tiles with a
    // written pixel are uploaded and drawn.
    static constexpr unsigned klKachel = 16;
    // Picture pixels that cost as much to draw as one point on the software
    // renderer (measured on 2 cores: a point about 0.5 us, a picture pixel
    // with its upload about 8 ns).
    static constexpr double kdPixelJePunkt = 64.0;
    // How many copied pixels cost as much as one drawn picture pixel.
    static constexpr double kdKopieJePixel = 4.0;

    // Draws the vertices as one Points draw call with the default render
    // states would, and returns true. Returns false, having drawn nothing,
    // when the target's view is not its default one, when a vertex inside
    // the target does not sit on a pixel centre, or when the tiles to draw
    // would cost more than the points; the caller then draws the points.
    // lSchwelle: below this many vertices, what is left over after a picture
    // layer is drawn as points rather than as another layer.
    // pGrund: when the target is a window that holds nothing but this colour
    // (just cleared), the first layer may be copied into it instead of drawn.
    // vorher: called once before the target is first touched, with true, or
    // with false when a copy replaces every pixel of the window (so that a
    // clear still owed to it is not needed); not called when nothing is
    // drawn.
    bool Zeichne(sf::RenderTarget& ziel, const sf::Vertex* pEcken, std::size_t n, std::size_t lSchwelle,
                 const sf::Color* pGrund = nullptr, const std::function<void(bool)>& vorher = {});

    // Pixels that cost as much to upload as one upload call.
    std::size_t lPixelJeAufruf = 4096;
    // Tile side (a power of two from 1 to 256) for the next call.
    unsigned lKachelWunsch = klKachel;

    // Number of picture layers drawn by the last call (0: none).
    int GibSchichten() const { return lSchichten; }
    // Whether the last call copied its first layer.
    bool GibKopiert() const { return bKopiert; }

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
    // Where a vertex lands.
    enum class Ort
    {
        Aussen, // outside the target, or invisible: draws nothing
        Abseits, // inside, off every pixel centre
        Pixel // on the pixel (x, y)
    };

    // A rectangle of tiles: columns kx..kEnde-1, rows ky..kyEnde-1.
    struct Rechteck
    {
        unsigned kx, kEnde, ky, kyEnde;
    };
    // The written tiles of some tile rows as rectangles, the pixel rows they
    // span and their area.
    struct Rechtecke
    {
        std::vector<Rechteck> aListe, aOffen, aWeiter;
        unsigned lOben = 0, lUnten = 0;
        std::size_t lFlaeche = 0;
    };
    // One entry of a band's list: the pixel (row within the band x width +
    // column) and the vertex's colour as B G R A bytes.
    struct Eintrag
    {
        std::uint32_t lPixel;
        std::uint32_t lFarbe;
    };
    // One band's list of one half: a block that only grows, so that adding
    // an entry costs no more than a comparison with the block's end.
    struct Eimer
    {
        std::unique_ptr<Eintrag[]> pBlock;
        std::size_t lKapazitaet = 0;
        std::size_t lAnzahl = 0;
        const Eintrag* begin() const { return pBlock.get(); }
        const Eintrag* end() const { return pBlock.get() + lAnzahl; }
        bool empty() const { return lAnzahl == 0; }
        std::size_t size() const { return lAnzahl; }
        void clear() { lAnzahl = 0; }
    };
    // The copy's vertices of one half of the batch sorted into row bands,
    // last vertex first, with the tiles they touch (1 per touched tile).
    struct Sortierung
    {
        std::vector<Eimer> aEimer;
        // While sorting: per band the next free entry and the block's end.
        std::vector<Eintrag*> aEnde, aGrenze;
        std::vector<std::uint8_t> aKachel;
        std::size_t lDeckend = 0;
        bool bAbseits = false;
    };
    // One band of the copy: its picture (B G R A words, the window's colour
    // where no opaque vertex went) with one bit per written pixel, its
    // rectangles and the vertices it leaves over (last first).
    struct Streifen
    {
        std::vector<std::uint32_t> aBild;
        std::vector<std::uint64_t> aBits;
        std::vector<sf::Vertex> aRest;
        Rechtecke rechtecke;
        unsigned lErsteZeile = 0;
        std::size_t lGeschrieben = 0;
    };

    bool ZeichneAlles(sf::RenderTarget& ziel, const sf::Vertex* pEcken, std::size_t n, std::size_t lSchwelle,
                      const sf::Color* pGrund);
    void Vorher(bool bNoetig);
    // Whether the copy of the sorted vertices replaces every pixel.
    bool DecktAlles();
    bool PasstZiel(const sf::RenderTarget& ziel);
    Ort OrtVon(const sf::Vertex& e, unsigned& x, unsigned& y) const;
    // Marks the tile of a newly written pixel.
    void Markiere(unsigned x, unsigned y);
    template <class Schreibe>
    Fuellung Fuelle(const sf::Vertex* pEcken, std::size_t n, Schreibe schreibe);
    Fuellung FuelleSchicht(const sf::Vertex* pEcken, std::size_t n);
    // The written tiles of tile rows kyAnfang..kyEnde-1 as rectangles.
    void BaueRechtecke(unsigned kyAnfang, unsigned kyEnde, Rechtecke& r) const;
    // Whether the whole rows between the rectangles go up in one piece.
    bool LohntBand(const Rechtecke& r) const;
    void ZeichneSchicht(sf::RenderTarget& ziel);
    void LeereKacheln();
    // Resets the written tiles of a picture (lJePixel elements a pixel) to
    // wert and forgets them.
    template <class T>
    void Leere(std::vector<T>& bild, std::size_t lJePixel, T wert);

    // The copy: sorts the vertices into bands (large batches in two parts
    // side by side) and marks their tiles in aKachel.
    Fuellung Sortiere(const sf::Vertex* pEcken, std::size_t n);
    void SortiereTeil(const sf::Vertex* pEcken, std::size_t von, std::size_t bis, Sortierung& s) const;
    // Makes room in band b's full block.
    static void Wachse(Sortierung& s, unsigned b);
    // Writes band b into s: the window's colour where it goes up, then the
    // opaque vertices.
    void BereiteStreifen(unsigned b, Streifen& s) const;
    // Copies every band with vertices to the window (written meanwhile by
    // both threads) and collects what is left for blending in aRest.
    void ZeichneStreifen(const sf::Color& grund);
    void KopiereStreifen(const Streifen& s);
    // Forgets the sorted vertices and the marked tiles.
    void LeereEimer();

    // Right and lower pixel edges of a rectangle, clipped to the picture.
    unsigned Rechts(const Rechteck& q) const { return std::min(q.kEnde * lKachel, lBreite); }
    unsigned Unten(const Rechteck& q) const { return std::min(q.kyEnde * lKachel, lHoehe); }

    unsigned lBreite = 0;
    unsigned lHoehe = 0;
    unsigned lKachel = 0;
    unsigned lKachelBits = 0;
    unsigned lKachelnX = 0;
    unsigned lKachelnY = 0;
    // RGBA bytes of every pixel; transparent black where no vertex went.
    std::vector<std::uint8_t> aBild;
    // The copy works band by band of rows, each band small enough to stay in
    // the cache while it is written and uploaded. aTeil[0] holds the later
    // vertices, aTeil[1] the earlier ones.
    Sortierung aTeil[2];
    // The band pictures: the worker writes its bands into the first
    // klBilder in turn (its band j into picture j % klBilder), this thread
    // into the last.
    static constexpr std::size_t klBilder = 4;
    Streifen aStreifen[klBilder + 1];
    // The bands not yet taken for writing, from the low 32 bits (the next
    // one the worker takes) to the high ones (one past the next this thread
    // takes); how many of the worker's bands are copied; per band whether
    // the worker has written it.
    std::atomic<std::uint64_t> lOffen{0};
    std::atomic<unsigned> lKopiert{0};
    std::unique_ptr<std::atomic<unsigned>[]> aFertig;
    std::vector<unsigned> aBaender;
    // One row of the window's colour, B G R A words.
    std::vector<std::uint32_t> aGrundZeile;
    unsigned lStreifenBits = 0;
    std::size_t lDeckend = 0;
    Nebenlauf nebenlauf;
    const std::function<void(bool)>* pVorher = nullptr;
    // Per tile: 1 while it holds a written pixel; and the list of those.
    std::vector<std::uint8_t> aKachel;
    std::vector<std::uint32_t> aBenutzt;
    // Vertices left for the next layer, and the layer being drawn.
    std::vector<sf::Vertex> aRest;
    std::vector<sf::Vertex> aSchicht;
    // The layer's rectangles, their quads, and one rectangle's pixels packed
    // for the library's texture upload.
    Rechtecke rechtecke;
    std::vector<sf::Vertex> aQuads;
    std::vector<std::uint8_t> aPaket;
    BildKopie kopie;
    bool bKopiert = false;
    sf::Texture textur;
    // First and last row with a written pixel.
    unsigned y0 = 0, y1 = 0;
    std::size_t lGeschrieben = 0;
    int lSchichten = 0;
};
