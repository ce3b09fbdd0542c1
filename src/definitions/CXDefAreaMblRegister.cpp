// The registry side of the ship-type definitions: registration, lookup by
// key and deletion of everything registered.

#include "definitions/CXDefAreaMbl.h"

#include "foundation/LoescheObjektListe.h"
#include "platform/Piepser.h"

void CXDefAreaMbl::Registriere(CXDefAreaMbl* pDef)
{
    if (pDef == nullptr)
        return;
    pDefinitionen.push_back(pDef);
    // The first registration of a key stays the one found by it.
    if (mapDefinitionen.Lookup(pDef->sName) == nullptr)
        mapDefinitionen.SetAt(pDef->sName, pDef);
    else
        BeepOhneWarten(440, 500); // a second definition of a key is only heard
}

void CXDefAreaMbl::LoescheAlle()
{
    mapDefinitionen.RemoveAll();
    LoescheObjektListe(pDefinitionen);
}

CXDefAreaMbl* CXDefAreaMbl::Finde(const CXString& sSchluessel) const
{
    return static_cast<CXDefAreaMbl*>(mapDefinitionen.Lookup(sSchluessel));
}
