/*
 * Keeps one system cursor handle for a window. Loading a kind fetches the handle into hCursor and
 * nudges the pointer, and SetzeFensterCursor then hands that handle to the window, so the window
 * only shows a kind after both steps. Setze does both in that order; without a window nothing is
 * loaded at construction.
 */
#include "foundation/CXCursor.h"

#include "platform/Eingabe.h"

#include <SFML/Window/Window.hpp>


CXCursor::CXCursor(sf::Window* fenster) : pFenster(fenster)
{
    if (pFenster)
    {
        // The arrow has to be loaded first, because SetzeFensterCursor passes whatever hCursor
        // holds.
        LadeSystemCursor(0);
        SetzeFensterCursor();
    }
}

CXCursor::~CXCursor() = default;

ZeigerHandle CXCursor::Handle() { return hCursor; }

CXString CXCursor::ArtName(const int& art)
{
    switch (art)
    {
    // Kinds 2 and 3 share the I-beam name; 0, 1 and every unlisted value fall to the arrow.
    case 2:
    case 3: return "XIBEAM";
    case 4: return "XWAIT";
    case 5: return "XCROSS";
    case 6: return "XUPARROW";
    case 7: return "XSIZE";
    case 8: return "XICON";
    case 9: return "XSIZENWSE";
    case 10: return "XSIZENESW";
    case 11: return "XSIZEWE";
    case 12: return "XSIZENS";
    case 13: return "XSIZEALL";
    case 14: return "XNO";
    case 15: return "XHAND";
    case 16: return "XAPPSTARTING";
    case 17: return "XHELP";
    default: return "XARROW";
    }
}

void CXCursor::LadeSystemCursor(const int& art)
{
    hCursor = LadeSystemZeiger(art);
    StupseMaus();
}

bool CXCursor::Setze(const int& art)
{
    LadeSystemCursor(art);
    SetzeFensterCursor();
    // No failure is reported: the result is true whatever the load gave.
    return true;
}

void CXCursor::SetzeFensterCursor() { SetzeFensterZeiger(pFenster, hCursor); }

void CXCursor::StupseMaus()
{
    if (!pFenster)
        return;
    int x = 0, y = 0;
    Eingabe().MausPosition(pFenster, x, y);
    const sf::Vector2u groesse = pFenster->getSize();
    // The edges count as inside ('<='), so with an 800 by 600 window a pointer at (800, 600) moves
    // to (801, 601); the casts keep the signed coordinates out of an unsigned comparison.
    if (x >= 0 && y >= 0 && static_cast<long long>(x) <= groesse.x && static_cast<long long>(y) <= groesse.y)
        Eingabe().SetzeMausPosition(pFenster, x + 1, y + 1);
}
