/*
 * Registers the command and command-list classes with the object class table, pairing each class
 * tag with a factory for a default-built instance.
 */
#include "world/commands/KlassenCommands.h"

#include "foundation/CXObjekt.h"
#include "world/commands/CXKmmnd.h"
#include "world/commands/CXKmmnds.h"
#include "world/commands/CXKmmndVaria.h"
#include "world/commands/CXaKmmnd.h"
#include "world/commands/CXaKmmnds.h"
#include "world/commands/CXwKmmnd.h"
#include "world/commands/CXwKmmnds.h"

void RegistriereKlassenCommands()
{
    // The table is static, so its storage lasts for the whole program. The tags CXwKmmnd and
    // CXwKmmnds match the names those classes set in their constructor and Init.
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXKmmnd", CXObjekt::Neu<CXKmmnd>},           {"CXKmmnds", CXObjekt::Neu<CXKmmnds>},
        {"CXwKmmnd", CXObjekt::Neu<CXwKmmnd>},         {"CXwKmmnds", CXObjekt::Neu<CXwKmmnds>},
        {"CXaKmmnd", CXObjekt::Neu<CXaKmmnd>},         {"CXaKmmnds", CXObjekt::Neu<CXaKmmnds>},
        {"CXKmmndVaria", CXObjekt::Neu<CXKmmndVaria>},
    };
    CXObjekt::RegistriereKlassen(tabelle);
}
