#pragma once
// Ball-burst emitter: an invisible source that throws a number of balls per
// emission around one point until its budget is used up. Only the emitter
// store's archive reader makes it.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXYphorinAreaObj;
class CXZufall;

class CXAnimCoKugExplo : public CXObjekt
{
public:
    CXAnimCoKugExplo();
    ~CXAnimCoKugExplo() override;

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // A positive lifetime becomes max(6, int(lifetime x factor)).
    void SkaliereLebensdauer(const double& dFaktor);
    // One emission; true when the budget is used up.
    bool Emittiere(CXYphorinAreaObj* pObjekte, CXZufall* pZufall);

    std::uint8_t bZufallsLeben = 0;
    std::uint8_t bNurErsterTyp = 0;
    std::int32_t lProBild = 0;
    std::int32_t lRest = 0;
    std::int32_t lLeben = 0;
    std::int32_t lTyp = 0;
    std::uint32_t ulStartBild = 0;
    double dStartMin = 0.0;
    double dStartSpanne = 0.0;
    double dRichtung = 0.0;
    double dTempo = 0.0;
    double dTempoSpanne = 0.0;
    CXPunkt pkOrt;
};
