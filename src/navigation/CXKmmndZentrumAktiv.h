#pragma once
// Control command: makes a body the centre (Z) mark of its markings.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndZentrumAktiv : public CXaKmmnd
{
public:
    CXKmmndZentrumAktiv();
    ~CXKmmndZentrumAktiv() override;

    // Tag, kind 1000, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
