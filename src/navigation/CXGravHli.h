#pragma once
// One contour-line segment of a field triangle: two ends at the level (held
// in their mass attributes) and the colour value of the line.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

class CXGravHli : public CXObjekt
{
public:
    CXGravHli();
    ~CXGravHli() override;

    // Record: start and end as point records, then the colour value.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    CXPunkt pkAnfang;
    CXPunkt pkEnde;
    // Relative height of the level (equal steps) or the halving factor.
    double dWert = 0.0;
};
