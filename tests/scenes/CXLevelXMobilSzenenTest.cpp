// The craft scenes on a window-less 1000 x 800 world: the unpowered-flight,
// blind-turned and firing scenes with their names, time, conditions, field,
// bodies, craft and narration, and the firing scenes' asteroid ring.
#include "scenes/CXLevelX.h"

#include "definitions/CXDefAreaMbl.h"
#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "graphics/CXSfmlWindow.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXUbsFenster.h"
#include "navigation/CXYpGeoSpr.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXGrvFlugbahn.h"
#include "scenes/SzenenBau.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "support/SzenenWelt.h"
#include "tasks/CXAfgb.h"
#include "tasks/CXAfgb_Dreh.h"
#include "tasks/CXAfgb_Warten.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
::testing::Environment* const gDaten = RegistriereSzenenOrdner("yp_mobilszenen");

// Every field size, place and ring radius below is a multiple of this 1000 x 800 screen; a
// factor-2 scene, for example, expects a 2000 x 1600 field and places craft at fractions of those
// 2000 and 1600.
constexpr double kW = 1000.0, kH = 800.0;

// Resets the area's level-finished record, then has a CXLevelX made for this world build the scene
// by its id; the result is what BaueDemoSzene reports, and the tests assert it true before they
// read the world.
bool Baue(CXYphorinWelt& welt, int id)
{
    welt.pAktivesFeld->pLevelFertig->SetzeZurueck();
    CXLevelX lx(&welt);
    return lx.BaueDemoSzene(id, false);
}

// The scene's own craft in the order made.
std::vector<CXAreaMbl*> Mobile(CXYphorinWelt& welt)
{
    // lstMbl is walked from its back so that index 0 is the first craft made (A1 in most scenes);
    // only craft for which IstSelbststaendig holds are kept.
    std::vector<CXAreaMbl*> m;
    const auto& liste = Area(welt).pObjekte->lstMbl;
    for (auto it = liste.rbegin(); it != liste.rend(); ++it)
        if ((*it)->IstSelbststaendig())
            m.push_back(*it);
    return m;
}

// The gravitational body of the name (craft may carry the same names).
CXAreaGrv* Koerper(CXYphorinWelt& welt, const char* name)
{
    // Linear search of the bodies only, first match wins; a null result is what lets tests check
    // that a name such as B_16 was never built.
    for (CXAreaGrv* g : Area(welt).pObjekte->lstGrv)
        if (g->sName == name)
            return g;
    return nullptr;
}

// An empty ticker with one earlier line in it.
void TickerMitZeile(CXYphorinWelt& welt)
{
    // The earlier line shows whether a builder empties the ticker: the unpowered scenes' expected
    // lines lack ":vorher", the blind-turned and firing scenes keep it at the top.
    SzenenBau::LeereTicker(welt.pInfo);
    welt.pInfo->Melde(":vorher");
}

// Compares the object's pkOrg with C shifted by (dx, dy), each axis within genau; the default 1e-6
// suits exact placement, and the ring tests pass 1e-2 where a place is expected only
// approximately.
void PruefeOrt(const CXMobile& m, const CXPunkt& C, double dx, double dy, double genau = 1e-6)
{
    EXPECT_NEAR(m.pkOrg.dX, C.dX + dx, genau) << m.sName.GetBuffer();
    EXPECT_NEAR(m.pkOrg.dY, C.dY + dy, genau) << m.sName.GetBuffer();
}

// Formats at most two doubles into a 256-byte buffer; a format with one conversion ignores b, as
// the craft line does, and longer output is cut at 255 characters.
std::string Format(const char* f, double a, double b = 0.0)
{
    char s[256];
    std::snprintf(s, sizeof s, f, a, b);
    return s;
}
} // namespace

// ---------------------------------------------------------------- unpowered

TEST(CXLevelXMobilSzenenTest, UnpoweredScenesFromTheMiddleOfEveryRange)
{
    // Each pair in tempo and richtung is a base and a span: with every pool value at 50 the draw
    // lands in the middle, so the expected value is base + 0.5 x span; scene 1100's A1 heads 2.05
    // pi + 0.5 x (-0.1 pi) = 2.0 pi.
    struct Fall
    {
        int id;
        const char* name;
        const char* folge;
        // The field is k times the screen and drawn at scale 1/k.
        double k;
        int bahnPunkte;
        // A value of -1 leaves the trail interval unchecked.
        int spurIntervall;
        const char* koerper[2];
        // The x offset of both bodies and the y offset of body 1, as fractions of the field width
        // and height.
        double schritt1[2];
        double tempo[2][2];
        double richtung[2][2];
        int mobile;
        // Divisor for the masses in the body line: 1000 for "k", one million for "kk".
        double einheit;
        const char* masse;
        const char* mobilZeile;
    };
    const std::vector<Fall> faelle = {
        {1100,
         "1100:BILDSCHIRM_SCHONER_ANTRIEBSLOS_1",
         "1101:BILDSCHIRM_SCHONER_ANTRIEBSLOS_2",
         2.0,
         24,
         -1,
         {"A1", "A2"},
         {0.33, 0.0},
         {{0.005, 0.005}, {0.005, 0.005}},
         {{2.05 * gdPi, -0.1 * gdPi}, {0.95 * gdPi, -0.1 * gdPi}},
         4,
         1000.0,
         ":2 Asteroiden, Ma1(%0.1fk), Ma2(%0.2fk), bewegen sich aufeinander zu.",
         ":4 AreaMobile, Ma(%0.1fk), stehen zu Beginn bewegungslos im Area."},
        {1101,
         "1101:BILDSCHIRM_SCHONER_ANTRIEBSLOS_2",
         "1102:BILDSCHIRM_SCHONER_ANTRIEBSLOS_3",
         4.0,
         24,
         -1,
         {"P1", "P2"},
         {0.3, 0.125},
         {{0.01, 0.0025}, {0.00125, 0.00125}},
         {{1.75 * gdPi, -0.05 * gdPi}, {0.9 * gdPi, -0.05 * gdPi}},
         4,
         1000000.0,
         ":2 Planeten, Ma1(%0.1fkk), Ma2(%0.2fkk), bewegen sich aufeinander zu.",
         ":4 AreaMobile, Ma(%0.1fk), stehen zu Beginn bewegungslos im Area."},
        {1102,
         "1102:BILDSCHIRM_SCHONER_ANTRIEBSLOS_3",
         "1100:BILDSCHIRM_SCHONER_ANTRIEBSLOS_1",
         6.0,
         12,
         1,
         {"G1", "G2"},
         {0.35, 0.0},
         {{0.05, 0.05}, {0.025, 0.025}},
         {{1.85 * gdPi, -0.05 * gdPi}, {0.95 * gdPi, -0.05 * gdPi}},
         1,
         1000000.0,
         ":2 Gravitatoren, Ma1(%0.1fkk), Ma2(%0.2fkk), bewegen sich aufeinander zu.",
         ":1 AreaMobil, Ma(%0.1fk), steht zu Beginn bewegungslos im Area."},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.id);
        auto welt = NeueWelt();
        TickerMitZeile(*welt);
        // No scripted values, so each draw takes the fill value 50, the middle of its range.
        SetzePool(*welt, {}, 50.0);
        ASSERT_TRUE(Baue(*welt, f.id));
        CXYphorinArea& a = Area(*welt);
        EXPECT_EQ(welt->sAktuellerLevel, f.name);
        EXPECT_EQ(welt->sFolgeLevel, f.folge);
        EXPECT_EQ(welt->lZeitLimit, 600);
        EXPECT_EQ(welt->lRestZeit, 600);
        EXPECT_EQ(Bedingungen(*welt), (std::vector<std::pair<int, int>>{{1, 0}, {8, 0}}));
        EXPECT_EQ(welt->bPause, 0);
        const double Wf = f.k * kW, Hf = f.k * kH;
        EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dX, Wf);
        EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dY, Hf);
        // Scene 1102, for example, has k = 6: a 6000 x 4800 field drawn at one sixth.
        EXPECT_NEAR(a.GibMassstab(), 1.0 / f.k, 1e-12);
        EXPECT_EQ(a.lRandModus, 5);
        EXPECT_EQ(a.bLandungErlaubt, 1);
        EXPECT_EQ(a.bEinfang, 1);
        EXPECT_EQ(a.bMarken, 1);
        const CXMarks& vorgabe = *a.pObjekte->GibMarks();
        EXPECT_EQ(vorgabe.lBahnPunkte, f.bahnPunkte);
        // Only scene 1102 gives an interval to check; the others carry -1.
        if (f.spurIntervall > 0)
        {
            EXPECT_EQ(vorgabe.lSpurIntervall, f.spurIntervall);
        }
        EXPECT_EQ(vorgabe.bSpurArt2, 0) << "switched off again after the craft";
        EXPECT_EQ(vorgabe.bSpurArt1, 1);

        const CXPunkt C = a.pkFeldMitte;
        // Body speeds are fractions of the area's top speed: scene 1100's A1 gets (0.005 + 0.5 x
        // 0.005) x vMax = 0.0075 vMax.
        const double vMax = a.GibMaxGeschwindigkeit();
        CXGrvFlugbahn* fb = dynamic_cast<CXGrvFlugbahn*>(a.pObjekte->pFlugbahn);
        ASSERT_NE(fb, nullptr);
        EXPECT_EQ(fb->bAnzeige, 1);
        // One orbit path for each of the two bodies.
        EXPECT_EQ(fb->pBahnen.size(), 2u);
        double masse[2] = {0.0, 0.0};
        for (int b = 0; b < 2; ++b)
        {
            CXAreaGrv* g = Koerper(*welt, f.koerper[b]);
            ASSERT_NE(g, nullptr) << f.koerper[b];
            EXPECT_NEAR(g->dGeschwindigkeit, (f.tempo[b][0] + 0.5 * f.tempo[b][1]) * vMax, 1e-12);
            EXPECT_NEAR(g->dRichtung, f.richtung[b][0] + 0.5 * f.richtung[b][1], 1e-12);
            // Body 1 left of the centre (scene 1101 also shifted down by
            // 0.125 Hf along +y), body 2 right of it.
            const double dx = b == 0 ? -f.schritt1[0] * Wf : f.schritt1[0] * Wf;
            const double dy = b == 0 ? f.schritt1[1] * Hf : 0.0;
            // Scene 1101: Wf = 4000 and Hf = 3200, so body P1 sits at C + (-1200, 400) and P2 at C
            // + (1200, 0).
            PruefeOrt(*g, C, dx, dy);
            // Kept for the ticker line, which prints both masses divided by the scene's unit.
            masse[b] = g->dMasse;
        }

        const std::vector<CXAreaMbl*> mobile = Mobile(*welt);
        ASSERT_EQ(mobile.size(), static_cast<std::size_t>(f.mobile));
        // Four slots: above and below the centre at 0.425 Hf, then left and right with y offsets
        // of +200 and -200; scene 1102's single craft takes the first slot, (0, -0.425 x 4800) =
        // (0, -2040).
        const double orte[4][2] = {{0.0, -0.425 * Hf}, {0.0, 0.425 * Hf}, {-0.425 * Wf, 200.0}, {0.425 * Wf, -200.0}};
        for (int i = 0; i < f.mobile; ++i)
        {
            const CXAreaMbl& m = *mobile[i];
            EXPECT_EQ(m.sName, ("A" + std::to_string(i + 1)).c_str());
            EXPECT_EQ(m.lPartei, i + 1);
            EXPECT_EQ(m.sTypName, "AREAMOBIL");
            // The craft carry a hull but no power plant, drive or weapons, so they only fall under
            // gravity.
            EXPECT_EQ(m.pKraftWerk, nullptr);
            EXPECT_EQ(m.pTreibWerk, nullptr);
            EXPECT_EQ(m.pWaffen, nullptr);
            EXPECT_NE(m.pHulle, nullptr);
            EXPECT_EQ(m.dGeschwindigkeit, 0.0);
            EXPECT_EQ(m.bFolgeFlugrichtung, 1);
            EXPECT_EQ(m.pMark->bSpurArt2, 0);
            PruefeOrt(m, C, orte[i][0], orte[i][1]);
        }

        // The ticker holds only the narration; the craft line reads the
        // mass of the last craft after its parts were removed.
        const std::vector<std::string> erwartet = {
            ":'ANTRIEBSLOS':", Format(f.masse, masse[0] / f.einheit, masse[1] / f.einheit),
            Format(f.mobilZeile, mobile.back()->GesamtRuheMasse() / 1000.0),
            ":.. und die Gravitation zeigt ihren 'Lauf'!"};
        EXPECT_EQ(Zeilen(*welt), erwartet);
    }
}

TEST(CXLevelXMobilSzenenTest, UnpoweredHeadingStaysAsDrawnAboveTwoPi)
{
    auto welt = NeueWelt();
    SetzePool(*welt, {}, 0.0);
    ASSERT_TRUE(Baue(*welt, 1100));
    const CXAreaGrv* g = Koerper(*welt, "A1");
    ASSERT_NE(g, nullptr);
    // With pool value 0 each draw is its base, 2.05 pi = 6.440264939859075; the heading is kept as
    // drawn rather than reduced below 2 pi to 0.05 pi.
    EXPECT_DOUBLE_EQ(g->dRichtung, 6.440264939859075);
}

TEST(CXLevelXMobilSzenenTest, CraftRemovedPartsLowerItsMass)
{
    auto welt = NeueWelt();
    SetzePool(*welt, {}, 50.0);
    CXYphorinArea& a = Area(*welt);
    a.SetzeZurueck();
    // A craft of the same type with all its parts gives the reference mass; the scene's single
    // craft must come out lighter yet above zero.
    CXAreaMbl* voll = a.pObjekte->ErzeugeMbl(1, "AREAMOBIL", "Voll", true, CXPunkt(0.0, 0.0), 0.0, 0.0, 0);
    ASSERT_NE(voll, nullptr);
    const double vollMasse = voll->dMasse;
    ASSERT_TRUE(Baue(*welt, 1102));
    const std::vector<CXAreaMbl*> mobile = Mobile(*welt);
    ASSERT_EQ(mobile.size(), 1u);
    EXPECT_LT(mobile[0]->dMasse, vollMasse);
    EXPECT_GT(mobile[0]->dMasse, 0.0);
}

// ------------------------------------------------------------ blind-turned

TEST(CXLevelXMobilSzenenTest, BlindTurnedScenesPlaceThreeProgrammedCraft)
{
    struct Fall
    {
        int id;
        const char* name;
        const char* folge;
        // The craft distance ranges from b to b + 0.1 of the field, so with pool 50 the expected
        // distance is b + 0.05.
        double b;
        // Only scene 1110 switches the second trail kind on for the whole area.
        int spurArt2;
    };
    const std::vector<Fall> faelle = {
        {1110, "1110:BILDSCHIRM_SCHONER_BLINDGEDREHT_1", "1111:BILDSCHIRM_SCHONER_BLINDGEDREHT_2", 0.25, 1},
        {1111, "1111:BILDSCHIRM_SCHONER_BLINDGEDREHT_2", "1112:BILDSCHIRM_SCHONER_BLINDGEDREHT_3", 0.2, 0},
        {1112, "1112:BILDSCHIRM_SCHONER_BLINDGEDREHT_3", "1110:BILDSCHIRM_SCHONER_BLINDGEDREHT_1", 0.25, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.id);
        auto welt = NeueWelt();
        // Level 7 is set first so that the expected 0 shows the builder resetting it.
        welt->SetzeLevel(7);
        TickerMitZeile(*welt);
        SetzePool(*welt, {}, 50.0);
        ASSERT_TRUE(Baue(*welt, f.id));
        CXYphorinArea& a = Area(*welt);
        EXPECT_EQ(welt->sAktuellerLevel, f.name);
        EXPECT_EQ(welt->sFolgeLevel, f.folge);
        EXPECT_EQ(welt->lZeitLimit, 2400);
        EXPECT_EQ(welt->lLevel, 0);
        EXPECT_EQ(Bedingungen(*welt), (std::vector<std::pair<int, int>>{{1, 0}, {8, 0}, {20, 2}}));
        const double Wf = 2.0 * kW, Hf = 2.0 * kH;
        EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dX, Wf);
        EXPECT_NEAR(a.GibMassstab(), 0.5, 1e-12);
        EXPECT_EQ(a.lRandModus, 1);
        EXPECT_EQ(a.bTankReserve, 0);
        const CXMarks& vorgabe = *a.pObjekte->GibMarks();
        EXPECT_EQ(vorgabe.lBahnPunkte, 5);
        EXPECT_EQ(vorgabe.bAnzeige3, 1);
        EXPECT_EQ(vorgabe.bSpurArt2, f.spurArt2);
        ASSERT_NE(a.pObjekte->pFlugbahn, nullptr);
        // A path object exists, but no body paths are drawn in these scenes.
        EXPECT_TRUE(dynamic_cast<CXGrvFlugbahn*>(a.pObjekte->pFlugbahn)->pBahnen.empty());

        const std::vector<CXAreaMbl*> mobile = Mobile(*welt);
        ASSERT_EQ(mobile.size(), 3u);
        const CXPunkt C = a.pkFeldMitte;
        // Scene 1111, for example: b = 0.2 gives d = 0.25, so A1 stands 0.25 x 1600 = 400 above
        // the centre and A3 500 left of it.
        const double d = f.b + 0.05;
        const double orte[3][2] = {{0.0, -d * Hf}, {0.0, d * Hf}, {-d * Wf, 0.0}};
        for (int i = 0; i < 3; ++i)
        {
            const CXAreaMbl& m = *mobile[i];
            EXPECT_EQ(m.sName, ("A" + std::to_string(i + 1)).c_str());
            EXPECT_EQ(m.lPartei, i + 1);
            EXPECT_NE(m.pKraftWerk, nullptr);
            EXPECT_NE(m.pWaffen, nullptr);
            EXPECT_EQ(m.dGeschwindigkeit, 0.0);
            // The heading is 2 pi times the draw, and a draw of 50 gives pi.
            EXPECT_NEAR(m.dSollAusrichtung, gdPi, 1e-12);
            EXPECT_NEAR(m.dWinkel, gdPi, 1e-12);
            ASSERT_NE(m.pAufgaben, nullptr);
            EXPECT_EQ(m.pAufgaben->Anzahl(), 37);
            EXPECT_EQ(m.pAufgaben->bZeigeListe, 0);
            PruefeOrt(m, C, orte[i][0], orte[i][1]);
        }

        // The ticker is not emptied first.
        const std::vector<std::string> erwartet = {
            ":vorher",
            ":'BLINDGEDREHT-1-'",
            ":3 AreaMobile drehen, beschleunigen und feuern zufallsgesteuert!",
            ":'KWERK': Kraftwerkreaktortypen: 1=Atom, 2=Fusion, 3=Antimaterie",
            ":'TWERK': Treibwerktypen: 1=Pinasse, 2=Barke, 3=Standard, 4=Stark, 5=Extrem",
            ":Auswahl der Typen und der Wirkungsgrade erfolgt zuf\xE4llig.",
            ":Au\xDF"
            "erdem wird mit unterschiedlichen Akku's und Treibstoffen experimentiert."};
        EXPECT_EQ(Zeilen(*welt), erwartet);
    }
}

TEST(CXLevelXMobilSzenenTest, OnlyScene1111PutsTheFirstTwoCraftOnOneLine)
{
    for (int id : {1110, 1111})
    {
        auto welt = NeueWelt();
        // A pool that never repeats a value soon.
        std::vector<double> werte;
        // 37 and 101 share no factor, so the first 101 values (0, 37, 74, 10, ...) are all
        // different, each within 0..100; independent draws of two craft therefore give different
        // places.
        for (int i = 0; i < 2000; ++i)
            werte.push_back(std::fmod(i * 37.0, 101.0));
        SetzePool(*welt, werte, 50.0);
        ASSERT_TRUE(Baue(*welt, id));
        const std::vector<CXAreaMbl*> mobile = Mobile(*welt);
        ASSERT_EQ(mobile.size(), 3u);
        const CXPunkt C = Area(*welt).pkFeldMitte;
        // Only scene 1111 gives A1 and A2 the same x; in scene 1110 each craft draws its own x.
        if (id == 1111)
        {
            EXPECT_DOUBLE_EQ(mobile[0]->pkOrg.dX, mobile[1]->pkOrg.dX);
        }
        else
        {
            EXPECT_NE(mobile[0]->pkOrg.dX, mobile[1]->pkOrg.dX);
        }
        // Whatever the x, A1 stays above the centre and A2 below it.
        EXPECT_LT(mobile[0]->pkOrg.dY, C.dY);
        EXPECT_GT(mobile[1]->pkOrg.dY, C.dY);
        for (const CXAreaMbl* m : mobile)
        {
            // Drawn headings lie in [0, 2 pi).
            EXPECT_GE(m->dWinkel, 0.0);
            EXPECT_LT(m->dWinkel, gdZweiPi);
        }
    }
}

TEST(CXLevelXMobilSzenenTest, BlindTurnedCraftDrawPlaceAndHeadingThenTheirProgram)
{
    // Per craft: x and y; the trail colour that the craft's path graphics
    // draws when the craft is built; the heading; then the program's
    // thirteen values (V, P1, P2, w, n, then in task order the turn of task
    // 4, the jump condition sampled when task 17 is made, the turn of task
    // 18, the conditions of tasks 19, 25, 29 and 33, the turn of task 34).
    constexpr int kProMobil = 4 + 13;
    auto welt = NeueWelt();
    std::vector<double> werte;
    // Odd values 1, 3, 5, ... mark every draw, so draw i reads back as r(i) = (1 + 2i) / 100;
    // three craft take 3 x 17 = 51 values.
    for (int i = 0; i < 3 * kProMobil; ++i)
        werte.push_back(1.0 + 2.0 * i);
    SetzePool(*welt, werte, 99.0);
    ASSERT_TRUE(Baue(*welt, 1110));
    const std::vector<CXAreaMbl*> mobile = Mobile(*welt);
    ASSERT_EQ(mobile.size(), 3u);
    const CXPunkt C = Area(*welt).pkFeldMitte;
    const double Wf = 2.0 * kW, Hf = 2.0 * kH;
    auto r = [](int i) { return (1.0 + 2.0 * i) / 100.0; };
    for (int k = 0; k < 3; ++k)
    {
        SCOPED_TRACE(k);
        const int n = k * kProMobil;
        const CXAreaMbl& m = *mobile[k];
        // Craft 0: x = -300 + 600 x 0.01 = -294 and y = -400 - 160 x 0.03 = -404.8; craft 2 (n =
        // 34): x = -500 - 200 x 0.69 = -638.
        const double x = k < 2 ? -300.0 + 600.0 * r(n) : -0.25 * Wf - 0.1 * Wf * r(n);
        const double y = k == 0 ? -0.25 * Hf - 0.1 * Hf * r(n + 1)
                         : k == 1 ? 0.25 * Hf + 0.1 * Hf * r(n + 1)
                                  : -300.0 + 600.0 * r(n + 1);
        PruefeOrt(m, C, x, y);
        ASSERT_NE(m.pGeoSpr, nullptr);
        // Craft 0's colour uses draw 2, whose value is 5, so 75 + 5 = 80.
        EXPECT_EQ(m.pGeoSpr->cSpurFarbe1, 75 + (1 + 2 * (n + 2)));
        EXPECT_NEAR(m.dSollAusrichtung, gdZweiPi * r(n + 3), 1e-12);
        ASSERT_NE(m.pAufgaben, nullptr);
        const std::vector<CXAfgb*> t(m.pAufgaben->lstAufgaben.begin(), m.pAufgaben->lstAufgaben.end());
        ASSERT_EQ(t.size(), 37u);
        // The program's values start after the four craft values: V, P1, P2, w and n at p..p+4,
        // then the task values at p+5 onwards.
        const int p = n + 4;
        // Task indices are zero-based, so t[5] is task 6, whose wait uses w at p + 3; craft 0:
        // r(7) = 0.15 gives GanzTeil(27.6).
        EXPECT_EQ(dynamic_cast<CXAfgb_Warten*>(t[5])->lDauer, GanzTeil(24.0 + 24.0 * r(p + 3)));
        // t[3], t[17] and t[33] are the turns of tasks 4, 18 and 34, at p+5, p+7 and p+12; p+6 and
        // p+8..p+11 are the conditions, which are not checked here.
        EXPECT_NEAR(dynamic_cast<CXAfgb_Dreh*>(t[3])->dWinkel, gdZweiPi * r(p + 5), 1e-12);
        EXPECT_NEAR(dynamic_cast<CXAfgb_Dreh*>(t[17])->dWinkel, gdZweiPi * r(p + 7), 1e-12);
        EXPECT_NEAR(dynamic_cast<CXAfgb_Dreh*>(t[33])->dWinkel, gdZweiPi * r(p + 12), 1e-12);
    }
    // Exactly the scripted values were taken.
    EXPECT_DOUBLE_EQ(welt->pZufall->pWerte->front(), 99.0);
}

// ------------------------------------------------------------------ firing

TEST(CXLevelXMobilSzenenTest, FiringScenesPlaceTheirCraftAndRing)
{
    struct Mobil
    {
        const char* name;
        int partei;
        // Offsets from the centre in screen units, on a field of twice the screen size.
        double dx, dy;
    };
    struct Fall
    {
        int id;
        const char* name;
        const char* folge;
        std::vector<Mobil> mobile;
        const char* zeile2;
        // Scene 1120 resets the preset level 7 to 0; the other firing scenes keep it.
        int level;
    };
    const std::vector<Fall> faelle = {
        {1120,
         "1120:BILDSCHIRM_SCHONER_FEUERFREI_1",
         "1121:BILDSCHIRM_SCHONER_FEUERFREI_2",
         {{"A1", 1, 0.0, -0.6 * kH}, {"A2", 2, 0.0, 0.6 * kH}},
         ":2 AreaMobile drehen und feuern auf nahstehende Objekte!",
         0},
        {1121,
         "1121:BILDSCHIRM_SCHONER_FEUERFREI_2",
         "1122:BILDSCHIRM_SCHONER_FEUERFREI_3",
         {{"A3", 3, -0.5 * kW, 0.0}, {"A4", 4, 0.5 * kW, 0.0}},
         ":2 AreaMobile drehen und feuern auf nahstehende Objekte!",
         7},
        {1122,
         "1122:BILDSCHIRM_SCHONER_FEUERFREI_3",
         "1123:BILDSCHIRM_SCHONER_FEUERFREI_4",
         {{"A2", 2, 0.0, 0.6 * kH}, {"A3", 3, -0.6 * kW, 0.0}},
         ":2 AreaMobile drehen und feuern auf nahstehende Objekte!",
         7},
        {1123,
         "1123:BILDSCHIRM_SCHONER_FEUERFREI_4",
         "1120:BILDSCHIRM_SCHONER_FEUERFREI_1",
         {{"Rambo1", 1, 0.0, 0.6 * kH}},
         ":1 AreaMobil dreht und feuert nahstehende Objekte!",
         7},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.id);
        auto welt = NeueWelt();
        welt->SetzeLevel(7);
        TickerMitZeile(*welt);
        SetzePool(*welt, {}, 50.0);
        ASSERT_TRUE(Baue(*welt, f.id));
        CXYphorinArea& a = Area(*welt);
        EXPECT_EQ(welt->sAktuellerLevel, f.name);
        EXPECT_EQ(welt->sFolgeLevel, f.folge);
        EXPECT_EQ(welt->lZeitLimit, 2400);
        EXPECT_EQ(welt->lRestZeit, 2400);
        EXPECT_EQ(welt->lLevel, f.level);
        EXPECT_EQ(Bedingungen(*welt), (std::vector<std::pair<int, int>>{{1, 0}, {8, 0}}));
        EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dX, 2.0 * kW);
        EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dY, 2.0 * kH);
        EXPECT_EQ(a.lRandModus, 4);
        EXPECT_EQ(a.bTankReserve, 0);
        EXPECT_EQ(a.bMarken, 1);
        const CXMarks& vorgabe = *a.pObjekte->GibMarks();
        EXPECT_EQ(vorgabe.bAnzeige1, 1);
        EXPECT_EQ(vorgabe.bAnzeige3, 1);
        // Only scene 1123 switches on capture and mass transfer.
        EXPECT_EQ(a.bEinfang, f.id == 1123 ? 1 : 0);
        EXPECT_EQ(a.bMassenTransfer, f.id == 1123 ? 1 : 0);
        if (f.id == 1123)
        {
            EXPECT_EQ(vorgabe.lBahnPunkte, 9) << "K = Wert(6, 6) at 50";
        }

        const CXPunkt C = a.pkFeldMitte;
        const std::vector<CXAreaMbl*> mobile = Mobile(*welt);
        ASSERT_EQ(mobile.size(), f.mobile.size());
        for (std::size_t i = 0; i < mobile.size(); ++i)
        {
            const CXAreaMbl& m = *mobile[i];
            EXPECT_EQ(m.sName, f.mobile[i].name);
            EXPECT_EQ(m.lPartei, f.mobile[i].partei);
            EXPECT_EQ(m.pMark->lZielModus, 3);
            ASSERT_NE(m.pAufgaben, nullptr);
            // The firing program has 12 tasks.
            EXPECT_EQ(m.pAufgaben->Anzahl(), 12);
            EXPECT_NEAR(m.dWinkel, gdPi, 1e-12);
            PruefeOrt(m, C, f.mobile[i].dx, f.mobile[i].dy);
        }

        // Ring at 50: n = 15, rIn = 0.2 H, rOut = 0.75 H, phase pi; every
        // asteroid at the middle distance on its own even angle.
        const double d = 0.2 * kH + 0.5 * (0.55 * kH);
        // Speeds are drawn between 1.5 k c and 3 k c, so pool 50 gives 2.25 k c; scene 1123 has
        // the smaller factor.
        const double c = a.dC, k = f.id == 1123 ? 0.001 : 0.01;
        const double vLo = 1.5 * k * c, vHi = 3.0 * k * c;
        for (int i = 1; i <= 15; ++i)
        {
            const CXAreaGrv* g = Koerper(*welt, ("B_" + std::to_string(i)).c_str());
            ASSERT_NE(g, nullptr) << i;
            EXPECT_EQ(g->sTypName, "ASTEROID.ZUFALL");
            CXPunkt p(C);
            // B_1 lies at angle pi, and each following asteroid one fifteenth of a turn further
            // on.
            p.BewegePolar(gdPi + (i - 1) * gdZweiPi / 15, d);
            PruefeOrt(*g, p, 0.0, 0.0);
            EXPECT_NEAR(g->dGeschwindigkeit, 0.5 * (vLo + vHi), 1e-9);
            // Heading Wert(a1 - a2, 2 a2) with a1 = a2 = pi.
            EXPECT_NEAR(g->dRichtung, gdPi, 1e-9);
            EXPECT_EQ(g->pMark->bMarkiert, 0);
            EXPECT_EQ(g->pMark->bSpurArt1, 0);
        }
        // Exactly fifteen ring asteroids are built.
        EXPECT_EQ(Koerper(*welt, "B_16"), nullptr);

        const std::vector<std::string> erwartet = {
            ":vorher",
            ":'FEUER FREI'",
            f.zeile2,
            ":'KWERK': Kraftwerkreaktortypen: 1=Atom, 2=Fusion, 3=Antimaterie",
            ":'TWERK': Treibwerktypen: 1=Pinasse, 2=Barke, 3=Standard, 4=Stark, 5=Extrem",
            ":Auswahl der Typen und der Wirkungsgrade erfolgt zuf\xE4llig.",
            ":Au\xDF"
            "erdem wird mit unterschiedlichen Akku's und Treibstoffen experimentiert."};
        EXPECT_EQ(Zeilen(*welt), erwartet);
    }
}

TEST(CXLevelXMobilSzenenTest, Scene1123DrawsItsPathPointsFirst)
{
    // The first value alone sets K; the craft and ring come one value later.
    for (double erster : {0.0, 100.0})
    {
        auto welt = NeueWelt();
        SetzePool(*welt, {erster}, 50.0);
        ASSERT_TRUE(Baue(*welt, 1123));
        CXYphorinArea& a = Area(*welt);
        // K ranges from 6 to 12: a first value of 0 gives 6, one of 100 gives 12.
        EXPECT_EQ(a.pObjekte->GibMarks()->lBahnPunkte, erster == 0.0 ? 6 : 12);
        const std::vector<CXAreaMbl*> mobile = Mobile(*welt);
        ASSERT_EQ(mobile.size(), 1u);
        // The craft's place does not depend on the first value.
        PruefeOrt(*mobile[0], a.pkFeldMitte, 0.0, 0.6 * kH);
    }
}

TEST(CXLevelXMobilSzenenTest, Scene1123RecreatesTheOverviewAndLeavesThePassTiming)
{
    for (std::uint8_t zeitMessung : {0, 1})
    {
        SCOPED_TRACE(static_cast<int>(zeitMessung));
        auto welt = NeueWelt();
        CXYphorinArea& a = Area(*welt);
        // An overview of the old 1000 x 800 field with its bodies and ships
        // switched off.
        a.ErzeugeUebersicht();
        // Both switches are off beforehand, so the 1 read later shows a new window was made.
        a.pUebersicht->bZeigeKoerper = a.pUebersicht->bZeigeMbl = 0;
        // Both values of the timing switch are tried; the builder must leave it as set.
        a.bZeitMessung = zeitMessung;
        ASSERT_TRUE(Baue(*welt, 1123));
        EXPECT_EQ(a.bZeitMessung, zeitMessung);
        EXPECT_EQ(a.bStatistik, 1);
        // The new window shows the scene's 2W x 2H field, both switches on.
        ASSERT_NE(a.pUebersicht, nullptr);
        const CXUbsFenster& u = *a.pUebersicht;
        EXPECT_DOUBLE_EQ(u.pkFeldGroesse.dX, 2.0 * kW);
        EXPECT_DOUBLE_EQ(u.pkFeldGroesse.dY, 2.0 * kH);
        // The window takes a fifth of the screen on each axis: min(160 / 1600, 200 / 2000) = 0.1.
        EXPECT_DOUBLE_EQ(u.dMassstab, std::min(0.2 * kH / (2.0 * kH), 0.2 * kW / (2.0 * kW)));
        EXPECT_EQ(u.bZeigeKoerper, 1);
        EXPECT_EQ(u.bZeigeMbl, 1);
        // The new window belongs to this area.
        EXPECT_EQ(u.pArea, &a);
    }
}

namespace
{
// A pool of 50 + i x 1e-9: close enough to 50 for every range, while the
// front value tells how many values have been drawn.
void SetzeZaehlPool(CXYphorinWelt& welt)
{
    // 200000 values cover every build in these tests without running dry.
    auto werte = std::make_unique<std::deque<double>>();
    for (int i = 0; i < 200000; ++i)
        werte->push_back(50.0 + i * 1e-9);
    welt.pZufall->pWerte = std::move(werte);
}

// Turns the front value back into its index, which is the number of draws so far; front
// 50.000000123 gives 123, and the + 0.5 absorbs floating error in the 1e-9 steps.
int Gezogen(const CXYphorinWelt& welt) { return GanzTeil((welt.pZufall->pWerte->front() - 50.0) / 1e-9 + 0.5); }

// An area of 2000 x 1600 with nothing in it.
CXYphorinArea& LeereArea(CXYphorinWelt& welt)
{
    CXYphorinArea& a = Area(welt);
    // The pool is set after the reset and resize, so draws made by those calls do not count and
    // the count starts at 0.
    a.SetzeZurueck();
    a.SetzeGroesse(CXPunkt(2.0 * kW, 2.0 * kH));
    SetzeZaehlPool(welt);
    return a;
}
}

TEST(CXLevelXMobilSzenenTest, RingAsteroidOnAnOccupiedPlaceGivesUpAfterOneHundredTries)
{
    // The draws of one asteroid's definition, measured on its own.
    auto welt = NeueWelt();
    CXYphorinArea& a = LeereArea(*welt);
    SzenenBau::ErzeugeGrv(a, "ASTEROID.ZUFALL");
    // The count after one asteroid definition gives its own draws, used below to predict the
    // ring's total.
    const int proDefinition = Gezogen(*welt);

    // A body that covers the whole field: no try can succeed.
    LeereArea(*welt);
    CXAreaGrv* block = SzenenBau::ErzeugeGrv(a, "GRAVITATOR.NORMAL");
    ASSERT_NE(block, nullptr);
    block->SetzeOrt(a.pkFeldMitte);
    // A radius of a million units covers the whole 2000 x 1600 field, so every placement try
    // collides.
    block->dRadius = block->dRadiusKontrahiert = 1.0e6;
    const int vorher = Gezogen(*welt);
    CXLevelX::BaueAsteroidenRing(a, *welt->pZufall, 0.01, kH);
    const int n = 15;
    // The expected total is 8 draws for the ring, then for each of the 15 asteroids its
    // definition's draws, one more, and two draws on each of 100 tries.
    EXPECT_EQ(Gezogen(*welt) - vorher, 8 + n * (proDefinition + 1 + 2 * 100));

    // Each stays at its last try, touching the block, alive, on its angle.
    const double d = 0.2 * kH + 0.5 * (0.55 * kH);
    for (int i = 1; i <= n; ++i)
    {
        const CXAreaGrv* g = Koerper(*welt, ("B_" + std::to_string(i)).c_str());
        ASSERT_NE(g, nullptr) << i;
        EXPECT_TRUE(g->IstLebendig()) << i;
        CXPunkt p(a.pkFeldMitte);
        p.BewegePolar(gdPi + (i - 1) * gdZweiPi / n, d);
        // The looser tolerance accepts any place within 0.01 units of the ring point.
        PruefeOrt(*g, p, 0.0, 0.0, 1e-2);
    }
}

TEST(CXLevelXMobilSzenenTest, RingAsteroidsOutsideTheFieldAreDestroyedAndTheAngleStillSteps)
{
    auto welt = NeueWelt();
    CXYphorinArea& a = LeereArea(*welt);
    // Radii from a much larger screen height reach beyond the field: the
    // ring (distance 0.475 x 2000 = 950 around the centre of 2000 x 1600)
    // leaves the field above and below.
    CXLevelX::BaueAsteroidenRing(a, *welt->pZufall, 0.01, 2000.0);
    // rIn = 0.2 x 2000 = 400 and rOut = 0.75 x 2000 = 1500, so the middle distance is 400 + 0.5 x
    // 1100 = 950, more than the 800 from the centre to the top or bottom edge.
    const double d = 950.0;
    std::set<int> lebendig, zerstoert;
    for (int i = 1; i <= 15; ++i)
    {
        const CXAreaGrv* g = Koerper(*welt, ("B_" + std::to_string(i)).c_str());
        ASSERT_NE(g, nullptr) << i;
        CXPunkt p(a.pkFeldMitte);
        p.BewegePolar(gdPi + (i - 1) * gdZweiPi / 15, d);
        PruefeOrt(*g, p, 0.0, 0.0, 1e-2);
        // An asteroid should live exactly when its ring point lies within the 2000 x 1600 field,
        // edges included.
        const bool drin = p.dX >= 0.0 && p.dX <= 2.0 * kW && p.dY >= 0.0 && p.dY <= 2.0 * kH;
        EXPECT_EQ(g->IstLebendig(), drin) << i;
        (g->IstLebendig() ? lebendig : zerstoert).insert(i);
    }
    // The live names keep their numbers: the destroyed ones leave gaps.
    EXPECT_FALSE(lebendig.empty());
    EXPECT_FALSE(zerstoert.empty());
    // B_1, at angle pi, is expected among the live ones.
    EXPECT_TRUE(lebendig.count(1));
}

TEST(CXLevelXMobilSzenenTest, WithoutAWindowSizeTheScenesUseTheHeadlessScreen)
{
    // Each pair is a scene and its field factor; with a 0 x 0 window the field is that factor
    // times 1920 x 1200, so scene 1134 gets 153600 x 96000.
    const std::vector<std::pair<int, double>> faelle = {{1101, 4.0}, {1112, 2.0}, {1123, 2.0}, {1134, 80.0}};
    for (const auto& [id, k] : faelle)
    {
        auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(0, 0));
        SetzePool(*welt, {}, 50.0);
        ASSERT_TRUE(Baue(*welt, id)) << id;
        CXYphorinArea& a = Area(*welt);
        EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dX, k * 1920.0) << id;
        EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dY, k * 1200.0) << id;
        // The scale must still be a positive finite number for the large headless fields.
        EXPECT_TRUE(std::isfinite(a.GibMassstab())) << id;
        EXPECT_GT(a.GibMassstab(), 0.0) << id;
        EXPECT_FALSE(a.pObjekte->lstGrv.empty() && a.pObjekte->lstMbl.empty()) << id;
    }
}

TEST(CXLevelXMobilSzenenTest, CraftRunTheirProgramsWhileTheSceneRuns)
{
    // Each frame a craft's step runs its program; the firing program comes
    // round to its start again within a few of its short waits.
    for (int id : {1110, 1120})
    {
        auto welt = NeueWelt();
        CXString name;
        name.Format("%d:SZENE", id);
        welt->SetzeLevelName(name);
        welt->SetzeAktuellenLevelName(name);
        welt->BaueLevel();
        // The highest task number seen so far for each craft id.
        std::map<std::uint32_t, int> hoechste;
        bool weiter = false, vonVorne = false;
        // The run stops early once the world has moved on to another scene.
        for (int schritt = 1; schritt <= 600 && CXLevelX::LevelNummer(welt->sAktuellerLevel) == id; ++schritt)
        {
            ASSERT_EQ(welt->Schritt(), 0) << id << " step " << schritt;
            for (const CXAreaMbl* m : Area(*welt).pObjekte->lstMbl)
            {
                if (!m->pAufgaben || !m->IstLebendig())
                    continue;
                const int nr = m->pAufgaben->lAktuelleNr;
                int& h = hoechste[m->Id()];
                // Some craft got past task 4, so its program advanced.
                weiter = weiter || nr > 4;
                // A task number below that craft's highest means its program wrapped back to the
                // start.
                vonVorne = vonVorne || nr < h;
                h = std::max(h, nr);
            }
        }
        EXPECT_TRUE(weiter) << id;
        if (id == 1120)
        {
            EXPECT_TRUE(vonVorne);
        }
    }
}

TEST(CXLevelXMobilSzenenTest, FiringCraftAreAreaMobilesWithACannonlessTractorBay)
{
    // The type word of the firing scenes builds the AreaMobil, whose weapon
    // bay is its tractor and holds no cannon: the fire tasks come round and
    // hand their requests to an empty bay, and no cannon ball leaves.
    auto welt = NeueWelt();
    // A fixed pool, and the generator that renews it seeded as well.
    CXZufall fest(2u);
    // The world's pool becomes a copy of the values from a generator seeded with 2, so every run
    // draws the same.
    welt->pZufall->pWerte = std::make_unique<std::deque<double>>(*fest.pWerte);
    welt->SetzeLevelName("1120:SZENE");
    welt->SetzeAktuellenLevelName("1120:SZENE");
    welt->BaueLevel();
    const std::vector<CXAreaMbl*> mobile = Mobile(*welt);
    ASSERT_EQ(mobile.size(), 2u);
    for (const CXAreaMbl* m : mobile)
    {
        EXPECT_EQ(m->sTypName, "AREAMOBIL");
        ASSERT_NE(m->pWaffen, nullptr);
        // The bay name is compared without regard to case.
        EXPECT_TRUE(m->pWaffen->sBuchtName.EqualsNoCase(CXString("Traktor")));
        EXPECT_TRUE(m->pWaffen->lWaffen.empty());
    }
    bool gefeuert = false;
    for (int schritt = 1; schritt <= 400 && CXLevelX::LevelNummer(welt->sAktuellerLevel) == 1120; ++schritt)
    {
        ASSERT_EQ(welt->Schritt(), 0);
        for (const CXAreaMbl* m : Area(*welt).pObjekte->lstMbl)
            if (m->pAufgaben != nullptr && m->IstLebendig() && m->pAufgaben->lAktuelleNr > 7)
                gefeuert = true;
        for (const CXAreaKug* k : Area(*welt).pObjekte->lstKug)
            EXPECT_FALSE(k->lTyp >= 101 && k->lTyp <= 103) << "step " << schritt;
    }
    EXPECT_TRUE(gefeuert) << "the programs ran past their first fire task";
}

TEST(CXLevelXMobilSzenenTest, ScenesThatFireUseUpTheirAmmunition)
{
    // The builders themselves clear the area's unlimited-ammunition switch,
    // whatever the area held before.
    using Bauer = bool (CXLevelX::*)(CXYphorinArea*, CXZufall*);
    // Each builder is called directly through a member pointer, not through the scene id.
    const std::pair<int, Bauer> bauer[] = {
        {1110, &CXLevelX::BaueBlindgedrehtSzene1}, {1111, &CXLevelX::BaueBlindgedrehtSzene2},
        {1112, &CXLevelX::BaueBlindgedrehtSzene3}, {1120, &CXLevelX::BaueFeuerFreiSzene1},
        {1121, &CXLevelX::BaueFeuerFreiSzene2},    {1122, &CXLevelX::BaueFeuerFreiSzene3},
        {1123, &CXLevelX::BaueFeuerFreiSzene4}};
    for (const auto& [id, baue] : bauer)
    {
        auto welt = NeueWelt();
        SetzePool(*welt, {}, 50.0);
        CXYphorinArea& a = Area(*welt);
        // Set beforehand, so the expected 0 can only come from the builder.
        a.bMunitionUnbegrenzt = 1;
        CXLevelX lx(welt.get());
        ASSERT_TRUE((lx.*baue)(&a, welt->pZufall)) << id;
        EXPECT_EQ(a.bMunitionUnbegrenzt, 0) << id;
    }
}

TEST(CXLevelXMobilSzenenTest, WithoutCraftTheScenesBuildTheRestAndLeaveTheCraftLineOut)
{
    // No ship type is known: no craft can be made.
    for (int id : {1101, 1111, 1121})
    {
        SCOPED_TRACE(id);
        auto welt = NeueWelt();
        // With all ship definitions deleted, no craft type can be made.
        Area(*welt).pObjekte->GibDefMbl()->LoescheAlle();
        SetzePool(*welt, {}, 50.0);
        ASSERT_TRUE(Baue(*welt, id));
        EXPECT_TRUE(Mobile(*welt).empty());
        const std::vector<std::string> zeilen = Zeilen(*welt);
        if (id == 1101)
        {
            // For scene 1101 only the header, the body line and the closing line remain; the craft
            // line is left out.
            ASSERT_EQ(zeilen.size(), 3u);
            // rfind with position 0 returning 0 is a prefix test, since the masses after it vary.
            EXPECT_EQ(zeilen[1].rfind(":2 Planeten, Ma1(", 0), 0u);
            EXPECT_EQ(zeilen[2], ":.. und die Gravitation zeigt ihren 'Lauf'!");
            EXPECT_NE(Koerper(*welt, "P1"), nullptr);
        }
        if (id == 1121)
        {
            // The firing scene still builds its asteroid ring without craft.
            EXPECT_NE(Koerper(*welt, "B_1"), nullptr);
        }
    }
}
