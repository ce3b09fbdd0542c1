/*
 * Registers every class of the ships module under its class name, so that objects can be created
 * from a name, as reading a record needs.
 */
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
#include "ships/CXKmmndOriMbl.h"
#include "ships/CXKmmndPosVekMbl.h"
#include "ships/CXKmmndPosVekOriMbl.h"
#include "ships/CXKmmndStoppTreibWerkMbl.h"
#include "ships/CXKmmndAufgabeMachJagdAuf.h"
#include "ships/CXKmmndFeuerMbl.h"
#include "ships/CXKmmndGravEnergieMbl.h"
#include "ships/CXKmmndKollisionMbl.h"
#include "ships/CXKmmndImplosionMbl.h"
#include "ships/CXKmmndExplosionMbl.h"
#include "ships/CXKmmndZuSchrottMbl.h"
#include "ships/CXKmmndFusionZuSchrottMbl.h"
#include "ships/CXKmmndZerstorungMbl.h"
#include "ships/CXKmmndZustandMbl.h"
#include "ships/CXKmmndZustandNeuMbl.h"
#include "ships/CXKmmndExodusMbl.h"
#include "ships/CXKmmndAddAreaMbl.h"
#include "ships/CXKmmndStartTreibWerkMbl.h"

void RegistriereKlassenShips()
{
    // Each entry pairs a class name with the factory CXObjekt::Neu for that type. The name must
    // match the tag the class writes; CXZustand, for example, sets sKlassenName to "CXZustand" in
    // its constructor. The table is static, so it outlives this call. A class with no entry here
    // cannot be created by name from this table.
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
        {"CXKmmndOriMbl", CXObjekt::Neu<CXKmmndOriMbl>},
        {"CXKmmndPosVekMbl", CXObjekt::Neu<CXKmmndPosVekMbl>},
        {"CXKmmndPosVekOriMbl", CXObjekt::Neu<CXKmmndPosVekOriMbl>},
        {"CXKmmndStoppTreibWerkMbl", CXObjekt::Neu<CXKmmndStoppTreibWerkMbl>},
        {"CXKmmndAufgabeMachJagdAuf", CXObjekt::Neu<CXKmmndAufgabeMachJagdAuf>},
        {"CXKmmndFeuerMbl", CXObjekt::Neu<CXKmmndFeuerMbl>},
        {"CXKmmndGravEnergieMbl", CXObjekt::Neu<CXKmmndGravEnergieMbl>},
        {"CXKmmndKollisionMbl", CXObjekt::Neu<CXKmmndKollisionMbl>},
        {"CXKmmndImplosionMbl", CXObjekt::Neu<CXKmmndImplosionMbl>},
        {"CXKmmndExplosionMbl", CXObjekt::Neu<CXKmmndExplosionMbl>},
        {"CXKmmndZuSchrottMbl", CXObjekt::Neu<CXKmmndZuSchrottMbl>},
        {"CXKmmndFusionZuSchrottMbl", CXObjekt::Neu<CXKmmndFusionZuSchrottMbl>},
        {"CXKmmndZerstorungMbl", CXObjekt::Neu<CXKmmndZerstorungMbl>},
        {"CXKmmndZustandMbl", CXObjekt::Neu<CXKmmndZustandMbl>},
        {"CXKmmndZustandNeuMbl", CXObjekt::Neu<CXKmmndZustandNeuMbl>},
        {"CXKmmndExodusMbl", CXObjekt::Neu<CXKmmndExodusMbl>},
        {"CXKmmndAddAreaMbl", CXObjekt::Neu<CXKmmndAddAreaMbl>},
        {"CXKmmndStartTreibWerkMbl", CXObjekt::Neu<CXKmmndStartTreibWerkMbl>},
    };
    // The whole table is handed over at once. Classes of the ships module can be created by name
    // only after this function has run.
    CXObjekt::RegistriereKlassen(tabelle);
}
