#pragma once
// Effect command: the collision explosion of two objects (each the body of
// its id, else the ship).

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndStossExplosion : public CXaKmmnd
{
public:
    CXKmmndStossExplosion();
    ~CXKmmndStossExplosion() override;

    // Tag, kind 2003, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lIdA = 0;
    std::int32_t lIdB = 0;
};
