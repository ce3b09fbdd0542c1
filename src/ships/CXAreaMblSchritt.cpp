// The ship's per-frame step and the scrap request.

#include "ships/CXAreaMbl.h"

#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMblEigen.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cmath>

void CXAreaMbl::FordereVerschrottung(const bool& bAnforderung)
{
    SetzeZerstoert(false);
    bAufgeloest = 0;
    bEntfernt = 0;
    bVerschrottAnforderung = bAnforderung ? 1 : 0;
}

bool CXAreaMbl::Schritt(const std::uint8_t& bPausiert)
{
    const bool pausiert = bPausiert != 0;
    CXYphorinAreaObj* pObjekte = GibObjekte();
    if (bAufgeloest == 1)
    {
        // The explosion effects, the wrecking of the parts and their sounds
        // come with the area's effects and the ship's damage handling.
        if (bGekoppelt != 0 && pKoppelHerr != nullptr && pKoppelHerr != this && pKoppelHerr->pKoppelung != nullptr)
            pKoppelHerr->pKoppelung->Aufloesen();
        SetzeZerstoert(true);
    }
    else if (pEigen != nullptr)
    {
        if (lTyp == klTypWerft)
            pEigen->RepariereAmDock(pausiert);
        if (pausiert)
            pEigen->Aktualisiere(true);
        else
        {
            pEigen->BetreibeRadar();
            if (lTakt > 255)
            {
                if (lTyp == klTypPlanetenGenerator)
                {
                    const bool bleibtAus = bAktiv == 0 && pObjekte != nullptr && pObjekte->lAnzahlAsteroiden <= 1;
                    if (!bleibtAus && bWerft == 0 && lPauseZaehler == 0)
                        bAktiv = 1;
                }
                if (bAktiv != 0)
                {
                    if (pKraftWerk != nullptr)
                        pKraftWerk->Regle();
                    // The weapon bay steps here once weapon bays exist.
                    if (pTreibWerk != nullptr)
                    {
                        if (bTreibWerkStopp == 1)
                            bTreibWerkStopp = pTreibWerk->PruefeStopp() ? 0 : 1;
                        pTreibWerk->Schritt();
                    }
                    pEigen->Aktualisiere(false);
                }
                if (bFreiDrehen == 0 && bFolgeFlugrichtung == 1 && lGelandetAufId == 0)
                    DreheZu(false, dRichtung, 1.0, true);
                // Vent, implosion and impact effects wait for the area's
                // effects; the impact sound is served here.
                bImplosion = 0;
                KlangEinschlag();
                if (lStossPartnerId != 0)
                {
                    // Two colliding ships become one scrap body once the damage
                    // handling exists.
                    lStossPartnerId = 0;
                }
                if (bVerschrottAnforderung == 1 || bEntfernt == 1)
                {
                    // The ship becomes a scrap body once the damage handling
                    // exists.
                    bVerschrottAnforderung = 0;
                }
                LeereTrefferListe();
                LeereStossListe();
                dEinschlag = 0.0;
            }
        }
    }
    const bool r = CXMobile::Schritt(bPausiert);

    if (lGelandetAufId != 0)
    {
        CXAreaGrv* pWirt =
            pObjekte != nullptr ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lGelandetAufId)) : nullptr;
        if (pWirt != nullptr && pWirt->IstLebendig() && static_cast<std::int32_t>(pWirt->Id()) == lGelandetAufId &&
            !pausiert)
        {
            const double a = NormiereWinkel(dLandeRichtung + pWirt->dDrehDx);
            const double d = dLandeAbstand * dKontraktion;
            CXPunkt pk(pWirt->Ort());
            pk.BewegePolar(a, d);
            SetzeOrt(pk);
            dLandeRichtung = a;
            DreheZu(false, a, 1.0, true);
            const double tangente = pWirt->dDrehDx < 0.0 ? a - gdPiHalbe : a + gdPiHalbe;
            SetzeBewegungAusVektoren(pWirt->Geschwindigkeit(), pWirt->Richtung(), std::fabs(pWirt->dDrehDx * d),
                                     tangente);
        }
    }
    else
    {
        if (bFreiDrehen == 1)
            dSollAusrichtung = dWinkel;
        // The cannons follow the orientation and the jump record steps here
        // once they exist.
    }
    // The player's level scoring joins once the world keeps a player.
    return r;
}
