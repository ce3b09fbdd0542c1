#pragma once
// Command list of a play area's object store.

#include "world/commands/CXKmmnds.h"

#include <cstdint>

class CXKmmnd;
class CXPunkt;
class CXString;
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
    // FuegeAufgabeRaketeHinzu) come with the command classes they queue:
    // each makes, fills and appends its command and returns the new number
    // of commands, or 0 and queues nothing when the list is missing.

    // A body that takes the centre mark (CXKmmndZentrumAktiv, kind 1002).
    int FuegeZentrumAktivHinzu(const std::int32_t& lFaelligNeu, const std::int32_t& lId);
    // A ship to spawn (CXKmmndAddAreaMbl, kind 3000).
    int FuegeAddAreaMblHinzu(const std::int32_t& lFaelligNeu, const int& lPartei, const CXString& sTypName,
                             const CXString& sName, const std::uint8_t& bRelativ, const CXPunkt& pkOrt,
                             const double& dWinkel, const double& dRichtung, const double& dTempo,
                             const int& lStartVersatz);
    // An engine start with the last power setting (CXKmmndStartTreibWerkMbl,
    // kind 3004).
    int FuegeStartTreibWerkMblHinzu(const std::int32_t& lFaelligNeu, const std::int32_t& lSchiffId,
                                    const CXString& sSchiffName);
    // A rocket's attack program (CXKmmndAufgabeRakete, kind 3006).
    int FuegeAufgabeRaketeHinzu(const std::int32_t& lFaelligNeu, const std::int32_t& lZielId,
                                const std::int32_t& lRaketenId, const CXString& sRaketenName, const int& lModus,
                                const double& dDrehWinkel, const int& lBrennZeit, const int& lHalteZeit);

    CXYphorinAreaObj* pBesitzer = nullptr;

protected:
    void FuehreKommandoAus(CXKmmnd& kommando) override;
};
