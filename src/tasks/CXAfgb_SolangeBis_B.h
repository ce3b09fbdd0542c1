#pragma once
// Start of a repeat-until block: the block up to the end task with the same label runs again while its condition does not hold at the end. Reached, it ends without counting a run.
// The condition: code lBedingung, compared by sVergleich1 with dSchwelle1 and
// by sVergleich2 with dSchwelle2, sampled on the ship sObjekt (empty: the
// owner).

#include "tasks/BedingungsAufgabe.h"

#include <cstdint>

class CXAfgb_SolangeBis_B : public BedingungsAufgabe
{
public:
    static constexpr int klTyp = 8;

    CXAfgb_SolangeBis_B();
    // With its condition and no label (the builder sets it); samples the
    // owner once so that the captions are filled.
    CXAfgb_SolangeBis_B(CXMobile* pBesitzer, const int& lBedingungNeu, const CXString& sOp1, const double& dS1,
                        const CXString& sOp2, const double& dS2, const CXString& sObjektNeu);

    void SetzeVorgaben();
    void Erledige() override { BeendePlain(); }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

protected:
    std::array<CXString*, 4> Texte() override { return {&sVergleich1, &sVergleich2, &sMarke, &sObjekt}; }
};
