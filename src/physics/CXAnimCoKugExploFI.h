#pragma once
// Implosion emitter: ball pairs from a point on the rim of an imploding ship
// or body, one thrown inward and one outward, with a sideways swirl; its
// speeds decay after each emission.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXYphorinAreaObj;
class CXAreaGrv;

class CXAnimCoKugExploFI : public CXObjekt
{
public:
    CXAnimCoKugExploFI();
    ~CXAnimCoKugExploFI() override;

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SkaliereLebensdauer(const double& dFaktor);
    // One emission; true when the budget is used up. The count argument is
    // not used.
    bool Emittiere(CXYphorinAreaObj* pObjekte, const int& lRestNeu);
    // The pull of one body on the rim point; the source does not pull.
    void Gravitation(const CXAreaGrv* pGrv);

    std::uint32_t ulQuelle = 0;
    std::int32_t lProBild = 0;
    std::int32_t lRest = 0;
    std::int32_t lLebenBasis = 0;
    std::int32_t lRingGroesse = 0;
    std::uint32_t ulStartBild = 0;
    double dKoerperRadius = 0.0;
    double dRichtung = 0.0;
    double dTempo = 0.0;
    double dSplitterTempo = 0.0;
    double dWirbelTempo = 0.0;
    CXPunkt pkZentrum;
    CXPunkt pkRand;
};
