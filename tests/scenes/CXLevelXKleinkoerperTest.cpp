// The solar system with its belt and comets, built through the world as the
// screen saver builds it, with fixed seeds: every belt body and comet weighs
// a small fraction of the lightest planet, so none of them can swallow a
// planet it runs into, and the scene keeps its sun and all eight planets for
// its whole scene time.
#include "scenes/CXLevelX.h"

#include "foundation/CXZufall.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXAreaGrv.h"
#include "support/SzenenOrdner.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
::testing::Environment* const gDaten = RegistriereSzenenOrdner("yp_kleinkoerper");

const char* const gPlaneten[] = {"Merkur", "Venus", "Erde", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"};

// A belt body or comet weighs less than this share of the lightest planet
// (Ceres has 0.28 % of Mercury's mass).
constexpr double kdAnteil = 0.005;

// Belt bodies are named "A" and their number, comets "Komet" and theirs.
bool IstKleinkoerper(const CXAreaGrv& g)
{
    const char* s = g.sName.GetBuffer();
    return std::strncmp(s, "Komet", 5) == 0 || (s[0] == 'A' && s[1] >= '0' && s[1] <= '9');
}

bool IstGross(const std::string& s)
{
    if (s == "Sonne")
        return true;
    for (const char* p : gPlaneten)
        if (s == p)
            return true;
    return false;
}

struct Fall
{
    int lSzene;
    unsigned lSaat;
};

class CXLevelXKleinkoerperTest : public ::testing::TestWithParam<Fall>
{
};
} // namespace

TEST_P(CXLevelXKleinkoerperTest, SunAndPlanetsOutlastTheScene)
{
    const Fall f = GetParam();
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    welt->dTakt = 40.0;
    delete welt->pZufall;
    welt->pZufall = new CXZufall(f.lSaat);
    CXString name;
    name.Format("%d:SZENE", f.lSzene);
    welt->SetzeLevelName(name);
    welt->SetzeAktuellenLevelName(name);
    welt->BaueLevel();
    ASSERT_EQ(CXLevelX::LevelNummer(welt->sAktuellerLevel), f.lSzene);
    auto* a = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(a, nullptr);
    const int zeit = welt->lZeitLimit;
    ASSERT_GT(zeit, 0);

    // The sun and the planets by id, the lightest planet's mass, and the
    // belt bodies and comets as built.
    std::vector<std::pair<std::string, std::uint32_t>> vGross;
    double dLeichtester = 0.0;
    int lKlein = 0;
    for (const CXAreaGrv* g : a->pObjekte->lstGrv)
    {
        if (!g->IstLebendig())
            continue;
        const std::string s = g->sName.GetBuffer();
        if (IstGross(s))
        {
            vGross.emplace_back(s, g->Id());
            if (s != "Sonne" && (dLeichtester == 0.0 || g->dMasse < dLeichtester))
                dLeichtester = g->dMasse;
        }
    }
    ASSERT_EQ(vGross.size(), 9u) << "the sun and eight planets are built";
    ASSERT_GT(dLeichtester, 0.0);
    for (const CXAreaGrv* g : a->pObjekte->lstGrv)
        if (g->IstLebendig() && IstKleinkoerper(*g))
        {
            ++lKlein;
            EXPECT_LT(g->dMasse, kdAnteil * dLeichtester) << g->sName.GetBuffer();
        }
    // 8 to 16 belt bodies and 9 to 16 comets are drawn, and every one comes
    // alive: shrunk to its small radius, none spins past its tearing limit.
    EXPECT_GE(lKlein, 17);

    int lSchritte = 0;
    for (int s = 1; s <= zeit; ++s)
    {
        ASSERT_EQ(welt->Schritt(), 0);
        welt->pZeichnen->LoescheAlleObjekte();
        if (welt->lWeltTakt < static_cast<std::uint32_t>(s))
            break; // the next scene was built
        lSchritte = s;
    }
    EXPECT_EQ(lSchritte, zeit) << "the scene runs its whole time";

    std::string sBehalten;
    for (const auto& [s, id] : vGross)
    {
        const CXAreaGrv* g = a->pObjekte->FindeGrvNachId(id);
        EXPECT_TRUE(g != nullptr && g->IstLebendig() && s == g->sName.GetBuffer()) << s << " is gone";
        if (g != nullptr && g->IstLebendig())
            sBehalten += (sBehalten.empty() ? "" : " ") + s;
    }
    RecordProperty("Behalten", sBehalten);
    // Whatever else is left, belt bodies, comets or pieces of them, is
    // still far lighter than any planet.
    for (const CXAreaGrv* g : a->pObjekte->lstGrv)
        if (g->IstLebendig() && !IstGross(g->sName.GetBuffer()))
        {
            EXPECT_LT(g->dMasse, kdAnteil * dLeichtester) << g->sName.GetBuffer();
        }
}

INSTANTIATE_TEST_SUITE_P(Saaten, CXLevelXKleinkoerperTest,
                         ::testing::ValuesIn(
                             []
                             {
                                 std::vector<Fall> v;
                                 for (const int szene : {1051, 1070})
                                     for (unsigned saat = 1; saat <= 10; ++saat)
                                         v.push_back({szene, saat});
                                 return v;
                             }()),
                         [](const ::testing::TestParamInfo<Fall>& info)
                         { return std::to_string(info.param.lSzene) + "_" + std::to_string(info.param.lSaat); });
