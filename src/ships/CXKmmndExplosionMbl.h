#pragma once
// Area command: raises a ship's explosion request (its impact request);
// its step then runs the ship explosion of the explosion controller.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndExplosionMbl : public CXaKmmnd
{
public:
    CXKmmndExplosionMbl();
    ~CXKmmndExplosionMbl() override;

    // Tag, kind 3015, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
