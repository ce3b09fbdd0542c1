#pragma once
// Effect command: spray B of the explosion controller; direction and speed
// 1000 let the spray choose them.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXKmmndExplosionXb : public CXaKmmnd
{
public:
    CXKmmndExplosionXb();
    ~CXKmmndExplosionXb() override;

    // Tag, kind 2001, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::uint8_t bFunken = 1;
    std::uint8_t bModus = 0;
    double dTempo3 = 0.0;
    double dRichtung3 = 0.0;
    double dTempo2 = 0.0;
    double dRichtung2 = 0.0;
    double dTempo = 1000.0;
    double dRichtung = 1000.0;
    std::int32_t lTyp = 0;
    std::int32_t lLeben = 0;
    std::int32_t lStrahlen = 0;
    double dStreuRadius = 0.0;
    std::int32_t lQuelle = 0;
    CXPunkt pkOrt;
};
