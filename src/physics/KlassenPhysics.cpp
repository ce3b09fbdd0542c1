/*
 * Registers the physics classes with the CXObjekt class registry in one call, pairing each name
 * string with the CXObjekt::Neu factory for a type.
 */
#include "physics/KlassenPhysics.h"

#include "foundation/CXObjekt.h"
#include "physics/CXAnimCo.h"
#include "physics/CXAnimCoKugExplo.h"
#include "physics/CXAnimCoKugExploFE.h"
#include "physics/CXAnimCoKugExploFI.h"
#include "physics/CXAnimCoKugTrfrGrv.h"
#include "physics/CXAnimCoKugTrfrMbl.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXAreaKugEigen.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXKoppelung.h"
#include "physics/CXLandung.h"
#include "physics/CXMobGeo.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXMobPkL.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"

void RegistriereKlassenPhysics()
{
    // The table is static, so its strings and factory pointers stay valid after the function
    // returns. Every row spells its string exactly as the type it builds, and new rows should keep
    // that match. It lists 22 classes.
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXMobGeo", CXObjekt::Neu<CXMobGeo>},
        {"CXMobile", CXObjekt::Neu<CXMobile>},
        {"CXAreaKug", CXObjekt::Neu<CXAreaKug>},
        {"CXAreaGrv", CXObjekt::Neu<CXAreaGrv>},
        {"CXLandung", CXObjekt::Neu<CXLandung>},
        {"CXKoppl", CXObjekt::Neu<CXKoppl>},
        {"CXAreaBoj", CXObjekt::Neu<CXAreaBoj>},
        {"CXKoppelung", CXObjekt::Neu<CXKoppelung>},
        {"CXSpielPhysik", CXObjekt::Neu<CXSpielPhysik>},
        {"CXNaheObjekte", CXObjekt::Neu<CXNaheObjekte>},
        {"CXMobPkL", CXObjekt::Neu<CXMobPkL>},
        {"CXMobGravImp", CXObjekt::Neu<CXMobGravImp>},
        {"CXAreaKugEigen", CXObjekt::Neu<CXAreaKugEigen>},
        {"CXFlgbahn", CXObjekt::Neu<CXFlgbahn>},
        {"CXGrvFlugbahn", CXObjekt::Neu<CXGrvFlugbahn>},
        {"CXXploCo", CXObjekt::Neu<CXXploCo>},
        {"CXAnimCo", CXObjekt::Neu<CXAnimCo>},
        {"CXAnimCoKugExplo", CXObjekt::Neu<CXAnimCoKugExplo>},
        {"CXAnimCoKugExploFI", CXObjekt::Neu<CXAnimCoKugExploFI>},
        {"CXAnimCoKugExploFE", CXObjekt::Neu<CXAnimCoKugExploFE>},
        {"CXAnimCoKugTrfrMbl", CXObjekt::Neu<CXAnimCoKugTrfrMbl>},
        {"CXAnimCoKugTrfrGrv", CXObjekt::Neu<CXAnimCoKugTrfrGrv>},
    };
    // The whole table goes to the registry at once; registration adds nothing beyond the rows
    // listed here.
    CXObjekt::RegistriereKlassen(tabelle);
}
