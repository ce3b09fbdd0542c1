#include "navigation/CXYpGeoSpr.h"

CXYpGeoSpr::CXYpGeoSpr() { sKlassenName = "CXYpGeoSpr"; }

CXYpGeoSpr::CXYpGeoSpr(CXMobGeo* pBesitzer) : CXYpGeoSpr() { pKoerper = pBesitzer; }

CXYpGeoSpr::~CXYpGeoSpr() = default;

void CXYpGeoSpr::AktualisiereRelativBahn(CXMobile*, const CXPunkt&) {}

int CXYpGeoSpr::PruefeBahnNaehe(void*, CXMobile*, CXMobile*, int&, const int&, CXYphorinArea*) { return 0; }
