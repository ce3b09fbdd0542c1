// The level-finished check and the level end: they read and change the world
// (level number, remaining time, player, commands, music, window), so they
// sit beside it.
#include "foundation/CXInfo.h"
#include "graphics/CXSfmlWindow.h"
#include "navigation/CXUbsFenster.h"
#include "profile/CXSpieler.h"
#include "sound/CXKrachVrw.h"
#include "sound/CXYpMusik.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

// Maps one condition's kind to klEndet, klVerloren or klWeiter from the store's counters, event
// flags and progress values. Kinds 29, 30, 51, 53, 60 and 61 only change the bonus or the area's
// peace and always return klWeiter. Assumes area.pObjekte is non-null.
int CXLevelFertig::PruefeArt(const CXLvlFtg& b, CXYphorinArea& area, CXYphorinWelt& welt)
{
    CXYphorinAreaObj& o = *area.pObjekte;
    // Event flags 1 to 32 sit at indices 0 to 31, event counters 1 to 9 at
    // indices 0 to 8.
    auto flagge = [&o](int n) { return o.bEreignis[n - 1] != 0; };
    auto endet = [](bool b) { return b ? klEndet : klWeiter; };
    auto verloren = [](bool b) { return b ? klVerloren : klWeiter; };
    CXSpieler* spieler = welt.pSpieler;
    switch (b.lArt)
    {
    case 1: return endet(o.lAnzahlLebendig < 1);
    case 2: return endet(o.lAnzahlGrv < 1);
    case 3:
    case 8: return endet(o.lAnzahlMbl < 1);
    case 4: return endet(o.lAnzahlAsteroiden < 1);
    case 5: return endet(o.lAnzahlPlaneten < 1);
    case 6: return endet(o.lAnzahlGravitatoren < 1);
    case 7: return endet(o.lAnzahlMegaGrav < 1);
    case 9: return endet(o.FindeGrvNachId(b.ulObjektId) != nullptr || o.FindeMblNachId(b.ulObjektId) != nullptr);
    case 10: return endet(o.lGezeichnetAsteroiden < 1);
    case 11: return endet(o.lGezeichnetPlaneten < 1);
    case 12: return endet(o.lGezeichnetGravitatoren < 1);
    case 13: return endet(o.lGezeichnetMegaGrav < 1);
    case 14: return endet(o.lZaehlReserve[1] < 1);
    // Living objects minus Kug objects below the condition's value. Example: lWert 3, 10 living, 8
    // Kug gives 2 < 3, so the level ends.
    case 15: return endet(o.lAnzahlLebendig - o.lAnzahlKug < b.lWert);
    case 16: return endet(o.lAnzahlGezeichnet < b.lWert);
    case 17: return endet(o.lAnzahlGravitatoren < b.lWert);
    case 18: return endet(o.lAnzahlPlaneten < b.lWert);
    case 19: return endet(o.lAnzahlAsteroiden < b.lWert);
    case 20: return endet(o.lAnzahlMbl < b.lWert);
    case 21: return endet(area.pUebersicht != nullptr && area.pUebersicht->bSichtbar == 0);
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    // Kinds 22 to 28 test flags 6 to 12. Example: kind 22 reads flagge(6), which is bEreignis[5].
    case 28: return endet(flagge(b.lArt - 16));
    case 29:
        // The deduction repeats on every check for as long as flag 11 stays set; kind 30 works the
        // same way with flag 12 and 75 points.
        if (flagge(11) && spieler)
            spieler->lBonus -= 100;
        return klWeiter;
    case 30:
        if (flagge(12) && spieler)
            spieler->lBonus -= 75;
        return klWeiter;
    case 32: return endet(flagge(13));
    case 33: return endet(flagge(14));
    case 34: return verloren(flagge(16));
    case 35: return verloren(flagge(19));
    case 36: return verloren(flagge(18));
    case 37: return verloren(flagge(17));
    case 38: return verloren(flagge(20));
    case 39: return verloren(flagge(21));
    case 40: return verloren(flagge(24));
    case 41: return verloren(flagge(23));
    case 42: return verloren(flagge(22));
    case 43: return verloren(flagge(25));
    case 44:
    case 45:
    case 46:
    case 47:
    case 48:
    // Kinds 44 to 49 test flags 26 to 31 as losses.
    case 49: return verloren(flagge(b.lArt - 18));
    case 50: return endet(o.lEreignisZaehler[8] > 0);
    // Turns event counter 9 into 50 bonus points per count, then zeroes it so each count pays only
    // once. Example: a count of 3 adds 150.
    case 51:
        if (o.lEreignisZaehler[8] > 0)
        {
            if (spieler)
                spieler->lBonus += 50 * o.lEreignisZaehler[8];
            o.lEreignisZaehler[8] = 0;
        }
        return klWeiter;
    case 52: return verloren(o.lEreignisZaehler[4] > 0);
    case 53:
        if (o.lEreignisZaehler[4] > 0 && spieler)
            spieler->lBonus -= 1;
        return klWeiter;
    // Only exact equality ends the level: progress 99 or 101 continues.
    case 54: return endet(o.lFortschritt[0] == 100);
    case 55: return endet(o.lFortschritt[1] == 100);
    case 56: return endet(o.lFortschritt[0] == 50);
    case 57: return endet(o.lFortschritt[1] == 50);
    case 58: return verloren(flagge(32));
    case 60:
        // Peace is cleared only after world tick 1 and only while flag 6 is set.
        if (welt.lWeltTakt > 1 && flagge(6))
            area.bFrieden = 0;
        return klWeiter;
    case 61:
        // The store's flag 27 (another ship destroyed) is cleared by every
        // couplings pass, so the peace holds only in frames after a loss.
        if (welt.lWeltTakt > 1 && flagge(27))
        {
            area.bFrieden = 1;
            area.lNeutrale = 0;
        }
        return klWeiter;
    case 62: return endet(flagge(15));
    default:
        // 31 holds only through its latch, 59 never; others are unknown.
        return klWeiter;
    }
}

// Decides the end of the level while lEndeZaehler is 0, then runs the end countdown. True is
// returned once, when the countdown reaches 1, or at once for a level below 1 with no time left.
// Returns false without a world or player.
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
    CXYphorinArea* area = dynamic_cast<CXYphorinArea*>(pBesitzer);
    // Without an area store the result defaults to won.
    bool ergebnis = !(area && area->pObjekte) || area->pObjekte->bEreignis[4] != 0;
    bool beendet = false;

    // Conditions are tested only while no countdown runs and a condition list exists.
    if (lEndeZaehler == 0 && pBedingungen)
    {
        // A paused world with no single steps leaves beendet false, so nothing ends in this call.
        if (pWelt->bPause && pWelt->lSchritte == 0)
        {
            // idle in pause: nothing is tested
        }
        else if (lErzwungen != 0)
        {
            // A forced ending ends the level at once; a negative lErzwungen also loses it, a
            // positive one keeps the store's result.
            beendet = true;
            if (lErzwungen < 0)
                ergebnis = false;
        }
        else if ((c >= 1 || R != 0) && (c < 1 || c > 999 || (S != 0.0 && R != 0)))
        {
            // Reached only when (c >= 1 or R != 0) and (c < 1, c > 999, or both S and R non-zero).
            // Example: level 3 with R = 0 goes to the failure branch instead. Only area kind 0
            // with a store tests conditions; otherwise only the locks count.
            const bool bPruefen = area && area->lAreaArt == 0 && area->pObjekte;
            for (CXLvlFtg* b : *pBedingungen)
            {
                if (!b)
                    continue;
                // A set lock for the condition's kind ends the level before the condition itself
                // is tested. The result then stays at the store's success flag.
                if (b->lArt >= 0 && b->lArt < klSperren && bSperre[b->lArt])
                {
                    beendet = true;
                    break;
                }
                if (!bPruefen)
                    continue;
                const int ausgang = PruefeArt(*b, *area, *pWelt);
                if (ausgang == klEndet)
                {
                    beendet = true;
                    break;
                }
                if (ausgang == klVerloren)
                {
                    beendet = true;
                    ergebnis = false;
                    break;
                }
            }
        }
        else
        {
            // Time or points are used up, so the level is lost. For levels 1 and up, a ticker
            // message is shown for each cause that is zero.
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

    // Levels below 1 never call BeendeLevel. They are marked won and count down min(R + 1, 75)
    // calls. Example: R = 10 gives 11, and the tenth unpaused call brings it to 1 and returns
    // true. R = 100 gives 75.
    if (c < 1)
    {
        if (lEndeZaehler == 0 && beendet)
        {
            bFertig = bGewonnen = 1;
            if (R == 0)
                return true;
            // R + 1 is taken because the countdown stops at 1, not 0.
            lEndeZaehler = std::min(R + 1, 75);
            return false;
        }
        // Paused calls freeze this countdown.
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

    // For levels 1 and up, BeendeLevel starts the 75-call countdown; this call still returns
    // false.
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
                // Skipping caps the remaining countdown at 25 and never raises it.
                lEndeZaehler = std::min(lEndeZaehler, 25);
            }
        }
        // This test runs even when paused. Once the count reaches 1 it stays there, so later calls
        // neither retest conditions nor return true.
        if (lEndeZaehler == 1)
        {
            if (pWelt->pMusik)
                pWelt->pMusik->StoppeAlle(false, true);
            return true;
        }
    }
    return false;
}

// Needs a non-null owner, world and player, which PruefeFertig has checked. It stops the film,
// sets the countdown to 75 and records the result. The player's BeendeLevel runs before its lists
// are emptied.
void CXLevelFertig::BeendeLevel(bool ergebnis)
{
    CXYphorinWelt* pWelt = pBesitzer->pWelt;
    pWelt->SetzeFilm(false);
    lEndeZaehler = 75;
    bGewonnen = ergebnis;
    bFertig = 1;
    pWelt->pSpieler->BeendeLevel(ergebnis);
    // The music set is made when missing so that the end tune can play.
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
    // The end image depends on the level: below 8, 8 to 10, or 11 and up. Levels 10, 20 and 30 are
    // then replaced by a group image. Example: c = 10 first picks the _8 image, then the group 1
    // image.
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
        // bAnzeigeB and the window's bVgBildAn both record whether the foreground image could be
        // switched on.
        pBesitzer->bAnzeigeB = r;
        pWelt->pFenster->bVgBildAn = r;
    }
}
