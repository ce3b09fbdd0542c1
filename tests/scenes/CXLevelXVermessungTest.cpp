// The survey scenes 1130 to 1134 on a window-less 1000 x 800 world: sun,
// planet and two moons on circular orbits, their previews and bearings, and
// the fifteen narration lines for each moon mass factor.
#include "scenes/CXLevelX.h"

#include "foundation/CXInfo.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMark.h"
#include "navigation/CXPeilMess.h"
#include "navigation/CXPeilMessung.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXSpielPhysik.h"
#include "scenes/SzenenBau.h"
#include "support/SzenenOrdner.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
::testing::Environment* const gDaten = RegistriereSzenenOrdner("yp_vermessung");

// The window height in field units; the orbit radii in these tests are multiples of it, and Baue
// makes its window exactly this high.
constexpr double kH = 800.0;

// One freshly built survey scene: the world that owns the active area, that area, and the four
// bodies found by name, each left null if the name does not resolve to a CXAreaGrv.
struct Szene
{
    std::unique_ptr<CXYphorinWelt> welt;
    CXYphorinArea* a = nullptr;
    CXAreaGrv *sonne = nullptr, *mars = nullptr, *phobos = nullptr, *deimos = nullptr;
};

// Builds scene id with every random draw fixed to v, so the choices the scene makes during the
// build are set by v alone.
Szene Baue(int id, double v)
{
    Szene s;
    s.welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    s.welt->dTakt = 40.0;
    // Clears the tickers and then logs a marker, so the message list holds ":vorher" followed only
    // by what the scene build logs.
    SzenenBau::LeereTicker(s.welt->pInfo);
    s.welt->pInfo->Melde(":vorher");
    // 200000 copies of v replace the random source's values; the tests read the value as v / 100
    // when they work out the orbit sense and radius.
    auto werte = std::make_unique<std::deque<double>>(200000, v);
    s.welt->pZufall->pWerte = std::move(werte);
    // Resets the finish state before the build so the scene's own conditions are the only ones in
    // pBedingungen.
    s.welt->pAktivesFeld->pLevelFertig->SetzeZurueck();
    CXLevelX lx(s.welt.get());
    lx.BaueDemoSzene(id, false);
    // A name that resolves to no CXAreaGrv leaves its pointer null; the tests assert non-null
    // before they use any body.
    s.a = dynamic_cast<CXYphorinArea*>(s.welt->pAktivesFeld);
    auto finde = [&](const char* n) { return dynamic_cast<CXAreaGrv*>(s.a->pObjekte->FindeObjektNachName(n)); };
    s.sonne = finde("Sonne");
    s.mars = finde("Mars");
    s.phobos = finde("Phobos");
    s.deimos = finde("Deimos");
    return s;
}

// The circular-orbit speed the area's physics gives for central mass M at distance r; the expected
// speeds and narration percentages are derived from it.
double Kreisbahn(const CXYphorinArea& a, double M, double r) { return a.GibPhysik()->KreisbahnGeschwindigkeit(M, r); }

// Formats up to three doubles into a 256-byte buffer; snprintf ignores arguments the format does
// not use, so one-value lines can pass the defaults.
std::string F(const char* f, double a, double b = 0.0, double c = 0.0)
{
    char s[256];
    std::snprintf(s, sizeof s, f, a, b, c);
    return s;
}
} // namespace

TEST(CXLevelXVermessungTest, EveryMassFactorBuildsTheSystemAndItsFifteenLines)
{
    struct Fall
    {
        int id;
        const char* name;
        const char* folge;
        double f;
        const char* zeile3;
        const char* zeile15;
    };
    // "%0.0f" rounds half to even: 4.5 prints 4, 0.625 prints 1.
    const std::vector<Fall> faelle = {
        {1130, "1130:BILDSCHIRM_SCHONER_VERMESSEN_1", "1131:BILDSCHIRM_SCHONER_VERMESSEN_2", 0.625, "1", "0.625"},
        {1131, "1131:BILDSCHIRM_SCHONER_VERMESSEN_2", "1132:BILDSCHIRM_SCHONER_VERMESSEN_3", 1.125, "1", "1.125"},
        {1132, "1132:BILDSCHIRM_SCHONER_VERMESSEN_3", "1133:BILDSCHIRM_SCHONER_VERMESSEN_4", 2.25, "2", "2.250"},
        {1133, "1133:BILDSCHIRM_SCHONER_VERMESSEN_4", "1134:BILDSCHIRM_SCHONER_VERMESSEN_5", 4.5, "4", "4.500"},
        {1134, "1134:BILDSCHIRM_SCHONER_VERMESSEN_5", "1130:BILDSCHIRM_SCHONER_VERMESSEN_1", 9.0, "9", "9.000"},
    };
    // Density per mass factor taken from the first case; 0.0 marks it unset, and each later case
    // must match it to a relative 1e-9.
    double dichteJeFaktor = 0.0;
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.id);
        // Every case uses 50, so the sense is +pi/2 and the planet radius is 28 * 800 + 8 * 800 *
        // 0.5 = 25600, which is 32 H.
        Szene s = Baue(f.id, 50.0);
        CXYphorinWelt& welt = *s.welt;
        CXYphorinArea& a = *s.a;
        EXPECT_EQ(welt.sAktuellerLevel, f.name);
        EXPECT_EQ(welt.sFolgeLevel, f.folge);
        // Right after the build the remaining time still equals the limit.
        EXPECT_EQ(welt.lZeitLimit, 2400);
        EXPECT_EQ(welt.lRestZeit, 2400);
        std::vector<std::pair<int, int>> bedingungen;
        for (const CXLvlFtg* b : *a.pLevelFertig->pBedingungen)
            bedingungen.emplace_back(b->lArt, b->lWert);
        // The finish conditions are compared as (lArt, lWert) pairs in list order.
        EXPECT_EQ(bedingungen, (std::vector<std::pair<int, int>>{{1, 0}, {22, 0}}));
        EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dX, 80000.0);
        EXPECT_DOUBLE_EQ(a.pkFeldGroesse.dY, 64000.0);
        EXPECT_EQ(a.lRandModus, 5);
        EXPECT_EQ(welt.bPause, 0);
        ASSERT_NE(s.sonne, nullptr);
        ASSERT_NE(s.mars, nullptr);
        ASSERT_NE(s.phobos, nullptr);
        ASSERT_NE(s.deimos, nullptr);

        // Orbit sense at 50: not above 0.5, so +pi/2; radius 28 H + 4 H.
        const CXPunkt C = a.pkFeldMitte;
        const double dM = 32.0 * kH;
        const double vM = Kreisbahn(a, s.sonne->dMasse, dM);
        // Phobos sits two planet radii inside the planet toward the sun, and Deimos five radii
        // outside it, both on the sun-planet line.
        const double rP = 2.0 * s.mars->dRadius, rD = 5.0 * s.mars->dRadius;
        const double vP = Kreisbahn(a, s.mars->dMasse, rP), vD = Kreisbahn(a, s.mars->dMasse, rD);
        EXPECT_GT(vM, 0.0);
        // The inner moon is expected to be faster than the outer one at the same planet mass.
        EXPECT_GT(vP, vD);
        EXPECT_NEAR(s.sonne->pkOrg.dX, C.dX, 1e-9);
        EXPECT_NEAR(s.sonne->pkOrg.dY, C.dY, 1e-9);
        EXPECT_EQ(s.sonne->dGeschwindigkeit, 0.0);
        EXPECT_EQ(s.sonne->pMark->bSpur, 0);
        EXPECT_NEAR(s.mars->pkOrg.dX, C.dX + dM, 1e-6);
        EXPECT_NEAR(s.mars->pkOrg.dY, C.dY, 1e-6);
        EXPECT_NEAR(s.phobos->pkOrg.dX, C.dX + dM - rP, 1e-6);
        EXPECT_NEAR(s.deimos->pkOrg.dX, C.dX + dM + rD, 1e-6);
        EXPECT_NEAR(s.deimos->pkOrg.dY, C.dY, 1e-6);
        // The planet and both moons share the same heading.
        for (const CXAreaGrv* g : {s.mars, s.phobos, s.deimos})
            EXPECT_NEAR(g->dRichtung, gdPi / 2.0, 1e-12) << g->sName.GetBuffer();
        EXPECT_NEAR(s.mars->dGeschwindigkeit, vM, 1e-9);
        // Because the headings are equal, each moon's speed is the planet's orbital speed plus its
        // own orbital speed around the planet, added as plain numbers.
        EXPECT_NEAR(s.phobos->dGeschwindigkeit, vM + vP, 1e-9);
        EXPECT_NEAR(s.deimos->dGeschwindigkeit, vM + vD, 1e-9);
        EXPECT_EQ(s.mars->pMark->bEMark, 1);
        EXPECT_EQ(s.mars->pMark->bZMark, 1);

        // The moons' density scales with f alone.
        const double jeFaktor = s.phobos->Dichte() / f.f;
        if (dichteJeFaktor == 0.0)
            dichteJeFaktor = jeFaktor;
        EXPECT_NEAR(jeFaktor, dichteJeFaktor, 1e-9 * dichteJeFaktor);

        // Previews in body order, only the moons' in the collision forecast.
        const auto* fb = dynamic_cast<const CXGrvFlugbahn*>(a.pObjekte->pFlugbahn);
        ASSERT_NE(fb, nullptr);
        EXPECT_EQ(fb->bAnzeige, 1);
        std::vector<int> kreuzung;
        for (const CXFlgbahn* b : fb->pBahnen)
            kreuzung.push_back(b->bKreuzung);
        EXPECT_EQ(kreuzung, (std::vector<int>{0, 0, 1, 1}));

        const auto* peil = dynamic_cast<const CXPeilMessung*>(a.pObjekte->GibPeilMessung());
        ASSERT_NE(peil, nullptr);
        EXPECT_EQ(peil->bPeilAnzeige, 1);
        EXPECT_EQ(peil->bPeilDetails, 1);
        std::vector<std::pair<std::int32_t, std::int32_t>> peilungen;
        for (const CXPeilMess* p : peil->lstPeilungen)
            peilungen.emplace_back(p->lIdVon, p->lIdNach);
        // Ids are cast to int32 to match the type of lIdVon and lIdNach.
        auto id = [](const CXAreaGrv* g) { return static_cast<std::int32_t>(g->Id()); };
        std::vector<std::pair<std::int32_t, std::int32_t>> erwartetePeilungen = {
            {id(s.mars), id(s.sonne)}, {id(s.phobos), id(s.mars)}, {id(s.deimos), id(s.mars)}};
        // Both lists are sorted, so this test does not depend on the order of the bearings.
        std::sort(peilungen.begin(), peilungen.end());
        std::sort(erwartetePeilungen.begin(), erwartetePeilungen.end());
        EXPECT_EQ(peilungen, erwartetePeilungen);

        // Phobos' mass is the unit for every mass factor, so its own line prints 1 directly;
        // speeds are printed as percentages of the area's maximum speed.
        const double m1 = s.phobos->dMasse, vMax = a.GibMaxGeschwindigkeit();
        std::vector<std::string> zeilen;
        // The list is walked backwards so the oldest message comes first, which puts the ":vorher"
        // marker at the front.
        for (auto it = welt.pInfo->lstMeldungen.rbegin(); it != welt.pInfo->lstMeldungen.rend(); ++it)
            zeilen.emplace_back((*it)->GetBuffer());
        // Mass factors and radii use "%0.0f", so 25600 prints as "25600"; the percentages round
        // the same way after the factor 100.
        const std::vector<std::string> erwartet = {
            ":vorher",
            ":BildSchirmSchoner: 'VERMESSUNG', Planetensystem, mars\xE4hnlich:",
            ":",
            std::string(":Massenfaktor nur f\xFCr die Monde: ") + f.zeile3,
            ":",
            F(":'SONNE':  Massenfaktor(%0.0f)", s.sonne->dMasse / m1),
            F(":'MARS':   Massenfaktor(%0.0f), Umlaufbahn(Sonne): Radius(%0.0f), Geschwindigkeit(%0.0f%%)",
              s.mars->dMasse / m1, dM, 100.0 * vM / vMax),
            F(":'PHOBOS': Massenfaktor(%0.0f),   Umlaufbahn(Mars): Radius(%0.0f),   Geschwindigkeit(%0.0f%%)", 1.0, rP,
              100.0 * vP / vMax),
            F(":'DEIMOS': Massenfaktor(%0.0f),   Umlaufbahn(Mars): Radius(%0.0f),   Geschwindigkeit(%0.0f%%)",
              s.deimos->dMasse / m1, rD, 100.0 * vD / vMax),
            ":",
            ":'GR\xDCN': Planet.",
            ":'BLAU': Monde.",
            ":'GESTRICHELT': Zeitlinien.",
            ":'ROTE KREISE': Kollisionswarnung.",
            ":",
            std::string(":Massenfaktor nur f\xFCr die Monde: ") + f.zeile15,
        };
        EXPECT_EQ(zeilen, erwartet);
    }
}

// Only the orbit sense and the planet radius may change with the drawn value; the moons stay on
// the sun-planet line whatever is drawn.
TEST(CXLevelXVermessungTest, OrbitSenseAndRadiusAreTheOnlyRandomChoices)
{
    // 50 and 50.01 sit on either side of the 0.5 threshold; 0 and 100 are the ends of the radius
    // range.
    for (double v : {0.0, 50.0, 50.01, 100.0})
    {
        SCOPED_TRACE(v);
        Szene s = Baue(1131, v);
        ASSERT_NE(s.mars, nullptr);
        ASSERT_NE(s.phobos, nullptr);
        ASSERT_NE(s.deimos, nullptr);
        // 50 / 100 is exactly 0.5, which is not above 0.5, so it gives +pi/2; 50.01 gives 0.5001,
        // which flips the sense to -pi/2.
        const double delta = v / 100.0 > 0.5 ? -gdPi / 2.0 : gdPi / 2.0;
        // The radius runs from 28 H at v = 0 (22400) to 36 H at v = 100 (28800); v = 50.01 gives
        // 25600.64.
        const double dM = 28.0 * kH + 8.0 * kH * v / 100.0;
        const CXPunkt C = s.a->pkFeldMitte;
        EXPECT_NEAR(s.mars->pkOrg.dX - C.dX, dM, 1e-6);
        EXPECT_NEAR(s.mars->pkOrg.dY, C.dY, 1e-6);
        EXPECT_NEAR(s.mars->dGeschwindigkeit, Kreisbahn(*s.a, s.sonne->dMasse, dM), 1e-9);
        for (const CXAreaGrv* g : {s.mars, s.phobos, s.deimos})
            EXPECT_NEAR(g->dRichtung, delta, 1e-12) << g->sName.GetBuffer();
        // Both moons on the sun-planet line.
        EXPECT_NEAR(s.phobos->pkOrg.dY, C.dY, 1e-6);
        EXPECT_NEAR(s.deimos->pkOrg.dY, C.dY, 1e-6);
    }
}

// The chain 1130 -> 1131 -> 1132 -> 1133 -> 1134 -> 1130 run by the world's
// own step with a fixed seed: each scene makes its four bodies with the ids
// 256 to 259 again, and right after it is built shows exactly the bearings
// planet to sun and each moon to the planet; none is refused for the cap.
TEST(CXLevelXVermessungTest, EverySceneOfTheChainShowsItsThreeBearings)
{
    // Unlike Baue, this world builds its level through its own BaueLevel and takes real draws from
    // a seeded source.
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    welt->dTakt = 40.0;
    // The default random source is freed and replaced by one seeded with 4711, so the chain draws
    // the same numbers on every run.
    delete welt->pZufall;
    welt->pZufall = new CXZufall(4711u);
    welt->SetzeLevelName("1130:BILDSCHIRM_SCHONER_VERMESSEN_1");
    welt->SetzeAktuellenLevelName("1130:BILDSCHIRM_SCHONER_VERMESSEN_1");
    welt->BaueLevel();

    // Seven entries: one full round of the five scenes, the wrap from 1134 back to 1130, and one
    // more step on to 1131.
    const char* const kette[] = {"1130", "1131", "1132", "1133", "1134", "1130", "1131"};
    using Paar = std::pair<std::int32_t, std::int32_t>;
    // These are compared in list order, unlike the first test: planet to sun first, then Phobos
    // and Deimos to the planet.
    const std::vector<Paar> erwartet = {{257, 256}, {258, 257}, {259, 257}};
    for (int szene = 0; szene < 7; ++szene)
    {
        SCOPED_TRACE(kette[szene]);
        if (szene > 0)
        {
            // The scene ends by its time limit; the step builds the next one.
            const std::string vorher = welt->sAktuellerLevel.Std();
            // Steps until the level name changes, at most 5000 frames; if it never changes, the
            // prefix assert below fails instead of the loop hanging.
            for (int i = 0; i < 5000 && welt->sAktuellerLevel.Std() == vorher; ++i)
            {
                welt->Schritt();
                // Drawn objects are cleared after every step so they do not pile up over thousands
                // of frames.
                welt->pZeichnen->LoescheAlleObjekte();
            }
        }
        // Only the four-digit id prefix of the level name is compared.
        ASSERT_EQ(welt->sAktuellerLevel.Std().substr(0, 4), kette[szene]);
        auto* a = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
        ASSERT_NE(a, nullptr);
        auto id = [&](const char* n)
        {
            const CXMobile* m = a->pObjekte->FindeObjektNachName(n);
            return m != nullptr ? static_cast<std::int32_t>(m->Id()) : -1;
        };
        EXPECT_EQ(id("Sonne"), 256);
        EXPECT_EQ(id("Mars"), 257);
        EXPECT_EQ(id("Phobos"), 258);
        EXPECT_EQ(id("Deimos"), 259);

        auto* peil = dynamic_cast<CXPeilMessung*>(a->pObjekte->GibPeilMessung());
        ASSERT_NE(peil, nullptr);
        std::vector<Paar> paare;
        for (const CXPeilMess* p : peil->lstPeilungen)
            paare.emplace_back(p->lIdVon, p->lIdNach);
        EXPECT_EQ(paare, erwartet);
        EXPECT_EQ(peil->bPeilAnzeige, 1);
        // Every message in the world's list is checked, so a bearing refused at the cap during any
        // build would show here.
        for (const CXString* z : welt->pInfo->lstMeldungen)
            EXPECT_NE(z->Std(), "OT: Maximale Anzahl Peilungen erreicht.");
    }
}
