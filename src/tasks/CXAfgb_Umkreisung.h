#pragma once
// Places body B (sObjekt) every frame on a circle of dRadius around body Z
// (sZentrum), advancing the angle by dBahnGeschwindigkeit / dRadius; with a
// speed of 0 it keeps B at a fixed place beside Z, flying along with it. Stays
// armed; ends only when a name finds no body before its id is stored.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_Umkreisung : public CXAfgb
{
public:
    static constexpr int klTyp = 59;

    CXAfgb_Umkreisung();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    CXString sZentrum;
    std::uint32_t lObjektId = 0;
    std::uint32_t lZentrumId = 0;
    double dRadius = 0.0;
    double dBahnWinkel = 0.0;
    double dBahnGeschwindigkeit = 0.0;
};
