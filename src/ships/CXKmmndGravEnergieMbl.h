#pragma once
// Area command: raises a ship's gravity-energy request. Only a gravitational
// body's step serves it; on a ship it stays set until the contact reset.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndGravEnergieMbl : public CXaKmmnd
{
public:
    CXKmmndGravEnergieMbl();
    ~CXKmmndGravEnergieMbl() override;

    // Tag, kind 3012, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
