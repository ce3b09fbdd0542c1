// The firing scenes 1120 to 1123: armed craft in the middle of a ring of
// random asteroids charge their batteries, turn toward the nearest object
// ahead and fire, over and over.
#include "scenes/CXLevelX.h"

#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaGrv.h"
#include "scenes/SzenenBau.h"
#include "ships/CXAreaMbl.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cstdint>

namespace
{
// Offset of a craft: x = Wert(fixed + share of W, fixed + share of W), the
// same for y with H.
struct Spanne
{
    // Lo is where the draw starts and Spanne is the width added to it. A negative span share
    // widens the range away from zero.
    double dLoFest, dLoAnteil, dSpanneFest, dSpanneAnteil;
};
// One craft of a scene: its name, the party passed to ErzeugeMbl, and the spans for x, scaled by
// the screen width, and for y, scaled by the screen height.
struct Mobil
{
    const char* sName;
    int lPartei;
    Spanne x, y;
};

// This span runs from -300 to 300 whatever the screen size.
const Spanne kMitte = {-300.0, 0.0, 600.0, 0.0};
// With H = 1000, kUnten runs from -500 to -700. kOben covers the same range above the centre.
const Spanne kUnten = {0.0, -0.5, 0.0, -0.2};
const Spanne kOben = {0.0, 0.5, 0.0, 0.2};
// kLinks and kRechts cover 0.4 to 0.6 of the width on either side. kWeitLinks reaches from 0.5 to
// 0.7.
const Spanne kLinks = {0.0, -0.4, 0.0, -0.2};
const Spanne kRechts = {0.0, 0.4, 0.0, 0.2};
const Spanne kWeitLinks = {0.0, -0.5, 0.0, -0.2};

// One scene. Only the first lMobile entries of aMobile are read, k scales the asteroid speeds
// together with a.dC, and sZeile2 becomes the second info line.
struct FeuerFrei
{
    const char* sName;
    const char* sFolge;
    int lMobile;
    Mobil aMobile[2];
    double k;
    const char* sZeile2;
};

// The four scenes form a ring, with 1123 leading back to 1120. Index 3 is the single-craft scene,
// and BaueFeuerFreiSzene singles it out by its index rather than by a field.
const FeuerFrei kSzenen[4] = {
    {"1120:BILDSCHIRM_SCHONER_FEUERFREI_1",
     "1121:BILDSCHIRM_SCHONER_FEUERFREI_2",
     2,
     {{"A1", 1, kMitte, kUnten}, {"A2", 2, kMitte, kOben}},
     0.01,
     ":2 AreaMobile drehen und feuern auf nahstehende Objekte!"},
    {"1121:BILDSCHIRM_SCHONER_FEUERFREI_2",
     "1122:BILDSCHIRM_SCHONER_FEUERFREI_3",
     2,
     {{"A3", 3, kLinks, kMitte}, {"A4", 4, kRechts, kMitte}},
     0.01,
     ":2 AreaMobile drehen und feuern auf nahstehende Objekte!"},
    {"1122:BILDSCHIRM_SCHONER_FEUERFREI_3",
     "1123:BILDSCHIRM_SCHONER_FEUERFREI_4",
     2,
     {{"A2", 2, kMitte, kOben}, {"A3", 3, kWeitLinks, kMitte}},
     0.01,
     ":2 AreaMobile drehen und feuern auf nahstehende Objekte!"},
    {"1123:BILDSCHIRM_SCHONER_FEUERFREI_4",
     "1120:BILDSCHIRM_SCHONER_FEUERFREI_1",
     1,
     {{"Rambo1", 1, kMitte, kOben}, {"", 0, kMitte, kMitte}},
     0.001,
     ":1 AreaMobil dreht und feuert nahstehende Objekte!"},
};

// The fixed parts are added to the shares of G before the draw. For example, kUnten with G = 1000
// becomes Wert(-500, -200), a value from -500 to -700.
double Ziehe(CXZufall& z, const Spanne& s, const double& G)
{
    return z.Wert(s.dLoFest + s.dLoAnteil * G, s.dSpanneFest + s.dSpanneAnteil * G);
}
}

// Like BaueBlindAufgaben, this draws from the craft's own CXZufall. It returns without adding
// anything when the craft, its task list or its random source is missing.
void CXLevelX::BaueFeuerAufgaben(CXAreaMbl* pMbl)
{
    if (!pMbl)
        return;
    CXAufgaben* p = pMbl->HoleAufgaben();
    CXZufall* z = pMbl->Zufall();
    if (!p || !z)
        return;
    // The power plant setting runs from 125 to 1000, the wait T from 8 to 16, and the shot count N
    // comes from a draw of 2 to 5.
    const int P = GanzTeil(z->Wert(125.0, 875.0));
    const int T = GanzTeil(z->Wert(8.0, 8.0));
    const int N = GanzTeil(z->Wert(2.0, 3.0));
    // The test on 1012 is tied to mark "00". It brackets the power plant start and the wait for a
    // full battery, whose limit is 3 * T, that is 24 to 48.
    p->FuegeGehZuWennHinzu("00", 1012, "=", 1.0, "TRUE", 0.0, CXString());
    p->FuegeKraftWerkHinzu(P);
    p->FuegeWartenAufAkkuVollHinzu(pMbl->sName, 3 * T);
    p->FuegeMarkeHinzu("00");
    // From "00" on, the power plant is off. The craft turns by code 1016 and fires twice, waiting
    // T after each burst, and then the program starts over.
    p->FuegeKraftWerkHinzu(0);
    p->FuegeDrehNachCodeHinzu(1016, pMbl);
    p->FuegeFeuerHinzu(0, N);
    p->FuegeWartenHinzu(T);
    p->FuegeDrehNachCodeHinzu(1016, pMbl);
    p->FuegeFeuerHinzu(0, N);
    p->FuegeWartenHinzu(T);
    p->FuegeVonVorneHinzu();
    p->bZeigeListe = 0;
}

void CXLevelX::BaueAsteroidenRing(CXYphorinArea& a, CXZufall& z, const double& k, const double& H)
{
    if (!a.pObjekte)
        return;
    const double c = a.dC;
    // n ranges from 11 to 20. The n > 0 test below only guards the division.
    const int n = GanzTeil(z.Wert(11.0, 9.0));
    // vLo lies from k·c to 2k·c and vHi from 2k·c to 4k·c, so vHi is never below vLo and the speed
    // span never goes negative. With k = 0.01 and c = 1000, speeds fall between 10 and 40.
    const double vLo = z.Wert(k * c, k * c);
    const double vHi = z.Wert(2.0 * k * c, 2.0 * k * c);
    // a1 is the mean heading of the ring and a2 its spread. Each heading is drawn from a1 - a2 to
    // a1 + a2.
    const double a1 = z.Wert(0.0, gdZweiPi);
    const double a2 = z.Wert(0.0, gdZweiPi);
    // The inner radius is 0.1 to 0.3 of H and the outer radius 0.6 to 0.9 of H. With H = 1000 that
    // is 100 to 300 and 600 to 900.
    const double rIn = z.Wert(0.1 * H, 0.2 * H);
    const double rAus = z.Wert(0.6 * H, 0.3 * H);
    const CXPunkt C(a.pkFeldMitte);
    double phi = z.Wert(0.0, gdZweiPi);
    const double schritt = n > 0 ? gdZweiPi / n : 0.0;

    for (int i = 1; i <= n; ++i, phi += schritt)
    {
        CXAreaGrv* g = SzenenBau::ErzeugeGrv(a, "ASTEROID.ZUFALL");
        if (!g)
            continue;
        // Names run from B_1 to B_n.
        g->sName.Format("%s%d", "B_", i);
        g->SetzeGeschwindigkeit(z.Wert(vLo, vHi - vLo));
        // Up to 100 positions are tried, each needing 1.25 radii of clearance. Heading and
        // distance are drawn anew on each try while phi stays fixed. If every try fails, the last
        // position is kept.
        for (int versuch = 0; versuch < 100; ++versuch)
        {
            g->dRichtung = z.Wert(a1 - a2, 2.0 * a2);
            const double d = z.Wert(rIn, rAus - rIn);
            CXPunkt p(C);
            p.BewegePolar(phi, d);
            g->SetzeOrt(p);
            // Coupling runs at each tried position, before the occupancy test.
            SzenenBau::FuehreKoppelungMit(a, *g);
            if (!a.pObjekte->IstPlatzBelegt(p, 1.25 * g->dRadius, g))
                break;
        }
        // Relativity values are computed only once speed and final place are set.
        g->BerechneRelativitaet(0.0);
        if (g->pMark)
        {
            g->pMark->SetzeMarkiert(0, a.pObjekte);
            g->pMark->bSpurArt1 = 0;
        }
    }
}

bool CXLevelX::BaueFeuerFreiSzene1(CXYphorinArea* pArea, CXZufall* pZufall)
{
    return BaueFeuerFreiSzene(0, pArea, pZufall);
}

bool CXLevelX::BaueFeuerFreiSzene2(CXYphorinArea* pArea, CXZufall* pZufall)
{
    return BaueFeuerFreiSzene(1, pArea, pZufall);
}

bool CXLevelX::BaueFeuerFreiSzene3(CXYphorinArea* pArea, CXZufall* pZufall)
{
    return BaueFeuerFreiSzene(2, pArea, pZufall);
}

bool CXLevelX::BaueFeuerFreiSzene4(CXYphorinArea* pArea, CXZufall* pZufall)
{
    return BaueFeuerFreiSzene(3, pArea, pZufall);
}

// Index 3 (scene 1123) prepares the area by hand at twice the screen size. The other scenes use
// SpanneFeld.
bool CXLevelX::BaueFeuerFreiSzene(const int& lNr, CXYphorinArea* pArea, CXZufall* pZufall)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    const FeuerFrei& s = kSzenen[lNr];
    const bool bRambo = lNr == 3;

    // bRambo fills the same argument slot that the blind scenes fill from bFolgeZuerst.
    SzenenBau::OeffneSzene(*this, a, s.sName, s.sFolge, bRambo, 2400);
    if (lNr == 0)
        SetzeWeltLevel(0);

    // A false result from ZeigeFlugbahn ends the build before any craft or asteroid is made, and
    // true is still returned.
    if (!SzenenBau::ZeigeFlugbahn(a))
        return true;
    // The trail point count for scene 1123 is drawn from 6 to 12. It stays 0, and goes unused, in
    // the other scenes.
    const int K = bRambo ? GanzTeil(z.Wert(6.0, 6.0)) : 0;

    // Craft positions and ring radii scale with the screen, not with the field spanned below.
    const CXPunkt bild = GibBildschirm();
    const double W = bild.dX, H = bild.dY;
    CXMarks* vorgabe = a.pObjekte->GibMarks();
    if (!bRambo)
        SzenenBau::SpanneFeld(*this, a, 2.0, 4);
    else
    {
        SetzeWeltPause(&a, false);
        a.SetzeGroesse(CXPunkt(2.0 * W, 2.0 * H));
        a.ZentriereAnsicht(CXPunkt(W, H), 0);
        // W / (2W) gives a zoom of 0.5.
        a.Zoome(W / (2.0 * W));
        // The area prepared by hand: as for the other scenes but with
        // matter rings and mass transfer on, and the landing, the detailed
        // pass timing, view values and element constants left as they are.
        SzenenBau::ErneuereUebersicht(a);
        // bLandungErlaubt is saved around SetzeDemoSchalter, so whatever that call sets, the area
        // keeps its earlier value.
        const std::uint8_t landung = a.bLandungErlaubt;
        SzenenBau::SetzeDemoSchalter(a);
        a.bLandungErlaubt = landung;
        a.SetzeStatistikAktiv(1);
        SzenenBau::LoescheMarkenAnzeigen(vorgabe);
        a.bBahnBeobachtungPlaneten = a.bBahnBeobachtungAsteroiden = 0;
        a.SetzeGravFeldAnzeige(0);
        a.lRandModus = 4;
        a.SetzeRandBedingungText();
        a.bEinfang = 1;
        a.bMassenTransfer = 1;
        a.bAuswurf = 0;
        if (vorgabe)
            vorgabe->lBahnPunkte = K;
    }
    a.bTankReserve = 0;
    a.bMunitionUnbegrenzt = 0;
    a.SetzeMarkenAktiv(1);
    if (vorgabe)
        vorgabe->bAnzeige1 = vorgabe->bAnzeige3 = 1;

    // The craft are created before the ring, so they are already in pObjekte when the ring's
    // placement tests run.
    for (int i = 0; i < s.lMobile; ++i)
    {
        const Mobil& mb = s.aMobile[i];
        const double x = Ziehe(z, mb.x, W);
        const double y = Ziehe(z, mb.y, H);
        CXAreaMbl* m = a.pObjekte->ErzeugeMbl(mb.lPartei, "AREAMOBIL", mb.sName, true, CXPunkt(x, y), 0.0, 0.0, 0);
        if (!m)
            continue;
        m->SetzeSollAusrichtung(z.Wert(0.0, gdZweiPi));
        BaueFeuerAufgaben(m);
        // lZielModus 3 is set only on craft that have markings.
        if (m->pMark)
            m->pMark->lZielModus = 3;
    }

    // k is 0.01 in the first three scenes and 0.001 in the fourth, which cuts the asteroid speeds
    // to a tenth.
    BaueAsteroidenRing(a, z, s.k, H);

    if (CXInfo* info = GibInfo())
    {
        info->Melde(":'FEUER FREI'");
        info->Melde(s.sZeile2);
        info->Melde(":'KWERK': Kraftwerkreaktortypen: 1=Atom, 2=Fusion, 3=Antimaterie");
        info->Melde(":'TWERK': Treibwerktypen: 1=Pinasse, 2=Barke, 3=Standard, 4=Stark, 5=Extrem");
        info->Melde(":Auswahl der Typen und der Wirkungsgrade erfolgt zufällig.");
        info->Melde(":Außerdem wird mit unterschiedlichen Akku's und Treibstoffen experimentiert.");
    }
    return true;
}
