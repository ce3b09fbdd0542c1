#pragma once
// Small helpers of the flying and fighting tasks: the owner's signal entries,
// the area's light speed and random pool, engine cut-off and tank levels.

#include "foundation/CXPunkt.h"

#include <cstdint>

class CXAreaMbl;
class CXAreaMblKraftWerk;
class CXMobile;
class CXNaheObjekte;
class CXZufall;

// The entry typ of the owner's program (made when missing) := the values.
void SetzeSignalVon(CXMobile* pBesitzer, const int& typ, const std::uint8_t& bGueltig, const std::uint8_t& bErreicht,
                    const std::int32_t& lWert);
// The entry typ of the owner's program; nothing reached, value 0 without one.
std::int32_t SignalWertVon(CXMobile* pBesitzer, const int& typ);
// The light speed of the body's area (300 without one).
double LichtVon(const CXMobile* p);
// The random pool of the body's world, or null.
CXZufall* ZufallVon(const CXMobile* p);
// min + span x v / 100 from the body's random pool; min without a pool.
double ZufallsWertVon(const CXMobile* p, const double& dMin, const double& dSpanne);
// A running engine is cut at once (power and mass flow 0, sounds off).
void StoppeTreibWerkSofort(CXAreaMbl* s);
// The serving power plant's fuel fraction and the engine tank's; 0 for a
// missing part.
double KraftWerkTankAnteil(const CXAreaMbl* s);
double TreibWerkTankAnteil(const CXAreaMbl* s);
// The id of the nearest hostile ship of the body's neighbour list (its
// designated target); 0 without one.
std::int32_t FeindIdVon(const CXMobile* p);
// The ship with the id in the body's store, or null.
CXAreaMbl* SchiffMitId(const CXMobile* p, const std::int32_t& id);
