#pragma once
// A triangle of the gravity-field grid: copies of three sample points (the
// field value in the mass attribute), its slope, and the contour-line
// segments cut from it at the map's levels.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

#include <list>

class CXGravHli;
class CXYphorinArea;
class CXZeichnen;

class CXGravDrk : public CXObjekt
{
public:
    CXGravDrk();
    // Corners copied completely; the slope is computed when bNeigung is 1.
    CXGravDrk(const CXPunkt& a, const CXPunkt& b, const CXPunkt& c, const char& bNeigung);
    CXGravDrk(const CXGravDrk&) = delete;
    CXGravDrk& operator=(const CXGravDrk&) = delete;
    ~CXGravDrk() override;

    // Record: the three corners as point records, top value, direction,
    // slope, then the contour lines as owned objects.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // The segment where the level strictly crosses the triangle's values;
    // a level equal to a corner value does not cross the edges at it.
    bool SchnittMitHoehe(const double& dHoehe, CXPunkt& a, CXPunkt& b) const;
    // Slope from the segments at 1/8 and 7/8 of the value span; false (the
    // three values unchanged) when they cannot be found.
    bool BerechneNeigung();
    // Appends a contour line when the level crosses the triangle.
    bool ErzeugeHoehenLinie(const double& dHoehe, const double& dWert);
    void LoescheHoehenLinien();
    // Contour lines into the display list (level 200, sub-layer 110).
    void ZeichneHoehenLinien(const CXYphorinArea* pArea, CXZeichnen* pZ) const;

    double dHoechsterWert = 0.0;
    double dRichtung = 0.0;
    double dNeigung = 0.0;
    CXPunkt pkEcke1;
    CXPunkt pkEcke2;
    CXPunkt pkEcke3;
    std::list<CXGravHli*> HoehenLinien;
};

class CXFarbTabSchale;

// Entry of the yellow-blue ramp for a contour value v: trunc(sqrt(v) * 33)
// as a byte, at most 33.
int HoehenLinienStufe(const double& v);
// Colour of a contour line of value v: from the ramp when there is one,
// else from the fixed table.
unsigned char HoehenLinienFarbe(const double& v, const CXFarbTabSchale* pRampe);
