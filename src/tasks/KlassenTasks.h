#pragma once
// The class table of this subsystem for the class factory.

// Registers the task program and the task classes that archives hold as
// owned objects.
void RegistriereKlassenTasks();
