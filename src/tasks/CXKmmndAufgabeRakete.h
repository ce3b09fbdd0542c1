#pragma once
// Area command: gives a launched rocket its attack program. The rocket is
// the body of the stored id, replaced by the object of the stored name when
// a name is given; any moving body found so gets the program.

#include "foundation/CXString.h"
#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXAufgaben;

class CXKmmndAufgabeRakete : public CXaKmmnd
{
public:
    CXKmmndAufgabeRakete();
    ~CXKmmndAufgabeRakete() override;

    // Tag, kind 3006, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    // Target id, rocket id, rocket name and mode; burn, hold and turn angle
    // live only in memory.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    // Appends the program of the mode to the task program: mode 0 waits for
    // the engine start and coasts; mode 1 attacks at once; modes 2 and 3 may
    // turn and burn first; any other mode appends nothing.
    void BaueProgramm(CXAufgaben& a) const;

    std::int32_t lZielId = 0;
    std::int32_t lRaketenId = 0;
    CXString sRaketenName;
    std::int32_t lModus = 0;
    std::int32_t lBrennZeit = 0;
    std::int32_t lHalteZeit = 0;
    double dDrehWinkel = 0.0;
};
