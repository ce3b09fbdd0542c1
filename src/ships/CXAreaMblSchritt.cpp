// The ship's per-frame step and the scrap request.

#include "ships/CXAreaMbl.h"

#include "foundation/Mathe.h"
#include "navigation/CXSprung.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMblEigen.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXXploCo.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cmath>

// Clears the destroyed, dissolved and removed flags before setting the request, because Schritt
// scraps a ship only while it is not dissolved (bAufgeloest 1 takes the destruction branch
// instead) and while bZerstoert is 0.
void CXAreaMbl::FordereVerschrottung(const bool& bAnforderung)
{
    SetzeZerstoert(false);
    bAufgeloest = 0;
    bEntfernt = 0;
    bVerschrottAnforderung = bAnforderung ? 1 : 0;
}

// Runs the ship's own systems first, then the moving body's step, then the landed placement or the
// free-flight updates, and finally the level scoring. The returned value is the moving body's
// result.
bool CXAreaMbl::Schritt(const std::uint8_t& bPausiert)
{
    const bool pausiert = bPausiert != 0;
    CXYphorinAreaObj* pObjekte = GibObjekte();
    CXXploCo* pEffekte = pArea != nullptr ? pArea->pXploCo : nullptr;
    // A dissolved ship is destroyed even while paused, and its effects are played only when the
    // area has an effects object.
    if (bAufgeloest == 1)
    {
        // A destroyed member takes its whole compound with it, the owner
        // included: every member gets the destruction request.
        if (bGekoppelt != 0 && pKoppelHerr != nullptr && pKoppelHerr->pKoppelung != nullptr)
            pKoppelHerr->pKoppelung->EntferneMitglieder();
        if (pEffekte != nullptr)
        {
            pEffekte->ZerstoerungMbl(this);
            if (pEigen != nullptr)
            {
                pEigen->ZerstoereTeile(this);
                pEigen->KlangZerstoerung(this);
            }
        }
        SetzeZerstoert(true);
    }
    else if (pEigen != nullptr)
    {
        // A shipyard repairs docked ships even while paused.
        if (lTyp == klTypWerft)
            pEigen->RepariereAmDock(pausiert);
        if (pausiert)
            pEigen->Aktualisiere(true);
        else
        {
            pEigen->BetreibeRadar();
            // Until the tick counter passes 255, only the radar runs. Systems, effects,
            // collisions, scrapping and hits all wait.
            if (lTakt > 255)
            {
                if (lTyp == klTypPlanetenGenerator)
                {
                    // bleibtAus holds only for an inactive generator in an area with at most one
                    // asteroid left, so an active generator is never switched off here.
                    const bool bleibtAus = bAktiv == 0 && pObjekte != nullptr && pObjekte->lAnzahlAsteroiden <= 1;
                    if (!bleibtAus && bWerft == 0 && lZielZustand == 0)
                        bAktiv = 1;
                }
                if (bAktiv != 0)
                {
                    if (pKraftWerk != nullptr)
                        pKraftWerk->Regle();
                    if (pWaffen != nullptr && pWaffen->bEntfernen != 0)
                    {
                        // The bay name is copied before the weapons object is deleted, because it
                        // is still needed after pWaffen is freed.
                        const CXString sBucht = pWaffen->sBuchtName;
                        delete pWaffen;
                        pWaffen = nullptr;
                        SchalteTeil(sBucht, 248);
                    }
                    else if (pWaffen != nullptr)
                    {
                        // A plain compound member with an empty list aims
                        // with its owner's.
                        CXNaheObjekte* pNahe = pNaheObjekte;
                        if (bGekoppelt != 0 && pKoppelung == nullptr && pKoppelHerr != nullptr &&
                            (pNahe == nullptr || pNahe->Anzahl() == 0) && pKoppelHerr->pNaheObjekte != nullptr)
                            pNahe = pKoppelHerr->pNaheObjekte;
                        if (pNahe != nullptr)
                            pWaffen->Schritt(pNahe);
                    }
                    if (pTreibWerk != nullptr)
                    {
                        // The stop flag stays 1 until PruefeStopp reports true. It is checked
                        // before the engine step of the same frame.
                        if (bTreibWerkStopp == 1)
                            bTreibWerkStopp = pTreibWerk->PruefeStopp() ? 0 : 1;
                        pTreibWerk->Schritt();
                    }
                    pEigen->Aktualisiere(false);
                }
                // Only a ship that is not free-turning, follows its flight direction and is not
                // landed turns toward dRichtung.
                if (bFreiDrehen == 0 && bFolgeFlugrichtung == 1 && lGelandetAufId == 0)
                    DreheZu(false, dRichtung, 1.0, true);
                // The plant's vent request waits while the effect throttle
                // is up.
                if (bAusstossAnforderung == 1 && pObjekte != nullptr && pObjekte->lEffektSperre == 0)
                {
                    if (pEffekte != nullptr)
                        pEffekte->AusstossMbl(this);
                    bAusstossAnforderung = 0;
                    // Raising the throttle makes later vent requests wait until it falls back to
                    // 0.
                    pObjekte->ErhoeheEffektSperre(1);
                }
                if (bImplosion != 0 && pEffekte != nullptr)
                    pEffekte->ImplosionMbl(this);
                // The implosion flag is cleared every frame, so a request made while there is no
                // effects object is dropped.
                bImplosion = 0;
                if (bEinschlagKlang != 0 && pEffekte != nullptr)
                    pEffekte->ExplosionMbl(this);
                KlangEinschlag();
                if (bBeruehrung != 0)
                {
                    pEigen->VerarbeiteStoss(this);
                    bBeruehrung = 0;
                }
                // The id is cleared before the partner is used, so each collision partner is
                // handled once. The ship itself and dead partners are skipped.
                if (lStossPartnerId != 0)
                {
                    CXAreaMbl* pPartner = pObjekte != nullptr
                                              ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lStossPartnerId))
                                              : nullptr;
                    lStossPartnerId = 0;
                    if (pPartner != nullptr && pPartner != this && pPartner->IstLebendig())
                        pEigen->VerschrotteZusammenstoss(pPartner);
                }
                // A ship that a collision turned into scrap this frame
                // leaves no second scrap body.
                if ((bVerschrottAnforderung == 1 || bEntfernt == 1) && bZerstoert == 0)
                {
                    // The compound is loosened before the ship is scrapped, and the request is
                    // then cleared so that it runs once.
                    if (bGekoppelt != 0 && pKoppelHerr != nullptr && pKoppelHerr->pKoppelung != nullptr)
                        pKoppelHerr->pKoppelung->LoeseBeiZerstoerung();
                    pEigen->VerschrotteSchiff(this);
                    bVerschrottAnforderung = 0;
                }
                // While the area has hits switched off, the hit list is kept rather than emptied.
                if (HatTreffer() && (pArea == nullptr || pArea->bTrefferAus == 0))
                {
                    pEigen->VerarbeiteTreffer(this);
                    LeereTrefferListe();
                }
                // The collision list and the impact value start empty each active frame.
                LeereStossListe();
                dEinschlag = 0.0;
            }
        }
    }
    // The moving body's step runs in every case, including the dissolved one and while paused.
    const bool r = CXMobile::Schritt(bPausiert);

    if (lGelandetAufId != 0)
    {
        CXAreaGrv* pWirt =
            pObjekte != nullptr ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lGelandetAufId)) : nullptr;
        // The host must be alive and still carry the stored id. While paused, the landed ship
        // keeps the place the base step left it in.
        if (pWirt != nullptr && pWirt->IstLebendig() && static_cast<std::int32_t>(pWirt->Id()) == lGelandetAufId &&
            !pausiert)
        {
            // The landing angle advances by the host's spin each frame. For example, 1.0 with
            // dDrehDx 0.02 gives 1.02, and distance 50 with contraction 1.0 gives d = 50.
            const double a = NormiereWinkel(dLandeRichtung + pWirt->dDrehDx);
            const double d = dLandeAbstand * dKontraktion;
            CXPunkt pk(pWirt->Ort());
            pk.BewegePolar(a, d);
            SetzeOrt(pk);
            // A compound this ship owns goes along: its members are placed
            // around the centre in the next step.
            if (pKoppelung != nullptr)
                pKoppelung->SetzeZentrum(pk);
            dLandeRichtung = a;
            DreheZu(false, a, 1.0, true);
            // The velocity is the host's motion plus the rim speed |0.02 × 50| = 1.0 along the
            // tangent, which lies on the side given by the spin's sign.
            const double tangente = pWirt->dDrehDx < 0.0 ? a - gdPiHalbe : a + gdPiHalbe;
            SetzeBewegungAusVektoren(pWirt->Geschwindigkeit(), pWirt->Richtung(), std::fabs(pWirt->dDrehDx * d),
                                     tangente);
        }
    }
    else
    {
        // A free-turning ship's target attitude follows its current angle, so no turn is
        // requested.
        if (bFreiDrehen == 1)
            dSollAusrichtung = dWinkel;
        // In free flight every weapon points along the hull angle.
        if (pWaffen != nullptr)
            for (CXWaffeKK* w : pWaffen->lWaffen)
                w->dRichtung = dWinkel;
        if (!pausiert && pSprung != nullptr)
            pSprung->Schritt();
    }
    // The player's level scoring: the ship while the level runs, null once
    // it is lost, nothing once it is won.
    if (IstSpieler())
        if (CXAreaDienste* pDienste = GibDienste())
        {
            // Without a level-end record, the level counts as running.
            const CXLevelFertig* pFertig = pArea != nullptr ? pArea->pLevelFertig : nullptr;
            if (pFertig == nullptr || pFertig->bFertig == 0)
                pDienste->BewerteLevel(this);
            else if (pFertig->bGewonnen == 0)
                pDienste->BewerteLevel(nullptr);
        }
    // Only the moving body's result is returned; the ship's own steps do not change it.
    return r;
}
