#pragma once
// Area command: position and motion a ship had at the due tick, carried
// forward to the present tick, then its orientation and engine power.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXKmmndPosVekOriMbl : public CXaKmmnd
{
public:
    CXKmmndPosVekOriMbl();
    ~CXKmmndPosVekOriMbl() override;

    // Tag, kind 3003, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    double dWinkel = 0.0;
    // Stored in the record, not used.
    double dReserve = 0.0;
    double dRichtung = 0.0;
    double dTempo = 0.0;
    std::int32_t lPromille = 0;
    CXPunkt pkOrt;
};
