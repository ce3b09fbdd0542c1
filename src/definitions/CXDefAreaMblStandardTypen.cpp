// The built-in ship types of the registry: the table of the 21 ship types
// with the dispatch to their family writers, the planet generators and the
// target circles.

#include "definitions/CXDefAreaMbl.h"

#include "definitions/CXDefAreaMblAreaMobil.h"
#include "definitions/CXDefAreaMblAufklarer.h"
#include "definitions/CXDefAreaMblFernOrtung.h"
#include "definitions/CXDefAreaMblKampfTurm.h"
#include "definitions/CXDefAreaMblPinaBark.h"
#include "definitions/CXDefAreaMblTankerKwTw.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace
{

// Turn rates and angles below are fractions of this, e.g. kPi / 120 for the small craft and kPi /
// 90 for the combat turrets.
constexpr double kPi = std::numbers::pi;
// Draw level of every built-in type.
constexpr std::int32_t klEbene = 500;

// Which share of the registry's repair rate a type gets.
enum class Reparatur
{
    // The order must match the rate array in ErzeugeStandardTypen: Halb is index 0 and gets 0.5 of
    // the rate, Sieben 0.7, Acht 0.8 and Neun 0.9.
    Halb,
    Sieben,
    Acht,
    Neun
};

// One row of the type table, whose fields ErzeugeStandardTypen passes to the setters of the same
// name. bAutoDreh is 1 only for the sensor turrets and tankers, and dSchubWinkel is nonzero only
// for the tankers. A turret's size is a base craft's size times 0.7, e.g. 27 * 0.7 = 18.9 for
// 1030.
struct SchiffZeile
{
    std::int32_t lTyp;
    const char* sName;
    const char* sInfo1;
    const char* sInfo2;
    const char* sKurzName;
    std::int32_t lLayer;
    double dGroesse;
    double dRadiusFaktor;
    double dDrehDx;
    double dZustand;
    double dRadarRadiusPowFak;
    double dTrefferEffekt;
    Reparatur eReparatur;
    std::uint8_t bAutoDreh;
    double dSchubWinkel;
};

using enum Reparatur;

// In creation and registration order.
const SchiffZeile gSchiffe[] = {
    {1001, "PINASSE", "Zivil", "Pinasse", "PN", 2102, 15.9984, 1.0, kPi / 120, 1.0, 20, 1.0, Halb, 0, 0},
    {1002, "BARKASSE", "Zivil", "Barkasse", "BK", 2102, 18, 1.0, kPi / 120, 1.0, 20, 1.0, Halb, 0, 0},
    {1003, "AREAMOBIL", "Zivil", "Erkunder", "A", 2102, 24, 1.0, kPi / 120, 0.85, 27, 0.7, Sieben, 0, 0},
    {1004, "AREAMOBIL1KTRD", "Zivil", "ErkunderRD", "AKTRD", 2102, 27, 1.0, kPi / 120, 1.0, 27, 0.85, Sieben, 0, 0},
    {1005, "AREAMOBIL1KTGT", "Zivil", "ErkunderGT", "AKTGT", 2102, 25.9992, 1.0, kPi / 120, 1.0, 27, 0.85, Sieben, 0,
     0},
    {1006, "AREAMOBIL1KTBG", "Zivil", "ErkunderBG", "AKTBG", 2102, 24.9984, 1.0, kPi / 120, 1.0, 27, 0.85, Sieben, 0,
     0},
    {1028, "KAMPFTURM1BG_AREAMOBIL", "Zivil", "-Kampfturm-Blaue-Glut-", "KTbg", 2800, 24.9984 * 0.7, 0.32640625,
     kPi / 90, 1.0, 0, 0.75, Acht, 0, 0},
    {1029, "KAMPFTURM1GT_AREAMOBIL", "Zivil", "-Kampfturm-Gelber-Teufel-", "KTgt", 2800, 25.9992 * 0.7, 0.32640625,
     kPi / 90, 1.0, 0, 0.75, Acht, 0, 0},
    {1030, "KAMPFTURM1RD_AREAMOBIL", "Zivil", "-Kampfturm-Roter-Drachen-", "KTrdZ", 2800, 27 * 0.7, 0.32640625,
     kPi / 90, 1.0, 0, 0.75, Acht, 0, 0},
    {1007, "NAHAUFKLARER", "Militär", "NahAufklärer", "NAK", 2102, 21.9984, 1.0, kPi / 120, 1.0, 25, 0.75, Acht, 0, 0},
    {1008, "AUFKLARER", "Militär", "Aufklärer", "AK", 2102, 24.9984, 1.0, kPi / 120, 1.0, 25, 0.75, Acht, 0, 0},
    {1009, "FERNAUFKLARER", "Militär", "FernAufklärer", "FAK", 2102, 27.9984, 1.0, kPi / 90, 1.0, 25, 0.75, Acht, 0, 0},
    {1025, "FERNORTUNG_NAK", "Militär", "FernOrtung(Norm)", "FO1M", 2600, 21.9984, 0.3080357142857143, kPi / 120, 1.0,
     2, 1.0, Neun, 1, 0},
    {1026, "FERNORTUNG_AK", "Militär", "FernOrtung(Strk)", "FO2M", 2600, 24.9984, 0.3080357142857143, kPi / 120, 1.0, 2,
     1.0, Neun, 1, 0},
    {1027, "FERNORTUNG_FAK", "Militär", "FernOrtung(Extr)", "FO3M", 2600, 27.9984, 0.3080357142857143, kPi / 120, 1.0,
     2, 1.0, Neun, 1, 0},
    {1031, "KAMPFTURM1BG_AUFKLARER", "Militär", "-Kampfturm-Blaue-Glut-Militär-", "KTbgM", 2800, 27.9984 * 0.7,
     0.3730357142857143, kPi / 90, 1.0, 0, 0.7, Neun, 0, 0},
    {1032, "KAMPFTURM1GT_AUFKLARER", "Militär", "-Kampfturm-Gelber-Teufel-Militär-", "KTgtM", 2800, 27.9984 * 0.7,
     0.3730357142857143, kPi / 90, 1.0, 0, 0.7, Neun, 0, 0},
    {1033, "KAMPFTURM1RD_AUFKLARER", "Militär", "-Kampfturm-Roter-Drachen-Militär-", "KTrdM", 2800, 27.9984 * 0.7,
     0.3730357142857143, kPi / 90, 1.0, 0, 0.7, Neun, 0, 0},
    {1014, "TANKERKWTW", "Zivil", "TankerKwTw", "TkKwTw", 3110, 49.9992, 1.0, kPi / 2400, 0.85, 27, 0.7, Sieben, 1,
     kPi},
    {1015, "TANKERKW", "Zivil", "TankerKw", "TkKw", 3120, 31.9992, 1.0, -kPi / 1200, 0.85, 27, 0.7, Sieben, 1, kPi},
    {1016, "TANKERTW", "Zivil", "TankerTw", "TkKw", 3130, 37.9992, 1.0, kPi / 1200, 0.85, 27, 0.7, Sieben, 1, kPi},
};

// A special type with only a name, a short name and a size, used for the planet generators and the
// target circles.
struct KreisZeile
{
    const char* sName;
    const char* sKurzName;
    double dGroesse;
};

// Sizes 200, 160 and 120; each row becomes a definition of type 1034.
const KreisZeile gPlanetenGeneratoren[] = {{"PLANETENGENERATOR_MAXI", "PGMX", 200},
                                           {"PLANETENGENERATOR_NORM", "PGNM", 160},
                                           {"PLANETENGENERATOR_MINI", "PGMN", 120}};

// Each row becomes a definition of type 1035 with the given size. Several rows share the short
// name ZK0, but their long names differ.
const KreisZeile gZielKreise[] = {
    {"ZIELKREIS0", "ZK0", 29.5},         {"ZIELKREIS1", "ZK1", 75.5},         {"ZIELKREIS2", "ZK2", 100.5},
    {"ZIELKREIS3", "ZK3", 150.5},        {"ZIELKREIS4", "ZK4", 250.5},        {"ZIELKREIS50", "ZK0", 50.5},
    {"ZIELKREIS80", "ZK0", 80.5},        {"ZIELKREIS120", "ZK0", 120.5},      {"ZIELKREIS200", "ZK0", 200.5},
    {"ZIELKREIS300", "ZK0", 300.5},      {"ZIELKREIS400", "ZK400", 400.5},    {"ZIELKREIS500", "ZK500", 500.5},
    {"ZIELKREIS600", "ZK600", 600.5},    {"ZIELKREIS950", "ZK950", 950.5},    {"ZIELKREIS1300", "ZK1300", 1300.5},
    {"ZIELKREIS1600", "ZK1600", 1600.5}, {"ZIELKREIS2000", "ZK2000", 2000.5}, {"ZIELKREIS2400", "ZK2400", 2400.5},
    {"ZIELKREIS3200", "ZK3200", 3200.5}};

// A planet generator's outline with its own look: kind and the first three
// style bytes.
CXPkListe* NeuerUmriss(std::int32_t lArt, std::uint8_t uc1, std::uint8_t uc2, std::uint8_t uc3)
{
    // Sets the kind and the three style bytes, then marks the list as having its own look before
    // calling Liste.
    CXPkListe* p = new CXPkListe(lArt);
    p->ucFarbe1 = uc1;
    p->ucFarbe2 = uc2;
    p->ucStil = uc3;
    p->bEigeneDarstellung = 1;
    p->Liste();
    return p;
}

struct Ort
{
    double x, y;
};

// Appends points (x d, y d) with radius r d.
void Punkte(CXPkListe& liste, double d, std::initializer_list<Ort> orte, double r = 0.0)
{
    // Example: d = 40, one place (0.5, 0) and r = 0.4 give a point at (20, 0) with radius 16. With
    // r left at 0, every point gets radius 0.
    for (const Ort& o : orte)
    {
        CXPunkt* p = new CXPunkt(o.x * d, o.y * d);
        p->SetzeRadius(r * d);
        liste.HaengeAn(p);
    }
}

// Type, name, draw level and layer, texts and full condition of the special
// types without a hull.
void SetzeSonderTyp(CXDefAreaMbl* pDef, std::int32_t lTyp, const CXString& sName, const CXString& sInfo1,
                    const CXString& sInfo2, const CXString& sKurzName)
{
    // Both special types get draw level 500, layer 2100 and condition 1.0, whatever the caller set
    // before.
    pDef->SetzeTyp(lTyp);
    pDef->SetzeName(sName);
    pDef->SetzeEbene(klEbene);
    pDef->SetzeLayer(2100);
    pDef->SetzeInfo1(sInfo1);
    pDef->SetzeInfo2(sInfo2);
    pDef->SetzeKurzName(sKurzName);
    pDef->SetzeZustand(1.0);
}

} // namespace

// Dispatch by type id: 1001–1002, 1003–1006, 1007–1009 and 1014–1016 each go to their own writer.
// Any other id, including the sensor turrets and combat turrets, is left unchanged here.
void CXDefAreaMbl::FuelleTeile(CXDefAreaMbl* pDef)
{
    if (pDef == nullptr)
        return;
    // The writer fills the definition while it is constructed and is of no
    // use afterwards.
    const std::int32_t lId = pDef->lTyp;
    if (lId == 1001 || lId == 1002)
    {
        CXDefAreaMblPinaBark schreiber(pDef);
    }
    else if (lId >= 1003 && lId <= 1006)
    {
        CXDefAreaMblAreaMobil schreiber(pDef);
    }
    else if (lId >= 1007 && lId <= 1009)
    {
        CXDefAreaMblAufklarer schreiber(pDef);
    }
    else if (lId >= 1014 && lId <= 1016)
    {
        CXDefAreaMblTankerKwTw schreiber(pDef);
    }
}

// Only 1025 to 1027 are filled. Other ids pass through untouched, so this can be called for every
// table row.
void CXDefAreaMbl::FuelleFernOrtung(CXDefAreaMbl* pDef)
{
    if (pDef != nullptr && pDef->lTyp >= 1025 && pDef->lTyp <= 1027)
    {
        CXDefAreaMblFernOrtung schreiber(pDef);
    }
}

void CXDefAreaMbl::FuelleKampfTurm(CXDefAreaMbl* pDef)
{
    if (pDef != nullptr && pDef->lTyp >= 1028 && pDef->lTyp <= 1033)
    {
        // Every combat turret gets weapon number 1 for its one cannon.
        const std::int32_t lAnzahl = 1;
        CXDefAreaMblKampfTurm schreiber(pDef, lAnzahl);
    }
}

void CXDefAreaMbl::ErzeugeStandardTypen()
{
    LoescheTeilListen();
    LoescheWaffenListe();
    LoescheMitgliederListe();

    const double r = dAutoReparatur;
    // Example: dAutoReparatur = 10 gives 5, 7, 8 and 9, so a row marked Acht, such as 1007, gets
    // 8.
    const double dReparatur[] = {r * 0.5, r * 0.7, r * 0.8, r * 0.9};

    for (const SchiffZeile& z : gSchiffe)
    {
        // Each new definition is built with this object's pBesitzer and pZeichnen.
        CXDefAreaMbl* pDef = new CXDefAreaMbl(pBesitzer, pZeichnen);
        pDef->SetzeTyp(z.lTyp);
        pDef->SetzeName(z.sName);
        pDef->SetzeInfo1(z.sInfo1);
        pDef->SetzeInfo2(z.sInfo2);
        pDef->SetzeKurzName(z.sKurzName);
        pDef->SetzeEbene(klEbene);
        pDef->SetzeLayer(z.lLayer);
        // Every table type has bMaterie 1; the planet generators and target circles below get 0.
        pDef->bMaterie = 1;
        pDef->SetzeGroesse(z.dGroesse);
        pDef->SetzeRadiusFaktor(z.dRadiusFaktor);
        pDef->SetzeDrehDx(z.dDrehDx);
        pDef->SetzeZustand(z.dZustand);
        pDef->SetzeRadarRadiusPowFak(z.dRadarRadiusPowFak);
        pDef->SetzeTrefferEffekt(z.dTrefferEffekt);
        pDef->SetzeAutoReparatur(dReparatur[static_cast<int>(z.eReparatur)]);
        pDef->SetzeStossKM(1.0);
        pDef->SetzeAutoDreh(z.bAutoDreh);
        pDef->SetzeSchubWinkel(z.dSchubWinkel);
        // The writers read the type id and the size set above; each of the
        // three leaves the ids of the others alone.
        FuelleTeile(pDef);
        FuelleFernOrtung(pDef);
        FuelleKampfTurm(pDef);
        // Registration follows table order: 21 ship types, then 3 planet generators, then 19
        // target circles, 43 in all. If a name repeats, lookup keeps the first definition.
        Registriere(pDef);
    }
    for (const KreisZeile& z : gPlanetenGeneratoren)
    {
        CXDefAreaMbl* pDef = new CXDefAreaMbl(pBesitzer, pZeichnen);
        ErzeugePlanetenGeneratoren(pDef, z.sName, "PlaneteGenerator", "Generator", z.sKurzName, z.dGroesse);
        Registriere(pDef);
    }
    for (const KreisZeile& z : gZielKreise)
    {
        CXDefAreaMbl* pDef = new CXDefAreaMbl(pBesitzer, pZeichnen);
        ErzeugeZielKreise(pDef, z.sName, "Zielgebiet", "Zielgebiet", z.sKurzName, z.dGroesse);
        Registriere(pDef);
    }
}

void CXDefAreaMbl::ErzeugeZielKreise(CXDefAreaMbl* pDef, const CXString& sNameNeu, const CXString& sInfo1Neu,
                                     const CXString& sInfo2Neu, const CXString& sKurzNameNeu, const double& dGroesseNeu)
{
    // A null pDef is skipped. The hull and both drive kinds are set to -1, and no part, point or
    // circle is added.
    if (pDef == nullptr)
        return;
    pDef->SetzeHulleArt(-1);
    pDef->lKraftWerkArt = -1;
    pDef->lTreibWerkArt = -1;
    pDef->bMaterie = 0;
    SetzeSonderTyp(pDef, 1035, sNameNeu, sInfo1Neu, sInfo2Neu, sKurzNameNeu);
    pDef->SetzeRadarRadiusPowFak(0.0);
    // A ship built from it draws a random hit effect.
    pDef->SetzeTrefferEffekt(0.0);
    pDef->SetzeAutoDreh(0);
    pDef->SetzeAutoReparatur(0.0);
    pDef->SetzeStossKM(0.0);
    // Turn rate kPi / 72, faster than any ship type in the table, whose fastest is kPi / 90.
    pDef->SetzeDrehDx(kPi / 72);
    // Size is set last, e.g. 1600.5 for ZIELKREIS1600.
    pDef->SetzeGroesse(dGroesseNeu);
}

void CXDefAreaMbl::ErzeugePlanetenGeneratoren(CXDefAreaMbl* pDef, const CXString& sNameNeu, const CXString& sInfo1Neu,
                                              const CXString& sInfo2Neu, const CXString& sKurzNameNeu,
                                              const double& dGroesseNeu)
{
    if (pDef == nullptr)
        return;
    pDef->SetzeTrefferEffekt(0.0);
    pDef->bMaterie = 0;
    pDef->SetzeAutoDreh(1);
    pDef->SetzeStossKM(0.0);
    pDef->SetzeHulleArt(-1);
    pDef->lKraftWerkArt = -1;
    pDef->lTreibWerkArt = -1;
    // dAutoReparatur * 0.0 is 0 for any finite rate.
    pDef->SetzeAutoReparatur(dAutoReparatur * 0.0);
    pDef->SetzeDrehDx(kPi / 1800);
    // Runs after the turn rate and before the radar factor, and sets layer 2100 and condition 1.0.
    SetzeSonderTyp(pDef, 1034, sNameNeu, sInfo1Neu, sInfo2Neu, sKurzNameNeu);
    pDef->SetzeRadarRadiusPowFak(10.0);
    pDef->SetzeGroesse(dGroesseNeu);
    const double s = dGroesseNeu;
    pDef->ErweitereMaxRadius(1.2 * s);
    // d is the margin between the size and the maximum radius. If dMaxRadius is 1.2 s after the
    // call above, then s = 200 gives d = 40.
    const double d = pDef->dMaxRadius - s;

    // Eight rings: one point at the centre with the ring's radius.
    struct Ring
    {
        double dRadius;
        std::uint8_t uc1, uc2, uc3;
    };
    // With s = 200 and d = 40 the first five radii are 200, 196, 204, 188 and 212. The last three
    // are 162, about 164.4 and about 171.0, using cosines of about 0.866 and 0.5.
    const Ring ringe[] = {{s, 185, 3, 3},
                          {s - 0.1 * d, 169, 3, 3},
                          {s + 0.1 * d, 169, 3, 3},
                          {s - 0.3 * d, 177, 3, 3},
                          {s + 0.3 * d, 177, 3, 3},
                          {s - 0.5 * d - 0.45 * d, 253, 3, 2},
                          {s - 0.5 * d - std::cos(0.167 * kPi) * 0.45 * d, 253, 3, 2},
                          {s - 0.5 * d - std::cos(0.333 * kPi) * 0.45 * d, 253, 3, 2}};
    for (const Ring& ring : ringe)
    {
        CXPkListe* pRing = NeuerUmriss(8, ring.uc1, ring.uc2, ring.uc3);
        CXPunkt* p = new CXPunkt(0.0, 0.0);
        p->SetzeRadius(ring.dRadius);
        pRing->HaengeAn(p);
        pDef->HaengeUmrissAn(pRing);
    }

    // Three arms standing on the ring of radius s, built along +x and then
    // turned and moved into place.
    double dArm = 0.0;
    // The arm angle grows by 0.67 kPi per arm, so the three arms get 0, 0.67 kPi and 1.34 kPi.
    for (int lArm = 0; lArm < 3; ++lArm)
    {
        CXPkListe* teile[7];
        teile[0] = NeuerUmriss(3, 44, 43, 0);
        // Twelve corners, all scaled by d. They cover a square from -0.5 d to 0.5 d on both axes
        // and a strip from x 0.5 d to d with |y| up to 0.2 d.
        Punkte(*teile[0], d,
               {{-0.5, 0.5},
                {-0.5, -0.5},
                {0.5, 0.5},
                {0.5, -0.5},
                {-0.5, -0.5},
                {0.5, 0.5},
                {0.5, 0.2},
                {0.5, -0.2},
                {1.0, 0.2},
                {1.0, -0.2},
                {0.5, -0.2},
                {1.0, 0.2}});
        teile[1] = NeuerUmriss(8, 64, 62, 0);
        // Circles of radius 0.4 d and 0.3 d at the outer end (0.5 d, 0), 0.4 d at the inner end,
        // and 0.15 d at the centre.
        Punkte(*teile[1], d, {{0.5, 0}}, 0.4);
        teile[2] = NeuerUmriss(8, 82, 84, 0);
        Punkte(*teile[2], d, {{0.5, 0}}, 0.3);
        teile[3] = NeuerUmriss(8, 220, 221, 0);
        Punkte(*teile[3], d, {{-0.5, 0}}, 0.4);
        teile[4] = NeuerUmriss(8, 218, 218, 0);
        Punkte(*teile[4], d, {{0, 0}}, 0.15);
        teile[5] = NeuerUmriss(3, 82, 84, 0);
        Punkte(*teile[5], d,
               {{-0.24, -0.04}, {0, 0.04},     {-0.24, 0.04}, {-0.24, -0.04}, {0, 0.04},     {0, -0.04},
                {-0.15, -0.1},  {0.25, -0.07}, {-0.15, 0.1},  {-0.15, -0.1},  {0.25, -0.07}, {0.25, 0.07},
                {-0.15, 0.1},   {0.25, 0.07},  {-0.15, -0.1}, {-0.15, 0.1},   {0.25, 0.07},  {0.25, -0.07},
                {-0.03, -0.25}, {0.03, 0.25},  {-0.03, 0.25}, {-0.03, -0.25}, {0.03, 0.25},  {0.03, -0.25}});
        teile[6] = NeuerUmriss(8, 251, 255, 0);
        for (const double w : {0.667, 0.834, 1.001, 1.168, 1.335})
        {
            // Five points of radius 0.075 d. Each starts at (-0.5 d, 0) and is moved with
            // BewegePolar by angle w kPi and distance 0.45 d, for w from 0.667 to 1.335 in steps
            // of 0.167.
            CXPunkt* p = new CXPunkt(-0.5 * d, 0.0);
            p->BewegePolar(w * kPi, 0.45 * d);
            p->SetzeRadius(0.075 * d);
            teile[6]->HaengeAn(p);
        }
        for (CXPkListe* pTeil : teile)
        {
            // All seven parts of an arm get the same angle dArm and the offset (s cos dArm, s sin
            // dArm). With s = 200, the first arm's offset is (200, 0).
            pTeil->DreheUndVerschiebe(dArm, s * std::cos(dArm), s * std::sin(dArm));
            pDef->HaengeUmrissAn(pTeil);
        }
        dArm += 0.67 * kPi;
    }
    // No hull is built: the hull volume stays 0.
    pDef->SetzeHulleArt(13);
}
