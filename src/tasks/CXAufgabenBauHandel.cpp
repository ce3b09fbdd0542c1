// The builder of the trade task.

#include "tasks/CXAufgaben.h"

#include "tasks/CXAfgb_WartenAufHandelMit.h"

// Copies the arguments into a new trade task; lMenge becomes lMaxMenge, lElement starts at 0, and
// HaengeAn numbers and appends the task.
void CXAufgaben::FuegeWartenAufHandelMitHinzu(const CXString& sPartner, const int& lWarenCode, const int& lMenge,
                                              const int& lSofortEnde)
{
    auto* p = new CXAfgb_WartenAufHandelMit();
    p->sPartner = sPartner;
    p->lWarenCode = lWarenCode;
    p->lMaxMenge = lMenge;
    p->lSofortEnde = lSofortEnde;
    p->lElement = 0;
    HaengeAn(p);
}
