#pragma once
// Small helpers the debris emitters share: the spawner (through the area's
// explosion controller), the world's random pool and the pull of one body.

#include <cstdint>

class CXPunkt;
class CXYphorinAreaObj;
class CXZufall;
class CXAreaGrv;

// One ball through the explosion controller of the store's area, factor 1;
// nothing without a controller.
void SpawneEffektKug(CXYphorinAreaObj* pObjekte, const CXPunkt& pk, const double& dRichtung1, const double& dTempo1,
                     const int& lLeben, const int& lTyp, const std::uint32_t& ulQuelle, const double& dRichtung2,
                     const double& dTempo2, const double& dRichtung3, const double& dTempo3);
// The world's random pool through the store's area, or null.
CXZufall* EffektZufall(const CXYphorinAreaObj* pObjekte);
// Draws that give the minimum without a pool.
double EffektWert(CXZufall* z, const double& a, const double& s);
double EffektNaechster(CXZufall* z);
// Bends the heading and speed of an emitter at pk toward the body: the
// distance is at least dMin and 15, the pull G M / d^2, the speed capped at
// the area's limit. Nothing when the area has no physics object.
void ZieheEmitter(const CXAreaGrv& grv, const CXPunkt& pk, const double& dMin, double& dRichtung, double& dTempo);
// The budget after n balls; n of 0 or less leaves it, no overflow.
int MinderRest(const int& lRest, const int& n);
