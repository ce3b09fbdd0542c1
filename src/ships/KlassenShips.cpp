#include "ships/KlassenShips.h"

#include "foundation/CXObjekt.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXZustand.h"

void RegistriereKlassenShips()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXAreaMbl", CXObjekt::Neu<CXAreaMbl>},
        {"CXAreaMblKraftWerk", CXObjekt::Neu<CXAreaMblKraftWerk>},
        {"CXZustand", CXObjekt::Neu<CXZustand>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
