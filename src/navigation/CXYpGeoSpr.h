#pragma once
// Path graphics of a body: the point list that holds the body's predicted
// path. The trajectory previews write the forecast into it; the trails and
// the path drawing come with the rest of the orbit displays.
//
// Every forecast point carries three attributes: lArt the frames since the
// start of the forecast, dMasse the speed and dDrehung the heading.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

#include <cstdint>
#include <vector>

class CXMobGeo;
class CXMobile;
class CXYphorinArea;

class CXYpGeoSpr : public CXObjekt
{
public:
    CXYpGeoSpr();
    // CXYpGeoSprFuer: path graphics owned by a body.
    explicit CXYpGeoSpr(CXMobGeo* pBesitzer);
    ~CXYpGeoSpr() override;

    // Recomputes the path display relative to the reference body at pkBezug.
    void AktualisiereRelativBahn(CXMobile* pReferenz, const CXPunkt& pkBezug);
    // Compares the forecasts of two bodies; non-zero bits when their paths
    // come close.
    int PruefeBahnNaehe(void* pDaten, CXMobile* pA, CXMobile* pB, int& lErgebnis, const int& lUnterschritte,
                        CXYphorinArea* pArea);

    // Not owned.
    CXMobGeo* pKoerper = nullptr;
    std::vector<CXPunkt> aPunkte;
};
