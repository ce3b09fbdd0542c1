#pragma once
// Area command: asks a gravitational body to recompute its relativistic
// values.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndCheckRelativGrv : public CXaKmmnd
{
public:
    CXKmmndCheckRelativGrv();
    ~CXKmmndCheckRelativGrv() override;

    // Tag, kind 4017, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
