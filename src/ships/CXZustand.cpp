#include "ships/CXZustand.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"

CXZustand::CXZustand() { sKlassenName = "CXZustand"; }

CXZustand::~CXZustand()
{
    delete pSchaden;
    pSchaden = nullptr;
}

void CXZustand::Schreibe(CXBinOStream& ar)
{
    SchreibeObjekt(ar, pSchaden);
    ar.PutDouble(dZustand);
}

void CXZustand::Lies(CXBinOStream& ar)
{
    LiesObjekt(ar, pSchaden);
    ar.GetDouble(dZustand);
}
