// Every scene run headless through the world's own steps for its whole scene
// time: no body leaves the finite numbers, the level ends when its time is up
// and the world builds the scene its next-level name names.
#include "scenes/CXLevelX.h"

#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "support/SzenenOrdner.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{
::testing::Environment* const gDaten = RegistriereSzenenOrdner("yp_szenen");

bool IstEndlich(const CXMobile& m)
{
    return std::isfinite(m.pkOrg.dX) && std::isfinite(m.pkOrg.dY) && std::isfinite(m.dGeschwindigkeit) &&
           std::isfinite(m.dRichtung) && std::isfinite(m.dMasse);
}

// The first body or craft with a value that is not finite, else empty.
std::string ErstesUnendliches(const CXYphorinWelt& welt)
{
    const auto* a = dynamic_cast<const CXYphorinArea*>(welt.pAktivesFeld);
    for (const CXAreaGrv* g : a->pObjekte->lstGrv)
        if (!IstEndlich(*g))
            return g->sName.GetBuffer();
    for (const CXAreaMbl* m : a->pObjekte->lstMbl)
        if (!IstEndlich(*m))
            return m->sName.GetBuffer();
    return "";
}

// The number of live objects the last clean-up pass counted.
int Census(const CXYphorinWelt& welt)
{
    return dynamic_cast<const CXYphorinArea*>(welt.pAktivesFeld)->pObjekte->lAnzahlLebendig;
}

class CXLevelXLaufTest : public ::testing::TestWithParam<int>
{
};
}

TEST_P(CXLevelXLaufTest, RunsItsSceneTimeAndChains)
{
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    welt->dTakt = 40.0;
    CXString name;
    name.Format("%d:SZENE", GetParam());
    welt->SetzeLevelName(name);
    welt->SetzeAktuellenLevelName(name);
    welt->BaueLevel();
    ASSERT_EQ(CXLevelX::LevelNummer(welt->sAktuellerLevel), GetParam());
    const int zeit = welt->lZeitLimit;
    ASSERT_GT(zeit, 0);
    ASSERT_LE(zeit, 3000);
    const CXString folge = welt->sFolgeLevel;

    // The level runs its time (it may end earlier once a condition holds,
    // then within 75 further checks) and the next scene starts at tick 0.
    bool neu = false;
    bool bGezaehlt = false;
    int ende = 0;
    for (int schritt = 1; schritt <= zeit + 1 && !neu; ++schritt)
    {
        ende = schritt;
        if (schritt == 1)
            bGezaehlt = Census(*welt) > 0;
        ASSERT_EQ(welt->Schritt(), 0) << "step " << schritt;
        // Without a window nothing presents the frame's display list; empty
        // it as the drawing of a frame does.
        welt->pZeichnen->LoescheAlleObjekte();
        neu = welt->lWeltTakt < static_cast<std::uint32_t>(schritt);
        if (schritt % 50 == 0 || neu)
        {
            ASSERT_EQ(ErstesUnendliches(*welt), "") << "step " << schritt;
        }
    }
    ASSERT_TRUE(neu) << "the level did not end within its scene time";
    // The start scene and the solar system (whose only condition is an empty
    // area) run their whole time once the area's clean-up pass counts the
    // census that the conditions read; before, a census of 0 ends them
    // after 75 checks.
    const int id = GetParam();
    if (bGezaehlt && (id == 1002 || (id >= 1050 && id <= 1057) || (id >= 1070 && id <= 1077)))
    {
        EXPECT_EQ(ende, zeit + 1) << "the level ended before its scene time";
    }
    EXPECT_EQ(CXLevelX::LevelNummer(welt->sAktuellerLevel) % 1000000, CXLevelX::LevelNummer(folge) % 1000000);
}

INSTANTIATE_TEST_SUITE_P(AlleSzenen, CXLevelXLaufTest,
                         ::testing::Values(1000, 1001, 1002, 1003, 1004, 1005, 1006, 1020, 1021, 1022, 1030, 1031, 1032,
                                           1040, 1041, 1042, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1060, 1061,
                                           1062, 1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1080, 1081, 1082, 1090,
                                           1091, 1092, 1100, 1101, 1102, 1110, 1111, 1112, 1120, 1121, 1122, 1123, 1130,
                                           1131, 1132, 1133, 1134),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });
