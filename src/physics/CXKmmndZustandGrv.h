#pragma once
// Area command: sets the condition of a gravitational body.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndZustandGrv : public CXaKmmnd
{
public:
    CXKmmndZustandGrv();
    ~CXKmmndZustandGrv() override;

    // Tag, kind 4011, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    double dZustand = 0.0;
};
