#pragma once
// Area command: marks a gravitational body removed.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndZerstorungGrv : public CXaKmmnd
{
public:
    CXKmmndZerstorungGrv();
    ~CXKmmndZerstorungGrv() override;

    // Tag, kind 4005, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
