// Drawing of the gravity-field map: a dot per sample, a two-part arrow per
// sample with a pull, triangle outlines, contour lines and the statistics
// text on their levels.

#include "navigation/CXGravFeld.h"

#include "foundation/CXPunkt.h"
#include "navigation/CXGravDrk.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class CXGravFeldDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        z = std::make_unique<ZeichenArea>();
        feld.pBesitzer = z->a.Objekte();
        // Two cells across, one down; the first sample has no pull.
        feld.lAnzahlX = 2;
        feld.lAnzahlY = 1;
        feld.dZellBreite = feld.dZellHoehe = 100.0;
        int n = 0;
        for (int i = 0; i <= 1; ++i)
            for (int j = 0; j <= 2; ++j)
            {
                auto* p = new CXPunkt(100.0 + j * 100.0, 100.0 + i * 100.0);
                p->dMasse = 0.2 * n++;
                p->dDrehung = 0.5;
                feld.MessPunkte.push_back(p);
            }
        feld.dMin = 0.0;
        feld.dMax = 1.0;
    }

    std::unique_ptr<ZeichenArea> z;
    CXGravFeld feld;
};

} // namespace

TEST_F(CXGravFeldDisplayTest, DotsAndArrows)
{
    feld.Zeichne();
    EXPECT_EQ(z->Objekte(200, 109, 2).size(), 6u);
    const auto linien = z->Objekte(200, 109, 4);
    ASSERT_EQ(linien.size(), 10u);
    for (size_t i = 0; i < linien.size(); ++i)
        EXPECT_EQ(linien[i]->ucFarbe1, i % 2 == 1 ? 217 : 1) << i;
    EXPECT_TRUE(z->Objekte(200, 110).empty());
}

TEST_F(CXGravFeldDisplayTest, TrianglesAndContoursOnTheirSubLayers)
{
    feld.bZeigePunkte = 0;
    feld.bDreiecke = 1;
    feld.bHoehenLinien = 1;
    feld.BaueDreiecke();
    ASSERT_EQ(feld.Dreiecke.size(), 4u);
    size_t hoehenLinien = 0;
    for (const CXGravDrk* t : feld.Dreiecke)
        hoehenLinien += t->HoehenLinien.size();
    ASSERT_GT(hoehenLinien, 0u);
    feld.Zeichne();
    EXPECT_EQ(z->Objekte(200, 109, 2).size(), 0u);
    EXPECT_EQ(z->Objekte(200, 109, 4).size(), 12u);
    EXPECT_EQ(z->Objekte(200, 110, 4).size(), hoehenLinien);
    // All switches off: nothing of the triangles is drawn.
    z->Leere();
    feld.bDreiecke = feld.bHoehenLinien = 0;
    feld.Zeichne();
    EXPECT_TRUE(z->Objekte(200, 109).empty());
    EXPECT_TRUE(z->Objekte(200, 110).empty());
}

TEST_F(CXGravFeldDisplayTest, StatisticsTextGoesToTheTopLevel)
{
    feld.ZeichneStatistik();
    const auto texte = z->Objekte(20, 10001);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte.front()->ucFarbe1, 1);
}
