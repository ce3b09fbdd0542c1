#pragma once
// Area command: asks a gravitational body for a gravity-energy discharge.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndGravEnergieGrv : public CXaKmmnd
{
public:
    CXKmmndGravEnergieGrv();
    ~CXKmmndGravEnergieGrv() override;

    // Tag, kind 4013, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
