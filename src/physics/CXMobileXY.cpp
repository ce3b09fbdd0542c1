// Velocity held as x and y during the body loop of the collision pass: a
// body there takes one pull per partner, and turning the heading into x and
// y and back for each of them costs a sine, a cosine and an arc tangent per
// pull. An open body takes its components once and its heading once more
// when it is closed.
#include "physics/CXMobile.h"

#include "foundation/Mathe.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cmath>
#include <limits>

bool CXMobile::OeffneXYJetzt()
{
    CXYphorinAreaObj* pObj = GibObjekte();
    if (pObj == nullptr || !pObj->bXYModus)
        return false;
    double s = 0.0, c = 0.0;
    SinCosExakt(dRichtung, s, c);
    dXYX = dGeschwindigkeit * c;
    dXYY = dGeschwindigkeit * s;
    bXYOffen = 1;
    bXYGeaendert = 0;
    pObj->vXYOffen.push_back(this);
    return true;
}

void CXMobile::SchliesseXY()
{
    if (bXYOffen == 0)
        return;
    bXYOffen = 0;
    // A body that took no change keeps its heading as it was (a body at
    // rest has none to work out).
    if (bXYGeaendert == 0)
        return;
    bXYGeaendert = 0;
    const double h = WinkelVonVektor(dXYY, dXYX);
    dRichtung = h >= gdZweiPi ? 0.0 : h;
}

void CXMobile::AddiereXY(const double& dx, const double& dy)
{
    AddiereXY(dx, dy, pArea != nullptr ? pArea->GibMaxGeschwindigkeit() : std::numeric_limits<double>::max());
}
