#pragma once
// Area command: applies the defaults of a body type to a gravitational body.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndSetTypusGrv : public CXaKmmnd
{
public:
    CXKmmndSetTypusGrv();
    ~CXKmmndSetTypusGrv() override;

    // Tag, kind 4016, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    std::int32_t lTyp = 0;
};
