// Handler sets of the command table, one per world mode that has one. Each
// set tests the states of the commands it knows in a fixed order, acts on
// every triggered one and clears it; several commands of one dispatch act
// in the order of the handlers. Entries a set leaves fall back to 0 by the
// next ageing. This file holds the game set with its zoom, scroll and object
// parts; the ship and marking parts and the three picking modes have files
// of their own.

#include "world/input/CXBefehle.h"

#include "foundation/CXInfo.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXAuswahl.h"
#include "navigation/CXGravFeld.h"
#include "navigation/CXMarks.h"
#include "navigation/CXPeilMessung.h"
#include "navigation/CXUbsFenster.h"
#include "profile/CXSpieler.h"
#include "ships/CXAreaMbl.h"
#include "sound/CXKrachVrw.h"
#include "sound/CXYpMusik.h"
#include "ui/CXHauptMenue.h"
#include "ui/CXDateiListen.h"
#include "ui/CXLevelDialogs.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/BefehleHilfe.h"
#include "world/input/CXMausImSpiel.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <list>

using befehle::AktiveArea;
using befehle::Kehre;
using befehle::Spiele;

// A command counts as triggered only when its number lies in 0 to klAnzahl-1 and its state is
// above 0, so a number such as -1 or klAnzahl reads as not triggered instead of indexing outside
// the table.
bool CXBefehle::Aktiv(const int& n) const { return n >= 0 && n < klAnzahl && tabBefehle[n].lZustand > 0; }

// World mode 1: the game.
void CXBefehle::SpielBefehle()
{
    if (!pWelt)
        return;
    CXYphorinWelt& welt = *pWelt;
    CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    if (!feld)
        return;
    CXYphorinArea* area = AktiveArea(pWelt);
    // Resting means paused with no single steps pending. It is taken once, before any handler
    // acts, so the pause toggle (31), the step commands (116 to 118) and the reserve toggle (119)
    // all see the state from the start of this dispatch, not the one an earlier handler left.
    const bool ruhend = welt.bPause && welt.lSchritte == 0;

    if (Aktiv(212))
    {
        welt.bAnzeigenAus = Kehre(welt.bAnzeigenAus);
        Loesche(212);
    }
    if (Aktiv(17))
    {
        if (welt.pHauptMenue)
        {
            // An open main menu is closed; a closed one first has its file lists rebuilt and is
            // then shown.
            if (welt.pHauptMenue->bOffen)
                welt.ZeigeHauptMenue(false);
            else
            {
                if (welt.pHauptMenue->pDateiListen)
                    welt.pHauptMenue->pDateiListen->BaueDateiListen();
                welt.ZeigeHauptMenue(true);
            }
        }
        Loesche(17);
    }
    if (Aktiv(19))
    {
        welt.ZeigeOptionenMenue(true);
        Loesche(19);
    }
    if (Aktiv(16))
    {
        welt.ZeigeStartMenue(true);
        Loesche(16);
    }
    if (Aktiv(20))
    {
        if (welt.pSpieler)
            welt.pSpieler->SetzeAntwortFlag(Kehre(welt.pSpieler->bAntwort));
        Loesche(20);
    }
    if (Aktiv(18))
    {
        welt.bEndeBild = Kehre(welt.bEndeBild);
        Loesche(18);
    }
    // While a level-end counter is running, 31 is neither handled nor cleared. Without a level-end
    // object it always acts.
    if (Aktiv(31) && (!feld->pLevelFertig || feld->pLevelFertig->lEndeZaehler == 0))
    {
        // A resting game is unpaused; any other state is paused. For example, a game paused with 5
        // steps pending is not resting, so it stays paused. The check that follows reads the state
        // after the call: whenever the game is not resting, the reserve value drops to 0.
        welt.SetzePause(!ruhend);
        if (!(welt.bPause && welt.lSchritte == 0))
        {
            welt.lReserveWert = 0;
            welt.LeereZeichnen();
        }
        Loesche(31);
    }
    if (Aktiv(74))
    {
        // The radar switch can be changed only before the game has started; 213 forces it to 1
        // under the same rule.
        if (!welt.bSpielGestartet)
            feld->bRadar = Kehre(feld->bRadar);
        Loesche(74);
    }
    if (Aktiv(213))
    {
        if (!welt.bSpielGestartet)
            feld->bRadar = 1;
        Loesche(213);
    }
    if (Aktiv(73))
    {
        feld->bByte13 = Kehre(feld->bByte13);
        Loesche(73);
    }
    if (Aktiv(41))
    {
        welt.bBildAnforderung = 1;
        Loesche(41);
    }
    // The music set comes first and the effects set second. A null set is skipped by both the
    // on/off and the volume commands.
    CXKrachVrw* saetze[2] = {welt.pMusik, welt.pKrach};
    // Each set flips on its own. An active set stops all its sounds and is switched off; an
    // inactive one is switched on and its queue is stepped. If only the music was playing, the two
    // sets swap states.
    if (Aktiv(35))
    {
        for (CXKrachVrw* satz : saetze)
        {
            if (!satz)
                continue;
            if (satz->IstAktiv())
            {
                satz->StoppeAlle(false, false);
                satz->bEingeschaltet = 0;
            }
            else
            {
                satz->bEingeschaltet = 1;
                satz->SchrittWarteschlange();
            }
        }
        Loesche(35);
    }
    // 33 sets volume 100 and 34 sets volume 50, and only on sets that are active. If both are
    // triggered, 34 acts last, so the volume ends at 50.
    for (const auto& [n, laut] : {std::pair{33, 100.0}, std::pair{34, 50.0}})
    {
        if (!Aktiv(n))
            continue;
        for (CXKrachVrw* satz : saetze)
            if (satz && satz->IstAktiv())
                satz->SetzeLautstaerkeAlle(laut);
        Loesche(n);
    }
    if (Aktiv(32))
    {
        welt.bEnde = 1;
        Loesche(32);
    }
    if (Aktiv(183))
    {
        // This acts only with more than one field. The target is the first non-null field flagged
        // active; if none is flagged, it is the list's front.
        if (welt.pFelder && welt.pFelder->size() > 1)
        {
            CXYphorinSpielFeld* ziel = welt.pFelder->front();
            for (CXYphorinSpielFeld* f : *welt.pFelder)
                if (f && f->bAktivesFeld)
                {
                    ziel = f;
                    break;
                }
            welt.FuegeFeldHinzu(ziel);
            welt.LeereZeichnen();
        }
        Loesche(183);
    }
    if (Aktiv(36))
    {
        // A reload is requested only for a started game with a level above 0; otherwise the
        // command is just cleared.
        if (welt.bSpielGestartet && welt.lLevel > 0)
            welt.bNeuLadenDanach = 1;
        Loesche(36);
    }
    if (Aktiv(37))
    {
        welt.bSichernAnforderung = 1;
        Loesche(37);
    }
    // The step counts are 116 → 1, 117 → 10 and 118 → 100. While resting, each triggered one sets
    // its count and is cleared, so with 116 and 118 together the count ends at 100. When not
    // resting, steps are zeroed and the entry is left set.
    for (const auto& [n, schritte] : {std::pair{116, 1}, std::pair{117, 10}, std::pair{118, 100}})
    {
        if (!Aktiv(n))
            continue;
        if (ruhend)
        {
            welt.lSchritte = schritte;
            welt.LeereZeichnen();
            Loesche(n);
        }
        else
            welt.lSchritte = 0;
    }
    if (Aktiv(119))
    {
        if (!ruhend)
        {
            // When not resting, the reserve value toggles between 0 and 2500. While resting, the
            // command is only cleared.
            welt.lReserveWert = welt.lReserveWert == 0 ? 2500 : 0;
            welt.LeereZeichnen();
        }
        Loesche(119);
    }
    if (Aktiv(38))
    {
        // Statistics are switched on only when both statistics and time measurement are off; any
        // other state switches them off. For example, with time measurement on and statistics off,
        // 38 passes 0.
        feld->SetzeStatistikAktiv(!feld->bStatistik && !feld->bZeitMessung ? 1 : 0);
        Loesche(38);
    }
    if (Aktiv(39))
    {
        feld->bZeitMessung = Kehre(feld->bZeitMessung);
        Loesche(39);
    }
    if (Aktiv(40))
    {
        if (area)
            area->bByte12 = Kehre(area->bByte12);
        Loesche(40);
    }

    // The zoom commands run on every game dispatch, whatever the area kind. The object part below
    // runs only for area kind 0.
    ZoomBefehle();

    // The overview window's commands; without the store or the window they
    // only empty the list and clear.
    CXYphorinAreaObj* obj = area ? area->pObjekte : nullptr;
    CXUbsFenster* ubs = obj ? area->pUebersicht : nullptr;
    auto uebersicht = [&](const int& n, auto tu)
    {
        if (!Aktiv(n))
            return;
        welt.LeereZeichnen();
        if (ubs)
            tu();
        Loesche(n);
    };
    uebersicht(103, [&] { ubs->bZeigeObjekte = Kehre(ubs->bZeigeObjekte); });
    uebersicht(104,
               [&]
               {
                   ubs->bGezeigt = Kehre(ubs->bGezeigt);
                   // The ships read the gauge-bar switch; it follows ship
                   // switch 1.
                   area->bSchiff1 = Kehre(area->bSchiff1);
                   area->bAnzeigeLeiste = area->bSchiff1;
               });
    uebersicht(102, [&] { ubs->bZeigeSpielerMbl = Kehre(ubs->bZeigeSpielerMbl); });
    // The window fits the area's objects with the area's radar switch and c,
    // and without room for a window of its own.
    uebersicht(97, [&] { ubs->ZeigeObjektBox(obj, 0, area->bRadar, area->dC, nullptr); });
    uebersicht(114, [&] { ubs->ZeigeObjektBox(obj, 1, area->bRadar, area->dC, nullptr); });
    // The overview zooms in by 1.25 and out by 0.8. These undo each other exactly, since 1.25 ×
    // 0.8 = 1.
    uebersicht(88, [&] { ubs->Zoome(ubs->GibMassstab() * 1.25); });
    uebersicht(84, [&] { ubs->Zoome(ubs->GibMassstab() * 0.8); });

    if (Aktiv(67))
    {
        welt.LeereZeichnen();
        // The crosshair colour steps up to at most 3, and 66 steps it down to at least 0. A stored
        // 5 goes to 3 on 67 and to 4 on 66.
        feld->lFadenkreuzFarbe = feld->lFadenkreuzFarbe >= 3 ? 3 : feld->lFadenkreuzFarbe + 1;
        Loesche(67);
    }
    if (Aktiv(66))
    {
        welt.LeereZeichnen();
        feld->lFadenkreuzFarbe = feld->lFadenkreuzFarbe <= 0 ? 0 : feld->lFadenkreuzFarbe - 1;
        Loesche(66);
    }
    if (Aktiv(65))
    {
        welt.LeereZeichnen();
        // The scale display cycles from nothing to cross only (info off), then to cross and text
        // with info on, then back to nothing. The remaining state, text without a cross, only
        // turns info on and keeps the text.
        const std::uint8_t k = feld->bMassstabKreuz, t = feld->bMassstabText;
        if (!k && !t)
            feld->bMassstabKreuz = 1, feld->bMassstabText = 0, feld->bInfo = 0;
        else if (k && !t)
            feld->bMassstabKreuz = 1, feld->bMassstabText = 1, feld->bInfo = 1;
        else if (k && t)
            feld->bMassstabKreuz = 0, feld->bMassstabText = 0, feld->bInfo = 0;
        else
            feld->bInfo = 1;
        Loesche(65);
    }
    if (Aktiv(121))
    {
        welt.LeereZeichnen();
        feld->bMarken = Kehre(feld->bMarken);
        // Switching marks on also marks and shows through the store's marks when they exist.
        // Switching them off only flips the field switch.
        if (feld->bMarken && obj && obj->GibMarks())
        {
            obj->GibMarks()->SetzeMarkiert(1, obj);
            obj->GibMarks()->SetzeAnzeige1(1);
        }
        Loesche(121);
    }

    // The object commands get the resting flag taken at the start, not the state after 31 or 116
    // to 118 acted.
    if (feld->lAreaArt == 0)
        ObjektBefehle(ruhend);
}

// The zoom commands on the active area's view.
void CXBefehle::ZoomBefehle()
{
    if (!pWelt)
        return;
    CXYphorinWelt& welt = *pWelt;
    CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    if (!feld)
        return;
    CXYphorinArea* area = AktiveArea(pWelt);
    CXYphorinAreaObj* obj = area ? area->pObjekte : nullptr;
    CXUbsFenster* ubs = obj ? area->pUebersicht : nullptr;
    // In table order: 91 sets the scale 1 (factor 0 marks it), the others
    // multiply it.
    struct Stufe
    {
        int n;
        double f;
        bool bDoppel;
    } const stufen[] = {
        {83, 1.0 / 1.05, false}, {85, 1.0 / 1.2, false}, {86, 1.0 / 1.5, false}, {87, 1.05, false}, {89, 1.2, false},
        {90, 1.5, false},        {91, 0.0, true},        {92, 0.5, true},        {93, 2.0, true},
    };
    // Triggered steps apply in table order and multiply. For example, at scale 2, 85 gives 2/1.2 ≈
    // 1.667, and 85 with 89 together return to 2. Step 91 sets the scale to 1 whatever was applied
    // before it, and 92 or 93 then halve or double that.
    for (const Stufe& s : stufen)
    {
        if (!Aktiv(s.n))
            continue;
        welt.LeereZeichnen();
        feld->Zoome(s.f == 0.0 ? 1.0 : feld->GibMassstab() * s.f);
        if (s.n == 86 && welt.pFenster)
            welt.pFenster->GibHgBildFrei();
        Spiele(welt, "RandZoom");
        if (s.bDoppel)
            Spiele(welt, "DoppelKlick");
        Loesche(s.n);
    }
    // 94 fits the main view to the whole field only when there is an object store, clearing the Z
    // mark first. The overview then shows the whole field too, and both sounds play even with
    // neither present.
    if (Aktiv(94))
    {
        welt.LeereZeichnen();
        if (obj)
        {
            obj->LoescheZMark();
            feld->ZeigeBereich(feld->pkFeldGroesse.dX, feld->pkFeldGroesse.dY, feld->pkFeldMitte.dX,
                               feld->pkFeldMitte.dY);
        }
        if (ubs)
            ubs->ZeigeGanzesFeld(obj);
        Spiele(welt, "RandZoom");
        Spiele(welt, "DoppelKlick");
        Loesche(94);
    }
    // 95 plays its sounds only when the overview exists, unlike 94.
    if (Aktiv(95))
    {
        welt.LeereZeichnen();
        if (ubs)
        {
            ubs->ZeigeGanzesFeld(obj);
            Spiele(welt, "RandZoom");
            Spiele(welt, "DoppelKlick");
        }
        Loesche(95);
    }
    // 96 fits the view to all objects; 113 passes 1 to fit only the marked ones.
    for (const auto& [n, markierte] : {std::pair{96, 0}, std::pair{113, 1}})
    {
        if (!Aktiv(n))
            continue;
        welt.LeereZeichnen();
        if (area)
            area->ZeigeAlleObjekte(nullptr, static_cast<std::uint8_t>(markierte));
        Spiele(welt, "RandZoom");
        Spiele(welt, "DoppelKlick");
        Loesche(n);
    }
}

// The scroll and follow commands on the active area's view.
void CXBefehle::ScrollBefehle()
{
    if (!pWelt)
        return;
    CXYphorinWelt& welt = *pWelt;
    CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    if (!feld)
        return;
    CXYphorinArea* area = AktiveArea(pWelt);
    CXYphorinAreaObj* obj = area ? area->pObjekte : nullptr;
    auto klang = [&welt] { Spiele(welt, "RandZoom"); };
    // Each pointer zoom and follow command first drops the Z mark and zeroes the free offset.
    auto setzeAnsichtZurueck = [&]
    {
        welt.LeereZeichnen();
        if (obj)
            obj->LoescheZMark();
        feld->pkFreiVersatz.SetzeXY(0.0, 0.0);
    };

    if (Aktiv(115))
    {
        if (area)
            area->VerdoppleFeld();
        Loesche(115);
    }
    // In table order 75, 76, 77, 78.
    for (const auto& [n, faktor] : {std::pair{75, 0.0}, std::pair{76, 0.0}, std::pair{77, -1.0}, std::pair{78, 1.5}})
    {
        if (!Aktiv(n))
            continue;
        if (n == 76)
        {
            // The main view centres on the field point under the pointer
            // inside the overview window; both scales stay.
            if (area && area->pUebersicht)
            {
                welt.LeereZeichnen();
                if (obj)
                    obj->LoescheZMark();
                area->pUebersicht->ZoomeAmMauspunkt(0.0);
                klang();
            }
            Loesche(76);
            continue;
        }
        setzeAnsichtZurueck();
        const double m = n == 75 ? feld->GibMassstab() : (n == 77 ? 1.0 : feld->GibMassstab() * faktor);
        feld->ZoomeAmMauspunkt(m);
        klang();
        Loesche(n);
    }
    // 98 to 101 follow the store's player ship with factor 0, 1, 0.5 or 0.2. Without a store, only
    // the reset and the sound happen.
    for (const auto& [n, faktor] : {std::pair{98, 0.0}, std::pair{99, 1.0}, std::pair{100, 0.5}, std::pair{101, 0.2}})
    {
        if (!Aktiv(n))
            continue;
        setzeAnsichtZurueck();
        if (obj)
            feld->FolgeObjekt(obj->FindeSpielerMbl(), faktor, 1);
        klang();
        Loesche(n);
    }

    const double hoehe = welt.pFenster ? welt.pFenster->lHoehe : 0.0;
    const double m = feld->GibMassstab();
    // One drag step is the window height divided by 100 times the scale. For example, height 800
    // at scale 2 gives 4 field units. A zero scale or no window gives a step of 0.
    const double schritt = m > 0.0 ? hoehe / (m * 100.0) : 0.0;
    // While a Z mark is set, drags move the follow offset by a tenth of the step instead of moving
    // the view origin.
    const bool zMark = obj && obj->GibZMarkId() != 0;
    auto schiebe = [&](double& ansicht, double& folge, const double& d)
    {
        if (zMark)
            folge += 0.1 * d;
        else
            ansicht += d;
    };
    if (Aktiv(79))
    {
        welt.LeereZeichnen();
        // A drag moves only while the view's edge on that side lies inside the field.
        // BegrenzeAnsicht runs afterwards in every case.
        if (feld->pkAnsichtOrg.dX > feld->pkFeldOrg.dX)
            schiebe(feld->pkAnsichtOrg.dX, feld->pkFolgeVersatz.dX, -schritt);
        feld->BegrenzeAnsicht();
        Loesche(79);
    }
    if (Aktiv(80))
    {
        welt.LeereZeichnen();
        if (feld->pkFeldOrg.dX + feld->pkFeldGroesse.dX > feld->pkAnsichtOrg.dX + feld->pkAnsichtGroesse.dX)
            schiebe(feld->pkAnsichtOrg.dX, feld->pkFolgeVersatz.dX, schritt);
        feld->BegrenzeAnsicht();
        Loesche(80);
    }
    if (Aktiv(81))
    {
        welt.LeereZeichnen();
        if (feld->pkFeldOrg.dY + feld->pkFeldGroesse.dY > feld->pkAnsichtOrg.dY + feld->pkAnsichtGroesse.dY)
            schiebe(feld->pkAnsichtOrg.dY, feld->pkFolgeVersatz.dY, schritt);
        feld->BegrenzeAnsicht();
        Loesche(81);
    }
    if (Aktiv(82))
    {
        welt.LeereZeichnen();
        if (feld->pkAnsichtOrg.dY > feld->pkFeldOrg.dY)
            schiebe(feld->pkAnsichtOrg.dY, feld->pkFolgeVersatz.dY, -schritt);
        feld->BegrenzeAnsicht();
        Loesche(82);
    }
}

// The play area's own commands: scrolling, display switches, the player's
// ship, dialog keys, markings, bearings and previews.
void CXBefehle::ObjektBefehle(const bool& bRuhend)
{
    if (!pWelt)
        return;
    CXYphorinWelt& welt = *pWelt;
    CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    if (!feld)
        return;
    // Scrolling and pointer zoom are handled before the display switches and the ship commands.
    ScrollBefehle();
    CXYphorinArea* area = AktiveArea(pWelt);
    CXYphorinAreaObj* obj = area ? area->pObjekte : nullptr;

    if (Aktiv(68))
    {
        if (area)
            area->bGitter = Kehre(area->bGitter);
        welt.LeereZeichnen();
        Loesche(68);
    }
    if (Aktiv(70))
    {
        welt.lSchritte = 1;
        welt.LeereZeichnen();
        // The display cycle runs 0 to 4 and wraps to 0; a negative or larger stored value also
        // returns to 0. The command also sets one step.
        if (area)
            area->lAnzeigeZyklus =
                (area->lAnzeigeZyklus >= 0 && area->lAnzeigeZyklus < 4) ? area->lAnzeigeZyklus + 1 : 0;
        Loesche(70);
    }
    if (Aktiv(71))
    {
        welt.LeereZeichnen();
        if (area)
            area->lAnzeigeZyklus = 0;
        Loesche(71);
    }
    if (Aktiv(69))
    {
        welt.LeereZeichnen();
        // The window's background and foreground flags follow the field switches A and B whenever
        // a window exists.
        feld->bAnzeigeA = Kehre(feld->bAnzeigeA);
        if (welt.pFenster)
            welt.pFenster->bHgBildAn = feld->bAnzeigeA;
        Loesche(69);
    }
    if (Aktiv(72))
    {
        welt.LeereZeichnen();
        feld->bAnzeigeB = Kehre(feld->bAnzeigeB);
        if (welt.pFenster)
            welt.pFenster->bVgBildAn = feld->bAnzeigeB;
        Loesche(72);
    }

    ObjektSchiffBefehle();

    // Dialog keys: the highest triggered of 21 to 30 opens its dialog.
    int taste = -1;
    for (int n = 21; n <= 30; ++n)
        if (Aktiv(n))
            taste = n - 21;
    if (taste >= 0)
    {
        welt.LeereZeichnen();
        if (feld->pDialoge)
        {
            // Levels 1 and 11 shift the dialog index up by one. For example, 27 gives 6, or 7 in
            // level 11. All ten keys are cleared together.
            const int d = taste + ((welt.lLevel == 1 || welt.lLevel == 11) ? 1 : 0);
            feld->pDialoge->SetzeDialogVariable(d, "WARTEND", -1, -1);
            feld->pDialoge->SetzeZustand(d, 0);
        }
        for (int n = 21; n <= 30; ++n)
            Loesche(n);
    }

    // 120 is never cleared here; the ageing takes it back.
    if (Aktiv(120) && pMaus)
        pMaus->ZeigeZeiger(!pMaus->bZeigerSichtbar);

    ObjektMarkenBefehle(bRuhend);

    CXAreaMbl* schiff = obj ? obj->FindeSpielerMbl() : nullptr;
    // The selection is null when the store's selection is not a CXAuswahl.
    auto* wahl = obj ? dynamic_cast<CXAuswahl*>(obj->GibAuswahl()) : nullptr;
    if (Aktiv(155))
    {
        welt.LeereZeichnen();
        if (schiff)
            schiff->SchalteTraktor();
        Loesche(155);
    }
    if (Aktiv(146))
    {
        // With a player ship, 146 removes its guide line if it has one, and otherwise starts
        // picking one.
        if (schiff)
        {
            welt.LeereZeichnen();
            if (schiff->pLeitLinie)
                schiff->LoescheLeitLinie();
            else if (wahl)
                wahl->WaehleLeitLinie(1);
        }
        Loesche(146);
    }
    if (Aktiv(150))
    {
        welt.LeereZeichnen();
        if (auto* peil = obj ? dynamic_cast<CXPeilMessung*>(obj->GibPeilMessung()) : nullptr)
        {
            peil->SchalteDetails();
            welt.lSchritte = 10;
        }
        Loesche(150);
    }
    if (Aktiv(147))
    {
        // The bearing command acts only when the marks' extra switch equals 1. It removes an
        // existing bearing; otherwise it pauses with reserve 0 and starts picking a new one.
        if (obj && obj->GibMarks() && obj->GibMarks()->bZusatzSchalter == 1)
        {
            if (obj->GibPeilMessung())
                obj->LoeschePeilMessung();
            else
            {
                welt.lReserveWert = 0;
                welt.SetzePause(true);
                if (wahl)
                    wahl->WaehlePeilung(1);
            }
        }
        Loesche(147);
    }
    if (Aktiv(148))
    {
        welt.LeereZeichnen();
        if (obj)
            obj->SchaltePeilAnzeige();
        Loesche(148);
    }
    if (Aktiv(149))
    {
        welt.LeereZeichnen();
        if (obj)
            obj->LoeschePeilMessung();
        Loesche(149);
    }
    // 138 always pauses with reserve 0, even when no selection exists to start picking the gravity
    // path.
    if (Aktiv(138))
    {
        welt.lReserveWert = 0;
        welt.SetzePause(true);
        if (wahl)
            wahl->WaehleGravBahn(1);
        Loesche(138);
    }
    if (Aktiv(139))
    {
        welt.LeereZeichnen();
        if (obj)
            obj->SchalteGrvFlugbahnAnzeige();
        Loesche(139);
    }
    if (Aktiv(140))
    {
        welt.LeereZeichnen();
        if (obj)
            obj->UeberwacheMarkierte();
        Loesche(140);
    }
    if (Aktiv(141))
    {
        welt.LeereZeichnen();
        if (obj)
            obj->LoescheGrvFlugbahn();
        Loesche(141);
    }
    if (Aktiv(152))
    {
        if (area)
            area->SetzeGravFeldAnzeige(Kehre(area->IstGravFeldAnzeige()));
        Loesche(152);
    }
    if (Aktiv(154))
    {
        // 154 is cleared only when a gravity field of that type exists; otherwise its entry stays
        // set.
        if (auto* grav = obj ? dynamic_cast<CXGravFeld*>(obj->GibGravFeld()) : nullptr)
        {
            grav->SchreibeDxf();
            Loesche(154);
        }
    }
}
