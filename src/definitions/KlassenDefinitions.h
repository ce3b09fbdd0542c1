#pragma once
// The archive-able classes of the type definitions and materials.

void RegistriereKlassenDefinitions();
