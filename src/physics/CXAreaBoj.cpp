#include "physics/CXAreaBoj.h"

#include "world/store/CXYphorinAreaObj.h"

CXAreaBoj::CXAreaBoj() : CXMobGeo(nullptr, klArtBoj, CXString("BOJE"), 0) { sKlassenName = "CXAreaBoj"; }

CXAreaBoj::CXAreaBoj(CXYphorinArea* area, const CXPunkt& pkOrt, const int& lTypNeu, const int& lDauer)
    : CXMobGeo(area, klArtBoj, CXString("BOJE"), 1), lLebensDauer(lDauer)
{
    sKlassenName = "CXAreaBoj";
    lTyp = lTypNeu;
    SetzeOrt(pkOrt);
    if (CXYphorinAreaObj* pObjekte = GibObjekte())
        pObjekte->FuegeBojHinzu(this);
}
