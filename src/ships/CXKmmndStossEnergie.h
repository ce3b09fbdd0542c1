#pragma once
// Effect command: the collision impulse of two objects: the first pair of
// (body A, body B), (ship A, ship B), (body A, ship B), (body B, ship A)
// whose members exist.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndStossEnergie : public CXaKmmnd
{
public:
    CXKmmndStossEnergie();
    ~CXKmmndStossEnergie() override;

    // Tag, kind 2002, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lIdA = 0;
    std::int32_t lIdB = 0;
    std::int32_t lWiederholungen = 0;
};
