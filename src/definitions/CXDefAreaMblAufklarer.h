#pragma once
// Part values of the scouts (types 1007 to 1009): hull, compartments, a
// kind-3 power plant with battery and fuel tank, two engines with nozzles,
// two propellant tanks, the weapon bay with one cannon chosen by type, two
// long-range sensor pods and, on 1009, a combat turret.

#include "definitions/CXDefAreaMbl.h"

class CXDefAreaMblAufklarer : public CXDefAreaMbl
{
public:
    // Writes into ziel; a null ziel gets nothing.
    explicit CXDefAreaMblAufklarer(CXDefAreaMbl* ziel);
    ~CXDefAreaMblAufklarer() override;
};
