// The ticker drawn with its world's switches: hidden texts, and fading only
// in game mode from world tick 25 on.
#include "foundation/CXInfo.h"

#include "world/main/CXYphorinWelt.h"

bool CXInfo::Zeichne(CXZeichnen* pZn, const CXPunkt& pkOrg)
{
    if (!pBesitzer)
        return false;
    const bool bVerblassen = pBesitzer->lWeltModus == CXYphorinWelt::klModusSpiel && pBesitzer->lWeltTakt >= 25;
    return ZeichneMit(pZn, pkOrg, pBesitzer->bAnzeigenAus != 0, bVerblassen);
}
