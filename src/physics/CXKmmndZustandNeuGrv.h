#pragma once
// Area command: sets the condition of a gravitational body (as the
// condition command does).

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndZustandNeuGrv : public CXaKmmnd
{
public:
    CXKmmndZustandNeuGrv();
    ~CXKmmndZustandNeuGrv() override;

    // Tag, kind 4012, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    double dZustand = 0.0;
};
