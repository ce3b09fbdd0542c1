// The system series: a gravitational centre (one gravitator, a circling
// pair, or a pair with a third that leaves it) with planets on circular
// orbits and a swarm of small asteroids sweeping past. Five series show the
// same bodies with different displays, chosen by the series mode.
#include "scenes/CXLevelX.h"

#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXGravFeld.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXNaheObjekte.h"
#include "scenes/SzenenBau.h"
#include "world/field/CXYphorinArea.h"
#include "world/commands/CXaKmmnds.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cstddef>

namespace
{
// The modes with a series; Oeffne rejects any other.
bool IstSerienModus(const int& m) { return m == 2 || m == 3 || m == 4 || m == 8 || m == 9; }

const char* SerienName(const int& lModus)
{
    switch (lModus)
    {
    case 2: return "SYSTEM";
    case 3: return "GRAVFELD";
    case 4: return "WOHER";
    case 8: return "ABSOLUTRELATIV";
    // Among series modes only 9 reaches the default.
    default: return "GRAVVORAUS";
    }
}

// What a scene of the series needs after its opening.
struct System
{
    CXYphorinArea* pArea = nullptr;
    int lModus = 2;
    // Trail-point interval every placed body gets.
    int t = 8;
    // Field width and height, 8 screens each, scaling swarm offsets and planet radii.
    double Fx = 0.0, Fy = 0.0;
    // Left default by Oeffne; each scene copies pkFeldMitte into it afterwards.
    CXPunkt C;
};

// Opening of all three scenes; false for a mode that is no series.
bool Oeffne(CXLevelX& lx, CXYphorinArea& a, const int& lModus, const int& lSzene, System& s)
{
    // The reset happens before the mode test, so a rejected mode still leaves the area reset.
    a.SetzeAnsichtZurueck();
    if (a.pObjekte)
        a.pObjekte->SetzeLevelZurueck();
    if (!IstSerienModus(lModus))
        return false;
    // Mode 3 scene 2 yields 1031:..._GRAVFELD_2 with follow-up 1032:..._3; scene 3 is followed by
    // scene 1.
    const int basis = 1000 + 10 * lModus;
    const char* serie = SerienName(lModus);
    CXString name, folge;
    name.Format("%d:BILDSCHIRM_SCHONER_%s_%d", basis + lSzene - 1, serie, lSzene);
    const int naechste = lSzene % 3 + 1;
    folge.Format("%d:BILDSCHIRM_SCHONER_%s_%d", basis + naechste - 1, serie, naechste);
    lx.SetzeFolgeLevel(folge);
    lx.SetzeAktuellenLevelName(name);
    lx.SetzeSzenenZeit(1200);
    // Condition 12 in all three scenes, 11 only in scene 1, 15 with value 3 in scene 3 and 2
    // otherwise.
    SzenenBau::FuegeBedingungHinzu(a, 12);
    if (lSzene == 1)
        SzenenBau::FuegeBedingungHinzu(a, 11);
    SzenenBau::FuegeBedingungHinzu(a, 15, lSzene == 3 ? 3 : 2);
    CXLevelX::SetzeWeltPause(&a, false);

    const CXPunkt bild = lx.GibBildschirm();
    const double W = bild.dX, H = bild.dY;
    // Eight screens each way, zoom 1/8 so the whole field fits the screen.
    a.SetzeGroesse(CXPunkt(8.0 * W, 8.0 * H));
    a.ZentriereAnsicht(CXPunkt(4.0 * W, 4.0 * H), 0);
    a.Zoome(W / (8.0 * W));
    a.PasseAnsichtAn();
    BereiteDemoAreaVor(&a, 5);

    CXMarks* m = a.pObjekte ? a.pObjekte->GibMarks() : nullptr;
    s.pArea = &a;
    s.lModus = lModus;
    // Without marks the interval falls back to 8; modes 4, 8 and 9 override it with 1 below.
    s.t = m ? m->lSpurIntervall : 8;
    s.Fx = 8.0 * W;
    s.Fy = 8.0 * H;
    if (lModus == 3)
    {
        a.SetzeGravFeldAnzeige(1);
        // A grid cell every 50 screen pixels, recomputed every frame.
        auto* feld = a.pObjekte ? dynamic_cast<CXGravFeld*>(a.pObjekte->ErzeugeGravFeld()) : nullptr;
        if (feld)
        {
            // One column per 50 pixels plus one: W 1600 gives 33 columns, H 900 gives 19 rows.
            feld->lAnzahlX = 1 + GanzTeil(W / 50.0);
            feld->lAnzahlY = 1 + GanzTeil(H / 50.0);
            feld->lIntervall = 1;
        }
    }
    // Modes 4, 8 and 9 turn marks and trails on; 8 and 9 add mass transfer, two trail kinds and
    // five orbit points; 9 adds Z-mark transfer and a fourth trail kind.
    if (lModus >= 4)
    {
        a.SetzeMarkenAktiv(1);
        if (m)
        {
            m->bAnzeige1 = 1;
            m->bSpur = 1;
            m->bSpurArt1 = 1;
            if (lModus >= 8)
            {
                a.bMassenTransfer = 1;
                m->bSpurArt2 = 1;
                m->bSpurArt3 = 1;
                m->lBahnPunkte = 5;
            }
            if (lModus == 9)
            {
                a.bZMarkTransfer = 1;
                m->bSpurArt4 = 1;
            }
        }
        s.t = 1;
    }
    if (lModus == 9 && a.pObjekte)
    {
        if (CXGrvFlugbahn* f = dynamic_cast<CXGrvFlugbahn*>(a.pObjekte->ErzeugeGrvFlugbahn()))
            f->bAnzeige = 1;
    }
    if (a.pObjekte)
        a.pObjekte->SetzeNurZustandRegen(0);
    return true;
}

// The last steps of every placed body: relativistic values, the trail
// interval and, in mode 9, a trajectory preview.
void Vollende(const System& s, CXAreaGrv& g, const int& lKategorie)
{
    // Outside mode 9 only relativity and the trail interval are set.
    g.BerechneRelativitaet(0.0);
    if (g.pMark)
        g.pMark->lSpurIntervall = s.t;
    if (s.lModus != 9)
        return;
    // lKategorie is 0 for asteroids and for planets in scenes 2 and 3, 1 for scene 1's planets and
    // 2 for its gravitator.
    if (g.pNaheObjekte)
        g.pNaheObjekte->Erfasse(lKategorie, 1, 0.0, 0.0, 0, 0);
    // If pFlugbahn is not a CXGrvFlugbahn the cast gives null and no trajectory is switched on.
    if (s.pArea->pObjekte)
        if (CXGrvFlugbahn* f = dynamic_cast<CXGrvFlugbahn*>(s.pArea->pObjekte->pFlugbahn))
            f->SchalteFlugbahn(static_cast<std::int32_t>(g.Id()), g.lArt, 1, 0, 0);
}

// Per-scene swarm values; each pair is the start and width of one draw, and dTest scales the
// placement test radius.
struct Schwarm
{
    double dNA, dNP, dVLo[2], dVHi[2], dX[2], dY[2], dH[2], dS[2], dA[2], dB[2], dTest;
};

const Schwarm kSchwarm[3] = {
    {13,
     5,
     {0.04, 0.06},
     {0.08, 0.12},
     {0.65, 0.25},
     {0.65, 0.25},
     {-3 * gdPi / 8, 3 * gdPi / 8},
     {0, gdPi / 8},
     {0.25, 0.25},
     {0.25, 0.25},
     1.25},
    {13,
     5,
     {0.075, 0.075},
     {0.175, 0.175},
     {0.75, 0.15},
     {0.75, 0.15},
     {-3 * gdPi / 8, 3 * gdPi / 8},
     {0, gdPi / 8},
     {0.25, 0.25},
     {0.25, 0.25},
     1.75},
    {12,
     5,
     {0.05, 0.05},
     {0.1, 0.1},
     {0.7, 0.25},
     {0.7, 0.25},
     {-gdPi / 2, gdPi / 2},
     {0, gdPi / 8},
     {0.1, 0.4},
     {0.1, 0.4},
     1.75},
};

// The swarm's values and its asteroids; sets the planet count and, for
// scenes 1 and 2, the first ring angle.
void BaueSchwarm(const System& s, CXZufall& z, const int& lSzene, int& nA, int& nP, double& phi, double& Y)
{
    // lSzene indexes kSchwarm directly, so it must be 1 to 3.
    const Schwarm& w = kSchwarm[lSzene - 1];
    CXYphorinArea& a = *s.pArea;
    const double vMax = a.GibMaxGeschwindigkeit();
    // Scenes 1 and 2 get 13 to 30 asteroids, scene 3 12 to 30; nP spans 5 to 12.
    nA = GanzTeil(z.Wert(w.dNA, lSzene == 3 ? 18.0 : 17.0));
    nP = GanzTeil(z.Wert(w.dNP, 7.0));
    const double vLo = z.Wert(w.dVLo[0] * vMax, w.dVLo[1] * vMax);
    const double vHi = z.Wert(w.dVHi[0] * vMax, w.dVHi[1] * vMax);
    // X spans 0.65 to 0.9 Fx in scene 1; Y is returned because scene 3 offsets its system centre
    // by it.
    const double X = z.Wert(w.dX[0] * s.Fx, w.dX[1] * s.Fx);
    Y = z.Wert(w.dY[0] * s.Fy, w.dY[1] * s.Fy);
    // The heading centre spans -3π/8 to 0 in scenes 1 and 2 and -π/2 to 0 in scene 3; the spread
    // reaches π/8.
    const double h = z.Wert(w.dH[0], w.dH[1]);
    const double sp = z.Wert(w.dS[0], w.dS[1]);
    // Scene 3 keeps phi as passed; it places its bodies by its own angles.
    if (lSzene != 3)
        phi = z.Wert(0.0, gdZweiPi);

    for (int i = 0; i < nA; ++i)
    {
        CXAreaGrv* g = SzenenBau::ErzeugeGrv(a, "ASTEROID.MINMAL");
        if (!g)
            continue;
        g->sName.Format("%s%d", "ASTEROID_", i + 1);
        g->SetzeGeschwindigkeit(z.Wert(vLo, vHi - vLo));
        // The heading is drawn once per asteroid, before the placement attempts.
        g->dRichtung = z.Wert(h - sp, 2.0 * sp);
        bool platziert = false;
        for (int versuch = 0; versuch < 100 && !platziert; ++versuch)
        {
            // Offsets are subtracted from C, so every asteroid starts at smaller x and y than the
            // centre; in scene 1 da spans 0.25X to 0.5X.
            const double da = z.Wert(w.dA[0] * X, w.dA[1] * X);
            const double db = z.Wert(w.dB[0] * Y, w.dB[1] * Y);
            CXPunkt p(s.C.dX - da, s.C.dY - db);
            g->SetzeOrt(p);
            SzenenBau::FuehreKoppelungMit(a, *g);
            platziert = !a.pObjekte->IstPlatzBelegt(p, w.dTest * g->dRadius, g);
        }
        if (!platziert)
        {
            g->ZerstoereMitMarken(true);
            continue;
        }
        Vollende(s, *g, 0);
    }
}

// The second line is a format taking the planet count.
void MeldeSystem(CXInfo* pInfo, const int& lModus, const char* sZeile2, const int& nP, const int& nA)
{
    if (!pInfo)
        return;
    SzenenBau::LeereTicker(pInfo);
    SzenenBau::Melde(pInfo, ":'%s':", SerienName(lModus));
    SzenenBau::Melde(pInfo, sZeile2, nP);
    SzenenBau::Melde(pInfo, ":und von einem Schwarm aus %d Asteroiden tangiert.", nA);
}

// Modes 8 and 9 hand the body the centre mark at the given world tick.
void ZentrumMarke(CXYphorinArea& a, const int& lModus, const std::int32_t& lFaellig, const CXAreaGrv& k)
{
    // Needs a command list as well as mode 8 or 9.
    if ((lModus == 8 || lModus == 9) && a.pObjekte && a.pObjekte->pKommandos)
        a.pObjekte->pKommandos->FuegeZentrumAktivHinzu(lFaellig, static_cast<std::int32_t>(k.Id()));
}

// Names the gravitators and stops them at the centre (bErsterRechnet: the
// first one's relativity is computed right away). A dead one is removed and
// its slot cleared; false then. When all live they take the mean mass m and
// the trail interval, and in mode 9 they are finished at once.
template <std::size_t N>
bool RichteGravitatorenEin(CXYphorinArea& a, const System& s, CXAreaGrv* (&g)[N], const double& m, const int& lModus,
                           const bool& bErsterRechnet)
{
    // Each live gravitator is parked at C with zero speed and heading; a dead one is removed and
    // nulled, and the loop goes on parking the others.
    bool entfernt = false;
    for (std::size_t i = 0; i < N; ++i)
    {
        if (!g[i]->IstLebendig())
        {
            a.pObjekte->EntferneGrv(g[i]->Id());
            g[i] = nullptr;
            entfernt = true;
            continue;
        }
        g[i]->sName.Format("%s%d", "GRAVITATOR", static_cast<int>(i) + 1);
        g[i]->SetzeGeschwindigkeit(0.0);
        g[i]->SetzeRichtung(0.0);
        g[i]->SetzeOrt(s.C);
        if (bErsterRechnet && i == 0)
            g[i]->BerechneRelativitaet(0.0);
    }
    // On false the mean mass is not applied and callers skip the orbits, yet the live gravitators
    // stay in the store at C.
    if (entfernt)
        return false;
    for (CXAreaGrv* p : g)
    {
        // Masses 4000 and 6000 both become 5000, so the gravitators are equal.
        p->SetzeMasse(m);
        p->BerechneRelativitaet(0.0);
        if (p->pMark)
            p->pMark->lSpurIntervall = s.t;
    }
    // Mode 9 runs Vollende as well, adding neighbour capture and the trajectory.
    if (lModus == 9)
        for (CXAreaGrv* p : g)
            Vollende(s, *p, 0);
    return true;
}
}

// Scene 1: one maximal gravitator at the centre with planets on circular orbits.
bool CXLevelX::BaueSystemSzene1(CXYphorinArea* pArea, CXZufall* pZufall, const int& lModus)
{
    if (!pArea || !pZufall)
        return false;
    System s;
    if (!Oeffne(*this, *pArea, lModus, 1, s))
        return false;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    s.C = a.pkFeldMitte;
    int nA = 0, nP = 0;
    double phi = 0.0, Y = 0.0;
    BaueSchwarm(s, z, 1, nA, nP, phi, Y);

    CXAreaGrv* g = new CXAreaGrv(pArea, "GRAVITATOR.MAXMAL", 0.0, 0.0);
    // If the store does not return this same object for its id, it is deleted here and the scene
    // ends without a report.
    if (!a.pObjekte || a.pObjekte->FindeGrvNachId(g->Id()) != g)
    {
        delete g;
        return true;
    }
    // A dead gravitator is removed and no planets are built, but the report still runs.
    if (!g->IstLebendig())
        a.pObjekte->EntferneGrv(g->Id());
    else
    {
        g->sName = "GRAVITATOR";
        g->SetzeGeschwindigkeit(0.0);
        g->SetzeRichtung(0.0);
        g->SetzeOrt(s.C);
        Vollende(s, *g, 2);
        // f holds when the draw is at most 0.7; delta sets a heading a quarter turn from the
        // planet's angle, its sign the direction of revolution.
        const bool f = z.Wert(0.0, 1.0) <= 0.7;
        const double delta = f ? gdPiHalbe : -gdPiHalbe;
        const double M = g->dMasse;
        const double schritt = nP > 1 ? gdZweiPi / nP : 0.0;
        for (int j = nP; j >= 1; --j, phi += schritt)
        {
            CXAreaGrv* p = SzenenBau::ErzeugeGrv(a, "PLANET.ZUFALL");
            if (!p)
                continue;
            p->sName.Format("%s%d", "PLANET_", j);
            // R spans 0.18 to 0.47 Fy; the orbital speed comes from Kreisbahn with the
            // gravitator's mass M.
            const double R = z.Wert(0.18 * s.Fy, 0.29 * s.Fy);
            SzenenBau::SetzeKoerper(*p, s.C, phi, R, phi + delta, SzenenBau::Kreisbahn(a, M, R));
            Vollende(s, *p, 1);
            // j counts down, so PLANET_1 is placed last and takes the centre mark at tick 600.
            if (j == 1)
                ZentrumMarke(a, lModus, 600, *p);
        }
    }
    MeldeSystem(GibInfo(), lModus, ":1 Gravitator wird von %d Planeten umkreist,", nP, nA);
    return true;
}

bool CXLevelX::BaueSystemSzene2(CXYphorinArea* pArea, CXZufall* pZufall, const int& lModus)
{
    if (!pArea || !pZufall)
        return false;
    System s;
    if (!Oeffne(*this, *pArea, lModus, 2, s))
        return false;
    SetzeWeltPause(pArea, false);
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    s.C = a.pkFeldMitte;
    int nA = 0, nP = 0;
    double phi = 0.0, Y = 0.0;
    BaueSchwarm(s, z, 2, nA, nP, phi, Y);

    // Any gravitator not taken in by the store is deleted; the others are then removed and the
    // scene ends without a report.
    CXAreaGrv* g[2] = {new CXAreaGrv(pArea, "GRAVITATOR.NORMAL", 0.0, 0.0),
                       new CXAreaGrv(pArea, "GRAVITATOR.NORMAL", 0.0, 0.0)};
    bool fehlt = false;
    for (CXAreaGrv*& p : g)
        if (!a.pObjekte || a.pObjekte->FindeGrvNachId(p->Id()) != p)
        {
            delete p;
            p = nullptr;
            fehlt = true;
        }
    if (fehlt)
    {
        for (CXAreaGrv* p : g)
            if (p)
                a.pObjekte->EntferneGrv(p->Id());
        return true;
    }
    const double m = (g[0]->dMasse + g[1]->dMasse) / 2.0;
    if (RichteGravitatorenEin(a, s, g, m, lModus, true))
    {
        ZentrumMarke(a, lModus, 400, *g[0]);
        const bool f = z.Wert(0.0, 1.0) <= 0.7;
        // D spans 2.3q to 5.0q, capped at 6750: radii 40 and 60 give q 300 and D 690 to 1500.
        const double q = 3.0 * (g[0]->dRadius + g[1]->dRadius);
        const double D = std::min(z.Wert(2.3 * q, 2.7 * q), 6750.0);
        const double v = SzenenBau::Kreisbahn(a, m, D);
        const double delta = f ? gdPiHalbe : -gdPiHalbe;
        // Each gravitator sits D/4 from C on opposite sides with the same delta and speed, so the
        // pair circles C.
        SzenenBau::SetzeKoerper(*g[0], s.C, phi, D / 4.0, phi + delta, v);
        g[0]->BerechneRelativitaet(0.0);
        SzenenBau::SetzeKoerper(*g[1], s.C, phi + gdPi, D / 4.0, phi + gdPi + delta, v);
        g[1]->BerechneRelativitaet(0.0);

        const double M = g[0]->dMasse + g[1]->dMasse;
        // The first orbit is 0.7D; each next is 1.15R plus 2.5 planet radii: R 700 and radius 40
        // give 905.
        double R = 0.7 * D;
        double beta = z.Wert(0.0, gdZweiPi);
        const double schritt = nP > 1 ? gdZweiPi / nP : 0.0;
        for (int j = nP; j >= 1; --j, beta += schritt)
        {
            CXAreaGrv* p = SzenenBau::ErzeugeGrv(a, "PLANET.ZUFALL");
            if (!p)
            {
                // A missing planet adds no radius of its own to the next
                // orbit.
                R = 1.15 * R;
                continue;
            }
            // The cap keeps the radius term of each step at 225 or less.
            if (p->dRadius > 90.0)
                p->SetzeRadius(90.0);
            p->sName.Format("%s%d", "PLANET_", j);
            SzenenBau::SetzeKoerper(*p, s.C, beta, R, beta + delta, SzenenBau::Kreisbahn(a, M, R));
            Vollende(s, *p, 0);
            R = 1.15 * R + 2.5 * p->dRadius;
        }
    }
    MeldeSystem(GibInfo(), lModus, ":Ein Doppelsystem aus 2 Gravitatoren wird von %d Planeten umkreist,", nP, nA);
    return true;
}

bool CXLevelX::BaueSystemSzene3(CXYphorinArea* pArea, CXZufall* pZufall, const int& lModus)
{
    if (!pArea || !pZufall)
        return false;
    System s;
    if (!Oeffne(*this, *pArea, lModus, 3, s))
        return false;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    s.C = a.pkFeldMitte;
    int nA = 0, nP = 0;
    double phi = 0.0, Y = 0.0;
    BaueSchwarm(s, z, 3, nA, nP, phi, Y);

    // Three minimal gravitators; any not taken in by the store is deleted, as in scene 2.
    CXAreaGrv* g[3] = {};
    for (CXAreaGrv*& p : g)
    {
        p = new CXAreaGrv(pArea, "GRAVITATOR.MINMAL", 0.0, 0.0);
        if (!a.pObjekte || a.pObjekte->FindeGrvNachId(p->Id()) != p)
        {
            delete p;
            p = nullptr;
        }
    }
    if (!g[0] || !g[1] || !g[2])
    {
        for (CXAreaGrv* p : g)
            if (p)
                a.pObjekte->EntferneGrv(p->Id());
        return true;
    }
    const double m = (g[0]->dMasse + g[1]->dMasse + g[2]->dMasse) / 3.0;
    if (RichteGravitatorenEin(a, s, g, m, lModus, false))
    {
        ZentrumMarke(a, lModus, 300, *g[0]);
        const bool f = z.Wert(0.0, 1.0) <= 0.7;
        // q uses only the first two radii; D spans 4.6q to 10q, capped at 9000.
        const double q = 3.5 * (g[0]->dRadius + g[1]->dRadius);
        const double D = std::min(z.Wert(4.6 * q, 5.4 * q), 9000.0);
        const double v = SzenenBau::Kreisbahn(a, m, D);
        // versatz is delta minus π in both cases, so the planets circle the other way round from
        // the pair.
        const double delta = f ? gdPiDreiHalbe : gdPiHalbe;
        const double alpha = z.Wert(0.0, gdZweiPi);
        // P is offset 0.333Y along alpha - delta, then 0.25Y along alpha; pair and planets circle
        // P, not C.
        CXPunkt P(s.C);
        P.BewegePolar(alpha - delta, 0.333 * Y);
        P.BewegePolar(alpha, 0.25 * Y);
        SzenenBau::SetzeKoerper(*g[0], P, alpha, D / 4.0, alpha + delta, v);
        g[0]->BerechneRelativitaet(0.0);
        SzenenBau::SetzeKoerper(*g[1], P, alpha + gdPi, D / 4.0, alpha + gdPi + delta, v);
        g[1]->BerechneRelativitaet(0.0);
        // The third starts at P itself with three times the pair's speed, heading alpha + delta.
        SzenenBau::SetzeKoerper(*g[2], P, alpha, 0.0, alpha + delta, 3.0 * v);
        g[2]->BerechneRelativitaet(0.0);

        // M includes the third gravitator as well.
        const double M = g[0]->dMasse + g[1]->dMasse + g[2]->dMasse;
        // Orbits start at D/2 and grow by 1.05R plus the planet radius; a missing planet still
        // multiplies R by 1.05.
        double R = D / 2.0;
        double beta = z.Wert(0.0, gdZweiPi);
        const double versatz = f ? gdPiHalbe : -gdPiHalbe;
        const double schritt = nP > 1 ? gdZweiPi / nP : 0.0;
        for (int j = nP; j >= 1; --j, beta += schritt)
        {
            CXAreaGrv* p = SzenenBau::ErzeugeGrv(a, "PLANET.ZUFALL");
            if (!p)
            {
                R = 1.05 * R;
                continue;
            }
            p->sName.Format("%s%d", "PLANET_", j);
            SzenenBau::SetzeKoerper(*p, P, beta, R, beta + versatz, SzenenBau::Kreisbahn(a, M, R));
            Vollende(s, *p, 0);
            R = 1.05 * R + p->dRadius;
        }
    }
    MeldeSystem(GibInfo(), lModus, ":Ein Gravitationszentrum aus 3 Gravitatoren wird von %d Planeten umkreist,", nP,
                nA);
    return true;
}
