// The level-finished check and the level end: they read and change the world
// (level number, remaining time, player, commands, music, window), so they
// sit beside it.
#include "foundation/CXInfo.h"
#include "graphics/CXSfmlWindow.h"
#include "profile/CXSpieler.h"
#include "sound/CXKrachVrw.h"
#include "sound/CXYpMusik.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

bool CXLevelFertig::PruefeFertig(const bool& pausiert)
{
    CXYphorinWelt* pWelt = pBesitzer ? pBesitzer->pWelt : nullptr;
    if (!pWelt || !pWelt->pSpieler)
        return false;
    const int c = pWelt->lLevel;
    const int R = pWelt->lRestZeit;
    const double S = pWelt->pSpieler->lLetztePunkte;
    // The success flag of the store (event flag 5): set unless a task
    // cleared it.
    const CXYphorinArea* area = dynamic_cast<const CXYphorinArea*>(pBesitzer);
    bool ergebnis = !(area && area->pObjekte) || area->pObjekte->bEreignis[4] != 0;
    bool beendet = false;

    if (lEndeZaehler == 0 && pBedingungen)
    {
        if (pWelt->bPause && pWelt->lSchritte == 0)
        {
            // idle in pause: nothing is tested
        }
        else if (lErzwungen != 0)
        {
            beendet = true;
            if (lErzwungen < 0)
                ergebnis = false;
        }
        else if ((c >= 1 || R != 0) && (c < 1 || c > 999 || (S != 0.0 && R != 0)))
        {
            for (CXLvlFtg* b : *pBedingungen)
            {
                if (!b || b->lArt < 0 || b->lArt >= klSperren)
                    continue;
                if (bSperre[b->lArt])
                {
                    beendet = true;
                    break;
                }
            }
        }
        else
        {
            beendet = true;
            ergebnis = false;
            if (c >= 1 && pWelt->pInfo)
            {
                if (R == 0)
                {
                    pWelt->pInfo->Melde(":");
                    pWelt->pInfo->Melde(pWelt->Text("00085", ""));
                    pWelt->pInfo->Melde(":");
                }
                if (S == 0.0)
                {
                    pWelt->pInfo->Melde(":");
                    pWelt->pInfo->Melde(pWelt->Text("00086", ""));
                    pWelt->pInfo->Melde(":");
                }
            }
        }
    }

    if (c < 1)
    {
        if (lEndeZaehler == 0 && beendet)
        {
            bFertig = bGewonnen = 1;
            if (R == 0)
                return true;
            lEndeZaehler = std::min(R + 1, 75);
            return false;
        }
        if (lEndeZaehler > 1 && !pausiert)
        {
            --lEndeZaehler;
            if (lEndeZaehler == 1)
            {
                lEndeZaehler = 0;
                return true;
            }
        }
        return false;
    }

    if (lEndeZaehler == 0 && beendet)
    {
        BeendeLevel(ergebnis);
        return false;
    }
    if (lEndeZaehler > 1)
    {
        if (!pausiert)
        {
            --lEndeZaehler;
            // Player command 15 cuts the rest of the countdown short.
            if (pWelt->pBefehle && pWelt->pBefehle->Verbrauche(15))
            {
                pWelt->pBefehle->Loesche(15);
                lEndeZaehler = std::min(lEndeZaehler, 25);
            }
        }
        if (lEndeZaehler == 1)
        {
            if (pWelt->pMusik)
                pWelt->pMusik->StoppeAlle(false, true);
            return true;
        }
    }
    return false;
}

void CXLevelFertig::BeendeLevel(bool ergebnis)
{
    CXYphorinWelt* pWelt = pBesitzer->pWelt;
    pWelt->SetzeFilm(false);
    lEndeZaehler = 75;
    bGewonnen = ergebnis;
    bFertig = 1;
    pWelt->pSpieler->BeendeLevel(ergebnis);
    if (!pWelt->pMusik)
        pWelt->pMusik = new CXYpMusik();
    if (pWelt->pMusik)
    {
        pWelt->pMusik->StoppeAlle(false, true);
        pWelt->pMusik->SpieleMusik(ergebnis ? "LeierMusik21" : "LeierMusik19");
    }
    pWelt->pSpieler->LeereListen();
    pWelt->bEndeBild = 1;
    const int c = pWelt->lLevel;
    CXString bild = c < 8    ? "Ende_YphorinLevel.png|200,200,200,60,192,192,192"
                    : c < 11 ? "Ende_YphorinLevel_8.png|200,200,200,60,192,192,192"
                             : "Ende_YphorinLevel_11.png|200,200,200,60,192,192,192";
    if (c == 10)
        bild = "Ende_YphorinLevelGruppe1.png|200,200,200,60,192,192,192";
    else if (c == 20)
        bild = "Ende_YphorinLevelGruppe2.png|200,200,200,60,192,192,192";
    else if (c == 30)
        bild = "Ende_YphorinLevelGrupp3.png|200,200,200,60,192,192,192";
    pBesitzer->sLevelEndeText = bild;
    if (pWelt->pFenster)
    {
        pWelt->pFenster->sVgBild = bild;
        const bool r = pWelt->pFenster->SchalteVgBild(true);
        pBesitzer->bAnzeigeB = r;
        pWelt->pFenster->bVgBildAn = r;
    }
}
