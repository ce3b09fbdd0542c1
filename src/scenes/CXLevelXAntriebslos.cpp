// The unpowered-flight scenes 1100 to 1102: two large bodies of one family
// start on opposite sides of the field and fly toward each other, while
// craft without power plant, engine and weapons hang motionless at the edges
// until the bodies pull them along.
#include "scenes/CXLevelX.h"

#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXNaheObjekte.h"
#include "scenes/SzenenBau.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cstdint>

namespace
{
// A polar step from the centre: angle, then distance as fractions of the
// field width and height.
struct Schritt
{
    double dWinkel;
    double dAnteilW;
    double dAnteilH;
};

// A body of the scene: definition, name, up to two polar steps, speed and
// heading ranges (speed as fractions of the speed limit).
struct Koerper
{
    const char* sDef;
    const char* sName;
    Schritt aSchritte[2];
    int lSchritte;
    double dTempo[2];
    double dRichtung[2];
};

struct Antriebslos
{
    const char* sName;
    const char* sFolge;
    bool bFolgeZuerst;
    double k;
    int lBahnPunkte;
    bool bSpurJedesBild;
    int lMobile;
    double dMassenEinheit;
    Koerper aKoerper[2];
    const char* sMasse;
    const char* sTitel;
};

const Antriebslos kSzenen[3] = {
    {"1100:BILDSCHIRM_SCHONER_ANTRIEBSLOS_1",
     "1101:BILDSCHIRM_SCHONER_ANTRIEBSLOS_2",
     false,
     2.0,
     24,
     false,
     4,
     1000.0,
     {{"ASTEROID.MINMAL", "A1", {{gdPi, 0.33, 0.0}, {0.0, 0.0, 0.0}}, 1, {0.005, 0.005}, {2.05 * gdPi, -0.1 * gdPi}},
      {"ASTEROID.MAXMAL", "A2", {{0.0, 0.33, 0.0}, {0.0, 0.0, 0.0}}, 1, {0.005, 0.005}, {0.95 * gdPi, -0.1 * gdPi}}},
     ":2 Asteroiden, Ma1(%0.1fk), Ma2(%0.2fk), bewegen sich aufeinander zu.",
     ":4 AreaMobile, Ma(%0.1fk), stehen zu Beginn bewegungslos im Area."},
    {"1101:BILDSCHIRM_SCHONER_ANTRIEBSLOS_2",
     "1102:BILDSCHIRM_SCHONER_ANTRIEBSLOS_3",
     false,
     4.0,
     24,
     false,
     4,
     1000000.0,
     {{"PLANET.MINMAL",
       "P1",
       {{gdPi, 0.3, 0.0}, {gdPi / 2.0, 0.0, 0.125}},
       2,
       {0.01, 0.0025},
       {1.75 * gdPi, -0.05 * gdPi}},
      {"PLANET.MAXMAL", "P2", {{0.0, 0.3, 0.0}, {0.0, 0.0, 0.0}}, 1, {0.00125, 0.00125}, {0.9 * gdPi, -0.05 * gdPi}}},
     ":2 Planeten, Ma1(%0.1fkk), Ma2(%0.2fkk), bewegen sich aufeinander zu.",
     ":4 AreaMobile, Ma(%0.1fk), stehen zu Beginn bewegungslos im Area."},
    {"1102:BILDSCHIRM_SCHONER_ANTRIEBSLOS_3",
     "1100:BILDSCHIRM_SCHONER_ANTRIEBSLOS_1",
     true,
     6.0,
     12,
     true,
     1,
     1000000.0,
     {{"GRAVITATOR.MINMAL", "G1", {{gdPi, 0.35, 0.0}, {0.0, 0.0, 0.0}}, 1, {0.05, 0.05}, {1.85 * gdPi, -0.05 * gdPi}},
      {"GRAVITATOR.NORMAL", "G2", {{0.0, 0.35, 0.0}, {0.0, 0.0, 0.0}}, 1, {0.025, 0.025}, {0.95 * gdPi, -0.05 * gdPi}}},
     ":2 Gravitatoren, Ma1(%0.1fkk), Ma2(%0.2fkk), bewegen sich aufeinander zu.",
     // The scene makes a single craft, so its line speaks of one.
     ":1 AreaMobil, Ma(%0.1fk), steht zu Beginn bewegungslos im Area."},
};

// Offsets of the craft from the centre, drawn as Wert(lo, range) with lo and
// range = fixed part + share of the field width + share of the height.
struct Bereich
{
    double dFest, dW, dH;
};
struct MobilPlatz
{
    Bereich xLo, xSpanne, yLo, ySpanne;
};
const MobilPlatz kMobile[4] = {
    {{-100.0, 0.0, 0.0}, {200.0, 0.0, 0.0}, {0.0, 0.0, -0.375}, {0.0, 0.0, -0.1}},
    {{-100.0, 0.0, 0.0}, {200.0, 0.0, 0.0}, {0.0, 0.0, 0.375}, {0.0, 0.0, 0.1}},
    {{0.0, -0.375, 0.0}, {0.0, -0.1, 0.0}, {100.0, 0.0, 0.0}, {200.0, 0.0, 0.0}},
    {{0.0, 0.375, 0.0}, {0.0, 0.1, 0.0}, {-300.0, 0.0, 0.0}, {200.0, 0.0, 0.0}},
};

double Wert(const Bereich& b, const double& Wf, const double& Hf) { return b.dFest + b.dW * Wf + b.dH * Hf; }

// Removes one part of the craft and recomputes its mass while it lives.
template <class Teil>
void EntferneTeil(CXAreaMbl& m, Teil*& pTeil)
{
    delete pTeil;
    pTeil = nullptr;
    if (m.IstLebendig())
        m.BerechneMasse();
}
}

bool CXLevelX::BaueAntriebslosSzene1(CXYphorinArea* pArea, CXZufall* pZufall)
{
    return BaueAntriebslosSzene(0, pArea, pZufall);
}

bool CXLevelX::BaueAntriebslosSzene2(CXYphorinArea* pArea, CXZufall* pZufall)
{
    return BaueAntriebslosSzene(1, pArea, pZufall);
}

bool CXLevelX::BaueAntriebslosSzene3(CXYphorinArea* pArea, CXZufall* pZufall)
{
    return BaueAntriebslosSzene(2, pArea, pZufall);
}

bool CXLevelX::BaueAntriebslosSzene(const int& lNr, CXYphorinArea* pArea, CXZufall* pZufall)
{
    if (!pArea || !pZufall)
        return true;
    CXYphorinArea& a = *pArea;
    CXZufall& z = *pZufall;
    const Antriebslos& s = kSzenen[lNr];

    SzenenBau::OeffneSzene(*this, a, s.sName, s.sFolge, s.bFolgeZuerst, 600);
    CXGrvFlugbahn* flugbahn = SzenenBau::ZeigeFlugbahn(a);
    if (!flugbahn)
        return true;
    const CXPunkt feld = SzenenBau::SpanneFeld(*this, a, s.k, 5);
    const double Wf = feld.dX, Hf = feld.dY;
    a.bLandungErlaubt = 1;
    a.bEinfang = 1;
    a.SetzeMarkenAktiv(1);

    CXMarks* vorgabe = a.pObjekte->GibMarks();
    if (vorgabe)
    {
        vorgabe->bAnzeige1 = vorgabe->bAnzeigen = 1;
        vorgabe->bSpur = vorgabe->bSpurArt1 = vorgabe->bSpurArt2 = 1;
        vorgabe->lBahnPunkte = s.lBahnPunkte;
        if (s.bSpurJedesBild)
            vorgabe->lSpurIntervall = 1;
    }

    const double vMax = a.GibMaxGeschwindigkeit();
    double dMasse[2] = {0.0, 0.0};
    for (int b = 0; b < 2; ++b)
    {
        const Koerper& k = s.aKoerper[b];
        CXPunkt ort(a.pkFeldMitte);
        for (int i = 0; i < k.lSchritte; ++i)
            ort.BewegePolar(k.aSchritte[i].dWinkel, k.aSchritte[i].dAnteilW * Wf + k.aSchritte[i].dAnteilH * Hf);
        CXAreaGrv* g = SzenenBau::ErzeugeGrv(a, k.sDef);
        if (!g)
            continue;
        g->SetzeName(k.sName);
        g->SetzeGeschwindigkeit(z.Wert(k.dTempo[0] * vMax, k.dTempo[1] * vMax));
        // Stored as drawn: the first asteroid's heading may lie above 2 pi.
        g->dRichtung = z.Wert(k.dRichtung[0], k.dRichtung[1]);
        g->SetzeOrt(ort);
        g->BerechneRelativitaet(0.0);
        if (g->pNaheObjekte)
            g->pNaheObjekte->Erfasse(2, 1, 0.0, 0.0, 0, 0);
        flugbahn->SchalteFlugbahn(static_cast<std::int32_t>(g->Id()), g->lArt, 0, 0, 0);
        dMasse[b] = g->dMasse;
    }

    static const char* const kNamen[4] = {"A1", "A2", "A3", "A4"};
    const CXAreaMbl* letztes = nullptr;
    for (int i = 0; i < s.lMobile; ++i)
    {
        const MobilPlatz& p = kMobile[i];
        const double x = z.Wert(Wert(p.xLo, Wf, Hf), Wert(p.xSpanne, Wf, Hf));
        const double y = z.Wert(Wert(p.yLo, Wf, Hf), Wert(p.ySpanne, Wf, Hf));
        CXAreaMbl* m = a.pObjekte->ErzeugeMbl(i + 1, "AREAMOBIL", kNamen[i], true, CXPunkt(x, y), 0.0, 0.0, 0);
        if (!m)
            continue;
        if (m->pMark)
            m->pMark->bSpurArt2 = 0;
        m->bFolgeFlugrichtung = 1;
        EntferneTeil(*m, m->pKraftWerk);
        EntferneTeil(*m, m->pTreibWerk);
        EntferneTeil(*m, m->pWaffen);
        letztes = m;
    }
    if (vorgabe)
        vorgabe->bSpurArt2 = 0;

    if (CXInfo* info = GibInfo())
    {
        SzenenBau::LeereTicker(info);
        info->Melde(":'ANTRIEBSLOS':");
        SzenenBau::Melde(info, s.sMasse, dMasse[0] / s.dMassenEinheit, dMasse[1] / s.dMassenEinheit);
        // The craft line reads the last craft made; without one it is left
        // out.
        if (letztes)
            SzenenBau::Melde(info, s.sTitel, letztes->GesamtRuheMasse() / 1000.0);
        info->Melde(":.. und die Gravitation zeigt ihren 'Lauf'!");
    }
    return true;
}
