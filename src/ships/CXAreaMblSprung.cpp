// What the area's passes ask of a ship's jump drive: the reference points
// of the frame, the pull of the gravitators, the hyperspace countdown with
// the return to normal space, and the hyperspace time on the screen.

#include "ships/CXAreaMbl.h"

#include "navigation/CXSprung.h"
#include "physics/CXXploCo.h"
#include "world/field/CXYphorinArea.h"

void CXAreaMbl::SetzeSprungZurueck()
{
    if (pSprung != nullptr)
        pSprung->Zuruecksetzen();
}

void CXAreaMbl::SammleSprungGravitation(const CXMobile* pKoerper)
{
    if (pSprung != nullptr)
        pSprung->SammleGravitation(pKoerper);
}

void CXAreaMbl::SchrittHyperRaum(const bool& bPausiert)
{
    if (bPausiert || lEinflugWarten == 0)
        return;
    // A negative countdown (an old record) runs up to 0 as well.
    lEinflugWarten += lEinflugWarten > 0 ? -1 : 1;
    if (lEinflugWarten != 0)
        return;
    // The ship comes back also when its jump was disarmed meanwhile; it
    // then stays where it left.
    bAktiv = 1;
    bImBild = 1;
    if (pSprung != nullptr && pSprung->Austritt())
        if (CXXploCo* pEffekte = pArea != nullptr ? pArea->pXploCo : nullptr)
            pEffekte->ExplosionMbl(this);
}

void CXAreaMbl::ZeichneHyperRaumZeit()
{
    if (pSprung != nullptr && IstSpieler() && IstImHyperRaum())
        pSprung->ZeichneHyperRaumZeit();
}
