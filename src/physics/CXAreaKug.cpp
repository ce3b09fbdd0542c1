#include "physics/CXAreaKug.h"

#include "world/store/CXYphorinAreaObj.h"

CXAreaKug::CXAreaKug() : CXMobile(nullptr, klArtKugel, CXString("KUGEL"), 0) { sKlassenName = "CXAreaKug"; }

CXAreaKug::CXAreaKug(CXYphorinArea* area, const int& lTypNeu, const CXPunkt& pkOrt, const double&, const double&,
                     const int&)
    // Effect particles draw plain ids: they are never looked up by id.
    : CXMobile(area, klArtKugel, CXString("KUGEL"), lTypNeu < klErsterEffektTyp ? 1 : 0)
{
    sKlassenName = "CXAreaKug";
    lTyp = lTypNeu;
    SetzeOrt(pkOrt);
    if (CXYphorinAreaObj* pObjekte = GibObjekte())
        pObjekte->FuegeKugHinzu(this, !IstEffekt());
}
