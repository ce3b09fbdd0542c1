#pragma once
// Area command: gives a gravitational body new data: position, type, radius
// and density, break-up generation, regeneration interval, corner count and
// condition.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXKmmndNeueDatenGrv : public CXaKmmnd
{
public:
    CXKmmndNeueDatenGrv();
    ~CXKmmndNeueDatenGrv() override;

    // Tag, kind 4001, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    std::int32_t lTyp = -1;
    std::int32_t lRegenIntervall = 0;
    std::int32_t lGeneration = 0;
    std::int32_t lEcken = 0;
    double dZustand = 0.0;
    double dReserve = 0.0;
    double dRadius = 0.0;
    double dDichte = 0.0;
    CXPunkt pkOrt;
};
