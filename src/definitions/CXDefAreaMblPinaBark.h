#pragma once
// Part values of the two small civil craft, Pinasse (1001) and Barkasse
// (1002): hull, compartments, a kind-2 power plant with battery and fuel
// tank, one engine with its nozzle, two propellant tanks, hit circles and
// drawn parts. Both types share the layout; only the base size differs.

#include "definitions/CXDefAreaMbl.h"

class CXDefAreaMblPinaBark : public CXDefAreaMbl
{
public:
    // Writes into ziel; a null ziel gets nothing.
    explicit CXDefAreaMblPinaBark(CXDefAreaMbl* ziel);
    ~CXDefAreaMblPinaBark() override;
};
