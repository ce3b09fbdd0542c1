// Tractor beam: a ship whose weapon bay is a tractor grabs an asteroid near
// it into its compound and lets it go again on the player's key. The beam's
// running cost is paid in the ship's drawing.

#include "ships/CXAreaMbl.h"

#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMark.h"
#include "physics/CXKoppelung.h"
#include "physics/CXKoppl.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

// Decides whether the target can be grabbed now and fills the six outputs for the caller. It fails
// at once without a target, when the target is already captured, without a power plant, when the
// weapon bay is not named TRAKTOR, or without an area. For the player it also draws range rings
// around the target.
bool CXAreaMbl::PruefeTraktor(CXMobile* pZiel, double& dGriff, double& dReichweite, double& dAussen, double& dMaxRel,
                              double& dRel, double& dEnergie)
{
    CXAreaMblKraftWerk* pKw = FindeKraftWerk();
    if (pZiel == nullptr || pZiel->bEingefangen != 0 || pKw == nullptr || pWaffen == nullptr ||
        !pWaffen->sBuchtName.EqualsNoCase(CXString("TRAKTOR")) || pArea == nullptr)
        return false;
    const double dAbstand = pkOrg.Abstand(pZiel->pkOrg);
    // The grip distance is both radii plus 15, so radii 20 and 10 give 45, and the outer ring sits
    // at 90.
    dGriff = dRadius + 15.0 + pZiel->dRadius;
    dReichweite = dGriff;
    dAussen = 2.0 * dGriff;
    dMaxRel = 2.0 * 0.001 * pArea->dC;
    // A grab costs energy equal to the target's mass. The power plant's charge must strictly
    // exceed it.
    dEnergie = pZiel->dMasse;
    double dRelWinkel = 0.0;
    dRel = 0.0;
    const CXSpielPhysik* pPhysik = pArea->GibPhysik();
    // Without physics the closing flag stays false and dRel stays 0.
    const bool bNaehert = pPhysik != nullptr && pPhysik->RelativBewegung<CXMobile>(this, pZiel, dRelWinkel, dRel);
    // While the relative speed is within dMaxRel, the reach is the grip scaled from 2 at dRel 0
    // down toward 1 at dMaxRel, and never more than twice the grip. For example, with a grip of 45
    // the reach is 90 at rest and 45 at full speed.
    if (dMaxRel >= std::fabs(dRel))
        dReichweite = dGriff * std::min(2.0, InterpoliereLinear(dRel, 0.0, 2.0, dMaxRel, 1.0));
    // The target must lie beyond the grip circle but within reach. lZielZustand must be 0, so a
    // non-zero value blocks any grab.
    const bool bMoeglich =
        dReichweite >= dAbstand && dAbstand > dGriff && dMaxRel >= dRel && lZielZustand == 0 && pKw->dLadung > dEnergie;
    // Holding an object already: no rings.
    if (bGekoppelt != 0 && pKoppelung != nullptr)
        return bMoeglich;

    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return bMoeglich;
    const double z = pArea->GibMassstab();
    // Using the target's id as the draw priority keeps its rings together.
    const int prio = static_cast<int>(pZiel->Id());
    const CXPunkt& P = pZiel->pkBild;
    // Radii are world lengths scaled by the area's scale before being rounded to pixels.
    auto ring = [&](int ebene, int layer, const double& r, std::uint8_t c1, std::uint8_t c2, std::uint8_t stil)
    { pZ->FuegeKreisHinzuMitModus(true, ebene, layer, prio, P, GanzTeil(r * z), c1, c2, stil); };
    ring(20, 10001, dAussen, lZielZustand != 0 ? 251 : 209, 3, 16);
    if (lZielZustand == 0)
    {
        ring(20, 10001, dReichweite, bNaehert ? 209 : 232, 3, 5);
        ring(20, 10001, dGriff, 57, 3, 8);
    }
    // A possible grab adds a second set of rings on layer 10.
    if (bMoeglich)
    {
        ring(10, 101, dAussen, 57, 5, 16);
        ring(10, 101, dReichweite, 57, bNaehert ? 16 : 17, bNaehert ? 16 : 17);
        ring(10, 101, dGriff, 57, 6, 8);
    }
    return bMoeglich;
}

// Bound to the player's key, it releases a held tractor object, or else grabs the nearest
// asteroid.
void CXAreaMbl::SchalteTraktor()
{
    if (pKoppelung != nullptr)
    {
        if (bGekoppelt == 0)
        {
            SpieleKlang("Warnung", true);
            MeldeTicker("Traktor: ???");
            return;
        }
        if (pKoppelung->bTraktor != 0)
        {
            // With fewer than 3 members the whole compound is dissolved. Otherwise only the last
            // member is unlinked and freed, and the compound's mass is recomputed.
            if (pKoppelung->Anzahl() < 3)
                LoeseKoppelung();
            else
            {
                CXKoppl* pLetztes = pKoppelung->pMitglieder->back();
                pKoppelung->pMitglieder->pop_back();
                if (pLetztes != nullptr && pLetztes->pMobil != nullptr)
                {
                    pLetztes->pMobil->bGekoppelt = 0;
                    pLetztes->pMobil->pKoppelHerr = nullptr;
                }
                delete pLetztes;
                pKoppelung->bTraktor = 0;
                pKoppelung->BerechneMasse();
            }
            // Setting 100 makes PruefeTraktor refuse further grabs while lZielZustand stays
            // non-zero.
            lZielZustand = 100;
            SpieleKlang("Warnung", true);
            MeldeTicker("Traktor: Traktor: deaktiviert!");
            return;
        }
    }
    // An id of 0 means no asteroid is near, and so does a missing proximity list.
    const std::int32_t lNah = pNaheObjekte != nullptr ? pNaheObjekte->GibId(CXNaheObjekte::Asteroid) : 0;
    if (lNah == 0)
    {
        SpieleKlang("Warnung", true);
        MeldeTicker("Traktor: Kein Objekt in Traktornähe!");
        return;
    }
    CXYphorinAreaObj* pObjekte = GibObjekte();
    CXMobile* pKoerper = pObjekte != nullptr ? pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(lNah)) : nullptr;
    // Only objects of kind klArtGrv with type 0 can be grabbed; anything else returns silently.
    if (pKoerper == nullptr || pKoerper->lArt != klArtGrv || pKoerper->Typ() != 0)
        return;
    double dGriff = 0.0, dReichweite = 0.0, dAussen = 0.0, dMaxRel = 0.0, dRel = 0.0, dEnergie = 0.0;
    if (!PruefeTraktor(pKoerper, dGriff, dReichweite, dAussen, dMaxRel, dRel, dEnergie))
    {
        SpieleKlang("Warnung", true);
        MeldeTicker("Traktor: nicht aktiviert!");
        return;
    }
    // The collision solver matches the two velocities; it needs both
    // interaction handlers.
    if (pGravImp != nullptr && pKoerper->pGravImp != nullptr)
        BerechneStoss(pKoerper, 0.0, CXPunkt(-1.0, -1.0));
    KoppleAn(pKoerper, 0, 0, 0, 0, 1, 1.0);
    // The energy drawn equals the amount PruefeTraktor required the charge to exceed.
    if (CXAreaMblKraftWerk* pKw = FindeKraftWerk(); pKw != nullptr)
        pKw->EntnehmeEnergie(pKoerper->dMasse);
    LoescheLeitLinie();
    if (pKoerper->pMark != nullptr)
        pKoerper->pMark->SetzeMarkiert(0, pObjekte);
    SpieleKlang("Diing1", true);
}
