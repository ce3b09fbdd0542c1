#pragma once
// A window-less 1000 x 800 world whose active area is emptied of the opening
// scene: no bodies, the level-finished conditions reset, not paused, the
// player off-line. For tests that run ships and conditions through the
// world's own step.

#include "graphics/CXSfmlWindow.h"
#include "profile/CXSpieler.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"

#include <gtest/gtest.h>

#include <memory>

struct LeereWelt
{
    std::unique_ptr<CXYphorinWelt> welt;
    CXYphorinArea* area = nullptr;
    CXLevelFertig* fertig = nullptr;

    // Builds it; false when the world lacks its area, player or conditions.
    bool Baue()
    {
        welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
        area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
        EXPECT_NE(area, nullptr);
        EXPECT_NE(welt->pSpieler, nullptr);
        if (area == nullptr || welt->pSpieler == nullptr)
            return false;
        area->SetzeZurueck();
        fertig = area->pLevelFertig;
        EXPECT_NE(fertig, nullptr);
        if (fertig == nullptr)
            return false;
        fertig->SetzeZurueck();
        welt->SetzePause(false);
        welt->pSpieler->bOnline = 0;
        return true;
    }
};

// A fixture on such a world: welt, area and fertig are ready in SetUp.
class LeereWeltTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(leer.Baue());
        welt = std::move(leer.welt);
        area = leer.area;
        fertig = leer.fertig;
    }

    LeereWelt leer;
    std::unique_ptr<CXYphorinWelt> welt;
    CXYphorinArea* area = nullptr;
    CXLevelFertig* fertig = nullptr;
};
