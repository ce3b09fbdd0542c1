#include "physics/KlassenPhysics.h"

#include "foundation/CXObjekt.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXAreaGrvForm.h"
#include "physics/CXAreaGrvMtrie.h"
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

void RegistriereKlassenPhysics()
{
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
        {"CXAreaGrvForm", CXObjekt::Neu<CXAreaGrvForm>},
        {"CXAreaGrvEigen", CXObjekt::Neu<CXAreaGrvEigen>},
        {"CXAreaGrvMtrie", CXObjekt::Neu<CXAreaGrvMtrie>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
