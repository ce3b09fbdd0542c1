/*
 * Makes the task program and the concrete task classes known to the class factory, so that
 * archives holding these objects by class name can be read back. The single function fills a table
 * that pairs each class name string with a creation function for that class. It then hands the
 * table to CXObjekt::RegistriereKlassen. The table covers control flow (marks, jumps, loops,
 * restart), plain and conditional waits, the fill waits, and the remaining task classes.
 */
#include "tasks/KlassenTasks.h"

#include "foundation/CXObjekt.h"
#include "tasks/CXAfgb.h"
#include "tasks/CXAfgb_Befehl.h"
#include "tasks/CXAfgb_GehZu.h"
#include "tasks/CXAfgb_GehZuWenn.h"
#include "tasks/CXAfgb_LevelFertig.h"
#include "tasks/CXAfgb_Marke.h"
#include "tasks/CXAfgb_SolangeBis_B.h"
#include "tasks/CXAfgb_SolangeBis_E.h"
#include "tasks/CXAfgb_TestAuf.h"
#include "tasks/CXAfgb_VonVorne.h"
#include "tasks/CXAfgb_Warten.h"
#include "tasks/CXAfgb_Wiederhole_B.h"
#include "tasks/CXAfgb_Wiederhole_E.h"
#include "tasks/CXAfgb_Exodus.h"
#include "tasks/CXAfgb_Exodusion.h"
#include "tasks/CXAfgb_Zerstorung.h"
#include "tasks/CXAfgb_WartenAufAkkuVoll.h"
#include "tasks/CXAfgb_WartenAufAkkuHalb.h"
#include "tasks/CXAfgb_WartenAufTreibWerkTankVoll.h"
#include "tasks/CXAfgb_WartenAufTreibWerkTankHalb.h"
#include "tasks/CXAfgb_WartenAufKraftWerkTankVoll.h"
#include "tasks/CXAfgb_WartenAufKraftWerkTankHalb.h"
#include "tasks/CXAfgb_WartenAufKollision.h"
#include "tasks/CXAfgb_WartenAufImA1Radar.h"
#include "tasks/CXAfgb_WartenAufAusserhalb.h"
#include "tasks/CXAfgb_WartenAufInnerhalb.h"
#include "tasks/CXAfgb_WartenAufObjekteInnerhalb.h"
#include "tasks/CXAfgb_WartenAufKeineObjekteInnerhalb.h"
#include "tasks/CXAfgb_WartenAufObjekteAusserhalb.h"
#include "tasks/CXAfgb_WartenAufKKugTreffer.h"
#include "tasks/CXAfgb_WartenAufKeineMunitionMehr.h"
#include "tasks/CXAufgaben.h"

// Call this before any archive holding these classes is read, since the factory can create only
// the names it was given. A new task class that archives store needs an entry here whose string is
// exactly its class name.
void RegistriereKlassenTasks()
{
    // The table is static, so it lasts for the whole run and is not rebuilt on later calls. Neu<T>
    // creates a T, so only classes that can be instantiated can appear. FuellWarteAufgabe and
    // ObjektWarteAufgabe have pure virtual members, so they cannot be listed; their concrete
    // subclasses are listed instead.
    static const CXObjekt::KlassenEintrag tabelle[] = {
        {"CXAufgaben", CXObjekt::Neu<CXAufgaben>},
        {"CXAfgb", CXObjekt::Neu<CXAfgb>},
        {"CXAfgb_TestAuf", CXObjekt::Neu<CXAfgb_TestAuf>},
        {"CXAfgb_VonVorne", CXObjekt::Neu<CXAfgb_VonVorne>},
        {"CXAfgb_Marke", CXObjekt::Neu<CXAfgb_Marke>},
        {"CXAfgb_LevelFertig", CXObjekt::Neu<CXAfgb_LevelFertig>},
        {"CXAfgb_GehZu", CXObjekt::Neu<CXAfgb_GehZu>},
        {"CXAfgb_GehZuWenn", CXObjekt::Neu<CXAfgb_GehZuWenn>},
        {"CXAfgb_Wiederhole_B", CXObjekt::Neu<CXAfgb_Wiederhole_B>},
        {"CXAfgb_Wiederhole_E", CXObjekt::Neu<CXAfgb_Wiederhole_E>},
        {"CXAfgb_SolangeBis_B", CXObjekt::Neu<CXAfgb_SolangeBis_B>},
        {"CXAfgb_SolangeBis_E", CXObjekt::Neu<CXAfgb_SolangeBis_E>},
        {"CXAfgb_Warten", CXObjekt::Neu<CXAfgb_Warten>},
        {"CXAfgb_Befehl", CXObjekt::Neu<CXAfgb_Befehl>},
        {"CXAfgb_Exodus", CXObjekt::Neu<CXAfgb_Exodus>},
        {"CXAfgb_Exodusion", CXObjekt::Neu<CXAfgb_Exodusion>},
        {"CXAfgb_Zerstorung", CXObjekt::Neu<CXAfgb_Zerstorung>},
        {"CXAfgb_WartenAufAkkuVoll", CXObjekt::Neu<CXAfgb_WartenAufAkkuVoll>},
        {"CXAfgb_WartenAufAkkuHalb", CXObjekt::Neu<CXAfgb_WartenAufAkkuHalb>},
        {"CXAfgb_WartenAufTreibWerkTankVoll", CXObjekt::Neu<CXAfgb_WartenAufTreibWerkTankVoll>},
        {"CXAfgb_WartenAufTreibWerkTankHalb", CXObjekt::Neu<CXAfgb_WartenAufTreibWerkTankHalb>},
        {"CXAfgb_WartenAufKraftWerkTankVoll", CXObjekt::Neu<CXAfgb_WartenAufKraftWerkTankVoll>},
        {"CXAfgb_WartenAufKraftWerkTankHalb", CXObjekt::Neu<CXAfgb_WartenAufKraftWerkTankHalb>},
        {"CXAfgb_WartenAufKollision", CXObjekt::Neu<CXAfgb_WartenAufKollision>},
        {"CXAfgb_WartenAufImA1Radar", CXObjekt::Neu<CXAfgb_WartenAufImA1Radar>},
        {"CXAfgb_WartenAufAusserhalb", CXObjekt::Neu<CXAfgb_WartenAufAusserhalb>},
        {"CXAfgb_WartenAufInnerhalb", CXObjekt::Neu<CXAfgb_WartenAufInnerhalb>},
        {"CXAfgb_WartenAufObjekteInnerhalb", CXObjekt::Neu<CXAfgb_WartenAufObjekteInnerhalb>},
        {"CXAfgb_WartenAufKeineObjekteInnerhalb", CXObjekt::Neu<CXAfgb_WartenAufKeineObjekteInnerhalb>},
        {"CXAfgb_WartenAufObjekteAusserhalb", CXObjekt::Neu<CXAfgb_WartenAufObjekteAusserhalb>},
        {"CXAfgb_WartenAufKKugTreffer", CXObjekt::Neu<CXAfgb_WartenAufKKugTreffer>},
        {"CXAfgb_WartenAufKeineMunitionMehr", CXObjekt::Neu<CXAfgb_WartenAufKeineMunitionMehr>},
    };
    // The whole table goes to the factory in one call, and the table is built only once.
    CXObjekt::RegistriereKlassen(tabelle);
}
