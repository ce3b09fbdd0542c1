#pragma once
// Class table of the world's own persistent classes.

void RegistriereKlassenWelt();
