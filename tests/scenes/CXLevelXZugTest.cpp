// The pulls on balls and between massive bodies take their x and y parts
// from the offset over the distance, and the bodies of the pair pass hold
// their velocities as x and y; they once went through the direction's
// angle, its cosine and its sine at every pull. Crowded scenes run for 500
// frames both ways: every body and ball ends where the former way puts it,
// up to the rounding the two ways differ by.
#include "scenes/CXLevelX.h"

#include "foundation/CXZufall.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXMobGravImp.h"
#include "support/SzenenOrdner.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
::testing::Environment* const gDaten = ::testing::AddGlobalTestEnvironment(new SzenenOrdner("yp_zug"));

struct Zustand
{
    double x, y, v, h;
};

// The live objects of a list in its order. Ids are not compared: they count
// on over every world a program builds.
using Objekte = std::vector<Zustand>;

struct Ergebnis
{
    Objekte koerper;
    Objekte kugeln;
    std::size_t lKugelnMax = 0;
};

Zustand ZustandVon(const CXMobile& m) { return {m.pkOrg.dX, m.pkOrg.dY, m.dGeschwindigkeit, m.dRichtung}; }

// The scene after its frames, with the pulls the one way or the other.
Ergebnis Lauf(const int& lSzene, const int& lBilder, const bool& bUeberWinkel)
{
    CXMobGravImp::bZugWieFrueher = bUeberWinkel;
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1920, 1200));
    welt->dTakt = 40.0;
    // Both runs draw the same random numbers.
    delete welt->pZufall;
    welt->pZufall = new CXZufall(4711u);
    CXString name;
    name.Format("%d:SZENE", lSzene);
    welt->SetzeLevelName(name);
    welt->SetzeAktuellenLevelName(name);
    welt->BaueLevel();
    Ergebnis e;
    for (int i = 0; i < lBilder; ++i)
    {
        welt->Schritt();
        welt->pZeichnen->LoescheAlleObjekte();
        const auto* a = dynamic_cast<const CXYphorinArea*>(welt->pAktivesFeld);
        if (a != nullptr && a->pObjekte != nullptr)
            e.lKugelnMax = std::max(e.lKugelnMax, a->pObjekte->lstKug.size());
    }
    CXMobGravImp::bZugWieFrueher = false;
    const auto* a = dynamic_cast<const CXYphorinArea*>(welt->pAktivesFeld);
    if (a == nullptr || a->pObjekte == nullptr)
        return e;
    for (const CXAreaGrv* g : a->pObjekte->lstGrv)
        if (g->IstLebendig())
            e.koerper.push_back(ZustandVon(*g));
    for (const CXAreaKug* k : a->pObjekte->lstKug)
        if (k->IstLebendig())
            e.kugeln.push_back(ZustandVon(*k));
    return e;
}

// Largest gap between the two runs' positions and speeds, object by object
// in list order; objects only one run has are counted apart.
struct Abweichung
{
    double dOrt = 0.0, dTempo = 0.0;
    std::size_t lGemeinsam = 0, lAnders = 0;
};

Abweichung Vergleiche(const Objekte& a, const Objekte& b)
{
    Abweichung w;
    const std::size_t n = std::min(a.size(), b.size());
    w.lAnders = std::max(a.size(), b.size()) - n;
    for (std::size_t i = 0; i < n; ++i)
    {
        const Zustand& za = a[i];
        const Zustand& zb = b[i];
        ++w.lGemeinsam;
        w.dOrt = std::max(w.dOrt, std::hypot(za.x - zb.x, za.y - zb.y));
        // The velocity as a vector: a heading means nothing at speed 0.
        const double dvx = za.v * std::cos(za.h) - zb.v * std::cos(zb.h);
        const double dvy = za.v * std::sin(za.h) - zb.v * std::sin(zb.h);
        w.dTempo = std::max(w.dTempo, std::hypot(dvx, dvy));
    }
    return w;
}

class CXLevelXZugTest : public ::testing::TestWithParam<int>
{
};
}

TEST_P(CXLevelXZugTest, PullsWithoutTheAngleEndWhereTheAngleWouldPutThem)
{
    constexpr int klBilder = 500;
    // Bodies within 1e-5 field units and 1e-7 units per frame, balls within
    // 1e-4 and 1e-5. The two ways differ in the last bits of each pull (the
    // former way rounds every velocity through its angle and back); over 500
    // frames of a crowded scene that grows to about 1.3e-6 and 8e-9 for the
    // bodies and, for balls that pass close to a body, to about 5e-5 and
    // 2.3e-6, while a pull taken the wrong way round or at the wrong size
    // shows in the first frames by whole units.
    constexpr double kdOrt = 1e-5;
    constexpr double kdTempo = 1e-7;
    constexpr double kdOrtKugel = 1e-4;
    constexpr double kdTempoKugel = 1e-5;
    const Ergebnis alt = Lauf(GetParam(), klBilder, true);
    const Ergebnis neu = Lauf(GetParam(), klBilder, false);
    ASSERT_FALSE(alt.koerper.empty());
    ASSERT_GT(alt.lKugelnMax, 0u);

    const Abweichung k = Vergleiche(alt.koerper, neu.koerper);
    EXPECT_EQ(k.lAnders, 0u);
    EXPECT_EQ(k.lGemeinsam, alt.koerper.size());
    EXPECT_LE(k.dOrt, kdOrt);
    EXPECT_LE(k.dTempo, kdTempo);

    const Abweichung b = Vergleiche(alt.kugeln, neu.kugeln);
    EXPECT_EQ(b.lAnders, 0u);
    EXPECT_EQ(b.lGemeinsam, alt.kugeln.size());
    EXPECT_LE(b.dOrt, kdOrtKugel);
    EXPECT_LE(b.dTempo, kdTempoKugel);
}

INSTANTIATE_TEST_SUITE_P(CXLevelXZugSzenen, CXLevelXZugTest, ::testing::Values(1062, 1090, 1092));
