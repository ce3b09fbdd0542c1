#pragma once
// Part values of the combat turrets (types 1028 to 1033): a hull with
// compartments, a weapon bay and one cannon, civil or military, chosen by
// type. A turret has no power plant and no engine of its own.

#include "definitions/CXDefAreaMbl.h"

#include <cstdint>

class CXDefAreaMblKampfTurm : public CXDefAreaMbl
{
public:
    // Writes into ziel; lAnzahl becomes the weapon number of the cannon. A
    // null ziel gets nothing.
    CXDefAreaMblKampfTurm(CXDefAreaMbl* ziel, const std::int32_t& lAnzahl);
    ~CXDefAreaMblKampfTurm() override;
};
