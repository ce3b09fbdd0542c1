/*
 * Appends a guarded flight to a task program. Two repeat-until blocks are opened with conditions
 * 1020 and 1021. The inner block is closed after an evasive manoeuvre, and the outer block after
 * the flight to the target.
 */
#include "tasks/GesicherterFlug.h"

#include "foundation/CXString.h"
#include "tasks/CXAufgaben.h"

void FuegeGesichertenFlugHinzu(CXAufgaben* p, const CXString& sZiel, const double& a, const double& b, const double& c,
                               const int& lAusweichen, const int& lZeitLimit)
{
    // With a null program nothing is appended.
    if (p == nullptr)
        return;
    const CXString sGleich("="), sWahr("TRUE"), sKeins;
    // Each begin returns the name of its block, which the matching end needs. The ends close the
    // inner block before the outer one.
    const CXString aussen = p->FuegeSolangeBis_BHinzu(1020, sGleich, 1.0, sWahr, 0.0, sKeins);
    const CXString innen = p->FuegeSolangeBis_BHinzu(1021, sGleich, 1.0, sWahr, 0.0, sKeins);
    p->FuegeAusweichManoverHinzu(lAusweichen);
    p->FuegeSolangeBis_EHinzu(innen);
    p->FuegeGehZumZielHinzu(sZiel, a, b, c, lZeitLimit);
    p->FuegeSolangeBis_EHinzu(aussen);
}
