#pragma once
// Steps the scene builders share: the running extremes of the narration, the
// free-place test of a placement attempt, appending level-finished
// conditions, emptying the ticker and formatting its lines.

#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <limits>

class CXYphorinArea;
class CXMobile;
class CXInfo;

namespace SzenenBau
{
// Smallest and largest extent, rest mass and speed of what a scene placed.
struct Extreme
{
    static constexpr double kdGross = std::numeric_limits<double>::max();
    double dRadiusMin = kdGross, dRadiusMax = -kdGross;
    double dMasseMin = kdGross, dMasseMax = -kdGross;
    double dTempoMin = kdGross, dTempoMax = -kdGross;

    void Nimm(const double& dRadius, const double& dMasse, const double& dTempo);
    // Nothing was placed: the lines then show 0 for every range.
    bool IstLeer() const { return dRadiusMax < dRadiusMin; }
    double RadiusMin() const { return IstLeer() ? 0.0 : dRadiusMin; }
    double RadiusMax() const { return IstLeer() ? 0.0 : dRadiusMax; }
    double MasseMin() const { return IstLeer() ? 0.0 : dMasseMin; }
    double MasseMax() const { return IstLeer() ? 0.0 : dMasseMax; }
    double TempoMin() const { return IstLeer() ? 0.0 : dTempoMin; }
    double TempoMax() const { return IstLeer() ? 0.0 : dTempoMax; }
};

// Moves the compound a body leads to the body's position.
void FuehreKoppelungMit(CXYphorinArea& area, CXMobile& koerper);

// Appends a level-finished condition of the kind (with its value) when the
// area's condition list exists.
void FuegeBedingungHinzu(CXYphorinArea& area, const int& lArt, const int& lWert = 0);

// Deletes every line of the ticker (nothing without one).
void LeereTicker(CXInfo* pInfo);
// Posts a formatted line (nothing without a ticker).
void Melde(CXInfo* pInfo, const char* sFormat, ...);

// An orbital speed as the builders set it: a value that is not finite (a
// body without mass or at distance 0) becomes 0.
double Endlich(const double& v);

// v limited to [lo, hi].
double Begrenze(const double& v, const double& lo, const double& hi);
}

class CXMark;
namespace SzenenBau
{
// Clears the label, trail and orbit-display flags of a scene opening: label
// flags 1 to 3 and their master switch, the trail master and trail kinds 1
// to 4, the gravity rings, orbit observation, system recognition, the
// apsidal axis, the seasons and the orbit ellipse.
void LoescheMarkenAnzeigen(CXMark* pMark);
// Labels 1 and 2, orbit observation and trail kind 1 of a body off.
void LoescheBeschriftung(CXMark* pMark);
}

class CXAreaGrv;
class CXAreaMbl;
namespace SzenenBau
{
// The area switches every scene opening sets: status line, grid, landing
// and radar off, relativity and relativistic mass on.
void SetzeDemoSchalter(CXYphorinArea& area);
// Makes an existing overview window anew at its default place and size (it
// starts visible with its body display on); an area without one keeps none.
void ErneuereUebersicht(CXYphorinArea& area);

// A gravitational body of the definition, radius and density from the
// definition. Null when none was made; one that comes out destroyed,
// dissolved or removed is taken out of the store again (null).
CXAreaGrv* ErzeugeGrv(CXYphorinArea& area, const CXString& sDefName);
// A craft of the party and type word; null and removed like the bodies.
CXAreaMbl* ErzeugeMbl(CXYphorinArea& area, const int& lPartei, const CXString& sTyp);

// The circular-orbit speed at distance R around the mass M, kept finite; 0
// without physics.
double Kreisbahn(const CXYphorinArea& area, const double& M, const double& R);
// Places the body at P moved by d along w, with heading h and speed v.
void SetzeKoerper(CXAreaGrv& g, const CXPunkt& P, const double& w, const double& d, const double& h, const double& v);
}

class CXGrvFlugbahn;
class CXLevelX;
namespace SzenenBau
{
// The opening of a scene: view and level reset, the level names (the
// follow-up first when bFolgeZuerst), the scene time and the level-finished
// conditions 1 and 8.
void OeffneSzene(CXLevelX& lx, CXYphorinArea& area, const char* sName, const char* sFolge, const bool& bFolgeZuerst,
                 const int& lZeit);
// The store's trail display, switched on; null when none was made (the
// scene then stops there).
CXGrvFlugbahn* ZeigeFlugbahn(CXYphorinArea& area);
// A field k screens wide and high, shown whole around its centre, with the
// world running and the demo area prepared with the edge mode. Returns the
// field's width and height.
CXPunkt SpanneFeld(CXLevelX& lx, CXYphorinArea& area, const double& k, const int& lRandModus);
}
