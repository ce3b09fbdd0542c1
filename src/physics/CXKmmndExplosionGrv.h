#pragma once
// Area command: the explosion effect of a gravitational body.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndExplosionGrv : public CXaKmmnd
{
public:
    CXKmmndExplosionGrv();
    ~CXKmmndExplosionGrv() override;

    // Tag, kind 4009, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
