/*
 * Registers CXSpieler with the class factory, pairing its name with a creator of new instances.
 */
#include "profile/KlassenProfile.h"

#include "profile/CXSpieler.h"

void RegistriereKlassenProfile()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXSpieler", CXObjekt::Neu<CXSpieler>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
