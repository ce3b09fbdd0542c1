// The screen saver's start scene run headless from a fixed random pool:
// once the peace ends, the armed convoys among its craft fire cannon balls
// at each other without any task program, and wrecked craft leave scrap.
#include "scenes/CXLevelX.h"

#include "foundation/CXZufall.h"
#include "graphics/CXSfmlWindow.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "ships/CXAreaMbl.h"
#include "support/SzenenOrdner.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace
{
::testing::Environment* const gDaten = RegistriereSzenenOrdner("yp_feuer");

bool IstKanonenKugel(const CXAreaKug* k) { return k->lTyp >= 101 && k->lTyp <= 103; }
} // namespace

TEST(CXLevelXFeuerTest, StartSceneCraftFireWhenThePeaceEndsAndLeaveScrap)
{
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    welt->dTakt = 40.0;
    // A fixed pool, and the generator that renews it seeded as well.
    CXZufall fest(2u);
    welt->pZufall->pWerte = std::make_unique<std::deque<double>>(*fest.pWerte);
    welt->SetzeLevelName("1002:SZENE");
    welt->SetzeAktuellenLevelName("1002:SZENE");
    welt->BaueLevel();
    const auto* a = dynamic_cast<const CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(a, nullptr);
    int bewaffnet = 0;
    for (const CXAreaMbl* m : a->pObjekte->lstMbl)
        if (m->pWaffen != nullptr)
            ++bewaffnet;
    ASSERT_GT(bewaffnet, 0) << "the scene holds no armed craft";
    ASSERT_EQ(a->bFrieden, 1);

    std::set<std::uint32_t> kugeln;
    std::set<std::uint32_t> schrott;
    bool friedenEnde = false;
    for (int schritt = 1; schritt <= 3000; ++schritt)
    {
        ASSERT_EQ(welt->Schritt(), 0) << "step " << schritt;
        ASSERT_EQ(welt->sAktuellerLevel, CXString("1002:BILDSCHIRM_SCHONER_1_AM")) << "step " << schritt;
        if (a->bFrieden == 0)
            friedenEnde = true;
        for (const CXAreaKug* k : a->pObjekte->lstKug)
        {
            if (!IstKanonenKugel(k))
                continue;
            // No shot is fired while the peace holds from the start.
            EXPECT_TRUE(friedenEnde) << "step " << schritt;
            kugeln.insert(k->Id());
            EXPECT_TRUE(std::isfinite(k->pkOrg.dX) && std::isfinite(k->pkOrg.dY)) << "step " << schritt;
            EXPECT_NE(k->lUrheberId, 0);
        }
        for (const CXAreaGrv* g : a->pObjekte->lstGrv)
            if (g->sName.Find("Schrott") == 0)
                schrott.insert(g->Id());
        if (!kugeln.empty() && !schrott.empty())
            break;
    }
    EXPECT_FALSE(kugeln.empty());
    EXPECT_FALSE(schrott.empty());
}
