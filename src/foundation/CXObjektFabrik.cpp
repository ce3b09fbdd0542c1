// The class factory: creates an object from its class-name tag when an
// archive is read back. One table line per class that can stand in an archive
// as an owned object; the tag is compared whole and case-sensitively, the
// length first.

#include "foundation/CXObjekt.h"

#include "foundation/CXInfo.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "foundation/CXYpPkListe.h"
#include "foundation/CXZeit.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKoppelung.h"
#include "physics/CXLandung.h"
#include "physics/CXMobGeo.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ui/CXLevelDialog.h"
#include "ui/CXLevelDialogs.h"
#include "world/commands/CXKmmnd.h"
#include "world/commands/CXKmmnds.h"
#include "world/commands/CXaKmmnd.h"
#include "world/commands/CXaKmmnds.h"
#include "world/commands/CXwKmmnd.h"
#include "world/commands/CXwKmmnds.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cstring>

namespace
{

template <class T>
CXObjekt* Neu()
{
    return new T();
}

struct Eintrag
{
    const char* name;
    CXObjekt* (*erzeuge)();
};

// In the order of comparison, grouped by subsystem. Classes that do not
// derive from CXObjekt (the sprite manager and catalogue, the definition-file
// readers) have no tag and no archive form and are not listed.
const Eintrag gEintraege[] = {
    // Foundation
    {"CXString", Neu<CXString>},
    {"CXMapStringToString", Neu<CXMapStringToString>},
    {"CXPkt", Neu<CXPkt>},
    {"CXPunkt", Neu<CXPunkt>},
    {"CXPkListe", Neu<CXPkListe>},
    {"CXZeit", Neu<CXZeit>},
    {"CXYpPkListe", Neu<CXYpPkListe>},
    {"CXInfo", Neu<CXInfo>},
    // World, play area and main loop
    {"CXKmmnd", Neu<CXKmmnd>},
    {"CXKmmnds", Neu<CXKmmnds>},
    {"CXwKmmnd", Neu<CXwKmmnd>},
    {"CXwKmmnds", Neu<CXwKmmnds>},
    {"CXaKmmnd", Neu<CXaKmmnd>},
    {"CXaKmmnds", Neu<CXaKmmnds>},
    {"CXLvlFtg", Neu<CXLvlFtg>},
    {"CXLevelFertig", Neu<CXLevelFertig>},
    {"CXYphorinObj", Neu<CXYphorinObj>},
    {"CXYphorinAreaObj", Neu<CXYphorinAreaObj>},
    // Bodies and gravity physics
    {"CXMobGeo", Neu<CXMobGeo>},
    {"CXMobile", Neu<CXMobile>},
    {"CXAreaKug", Neu<CXAreaKug>},
    {"CXAreaGrv", Neu<CXAreaGrv>},
    {"CXLandung", Neu<CXLandung>},
    {"CXKoppl", Neu<CXKoppl>},
    {"CXAreaBoj", Neu<CXAreaBoj>},
    {"CXKoppelung", Neu<CXKoppelung>},
    // User interface
    {"CXLevelDialog", Neu<CXLevelDialog>},
    {"CXLevelDialogs", Neu<CXLevelDialogs>},
    // Ships
    {"CXAreaMbl", Neu<CXAreaMbl>},
    {"CXAreaMblKraftWerk", Neu<CXAreaMblKraftWerk>},
};

} // namespace

CXObjekt* CXObjekt::CreateByName(const std::string& name)
{
    for (const Eintrag& e : gEintraege)
    {
        const std::size_t laenge = std::strlen(e.name);
        if (laenge == name.size() && std::memcmp(e.name, name.data(), laenge) == 0)
            return e.erzeuge();
    }
    return nullptr;
}
