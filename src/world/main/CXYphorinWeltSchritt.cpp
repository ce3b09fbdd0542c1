// The world step: level end, save requests, level rebuild, random pool,
// music, input, world commands, menus, counters and the field tick; the
// scene start, the new game and the game preparation.

#include "world/main/CXYphorinWelt.h"

#include "foundation/CXCursor.h"
#include "foundation/CXInfo.h"
#include "foundation/Konstanten.h"
#include "foundation/CXMaus.h"
#include "foundation/CXTastatur.h"
#include "foundation/CXZeit.h"
#include "foundation/CXZufall.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXSprite.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXGravFeld.h"
#include "navigation/CXUbsFenster.h"
#include "profile/CXSpieler.h"
#include "scenes/CXLevelX.h"
#include "sound/CXKrachVrw.h"
#include "sound/CXYpMusik.h"
#include "ui/CXHauptMenue.h"
#include "ui/CXOptionenMenue.h"
#include "ui/CXStartMenue.h"
#include "world/commands/CXKmmnds.h"
#include "world/commands/CXwKmmnds.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/input/CXMausImSpiel.h"
#include "world/input/CXYphorinStatistik.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Restarts the statistics stopwatch in slot i. A missing statistics object or stopwatch makes the
// call do nothing, so callers need not check either.
void StarteUhr(CXYphorinStatistik* statistik, int i)
{
    if (statistik && statistik->pUhr[i])
        statistik->pUhr[i]->Neustart();
}

// Stores the elapsed time of slot i into dZeit[i], floored at 0.0. It pairs with StarteUhr on the
// same slot.
void StoppeUhr(CXYphorinStatistik* statistik, int i)
{
    if (statistik && statistik->pUhr[i])
        statistik->dZeit[i] = std::max(0.0, statistik->pUhr[i]->Vergangen());
}
}

// One world tick. It returns 0 to go on and a positive value to stop; the main loop quits on 1.
// The level-end check runs first because it may ask for a rebuild. A pending save runs before that
// rebuild, so it writes the state from before the rebuild. If there is still no active field after
// the rebuild, the tick returns 1.
int CXYphorinWelt::Schritt()
{
    // Read once, so the step stopwatch is started and stopped under the same setting within one
    // tick.
    const bool statistik = IstStatistikAn();
    const int r = PruefeLevelEnde();
    if (r > 0)
        return r;

    if (bSichernAnforderung)
    {
        CXString name;
        bool ok = false;
        if (pAktivesFeld)
        {
            // The file name carries the active field's frame counter: counter 1234 gives
            // Yp_1234_Yphorin. Saves made in different frames therefore get different files.
            name.Format("Yp_%u_Yphorin", pAktivesFeld->ulBildZaehler);
            ok = SpeichereSpiel(name);
        }
        // The request is cleared whether the write worked or not, so a failed save is not tried
        // again every tick.
        bSichernAnforderung = 0;
        if (pInfo)
        {
            CXString zeile;
            if (ok)
                zeile.Format("Spielstand sichern .. '%s' .. fertig.", name.GetBuffer());
            else
                zeile.Format("Spielstand sichern .. '%s' .. Fehler!", name.GetBuffer());
            pInfo->Melde(zeile);
        }
    }

    // PruefeLevelEnde may have set bNeuLaden in this same tick, so the new level is built before
    // anything else runs on the old one.
    if (bLevelLaden || bNeuLaden)
        BaueLevel();

    if (!pAktivesFeld)
        return 1;

    if (statistik)
        StarteUhr(pStatistik, CXYphorinStatistik::klSchritt);

    if (pZufall && pZufall->pWerte)
        pZufall->Erneuere();

    // The music queue advances on every 240th world frame, that is frames 0, 240, 480 and so on.
    if (pMusik && pMusik->IstAktiv() && lBildZaehler % 240u == 0u)
        pMusik->SchrittWarteschlange();

    if (pBefehle)
        EingabeSchritt();

    if (pKommandos && pKommandos->Anzahl() > 0)
        pKommandos->FuehreFaelligeAus();

    // bEnde can be set by EingabeSchritt or by a command that just ran. The tick stops here,
    // before the menus and the field step.
    if (bEnde)
        return 1;

    bool pausiert = IstPausiert();
    // The first frame always runs unpaused, so the fields take one real step even when the world
    // starts paused.
    if (lBildZaehler == 0)
        pausiert = false;

    // An open menu is drawn only while the world is paused. The opening mode calls
    // ZeigeStartMenue, which itself sets the mode to the start menu.
    switch (lWeltModus)
    {
    case klModusStartMenueOeffnen: ZeigeStartMenue(true); break;
    case klModusStartMenue:
        if (pausiert && pStartMenue && pStartMenue->bOffen)
            pStartMenue->ZeigeStartMenu();
        break;
    case klModusHauptMenue:
    case klModusHauptMenue2:
        if (pausiert && pHauptMenue && pHauptMenue->bOffen)
            pHauptMenue->ZeigeHauptMenu();
        break;
    case klModusOptionen:
    case klModusOptionenFarben:
        if (pausiert && pOptionenMenue && pOptionenMenue->bOffen)
            pOptionenMenue->ZeigeOptionenMenu();
        break;
    default: break;
    }

    // In the colour options mode everything below is skipped. The frame counter, world clock, step
    // countdown and fields all stand still.
    if (lWeltModus != klModusOptionenFarben)
    {
        if (pInfo)
            InfoSchritt(pausiert);
        ++lBildZaehler;
        if (!pausiert)
            lWeltTakt = lWeltTakt == std::numeric_limits<std::uint32_t>::max() ? 1u : lWeltTakt + 1u;
        if (lSchritte > 0)
            --lSchritte;
        FelderSchritt(pausiert);
    }
    if (statistik)
        StoppeUhr(pStatistik, CXYphorinStatistik::klSchritt);
    return 0;
}

// Returns 1 only when the game is to end, and 0 otherwise. A rebuild requested for later
// (bNeuLadenDanach) becomes a rebuild now and skips the end check for this tick. Otherwise the
// active field's level-finished list decides whether the level is over.
int CXYphorinWelt::PruefeLevelEnde()
{
    if (bNeuLadenDanach)
    {
        bNeuLadenDanach = 0;
        bNeuLaden = 1;
        return 0;
    }
    // Frame 0 never ends a level, and a field without a level-finished list never ends one either.
    if (lBildZaehler == 0 || !pAktivesFeld || !pAktivesFeld->pLevelFertig)
        return 0;
    CXLevelFertig* fertig = pAktivesFeld->pLevelFertig;
    if (!fertig->PruefeFertig(bPause))
        return 0;

    int ergebnis = 0;
    bFilm = 0;
    // All comparisons ignore case. An empty follow level or SELBER keeps playing, JA reloads the
    // current level, KEINER or a lost level ends the game, and any other name becomes the next
    // level.
    if (sFolgeLevel.IsEmpty() || sFolgeLevel.EqualsNoCase("SELBER"))
    {
        // the level goes on
    }
    else if (sAntwort.EqualsNoCase("JA"))
    {
        SetzeLevelName(sAktuellerLevel);
        bNeuLaden = 1;
    }
    else if (sFolgeLevel.EqualsNoCase("KEINER") || (fertig->bFertig && !fertig->bGewonnen))
    {
        bEnde = 1;
        ergebnis = 1;
    }
    else
    {
        SetzeLevelName(sFolgeLevel);
        SetzeAktuellenLevelName(sFolgeLevel);
        bNeuLaden = 1;
    }
    // The answer is reset on every finish, so a JA applies to one finish only.
    sAntwort = "Nein";
    return ergebnis;
}

// Empties the drawing lists and sprite instances and draws once. It then resets the level-finished
// list and builds the scene whose number comes from sLevelName.
void CXYphorinWelt::BaueLevel()
{
    if (pZeichnen)
    {
        if (pFenster)
        {
            pFenster->GibHgBildFrei();
            pFenster->GibVgBildFrei();
        }
        pZeichnen->LoescheAlleObjekte();
        if (pZeichnen->pSprite)
            pZeichnen->pSprite->LoescheAlleInstanzen();
        pZeichnen->Zeichne();
    }
    lReserveWert = 0;
    bEndeBild = 0;
    // A rebuilt level starts from a new level-finished list, so a result,
    // latch or countdown of the previous level cannot end it at once.
    if (pAktivesFeld && pAktivesFeld->pLevelFertig)
        pAktivesFeld->pLevelFertig->SetzeZurueck();

    // Numbers above 1000000 mark a solo scene: 1001020 builds scene 1020 solo.
    int n = CXLevelX::LevelNummer(sLevelName);
    bool solo = false;
    if (n > 1000000)
    {
        n -= 1000000;
        solo = true;
    }
    {
        CXLevelX bauer(this);
        bauer.BaueDemoSzene(n, solo);
    }
    // Both load flags are cleared only after the build. The world clock restarts at 0, and pending
    // key presses are dropped so they do not act in the new level.
    bNeuLaden = 0;
    bLevelLaden = 0;
    lWeltTakt = 0;
    if (CXTastatur* tastatur = GibTastatur())
        tastatur->LoescheTasten();
}

// Keeps the part left of the dot. An empty input leaves the current name unchanged.
void CXYphorinWelt::SetzeLevelName(const CXString& s)
{
    if (s.IsEmpty())
        return;
    sLevelName = s.LeftOf(".");
}

void CXYphorinWelt::SetzeAktuellenLevelName(const CXString& s)
{
    if (s.IsEmpty())
        return;
    sAktuellerLevel = s.LeftOf(".");
}

// An empty name is ignored, so a follow level once set is not cleared here.
void CXYphorinWelt::SetzeFolgeLevel(const CXString& s)
{
    if (!s.IsEmpty())
        sFolgeLevel = s;
}

// Returns 0 at once if an active field already exists. Otherwise it creates one area the size of
// the window, a new ticker and, for a known code, a scene. Code 1 gives scene 1; codes 2 to 13
// give 1020 + 10·(code−2), so 5 gives 1050; codes 1000 to 1006 give the same number solo; any
// other code builds no scene.
int CXYphorinWelt::StarteSzene(const int& code)
{
    if (pAktivesFeld)
        return 0;
    sLevelName = "Yphorin";
    sProduktWort = "Yphorin";
    // A window without a size still gets a field of one pixel, so the
    // view's scales stay finite.
    const double W = pFenster ? std::max(1, pFenster->lBreite) : 1.0;
    const double H = pFenster ? std::max(1, pFenster->lHoehe) : 1.0;
    const CXPunkt null(0.0, 0.0), groesse(W, H);
    CXYphorinArea* area = new CXYphorinArea(this, 0, 1, 1, 1.0, null, groesse, null, groesse, CXString(), 0, 0, 0, 0.0);
    if (!pFelder)
        pFelder = new std::list<CXYphorinSpielFeld*>();
    FuegeFeldHinzu(area);
    LeereZeichnen();
    // Any previous ticker is deleted before the new one is created, so it is replaced.
    delete pInfo;
    pInfo = new CXInfo(this);

    int szene = 0;
    bool solo = false;
    if (code == 1)
        szene = 1;
    else if (code >= 2 && code <= 13)
        szene = 1020 + 10 * (code - 2);
    else if (code >= 1000 && code <= 1006)
    {
        szene = code;
        solo = true;
    }
    if (szene != 0)
    {
        CXLevelX bauer(this);
        bauer.BaueDemoSzene(szene, solo);
    }
    return 0;
}

// Marks the game as started and asks for a rebuild at the next step. Groups -1, 0 and 1 start at
// YphorinLevel_1 and become group 1, raising the highest group to at least 1. Groups 2 and 3 start
// at levels 11 and 21, and any other group keeps the current names.
CXSpieler* CXYphorinWelt::NeuesSpiel()
{
    bSpielGestartet = 1;
    bNeuLaden = 1;
    switch (lGruppe)
    {
    case -1:
    case 0:
    case 1:
        sLevelName = sAktuellerLevel = "YphorinLevel_1";
        lGruppe = 1;
        lHoechsteGruppe = std::max(lHoechsteGruppe, 1);
        break;
    case 2: sLevelName = sAktuellerLevel = "YphorinLevel_11"; break;
    case 3: sLevelName = sAktuellerLevel = "YphorinLevel_21"; break;
    default: break;
    }
    // A non-empty gsLeer2 overrides the start level. The level number is read from index 13 on, so
    // YphorinLevel_7 gives 7.
    if (!gsLeer2.IsEmpty())
    {
        sLevelName = sAktuellerLevel = gsLeer2;
        SetzeLevel(sAktuellerLevel.Mid(13).ToInt());
    }
    delete pInfo;
    pInfo = new CXInfo(this);
    sProduktWort = "Yphorin";
    // The player object is created once and reused by later games.
    if (!pSpieler)
        pSpieler = new CXSpieler(this, sAnrede, sSpielerName);
    return pSpieler;
}

// Restores the active field's cursor and clears every command entry. If the window size differs
// from pkGroesse by 0.01 or more on either axis, the field is zoomed by the smaller ratio so it
// fits. A 1600×1200 window against 800×800 gives min(2, 1.5) = 1.5. Always returns 0.
int CXYphorinWelt::BereiteSpielVor()
{
    if (bMausZeigerSichtbar && pAktivesFeld)
    {
        if (CXCursor* cursor = GibCursor())
            cursor->Setze(pAktivesFeld->lCursorArt);
        bMausZeigerGemerkt = bMausZeigerSichtbar;
    }
    if (pBefehle)
        for (CXBefehle::Eintrag& e : pBefehle->tabBefehle)
            e = CXBefehle::Eintrag{};
    // Both recorded sizes must be positive, because they are divisors below.
    if (pFenster && pAktivesFeld && pFenster->pkGroesse.dX > 0.0 && pFenster->pkGroesse.dY > 0.0)
    {
        const double W = pFenster->lBreite, H = pFenster->lHoehe;
        const double w = pFenster->pkGroesse.dX, h = pFenster->pkGroesse.dY;
        if (!(std::fabs(W - w) < 0.01 && std::fabs(H - h) < 0.01))
        {
            const double s = std::min(W / w, H / h);
            pAktivesFeld->Zoome(pAktivesFeld->GibMassstab() * s);
        }
    }
    LeereZeichnen();
    return 0;
}

// ---------------------------------------------------------------- ticks

bool CXYphorinWelt::EingabeSchritt()
{
    // Input is handled only while the window has focus. Altere ages the command entries and
    // reports whether any are pending; EingabeTakt then receives that result and bEnde.
    if (!pBefehle || !pFenster || !pFenster->bFokus)
        return false;
    const bool anstehend = pBefehle->Altere();
    const bool statistik = IstStatistikAn();
    if (statistik)
        StarteUhr(pStatistik, CXYphorinStatistik::klEingabe);
    // Any mouse or keyboard activity while focused sets bEnde.
    const bool ergebnis = pBefehle->EingabeTakt(anstehend, bEnde);
    if (statistik && pStatistik && pStatistik->pUhr[CXYphorinStatistik::klEingabe])
        pStatistik->pUhr[CXYphorinStatistik::klEingabe]->Vergangen();
    return ergebnis;
}

// Always returns true. When the active field has bInfo on, it draws the mouse position, the ticker
// and, on an area of type 0 showing the gravity field, that field's statistics.
bool CXYphorinWelt::InfoSchritt(const bool& pausiert)
{
    if (!pAktivesFeld || !pAktivesFeld->bInfo)
        return true;
    if (pBefehle && pBefehle->GibMaus())
        pBefehle->GibMaus()->ZeigePosition(pZeichnen);
    if (pInfo)
    {
        CXPunkt ursprung(pkMeldung);
        // The ticker sits just above a shown overview window.
        const auto* area = dynamic_cast<const CXYphorinArea*>(pAktivesFeld);
        // The ticker moves to 14 pixels above a shown overview window's origin, rounded. Otherwise
        // it stays at pkMeldung.
        if (area && area->pUebersicht && area->pUebersicht->bGezeigt)
        {
            ursprung.SetzeXY(area->pUebersicht->pkBildOrg.dX, area->pUebersicht->pkBildOrg.dY - 14.0);
            ursprung.RundeKoordinaten();
        }
        if (bInfoSichtbar && pInfo->Zeichne(pZeichnen, ursprung))
        {
            // While messages remain and the world runs, Melde("") is called on every 150th frame.
            if (!pInfo->lstMeldungen.empty() && !pausiert && lBildZaehler % 150u == 0u)
                pInfo->Melde("");
        }
    }
    auto* area = dynamic_cast<CXYphorinArea*>(pAktivesFeld);
    if (area && area->lAreaArt == 0 && area->IstGravFeldAnzeige() && area->pObjekte)
        if (auto* feld = dynamic_cast<CXGravFeld*>(area->pObjekte->ErzeugeGravFeld()))
            feld->ZeichneStatistik();
    return true;
}

// Always returns false. Field frames and the active field's drawing happen only when its area type
// is 0. Every field in the list then steps with the pause byte, in list order.
bool CXYphorinWelt::FelderSchritt(const bool& pausiert)
{
    if (!pFelder)
        return false;
    const std::uint8_t p = pausiert ? 1 : 0;
    const bool statistik = IstStatistikAn();
    if (statistik)
        StarteUhr(pStatistik, CXYphorinStatistik::klFeld);
    CXYphorinArea* aktiveArea = dynamic_cast<CXYphorinArea*>(pAktivesFeld);
    // A field that is not an area uses border mode 0.
    const int randModus = aktiveArea ? aktiveArea->lRandModus : 0;
    const int areaArt = pAktivesFeld ? pAktivesFeld->lAreaArt : 0;
    for (CXYphorinSpielFeld* feld : *pFelder)
        if (feld && feld->bGezeigt && areaArt == 0 && pZeichnen)
            feld->ZeichneRahmen(pZeichnen, 10, randModus, feld->bAktivesFeld, 0, 1);
    if (pAktivesFeld && pZeichnen)
    {
        pAktivesFeld->ZeichneAnzeige(pZeichnen, p);
        if (areaArt == 0)
            pAktivesFeld->Zeichne(pZeichnen, p);
    }
    for (CXYphorinSpielFeld* feld : *pFelder)
    {
        if (!feld)
            continue;
        feld->Schritt(p);
        if (statistik)
            feld->ZeichneLastAnzeige(pZeichnen);
    }
    if (statistik)
        StoppeUhr(pStatistik, CXYphorinStatistik::klFeld);
    if (pZeichnen && pStatistik)
    {
        pStatistik->ZeichneUebersicht(aktiveArea);
        pStatistik->ZeichneTitel();
    }
    return false;
}
