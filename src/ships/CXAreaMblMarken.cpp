// The markings update of a ship: the moving body's update, then the braking
// distances of the player's ship while its predicted path is shown.
#include "ships/CXAreaMbl.h"

#include "navigation/CXMark.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/field/CXYphorinArea.h"

bool CXAreaMbl::AktualisiereMarken()
{
    // The moving body's update starts every frame from distances 0. The
    // braking distances belong before its path update, which may switch the
    // path display off: its switch is taken first.
    const bool bBahn = pMark != nullptr && pMark->bSpurArt2 != 0;
    const bool r = CXMobile::AktualisiereMarken();
    const bool bGezeigt =
        pArea != nullptr && pArea->SindMarkenAktiv() != 0 && pMark != nullptr && pMark->bMarkiert != 0;
    if (pGeoSpr != nullptr && bGezeigt && IstErfasst() && bBahn && IstSpielerSchiff() && pTreibWerk != nullptr)
        BerechneBremsWege(pTreibWerk->dBeschlMax, pTreibWerk->UeberlastFaktor(), dSollAusrichtung,
                          pTreibWerk->bLaeuft != 0);
    return r;
}
