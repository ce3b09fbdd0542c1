/*
 * Looks up the framebuffer functions by core or extension name and keeps one read framebuffer per
 * OpenGL context, with the texture as its colour attachment. It blits rectangles of that texture
 * into the window's default framebuffer. Beginne must succeed before Lade and Kopiere are used,
 * and Ende hands the window back. Once bFehlt is set, every later Beginne fails at once, so the
 * caller stays on its drawn path.
 */
#include "graphics/BildKopie.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

namespace
{
// The framebuffer names of OpenGL 3.0 (and of the older extension, which has
// the same values).
constexpr GLenum kFramebuffer = 0x8D40;
constexpr GLenum kLeseFramebuffer = 0x8CA8;
constexpr GLenum kZielFramebuffer = 0x8CA9;
constexpr GLenum kFarbAnschluss0 = 0x8CE0;
constexpr GLenum kVollstaendig = 0x8CD5;
constexpr GLenum kBgra = 0x80E1;

using GenFramebuffers = void (*)(GLsizei, GLuint*);
using BindFramebuffer = void (*)(GLenum, GLuint);
using FramebufferTexture2D = void (*)(GLenum, GLenum, GLenum, GLuint, GLint);
using CheckFramebufferStatus = GLenum (*)(GLenum);
using BlitFramebuffer = void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);

// The core name, else the extension's.
sf::GlFunctionPointer Funktion(const char* pKern, const char* pErweiterung)
{
    sf::GlFunctionPointer p = sf::Context::getFunction(pKern);
    return p ? p : sf::Context::getFunction(pErweiterung);
}
}

bool BildKopie::LadeFunktionen()
{
    // The lookup runs once per object. After a failed lookup Beginne sets bFehlt, so it is not
    // tried again.
    if (bFunktionen)
        return true;
    pGen = Funktion("glGenFramebuffers", "glGenFramebuffersEXT");
    pBind = Funktion("glBindFramebuffer", "glBindFramebufferEXT");
    pTextur = Funktion("glFramebufferTexture2D", "glFramebufferTexture2DEXT");
    pStatus = Funktion("glCheckFramebufferStatus", "glCheckFramebufferStatusEXT");
    pBlit = Funktion("glBlitFramebuffer", "glBlitFramebufferEXT");
    // All five functions are needed, so any one missing rules out the blit path.
    bFunktionen = pGen && pBind && pTextur && pStatus && pBlit;
    return bFunktionen;
}

bool BildKopie::Beginne(sf::RenderWindow& fenster, unsigned w, unsigned h)
{
    if (bFehlt || w == 0 || h == 0 || !fenster.setActive(true))
        return false;
    if (!LadeFunktionen())
    {
        bFehlt = true;
        return false;
    }
    // Kopiere needs this height to turn rows counted from the top into the window's rows counted
    // from the bottom.
    lFensterHoehe = fenster.getSize().y;
    const std::uint64_t kontext = sf::Context::getActiveContextId();
    // A framebuffer is made on first use and again whenever the active context differs from the
    // stored one.
    if (lFramebuffer == 0 || kontext != lKontext)
    {
        // A blit into a multisampled window is not allowed; such a window
        // (a driver may force it) keeps the drawn path.
        GLint lMehrfach = 0;
        glGetIntegerv(GL_SAMPLE_BUFFERS, &lMehrfach);
        if (lMehrfach != 0)
        {
            bFehlt = true;
            return false;
        }
        GLuint name = 0;
        reinterpret_cast<GenFramebuffers>(pGen)(1, &name);
        lFramebuffer = name;
        lKontext = kontext;
    }
    // The texture is reallocated only when the size changes. The stored size is zeroed first, so a
    // failed create makes the next call try again.
    if (w != lBreite || h != lHoehe)
    {
        lBreite = lHoehe = 0;
        if (!textur.create(w, h))
        {
            // No framebuffer has been bound yet, so resetting the library's cached states is all
            // that is needed.
            fenster.resetGLStates();
            return false;
        }
        // Stored as B G R A, the window's own layout, so that the blit is a
        // plain copy.
        glBindTexture(GL_TEXTURE_2D, textur.getNativeHandle());
        // The data pointer is null, so only storage is allocated; Lade fills the pixels later.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(w), static_cast<GLsizei>(h), 0, kBgra,
                     GL_UNSIGNED_BYTE, nullptr);
        lBreite = w;
        lHoehe = h;
    }
    // The texture becomes colour attachment 0 of the read framebuffer, the blit source. The
    // window's framebuffer 0 becomes the draw target further down.
    reinterpret_cast<BindFramebuffer>(pBind)(kLeseFramebuffer, lFramebuffer);
    reinterpret_cast<FramebufferTexture2D>(pTextur)(kLeseFramebuffer, kFarbAnschluss0, GL_TEXTURE_2D,
                                                    textur.getNativeHandle(), 0);
    // If the attachment is incomplete, the blit cannot work. Ende unbinds the framebuffer, and
    // bFehlt makes the failure last.
    if (reinterpret_cast<CheckFramebufferStatus>(pStatus)(kLeseFramebuffer) != kVollstaendig)
    {
        Ende(fenster);
        bFehlt = true;
        return false;
    }
    reinterpret_cast<BindFramebuffer>(pBind)(kZielFramebuffer, 0);
    // The texture is left bound because glTexSubImage2D in Lade writes into the currently bound
    // texture.
    glBindTexture(GL_TEXTURE_2D, textur.getNativeHandle());
    return true;
}

void BildKopie::Lade(const std::uint8_t* pBgra, unsigned w, unsigned h, unsigned x, unsigned y, unsigned lZeile)
{
    // The row length lets Lade read a narrower rectangle out of a wider source buffer. It is reset
    // to 0 afterwards, so other uploads take rows as wide as their own width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(lZeile));
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(w),
                    static_cast<GLsizei>(h), kBgra, GL_UNSIGNED_BYTE, pBgra);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void BildKopie::Kopiere(unsigned x, unsigned y, unsigned w, unsigned h, unsigned yZiel)
{
    // The texture's rows count from its first row, the window's from its
    // bottom: the rectangle is turned upside down on the way.
    const GLint l = static_cast<GLint>(x), r = static_cast<GLint>(x + w);
    const GLint o = static_cast<GLint>(y), u = static_cast<GLint>(y + h);
    // Example: window height 600, yZiel 100, h 50 gives H = 500. The texture rows y to y + 50 land
    // on window rows 500 down to 450, which are rows 100 to 150 counted from the top.
    const GLint H = static_cast<GLint>(lFensterHoehe) - static_cast<GLint>(yZiel);
    reinterpret_cast<BlitFramebuffer>(pBlit)(l, o, r, u, l, H, r, H - static_cast<GLint>(h), GL_COLOR_BUFFER_BIT,
                                             GL_NEAREST);
}

void BildKopie::Ende(sf::RenderWindow& fenster)
{
    // pBind is null only when the functions were never looked up. In that case no framebuffer was
    // bound, and only the states are reset.
    if (pBind)
        reinterpret_cast<BindFramebuffer>(pBind)(kFramebuffer, 0);
    fenster.resetGLStates();
}
