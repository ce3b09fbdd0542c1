// The markings update of a ship: the braking distances of the player's ship
// before the moving body's own update.
#include "ships/CXAreaMbl.h"

#include "ships/CXAreaMblTreibWerk.h"

bool CXAreaMbl::AktualisiereMarken()
{
    if (IstSpielerSchiff() && pTreibWerk != nullptr && pMark != nullptr)
        BerechneBremsWege(pTreibWerk->dSchub, pTreibWerk->UeberlastFaktor(), dSollAusrichtung,
                          pTreibWerk->bLaeuft != 0);
    return CXMobile::AktualisiereMarken();
}
