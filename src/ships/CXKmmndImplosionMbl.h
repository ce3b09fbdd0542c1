#pragma once
// Area command: raises a ship's implosion request; its step then runs
// the ship implosion of the explosion controller.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndImplosionMbl : public CXaKmmnd
{
public:
    CXKmmndImplosionMbl();
    ~CXKmmndImplosionMbl() override;

    // Tag, kind 3014, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
