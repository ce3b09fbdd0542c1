#include "navigation/KlassenNavigation.h"

#include "foundation/CXObjekt.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXKmmndMarken.h"
#include "navigation/CXKmmndZentrumAktiv.h"

void RegistriereKlassenNavigation()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXMark", CXObjekt::Neu<CXMark>},
        {"CXMarks", CXObjekt::Neu<CXMarks>},
        {"CXKmmndMarken", CXObjekt::Neu<CXKmmndMarken>},
        {"CXKmmndZentrumAktiv", CXObjekt::Neu<CXKmmndZentrumAktiv>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
