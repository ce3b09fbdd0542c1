// The scene dispatcher and the start scene: they reset the world's statistics
// and write its level names, scene time and pause state, so they sit beside
// the world.
#include "scenes/CXLevelX.h"

#include "foundation/CXInfo.h"
#include "graphics/CXSfmlWindow.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXYphorinStatistik.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

bool CXLevelX::BaueDemoSzene(const int& lSzene, const bool& bSolo)
{
    if (!pWelt || !pWelt->pAktivesFeld || !pWelt->pZufall || pWelt->pAktivesFeld->lAreaArt != 0)
        return false;
    pWelt->pAktivesFeld->SetzeZurueck();
    if (pWelt->pStatistik)
        pWelt->pStatistik->SetzeZurueck();
    else
        pWelt->SetzeStatistikZurueck();
    CXYphorinArea* area = dynamic_cast<CXYphorinArea*>(pWelt->pAktivesFeld);
    if (lSzene == 1002 && area)
        return BaueStartSzene(*area, bSolo);
    return false;
}

bool CXLevelX::BaueStartSzene(CXYphorinArea& area, const bool& bSolo)
{
    CXYphorinWelt& welt = *pWelt;
    area.SetzeAnsichtZurueck();
    if (area.pObjekte)
        area.pObjekte->SetzeLevelZurueck();
    if (bSolo)
    {
        welt.SetzeAktuellenLevelName("1002:BILDSCHIRM_SCHONER_AM_SOLO");
        welt.SetzeFolgeLevel("1001002:BILDSCHIRM_SCHONER_AM_SOLO");
    }
    else
    {
        welt.SetzeAktuellenLevelName("1002:BILDSCHIRM_SCHONER_1_AM");
        welt.SetzeFolgeLevel("1003:BILDSCHIRM_SCHONER_1");
    }
    welt.lZeitLimit = klSzenenZeitOhneEnde;
    welt.lRestZeit = klSzenenZeitOhneEnde;
    welt.SetzePause(false);

    const double W = welt.pFenster ? welt.pFenster->lBreite : 0;
    const double H = welt.pFenster ? welt.pFenster->lHoehe : 0;
    if (W > 0.0 && H > 0.0)
    {
        area.SetzeGroesse(CXPunkt(1.2 * W, 1.2 * H));
        area.ZentriereAnsicht(CXPunkt(0.6 * W, 0.6 * H), 0);
        area.Zoome(W / (1.2 * W));
        area.PasseAnsichtAn();
    }
    area.bStatusZeile = 0;
    area.bGitter = 0;
    area.bLandungErlaubt = 0;
    area.bRadar = 0;
    area.bRelativitaet = 1;
    area.bFrieden = 1;
    area.SetzeMarkenAktiv(0);
    // The area holds no bodies yet: the frame statistics fill the screen.
    area.SetzeStatistikAktiv(1);
    area.lRandModus = 1;
    area.SetzeRandBedingungText();
    area.dStossAsteroid = 0.5;
    area.dStossPlanet = 0.8;
    area.dStossGravitator = 1.0;
    area.dVerdichtFaktor = 1.0;
    if (welt.pInfo)
        welt.pInfo->Melde("ASTEROIDEN+MOBILE");
    return true;
}
