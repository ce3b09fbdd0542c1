#pragma once
// The program's class factory: every subsystem's class table, registered
// once at start-up before any archive is read.

// Registers the class tables of all subsystems; calling it again changes
// nothing.
void RegistriereAlleKlassen();
