/*
 * Registers the store's four classes with the object factory by name. Each table entry pairs a
 * class-name text with the function that builds a new object of that class.
 */
#include "world/store/KlassenStore.h"

#include "foundation/CXObjekt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

void RegistriereKlassenStore()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXLvlFtg", CXObjekt::Neu<CXLvlFtg>},
        {"CXLevelFertig", CXObjekt::Neu<CXLevelFertig>},
        {"CXYphorinObj", CXObjekt::Neu<CXYphorinObj>},
        {"CXYphorinAreaObj", CXObjekt::Neu<CXYphorinAreaObj>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
