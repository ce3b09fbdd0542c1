#pragma once
// Area command: a new radius and density for a gravitational body; its step
// discharges gravity energy and recomputes its relativistic values.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndNeueForm1Grv : public CXaKmmnd
{
public:
    CXKmmndNeueForm1Grv();
    ~CXKmmndNeueForm1Grv() override;

    // Tag, kind 4002, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    double dRadius = 0.0;
    double dDichte = 0.0;
};
