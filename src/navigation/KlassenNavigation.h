#pragma once
// The archive-able classes of the navigation instruments.

void RegistriereKlassenNavigation();
