// The player's answer switch, which locks the active field's level end.
#include "profile/CXSpieler.h"

#include "world/field/CXYphorinSpielFeld.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"

void CXSpieler::SetzeAntwortFlag(const bool& an)
{
    bAntwort = an;
    if (an || !pWelt || !pWelt->pAktivesFeld || !pWelt->pAktivesFeld->pLevelFertig)
        return;
    pWelt->pAktivesFeld->pLevelFertig->bSperre[31] = 1;
}
