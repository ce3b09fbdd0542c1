#pragma once
// Area command: asks a gravitational body to regenerate now.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndRegenGrv : public CXaKmmnd
{
public:
    CXKmmndRegenGrv();
    ~CXKmmndRegenGrv() override;

    // Tag, kind 4018, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
