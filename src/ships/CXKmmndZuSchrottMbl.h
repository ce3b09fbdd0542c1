#pragma once
// Area command: turns a ship into scrap through its behaviour part.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndZuSchrottMbl : public CXaKmmnd
{
public:
    CXKmmndZuSchrottMbl();
    ~CXKmmndZuSchrottMbl() override;

    // Tag, kind 3016, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
