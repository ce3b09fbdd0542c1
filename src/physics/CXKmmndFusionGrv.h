#pragma once
// Area command: body A takes body B as its fusion partner; A's step then
// merges B into it.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndFusionGrv : public CXaKmmnd
{
public:
    CXKmmndFusionGrv();
    ~CXKmmndFusionGrv() override;

    // Tag, kind 4007, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lIdA = 0;
    std::int32_t lIdB = 0;
};
