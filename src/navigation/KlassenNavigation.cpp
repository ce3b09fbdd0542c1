#include "navigation/KlassenNavigation.h"

#include "foundation/CXObjekt.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"

void RegistriereKlassenNavigation()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXMark", CXObjekt::Neu<CXMark>},
        {"CXMarks", CXObjekt::Neu<CXMarks>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
