#include "definitions/KlassenDefinitions.h"

#include "definitions/CXDefAreaGrv.h"
#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "foundation/CXObjekt.h"

void RegistriereKlassenDefinitions()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXElem", CXObjekt::Neu<CXElem>},
        {"CXElemente", CXObjekt::Neu<CXElemente>},
        {"CXDefAreaGrv", CXObjekt::Neu<CXDefAreaGrv>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
