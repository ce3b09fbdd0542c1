#pragma once
// Homing guidance of a rocket (a ship): steers onto an aim point that leads
// the target, coasts or thrusts, detonates near the target and has the
// rocket scrapped when it has no target or fuel left. It ends in every frame
// it runs; the rocket's program loops it once per frame.

#include "foundation/CXPunkt.h"
#include "tasks/CXAfgb.h"

#include <cstdint>
#include <limits>

class CXAreaMbl;

class CXAfgb_RaketeAngriffAuf : public CXAfgb
{
public:
    static constexpr int klTyp = 27;

    CXAfgb_RaketeAngriffAuf();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    // The detonation: two debris sprays (without the effect store the
    // target is removed or scrapped directly), then the rocket is destroyed.
    void Detoniere(CXAreaMbl* pRakete, const double& dRichtung);
    // The lead factor of the aim point: 0.67, or when approaching up to 1
    // for a straight approach (path angle r of the relative motion).
    static double VorhalteFaktor(const bool& bNaehern, const double& r);

    CXAreaMbl* pZiel = nullptr; // not owned, not archived
    std::uint32_t lZielId = 0;
    double dZielAbstand = std::numeric_limits<double>::max();
    std::uint8_t bAngriff = 0;
    std::uint8_t bSegeln = 0;
    std::uint8_t bNahbereich = 0;
    CXPunkt pkZielPunkt;
};
