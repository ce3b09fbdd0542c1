#pragma once
// Orders another ship to a position with a velocity: queues a position and
// velocity command for it in the area's command list and ends once both the
// reference object and the ship exist.

#include "foundation/CXPunkt.h"
#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_AnweisungAnMbl_PosVekRi : public CXAfgb
{
public:
    static constexpr int klTyp = 57;

    CXAfgb_AnweisungAnMbl_PosVekRi();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    std::int32_t lObjektId = 0;
    CXString sSchiff;
    std::int32_t lSchiffId = 0;
    CXPunkt pkOrt;
    double dRichtung = 0.0;
    double dGeschwindigkeit = 0.0;
    std::int32_t lModus = 0;
    std::int32_t lZeitpunkt = 0;
};
