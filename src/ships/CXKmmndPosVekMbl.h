#pragma once
// Area command: position and motion a ship had at the due tick, carried
// forward to the present tick.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXAreaMbl;

class CXKmmndPosVekMbl : public CXaKmmnd
{
public:
    CXKmmndPosVekMbl();
    ~CXKmmndPosVekMbl() override;

    // Tag, kind 3002, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    // Moves pkOrt by the ticks elapsed since the due tick times the speed
    // (sign included) along the heading, then places the ship there with
    // that heading and the absolute speed. Shared with kind 3003.
    static void Setze(CXYphorinAreaObj* pObjekte, CXAreaMbl* s, const std::int32_t& lFaellig, CXPunkt& pkOrt,
                      const double& dRichtung, const double& dTempo);

    std::int32_t lId = 0;
    double dRichtung = 0.0;
    double dTempo = 0.0;
    CXPunkt pkOrt;
};
