#pragma once
// Command list of a play area's object store.

#include "world/commands/CXKmmnds.h"

#include <cstdint>

class CXKmmnd;
class CXYphorinAreaObj;

class CXaKmmnds : public CXKmmnds
{
public:
    // Class factory: no owner.
    CXaKmmnds();
    // CXaKmmndsMitBesitzer: the list of a store.
    explicit CXaKmmnds(CXYphorinAreaObj* pObjekte);
    ~CXaKmmnds() override;

    // Tag, owner, and the empty list when there is none.
    void Init(CXYphorinAreaObj* pObjekte);

    // Sweeps against the world tick reached through the store, its area and
    // the area's world (tick 0 when any of them is missing).
    int FuehreFaelligeAus();
    using CXKmmnds::FuehreFaelligeAus;

    // Queue builders of the area commands (FuegeZentrumAktivHinzu,
    // FuegeAddAreaMblHinzu, FuegeStartTreibWerkMblHinzu,
    // FuegeAufgabeRaketeHinzu) come with the command classes they queue.

    CXYphorinAreaObj* pBesitzer = nullptr;

protected:
    void FuehreKommandoAus(CXKmmnd& kommando) override;
};
