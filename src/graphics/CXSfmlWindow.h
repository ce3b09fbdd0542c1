#pragma once
// The main window: wraps the one render window, keeps the screen and window
// sizes, owns the two 256-entry palettes (CXPxlDrw) and the colour ramps,
// loads the two TrueType fonts and frames every picture (clear, full-screen
// and background picture, ..., foreground picture, display).

#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "graphics/CXPxlDrw.h"

#include <SFML/Graphics/Color.hpp>

#include <cstdint>

namespace sf
{
class Font;
class Image;
class RenderWindow;
class Sprite;
class Texture;
}
class CXCursor;
class CXFarbTab;

// Dim channel of an anchor colour of the palette construction.
std::uint8_t DunkelAnteil(int modus, int c1, int c2, int c3);

class CXSfmlWindow : public CXPxlDrw
{
public:
    // Creates the render window full screen at the screen size and builds the
    // palettes. The render window stays the caller's. A null render window
    // gives a wrapper without cursor, size or palettes.
    CXSfmlWindow(sf::RenderWindow* pRenderFenster, const CXString& titel, std::uint8_t hell);
    // Window-less stand-in: no render window, no cursor; the given window
    // (and screen) size and the palettes with their ramp set, as a created
    // window has them. Drawing calls on it draw nothing.
    CXSfmlWindow(int breite, int hoehe, std::uint8_t hell = 0);
    ~CXSfmlWindow() override;

    // Sets the fields to their start values and loads the fonts.
    void LadeSchriften();
    // Builds both palettes and replaces the ramp set.
    void BauePaletten();
    // The active palette: the light table while bHell is 1, else the dark one.
    CXPalettenEintrag* GibPalette();
    CXPkt GibMitte() const;

    // The clear colour by focus and light switch.
    sf::Color GibLoeschFarbe() const;
    void LoescheFenster();
    void BeginneBild();
    void BeendeBild();
    // The colour the whole window holds while nothing has been drawn since
    // it was cleared; else null. Whoever draws into the window through this
    // object or its batches calls Bemalt first.
    const sf::Color* NurGrund() const { return bNurGrund ? &grund : nullptr; }
    // The clear reaches the window only when the first drawing comes (or at
    // the swap, or through Loesche): a copy that replaces every pixel of the
    // cleared window makes it unnecessary, and the software renderer's clear
    // costs about as much as that copy.
    void Loesche();
    void Bemalt()
    {
        Loesche();
        bNurGrund = false;
    }
    // Every pixel of the cleared window has been replaced without drawing:
    // the clear still owed is dropped.
    void Ueberdeckt()
    {
        bLoeschenOffen = false;
        bNurGrund = false;
    }

    // Store the fit flag, then load the picture of sHgBild (sVgBild); an empty
    // description frees the picture. True when a picture is loaded.
    bool SchalteHgBild(const bool& einpassen);
    bool SchalteVgBild(const bool& einpassen);
    void GibSchirmBildFrei();
    void GibHgBildFrei();
    void GibVgBildFrei();
    // Loads one picture of a description "name.ext[|r,g,b,a[,mr,mg,mb]]"
    // from the background or foreground picture folder, preferring the
    // variant with the size suffix of the window's aspect ratio.
    bool LadeBild(const bool& hintergrund, const CXString& spezifikation, const bool& einpassen,
                  const bool& schirmBild);

    struct Bildplatz
    {
        sf::Image* pBild = nullptr;
        sf::Texture* pTextur = nullptr;
        sf::Sprite* pSprite = nullptr;
    };

    sf::RenderWindow* pFenster = nullptr;
    CXCursor* pCursor = nullptr;
    sf::Font* pSchriftArial = nullptr;
    sf::Font* pSchriftCourbd = nullptr;
    CXString sTitel;
    std::uint8_t bZeichnen = 1;
    std::uint8_t bVollbild = 1;
    std::uint8_t bFokus = 0;
    std::uint8_t bSchirmBildAn = 0;
    std::uint8_t bHgBildAn = 0;
    std::uint8_t bVgBildAn = 0;
    std::uint8_t bHgBildEinpassen = 1;
    std::uint8_t bVgBildEinpassen = 1;
    std::uint8_t bHgFolgtAnsicht = 0;
    std::int32_t lBildschirmBreite = 0;
    std::int32_t lBildschirmHoehe = 0;
    std::int32_t lBreite = 0;
    std::int32_t lHoehe = 0;
    std::uint32_t lBildZaehler = 0;
    bool bNurGrund = false;
    bool bLoeschenOffen = false;
    sf::Color grund;
    double dDiagonale = 0.0;
    double dKurzSeite6 = 0.0;
    CXString sSchirmBild;
    CXString sHgBild;
    CXString sVgBild;
    Bildplatz bildSchirm;
    Bildplatz bildHg;
    Bildplatz bildVg;
    CXPunkt pkBezugsGroesse;

private:
    void SetzeGroesse(int breite, int hoehe);
    void GibBildFrei(Bildplatz& platz);
    void ZeichneBild(const Bildplatz& platz);
};
