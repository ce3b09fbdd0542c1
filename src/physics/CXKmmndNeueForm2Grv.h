#pragma once
// Area command: new type, radius, density, break-up generation and condition
// of a gravitational body.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndNeueForm2Grv : public CXaKmmnd
{
public:
    CXKmmndNeueForm2Grv();
    ~CXKmmndNeueForm2Grv() override;

    // Tag, kind 4003, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    std::int32_t lTyp = 0;
    std::int32_t lGeneration = 0;
    double dRadius = 0.0;
    double dDichte = 0.0;
    double dZustand = 0.0;
};
