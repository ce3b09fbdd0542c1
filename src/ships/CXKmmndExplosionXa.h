#pragma once
// Effect command: spray A of the explosion controller from a point; the
// source is the ship of the stored id, else the body, else none.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXKmmndExplosionXa : public CXaKmmnd
{
public:
    CXKmmndExplosionXa();
    ~CXKmmndExplosionXa() override;

    // Tag, kind 2000, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::uint8_t bModus = 0;
    std::int32_t lTyp = 0;
    std::int32_t lLeben = 0;
    std::int32_t lStrahlen = 0;
    std::int32_t lQuelle = 0;
    CXPunkt pkOrt;
};
