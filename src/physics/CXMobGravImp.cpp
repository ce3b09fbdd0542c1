#include "physics/CXMobGravImp.h"

CXMobGravImp::CXMobGravImp() { SetzeVorgaben(); }

CXMobGravImp::CXMobGravImp(CXMobile* pBesitzerNeu) : pBesitzer(pBesitzerNeu) { SetzeVorgaben(); }

void CXMobGravImp::SetzeVorgaben() { sKlassenName = "CXMobGravImp"; }
