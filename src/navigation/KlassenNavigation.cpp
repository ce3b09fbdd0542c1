/*
 * Registers the navigation classes with CXObjekt through a single table that pairs each class name
 * string with the factory template CXObjekt::Neu for that class. RegistriereKlassenNavigation has
 * to run before any of these classes can be created through CXObjekt by name.
 */
#include "navigation/KlassenNavigation.h"

#include "foundation/CXObjekt.h"
#include "navigation/CXAuswahl.h"
#include "navigation/CXGravDrk.h"
#include "navigation/CXGravFeld.h"
#include "navigation/CXGravHli.h"
#include "navigation/CXMark.h"
#include "navigation/CXLeitLinie.h"
#include "navigation/CXMarks.h"
#include "navigation/CXKmmndMarken.h"
#include "navigation/CXKmmndZentrumAktiv.h"
#include "navigation/CXPeilMess.h"
#include "navigation/CXPeilMessung.h"
#include "navigation/CXReiseDiag.h"
#include "navigation/CXSprung.h"
#include "navigation/CXUbsFenster.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpGeoSys.h"
#include "navigation/CXYpPkDepot.h"

void RegistriereKlassenNavigation()
{
    // The table is static, so it outlives the call. Each of its seventeen entries pairs a name
    // with the factory of the same class.
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXMark", CXObjekt::Neu<CXMark>},
        {"CXMarks", CXObjekt::Neu<CXMarks>},
        {"CXKmmndMarken", CXObjekt::Neu<CXKmmndMarken>},
        {"CXKmmndZentrumAktiv", CXObjekt::Neu<CXKmmndZentrumAktiv>},
        {"CXYpPkDepot", CXObjekt::Neu<CXYpPkDepot>},
        {"CXYpGeoSpr", CXObjekt::Neu<CXYpGeoSpr>},
        {"CXYpGeoSys", CXObjekt::Neu<CXYpGeoSys>},
        {"CXPeilMess", CXObjekt::Neu<CXPeilMess>},
        {"CXPeilMessung", CXObjekt::Neu<CXPeilMessung>},
        {"CXLeitLinie", CXObjekt::Neu<CXLeitLinie>},
        {"CXGravFeld", CXObjekt::Neu<CXGravFeld>},
        {"CXGravDrk", CXObjekt::Neu<CXGravDrk>},
        {"CXGravHli", CXObjekt::Neu<CXGravHli>},
        {"CXUbsFenster", CXObjekt::Neu<CXUbsFenster>},
        {"CXAuswahl", CXObjekt::Neu<CXAuswahl>},
        {"CXReiseDiag", CXObjekt::Neu<CXReiseDiag>},
        {"CXSprung", CXObjekt::Neu<CXSprung>},
    };
    // The whole table is handed over in one call.
    CXObjekt::RegistriereKlassen(tabelle);
}
