#pragma once
// The music set: the named sound set's tracks with a queue that keeps the
// active track playing.

#include "sound/CXKrachVrw.h"

#include <cstdint>

class CXYpMusik : public CXKrachVrw
{
public:
    // Lists the music tracks when the first of their files exists.
    CXYpMusik();
    ~CXYpMusik() override;
    // Marks the named track active and plays it; an empty name stops all.
    void SpieleMusik(const CXString& sName);

    std::uint8_t bSpielen1 = 0;
    std::uint8_t bSpielen2 = 0;
};
