#pragma once
// Conditional jump: jumps to sMarke when its condition holds, else ends.
// The condition: code lBedingung, compared by sVergleich1 with dSchwelle1 and
// by sVergleich2 with dSchwelle2, sampled on the ship sObjekt (empty: the
// owner).

#include "tasks/BedingungsAufgabe.h"

#include <cstdint>

class CXAfgb_GehZuWenn : public BedingungsAufgabe
{
public:
    static constexpr int klTyp = 5;

    CXAfgb_GehZuWenn();
    // With its condition; samples it once so that the captions are filled.
    CXAfgb_GehZuWenn(CXMobile* pBesitzer, const CXString& marke, const int& lBedingungNeu, const CXString& sOp1,
                     const double& dS1, const CXString& sOp2, const double& dS2, const CXString& sObjektNeu);

    void SetzeVorgaben();
    void Erledige() override { BeendeStandard(); }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

protected:
    std::array<CXString*, 4> Texte() override { return {&sMarke, &sVergleich1, &sVergleich2, &sObjekt}; }
};
