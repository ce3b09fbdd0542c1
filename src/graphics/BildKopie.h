#pragma once
// Copies a picture from memory into a render window without drawing it: the
// pixels go into a texture whose layout matches the window's, and a
// framebuffer blit copies rectangles of it into the window. A software
// renderer turns that blit into a plain memory copy, where a textured quad
// costs a shaded fragment per pixel. The copy replaces what the window held
// (no blending); the picture's caller must know what it overwrites.

#include <SFML/Graphics/Texture.hpp>

#include <cstdint>

namespace sf
{
class RenderWindow;
}

class BildKopie
{
public:
    // Makes the window's context current and readies a w x h texture and the
    // window context's framebuffer for it. False when the driver offers no
    // framebuffer blit or the texture cannot be made; nothing is then
    // changed that Ende would have to undo.
    bool Beginne(sf::RenderWindow& fenster, unsigned w, unsigned h);
    // Loads w x h pixels, B G R A bytes per pixel, rows lZeile pixels apart,
    // to (x, y) of the texture (rows counted from the top).
    void Lade(const std::uint8_t* pBgra, unsigned w, unsigned h, unsigned x, unsigned y, unsigned lZeile);
    // Copies the texture's rectangle at (x, y), w x h, to (x, yZiel) of the
    // window (rows counted from the top). A texture smaller than the window
    // thus takes one piece after another, and stays in the cache.
    void Kopiere(unsigned x, unsigned y, unsigned w, unsigned h, unsigned yZiel);
    // Hands the window back to the library's drawing: the window's own
    // framebuffer is bound again and the library's cached states reset.
    void Ende(sf::RenderWindow& fenster);

private:
    using GlFunktion = void (*)();
    bool LadeFunktionen();

    sf::Texture textur;
    unsigned lBreite = 0;
    unsigned lHoehe = 0;
    unsigned lFensterHoehe = 0;
    // The framebuffer belongs to one context; a new context gets a new one.
    // It is left to its context's end, as the context may be gone before
    // this object.
    unsigned lFramebuffer = 0;
    std::uint64_t lKontext = 0;
    bool bFunktionen = false;
    bool bFehlt = false;
    GlFunktion pGen = nullptr, pBind = nullptr, pTextur = nullptr, pStatus = nullptr, pBlit = nullptr;
};
