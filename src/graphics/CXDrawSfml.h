#pragma once
// Draw batches: a batch gathers the vertices (or, in the shape kinds, the
// library objects) of one primitive kind and hands them to the render window
// in one call at the frame's flush.

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>
#include <memory>
#include <vector>

class CXSfmlWindow;
class CXPkt;
class PunktBild;

// The colour value that the batches read as "no fill"; drawn, it is invisible.
inline const sf::Color KeineFarbe(3, 3, 3, 0);

// Batch base: a vertex list drawn with one primitive type, and a list of owned
// vertex strips used by the poly-line batch.
class CXDrawSfml
{
public:
    CXDrawSfml();
    CXDrawSfml(const CXDrawSfml&) = delete;
    CXDrawSfml& operator=(const CXDrawSfml&) = delete;
    virtual ~CXDrawSfml();

    // Draws the whole vertex list with one call (default render states) into
    // the window's render window, then empties the list. Without a window, or
    // with an empty list, nothing is drawn; the list is emptied in every case.
    virtual void Zeichne(CXSfmlWindow* pZiel, sf::PrimitiveType art);
    // Empties the vertex list; its capacity stays for the next frame.
    virtual void Leere();
    // Number of vertices (shape batches: number of shapes).
    virtual int Anzahl() const;
    virtual int AnzahlPunkte() const;
    // Flush of the library objects a batch holds (shapes, texts, strips).
    // The vertex batches hold none, so their version does nothing.
    virtual void ZeichneFormen(CXSfmlWindow* pZiel);

    void FuegeEckeHinzu(const sf::Vertex& ecke) { aEcken.push_back(ecke); }

    std::vector<sf::Vertex> aEcken;
    // Owned strips; the base only deletes what is left of them.
    std::vector<std::vector<sf::Vertex>*> aStreifen;
};

// Every pixel of the pixel rasteriser ends here as one vertex.
class CXDrawSfmlPoints : public CXDrawSfml
{
public:
    // From this many vertices on, a flush of points may go through a
    // frame-sized picture (same pixels on screen), when the picture's area
    // to draw is small enough for the count; below it, one Points draw call
    // is always cheaper.
    static constexpr std::size_t klBildAb = 8000;

    // Room for a busy frame from the start; the list keeps growing
    // geometrically and keeps its capacity from frame to frame.
    CXDrawSfmlPoints();
    ~CXDrawSfmlPoints() override;

    // As the base, but a large list of points reaches the window through
    // the picture.
    void Zeichne(CXSfmlWindow* pZiel, sf::PrimitiveType art) override;

    // The vertex count from which the picture is tried.
    std::size_t lBildAb = klBildAb;
    // The picture, once a flush needed it (else null).
    const PunktBild* GibBild() const { return pBild.get(); }

private:
    // Made on the first large flush, then kept.
    std::unique_ptr<PunktBild> pBild;
};
