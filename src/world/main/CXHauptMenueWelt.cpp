// The main menu's page: the window with its entries appearing one by one,
// the side panel with the file lists and the save panel, and the choice
// made with a click.

#include "ui/CXHauptMenue.h"

#include "foundation/CXFile.h"
#include "foundation/Konstanten.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "ui/CXBalken.h"
#include "ui/CXDateiListen.h"
#include "ui/CXFenster.h"
#include "world/commands/CXwKmmnds.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXKmmndSpielEnde.h"
#include "world/main/CXYphorinWelt.h"

#include <limits>

namespace
{
// The wish is written only when it differs from the current one.
void WuenscheZeiger(CXBedienung* pBefehle, const int& lArt)
{
    if (pBefehle->GibZeigerArtWunsch() != lArt)
        pBefehle->SetzeZeigerArtWunsch(lArt);
}

// Every connector line uses the same level and style, drawn only when there is a display list.
void Linie(CXYphorinWelt* welt, const CXPunkt& a, const CXPunkt& b)
{
    if (welt && welt->pZeichnen)
        welt->pZeichnen->FuegeLinieHinzu(20, 10001, 127, a, b, 1, 2, 127);
}
} // namespace

// Runs once per frame: counts frames, places the window, draws each entry whose threshold has
// passed, shows the side panel and applies the choice when the command table reports mouse action
// 8.
void CXHauptMenue::ZeigeHauptMenu()
{
    if (!pWelt)
        return;
    // The counter only drives the opening; it stops instead of wrapping.
    if (lBildZaehler < std::numeric_limits<int>::max())
        ++lBildZaehler;
    const CXPunkt fenster = pWelt->pFenster ? CXPunkt(pWelt->pFenster->lBreite, pWelt->pFenster->lHoehe) : gpkNull;
    CXBedienung* befehle = pWelt->pBefehle;
    if (!befehle)
        return;

    // A negative x marks a menu not yet placed; it is then centred, starting at (w - kdBreite) / 2
    // for a window w wide.
    if (pkPosition.lX < 0)
        pkPosition = CXPunkt(fenster.dX * 0.5 - kdBreite * 0.5, fenster.dY * 0.5 - kdHoehe * 0.5);
    pkUntenRechts = CXPunkt(pkPosition.dX + kdBreite, pkPosition.dY + kdHoehe);

    int abstand = 0, art = 0;
    // Locked: spacing 5, style 108 and no pointer wish; hovered after frame 60 and not dragged: 4
    // and 115; hovered earlier or while dragged: the frame count as spacing with 114; otherwise no
    // frame style.
    if (bGesperrt)
    {
        abstand = 5;
        art = 108;
    }
    else if (bMausUeber && lBildZaehler > 60 && !bGezogen)
    {
        abstand = 4;
        art = 115;
        WuenscheZeiger(befehle, 22);
    }
    else if (bMausUeber)
    {
        abstand = lBildZaehler;
        art = 114;
        WuenscheZeiger(befehle, bGezogen ? 28 : 22);
    }
    else
        WuenscheZeiger(befehle, bGezogen ? 21 : 24);

    CXPunkt slot[7];
    {
        CXFenster f(fenster, pWelt, 13, 1, 1, pkPosition, " H A U P T M E N Ü ", kdBreite, kdHoehe, befehle, 0, 0.0,
                    abstand, art, 0);
        // Drag state and position are read back from the window, so the slots follow a drag in the
        // same frame.
        bGezogen = f.bGezogen;
        pkPosition = f.GibObenLinks();
        pkUntenRechts = CXPunkt(pkPosition.dX + kdBreite, pkPosition.dY + kdHoehe);
        // Seven slots 60 apart below the title bar; slot 3 sits 20 + 180 = 200 below the header.
        for (int k = 0; k < 7; ++k)
            slot[k] = CXPunkt(pkPosition.dX + 20.0, pkPosition.dY + f.dKopfHoehe + 20.0 + 60.0 * k);
        bMausUeber = f.PruefeMaus(befehle) ? 1 : 0;
        bSchliessen = f.PruefeSchliessFeld(befehle) ? 1 : 0;
    }

    const int spielstaende = pDateiListen ? pDateiListen->lSpielstandZahl : 0;
    const int levels = pDateiListen ? pDateiListen->lLevelZahl : 0;
    CXString laden, level;
    laden.Format("%s(%d)", " L A D E N ", spielstaende);
    level.Format("%s(%d)", " L E V E L ", levels);
    // The thresholds appear one every 6 frames, 12 to 48, so the entries show one by one.
    struct Eintrag
    {
        int lSchwelle;
        CXString sText;
        std::uint8_t* pFlag;
    } const eintraege[7] = {
        {12, " <<  S T A R T M E N Ü ", &bStart},
        {18, laden, &bLaden},
        {24, " S P E I C H E R N ", &bSpeichern},
        {30, level, &bLevel},
        {36, " M E H R S P I E L E R ", &bMehrspieler},
        {42, " O P T I O N E N  >> ", &bOptionen},
        {48, " E N D E ", &bEnde},
    };
    for (int k = 0; k < 7; ++k)
    {
        const Eintrag& e = eintraege[k];
        // Below its threshold an entry is not drawn and its flag keeps its last value.
        if (lBildZaehler <= e.lSchwelle)
            continue;
        std::uint8_t& flag = *e.pFlag;
        CXBalken b(fenster, pWelt, 9, flag, slot[k], e.sText, 200.0, 40.0, nullptr, 0);
        if (e.pFlag == &bMehrspieler)
        {
            // Drawn, never tested: the entry does nothing.
            bMehrspieler = 0;
            continue;
        }
        // The flag is the hover state, set only when unlocked, over the window and over this bar;
        // WendeHauptWahlAn reads it as the choice.
        flag = (!bGesperrt && bMausUeber && b.PruefeMaus(befehle)) ? 1 : 0;
        // Laden cannot be chosen while there are no saves.
        if (e.pFlag == &bLaden && spielstaende <= 0)
            bLaden = 0;
    }

    // While the side panel is open, bLaden is cleared after the entries are tested.
    if (bSeitenFenster)
    {
        ZeigeSeitenFenster(befehle);
        bLaden = 0;
    }

    // The choice is applied from the flags as they stand after this frame's tests.
    if (befehle->GibMausAktion() == 8)
        WendeHauptWahlAn();
}

// Each open mode draws its list to the right of the menu, joined to the menu's edge by short lines
// at 120 (saves) or 240 (levels) below its top; the two upper lines only appear when the list has
// rows.
void CXHauptMenue::ZeigeSeitenFenster(CXBedienung* befehle)
{
    if (!pDateiListen)
        return;
    const double ax = pkUntenRechts.dX, ay = pkPosition.dY;
    const CXPunkt liste(ax + 20.0, ay);
    auto verbinder = [&](const double& y, const bool& mitErsten)
    {
        if (mitErsten)
        {
            Linie(pWelt, CXPunkt(ax - 20.0, ay + y), CXPunkt(ax + 20.0, ay + y));
            Linie(pWelt, CXPunkt(ax - 20.0, ay + y + 5.0), CXPunkt(ax + 20.0, ay + y + 5.0));
        }
        Linie(pWelt, CXPunkt(ax - 20.0, ay + y + 10.0), CXPunkt(ax + 20.0, ay + y + 10.0));
    };
    if (bLadenModus)
    {
        verbinder(120.0, pDateiListen->lSpielstandZahl > 0);
        pDateiListen->ZeigeDateiListe(liste, " L A D E N ", befehle, "Sve");
    }
    if (bLevelModus)
    {
        verbinder(240.0, pDateiListen->lLevelZahl > 0);
        pDateiListen->ZeigeDateiListe(liste, " L E V E L ", befehle, "Lvl");
    }
    if (bSpeichernModus)
    {
        // The save panel's corner lies 20 right of the menu and 84 above its bottom, the panel
        // height ZeigeSpeicherFeld uses.
        const CXPunkt q(pkUntenRechts.dX + 20.0, pkUntenRechts.dY - 84.0);
        if (pDateiListen->lSpielstandZahl > 0)
        {
            Linie(pWelt, CXPunkt(ax - 20.0, ay + 120.0), CXPunkt(ax + 20.0, ay + 120.0));
            Linie(pWelt, CXPunkt(ax - 20.0, ay + 125.0), CXPunkt(ax + 20.0, ay + 125.0));
        }
        pDateiListen->ZeigeDateiListe(liste, " S P E I C H E R N ", befehle, "Sve");
        // An elbow of three lines leads from the list's connector down to the save panel.
        Linie(pWelt, CXPunkt(ax - 20.0, ay + 130.0), CXPunkt(ax + 10.0, ay + 130.0));
        Linie(pWelt, CXPunkt(ax + 10.0, ay + 130.0), CXPunkt(ax + 10.0, q.dY + 40.0));
        Linie(pWelt, CXPunkt(ax + 10.0, q.dY + 40.0), CXPunkt(ax + 35.0, q.dY + 40.0));
        pDateiListen->ZeigeSpeicherFeld(q, " S P E I C H E R N ", befehle);
    }
}

// Order of precedence: Ende over Schliessen, both over Start and Optionen, these over the file
// actions.
void CXHauptMenue::WendeHauptWahlAn()
{
    if (!pWelt)
        return;
    CXYphorinWelt& welt = *pWelt;
    if (bEnde)
    {
        if (welt.pKommandos)
        {
            CXKmmndSpielEnde* ende = new CXKmmndSpielEnde();
            ende->Init(0);
            // Queues an end-of-game command of kind 11001, then hides the menu.
            ende->lArt = 11001;
            welt.pKommandos->FuegeHinzu(ende);
        }
        welt.ZeigeHauptMenue(false);
    }
    else if (bSchliessen)
        welt.ZeigeHauptMenue(false);
    else if (bStart || bOptionen)
    {
        // Start and Optionen may both be set; each opens its menu after the main menu is hidden.
        const bool start = bStart, optionen = bOptionen;
        welt.ZeigeHauptMenue(false);
        if (start)
            welt.ZeigeStartMenue(true);
        if (optionen)
            welt.ZeigeOptionenMenue(true);
    }
    else
    {
        if (bLaden || bLevel || bSpeichern)
        {
            const std::uint8_t laden = bLaden, level = bLevel, speichern = bSpeichern;
            // The side panel opens with the modes of every chosen entry.
            SetzeSeitenFensterOffen(1);
            if (laden)
                bLadenModus = 1;
            if (level)
                bLevelModus = 1;
            if (speichern)
                bSpeichernModus = 1;
        }
        CXDateiListen* listen = pDateiListen;
        if (listen && listen->bZeileGewaehlt)
        {
            if (bLadenModus || bLevelModus)
            {
                const CXString t = listen->sGewaehlt;
                CXString spieler, datei;
                // Text before the first "#" is the player, the rest the file: "P#3Mond" gives
                // player "P" and file "3Mond"; without "#" it is all file.
                const int raute = t.Find("#");
                if (raute >= 0)
                {
                    spieler = t.Left(raute);
                    datei = t.Mid(raute + 1);
                }
                else
                    datei = t;
                if (!spieler.IsEmpty())
                    welt.SetzeSpielerName(spieler);
                if (!datei.IsEmpty())
                {
                    // Level mode always loads; load mode skips a file equal to the current level
                    // name and just hides the menu.
                    if (bLevelModus || !(datei == welt.sLevelName))
                    {
                        const CXString eigener = welt.sLevelName + "." + welt.sSpielstandEndung;
                        // The current game and options are saved as player#level first, unless the
                        // chosen file equals level.extension, ignoring case.
                        if (!datei.EqualsNoCase(eigener))
                        {
                            welt.SpeichereOptionen();
                            welt.SpeichereSpiel(welt.sSpielerName + "#" + welt.sLevelName);
                        }
                        // With both modes open level mode wins, so exactly one of bNeuLaden and
                        // bLevelLaden ends up set.
                        const bool ladenModus = bLadenModus && !bLevelModus;
                        welt.SetzeLevelName(datei);
                        if (welt.sAktuellerLevel.IsEmpty())
                            welt.SetzeAktuellenLevelName(datei);
                        welt.bLevelLaden = 0;
                        welt.bNeuLaden = 0;
                        if (ladenModus)
                            welt.bLevelLaden = 1;
                        else
                            welt.bNeuLaden = 1;
                        welt.ZeigeHauptMenue(false);
                    }
                    else
                        welt.ZeigeHauptMenue(false);
                }
                else
                    bLadenModus = bLevelModus = 0;
                SetzeSeitenFensterOffen(0);
            }
            // In save mode a chosen row fills the name field and makes it active.
            if (bSpeichernModus)
            {
                listen->bEingabeAktiv = 1;
                listen->sSpeicherName = listen->sGewaehlt;
            }
        }
        if (listen && listen->bEingabeUeber)
            listen->bEingabeAktiv = 1;
        // A click while over the save button saves under the typed name.
        if (listen && listen->bSpeichernUeber)
            listen->SpeichereUnterName();
    }
    // Action 8 is deleted, so the choice is applied once per click.
    if (welt.pBefehle)
        welt.pBefehle->Loesche(8);
}
