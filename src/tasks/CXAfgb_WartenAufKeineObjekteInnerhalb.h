#pragma once
// Waits, while the owner is active, for no object of the category inside the owner's contracted radius
// for lStartZahl + 1 frames in a row; then the level-success flag is ANDed
// with the task's success flag. Category 1 gravitational bodies, 2 ships,
// -1 both; type filter -1 any.

#include "tasks/BereichWarteAufgabe.h"

class CXAfgb_WartenAufKeineObjekteInnerhalb : public BereichWarteAufgabe
{
public:
    static constexpr int klTyp = 49;

    CXAfgb_WartenAufKeineObjekteInnerhalb();

    void SetzeVorgaben();

protected:
    bool GiltBedingung(CXMobile* pBesitzer, CXYphorinAreaObj* pObj, const double& r, const CXPunkt& pk) override;
};
