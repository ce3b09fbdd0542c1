#pragma once
// Pointer shape of the main window from the system's standard cursors.

#include "foundation/CXString.h"
#include "platform/Zeiger.h"

namespace sf
{
class Window;
}

class CXCursor
{
public:
    // With a window: loads the arrow (kind 0) and shows it in the window.
    explicit CXCursor(sf::Window* fenster);
    CXCursor(const CXCursor&) = delete;
    CXCursor& operator=(const CXCursor&) = delete;
    virtual ~CXCursor();

    virtual ZeigerHandle Handle();
    // Name of a cursor kind ("XARROW", "XIBEAM", ...); unknown kinds are arrows.
    virtual CXString ArtName(const int& art);
    // Loads the system cursor of the kind, then nudges the pointer.
    virtual void LadeSystemCursor(const int& art);
    // Loads the kind and shows it in the window; true.
    virtual bool Setze(const int& art);
    // Shows the loaded cursor in the window.
    virtual void SetzeFensterCursor();

    // Moves the pointer by one pixel while it is inside the window, so that a
    // new shape shows at once.
    void StupseMaus();

    sf::Window* pFenster = nullptr;
    ZeigerHandle hCursor = nullptr;
};
