// The blind-turned scenes 1110 to 1112: three complete craft start at rest,
// each pointing somewhere at random, and run a random program that turns,
// fires, thrusts, brakes and switches the power plant, for ever.
#include "scenes/CXLevelX.h"

#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "scenes/SzenenBau.h"
#include "ships/CXAreaMbl.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

namespace
{
// Per-scene settings that BaueBlindgedrehtSzene reads through kSzenen[lNr]. sName, sFolge and
// bFolgeZuerst go to SzenenBau::OeffneSzene; the other fields steer where the three craft are
// placed.
struct Blindgedreht
{
    const char* sName;
    const char* sFolge;
    bool bFolgeZuerst;
    // Band of the craft: fraction of the field height or width.
    double b;
    // "A2" stands on the x of "A1" instead of drawing its own.
    bool bGleichesX;
    // The path display of the default markings stays on after the craft.
    bool bSpurArt2Bleibt;
};

// The three entries form a ring: each sFolge names the next sName, and 1112 leads back to 1110.
// Only 1111 puts A2 on A1's x and uses the narrower band 0.2. Only 1110 keeps bSpurArt2 on.
const Blindgedreht kSzenen[3] = {
    {"1110:BILDSCHIRM_SCHONER_BLINDGEDREHT_1", "1111:BILDSCHIRM_SCHONER_BLINDGEDREHT_2", true, 0.25, false, true},
    {"1111:BILDSCHIRM_SCHONER_BLINDGEDREHT_2", "1112:BILDSCHIRM_SCHONER_BLINDGEDREHT_3", false, 0.2, true, false},
    {"1112:BILDSCHIRM_SCHONER_BLINDGEDREHT_3", "1110:BILDSCHIRM_SCHONER_BLINDGEDREHT_1", true, 0.25, false, false},
};
}

// Fills the craft's task list with one looping program. It returns false, with nothing added, when
// the craft, its task list or its random source is missing. Every draw comes from the craft's own
// CXZufall, so each craft gets its own values.
bool CXLevelX::BaueBlindAufgaben(CXAreaMbl* pMbl)
{
    if (!pMbl)
        return false;
    CXAufgaben* p = pMbl->HoleAufgaben();
    CXZufall* z = pMbl->Zufall();
    if (!p || !z)
        return false;
    // Without an area, the unit falls back to one hundredth of CXYphorinArea::kdC.
    const double dEinProzent = pMbl->pArea ? pMbl->pArea->d001C : 0.01 * CXYphorinArea::kdC;
    // Wert is used throughout with a start and a span, so V lies between 0.1 and 2.0 units. With a
    // unit of 3 it falls in 0.3 to 6.0, and the brake step further down aims at a quarter of that.
    const double V = dEinProzent * z->Wert(0.1, 1.9);
    // The power plant setting for the start and the thrust setting for the drive are each drawn
    // from 100 to 1000.
    const int P1 = GanzTeil(z->Wert(100.0, 900.0));
    const int P2 = GanzTeil(z->Wert(100.0, 900.0));
    // The wait length is drawn from 24 to 48. The battery wait below gets five times this as its
    // limit, so 120 to 240.
    const int w = GanzTeil(z->Wert(24.0, 24.0));
    // The shot count per burst comes from a draw of 1 to 3 passed through GanzTeil.
    const int n = GanzTeil(z->Wert(1.0, 2.0));
    const CXString leer;
    const CXString gleich("="), kleiner("<"), wahr("TRUE");
    // Every conditional step shares the trailing arguments "TRUE", 0.0 and an empty string, so
    // only the mark, the condition code, the comparison and the threshold vary.
    auto wenn = [&](const char* marke, const int& lBedingung, const CXString& vergleich, const double& schwelle)
    { p->FuegeGehZuWennHinzu(marke, lBedingung, vergleich, schwelle, wahr, 0.0, leer); };

    // Each wenn names a mark set a few steps further on, which ties the steps in between to its
    // test. Here the test on 1012 is tied to switching the power plant to P1 ahead of mark "00".
    wenn("00", 1012, gleich, 1.0);
    p->FuegeKraftWerkHinzu(P1);
    p->FuegeMarkeHinzu("00");
    p->FuegeDrehNachCodeHinzu(1016, pMbl);
    p->FuegeFeuerHinzu(0, n);
    p->FuegeWartenHinzu(w);
    wenn("10", 1006, gleich, 0.0);
    // The battery wait, limited to 5 * w, and the power plant shut-off after it both sit between
    // the test on 1006 and mark "10".
    p->FuegeWartenAufAkkuHalbHinzu(pMbl->sName, 5 * w);
    p->FuegeKraftWerkHinzu(0);
    p->FuegeMarkeHinzu("10");
    p->FuegeWartenHinzu(w);
    // V serves both as the threshold on 1005 here and as the base of the brake target on the next
    // line.
    wenn("20", 1005, kleiner, V);
    p->FuegeBremsAufHinzu(V * 0.25);
    p->FuegeTreibWerkHinzu(0, leer);
    p->FuegeMarkeHinzu("20");
    p->FuegeWartenHinzu(w);
    wenn("30", 1001, kleiner, 0.5);
    p->FuegeDrehNachCodeHinzu(1001, pMbl);
    // Unlike the other tests, this one names a mark already set, "10", so it points back into the
    // program rather than forward.
    wenn("10", 1001, kleiner, 0.5);
    p->FuegeWartenHinzu(w);
    wenn("30", 1006, gleich, 0.0);
    p->FuegeTreibWerkHinzu(P2, leer);
    p->FuegeMarkeHinzu("30");
    p->FuegeWartenHinzu(w);
    wenn("40", 1001, kleiner, 0.5);
    p->FuegeTreibWerkHinzu(0, leer);
    p->FuegeMarkeHinzu("40");
    p->FuegeWartenHinzu(w);
    wenn("50", 1001, kleiner, 0.5);
    p->FuegeTreibWerkHinzu(P2, leer);
    p->FuegeMarkeHinzu("50");
    p->FuegeWartenHinzu(w);
    wenn("60", 1001, kleiner, 0.5);
    p->FuegeDrehNachCodeHinzu(1001, pMbl);
    p->FuegeMarkeHinzu("60");
    p->FuegeWartenHinzu(w);
    // The list is closed so that the program begins again from its first step, with no end state.
    p->FuegeVonVorneHinzu();
    p->bZeigeListe = 0;
    return true;
}

// The three entries differ only in the index into kSzenen, which BaueBlindgedrehtSzene does not
// range-check. Only 0 to 2 are passed.
bool CXLevelX::BaueBlindgedrehtSzene1(CXYphorinArea* pArea, CXZufall* pZufall)
{
    return BaueBlindgedrehtSzene(0, pArea, pZufall);
}

bool CXLevelX::BaueBlindgedrehtSzene2(CXYphorinArea* pArea, CXZufall* pZufall)
{
    return BaueBlindgedrehtSzene(1, pArea, pZufall);
}

bool CXLevelX::BaueBlindgedrehtSzene3(CXYphorinArea* pArea, CXZufall* pZufall)
{
    return BaueBlindgedrehtSzene(2, pArea, pZufall);
}

bool CXLevelX::BaueBlindgedrehtSzene(const int& lNr, CXYphorinArea* pArea, CXZufall* pZufall)
{
    // A missing area or random source still returns true, so the caller goes on as if the scene
    // had been built.
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    const Blindgedreht& s = kSzenen[lNr];

    SzenenBau::OeffneSzene(*this, a, s.sName, s.sFolge, s.bFolgeZuerst, 2400);
    SetzeWeltLevel(0);
    SzenenBau::FuegeBedingungHinzu(a, 20, 2);
    // When ZeigeFlugbahn returns false, the scene stays opened but has no craft, and true is still
    // returned.
    if (!SzenenBau::ZeigeFlugbahn(a))
        return true;
    // The field's width and height come back in dX and dY, and they scale the placement bands
    // below.
    const CXPunkt feld = SzenenBau::SpanneFeld(*this, a, 2.0, 1);
    const double Wf = feld.dX, Hf = feld.dY;
    a.bTankReserve = 0;
    a.bMunitionUnbegrenzt = 0;
    a.SetzeMarkenAktiv(1);

    // These are the default markings of the object store. They are set before the craft exist, and
    // bSpurArt2 is looked at again after the craft are created.
    CXMarks* vorgabe = a.pObjekte->GibMarks();
    if (vorgabe)
    {
        vorgabe->bAnzeige1 = vorgabe->bAnzeige3 = 1;
        vorgabe->bAnzeigen = vorgabe->bSpur = vorgabe->bSpurArt1 = vorgabe->bSpurArt2 = 1;
        vorgabe->bSpurArt3 = vorgabe->bSpurArt4 = 0;
        vorgabe->lBahnPunkte = 5;
    }

    const double b = s.b;
    static const char* const kNamen[3] = {"A1", "A2", "A3"};
    // A1's x is kept here so that A2 can reuse it when bGleichesX is set.
    double xA1 = 0.0;
    for (int i = 0; i < 3; ++i)
    {
        double x = 0.0, y = 0.0;
        switch (i)
        {
        case 0:
            // A1 gets x from -300 to 300 and y below the centre, from b to b + 0.1 of the field
            // height. With b = 0.25 and Hf = 1000 that is -250 to -350.
            x = xA1 = z.Wert(-300.0, 600.0);
            y = z.Wert(-b * Hf, -0.1 * Hf);
            break;
        case 1:
            x = s.bGleichesX ? xA1 : z.Wert(-300.0, 600.0);
            // A2 mirrors A1 above the centre. With b = 0.25 and Hf = 1000, its y lies from 250 to
            // 350.
            y = z.Wert(b * Hf, 0.1 * Hf);
            break;
        default:
            // A3 goes to the left instead. Its x is drawn within b to b + 0.1 of the field width
            // below zero, and its y from -300 to 300.
            x = z.Wert(-b * Wf, -0.1 * Wf);
            y = z.Wert(-300.0, 600.0);
            break;
        }
        // The parties run 1 to 3 in step with A1 to A3. A craft that cannot be created is skipped,
        // and the rest are still built.
        CXAreaMbl* m = a.pObjekte->ErzeugeMbl(i + 1, "AREAMOBIL", kNamen[i], true, CXPunkt(x, y), 0.0, 0.0, 0);
        if (!m)
            continue;
        // A random target heading over the full circle is set before the program is attached.
        m->SetzeSollAusrichtung(z.Wert(0.0, gdZweiPi));
        BaueBlindAufgaben(m);
    }
    // This is switched off only after all three craft have been created. Scene 1110 is the one
    // entry that leaves it on.
    if (vorgabe && !s.bSpurArt2Bleibt)
        vorgabe->bSpurArt2 = 0;

    // All three scenes show the same six lines.
    if (CXInfo* info = GibInfo())
    {
        info->Melde(":'BLINDGEDREHT-1-'");
        info->Melde(":3 AreaMobile drehen, beschleunigen und feuern zufallsgesteuert!");
        info->Melde(":'KWERK': Kraftwerkreaktortypen: 1=Atom, 2=Fusion, 3=Antimaterie");
        info->Melde(":'TWERK': Treibwerktypen: 1=Pinasse, 2=Barke, 3=Standard, 4=Stark, 5=Extrem");
        info->Melde(":Auswahl der Typen und der Wirkungsgrade erfolgt zufällig.");
        info->Melde(":Außerdem wird mit unterschiedlichen Akku's und Treibstoffen experimentiert.");
    }
    return true;
}
