#pragma once
// Area command: fires a ship's cannons of one number (0: all) in a mode.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndFeuerMbl : public CXaKmmnd
{
public:
    CXKmmndFeuerMbl();
    ~CXKmmndFeuerMbl() override;

    // Tag, kind 3011, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    std::int32_t lWaffenNr = 0;
    std::int32_t lModus = 0;
};
