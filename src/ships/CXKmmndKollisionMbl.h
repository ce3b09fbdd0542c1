#pragma once
// Area command: marks a ship as touched; its step then handles the impact.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndKollisionMbl : public CXaKmmnd
{
public:
    CXKmmndKollisionMbl();
    ~CXKmmndKollisionMbl() override;

    // Tag, kind 3013, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
