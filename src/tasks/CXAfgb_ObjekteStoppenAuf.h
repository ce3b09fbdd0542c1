#pragma once
// Gives every body of a category ("ASTEROIDEN", "PLANETEN", "GRAVITATOREN",
// "MOBILE", "JEDEN") the speed dGeschwindigkeit and ends; an unknown
// category keeps it armed.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_ObjekteStoppenAuf : public CXAfgb
{
public:
    static constexpr int klTyp = 60;

    CXAfgb_ObjekteStoppenAuf();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sKategorie;
    double dGeschwindigkeit = 0.0;
};
