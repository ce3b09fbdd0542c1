#pragma once

// Enters the sound classes into the class factory.
void RegistriereKlassenSound();
