/*
 * Registers six archive-able classes, each tag paired with a factory that makes a new object of
 * that class.
 */
#include "definitions/KlassenDefinitions.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "definitions/CXDefAreaGrv.h"
#include "definitions/CXDefAreaMbl.h"
#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "definitions/CXSilo.h"
#include "foundation/CXObjekt.h"

void RegistriereKlassenDefinitions()
{
    // Static, so the table outlives this call and stays valid after registration.
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXElem", CXObjekt::Neu<CXElem>},
        {"CXElemente", CXObjekt::Neu<CXElemente>},
        {"CXDefAreaGrv", CXObjekt::Neu<CXDefAreaGrv>},
        {"CXDefAreaMbl", CXObjekt::Neu<CXDefAreaMbl>},
        {"CXAreaMblAbteilungen", CXObjekt::Neu<CXAreaMblAbteilungen>},
        {"CXSilo", CXObjekt::Neu<CXSilo>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
