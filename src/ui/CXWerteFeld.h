#pragma once
// Least form of a labelled value field: the label and the value text drawn
// side by side into the display list when built. The full widget replaces
// it.

#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

class CXZeichnen;

class CXWerteFeld
{
public:
    // Draws at once; the value in the colour given (1: the default).
    CXWerteFeld(CXZeichnen* pZeichnenNeu, const signed char& cSchrift, const CXString& sName, const CXString& sWert,
                const CXPunkt& pkOrt, const double& dBreite, const unsigned char& ucFarbe);
};
