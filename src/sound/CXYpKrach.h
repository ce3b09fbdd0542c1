#pragma once
// The effect set: every short sound of bodies, craft, tasks, the world and
// the options screen, loaded from the folder _XKrach of the sound folder
// when its first file is there.

#include "sound/CXKrachVrw.h"

class CXYpKrach : public CXKrachVrw
{
public:
    // Loads the set; "Warnung" sounds once when it loaded.
    CXYpKrach();
    ~CXYpKrach() override;
};
