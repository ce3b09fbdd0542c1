// The solar system: the sun, the eight planets on their real orbit sizes and
// eccentricities, the asteroid belt and a swarm of comets, and the sixteen
// scenes that show it with trails and seasons (1050 to 1057) or with the
// observed orbit ellipses (1070 to 1077).
#include "scenes/CXLevelX.h"

#include "definitions/CXElemente.h"
#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "scenes/SzenenBau.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

namespace
{
// Orbit radii by scale: Mercury to Mars, the belt's inner and outer edge,
// Jupiter to Neptune.
const double kdBahnen[5][10] = {
    {154, 287, 397, 606, 993, 1192, 2068, 3791, 7622, 11945},
    {320, 598, 827, 1260, 2066, 2480, 4301, 7885, 15854, 24847},
    {508, 949, 1312, 2000, 3280, 3936, 6827, 12516, 25167, 39443},
    {806, 1506, 2083, 3174, 5207, 6249, 10837, 19869, 39949, 62611},
    {944, 1764, 2439, 3717, 6098, 7318, 12692, 23268, 46786, 73325},
};

// Focus by planet count 1 to 9: the orbit index that fills the screen
// height and its factor.
const int klFokusBahn[9] = {0, 1, 2, 3, 5, 6, 7, 8, 9};
// For three planets, orbit index 2 at scale 12 is 2083 and the factor is 2.75. The zoom becomes H
// / 5728.25, about 0.175 for H = 1000.
const double kdFokusFaktor[9] = {3.0, 2.875, 2.75, 2.75, 2.35, 2.25, 2.5, 2.15, 2.125};

// One table row per planet, turned into a body by SetzePlanet.
struct Planet
{
    // sTeil completes the definition name "PLANET." + sTeil. sName becomes the body's shown name.
    const char* sTeil;
    const char* sName;
    int lBahn; // index into the orbit radii
    // The outer planets use angle indices 5 to 8 and skip 4, which the belt takes as its start
    // angle.
    int lWinkel; // index of the start angle
    double dE; // eccentricity
    double dSpur; // trail distance in units of pi x orbit radius
    // Unmarked when the count is below lUnmarkiertUnter (0: no lower bound)
    // or above 6 (inner planets only).
    bool bInnen;
    int lUnmarkiertUnter;
    // Labels kept when the count is at least this and the planet is near
    // the view.
    int lBeschriftetAb;
};

// Earth, with lUnmarkiertUnter 3, is unmarked in the two-planet scenes and again from seven
// planets on. Merkur, with 0, is unmarked only from seven planets on.
const Planet kInnen[4] = {
    {"MERKUR", "Merkur", 0, 0, 0.205632, 8.0, true, 0, 1},
    {"VENUS", "Venus", 1, 1, 0.006772, 4.0, true, 0, 2},
    {"ERDE", "Erde", 2, 2, 0.016709, 2.0, true, 3, 3},
    {"MARS", "Mars", 3, 3, 0.093401, 1.0, true, 4, 4},
};
// The outer planets use orbit indices 6 to 9, past the belt edges at 4 and 5. Their bInnen is
// false, so they stay marked at every count.
const Planet kAussen[4] = {
    {"JUPITER", "Jupiter", 6, 5, 0.048495, 1.0, false, 0, 6},
    {"SATURN", "Saturn", 7, 6, 0.055509, 1.0, false, 0, 7},
    {"URANUS", "Uranus", 8, 7, 0.046296, 1.0, false, 0, 8},
    {"NEPTUN", "Neptun", 9, 8, 0.008988, 1.0, false, 0, 9},
};

// Creates a body of the solar system with its markings; one that is not
// alive afterwards, or gets no markings, is removed (null).
CXAreaGrv* ErzeugeKoerper(CXYphorinArea& a, const CXString& sDefName)
{
    CXAreaGrv* g = SzenenBau::ErzeugeGrv(a, sDefName);
    if (g && !g->pMark)
        g->ErzeugeMark();
    if (g && !g->pMark)
    {
        a.pObjekte->EntferneGrv(g->Id());
        return nullptr;
    }
    // Callers use pMark without a check, which this function guarantees for every body it returns.
    return g;
}

// Places the planet on its orbit radius at its random start angle, moving tangentially at the
// perihelion speed for its eccentricity. Without physics the speed is 0.
void SetzePlanet(CXYphorinArea& a, const Planet& p, const double* r, const double* winkel, const CXPunkt& C,
                 const double& M, const int& lPlaneten)
{
    CXString def;
    def.Format("%s%s", "PLANET.", p.sTeil);
    CXAreaGrv* g = ErzeugeKoerper(a, def);
    if (!g)
        return;
    const double rb = r[p.lBahn];
    const double w = winkel[p.lWinkel];
    g->sName = p.sName;
    const double v = a.GibPhysik() ? SzenenBau::Endlich(a.GibPhysik()->PerihelGeschwindigkeit(M, rb, p.dE)) : 0.0;
    CXPunkt ort(C);
    ort.BewegePolar(w, rb);
    g->SetzeOrt(ort);
    g->SetzeRichtung(w + gdPiHalbe);
    g->SetzeBetrag(v);
    g->SetzeMaterieRegen(0);
    // Mercury's relativistic values are recomputed as well, like every
    // other body's, instead of waiting for its first move.
    g->BerechneRelativitaet(0.0);
    // The trail length is dSpur·π·rb. Merkur's 8 covers four full orbits (8π rb over 2π rb),
    // Earth's 2 covers one, and Mars's 1 covers half.
    g->pMark->SetzeSpurLaengeAusDistanz(p.dSpur * gdPi * rb, 15.0, g->dGeschwindigkeit);
    if (p.bInnen && ((p.lUnmarkiertUnter > 0 && lPlaneten < p.lUnmarkiertUnter) || lPlaneten > 6))
    {
        g->pMark->SetzeMarkiert(0, a.pObjekte);
        g->pMark->SetzeSystemerkennung(0);
    }
    // A label stays only when the planet count reaches lBeschriftetAb and the start point is near
    // the view. Jupiter therefore keeps its label only from six planets on.
    if (!(lPlaneten >= p.lBeschriftetAb && a.IstNaheAnsicht(ort)))
        SzenenBau::LoescheBeschriftung(g->pMark);
}
}

// Resets the area and rebuilds it as a solar system. Bodies are created in this order: sun, inner
// planets, belt, outer planets, comets. The belt and the comets are built only below seven
// planets. A missing area, random source or sun still returns true.
bool CXLevelX::BaueSonnensystem(const int& lPlaneten, CXYphorinArea* pArea, CXZufall* pZufall, const int& lMassstab,
                                const bool& bHud1, const bool& bSpur, const bool& bSpurArt1, const bool& bJahreszeiten,
                                const bool& bBahnEllipse, const bool& bSonnenMarken, const bool& bKometen)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;

    a.SetzeAnsichtZurueck();
    if (a.pObjekte)
        a.pObjekte->SetzeLevelZurueck();
    const CXPunkt bild = GibBildschirm();
    const double W = bild.dX, H = bild.dY;
    SetzeWeltPause(pArea, false);
    // The area is 1000 screens across. The zoom set here is replaced once the orbit table has been
    // chosen.
    a.SetzeGroesse(CXPunkt(1000.0 * W, 1000.0 * H));
    a.ZentriereAnsicht(CXPunkt(500.0 * W, 500.0 * H), 0);
    a.Zoome(W / (1000.0 * W));
    a.PasseAnsichtAn();
    BereiteDemoAreaVor(pArea, 5);
    a.SetzeMarkenAktiv(1);

    a.bBahnBeobachtungPlaneten = 1;
    a.bBahnBeobachtungAsteroiden = 0;
    a.bHudAnzeige1 = bHud1 ? 1 : 0;
    // Capture and mass transfer both follow bKometen.
    a.bMassenTransfer = a.bEinfang = bKometen ? 1 : 0;
    a.bLandungErlaubt = 0;

    if (CXMarks* m = a.pObjekte ? a.pObjekte->GibMarks() : nullptr)
    {
        m->bAnzeige1 = 1;
        m->bSpur = bSpur;
        m->SetzeSpurArt1(bSpurArt1);
        m->bJahreszeiten = bJahreszeiten;
        m->bBahnEllipse = bBahnEllipse;
        m->bSystemerkennung = 1;
        m->bSystemerkennungAn = 1;
        m->bApsidenAchse = 1;
    }
    if (a.pObjekte)
        a.pObjekte->SetzeNurZustandRegen(1);

    const CXPunkt C(a.pkFeldMitte);
    // A scale of 1, 3, 6 or 12 picks rows 0 to 3. Any other value falls to row 4.
    const int tabelle = lMassstab == 1 ? 0 : lMassstab == 3 ? 1 : lMassstab == 6 ? 2 : lMassstab == 12 ? 3 : 4;
    const double* r = kdBahnen[tabelle];
    // Nine start angles are drawn, one per lWinkel index. Index 4 seeds the belt and the comets.
    double winkel[9];
    for (double& w : winkel)
        w = z.Wert(0.0, gdZweiPi);

    // The element constants are reset to density factor 1 and scale 1 before any body is created.
    if (CXElemente* e = a.GibElemente())
    {
        e->dDichteFaktor = 1.0;
        e->BerechneKonstanten();
        e->SetzeSkalierung(1.0);
    }

    // The zoom makes the focus orbit times its factor span the screen height. Counts outside 1 to
    // 9 get zoom 1.
    if (lPlaneten >= 1 && lPlaneten <= 9)
        a.Zoome(H / (r[klFokusBahn[lPlaneten - 1]] * kdFokusFaktor[lPlaneten - 1]));
    else
        a.Zoome(1.0);
    SzenenBau::ErneuereUebersicht(a);

    CXAreaGrv* sonne = SzenenBau::ErzeugeGrv(a, "GRAVITATOR.BS_SONNE");
    if (!sonne)
        return true;
    if (bSonnenMarken && sonne->pMark)
    {
        sonne->pMark->bEMark = 1;
        sonne->pMark->SetzeZMark(1);
    }
    sonne->sName = "Sonne";
    sonne->SetzeOrt(C);
    sonne->SetzeMaterieRegen(0);
    sonne->BerechneRelativitaet(0.0);
    // The sun draws no trail.
    if (sonne->pMark)
    {
        sonne->pMark->lSpurIntervall = 0;
        sonne->pMark->SetzeSpurLaenge(0);
    }
    const double M = sonne->dMasse;
    const CXSpielPhysik* physik = a.GibPhysik();

    for (const Planet& p : kInnen)
        SetzePlanet(a, p, r, winkel, C, M, lPlaneten);

    // winkelGurtel carries on through both loops. After the n belt steps of 2π/n it has grown by
    // exactly 2π, skipped bodies included, so the first comet starts at the first asteroid's
    // angle.
    double winkelGurtel = winkel[4];
    if (lPlaneten < 7)
    {
        // 8 to 16 asteroids are made, all at the mean of the circular speeds at the belt's two
        // edges.
        const int n = GanzTeil(z.Wert(8.0, 8.0));
        const double vIn = physik ? SzenenBau::Endlich(physik->KreisbahnGeschwindigkeit(M, r[4])) : 0.0;
        const double vAus = physik ? SzenenBau::Endlich(physik->KreisbahnGeschwindigkeit(M, r[5])) : 0.0;
        const double schritt = gdZweiPi / n;
        for (int i = 1; i <= n; ++i, winkelGurtel += schritt)
        {
            CXAreaGrv* g = ErzeugeKoerper(a, "ASTEROID.GURTEL");
            if (!g)
                continue;
            g->sName.Format("%s%d", "A", i);
            g->SetzeGeschwindigkeit((vIn + vAus) / 2.0);
            // The heading is tangential, with a jitter of up to ±j, where j is at most π/100.
            const double j = z.Wert(0.0, gdPi / 100.0);
            g->SetzeRichtung(z.Wert(winkelGurtel + gdPiHalbe - j, 2.0 * j));
            const double d = z.Wert(r[4], r[5] - r[4]);
            CXPunkt ort(C);
            ort.BewegePolar(winkelGurtel, d);
            g->SetzeOrt(ort);
            g->SetzeMaterieRegen(0);
            g->BerechneRelativitaet(0.0);
            // The trail length is half the circle at the belt's inner edge.
            g->pMark->SetzeSpurLaengeAusDistanz(gdPi * r[4], 15.0, g->dGeschwindigkeit);
            if (lPlaneten < 5)
                SzenenBau::LoescheBeschriftung(g->pMark);
        }
    }

    for (const Planet& p : kAussen)
        SetzePlanet(a, p, r, winkel, C, M, lPlaneten);

    if (lPlaneten < 7)
    {
        // 7 to 14 comets are made, plus two when bKometen is set. Any comet with a radius over 15
        // is cut to 15, keeping its type and density.
        const int k = GanzTeil(z.Wert(7.0, 7.0)) + (bKometen ? 2 : 0);
        const double schritt = gdZweiPi / k;
        for (int i = 1; i <= k; ++i, winkelGurtel += schritt)
        {
            CXAreaGrv* g = ErzeugeKoerper(a, "ASTEROID.GURTEL");
            if (!g)
                continue;
            g->sName.Format("%s%d", "Komet", i);
            if (g->dRadius > 15.0)
                g->SetzeTypRadiusDichte(g->lTyp, 15.0, g->Dichte());
            const double j = z.Wert(0.0, gdPi / 100.0);
            g->SetzeRichtung(z.Wert(winkelGurtel + gdPiHalbe - j, 2.0 * j));
            // The distance lies between Venus' and Saturn's orbits. With bKometen the speed is
            // 0.25 to 0.75 of the circular speed there, otherwise 0.5 to 1.5.
            const double d = z.Wert(r[1], r[7] - r[1]);
            const double vc = physik ? SzenenBau::Endlich(physik->KreisbahnGeschwindigkeit(M, d)) : 0.0;
            g->SetzeGeschwindigkeit(bKometen ? z.Wert(0.25 * vc, 0.5 * vc) : z.Wert(0.5 * vc, vc));
            CXPunkt ort(C);
            ort.BewegePolar(winkelGurtel, d);
            g->SetzeOrt(ort);
            g->SetzeMaterieRegen(0);
            g->BerechneRelativitaet(0.0);
            // The trail length is one full circle at the start distance.
            g->pMark->SetzeSpurLaengeAusDistanz(gdZweiPi * d, 15.0, g->dGeschwindigkeit);
        }
    }
    return true;
}

namespace
{
// lPlaneten goes to BaueSonnensystem and decides what gets built. lZeit becomes the scene time.
struct SonnenSzene
{
    const char* sName;
    const char* sFolge;
    int lPlaneten;
    int lZeit;
};

// Both series run from 2 to 9 planets and wrap from their eighth scene back to the first. Their
// scene times differ.
const SonnenSzene kSonne[8] = {
    {"1050:BILDSCHIRM_SCHONER_SONNE_1", "1051:BILDSCHIRM_SCHONER_SONNE_1", 2, 480},
    {"1051:BILDSCHIRM_SCHONER_SONNE_2", "1052:BILDSCHIRM_SCHONER_SONNE_3", 3, 960},
    {"1052:BILDSCHIRM_SCHONER_SONNE_3", "1053:BILDSCHIRM_SCHONER_SONNE_4", 4, 1080},
    {"1053:BILDSCHIRM_SCHONER_SONNE_4", "1054:BILDSCHIRM_SCHONER_SONNE_5", 5, 1200},
    {"1054:BILDSCHIRM_SCHONER_SONNE_5", "1055:BILDSCHIRM_SCHONER_SONNE_6", 6, 1320},
    {"1055:BILDSCHIRM_SCHONER_SONNE_6", "1056:BILDSCHIRM_SCHONER_SONNE_7", 7, 1440},
    {"1056:BILDSCHIRM_SCHONER_SONNE_7", "1057:BILDSCHIRM_SCHONER_SONNE_8", 8, 1200},
    {"1057:BILDSCHIRM_SCHONER_SONNE_8", "1050:BILDSCHIRM_SCHONER_SONNE_1", 9, 960},
};

const SonnenSzene kBahnellipse[8] = {
    {"1070:BILDSCHIRM_SCHONER_BAHNELLIPSE_1", "1071:BILDSCHIRM_SCHONER_BAHNELLIPSE_2", 2, 600},
    {"1071:BILDSCHIRM_SCHONER_BAHNELLIPSE_2", "1072:BILDSCHIRM_SCHONER_BAHNELLIPSE_3", 3, 750},
    {"1072:BILDSCHIRM_SCHONER_BAHNELLIPSE_3", "1073:BILDSCHIRM_SCHONER_BAHNELLIPSE_4", 4, 900},
    {"1073:BILDSCHIRM_SCHONER_BAHNELLIPSE_4", "1074:BILDSCHIRM_SCHONER_BAHNELLIPSE_5", 5, 1050},
    {"1074:BILDSCHIRM_SCHONER_BAHNELLIPSE_5", "1075:BILDSCHIRM_SCHONER_BAHNELLIPSE_6", 6, 1200},
    {"1075:BILDSCHIRM_SCHONER_BAHNELLIPSE_6", "1076:BILDSCHIRM_SCHONER_BAHNELLIPSE_7", 7, 1200},
    {"1076:BILDSCHIRM_SCHONER_BAHNELLIPSE_7", "1077:BILDSCHIRM_SCHONER_BAHNELLIPSE_8", 8, 1200},
    {"1077:BILDSCHIRM_SCHONER_BAHNELLIPSE_8", "1070:BILDSCHIRM_SCHONER_BAHNELLIPSE_1", 9, 1200},
};

// The third line by the scene's number in its series.
const char* const kHier[8] = {
    ":Hier: Sonne, Merkur und Venus.",
    ":Hier: Sonne, Merkur, Venus und Erde.",
    ":Hier: Sonne, Merkur, Venus, Erde und Mars.",
    ":Hier: Sonne, Merkur, Venus, Erde, Mars und die Asteroiden.",
    ":Hier: Sonne, Merkur, Venus, Erde, Mars, Asteroiden und Jupiter.",
    ":Hier: Sonne, Merkur, Venus, Erde, Mars, Asteroiden, Jupiter und Saturn.",
    ":Hier: Sonne, Merkur, Venus, Erde, Mars, Asteroiden, Jupiter, Saturn und Uranus.",
    ":Hier: Sonne, Merkur, Venus, Erde, Mars, Asteroiden, Jupiter, Saturn, Uranus und Neptun.",
};
}

// lNr picks the entry in either series and the matching line of kHier; only 0 to 7 are passed.
// Only pArea is checked here, since BaueSonnensystem handles a missing random source itself.
bool CXLevelX::BaueSonnenSzene(const int& lNr, CXYphorinArea* pArea, CXZufall* pZufall, const bool& bBahnellipse)
{
    if (!pArea)
        return true;
    const SonnenSzene& s = bBahnellipse ? kBahnellipse[lNr] : kSonne[lNr];
    SetzeFolgeLevel(s.sFolge);
    SetzeAktuellenLevelName(s.sName);
    SetzeSzenenZeit(s.lZeit);
    SzenenBau::FuegeBedingungHinzu(*pArea, 1);
    const bool an = true, aus = false;
    // Both series build at scale 12 with the HUD off and with sun markings and comets on. The
    // ellipse series turns trails and seasons off and shows the orbit ellipses; the other series
    // does the reverse.
    if (bBahnellipse)
        BaueSonnensystem(s.lPlaneten, pArea, pZufall, 12, aus, aus, aus, aus, an, an, an);
    else
        BaueSonnensystem(s.lPlaneten, pArea, pZufall, 12, aus, an, an, an, aus, an, an);
    if (CXInfo* info = GibInfo())
    {
        SzenenBau::LeereTicker(info);
        info->Melde(":'SONNENSYSTEM':");
        info->Melde(":12 Sekunden sind 1 Jahr!");
        info->Melde(kHier[lNr]);
        if (bBahnellipse)
            info->Melde(":      Aus der 'Spurverfolgung' werden die Bahndaten ermittelt!");
    }
    return true;
}

// The scene entries 1 to 8 of each series map to indices 0 to 7.
bool CXLevelX::BaueSonnenSzene1(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(0, a, z, false); }
bool CXLevelX::BaueSonnenSzene2(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(1, a, z, false); }
bool CXLevelX::BaueSonnenSzene3(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(2, a, z, false); }
bool CXLevelX::BaueSonnenSzene4(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(3, a, z, false); }
bool CXLevelX::BaueSonnenSzene5(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(4, a, z, false); }
bool CXLevelX::BaueSonnenSzene6(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(5, a, z, false); }
bool CXLevelX::BaueSonnenSzene7(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(6, a, z, false); }
bool CXLevelX::BaueSonnenSzene8(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(7, a, z, false); }
bool CXLevelX::BaueBahnellipseSzene1(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(0, a, z, true); }
bool CXLevelX::BaueBahnellipseSzene2(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(1, a, z, true); }
bool CXLevelX::BaueBahnellipseSzene3(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(2, a, z, true); }
bool CXLevelX::BaueBahnellipseSzene4(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(3, a, z, true); }
bool CXLevelX::BaueBahnellipseSzene5(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(4, a, z, true); }
bool CXLevelX::BaueBahnellipseSzene6(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(5, a, z, true); }
bool CXLevelX::BaueBahnellipseSzene7(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(6, a, z, true); }
bool CXLevelX::BaueBahnellipseSzene8(CXYphorinArea* a, CXZufall* z) { return BaueSonnenSzene(7, a, z, true); }
