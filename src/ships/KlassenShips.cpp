#include "ships/KlassenShips.h"

#include "foundation/CXObjekt.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblAkku.h"
#include "ships/CXAreaMblEigen.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTank.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "ships/CXZustand.h"
#include "ships/CXKmmndExplosionXa.h"
#include "ships/CXKmmndExplosionXb.h"
#include "ships/CXKmmndStossEnergie.h"
#include "ships/CXKmmndStossExplosion.h"
#include "ships/CXKmmndKugelEinschlagMbl.h"
#include "ships/CXKmmndKugelEinschlagGrv.h"
#include "ships/CXKmmndAddAreaMbl.h"
#include "ships/CXKmmndStartTreibWerkMbl.h"

void RegistriereKlassenShips()
{
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXAreaMbl", CXObjekt::Neu<CXAreaMbl>},
        {"CXAreaMblAkku", CXObjekt::Neu<CXAreaMblAkku>},
        {"CXAreaMblEigen", CXObjekt::Neu<CXAreaMblEigen>},
        {"CXAreaMblHulle", CXObjekt::Neu<CXAreaMblHulle>},
        {"CXAreaMblKraftWerk", CXObjekt::Neu<CXAreaMblKraftWerk>},
        {"CXAreaMblTank", CXObjekt::Neu<CXAreaMblTank>},
        {"CXAreaMblTreibWerk", CXObjekt::Neu<CXAreaMblTreibWerk>},
        {"CXZustand", CXObjekt::Neu<CXZustand>},
        {"CXAreaMblWaffen", CXObjekt::Neu<CXAreaMblWaffen>},
        {"CXWaffeKK", CXObjekt::Neu<CXWaffeKK>},
        {"CXKmmndExplosionXa", CXObjekt::Neu<CXKmmndExplosionXa>},
        {"CXKmmndExplosionXb", CXObjekt::Neu<CXKmmndExplosionXb>},
        {"CXKmmndStossEnergie", CXObjekt::Neu<CXKmmndStossEnergie>},
        {"CXKmmndStossExplosion", CXObjekt::Neu<CXKmmndStossExplosion>},
        {"CXKmmndKugelEinschlagMbl", CXObjekt::Neu<CXKmmndKugelEinschlagMbl>},
        {"CXKmmndKugelEinschlagGrv", CXObjekt::Neu<CXKmmndKugelEinschlagGrv>},
        {"CXKmmndAddAreaMbl", CXObjekt::Neu<CXKmmndAddAreaMbl>},
        {"CXKmmndStartTreibWerkMbl", CXObjekt::Neu<CXKmmndStartTreibWerkMbl>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
