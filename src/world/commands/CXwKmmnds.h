#pragma once
// Command list of the world.

#include "world/commands/CXKmmnds.h"

#include <cstdint>

class CXKmmnd;
class CXYphorinWelt;

class CXwKmmnds : public CXKmmnds
{
public:
    // Class factory: no owner.
    CXwKmmnds();
    explicit CXwKmmnds(CXYphorinWelt* pWelt);
    ~CXwKmmnds() override;

    // Tag, owner, and the empty list when there is none.
    void Init(CXYphorinWelt* pWelt);

    // Sweeps against the owner's world tick (tick 0 without an owner).
    int FuehreFaelligeAus();
    using CXKmmnds::FuehreFaelligeAus;

    CXYphorinWelt* pBesitzer = nullptr;

protected:
    void FuehreKommandoAus(CXKmmnd& kommando) override;
};
