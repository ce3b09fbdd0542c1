#pragma once
// The class table of this subsystem for the class factory.

// Registers the classes of this subsystem that archives hold as owned objects.
void RegistriereKlassenProfile();
