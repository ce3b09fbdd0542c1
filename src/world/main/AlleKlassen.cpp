/*
 * Registers every subsystem's class table through one entry point by calling the twelve
 * registration functions in a fixed order, from foundation and sound through store, physics,
 * ships, tasks and the user interface to the world and profile tables.
 */
#include "world/main/AlleKlassen.h"

#include "definitions/KlassenDefinitions.h"
#include "foundation/KlassenFoundation.h"
#include "navigation/KlassenNavigation.h"
#include "physics/KlassenPhysics.h"
#include "profile/KlassenProfile.h"
#include "ships/KlassenShips.h"
#include "tasks/KlassenTasks.h"
#include "sound/KlassenSound.h"
#include "ui/KlassenUi.h"
#include "world/commands/KlassenCommands.h"
#include "world/main/KlassenWelt.h"
#include "world/store/KlassenStore.h"

void RegistriereAlleKlassen()
{
    RegistriereKlassenFoundation();
    RegistriereKlassenSound();
    RegistriereKlassenCommands();
    RegistriereKlassenStore();
    RegistriereKlassenPhysics();
    RegistriereKlassenDefinitions();
    RegistriereKlassenShips();
    RegistriereKlassenTasks();
    RegistriereKlassenNavigation();
    RegistriereKlassenUi();
    RegistriereKlassenWelt();
    RegistriereKlassenProfile();
}
