#pragma once
// The rest frame the orbit tasks work in: the ship's position and velocity
// relative to the gravitational body it is to orbit, the classification of
// its present orbit there, and the copies of both preview trails with the
// ship's points converted into that frame.

#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <vector>

class CXAreaMbl;
class CXMobile;
class CXSpielPhysik;
class CXYphorinAreaObj;

struct UmlaufLage
{
    // Ship minus body; the body sits at the origin at rest.
    CXPunkt pkRel;
    double vRel = 0.0;
    double hRel = 0.0;
    // G M of the body.
    double dGM = 0.0;
    double dMasse = 0.0;
    // The classification: name and success, distance, direction to the
    // body, the angle of the motion to the local horizontal, its flag
    // (1 when that angle is >= 0) and the side the ship runs round.
    CXString sName;
    bool bErfolg = false;
    double d = 0.0;
    double dRichtung = 0.0;
    double a = 0.0;
    std::uint8_t bKlasse = 0;
    std::uint8_t bSeite = 0;
};

// The preview trails of ship and body taken pairwise: the ship's points as
// offsets from the body's points with the relative speed and heading in
// their mass and turn values, and the body's points as they are. Empty when
// either trail is missing or the two differ in length.
struct UmlaufBahnen
{
    std::vector<CXPunkt> schiff;
    std::vector<CXPunkt> ziel;
    bool Vorhanden() const { return !schiff.empty(); }
};

// The store's id for a name that is not empty: looked up once, the name is
// emptied and the id kept unchanged when nothing has the name.
void LoeseUmlaufZielAuf(CXYphorinAreaObj* pObjekte, CXString& sZielName, std::int32_t& lZielId);
// The wanted orbit's speed, raised on the first frame to the circular speed
// at 4.5 ship radii + 1.5 body radii when the orbit would lie inside that.
double MindestBahnGeschwindigkeit(const CXAreaMbl* s, const CXMobile* z, CXSpielPhysik* ph, const double& v);
// Measures and classifies; false without the area's formulas or when the
// body has no mass to orbit.
bool BestimmeUmlaufLage(const CXAreaMbl* s, const CXMobile* z, CXSpielPhysik* ph, UmlaufLage& l);
void KopiereUmlaufBahnen(const CXAreaMbl* s, const CXMobile* z, CXSpielPhysik* ph, UmlaufBahnen& b);
// The converted ship points (radius 3, colour 242) at the body's position
// plus their offset, and the body's points (radius 2, colour 193).
void ZeichneUmlaufBahnen(const CXAreaMbl* s, const CXMobile* z, const UmlaufBahnen& b);
// "Kreis" or "Ellipse1" to "Ellipse3", without regard to case.
bool IstNaheKreisBahn(const CXString& sName);
// The display level, sub-layer and priority of the orbit tasks' drawing.
inline constexpr int klUmlaufEbene = 20;
inline constexpr int klUmlaufLayer = 10001;
inline constexpr int klUmlaufPrio = 0;
