/*
 * Registers the world's persistent command, field and area classes under their class names, each
 * paired with a factory for that type.
 */
#include "world/main/KlassenWelt.h"

#include "foundation/CXObjekt.h"
#include "world/main/CXKmmndPause.h"
#include "world/main/CXKmmndBefehl.h"
#include "world/main/CXKmmndSpielEnde.h"
#include "world/main/CXKmmndSpielPause.h"
#include "world/field/CXYphorinArea.h"
#include "world/field/CXYphorinFeld.h"
#include "world/field/CXYphorinSpielFeld.h"

void RegistriereKlassenWelt()
{
    // Each stored name matches its class name exactly.
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXKmmndPause", CXObjekt::Neu<CXKmmndPause>},
        {"CXKmmndBefehl", CXObjekt::Neu<CXKmmndBefehl>},
        {"CXKmmndSpielEnde", CXObjekt::Neu<CXKmmndSpielEnde>},
        {"CXKmmndSpielPause", CXObjekt::Neu<CXKmmndSpielPause>},
        {"CXYphorinFeld", CXObjekt::Neu<CXYphorinFeld>},
        {"CXYphorinSpielFeld", CXObjekt::Neu<CXYphorinSpielFeld>},
        {"CXYphorinArea", CXObjekt::Neu<CXYphorinArea>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
