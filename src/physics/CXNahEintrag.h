#pragma once
// One further neighbour of a body's neighbour list: who it is, where it lies
// and how long it is kept without being recorded again.

#include <cstdint>

class CXNahEintrag
{
public:
    CXNahEintrag() = default;
    CXNahEintrag(const std::int32_t& kategorie, const std::int32_t& id, const double& abstand, const double& richtung,
                 const std::uint8_t& frisch, const std::int32_t& zaehler);

    // 0 asteroid, 1 planet, 2 gravitator, mega-gravitator or ship in range,
    // 4 ship, as the recorder gives it.
    std::int32_t lKategorie = 0;
    // Object id of the other body.
    std::int32_t lId = 0;
    double dAbstand = 0.0;
    // Direction from the owning body to the other (rad); not archived.
    double dRichtung = 0.0;
    // Refreshed since the last clean-up.
    std::uint8_t bFrisch = 0;
    // Remaining lifetime in clean-ups.
    std::int32_t lZaehler = 0;
};
