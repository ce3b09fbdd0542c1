// Handler sets of the command table, one per world mode that has one. Each
// set tests the states of the commands it knows in a fixed order, acts on
// every triggered one and clears it; several commands of one dispatch act
// in the order of the handlers below. Entries a set leaves fall back to 0
// by the next ageing.

#include "world/input/CXBefehle.h"

#include "foundation/CXInfo.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXGravFeld.h"
#include "navigation/CXMarks.h"
#include "navigation/CXPeilMessung.h"
#include "physics/CXMobile.h"
#include "profile/CXSpieler.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "sound/CXKrachVrw.h"
#include "sound/CXYpMusik.h"
#include "ui/CXHauptMenue.h"
#include "ui/CXDateiListen.h"
#include "ui/CXLevelDialogs.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXMausImSpiel.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <list>

namespace
{
CXYphorinArea* AktiveArea(const CXYphorinWelt* welt)
{
    return welt ? dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld) : nullptr;
}

void Spiele(CXYphorinWelt& welt, const char* szName)
{
    if (welt.pKrach)
        welt.pKrach->Spiele(szName, true);
}

std::uint8_t Kehre(const std::uint8_t& b) { return b ? 0 : 1; }
} // namespace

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
            if (welt.pHauptMenue->bOffen && welt.lWeltModus != CXYphorinWelt::klModusSpiel)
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
    if (Aktiv(31) && (!feld->pLevelFertig || feld->pLevelFertig->lEndeZaehler == 0))
    {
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
    CXKrachVrw* saetze[2] = {welt.pMusik, welt.pKrach};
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
        if (welt.bSpielGestartet && welt.lLevel > 0)
            welt.bNeuLadenDanach = 1;
        Loesche(36);
    }
    if (Aktiv(37))
    {
        welt.bSichernAnforderung = 1;
        Loesche(37);
    }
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
            welt.lReserveWert = welt.lReserveWert == 0 ? 2500 : 0;
            welt.LeereZeichnen();
        }
        Loesche(119);
    }
    if (Aktiv(38))
    {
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

    ZoomBefehle();

    // The overview window's commands: the window comes with the navigation
    // displays; without it they only clear.
    for (int n : {103, 104, 102, 97, 114, 88, 84})
        if (Aktiv(n))
            Loesche(n);

    if (Aktiv(67))
    {
        welt.LeereZeichnen();
        feld->lFadenkreuzFarbe = std::min(3, feld->lFadenkreuzFarbe + 1);
        Loesche(67);
    }
    if (Aktiv(66))
    {
        welt.LeereZeichnen();
        feld->lFadenkreuzFarbe = std::max(0, feld->lFadenkreuzFarbe - 1);
        Loesche(66);
    }
    if (Aktiv(65))
    {
        welt.LeereZeichnen();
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
        CXYphorinAreaObj* obj = area ? area->pObjekte : nullptr;
        if (feld->bMarken && obj && obj->GibMarks())
        {
            obj->GibMarks()->SetzeMarkiert(1, obj);
            obj->GibMarks()->SetzeAnzeige1(1);
        }
        Loesche(121);
    }

    if (feld->lAreaArt == 0)
        ObjektBefehle();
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
    struct Stufe
    {
        int n;
        double f;
        bool bDoppel;
    } const stufen[] = {
        {83, 1.0 / 1.05, false}, {85, 1.0 / 1.2, false}, {86, 1.0 / 1.5, false}, {87, 1.05, false},
        {89, 1.2, false},        {90, 1.5, false},       {92, 0.5, true},        {93, 2.0, true},
    };
    for (const Stufe& s : stufen)
    {
        if (!Aktiv(s.n))
            continue;
        welt.LeereZeichnen();
        feld->Zoome(feld->GibMassstab() * s.f);
        if (s.n == 86 && welt.pFenster)
            welt.pFenster->GibHgBildFrei();
        Spiele(welt, "RandZoom");
        if (s.bDoppel)
            Spiele(welt, "DoppelKlick");
        Loesche(s.n);
    }
    if (Aktiv(91))
    {
        welt.LeereZeichnen();
        feld->Zoome(1.0);
        Spiele(welt, "RandZoom");
        Spiele(welt, "DoppelKlick");
        Loesche(91);
    }
    if (Aktiv(94))
    {
        welt.LeereZeichnen();
        if (obj)
        {
            obj->LoescheZMark();
            feld->ZeigeBereich(feld->pkFeldGroesse.dX, feld->pkFeldGroesse.dY, feld->pkFeldMitte.dX,
                               feld->pkFeldMitte.dY);
        }
        Spiele(welt, "RandZoom");
        Spiele(welt, "DoppelKlick");
        Loesche(94);
    }
    if (Aktiv(95))
    {
        // Fits the overview window, which comes with the navigation displays.
        welt.LeereZeichnen();
        Loesche(95);
    }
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
    for (const auto& [n, faktor] : {std::pair{75, 0.0}, std::pair{77, -1.0}, std::pair{78, 1.5}})
    {
        if (!Aktiv(n))
            continue;
        setzeAnsichtZurueck();
        const double m = n == 75 ? feld->GibMassstab() : (n == 77 ? 1.0 : feld->GibMassstab() * faktor);
        feld->ZoomeAmMauspunkt(m);
        klang();
        Loesche(n);
    }
    if (Aktiv(76))
    {
        // Centring on a point of the overview window needs that window.
        Loesche(76);
    }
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
    const double schritt = m > 0.0 ? hoehe / (m * 100.0) : 0.0;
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
void CXBefehle::ObjektBefehle()
{
    if (!pWelt)
        return;
    CXYphorinWelt& welt = *pWelt;
    CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    if (!feld)
        return;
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
        if (area)
            area->lAnzeigeZyklus = (area->lAnzeigeZyklus + 1) % 5;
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

    ObjektMarkenBefehle();

    if (Aktiv(155))
    {
        // The tractor beam comes with the ship's extras.
        welt.LeereZeichnen();
        Loesche(155);
    }
    if (Aktiv(146))
    {
        CXAreaMbl* schiff = obj ? obj->FindeSpielerMbl() : nullptr;
        if (schiff)
        {
            welt.LeereZeichnen();
            // Without a line, picking one needs the selection of the
            // navigation displays.
            schiff->LoescheLeitLinie();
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
        if (obj && obj->GibPeilMessung())
            obj->LoeschePeilMessung();
        // Picking a new bearing needs the selection of the navigation
        // displays.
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
    if (Aktiv(138))
    {
        welt.lReserveWert = 0;
        // Picking bodies for previews needs the selection of the navigation
        // displays.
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
        // Watching the marked bodies comes with the navigation displays.
        welt.LeereZeichnen();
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
        if (auto* grav = obj ? dynamic_cast<CXGravFeld*>(obj->GibGravFeld()) : nullptr)
        {
            grav->SchreibeDxf();
            Loesche(154);
        }
    }
}

// Commands on the player's ship.
void CXBefehle::ObjektSchiffBefehle()
{
    CXYphorinWelt& welt = *pWelt;
    CXYphorinArea* area = AktiveArea(pWelt);
    CXYphorinAreaObj* obj = area ? area->pObjekte : nullptr;
    CXAreaMbl* schiff = obj ? obj->FindeSpielerMbl() : nullptr;
    auto weiter = [&welt]
    {
        if (welt.bPause && welt.lSchritte == 0)
            welt.SetzePause(false);
    };
    // Weapons, probes, rockets, compounds and the jump come with the ship's
    // weapons and extras; until then these commands only clear.
    for (int n : {109, 158, 156, 157, 105, 106, 107, 108, 110, 111, 112, 184, 185})
        if (Aktiv(n))
            Loesche(n);
    if (!schiff)
        return;
    CXAreaMblTreibWerk* treib = schiff->TreibWerk();

    for (const auto& [n, rate] : {std::pair{44, 0.5}, std::pair{45, 2.0}, std::pair{46, 6.0}})
        if (Aktiv(n))
        {
            weiter();
            schiff->DrehePlus(rate);
            Loesche(n);
        }
    for (const auto& [n, rate] : {std::pair{47, 0.5}, std::pair{48, 2.0}, std::pair{49, 6.0}})
        if (Aktiv(n))
        {
            weiter();
            schiff->DreheMinus(rate);
            Loesche(n);
        }
    if (Aktiv(50))
    {
        welt.lReserveWert = 0;
        schiff->RichteAufKurs();
        Loesche(50);
    }
    if (Aktiv(51))
    {
        welt.lReserveWert = 0;
        schiff->RichteGegenKurs();
        Loesche(51);
    }
    struct Kurs
    {
        int n;
        void (CXAreaMbl::*pf)();
    } const kurse[] = {
        {215, &CXAreaMbl::RichteKursMinus90}, {216, &CXAreaMbl::RichteKursPlus90}, {217, &CXAreaMbl::RichteKursMinus45},
        {218, &CXAreaMbl::RichteKursPlus45},  {219, &CXAreaMbl::DreheSollMinus45}, {220, &CXAreaMbl::DreheSollPlus45},
    };
    for (const Kurs& k : kurse)
        if (Aktiv(k.n))
        {
            weiter();
            (schiff->*k.pf)();
            Loesche(k.n);
        }
    if (Aktiv(52))
    {
        weiter();
        schiff->StarteTreibWerk(-1);
        Loesche(52);
    }
    if (Aktiv(53))
    {
        weiter();
        if (treib && !schiff->bTreibWerkStopp)
            schiff->FordereTreibWerkStopp(0);
        Loesche(53);
    }
    if (Aktiv(54))
    {
        weiter();
        schiff->RichteGegenKurs();
        schiff->StarteTreibWerk(-1);
        schiff->bBremsen = 1;
        Loesche(54);
    }
    for (int n = 55; n <= 64; ++n)
    {
        if (!Aktiv(n))
            continue;
        welt.lReserveWert = 0;
        if (treib)
        {
            if (n == 55)
                treib->SetzeSchubMinimal(true);
            else if (n <= 62)
                treib->SetzeSchubBruchteil(static_cast<unsigned>(9 - (n - 56)), true);
            else if (n == 63)
                treib->SetzeSchubHalb(true);
            else
                treib->SetzeSchubVoll(true);
        }
        Loesche(n);
    }
}

// The mark settings' commands and the markings by body category.
void CXBefehle::ObjektMarkenBefehle()
{
    CXYphorinWelt& welt = *pWelt;
    CXYphorinSpielFeld* feld = welt.pAktivesFeld;
    CXYphorinArea* area = AktiveArea(pWelt);
    CXYphorinAreaObj* obj = area ? area->pObjekte : nullptr;
    CXMarks* marks = obj ? obj->GibMarks() : nullptr;
    const bool ruhend = welt.bPause && welt.lSchritte == 0;
    auto melde = [&welt](const char* sz)
    {
        if (welt.pInfo)
            welt.pInfo->Melde(sz);
    };
    auto alle = [obj](const int& code, const int& wert) { obj->SetzeMarkEigenschaftAlle(code, wert, 1); };

    if (marks)
    {
        if (feld->bMarken)
        {
            if (Aktiv(130))
            {
                welt.LeereZeichnen();
                const std::uint8_t neu = Kehre(marks->bAnzeige1);
                marks->SetzeAnzeige1(neu);
                marks->SetzeAnzeige2(neu);
                alle(122, neu);
                alle(123, neu);
                Loesche(130);
            }
            if (Aktiv(122))
            {
                welt.LeereZeichnen();
                if (marks->bMarkiert)
                    marks->SetzeAnzeige1(Kehre(marks->bAnzeige1));
                alle(122, marks->bAnzeige1);
                Loesche(122);
            }
            if (Aktiv(123))
            {
                welt.LeereZeichnen();
                if (marks->bMarkiert)
                    marks->SetzeAnzeige2(Kehre(marks->bAnzeige2));
                alle(123, marks->bAnzeige2);
                Loesche(123);
            }
            if (Aktiv(124))
            {
                welt.lSchritte = 1;
                welt.LeereZeichnen();
                const std::uint8_t a3 = marks->Anzeige3(), a4 = marks->Anzeige4(), a5 = marks->Anzeige5();
                const int gesetzt = a3 + a4 + a5;
                std::uint8_t n3 = 0, n4 = 0, n5 = 0;
                if (gesetzt == 0)
                    n3 = 1;
                else if (gesetzt == 1 && a3)
                    n5 = 1;
                else if (gesetzt == 1 && a5)
                    n4 = 1;
                else if (gesetzt > 1 && !a4 && a5)
                    n4 = 1;
                else if (gesetzt > 1 && !a4 && !a5)
                    n5 = 1;
                marks->SetzeAnzeige3(n3);
                marks->SetzeAnzeige4(n4);
                marks->SetzeAnzeige5(n5);
                alle(124, n3);
                alle(125, n5);
                alle(126, n4);
                Loesche(124);
            }
        }
        if (Aktiv(207))
        {
            welt.LeereZeichnen();
            if (feld->bMarken)
                marks->LoescheAnzeigenSchalter();
            alle(207, marks->ZeigtAnzeigen());
            Loesche(207);
        }
        if (Aktiv(127))
        {
            welt.LeereZeichnen();
            if (marks->SchalteSpur() && area)
                area->SetzeMarkenAktiv(1);
            alle(127, marks->Spur());
            Loesche(127);
        }
        struct SpurArt
        {
            int n;
            std::uint8_t (CXMark::*schalte)();
            std::uint8_t (CXMark::*lies)() const;
        } const arten[] = {
            {131, &CXMark::SchalteSpurArt1, &CXMark::SpurArt1},
            {133, &CXMark::SchalteSpurArt2, &CXMark::SpurArt2},
            {132, &CXMark::SchalteSpurArt3, &CXMark::SpurArt3},
            {128, &CXMark::SchalteSpurArt4, &CXMark::SpurArt4},
        };
        for (const SpurArt& a : arten)
        {
            if (!Aktiv(a.n))
                continue;
            welt.LeereZeichnen();
            (marks->*a.schalte)();
            if ((marks->*a.lies)())
            {
                if (area)
                    area->SetzeMarkenAktiv(1);
                marks->SetzeSpur(1);
            }
            alle(a.n, (marks->*a.lies)());
            Loesche(a.n);
        }
        if (Aktiv(135))
        {
            welt.LeereZeichnen();
            marks->VerkuerzeSpur();
            alle(135, marks->lSpurLaenge);
            Loesche(135);
        }
        if (Aktiv(137))
        {
            welt.LeereZeichnen();
            marks->VerlaengereSpur();
            alle(137, marks->lSpurLaenge);
            Loesche(137);
        }
        for (const int n : {134, 136})
        {
            if (!Aktiv(n))
                continue;
            welt.SetzePause(true);
            if (n == 134)
                marks->VerringereBahnPunkte();
            else
                marks->ErhoeheBahnPunkte();
            alle(n, marks->lBahnPunkte);
            if (ruhend)
            {
                welt.lSchritte = 10;
                welt.LeereZeichnen();
            }
            Loesche(n);
        }
        if (Aktiv(151))
        {
            welt.LeereZeichnen();
            if (marks->SchalteGravRinge() && area)
                area->SetzeMarkenAktiv(1);
            alle(151, marks->GravRinge());
            if (ruhend)
                welt.lSchritte = 1;
            Loesche(151);
        }
        const std::int32_t zId = obj->GibZMarkId();
        if (Aktiv(142))
        {
            welt.LeereZeichnen();
            if (area->lBahnBeobachtung || zId != 0)
            {
                marks->SchalteSystemerkennung();
                alle(142, marks->SystemerkennungAn());
            }
            else
                melde("Kein Zentrum aktiv ==>> keine Systemerkennung.");
            Loesche(142);
        }
        if (Aktiv(144))
        {
            welt.LeereZeichnen();
            marks->SchalteJahreszeiten();
            alle(144, marks->Jahreszeiten());
            melde(marks->Jahreszeiten() ? "Systemerkennung: Jahreszeiten=EIN." : "Systemerkennung: Jahreszeiten=AUS.");
            Loesche(144);
        }
        if (Aktiv(143))
        {
            welt.LeereZeichnen();
            marks->SchalteApsidenAchse();
            alle(143, marks->ApsidenAchse());
            melde(marks->ApsidenAchse() ? "Systemerkennung: Aphel/Perihel-Achse=EIN."
                                        : "Systemerkennung: Aphel/Perihel-Achse=AUS.");
            Loesche(143);
        }
        if (Aktiv(145))
        {
            welt.LeereZeichnen();
            marks->SchalteBahnEllipse();
            alle(145, marks->BahnEllipse());
            if (marks->BahnEllipse())
            {
                const CXMobile* z = zId != 0 ? obj->FindeObjektNachId(zId) : nullptr;
                if (z && z->lTyp > 0)
                    melde("Systemerkennung: Umlaufbahn-Ellipse=EIN.");
                else if (zId != 0)
                    melde("Systemerkennung: Kein gülitiges Zentrum (Gravitator/Planet) aktiv!");
                else
                    melde("Systemerkennung: Kein Zentrum aktiv!");
            }
            else
                // The orbit observations are reset with the store's orbit
                // observation once it exists.
                melde("Systemerkennung: Umlaufbahn-Ellipse=AUS.");
            Loesche(145);
        }
    }

    // Markings by body category: ships, asteroids, planets, gravitators.
    struct Kategorie
    {
        int lArt, lTyp;
        int eMark, zMark, zSetze, peilung;
    } const kategorien[] = {
        {2, -1, 200, 178, 204, 211},
        {1, 0, 197, 175, 201, 210},
        {1, 1, 198, 176, 202, 209},
        {1, 2, 199, 177, 203, 208},
    };
    for (const Kategorie& k : kategorien)
    {
        auto wenn = [&](const int& n, auto tu)
        {
            if (!Aktiv(n))
                return;
            welt.LeereZeichnen();
            if (obj)
                tu();
            Loesche(n);
        };
        wenn(k.eMark, [&] { obj->SchalteEMark(k.lArt, k.lTyp); });
        wenn(k.zMark, [&] { obj->SchalteZMark(k.lArt, k.lTyp); });
        wenn(k.zSetze, [&] { obj->SetzeZMark(k.lArt, k.lTyp); });
        wenn(k.peilung, [&] { obj->SchaltePeilungMarken(k.lArt, k.lTyp, 0); });
    }
    // Stepping through the bodies of a category and switching all their
    // markings come with the navigation displays; until then they clear.
    for (int n : {163, 164, 165, 166, 167, 168, 169, 170, 189, 186, 187, 188, 193, 190,
                  191, 192, 171, 172, 173, 174, 179, 180, 194, 181, 195, 182, 196})
        if (Aktiv(n))
        {
            welt.LeereZeichnen();
            Loesche(n);
        }
}

// World mode 8: choosing the bodies of a bearing or a guide line.
void CXBefehle::PeilMessungBefehle()
{
    AuswahlBefehle(147, "Ein Befehl ('PeilMessung') ist aktiv: SpielEnde nicht möglich.");
}

// World mode 9: choosing the bodies of a trajectory preview.
void CXBefehle::FlugBahnBefehle()
{
    AuswahlBefehle(138, "Ein Befehl ('GravitationFlugBahn') ist aktiv: SpielEnde nicht möglich.");
}

// World mode 10: choosing the target of a jump.
void CXBefehle::SprungZielBefehle()
{
    AuswahlBefehle(184, "Ein Befehl ('HyperSprungZiel') ist aktiv: SpielEnde nicht möglich.");
}

// What the three selection modes share: their toggle, 31 or 14 leave the
// mode; the end of the game is refused; zoom and scroll go on. The picks
// themselves (8, 10) are made by the selection of the navigation displays.
void CXBefehle::AuswahlBefehle(const int& lSchalter, const char* szAbgelehnt)
{
    if (!pWelt || !pWelt->pAktivesFeld)
        return;
    CXYphorinWelt& welt = *pWelt;
    CXYphorinArea* area = AktiveArea(pWelt);
    if (!area || !area->pObjekte)
        return;
    if (Aktiv(lSchalter) || Aktiv(31) || Aktiv(14))
    {
        welt.lWeltModus = CXYphorinWelt::klModusSpiel;
        Loesche(lSchalter);
    }
    if (Aktiv(32))
    {
        if (welt.pInfo)
            welt.pInfo->Melde(szAbgelehnt);
        Loesche(32);
    }
    ZoomBefehle();
    ScrollBefehle();
}
