#pragma once
// Area command: turns two ships that met into scrap through the first
// one's behaviour part.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndFusionZuSchrottMbl : public CXaKmmnd
{
public:
    CXKmmndFusionZuSchrottMbl();
    ~CXKmmndFusionZuSchrottMbl() override;

    // Tag, kind 3017, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lIdA = 0;
    std::int32_t lIdB = 0;
};
