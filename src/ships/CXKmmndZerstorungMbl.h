#pragma once
// Area command: marks a ship removed.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndZerstorungMbl : public CXaKmmnd
{
public:
    CXKmmndZerstorungMbl();
    ~CXKmmndZerstorungMbl() override;

    // Tag, kind 3018, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
