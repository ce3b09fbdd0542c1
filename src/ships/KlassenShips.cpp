#include "ships/KlassenShips.h"

#include "foundation/CXObjekt.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"

void RegistriereKlassenShips()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXAreaMbl", CXObjekt::Neu<CXAreaMbl>},
        {"CXAreaMblKraftWerk", CXObjekt::Neu<CXAreaMblKraftWerk>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
