#pragma once
// Waits, while the owner is active, for some object of the category inside the owner's contracted radius
// for lStartZahl + 1 frames in a row; then the level-success flag is ANDed
// with the task's success flag. Category 1 gravitational bodies, 2 ships,
// -1 both; type filter -1 any.

#include "tasks/BereichWarteAufgabe.h"

class CXAfgb_WartenAufObjekteInnerhalb : public BereichWarteAufgabe
{
public:
    static constexpr int klTyp = 48;

    CXAfgb_WartenAufObjekteInnerhalb();

    void SetzeVorgaben();
    // Empty.
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

protected:
    bool GiltBedingung(CXMobile* pBesitzer, CXYphorinAreaObj* pObj, const double& r, const CXPunkt& pk) override;
};
