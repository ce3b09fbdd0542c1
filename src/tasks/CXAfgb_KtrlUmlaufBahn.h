#pragma once
// Corrects a ship's orbit around a gravitational body until it has improved
// by one class ("Ellipse4" to "Ellipse3", "Ellipse3" to "Ellipse2",
// "Ellipse2" to "Ellipse1"; "Ellipse1" and "Kreis" count as reached at once).
// Meanwhile it pushes or brakes tangentially toward the circular orbit of
// the wanted speed v. Works in the body's rest frame like the orbit entry;
// nothing happens without a ship, without the body or while v <= 0.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_KtrlUmlaufBahn : public CXAfgb
{
public:
    static constexpr int klTyp = 23;

    CXAfgb_KtrlUmlaufBahn();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    // "(<target id>::<orbit speed>)".
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    // The class an orbit of that name must reach; empty for "Ellipse1" and
    // "Kreis" (reached already) and for any other name.
    static CXString NaechsteKlasse(const CXString& sName);

    std::int32_t lZielId = 0;
    CXString sZielName;
    CXString sBahnTyp;
    double dBahnGeschwindigkeit = 0.0;
    double dReserve1 = 0.0;
    double dReserve2 = 0.0;
    double dToleranzTeiler = 1.0;
    std::int32_t lSchrittZaehler = 0;
    std::uint8_t bFertig = 0;
};
