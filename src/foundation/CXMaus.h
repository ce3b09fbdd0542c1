#pragma once
// Mouse polled once per frame: held counters, clicks, held-down and drag
// flags, moves, the wheel accumulator and the path length.

#include "foundation/CXPkt.h"
#include "foundation/CXString.h"

#include <cstdint>

namespace sf
{
class Font;
class Window;
}

class CXMaus
{
public:
    CXMaus();
    CXMaus(const CXMaus&) = delete;
    CXMaus& operator=(const CXMaus&) = delete;
    virtual ~CXMaus();
    // Moves the pointer to a position in screen coordinates.
    virtual void SetzePosition(const int& x, const int& y);
    virtual void SetzePositionPkt(const CXPkt& p);

    // Clears every value; the owner sets window and font afterwards.
    void Zuruecksetzen();
    // The per-frame poll; true when anything happened. The first argument is
    // not used.
    bool Abfrage(int unbenutzt, const bool& debug);
    void ZeigeZeiger(const bool& zeigen);

    std::int32_t lTaste1 = 0, lTaste2 = 0, lTaste3 = 0; // left, right, middle
    std::int32_t lDx = 0, lDy = 0;
    std::int32_t lRad = 0;
    std::int32_t lPosX = 0, lPosY = 0;
    std::int32_t lAltX = 0, lAltY = 0;
    sf::Window* pFenster = nullptr;
    sf::Font* pSchrift = nullptr;
    std::uint8_t bUnten1 = 0, bGedrueckt1 = 0, bUnten2 = 0, bGedrueckt2 = 0, bUnten3 = 0, bGedrueckt3 = 0;
    std::uint8_t bKlick1 = 0, bKlick2 = 0, bKlick3 = 0;
    std::uint8_t bZiehen1 = 0, bZiehen2 = 0, bZiehen3 = 0;
    std::uint8_t bBewegt = 0;
    std::int32_t lNachX = -1, lNachY = -1, lVonX = -1, lVonY = -1;
    std::int32_t lBewegtDx = 0, lBewegtDy = 0, lBewegtRad = 0;
    double dWeg = 0.0;
    std::uint8_t bAktiv = 1;
    std::uint8_t bAktivitaet = 0;
    std::uint8_t bZeigerSichtbar = 0;
    CXString sText;
    // Cursor kind in force, and the kind requested by the widget under the
    // pointer (written by dialog elements and menus).
    std::int32_t lZeigerArt = 0;
    std::int32_t lZeigerArtWunsch = 0;

    // Adds a wheel step to lRad, saturating at the 32-bit limits.
    void AddiereRad(std::int32_t delta);

    // A button press that the window reported since the last look: a click
    // that ends between two polls is still activity.
    std::uint8_t bDruckGemeldet = 0;
    // Answers whether a press was reported and forgets it.
    bool NimmGemeldetenDruck();
};
