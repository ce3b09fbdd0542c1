#pragma once
// The world's mouse cursor: the system cursors of CXCursor plus eleven shapes
// of the program's own, each read from its cursor file the first time it is
// asked for.

#include "foundation/CXCursor.h"

class CXYpCursor : public CXCursor
{
public:
    static constexpr int klErsteEigene = 19;
    static constexpr int klLetzteEigene = 29;

    explicit CXYpCursor(sf::Window* fenster);
    ~CXYpCursor() override;

    // Own kinds 19..29 by name ("DOPPELKLICK" .. "VSCHIEBER"); any other kind
    // as the base names it.
    CXString ArtName(const int& art) override;
    // Own kinds: the cursor file, loaded on first use (a missing file is tried
    // again at every request and leaves the shape as it was); any other kind:
    // the system cursor. Both nudge the pointer.
    void LadeSystemCursor(const int& art) override;

    // File name of an own kind, or null for any other kind.
    static const char* DateiName(const int& art);

    ZeigerHandle ahEigene[klLetzteEigene - klErsteEigene + 1] = {};
};
