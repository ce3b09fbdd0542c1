#pragma once
// The music set: four pieces from the folder _XMusik of the sound folder,
// loaded when the first of them is there. A piece started by name is
// followed by the others through the queue step.

#include "sound/CXKrachVrw.h"

class CXYpMusik : public CXKrachVrw
{
public:
    CXYpMusik();
    ~CXYpMusik() override;
    // Marks the piece active, queues it and plays it; an empty name stops
    // every sound of the set. A name that is not a piece does nothing.
    void SpieleMusik(const CXString& sName);
};
