#pragma once
// Ship-hit emitter: a ball hitting a ship throws a turning fan of balls from
// a wandering spray point, repeated in bursts, with backward balls from a
// second point. The body-hit emitter shares its fields and its record and
// differs only in a few constants.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXYphorinAreaObj;
class CXZufall;

class CXAnimCoKugTrfrMbl : public CXObjekt
{
public:
    CXAnimCoKugTrfrMbl();
    ~CXAnimCoKugTrfrMbl() override;

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // One burst; true when it was the last one.
    bool Emittiere(CXYphorinAreaObj* pObjekte, CXZufall* pZufall);

    std::uint32_t ulQuelle = 0;
    std::int32_t lSalvenRest = 0;
    std::int32_t lIntervall = 0;
    std::int32_t lProSalve = 0;
    std::int32_t lLebenBasis = 0;
    std::int32_t lTyp = 0;
    std::uint32_t ulNaechstesBild = 0;
    double dStartRichtung = 0.0;
    double dWinkelSchritt = 0.0;
    double dKugTempo = 0.0;
    double dRichtung = 0.0;
    double dTempo = 0.0;
    CXPunkt pkSpray;
    CXPunkt pkHinten;

protected:
    // The constants of one burst: jitter, ranges of fan speed, fan lifetime,
    // turn, second speed and second lifetime (min and span factors).
    struct Salve
    {
        double dZittern;
        double dTempoMin, dTempoSpanne;
        double dLebenMin, dLebenSpanne;
        double dDrehMin, dDrehSpanne;
        double dTempo2Min, dTempo2Spanne;
        double dLeben2Min, dLeben2Spanne;
    };
    virtual const Salve& Konstanten() const;
};
