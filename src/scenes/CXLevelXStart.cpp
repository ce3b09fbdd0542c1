// The start series 1000 to 1006: rings of asteroids, planets or gravitators
// and rings of craft of random types around the centre of a field a little
// larger than the screen. All seven follow one template; the start scene
// 1002 is the one the screen saver shows.
#include "scenes/CXLevelX.h"

#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaGrv.h"
#include "scenes/SzenenBau.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <utility>
#include <vector>

using SzenenBau::Extreme;

namespace
{
// Per-scene settings that Oeffne applies; each scene passes one as a braced initializer, so the
// values there follow the member order below.
struct Oeffnung
{
    // Level name and follow-up level used when bSolo is false; sNameSolo and sFolgeSolo take their
    // place when it is true.
    const char* sName;
    const char* sFolge;
    const char* sNameSolo;
    const char* sFolgeSolo;
    // Scene time handed to SetzeSzenenZeit; the scenes here pass 3000 or 1500.
    int lZeit;
    // Pairs of condition kind and value, each passed to FuegeBedingungHinzu in list order.
    std::vector<std::pair<int, int>> vBedingungen;
    // Field scale: the field is dK screens wide and high, and the zoom 1/dK fits it to the screen,
    // e.g. dK 1.5 on a 1600 x 900 screen gives a 2400 x 1350 field at zoom 0.667.
    double dK;
    // Peace on, hit switch off, player's party 0.
    bool bFrieden;
    // Copied to the area before SetzeRandBedingungText; Planetentreffen and Gravitatorenrennen,
    // which pass 5, also set lRandWert2 after Oeffne returns.
    int lRandModus;
    // Craft restitution drawn from the pool right after the border mode.
    bool bMobilStossZufall;
    // Restitution of asteroids, planets, gravitators; below 0 kept.
    double dStossA, dStossP, dStossG;
    // Compression factor; below 0 kept.
    double dVerdicht;
};

// The heading band of a placement: every heading lies in
// [dMitte - dHalb, dMitte + dHalb].
struct Band
{
    // Centre of the band in radians; ZieheBand draws it from 0 to 2π.
    double dMitte = 0.0;
    // Half width; ZieheBand also draws it from 0 to 2π, so a band can span more than a full turn.
    double dHalb = 0.0;
};

// Names, time, conditions, view and switches of a start-series scene.
void Oeffne(CXLevelX& lx, CXYphorinArea& a, CXZufall& z, const bool& bSolo, const Oeffnung& o)
{
    // View and level state are reset before anything is set; pObjekte may be null here, so each
    // use of it in this function is guarded.
    a.SetzeAnsichtZurueck();
    if (a.pObjekte)
        a.pObjekte->SetzeLevelZurueck();
    lx.SetzeAktuellenLevelName(bSolo ? o.sNameSolo : o.sName);
    lx.SetzeFolgeLevel(bSolo ? o.sFolgeSolo : o.sFolge);
    lx.SetzeSzenenZeit(o.lZeit);
    for (const auto& [art, wert] : o.vBedingungen)
        SzenenBau::FuegeBedingungHinzu(a, art, wert);
    CXLevelX::SetzeWeltPause(&a, false);

    // W and H are the screen size; field size, view centre and zoom all follow from them and dK.
    const CXPunkt bild = lx.GibBildschirm();
    const double W = bild.dX, H = bild.dY;
    a.SetzeGroesse(CXPunkt(o.dK * W, o.dK * H));
    a.ZentriereAnsicht(CXPunkt(o.dK * W / 2.0, o.dK * H / 2.0), 0);
    a.Zoome(W / (o.dK * W));
    // The scenes read the visible height through SichtHoehe only after this fit, and size their
    // counts from it.
    a.PasseAnsichtAn();
    SzenenBau::ErneuereUebersicht(a);

    SzenenBau::SetzeDemoSchalter(a);
    // When bFrieden is false, these three keep whatever SetzeDemoSchalter or earlier state left.
    if (o.bFrieden)
    {
        a.bFrieden = 1;
        a.bTrefferAus = 0;
        a.lNeutrale = 0;
    }
    // Marks, statistics, timing, mark displays, orbit tracing and the gravity field display are
    // all switched off for the start series.
    a.SetzeMarkenAktiv(0);
    a.SetzeStatistikAktiv(0);
    a.bZeitMessung = 0;
    if (a.pObjekte)
        SzenenBau::LoescheMarkenAnzeigen(a.pObjekte->GibMarks());
    a.bBahnBeobachtungPlaneten = a.bBahnBeobachtungAsteroiden = 0;
    a.SetzeGravFeldAnzeige(0);

    a.lRandModus = o.lRandModus;
    a.SetzeRandBedingungText();
    // The draw spans 0.5 to 1.0 and uses z before any of the scene's own draws, so it shifts every
    // later value the scene takes from z.
    if (o.bMobilStossZufall)
        a.dStossMobil = z.Wert(0.5, 0.5);
    // Only dStossA is tested: a negative one keeps all three restitutions, a non-negative one sets
    // all three, whatever dStossP and dStossG hold.
    if (o.dStossA >= 0.0)
    {
        a.dStossAsteroid = o.dStossA;
        a.dStossPlanet = o.dStossP;
        a.dStossGravitator = o.dStossG;
    }
    if (o.dVerdicht >= 0.0)
        a.dVerdichtFaktor = o.dVerdicht;
    // Set to 1 for the start series; the system series sets it to 0.
    if (a.pObjekte)
        a.pObjekte->SetzeNurZustandRegen(1);
}

// One placement of a body or craft on the ring at angle dPhi, at most 100
// attempts; with a band the heading is drawn in every attempt. True when a
// free place was found.
bool Platziere(CXYphorinArea& a, CXZufall& z, CXMobile& k, const CXPunkt& C, const double& dPhi, const double& dIn,
               const double& dAus, const Band* pBand, const double& dTestRadius)
{
    // On failure after 100 attempts k is left at its last tried place; the caller then destroys
    // it.
    for (int versuch = 0; versuch < 100; ++versuch)
    {
        // The heading is redrawn each attempt, e.g. dMitte 1.0 and dHalb 0.5 give headings from
        // 0.5 to 1.5.
        if (pBand)
            k.dRichtung = z.Wert(pBand->dMitte - pBand->dHalb, 2.0 * pBand->dHalb);
        // Only the distance from C varies between attempts, from dIn to dAus; the angle stays
        // dPhi, so all attempts lie on one ray from C.
        const double d = z.Wert(dIn, dAus - dIn);
        CXPunkt p;
        p.SetzePunkt(C);
        p.BewegePolar(dPhi, d);
        k.SetzeOrt(p);
        SzenenBau::FuehreKoppelungMit(a, k);
        // The caller picks dTestRadius: 1.5 times the display extent for bodies, 4 times for
        // craft.
        if (!a.pObjekte->IstPlatzBelegt(p, dTestRadius, &k))
            return true;
    }
    return false;
}

// How a ring of bodies is built.
struct KoerperRing
{
    // Bodies to create; dSchritt is added to the angle after each one, also when a body is
    // skipped.
    int lAnzahl = 0;
    double dSchritt = 0.0;
    // r = Wert(0, 1): sNamen[0] for r < dGrenze[0], sNamen[1] for
    // r < dGrenze[1], else sNamen[2].
    const char* sNamen[3] = {"", "", ""};
    double dGrenze[2] = {0.0, 0.0};
    // Speed = factor x Wert(v_lo, v_hi - v_lo); 0 sets speed 0 without a draw.
    double dTempoFaktor = 1.0;
    // With a band the heading is drawn in every attempt; without one it is
    // drawn after the placement within dStreuung of the outward direction.
    const Band* pBand = nullptr;
    double dStreuung = 0.0;
    // The extremes take the radius instead of the drawn extent.
    bool bRadius = false;
};

// dPhi is a reference and ends one step past the last body, since the for-increment also runs on
// continue; BaueMobileNachRing later replaces it with a fresh draw.
void BaueKoerperRing(CXYphorinArea& a, CXZufall& z, const KoerperRing& r, const CXPunkt& C, double& dPhi,
                     const double& vLo, const double& vHi, const double& dIn, const double& dAus, Extreme& ex)
{
    for (int i = 0; i < r.lAnzahl; ++i, dPhi += r.dSchritt)
    {
        // With dGrenze 0.75 and 0.95, a draw of 0.8 picks sNamen[1] and 0.97 picks sNamen[2].
        const double w = z.Wert(0.0, 1.0);
        const char* name = w < r.dGrenze[0] ? r.sNamen[0] : w < r.dGrenze[1] ? r.sNamen[1] : r.sNamen[2];
        // A body the store did not create is skipped; its number i + 1 then stays unused, so names
        // can have gaps.
        CXAreaGrv* g = SzenenBau::ErzeugeGrv(a, name);
        if (!g)
            continue;
        g->sName.Format("%s%d", "BS_", i + 1);
        // A zero factor sets speed 0 without drawing, so the ring uses one draw fewer per body;
        // factor 0.7 with vLo 3 and vHi 6 gives speeds from 2.1 to 4.2.
        g->SetzeGeschwindigkeit(r.dTempoFaktor == 0.0 ? 0.0 : r.dTempoFaktor * z.Wert(vLo, vHi - vLo));
        if (!Platziere(a, z, *g, C, dPhi, dIn, dAus, r.pBand, 1.5 * g->dAnzeigeAusdehnung))
        {
            g->ZerstoereMitMarken(true);
            continue;
        }
        // Without a band the heading is drawn after placement, from b - dStreuung to b +
        // dStreuung, where b is the direction from C to the body's pkOrg.
        if (!r.pBand)
        {
            CXPunkt c(C);
            const double b = c.RichtungZu(g->pkOrg);
            g->dRichtung = z.Wert(b - r.dStreuung, 2.0 * r.dStreuung);
        }
        // Relativity is computed only once speed, place and heading are final.
        g->BerechneRelativitaet(0.0);
        // Extreme collects size, mass and speed for MeldeBereiche; bRadius makes size the dRadius.
        ex.Nimm(r.bRadius ? g->dRadius : g->dAnzeigeAusdehnung, g->dMasse, g->dGeschwindigkeit);
    }
}

// How a ring of craft is built.
struct MobilRing
{
    int lAnzahl = 0;
    double dSchritt = 0.0;
    // Scales the drawn speed; unlike KoerperRing a zero factor still draws.
    double dTempoFaktor = 1.0;
    // The display name is the craft's own with its id ("%s('%d')") instead
    // of "BS_" and its number.
    bool bSchauName = false;
};

// The band only governs headings during the placement attempts; each craft gets its type from
// ZufallsMobilTyp and a party from GanzZahl(0, 4).
void BaueMobilRing(CXYphorinArea& a, CXZufall& z, const MobilRing& r, const CXPunkt& C, double& dPhi, const double& vLo,
                   const double& vHi, const Band& band, const double& dIn, const double& dAus, Extreme& ex)
{
    for (int j = 0; j < r.lAnzahl; ++j, dPhi += r.dSchritt)
    {
        // Type and party are drawn before the speed for every craft, so the craft count shapes the
        // rest of the draw sequence.
        const CXString typ = CXLevelX::ZufallsMobilTyp(z);
        const int partei = z.GanzZahl(0, 4);
        CXAreaMbl* m = SzenenBau::ErzeugeMbl(a, partei, typ);
        if (!m)
            continue;
        if (r.bSchauName)
        {
            // A coupled craft shows the id of its coupling master.
            const CXMobile* herr = m->bGekoppelt && m->pKoppelHerr ? m->pKoppelHerr : m;
            // The name is copied before Format rewrites sName, so the format does not read from
            // the string it writes.
            const CXString eigener = m->sName;
            m->sName.Format("%s('%d')", eigener.GetBuffer(), static_cast<int>(herr->Id()));
        }
        else
            m->sName.Format("%s%d", "BS_", j + 1);
        m->SetzeGeschwindigkeit(r.dTempoFaktor * z.Wert(vLo, vHi - vLo));
        if (!Platziere(a, z, *m, C, dPhi, dIn, dAus, &band, 4.0 * m->dAnzeigeAusdehnung))
        {
            // Craft are removed with SetzeZerstoert, bodies with ZerstoereMitMarken.
            m->SetzeZerstoert(true);
            continue;
        }
        m->BerechneRelativitaet(0.0);
        // The band heading served only the placement; the final heading is a fresh draw over the
        // whole circle, and relativity is recomputed with it.
        const double w = z.Wert(0.0, gdZweiPi);
        m->dRichtung = w;
        // With the heading hold on, the orientation follows as well.
        m->SetzeSollAusrichtung(w);
        m->BerechneRelativitaet(0.0);
        ex.Nimm(m->dAnzeigeAusdehnung, m->dMasse, m->dGeschwindigkeit);
    }
}

// The heading band: a_mid and a_half, two draws.
Band ZieheBand(CXZufall& z)
{
    // Centre first, then half width, both from 0 to 2π.
    Band b;
    b.dMitte = z.Wert(0.0, gdZweiPi);
    b.dHalb = z.Wert(0.0, gdZweiPi);
    return b;
}

// The opening draws of a ring scene: the speed range (two draws), the
// heading band, the inner and outer distance from the field extent F and
// the start angle.
struct Anlauf
{
    double vLo = 0.0;
    double vHi = 0.0;
    Band band;
    double dIn = 0.0;
    double dAus = 0.0;
    double dPhi = 0.0;
};

// Seven draws in fixed order: vLo, vHi, two for the band, dIn, dAus, dPhi; vLoA 0.003 vMax with
// vLoB 0.003 vMax gives vLo from 0.003 to 0.006 vMax.
Anlauf ZieheAnlauf(CXZufall& z, const double& vLoA, const double& vLoB, const double& vHiA, const double& vHiB,
                   const double& F)
{
    Anlauf an;
    an.vLo = z.Wert(vLoA, vLoB);
    an.vHi = z.Wert(vHiA, vHiB);
    an.band = ZieheBand(z);
    // dIn lies in 0.05F to 0.15F and dAus in 0.3F to 0.45F, so dAus exceeds dIn and the distance
    // draw in Platziere has positive width.
    an.dIn = z.Wert(0.05 * F, 0.1 * F);
    an.dAus = z.Wert(0.3 * F, 0.15 * F);
    an.dPhi = z.Wert(0.0, gdZweiPi);
    return an;
}

// A ring of craft after a ring of bodies: the speed range scaled by
// dFaktor and a fresh start angle.
void BaueMobileNachRing(CXYphorinArea& a, CXZufall& z, const MobilRing& r, const CXPunkt& C, Anlauf& an,
                        const double& dFaktor, Extreme& ex)
{
    // Factor 3 turns vLo 0.004 vMax and vHi 0.008 vMax into 0.012 and 0.024 vMax; dIn, dAus and
    // the band stay those of the body ring.
    an.vLo *= dFaktor;
    an.vHi *= dFaktor;
    an.dPhi = z.Wert(0.0, gdZweiPi);
    BaueMobilRing(a, z, r, C, an.dPhi, an.vLo, an.vHi, an.band, an.dIn, an.dAus, ex);
}

// kMasseK and kMasseKK differ only in the suffix printed after each bound, matching divisors 1000
// and 1000000.
const char* const kRadius = ":          Radius(%0.1f .. %0.1f)";
const char* const kMasseK = ":          Masse(%0.1fk .. %0.1fk)";
const char* const kMasseKK = ":          Masse(%0.1fkk .. %0.1fkk)";
const char* const kTempo = ":          Geschwindigkeit(%0.1f%% .. %0.1f%%)";
const char* const kArea = ":          Area(%0.0f/%0.0f)";
const char* const kHgBild = ":          HgBild(%s)";

// Title, count and the range lines of radius, mass (divided by dTeiler, with
// the suffix of kMasse), speed and field size.
void MeldeBereiche(CXInfo* pInfo, const char* sTitel, const int& lAnzahl, const Extreme& ex, const char* kMasse,
                   const double& dTeiler, const double& vMax, const CXYphorinArea& a)
{
    // The ticker is cleared first, so the report replaces what was shown before.
    SzenenBau::LeereTicker(pInfo);
    SzenenBau::Melde(pInfo, "%s", sTitel);
    SzenenBau::Melde(pInfo, ":Am Start: Anzahl(%d)", lAnzahl);
    SzenenBau::Melde(pInfo, kRadius, ex.RadiusMin(), ex.RadiusMax());
    // A mass of 2,500,000 with divisor 1000000 prints as 2.5kk.
    SzenenBau::Melde(pInfo, kMasse, ex.MasseMin() / dTeiler, ex.MasseMax() / dTeiler);
    // Speeds print as percent of vMax: 0.012 vMax shows as 1.2%.
    SzenenBau::Melde(pInfo, kTempo, ex.TempoMin() * 100.0 / vMax, ex.TempoMax() * 100.0 / vMax);
    SzenenBau::Melde(pInfo, kArea, a.pkFeldGroesse.dX, a.pkFeldGroesse.dY);
}

// Height of the visible extent after the fit.
double SichtHoehe(const CXYphorinArea& a) { return a.pkAnsichtGroesse.dY; }
}

// Scene 1002: asteroids on a ring, then twice as many craft on the same band and distances;
// returns true even when area or random source is missing.
bool CXLevelX::BaueSzeneAsteroidenMobile(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    Oeffne(*this, a, z, bSolo,
           {"1002:BILDSCHIRM_SCHONER_1_AM",
            "1003:BILDSCHIRM_SCHONER_1",
            "1002:BILDSCHIRM_SCHONER_AM_SOLO",
            "1001002:BILDSCHIRM_SCHONER_AM_SOLO",
            3000,
            {{1, 0}, {4, 0}, {15, 2}, {60, 0}, {61, 0}},
            1.2,
            true,
            1,
            false,
            0.5,
            0.8,
            1.0,
            1.0});

    const double vMax = a.GibMaxGeschwindigkeit();
    const double V = SzenenBau::Begrenze(SichtHoehe(a) / 100.0, 10.0, 15.0);
    // n is drawn from V to 2V, e.g. V 12 gives 12 to 24.
    const int n = GanzTeil(z.Wert(V, V));
    // F is 1.2 screen heights, matching the field height set by dK 1.2.
    Anlauf an = ZieheAnlauf(z, 0.003 * vMax, 0.003 * vMax, 0.006 * vMax, 0.006 * vMax, 1.2 * GibBildschirm().dY);
    const CXPunkt C(a.pkFeldMitte);
    // Integer division: n 17 gives t 11 asteroids and 22 craft.
    const int t = (2 * n) / 3;

    Extreme ex;
    KoerperRing ring;
    ring.lAnzahl = t;
    ring.dSchritt = gdZweiPi / t;
    ring.sNamen[0] = "ASTEROID.MINMAL";
    ring.sNamen[1] = "ASTEROID.NORMAL";
    ring.sNamen[2] = "ASTEROID.MAXMAL";
    ring.dGrenze[0] = 0.75;
    ring.dGrenze[1] = 0.95;
    ring.dTempoFaktor = 0.7;
    ring.pBand = &an.band;
    BaueKoerperRing(a, z, ring, C, an.dPhi, an.vLo, an.vHi, an.dIn, an.dAus, ex);

    MobilRing mobile;
    mobile.lAnzahl = 2 * t;
    mobile.dSchritt = gdZweiPi / mobile.lAnzahl;
    mobile.dTempoFaktor = 0.5;
    // With factor 3 and tempo 0.5, craft speeds span 1.5 times the drawn range, against 0.7 times
    // for the asteroids.
    BaueMobileNachRing(a, z, mobile, C, an, 3.0, ex);

    if (CXInfo* info = GibInfo())
    {
        // The count reported is the craft count, not the asteroid count.
        MeldeBereiche(info, ":'ASTEROIDEN+MOBILE'", mobile.lAnzahl, ex, kMasseK, 1000.0, vMax, a);
        SzenenBau::Melde(info, ":          Stoss/Verdichtung(M%0.2f,A%0.2f/%0.2f)", a.dStossMobil, a.dStossAsteroid,
                         a.dVerdichtFaktor);
    }
    return true;
}

// Scene 1000: craft only, labelled with their own names and ids, on a field exactly one screen
// large.
bool CXLevelX::BaueSzeneAreaMobilSchau(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    Oeffne(*this, a, z, bSolo,
           {"1000:BILDSCHIRM_SCHONER_1_M",
            "1001:BILDSCHIRM_SCHONER_1",
            "1000:BILDSCHIRM_SCHONER_M_SOLO",
            "1001000:BILDSCHIRM_SCHONER_M_SOLO",
            3000,
            {{1, 0}, {3, 0}, {15, 2}, {60, 0}, {61, 0}},
            1.0,
            true,
            1,
            true,
            -1.0,
            -1.0,
            -1.0,
            -1.0});

    const double vMax = a.GibMaxGeschwindigkeit();
    const double V = SzenenBau::Begrenze(SichtHoehe(a) / 100.0, 10.0, 15.0);
    // Doubled, so n is even: a GanzTeil of 13 yields 26 craft.
    const int n = 2 * GanzTeil(z.Wert(V, V));
    // F is one screen height, matching dK 1.0.
    Anlauf an = ZieheAnlauf(z, 0.003 * vMax, 0.003 * vMax, 0.006 * vMax, 0.006 * vMax, GibBildschirm().dY);
    const CXPunkt C(a.pkFeldMitte);

    Extreme ex;
    MobilRing mobile;
    mobile.lAnzahl = n;
    // The ring is gone round twice: two craft per angle.
    mobile.dSchritt = 2.0 * gdZweiPi / n;
    mobile.bSchauName = true;
    BaueMobilRing(a, z, mobile, C, an.dPhi, an.vLo, an.vHi, an.band, an.dIn, an.dAus, ex);

    if (CXInfo* info = GibInfo())
        MeldeBereiche(info, ":'AREAMOBILESCHAU'", n, ex, kMasseK, 1000.0, vMax, a);
    return true;
}

// Scene 1001: an asteroid field alone, without craft and without peace.
bool CXLevelX::BaueSzeneAsteroidenfeld(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    // Platziere calls a.pObjekte without a check, so without a store the scene only resets the
    // view and stops before Oeffne.
    if (!a.pObjekte)
    {
        a.SetzeAnsichtZurueck();
        return true;
    }
    CXZufall& z = *pZufall;
    Oeffne(*this, a, z, bSolo,
           {"1001:BILDSCHIRM_SCHONER_1_A",
            "1002:BILDSCHIRM_SCHONER_1",
            "1001:BILDSCHIRM_SCHONER_A_SOLO",
            "1001001:BILDSCHIRM_SCHONER_A_SOLO",
            1500,
            {{1, 0}, {4, 0}, {15, 2}},
            2.0,
            false,
            1,
            false,
            0.5,
            0.5,
            0.5,
            1.0});

    const double vMax = a.GibMaxGeschwindigkeit();
    // Visible height / 80 limited to 10..20, then times 1.5; n is drawn from V to 2V.
    const double V = 1.5 * SzenenBau::Begrenze(SichtHoehe(a) / 80.0, 10.0, 20.0);
    const int n = GanzTeil(z.Wert(V, V));
    // vLo spans 0.00025 to 0.00275 vMax and vHi 0.003 to 0.006 vMax; F is 2 screen heights,
    // matching dK 2.0.
    Anlauf an = ZieheAnlauf(z, 0.00025 * vMax, 0.0025 * vMax, 0.003 * vMax, 0.003 * vMax, 2.0 * GibBildschirm().dY);
    const CXPunkt C(a.pkFeldMitte);

    Extreme ex;
    KoerperRing ring;
    ring.lAnzahl = n;
    ring.dSchritt = gdZweiPi / n;
    ring.sNamen[0] = "ASTEROID.MINMAL";
    ring.sNamen[1] = "ASTEROID.NORMAL";
    ring.sNamen[2] = "ASTEROID.MAXMAL";
    ring.dGrenze[0] = 0.65;
    ring.dGrenze[1] = 0.85;
    // dTempoFaktor stays 1.0, so speeds are the plain draw from vLo to vHi.
    ring.pBand = &an.band;
    BaueKoerperRing(a, z, ring, C, an.dPhi, an.vLo, an.vHi, an.dIn, an.dAus, ex);

    if (CXInfo* info = GibInfo())
    {
        MeldeBereiche(info, ":'ASTEROIDENFELD'", n, ex, kMasseK, 1000.0, vMax, a);
        SzenenBau::Melde(info, ":          Stoss/Verdichtung(A%0.2f/%0.2f)", a.dStossAsteroid, a.dVerdichtFaktor);
        SzenenBau::Melde(info, kHgBild, "Keines");
    }
    return true;
}

// Scene 1003: planets only, without a band, heading roughly along the direction from C.
bool CXLevelX::BaueSzenePlanetentreffen(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    Oeffne(*this, a, z, bSolo,
           {"1003:BILDSCHIRM_SCHONER_1_P",
            "1004:BILDSCHIRM_SCHONER_1",
            "1003:BILDSCHIRM_SCHONER_P_SOLO",
            "1001003:BILDSCHIRM_SCHONER_P_SOLO",
            1500,
            {{1, 0}, {5, 0}, {15, 2}, {16, 2}},
            3.0,
            false,
            5,
            false,
            0.7,
            0.7,
            0.7,
            1.0});
    // Border mode 5 enlarges the field once, then turns into pass-through.
    a.lRandWert2 = 2;

    const double vMax = a.GibMaxGeschwindigkeit();
    const double V = 1.5 * SzenenBau::Begrenze(SichtHoehe(a) / 100.0, 8.0, 16.0);
    const int n = GanzTeil(z.Wert(V, V));
    // Drawn inline rather than through ZieheAnlauf, in order vLo, vHi, spread, dIn, dAus, start
    // angle; no band is drawn.
    const double vLo = z.Wert(0.015 * vMax, 0.015 * vMax);
    const double vHi = z.Wert(0.03 * vMax, 0.03 * vMax);
    // Spread up to π/4, so each heading lies within 45 degrees of the direction from C to the
    // planet.
    const double s = z.Wert(0.0, gdPi / 4.0);
    const double F = 3.0 * GibBildschirm().dY;
    const double dIn = z.Wert(0.05 * F, 0.1 * F);
    // With F 3 screen heights (dK 3.0), dAus spans 0.4F to 0.45F.
    const double dAus = z.Wert(0.4 * F, 0.05 * F);
    const CXPunkt C(a.pkFeldMitte);
    double phi = z.Wert(0.0, gdZweiPi);

    Extreme ex;
    KoerperRing ring;
    ring.lAnzahl = n;
    ring.dSchritt = gdZweiPi / n;
    ring.sNamen[0] = "PLANET.MINMAL";
    ring.sNamen[1] = "PLANET.NORMAL";
    ring.sNamen[2] = "PLANET.MAXMAL";
    ring.dGrenze[0] = 0.7;
    ring.dGrenze[1] = 0.95;
    ring.dStreuung = s;
    BaueKoerperRing(a, z, ring, C, phi, vLo, vHi, dIn, dAus, ex);

    if (CXInfo* info = GibInfo())
    {
        // Planet masses are reported in millions.
        MeldeBereiche(info, ":'PLANETENTREFFEN'", n, ex, kMasseKK, 1000000.0, vMax, a);
        SzenenBau::Melde(info, ":          Stoss/Verdichtung(P%0.2f/%0.2f)", a.dStossPlanet, a.dVerdichtFaktor);
        SzenenBau::Melde(info, kHgBild, "Keines");
    }
    return true;
}

// Scene 1004: a few planets, then three times as many craft.
bool CXLevelX::BaueSzenePlanetenMobile(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    Oeffne(*this, a, z, bSolo,
           {"1004:BILDSCHIRM_SCHONER_1_PM",
            "1005:BILDSCHIRM_SCHONER_1",
            "1004:BILDSCHIRM_SCHONER_PM_SOLO",
            "1001004:BILDSCHIRM_SCHONER_PM_SOLO",
            3000,
            {{1, 0}, {5, 0}, {15, 2}, {60, 0}, {61, 0}},
            1.5,
            false,
            1,
            false,
            0.5,
            0.8,
            1.0,
            1.0});

    const double vMax = a.GibMaxGeschwindigkeit();
    const double V = 1.5 * SzenenBau::Begrenze(SichtHoehe(a) / 100.0, 8.0, 16.0);
    // A GanzTeil of 20 gives t 6 planets and 18 craft.
    const int t = GanzTeil(z.Wert(V, V)) / 3;
    Anlauf an = ZieheAnlauf(z, 0.003 * vMax, 0.003 * vMax, 0.007 * vMax, 0.008 * vMax, 1.5 * GibBildschirm().dY);
    const CXPunkt C(a.pkFeldMitte);

    Extreme ex;
    KoerperRing ring;
    ring.lAnzahl = t;
    ring.dSchritt = gdZweiPi / t;
    ring.sNamen[0] = "PLANET.MINMAL";
    ring.sNamen[1] = "PLANET.NORMAL";
    ring.sNamen[2] = "PLANET.MAXMAL";
    // Thresholds 0.9 and 0.97 make most planets minimal.
    ring.dGrenze[0] = 0.9;
    ring.dGrenze[1] = 0.97;
    ring.pBand = &an.band;
    BaueKoerperRing(a, z, ring, C, an.dPhi, an.vLo, an.vHi, an.dIn, an.dAus, ex);

    MobilRing mobile;
    mobile.lAnzahl = 3 * t;
    mobile.dSchritt = gdZweiPi / mobile.lAnzahl;
    // With speed factor 4 and tempo 1.15, craft speeds span 4.6 times the drawn range.
    mobile.dTempoFaktor = 1.15;
    BaueMobileNachRing(a, z, mobile, C, an, 4.0, ex);

    if (CXInfo* info = GibInfo())
    {
        MeldeBereiche(info, ":'PLANETEN+MOBILE'", mobile.lAnzahl, ex, kMasseK, 1000.0, vMax, a);
        SzenenBau::Melde(info, ":          Stoss/Verdichtung(M%0.2f,P%0.2f/%0.2f)", a.dStossMobil, a.dStossPlanet,
                         a.dVerdichtFaktor);
    }
    return true;
}

// Scene 1005: gravitators only, without a band, their count from the visible height / 200.
bool CXLevelX::BaueSzeneGravitatorenrennen(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    Oeffne(*this, a, z, bSolo,
           {"1005:BILDSCHIRM_SCHONER_1_G",
            "1006:BILDSCHIRM_SCHONER_1",
            "1005:BILDSCHIRM_SCHONER_G_SOLO",
            "1001005:BILDSCHIRM_SCHONER_G_SOLO",
            1500,
            {{1, 0}, {6, 0}, {15, 2}, {16, 2}},
            6.0,
            false,
            5,
            false,
            0.9,
            0.9,
            0.9,
            1.0});
    // Border mode 5 enlarges the field once, then turns into pass-through.
    a.lRandWert2 = 3;

    const double vMax = a.GibMaxGeschwindigkeit();
    const double V = SzenenBau::Begrenze(SichtHoehe(a) / 200.0, 5.0, 8.0);
    const int n = GanzTeil(z.Wert(V, V));
    // After the factor 4, vLo spans 0.02 to 0.04 vMax and vHi 0.06 to 0.12 vMax; the ring then
    // scales by 2.2.
    const double vLo = 4.0 * z.Wert(0.005 * vMax, 0.005 * vMax);
    const double vHi = 4.0 * z.Wert(0.015 * vMax, 0.015 * vMax);
    const double s = z.Wert(0.0, gdPi / 4.0);
    // F is 6 screen heights (dK 6.0): dIn spans 0.3 to 1.2 and dAus 1.8 to 2.4 screen heights.
    const double F = 6.0 * GibBildschirm().dY;
    const double dIn = z.Wert(0.05 * F, 0.15 * F);
    const double dAus = z.Wert(0.3 * F, 0.1 * F);
    const CXPunkt C(a.pkFeldMitte);
    double phi = z.Wert(0.0, gdZweiPi);

    Extreme ex;
    KoerperRing ring;
    ring.lAnzahl = n;
    ring.dSchritt = gdZweiPi / n;
    // One value is drawn per gravitator and not used.
    ring.sNamen[0] = ring.sNamen[1] = ring.sNamen[2] = "GRAVITATOR.MINMAL";
    ring.dTempoFaktor = 2.2;
    ring.dStreuung = s;
    // The extremes then report dRadius instead of the display extent.
    ring.bRadius = true;
    BaueKoerperRing(a, z, ring, C, phi, vLo, vHi, dIn, dAus, ex);

    if (CXInfo* info = GibInfo())
    {
        MeldeBereiche(info, ":'GRAVITATORENRENNEN'", 2 * n, ex, kMasseKK, 1000000.0, vMax, a);
        SzenenBau::Melde(info, ":          Stoss/Verdichtung(G%0.2f/%0.2f)", a.dStossGravitator, a.dVerdichtFaktor);
        SzenenBau::Melde(info, kHgBild, "Keines");
    }
    return true;
}

// Scene 1006: one resting gravitator and n craft; its follow-up leads back to 1000.
bool CXLevelX::BaueSzeneGravitatorenMobile(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    Oeffne(*this, a, z, bSolo,
           {"1006:BILDSCHIRM_SCHONER_1_GM",
            "1000:BILDSCHIRM_SCHONER_1",
            "1006:BILDSCHIRM_SCHONER_GM_SOLO",
            "1001006:BILDSCHIRM_SCHONER_GM_SOLO",
            1500,
            {{1, 0}, {6, 0}, {15, 2}, {16, 2}, {60, 0}, {61, 0}},
            2.0,
            false,
            5,
            false,
            0.5,
            0.8,
            1.0,
            1.0});

    const double vMax = a.GibMaxGeschwindigkeit();
    const double V = SzenenBau::Begrenze(SichtHoehe(a) / 100.0, 10.0, 15.0);
    const int n = GanzTeil(z.Wert(V, V));
    Anlauf an = ZieheAnlauf(z, 0.0075 * vMax, 0.0075 * vMax, 0.015 * vMax, 0.015 * vMax, 2.0 * GibBildschirm().dY);
    const CXPunkt C(a.pkFeldMitte);

    Extreme ex;
    KoerperRing ring;
    // One body only; dSchritt still uses n, but BaueMobileNachRing redraws the angle anyway.
    ring.lAnzahl = 1;
    ring.dSchritt = gdZweiPi / n;
    ring.sNamen[0] = ring.sNamen[1] = "GRAVITATOR.MINMAL";
    ring.sNamen[2] = "GRAVITATOR.NORMAL";
    // Both thresholds 0.97: a draw below gives MINMAL, otherwise NORMAL.
    ring.dGrenze[0] = ring.dGrenze[1] = 0.97;
    ring.dTempoFaktor = 0.0;
    ring.pBand = &an.band;
    BaueKoerperRing(a, z, ring, C, an.dPhi, an.vLo, an.vHi, an.dIn, an.dAus, ex);

    MobilRing mobile;
    mobile.lAnzahl = n;
    mobile.dSchritt = gdZweiPi / n;
    // Factor 4 with vLo 0.0075 to 0.015 vMax gives craft speeds from 0.03 vMax upward.
    BaueMobileNachRing(a, z, mobile, C, an, 4.0, ex);

    if (CXInfo* info = GibInfo())
    {
        MeldeBereiche(info, ":'GRAVITATOREN+MOBILE'", n, ex, kMasseK, 1000.0, vMax, a);
        SzenenBau::Melde(info, ":          Stoss/Verdichtung(M%0.2f,G%0.2f/%0.2f)", a.dStossMobil, a.dStossGravitator,
                         a.dVerdichtFaktor);
    }
    return true;
}
