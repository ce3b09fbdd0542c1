/*
 * Sets only names, type and armed flag; nothing else runs.
 */
#include "tasks/CXAfgb_VonVorne.h"

CXAfgb_VonVorne::CXAfgb_VonVorne()
{
    sKlassenName = "CXAfgb_VonVorne";
    sKurzName = "VonVorne";
    lAufgabenTyp = klTyp;
    bAufgabeAktiv = 1;
}
