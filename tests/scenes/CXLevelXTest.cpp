// The scene dispatcher and its builders on a window-less 1000 x 800 world:
// which numbers build what, how the series chain by level name, the start
// scene built from a scripted random pool, and the narration of each series.
#include "scenes/CXLevelX.h"

#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "graphics/CXSfmlWindow.h"
#include "navigation/CXGravFeld.h"
#include "navigation/CXKmmndZentrumAktiv.h"
#include "navigation/CXMark.h"
#include "navigation/CXUbsFenster.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "graphics/CXZnObjekt.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobPkL.h"
#include "ships/CXAreaMbl.h"
#include "support/SzenenWelt.h"
#include "world/field/CXYphorinArea.h"
#include "world/commands/CXaKmmnds.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
::testing::Environment* const gDaten = RegistriereSzenenOrdner("yp_szenen");

// Counts the bodies in lstGrv plus the craft in lstMbl of the area that Area returns. The tests
// use this sum to tell whether a build filled the area or left it empty; other stores of the area,
// such as the command list, are not counted.
std::size_t AnzahlObjekte(CXYphorinWelt& welt)
{
    const CXYphorinAreaObj* o = Area(welt).pObjekte;
    return o->lstGrv.size() + o->lstMbl.size();
}

// Clears the finished-check state, then dispatches id to a fresh CXLevelX bound to the world and
// returns its result. This way repeated builds on one world each start from the same
// finished-check state, so a test can compare Bedingungen after each build.
bool Baue(CXYphorinWelt& welt, int id, bool solo)
{
    // The reset comes before the builder is made, so conditions registered by an earlier build are
    // not part of the next comparison.
    welt.pAktivesFeld->pLevelFertig->SetzeZurueck();
    CXLevelX lx(&welt);
    return lx.BaueDemoSzene(id, solo);
}
}

TEST(CXLevelXTest, LevelNumberIsTheLeadingIntegerWithinRange)
{
    // Each case pairs a level name with the number parsed from its start. Leading blanks, tabs and
    // one adjacent sign are accepted, leading zeros are read ("0042x" gives 42), and text with no
    // digits gives 0. A value outside int gives 0 and is not clamped: "2147483648" is one past the
    // largest int and yields 0, while "-2147483648" still yields INT_MIN. "- 5" gives 0 because
    // the sign must touch the digits.
    const std::vector<std::pair<const char*, int>> faelle = {
        {"1050:BILDSCHIRM_SCHONER_SONNE_1", 1050},
        {"1001002:BILDSCHIRM_SCHONER_AM_SOLO", 1001002},
        {"2147483647", 2147483647},
        {"2147483648:ZU_GROSS", 0},
        {"99999999999999999999999:X", 0},
        {"BILDSCHIRM", 0},
        {"-1002:X", -1002},
        {" 1002", 1002},
        {" 1130:X", 1130},
        {"\t +1001002:X", 1001002},
        {"-2147483648", INT_MIN},
        {"-2147483649:ZU_KLEIN", 0},
        {"- 5", 0},
        {"+", 0},
        {"YphorinLevel_1", 0},
        {"", 0},
        {"0042x", 42},
    };
    // Structured bindings give each name and its expected number. The name is streamed into a
    // failure message so a broken case shows which input it was.
    for (const auto& [name, zahl] : faelle)
        EXPECT_EQ(CXLevelX::LevelNummer(name), zahl) << name;
}

TEST(CXLevelXTest, RandomCraftTypeTakesOneDrawWithSpanEleven)
{
    // The draws pin both ends of the range and some points inside it. 99.99 and 100.0 give
    // different words, so the top value of the range maps to its own entry and is not folded into
    // the entry below it.
    const std::vector<std::pair<double, const char*>> faelle = {
        {0.0, "PINASSE"},    {9.1, "BARKASSE"},   {50.0, "AREAMOBIL1KTRD"},
        {72.8, "AREAMOBIL"}, {99.99, "TANKERKW"}, {100.0, "TANKERTW"},
    };
    for (const auto& [v, wort] : faelle)
    {
        // The generator is seeded, but its pWerte queue is then replaced by a scripted deque, so
        // the call draws these values in order.
        CXZufall z(1u);
        // Two spare values follow the tested draw, so the queue shows how many values the call
        // consumed.
        z.pWerte = std::make_unique<std::deque<double>>(std::deque<double>{v, 1.0, 2.0});
        EXPECT_EQ(CXLevelX::ZufallsMobilTyp(z), wort) << v;
        // After one call the queue front has moved from v to 1.0, which proves exactly one value
        // was taken.
        EXPECT_EQ(z.pWerte->front(), 1.0) << "exactly one value is taken";
    }
    // With an emptied pool the result equals the word for a 0.0 draw.
    CXZufall leer(1u);
    leer.Leere();
    EXPECT_EQ(CXLevelX::ZufallsMobilTyp(leer), "PINASSE");
}

TEST(CXLevelXTest, UnknownNumbersLeaveTheResetAreaAndTheNamesBefore)
{
    // NeueWelt gives a window-less world that has already built its opening scene, so the area is
    // not empty at the start.
    auto welt = NeueWelt();
    ASSERT_GT(AnzahlObjekte(*welt), 0u);
    // Both names are captured before the loop, so each rejected id can be checked against them.
    const CXString name = welt->sAktuellerLevel, folge = welt->sFolgeLevel;
    // The ids lie in the gaps inside and between the series ranges, and also include 0, a small
    // positive number and a negative number. Each one must return false and leave the area empty
    // with limit 3000. The names must stay as they were. So for an unknown number the area reset
    // still runs while the level names are not touched.
    for (int id : {0,    2,    999,  1007, 1019, 1023, 1033, 1043, 1058, 1063, 1078, 1083,
                   1093, 1103, 1113, 1124, 1125, 1126, 1127, 1128, 1129, 1135, -5})
    {
        EXPECT_FALSE(Baue(*welt, id, false)) << id;
        EXPECT_EQ(AnzahlObjekte(*welt), 0u) << id;
        EXPECT_EQ(welt->sAktuellerLevel, name) << id;
        EXPECT_EQ(welt->sFolgeLevel, folge) << id;
        // 3000 is also the start scene's limit (see the start-scene test), so a rejected build
        // leaves the limit that the reset sets.
        EXPECT_EQ(welt->lZeitLimit, 3000) << id;
    }
}

TEST(CXLevelXTest, DispatcherRefusesAnAreaOfAnotherKind)
{
    auto welt = NeueWelt();
    const std::size_t vorher = AnzahlObjekte(*welt);
    // Setting a different area kind makes the dispatcher refuse even the known number 1050. Here
    // the object count stays as before, so this check comes before the area reset, unlike the
    // rejection of unknown numbers.
    welt->pAktivesFeld->lAreaArt = 1;
    EXPECT_FALSE(Baue(*welt, 1050, false));
    EXPECT_EQ(AnzahlObjekte(*welt), vorher);
    // The opening scene's name stays, which confirms that nothing was rebuilt.
    EXPECT_EQ(welt->sAktuellerLevel, "1002:BILDSCHIRM_SCHONER_AM_SOLO");
}

TEST(CXLevelXTest, SceneOneIsTheAsteroidFieldNeverSolo)
{
    auto welt = NeueWelt();
    // Scene 1 ignores the solo flag. It builds the non-solo "1_A" naming and chains on to 1002,
    // while 1001 with solo set takes the solo names.
    EXPECT_TRUE(Baue(*welt, 1, true));
    EXPECT_EQ(welt->sAktuellerLevel, "1001:BILDSCHIRM_SCHONER_1_A");
    EXPECT_EQ(welt->sFolgeLevel, "1002:BILDSCHIRM_SCHONER_1");
    EXPECT_TRUE(Baue(*welt, 1001, true));
    EXPECT_EQ(welt->sAktuellerLevel, "1001:BILDSCHIRM_SCHONER_A_SOLO");
    // A solo follow-up name adds 1000000 to the number: 1001 becomes 1001001. Modulo 1000000 this
    // maps back to scene 1001.
    EXPECT_EQ(welt->sFolgeLevel, "1001001:BILDSCHIRM_SCHONER_A_SOLO");
}

// Every series walks its cycle through the world's own rebuild by level
// name and comes back to where it started.
struct Kette
{
    // Level name that the world receives before its first rebuild.
    const char* sStart;
    // Expected level number, modulo 1000000, after each rebuild in turn. Its length sets how many
    // follow-up names the chain walks.
    std::vector<int> vFolge;
};

class CXLevelXKettenTest : public ::testing::TestWithParam<Kette>
{
};

// Each round gives the world the current name under both setters and rebuilds by name with
// BaueLevel. It checks the number, the timer and that the area is not empty, then moves to
// sFolgeLevel. After the last round the follow-up name must parse back to the start number.
TEST_P(CXLevelXKettenTest, WalksItsCycleByLevelName)
{
    auto welt = NeueWelt();
    CXString name = GetParam().sStart;
    for (int erwartet : GetParam().vFolge)
    {
        // Both the level name and the current level name are set before BaueLevel, so the rebuild
        // by name sees the same string in both places.
        welt->SetzeLevelName(name);
        welt->SetzeAktuellenLevelName(name);
        welt->BaueLevel();
        // The modulo folds solo numbers onto their scene: 1001002 % 1000000 is 1002, so the solo
        // chain {1002, 1002} repeats scene 1002.
        EXPECT_EQ(CXLevelX::LevelNummer(welt->sAktuellerLevel) % 1000000, erwartet) << name.GetBuffer();
        EXPECT_GT(welt->lZeitLimit, 0);
        // A fresh build must start the remaining time at the full limit.
        EXPECT_EQ(welt->lZeitLimit, welt->lRestZeit);
        EXPECT_GT(AnzahlObjekte(*welt), 0u) << erwartet;
        // An empty follow-up name would end the chain, so the loop stops there instead of
        // rebuilding from an empty name.
        ASSERT_FALSE(welt->sFolgeLevel.IsEmpty());
        name = welt->sFolgeLevel;
    }
    // The follow-up name after the last build closes the cycle, for example 1006 leads back to
    // 1000 in the first series.
    EXPECT_EQ(CXLevelX::LevelNummer(name), CXLevelX::LevelNummer(GetParam().sStart));
}

// Test names come from the first expected number, for example "ab_1050". gtest needs the names to
// be unique, so two series that start at the same number would clash.
INSTANTIATE_TEST_SUITE_P(
    Serien, CXLevelXKettenTest,
    ::testing::Values(Kette{"1000:BILDSCHIRM_SCHONER_1", {1000, 1001, 1002, 1003, 1004, 1005, 1006}},
                      Kette{"1001002:BILDSCHIRM_SCHONER_AM_SOLO", {1002, 1002}},
                      Kette{"1001005:BILDSCHIRM_SCHONER_G_SOLO", {1005}},
                      Kette{"1050:BILDSCHIRM_SCHONER_SONNE_1", {1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057}},
                      Kette{"1060:BILDSCHIRM_SCHONER_KOMET_1", {1060, 1061, 1062}},
                      Kette{"1070:BILDSCHIRM_SCHONER_BAHNELLIPSE_1", {1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077}},
                      Kette{"1020:BILDSCHIRM_SCHONER_SYSTEM_1", {1020, 1021, 1022}},
                      Kette{"1030:BILDSCHIRM_SCHONER_GRAVFELD_1", {1030, 1031, 1032}},
                      Kette{"1040:BILDSCHIRM_SCHONER_WOHER_1", {1040, 1041, 1042}},
                      Kette{"1080:BILDSCHIRM_SCHONER_ABSOLUTRELATIV_1", {1080, 1081, 1082}},
                      Kette{"1090:BILDSCHIRM_SCHONER_GRAVVORAUS_1", {1090, 1091, 1092}},
                      Kette{"1100:BILDSCHIRM_SCHONER_ANTRIEBSLOS_1", {1100, 1101, 1102}},
                      Kette{"1110:BILDSCHIRM_SCHONER_BLINDGEDREHT_1", {1110, 1111, 1112}},
                      Kette{"1120:BILDSCHIRM_SCHONER_FEUERFREI_1", {1120, 1121, 1122, 1123}},
                      Kette{"1130:BILDSCHIRM_SCHONER_VERMESSEN_1", {1130, 1131, 1132, 1133, 1134}}),
    [](const ::testing::TestParamInfo<Kette>& info) { return "ab_" + std::to_string(info.param.vFolge.front()); });

TEST(CXLevelXTest, SoloNamesRepeatEveryStartScene)
{
    // Tags for scenes 1000 to 1006, by offset from 1000.
    const char* tags[] = {"M", "A", "AM", "P", "PM", "G", "GM"};
    auto welt = NeueWelt();
    for (int i = 0; i < 7; ++i)
    {
        // Every start scene is built solo first, then non-solo, on the same world.
        ASSERT_TRUE(Baue(*welt, 1000 + i, true));
        CXString name, folge;
        name.Format("%d:BILDSCHIRM_SCHONER_%s_SOLO", 1000 + i, tags[i]);
        // A solo scene's follow-up name is its own number plus 1000000 with the same tag. For i =
        // 2 that is "1002:BILDSCHIRM_SCHONER_AM_SOLO" leading to
        // "1001002:BILDSCHIRM_SCHONER_AM_SOLO".
        folge.Format("%d:BILDSCHIRM_SCHONER_%s_SOLO", 1001000 + i, tags[i]);
        EXPECT_EQ(welt->sAktuellerLevel, name);
        EXPECT_EQ(welt->sFolgeLevel, folge);
        ASSERT_TRUE(Baue(*welt, 1000 + i, false));
        name.Format("%d:BILDSCHIRM_SCHONER_1_%s", 1000 + i, tags[i]);
        // Without solo the follow-up is the next start scene, and (i + 1) % 7 wraps 1006 back to
        // 1000.
        folge.Format("%d:BILDSCHIRM_SCHONER_1", 1000 + (i + 1) % 7);
        EXPECT_EQ(welt->sAktuellerLevel, name);
        EXPECT_EQ(welt->sFolgeLevel, folge);
    }
}

// Scene 1002 from a pool whose first eight values are the scene parameters
// and all later ones 50: every body and craft takes the middle of its range.
TEST(CXLevelXTest, StartSceneFromAScriptedPool)
{
    // SetzePool scripts the random pool. The eight named values are the head of the pool, in the
    // order the scene draws its parameters, and every later draw is 50.
    auto welt = NeueWelt();
    // Values of the pool head, named after the scene parameters they feed: count, low and high
    // speed, direction, spread, inner and outer distance, start angle.
    const double n0 = 0.0, vlo0 = 20.0, vhi0 = 80.0, mitte0 = 25.0, halb0 = 10.0, din0 = 60.0, dout0 = 30.0,
                 phi0 = 75.0;
    SetzePool(*welt, {n0, vlo0, vhi0, mitte0, halb0, din0, dout0, phi0});
    ASSERT_TRUE(Baue(*welt, 1002, true));
    CXYphorinArea& a = Area(*welt);

    // The field is 1.2 screens; the view shows 960 units high, so V = 10.
    EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dX, 1200.0);
    // 960 is 1.2 times the screen height of 800, just as 1200 is 1.2 times the width of 1000.
    EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dY, 960.0);
    EXPECT_NEAR(a.pkAnsichtGroesse.dY, 960.0, 1e-9);
    EXPECT_EQ(welt->lZeitLimit, 3000);
    EXPECT_EQ(welt->lRestZeit, 3000);
    EXPECT_EQ(welt->bPause, 0);
    EXPECT_EQ(a.lRandModus, 1);
    EXPECT_EQ(a.sRandBedingung, "Abprallen");
    EXPECT_EQ(a.bFrieden, 1);
    EXPECT_EQ(a.bMarken, 0);
    EXPECT_EQ(a.bStatistik, 0);
    EXPECT_DOUBLE_EQ(a.dStossAsteroid, 0.5);
    EXPECT_DOUBLE_EQ(a.dStossPlanet, 0.8);
    EXPECT_DOUBLE_EQ(a.dStossGravitator, 1.0);
    // The finished-check conditions as pairs, in the order the scene registers them.
    const std::vector<std::pair<int, int>> bedingungen = {{1, 0}, {4, 0}, {15, 2}, {60, 0}, {61, 0}};
    EXPECT_EQ(Bedingungen(*welt), bedingungen);

    // All expected speeds are scaled by the area's top speed.
    const double vMax = a.GibMaxGeschwindigkeit();
    // The count grows from 10 at a pool value of 0 to 20 at 100. At 50 it would be trunc(15) = 15.
    const int n = GanzTeil(10.0 + 10.0 * n0 / 100.0); // 14
    // Integer division: at a count of 15 there are 10 asteroids and 20 craft.
    const int t = 2 * n / 3; // 9 asteroids, 18 craft
    // With vlo0 = 20 the low speed is 0.003 x 1.2 = 0.0036 vMax. With vhi0 = 80 the high speed is
    // 0.006 x 1.8 = 0.0108 vMax.
    const double vLo = 0.003 * vMax * (1.0 + vlo0 / 100.0);
    const double vHi = 0.006 * vMax * (1.0 + vhi0 / 100.0);
    // 25 percent of a full turn: a heading of pi/2.
    const double mitte = gdZweiPi * mitte0 / 100.0;
    const double F = 960.0;
    // The distances scale with the field height of 960. The inner one is 48 + 96 x 0.6 = 105.6 and
    // the outer one is 288 + 144 x 0.3 = 331.2, so the objects sit at the mean radius of 218.4.
    const double dIn = 0.05 * F + 0.1 * F * din0 / 100.0;
    const double dOut = 0.3 * F + 0.15 * F * dout0 / 100.0;
    const double phi = gdZweiPi * phi0 / 100.0;
    // Centre of the 1200 x 960 field.
    const CXPunkt C(600.0, 480.0);

    int platziert = 0;
    // The list is reversed, so index i matches the name BS_(i+1). The test relies on the list
    // holding the last-built body at its front.
    std::vector<const CXAreaGrv*> koerper(a.pObjekte->lstGrv.rbegin(), a.pObjekte->lstGrv.rend());
    ASSERT_EQ(koerper.size(), static_cast<std::size_t>(t));
    for (int i = 0; i < t; ++i)
    {
        const CXAreaGrv& g = *koerper[i];
        EXPECT_EQ(g.sName, ("BS_" + std::to_string(i + 1)).c_str());
        EXPECT_EQ(g.sTypName, "ASTEROID.MINMAL");
        // Later draws of 50 pick the middle of the speed range, and asteroids fly at 0.7 times
        // that middle speed.
        EXPECT_NEAR(g.dGeschwindigkeit, 0.7 * (vLo + 0.5 * (vHi - vLo)), 1e-9);
        EXPECT_NEAR(g.dRichtung, mitte, 1e-9);
        // Counts the living bodies here. Living craft are added below, so platziert counts every
        // object that found a place.
        platziert += g.IstLebendig();
        CXPunkt p(C);
        // The asteroids lie on the mean-radius ring at equal angles, starting at phi: body i sits
        // at phi + i x 2 pi / t.
        p.BewegePolar(phi + i * gdZweiPi / t, (dIn + dOut) / 2.0);
        EXPECT_NEAR(g.pkOrg.dX, p.dX, 1e-6) << i;
        EXPECT_NEAR(g.pkOrg.dY, p.dY, 1e-6) << i;
    }

    // The scene's craft, without the members their types bring along.
    std::vector<const CXAreaMbl*> mobile;
    // Reversed for the same name order as the bodies. IstSelbststaendig drops the members that a
    // craft type creates along with the craft.
    for (auto it = a.pObjekte->lstMbl.rbegin(); it != a.pObjekte->lstMbl.rend(); ++it)
        if ((*it)->IstSelbststaendig())
            mobile.push_back(*it);
    ASSERT_EQ(mobile.size(), static_cast<std::size_t>(2 * t));
    for (int j = 0; j < 2 * t; ++j)
    {
        const CXAreaMbl& m = *mobile[j];
        EXPECT_EQ(m.sName, ("BS_" + std::to_string(j + 1)).c_str());
        EXPECT_EQ(m.sTypName, "AREAMOBIL1KTRD");
        EXPECT_EQ(m.lPartei, 2);
        // Craft fly at 1.5 times the middle speed.
        EXPECT_NEAR(m.dGeschwindigkeit, 0.5 * 3.0 * (vLo + 0.5 * (vHi - vLo)), 1e-9);
        // A placed craft flies off in a fresh direction; one that found no
        // free place stays destroyed with the heading of its last attempt.
        if (m.IstLebendig())
        {
            // A placed craft gets the heading pi. A craft that found no place keeps the heading
            // mitte from its last attempt.
            EXPECT_NEAR(m.dRichtung, gdPi, 1e-9) << j;
            ++platziert;
        }
        else
        {
            EXPECT_EQ(m.bZerstoert, 1) << j;
            EXPECT_NEAR(m.dRichtung, mitte, 1e-9) << j;
        }
        CXPunkt p(C);
        // The craft share the asteroids' ring but start at angle pi. There are twice as many of
        // them, so the step is 2 pi / (2t).
        p.BewegePolar(gdPi + j * gdZweiPi / (2 * t), (dIn + dOut) / 2.0);
        EXPECT_NEAR(m.pkOrg.dX, p.dX, 1e-6) << j;
        EXPECT_NEAR(m.pkOrg.dY, p.dY, 1e-6) << j;
    }

    // The scene must place at least one object, body or craft.
    EXPECT_GT(platziert, 0);

    // Narration lines of the world, in order.
    const std::vector<std::string> zeilen = Zeilen(*welt);
    ASSERT_EQ(zeilen.size(), 7u);
    EXPECT_EQ(zeilen[0], ":'ASTEROIDEN+MOBILE'");
    EXPECT_EQ(zeilen[1], ":Am Start: Anzahl(12)");
    // rfind(prefix, 0) == 0 tests that the line starts with the prefix. The radius and mass values
    // themselves are not pinned.
    EXPECT_EQ(zeilen[2].rfind(":          Radius(", 0), 0u);
    EXPECT_EQ(zeilen[3].rfind(":          Masse(", 0), 0u);
    // The speed range covers what was placed: asteroids at 0.7, craft at
    // 1.5 times the middle speed.
    const double asteroidTempo = 0.7 * (vLo + 0.5 * (vHi - vLo)) * 100.0 / vMax;
    const double mobilTempo = 1.5 * (vLo + 0.5 * (vHi - vLo)) * 100.0 / vMax;
    // platziert exceeds the number of living asteroids only if at least one craft is alive. Only
    // then does the upper end of the range report the craft speed instead of the asteroid speed.
    const bool mitMobil =
        platziert > static_cast<int>(std::count_if(koerper.begin(), koerper.end(),
                                                   [](const CXAreaGrv* g) { return g->IstLebendig(); }));
    char tempo[128];
    // One decimal for each end, matching the narration's format.
    std::snprintf(tempo, sizeof tempo, ":          Geschwindigkeit(%0.1f%% .. %0.1f%%)", asteroidTempo,
                  mitMobil ? mobilTempo : asteroidTempo);
    EXPECT_EQ(zeilen[4], tempo);
    EXPECT_EQ(zeilen[5], ":          Area(1200/960)");
    char stoss[128];
    // The craft's impact value is read from the area. The asteroid and planet values follow as
    // fixed text.
    std::snprintf(stoss, sizeof stoss, ":          Stoss/Verdichtung(M%0.2f,A0.50/1.00)", a.dStossMobil);
    EXPECT_EQ(zeilen[6], stoss);
}

// The start scene's asteroids in the colours of the asteroid ramp for their
// condition: entry trunc(12 (1 - c)) of the first half as the second colour,
// the entry 12 further on as the first, on the body and on its outline.
TEST(CXLevelXTest, StartSceneDrawsEachAsteroidInTheColoursOfItsCondition)
{
    // Colour ramp of 24 entries. Entry k of the first twelve is the second colour, and entry 12 +
    // k is the first colour.
    static const int kAsteroiden[24] = {237, 201, 200, 199, 198, 197, 196, 195, 194, 193, 231, 230,
                                        248, 248, 249, 249, 250, 250, 251, 252, 252, 252, 253, 254};
    auto welt = NeueWelt();
    // An empty head list means every draw comes from the pool's default values.
    SetzePool(*welt, {});
    ASSERT_TRUE(Baue(*welt, 1002, true));
    CXYphorinArea& a = Area(*welt);
    // Each asteroid a condition in the middle of one of the twelve steps, so
    // the display condition's drift of 0.01 in a frame keeps the step.
    int i = 0;
    for (CXAreaGrv* g : a.pObjekte->lstGrv)
        g->SetzeZustand(-(1.0 - (i++ % 12 + 0.5) / 12.0));
    // One frame lets the display condition follow the set condition and gives the bodies their
    // colours.
    ASSERT_EQ(welt->Schritt(), 0);
    // Clearing the draw objects leaves the display list to be filled only by the next frame, which
    // is checked below.
    welt->pZeichnen->LoescheAlleObjekte();
    ASSERT_FALSE(a.pObjekte->lstGrv.empty());
    for (const CXAreaGrv* g : a.pObjekte->lstGrv)
    {
        SCOPED_TRACE(testing::Message() << g->sName.GetBuffer() << " at " << g->dZustandAnzeige);
        ASSERT_TRUE(g->IstLebendig());
        ASSERT_EQ(g->lTyp, CXAreaGrv::klAsteroid);
        // Drawn by its outline or as a circle, not as a single pixel.
        ASSERT_LT(g->lFormArt, 2);
        // Step index from the displayed condition. For example 0.625 gives 12 x 0.375 = 4.5, so k
        // = 4, the second colour is entry 4 and the first colour is entry 16.
        const int k = static_cast<int>(12.0 * (1.0 - g->dZustandAnzeige));
        EXPECT_EQ(g->cFarbe2, kAsteroiden[k]);
        EXPECT_EQ(g->cFarbe, kAsteroiden[12 + k]);
        ASSERT_NE(g->pTeile, nullptr);
        // Every part of the body's outline carries the same colour pair as the body.
        for (const CXMobPkL* t : *g->pTeile)
        {
            EXPECT_EQ(t->cFarbe2, kAsteroiden[k]);
            EXPECT_EQ(t->cFarbe, kAsteroiden[12 + k]);
        }
    }
    // The next frame's display list draws the filled outline in the pair's
    // first colour and the outline's edge in the second over the first.
    ASSERT_EQ(welt->Schritt(), 0);
    for (const CXAreaGrv* g : a.pObjekte->lstGrv)
    {
        SCOPED_TRACE(g->sName.GetBuffer());
        const int k = static_cast<int>(12.0 * (1.0 - g->dZustandAnzeige));
        // The layer is looked up by the body's own plane and layer ids. If either is missing, l is
        // null and the assertion stops this body.
        const CXZnEbene* e = welt->pZeichnen->FindeEbene(g->lEbene, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(g->lLayer, false) : nullptr;
        ASSERT_NE(l, nullptr);
        std::set<int> farben1;
        for (const CXZnObjekt* o : l->Objekte)
            if (o->lPrio == static_cast<int>(g->lId) && o->lTyp == 5)
            {
                EXPECT_EQ(o->ucFarbe2, kAsteroiden[k]);
                farben1.insert(o->ucFarbe1);
            }
        // Both colours of the pair must occur as first colour, and no other colour may.
        EXPECT_EQ(farben1, (std::set<int>{kAsteroiden[k], kAsteroiden[12 + k]}));
    }
    welt->pZeichnen->LoescheAlleObjekte();
}

TEST(CXLevelXTest, StartSceneRangesFollowThePool)
{
    // From the lowest pool values to the highest, every count and distance
    // stays in the scene's ranges.
    for (double v : {0.0, 33.0, 100.0})
    {
        auto welt = NeueWelt();
        SetzePool(*welt, {}, v);
        ASSERT_TRUE(Baue(*welt, 1002, true));
        CXYphorinArea& a = Area(*welt);
        // At 0 the count is 10, with 6 asteroids and 12 craft. At 33 it is trunc(13.3) = 13, with
        // 8 and 16. At 100 it is 20, with 13 and 26.
        const int n = GanzTeil(10.0 + 10.0 * v / 100.0);
        EXPECT_EQ(a.pObjekte->lstGrv.size(), static_cast<std::size_t>(2 * n / 3)) << v;
        std::size_t mobile = 0;
        for (const CXAreaMbl* m : a.pObjekte->lstMbl)
            mobile += m->IstSelbststaendig();
        EXPECT_EQ(mobile, static_cast<std::size_t>(2 * (2 * n / 3))) << v;
        for (const CXAreaGrv* g : a.pObjekte->lstGrv)
        {
            const double d = g->pkOrg.Abstand(CXPunkt(600.0, 480.0));
            // 48 is the smallest inner distance (0.05 x 960) and 432 the largest outer one (0.3 x
            // 960 + 0.15 x 960). Each body must lie in that ring around the field centre.
            EXPECT_GE(d, 0.05 * 960.0 - 1e-9);
            EXPECT_LE(d, 0.45 * 960.0 + 1e-9);
        }
    }
}

TEST(CXLevelXTest, SolarSceneNamesTimeConditionAndNarration)
{
    auto welt = NeueWelt();
    // The solar series is built without solo.
    ASSERT_TRUE(Baue(*welt, 1050, false));
    EXPECT_EQ(welt->sAktuellerLevel, "1050:BILDSCHIRM_SCHONER_SONNE_1");
    EXPECT_EQ(welt->sFolgeLevel, "1051:BILDSCHIRM_SCHONER_SONNE_1");
    // This scene's limit differs from the start scene's 3000.
    EXPECT_EQ(welt->lZeitLimit, 480);
    EXPECT_EQ(Bedingungen(*welt), (std::vector<std::pair<int, int>>{{1, 0}}));
    const std::vector<std::string> zeilen = Zeilen(*welt);
    const std::vector<std::string> erwartet = {":'SONNENSYSTEM':", ":12 Sekunden sind 1 Jahr!",
                                               ":Hier: Sonne, Merkur und Venus."};
    EXPECT_EQ(zeilen, erwartet);
    CXYphorinArea& a = Area(*welt);
    EXPECT_EQ(a.lRandModus, 5);
    EXPECT_EQ(a.bMarken, 1);
    // The field is a thousand screens wide.
    EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dX, 1000.0 * 1000.0);
    // The view holds Venus's orbit: the scale is H / (r2 x 2.875) at scale 12.
    EXPECT_NEAR(a.GibMassstab(), 800.0 / (1506.0 * 2.875), 1e-12);
    // Sun and the eight planets by their display names.
    for (const char* name : {"Sonne", "Merkur", "Venus", "Erde", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"})
        EXPECT_NE(a.pObjekte->FindeObjektNachName(name), nullptr) << name;

    // The last scene of the orbit-ellipse series leads back to its first scene and narrates four
    // lines.
    ASSERT_TRUE(Baue(*welt, 1077, false));
    EXPECT_EQ(welt->sFolgeLevel, "1070:BILDSCHIRM_SCHONER_BAHNELLIPSE_1");
    const std::vector<std::string> ellipse = Zeilen(*welt);
    ASSERT_EQ(ellipse.size(), 4u);
    EXPECT_EQ(ellipse[3], ":      Aus der 'Spurverfolgung' werden die Bahndaten ermittelt!");
}

TEST(CXLevelXTest, SolarSystemBuildsBeltAndCometsOnlyBelowSevenPlanets)
{
    // Six and seven lie on either side of the bound at which the belt and the comets are built.
    for (int anzahl : {6, 7})
    {
        auto welt = NeueWelt();
        SetzePool(*welt, {}, 50.0);
        CXLevelX lx(welt.get());
        CXYphorinArea& a = Area(*welt);
        // The area is reset by hand because BaueSonnensystem is called directly, not through the
        // dispatcher.
        a.SetzeZurueck();
        lx.BaueSonnensystem(anzahl, &a, welt->pZufall, 12, false, true, true, true, false, true, true);
        int gurtel = 0, kometen = 0;
        for (const CXAreaGrv* g : a.pObjekte->lstGrv)
        {
            const std::string name = g->sName.GetBuffer();
            // Belt bodies are names that start with "A" and have at most three characters, such as
            // "A12". Longer names that start with "A" are not counted. Each bool adds 0 or 1.
            gurtel += name.rfind("A", 0) == 0 && name.size() <= 3;
            kometen += name.rfind("Komet", 0) == 0;
        }
        // Wert(8, 8) and Wert(7, 7) at 50 give 12 and 10, plus 2 comets.
        EXPECT_EQ(gurtel, anzahl < 7 ? 12 : 0) << anzahl;
        EXPECT_EQ(kometen, anzahl < 7 ? 12 : 0) << anzahl;
    }
}

TEST(CXLevelXTest, InnerPlanetsAreUnmarkedByTheirCountBounds)
{
    // Mercury and Venus lose their marks only above 6, Earth also below 3,
    // Mars also below 4.
    struct Fall
    {
        int lAnzahl;
        bool bMerkur, bVenus, bErde, bMars;
    };
    // A count of -1 behaves like 2. At 3 Earth's mark turns on, at 4 Mars's mark turns on, and at
    // 7 all four marks are off.
    const Fall faelle[] = {
        {-1, true, true, false, false}, {2, true, true, false, false}, {3, true, true, true, false},
        {4, true, true, true, true},    {6, true, true, true, true},   {7, false, false, false, false},
    };
    for (const Fall& f : faelle)
    {
        auto welt = NeueWelt();
        SetzePool(*welt, {}, 50.0);
        CXLevelX lx(welt.get());
        CXYphorinArea& a = Area(*welt);
        a.SetzeZurueck();
        lx.BaueSonnensystem(f.lAnzahl, &a, welt->pZufall, 12, false, true, true, true, false, true, true);
        const std::pair<const char*, bool> planeten[] = {
            {"Merkur", f.bMerkur}, {"Venus", f.bVenus}, {"Erde", f.bErde}, {"Mars", f.bMars}};
        for (const auto& [name, markiert] : planeten)
        {
            // The lookup returns the base CXMobGeo pointer, so the cast is needed to reach pMark.
            // A failed cast fails the next assertion.
            const CXAreaGrv* g = dynamic_cast<const CXAreaGrv*>(a.pObjekte->FindeObjektNachName(name));
            ASSERT_NE(g, nullptr) << name;
            ASSERT_NE(g->pMark, nullptr) << name;
            // bMarkiert is compared as nonzero so it can be matched against the bool in the table.
            EXPECT_EQ(g->pMark->bMarkiert != 0, markiert) << name << " at count " << f.lAnzahl;
        }
    }
}

TEST(CXLevelXTest, CometSceneNarratesTheDrawnCount)
{
    auto welt = NeueWelt();
    SetzePool(*welt, {}, 50.0);
    // 1062 is the last comet scene, so its follow-up name returns to 1060.
    ASSERT_TRUE(Baue(*welt, 1062, false));
    EXPECT_EQ(welt->sAktuellerLevel, "1062:BILDSCHIRM_SCHONER_KOMET_3");
    EXPECT_EQ(welt->sFolgeLevel, "1060:BILDSCHIRM_SCHONER_KOMET_1");
    EXPECT_EQ(welt->lZeitLimit, 2400);
    // The comet scene registers a single condition.
    EXPECT_EQ(Bedingungen(*welt), (std::vector<std::pair<int, int>>{{10, 0}}));
    const std::vector<std::string> zeilen = Zeilen(*welt);
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0], ":'KOMETEN':");
    // Wert(20, 30) at 50: 35 asteroids named K1 to K35 around "Sol".
    EXPECT_EQ(zeilen[1], ":35 Asteroiden umkreisen einen Gravitator auf elliptischen Bahnen.");
    EXPECT_EQ(zeilen[2].rfind(":Gravitator: Ra(", 0), 0u);
    EXPECT_EQ(zeilen[4], ":Innerhalb der Rochegrenze verlieren sie ihren Zusammenhalt und werden nach und nach "
                         "zerst\xF6rt.");
    CXYphorinArea& a = Area(*welt);
    // "Sol" is the central body. K35 exists and K36 does not, which confirms that exactly 35
    // asteroids were built.
    EXPECT_NE(a.pObjekte->FindeObjektNachName("Sol"), nullptr);
    EXPECT_NE(a.pObjekte->FindeObjektNachName("K35"), nullptr);
    EXPECT_EQ(a.pObjekte->FindeObjektNachName("K36"), nullptr);
}

TEST(CXLevelXTest, SystemScenesNarrateAndNameTheirBodies)
{
    struct Fall
    {
        // Scene number that is built.
        int id;
        const char* titel;
        const char* zeile2;
        // Expected finished-check conditions, in the order they are registered.
        std::vector<std::pair<int, int>> bedingungen;
        // Names that must be found in the built area.
        std::vector<const char*> namen;
    };
    // One scene each with a single, a double and a triple gravitator system.
    const std::vector<Fall> faelle = {
        {1020,
         ":'SYSTEM':",
         ":1 Gravitator wird von 8 Planeten umkreist,",
         {{12, 0}, {11, 0}, {15, 2}},
         {"GRAVITATOR", "PLANET_1", "PLANET_8", "ASTEROID_1", "ASTEROID_21"}},
        {1031,
         ":'GRAVFELD':",
         ":Ein Doppelsystem aus 2 Gravitatoren wird von 8 Planeten umkreist,",
         {{12, 0}, {15, 2}},
         {"GRAVITATOR1", "GRAVITATOR2", "PLANET_8", "ASTEROID_21"}},
        {1092,
         ":'GRAVVORAUS':",
         ":Ein Gravitationszentrum aus 3 Gravitatoren wird von 8 Planeten umkreist,",
         {{12, 0}, {15, 3}},
         {"GRAVITATOR1", "GRAVITATOR2", "GRAVITATOR3", "PLANET_1", "ASTEROID_21"}},
    };
    for (const Fall& f : faelle)
    {
        auto welt = NeueWelt();
        SetzePool(*welt, {}, 50.0);
        ASSERT_TRUE(Baue(*welt, f.id, false));
        // All three system scenes set the same limit.
        EXPECT_EQ(welt->lZeitLimit, 1200);
        EXPECT_EQ(Bedingungen(*welt), f.bedingungen) << f.id;
        const std::vector<std::string> zeilen = Zeilen(*welt);
        ASSERT_EQ(zeilen.size(), 3u) << f.id;
        EXPECT_EQ(zeilen[0], f.titel);
        EXPECT_EQ(zeilen[1], f.zeile2);
        // trunc(Wert(13, 17)) at 50 is 21; scene 3 draws Wert(12, 18), also 21.
        EXPECT_EQ(zeilen[2], ":und von einem Schwarm aus 21 Asteroiden tangiert.");
        // Each name is looked up in the area that the build just filled.
        for (const char* name : f.namen)
            EXPECT_NE(Area(*welt).pObjekte->FindeObjektNachName(name), nullptr) << f.id << " " << name;
    }
}

TEST(CXLevelXTest, AbsoluteAndPreviewSeriesQueueTheCentreMark)
{
    struct Fall
    {
        int id;
        // Expected lFaellig value of the queued command.
        int faellig; // 0: no centre mark
        const char* name;
    };
    // 1020 and 1031 queue no centre command, so they check that none appears.
    const Fall faelle[] = {{1080, 600, "PLANET_1"},    {1081, 400, "GRAVITATOR1"}, {1092, 300, "GRAVITATOR1"},
                           {1091, 400, "GRAVITATOR1"}, {1020, 0, nullptr},         {1031, 0, nullptr}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.id);
        auto welt = NeueWelt();
        SetzePool(*welt, {}, 50.0);
        ASSERT_TRUE(Baue(*welt, f.id, false));
        std::vector<const CXKmmndZentrumAktiv*> marken;
        // Walks the area's command list and keeps only the centre commands, found by dynamic_cast.
        for (const CXKmmnd* k : *Area(*welt).pObjekte->pKommandos->pListe)
            if (const auto* z = dynamic_cast<const CXKmmndZentrumAktiv*>(k))
                marken.push_back(z);
        if (f.faellig == 0)
        {
            EXPECT_TRUE(marken.empty());
            continue;
        }
        ASSERT_EQ(marken.size(), 1u);
        const CXMobGeo* k = Area(*welt).pObjekte->FindeObjektNachName(f.name);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(marken[0]->lArt, 1002);
        EXPECT_EQ(marken[0]->lFaellig, f.faellig);
        // The command must point at the named body by its id, narrowed to the command's int32
        // field.
        EXPECT_EQ(marken[0]->lId, static_cast<std::int32_t>(k->Id()));
    }
}

TEST(CXLevelXTest, GravityFieldSeriesSamplesEveryFiftyPixelsEveryFrame)
{
    for (int id : {1030, 1031, 1032})
    {
        SCOPED_TRACE(id);
        auto welt = NeueWelt();
        SetzePool(*welt, {}, 50.0);
        ASSERT_TRUE(Baue(*welt, id, false));
        // The screen size is 1000 x 800 here, so the grid is 1 + 20 = 21 samples wide and 1 + 16 =
        // 17 high.
        const CXPunkt bild = CXLevelX(welt.get()).GibBildschirm();
        const auto* feld = dynamic_cast<const CXGravFeld*>(Area(*welt).pObjekte->pGravFeld);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->lAnzahlX, 1 + static_cast<int>(bild.dX / 50.0));
        EXPECT_EQ(feld->lAnzahlY, 1 + static_cast<int>(bild.dY / 50.0));
        // An interval of 1 samples the field every frame.
        EXPECT_EQ(feld->lIntervall, 1);
    }
}

TEST(CXLevelXTest, ScenesRenewAnOverviewWindowOnlyWhereThereIsOne)
{
    // A system scene, the start scene and the solar scene.
    for (int id : {1020, 1002, 1050})
    {
        SCOPED_TRACE(id);
        for (bool fenster : {true, false})
        {
            auto welt = NeueWelt();
            SetzePool(*welt, {}, 50.0);
            CXYphorinArea& a = Area(*welt);
            // The test deletes any existing overview window and nulls the pointer, so each case
            // starts without one and only creates one if fenster is set.
            delete a.pUebersicht;
            a.pUebersicht = nullptr;
            if (fenster)
            {
                a.ErzeugeUebersicht();
                ASSERT_NE(a.pUebersicht, nullptr);
                // A window the player has hidden and set to another interval.
                a.pUebersicht->bSichtbar = 0;
                a.pUebersicht->lUebersichtWert = 77;
            }
            // Only the start scene is built solo.
            ASSERT_TRUE(Baue(*welt, id, id == 1002));
            if (!fenster)
            {
                // A build never creates an overview window where none existed.
                EXPECT_EQ(a.pUebersicht, nullptr);
                continue;
            }
            ASSERT_NE(a.pUebersicht, nullptr);
            EXPECT_EQ(a.pUebersicht->bSichtbar, 1);
            EXPECT_EQ(a.pUebersicht->bZeigeKoerper, 1);
            // The build resets the interval to the area's own value and links the window back to
            // the area.
            EXPECT_EQ(a.pUebersicht->lUebersichtWert, a.lUebersichtIntervall);
            EXPECT_EQ(a.pUebersicht->pArea, &a);
        }
    }
}

TEST(CXLevelXTest, SystemBuilderRefusesOtherModesAfterTheReset)
{
    auto welt = NeueWelt();
    const CXString name = welt->sAktuellerLevel;
    CXLevelX lx(welt.get());
    // Neither builder accepts these modes. Both return false, and the level name stays as it was.
    for (int modus : {5, 6, 7, 1, 10})
    {
        EXPECT_FALSE(lx.BaueSystemSzene1(&Area(*welt), welt->pZufall, modus));
        EXPECT_FALSE(lx.BaueSystemSzene3(&Area(*welt), welt->pZufall, modus));
        EXPECT_EQ(welt->sAktuellerLevel, name);
    }
}

TEST(CXLevelXTest, WithoutAWindowSizeScenesUseTheHeadlessScreen)
{
    // A window of size 0 x 0 gives the world no screen size of its own.
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(0, 0));
    ASSERT_NE(welt->pAktivesFeld, nullptr);
    CXLevelX lx(welt.get());
    const CXPunkt bild = lx.GibBildschirm();
    // Without a window size, GibBildschirm falls back to 1920 x 1200.
    EXPECT_EQ(bild.dX, 1920.0);
    EXPECT_EQ(bild.dY, 1200.0);
    ASSERT_TRUE(Baue(*welt, 1002, true));
    // The start scene's field is 1.2 screens: 2304 x 1440.
    EXPECT_DOUBLE_EQ(Area(*welt).pkFeldGroesse.dX, 1.2 * 1920.0);
    EXPECT_DOUBLE_EQ(Area(*welt).pkFeldGroesse.dY, 1.2 * 1200.0);
    EXPECT_TRUE(std::isfinite(Area(*welt).GibMassstab()));
    EXPECT_GT(Area(*welt).pObjekte->lstGrv.size(), 0u);
}

TEST(CXLevelXTest, StartSceneResetsHitSwitchAndPartyOthersKeepThem)
{
    auto welt = NeueWelt();
    CXYphorinArea& a = Area(*welt);
    // Nonzero values are set before the build, so the resets can be seen.
    a.bTrefferAus = 1;
    a.lNeutrale = 3;
    a.lRandWert1 = 5;
    ASSERT_TRUE(Baue(*welt, 1002, true));
    EXPECT_EQ(a.bTrefferAus, 0);
    EXPECT_EQ(a.lNeutrale, 0);
    // The start scene clears these values. The non-solo scene 1003 built afterwards keeps the hit
    // switch and the party count that were set again.
    EXPECT_EQ(a.lRandWert1, 0) << "the level reset clears the enlargement counter";
    a.bTrefferAus = 1;
    a.lNeutrale = 3;
    ASSERT_TRUE(Baue(*welt, 1003, false));
    EXPECT_EQ(a.bTrefferAus, 1);
    EXPECT_EQ(a.lNeutrale, 3);
}

// The world opens on scene 1002; every start-series scene, solo or not,
// switches the orbit observation of planets, gravitators and asteroids off.
TEST(CXLevelXTest, StartSeriesSwitchesOrbitObservationOff)
{
    auto welt = NeueWelt();
    CXYphorinArea& a = Area(*welt);
    EXPECT_EQ(a.bBahnBeobachtungPlaneten, 0) << "the opening scene";
    EXPECT_EQ(a.bBahnBeobachtungAsteroiden, 0) << "the opening scene";
    for (int id = 1000; id <= 1006; ++id)
        for (bool solo : {true, false})
        {
            SCOPED_TRACE(::testing::Message() << id << (solo ? " solo" : ""));
            // Both switches are set to 1 before each build, so each of the fourteen builds has to
            // clear them itself.
            a.bBahnBeobachtungPlaneten = a.bBahnBeobachtungAsteroiden = 1;
            ASSERT_TRUE(Baue(*welt, id, solo));
            EXPECT_EQ(a.bBahnBeobachtungPlaneten, 0);
            EXPECT_EQ(a.bBahnBeobachtungAsteroiden, 0);
        }
}

TEST(CXLevelXTest, InfiniteBorderScenesEnlargeTheFieldOnceThenPassThrough)
{
    // Each scene with its expected lRandWert2.
    for (const auto& [id, stopp] : {std::pair{1003, 2}, std::pair{1005, 3}})
    {
        SCOPED_TRACE(id);
        auto welt = NeueWelt();
        CXYphorinArea& a = Area(*welt);
        // Zeroed, so only the build can produce the expected value.
        a.lRandWert2 = 0;
        ASSERT_TRUE(Baue(*welt, id, false));
        EXPECT_EQ(a.lRandModus, 5);
        EXPECT_EQ(a.lRandWert2, stopp);
        CXAreaGrv* k = nullptr;
        // Takes the last living uncoupled body in the list, so that moving it does not drag other
        // bodies along.
        for (CXAreaGrv* g : a.pObjekte->lstGrv)
            if (g->IstLebendig() && g->bGekoppelt == 0)
                k = g;
        ASSERT_NE(k, nullptr);
        // The helper puts the body one unit inside the right edge at mid height, heading 0, and
        // returns what the border check reports.
        const auto hinaus = [&]
        {
            // At the right edge, inside the border zone, on its way out.
            k->SetzeOrt(CXPunkt(a.pkFeldOrg.dX + a.pkFeldGroesse.dX - 1.0, a.pkFeldOrg.dY + a.pkFeldGroesse.dY / 2));
            k->SetzeRichtung(0.0);
            return k->PruefeRand();
        };
        const double breite = a.pkFeldGroesse.dX;
        EXPECT_EQ(hinaus(), 0);
        // The first exit returns 0, makes the field four times as wide and counts one enlargement
        // in lRandWert1.
        EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dX, 4.0 * breite) << "the first exit enlarges the field";
        EXPECT_EQ(a.lRandWert1, 1);
        // The second exit returns 1 and does not enlarge the field again. The border switches to
        // mode 2 with the pass-through condition name.
        EXPECT_EQ(hinaus(), 1);
        EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dX, 4.0 * breite) << "the second one does not";
        EXPECT_EQ(a.lRandModus, 2);
        EXPECT_EQ(a.sRandBedingung, "Durchgang::OhneObjektVaria");
    }
}

TEST(CXLevelXTest, PlanetMeetingEndsOnceNoPlanetIsLeftInTheView)
{
    auto welt = NeueWelt();
    ASSERT_TRUE(Baue(*welt, 1003, false));
    CXYphorinArea& a = Area(*welt);
    CXLevelFertig* fertig = a.pLevelFertig;
    // Both switches are cleared before the step. The test then requires both remaining planets to
    // be still alive after it.
    a.bMaterie = 0;
    a.bGravitation = 0;
    // The one enlargement of the field; the view stays where it was.
    ASSERT_NE(a.SkaliereFeld(4.0), 0);
    std::vector<CXAreaGrv*> planeten;
    for (CXAreaGrv* g : a.pObjekte->lstGrv)
        if (g->IstLebendig())
            planeten.push_back(g);
    ASSERT_GE(planeten.size(), 2u);
    // Two planets stay, standing in the field far outside the view.
    for (std::size_t i = 0; i < planeten.size(); ++i)
        planeten[i]->SetzeBetrag(0.0);
    // Every planet after the first two is destroyed, which leaves exactly two alive.
    for (std::size_t i = 2; i < planeten.size(); ++i)
        planeten[i]->SetzeZerstoert(true);
    planeten[0]->SetzeOrt(CXPunkt(a.pkFeldOrg.dX + 1000.0, a.pkFeldOrg.dY + 1000.0));
    planeten[1]->SetzeOrt(CXPunkt(a.pkFeldOrg.dX + 3000.0, a.pkFeldOrg.dY + 1000.0));
    // One area step updates the planet count and the drawn-object count that are checked below.
    a.Schritt(0);
    ASSERT_TRUE(planeten[0]->IstLebendig());
    ASSERT_TRUE(planeten[1]->IstLebendig());
    // Both planets still count as planets, yet none is drawn, because both lie outside the view.
    EXPECT_EQ(a.pObjekte->lAnzahlPlaneten, 2) << "conditions 1, 5 and 15 do not hold";
    EXPECT_EQ(a.pObjekte->lAnzahlGezeichnet, 0);
    // The finished check then sets bFertig, because fewer than two planets are shown.
    fertig->PruefeFertig(false);
    EXPECT_EQ(fertig->bFertig, 1) << "fewer than 2 planets shown in the view";
}
