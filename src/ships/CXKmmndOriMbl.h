#pragma once
// Area command: turns a ship toward an orientation and sets its engine's
// power from a code (1003 leaves the engine alone, 0 switches it off).

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXAreaMbl;

class CXKmmndOriMbl : public CXaKmmnd
{
public:
    CXKmmndOriMbl();
    ~CXKmmndOriMbl() override;

    // Tag, kind 3001, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    // With heading hold one frame's turn toward the angle, else the
    // orientation is set at once; shared with the motion command.
    static void Richte(CXAreaMbl* s, const double& dWinkel);

    std::int32_t lId = 0;
    double dWinkel = 0.0;
    // Stored in the record, not used.
    double dReserve = 0.0;
    std::int32_t lSchubCode = 0;
    // Stored in the record, not used.
    std::int32_t lReserve = 0;
};
