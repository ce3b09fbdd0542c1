/*
 * Enters the five sound classes into the class factory, each under its class name with
 * CXObjekt::Neu of its own type. The table is static, so it lives on after the call.
 */
#include "sound/KlassenSound.h"

#include "sound/CXKrach.h"
#include "sound/CXKrachVrw.h"
#include "sound/CXMusik.h"
#include "sound/CXYpKrach.h"
#include "sound/CXYpMusik.h"

void RegistriereKlassenSound()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXKrach", CXObjekt::Neu<CXKrach>},     {"CXKrachVrw", CXObjekt::Neu<CXKrachVrw>},
        {"CXMusik", CXObjekt::Neu<CXMusik>},     {"CXYpKrach", CXObjekt::Neu<CXYpKrach>},
        {"CXYpMusik", CXObjekt::Neu<CXYpMusik>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
