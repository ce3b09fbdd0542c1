#pragma once
// Part values of the area mobiles (types 1003 to 1006): hull, compartments, a
// kind-3 power plant with battery and fuel tank, two engines with nozzles,
// three propellant tanks and the tractor bay "Traktor"; types 1004 to 1006
// also carry one combat turret.

#include "definitions/CXDefAreaMbl.h"

class CXDefAreaMblAreaMobil : public CXDefAreaMbl
{
public:
    // Writes into ziel; a null ziel gets nothing.
    explicit CXDefAreaMblAreaMobil(CXDefAreaMbl* ziel);
    ~CXDefAreaMblAreaMobil() override;
};
