/*
 * Names the class; destruction deletes the display list it holds.
 */
#include "foundation/CXYpPkListe.h"

CXYpPkListe::CXYpPkListe() { sKlassenName = "CXYpPkListe"; }

CXYpPkListe::~CXYpPkListe()
{
    delete pBildschirmListe;
    pBildschirmListe = nullptr;
}
