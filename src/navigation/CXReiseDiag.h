#pragma once
// Travel diagram of a ship: six quantities (distance travelled, speed, speed
// change, engine thrust, rest and relativistic mass) sampled frame by frame
// into bounded series and drawn as curves in a diagram window across the
// screen.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <list>

class CXAreaMbl;

class CXReiseDiag : public CXObjekt
{
public:
    static constexpr int klReihen = 6;

    CXReiseDiag();
    // CXReiseDiagFuer: the geometry from the ship's window; without a ship
    // the defaults stay.
    explicit CXReiseDiag(CXAreaMbl* pSchiff);
    CXReiseDiag(const CXReiseDiag&) = delete;
    CXReiseDiag& operator=(const CXReiseDiag&) = delete;
    ~CXReiseDiag() override;

    // Record: dMaxVg, dMaxA, dMaxSchub, dMaxMasse, dMaxRelMa, dBreite, dHoehe,
    // int32 lMarkAbstand, lProbenMax, pkUrsprung, sTitel, sVorsatz, then per
    // series an int32 count and its samples oldest first.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void SetzeVorgaben();

    // Samples the ship's values (while the world runs) and draws the curves;
    // a null ship means pMbl.
    void Zeichne(CXAreaMbl* pSchiff);
    // Takes one sample of every series without drawing.
    void Probe(CXAreaMbl* pSchiff);
    void LoescheReihen();
    // The value line of series i (0..5) as drawn.
    CXString WerteZeile(const int& i, const CXAreaMbl* pSchiff) const;

    // The ship sampled; not owned, not stored.
    CXAreaMbl* pMbl = nullptr;
    // Weg, Vg, A, Schub, Masse, RelMa; each may be absent.
    std::list<double*>* pReihe[klReihen] = {};
    // Largest values so far of series 2 to 6 (index 0 unused).
    double dMax[klReihen] = {};
    double dBreite = 600.0;
    double dHoehe = 300.0;
    std::int32_t lMarkAbstand = 8;
    std::int32_t lProbenMax = 0;
    CXPunkt pkUrsprung;
    CXString sTitel;
    CXString sVorsatz;
};
