#pragma once
// Least form of a window widget: a titled box drawn into the display list,
// with the content corner, border width and character height that the
// bearing panels lay their rows out by. The full widget replaces it.

#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

class CXZeichnen;

class CXFenster
{
public:
    static constexpr int klEbene = 20;
    static constexpr int klLayer = 0;
    static constexpr int klTextLayer = 10001;

    // Draws the box and the title at once.
    CXFenster(CXZeichnen* pZeichnenNeu, const signed char& cSchrift, const CXPunkt& pkOrt, const CXString& sTitel,
              const double& dBreite, const double& dHoehe);

    // Top-left corner of the content below the title.
    CXPunkt InhaltsEcke() const;
    int RandBreite() const { return 3; }
    int ZeichenHoehe() const { return 9; }

    CXZeichnen* pZeichnen = nullptr;
    CXPunkt pkOrt;
    CXString sTitel;
    double dBreite = 0.0;
    double dHoehe = 0.0;
};
