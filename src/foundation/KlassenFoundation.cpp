/*
 * Registers the foundation classes by name with CXObjekt's class registry. Each entry pairs a
 * class name with its factory Neu<T>, so an object can be built from its stored name.
 */
#include "foundation/KlassenFoundation.h"

#include "foundation/CXInfo.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/CXObjekt.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "foundation/CXYpPkListe.h"
#include "foundation/CXZeit.h"

void RegistriereKlassenFoundation()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXString", CXObjekt::Neu<CXString>},
        {"CXMapStringToString", CXObjekt::Neu<CXMapStringToString>},
        {"CXPkt", CXObjekt::Neu<CXPkt>},
        {"CXPunkt", CXObjekt::Neu<CXPunkt>},
        {"CXPkListe", CXObjekt::Neu<CXPkListe>},
        {"CXZeit", CXObjekt::Neu<CXZeit>},
        {"CXYpPkListe", CXObjekt::Neu<CXYpPkListe>},
        {"CXInfo", CXObjekt::Neu<CXInfo>},
    };
    // The whole table goes in one call, and being static it lasts for the program's run.
    CXObjekt::RegistriereKlassen(tabelle);
}
