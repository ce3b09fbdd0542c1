#pragma once
// Conditional jump: jumps to sMarke when its condition holds, else ends.
// The condition: code lBedingung, compared by sVergleich1 with dSchwelle1 and
// by sVergleich2 with dSchwelle2, sampled on the ship sObjekt (empty: the
// owner).

#include "tasks/CXAfgb_TestAuf.h"

#include <cstdint>

class CXAfgb_GehZuWenn : public CXAfgb_TestAuf
{
public:
    static constexpr int klTyp = 5;

    CXAfgb_GehZuWenn();
    // With its condition; samples it once so that the captions are filled.
    CXAfgb_GehZuWenn(CXMobile* pBesitzer, const CXString& marke, const int& lBedingungNeu, const CXString& sOp1,
                     const double& dS1, const CXString& sOp2, const double& dS2, const CXString& sObjektNeu);

    void SetzeVorgaben();
    // The task base record and the condition; the captions are not written.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    // Samples the condition for the owner.
    bool Gilt(CXMobile* pBesitzer)
    {
        return Pruefe(pBesitzer, lBedingung, sVergleich1, dSchwelle1, sVergleich2, dSchwelle2, sObjekt);
    }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    std::int32_t lBedingung = 0;
    double dReserve = 0.0;
    double dSchwelle1 = 0.0;
    double dSchwelle2 = 0.0;
    CXString sVergleich1;
    CXString sVergleich2;
    CXString sMarke;
    CXString sObjekt;
};
