#pragma once
// Area command: position, motion and orientation that a gravitational body
// had at the due tick, carried forward to the present tick.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXKmmndPosVekOriGrv : public CXaKmmnd
{
public:
    CXKmmndPosVekOriGrv();
    ~CXKmmndPosVekOriGrv() override;

    // Tag, kind 4004, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    std::uint8_t bVorgerueckt = 0;
    double dWinkel = 0.0;
    double dRichtung = 0.0;
    double dTempo = 0.0;
    CXPunkt pkOrt;
};
