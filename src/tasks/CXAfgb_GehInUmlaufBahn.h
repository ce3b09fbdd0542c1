#pragma once
// Flies a ship into a near-circular orbit around a gravitational body. The
// wanted orbit is given by its circular speed v (radius r0 = G M / v²). Each
// frame works in the body's rest frame: it classifies the present orbit,
// places an aim circle outside r0 (the farther the ship, the larger), and
// steers along the tangent to it with a power from a thrust bracket; the
// predicted path, the circles and a status label are drawn on the way. It
// ends when the orbit is reached and sets the ship's bImUmlauf. Nothing
// happens without a ship, without the body or while v <= 0.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAreaMbl;
struct UmlaufBahnen;
struct UmlaufLage;

class CXAfgb_GehInUmlaufBahn : public CXAfgb
{
public:
    static constexpr int klTyp = 22;

    CXAfgb_GehInUmlaufBahn();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    // "(<target id>::<orbit speed>)".
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    // The distance band of q = d / r0: 5 above 24, 4 above 12, 3 above 6,
    // 2 above 1.5, 1 above 0.5, else 0.
    static int Band(const double& q);
    // The aim factor A and the speed factor B of a band at q.
    static void BandFaktoren(const int& lBand, const double& q, double& A, double& B);

    std::int32_t lZielId = 0;
    CXString sZielName;
    double dBahnGeschwindigkeit = 0.0;
    double dToleranzFaktor = 1.0;
    double dSchubUnten = 0.0;
    double dSchubOben = 0.0;
    double dToleranzTeiler = 1.0;
    std::int32_t lSchrittZaehler = 0;
    std::uint8_t bTangentenPunkt = 0;
    std::uint8_t bNahModus = 0;
    std::uint8_t bGegenlauf = 0;

private:
    // The orbit is reached: phase flags and counter cleared, bImUmlauf set,
    // the engine cut, the task ended.
    void Erreicht(CXAreaMbl* s);
};
