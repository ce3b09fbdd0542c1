#pragma once
// Area command: marks a ship destroyed.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndExodusMbl : public CXaKmmnd
{
public:
    CXKmmndExodusMbl();
    ~CXKmmndExodusMbl() override;

    // Tag, kind 3021, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
