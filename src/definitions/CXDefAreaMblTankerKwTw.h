#pragma once
// Part values of the tankers (types 1014 to 1016): a kind-3 power plant with
// fuel tank and a one-cell battery, one engine with its nozzle, three large
// propellant tanks in a triangle around the hull centre, compartments, hit
// circles and drawn parts.

#include "definitions/CXDefAreaMbl.h"

#include <cstdint>

class CXDefAreaMblTankerKwTw : public CXDefAreaMbl
{
public:
    // Writes into ziel; a null ziel gets nothing.
    explicit CXDefAreaMblTankerKwTw(CXDefAreaMbl* ziel);
    ~CXDefAreaMblTankerKwTw() override;
};

// How a tanker's fuel is shared out when a ship of the type is built: the
// summed capacity E of the power plant's fuel tank and the engine's
// propellant tank goes F = E x share to the engine's tank (0.67 for type
// 1014, 0.15 for 1015) and E - F to the plant's tank. Returns false, leaving
// both untouched, for every other type.
bool TeileTankerVorrat(const std::int32_t& lTyp, double& dKraftWerkTank, double& dTreibWerkTank);
