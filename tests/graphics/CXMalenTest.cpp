// The painter object: square-root table, its batch collection and lifecycle.

#include "support/PixelAufnahme.h"

#include "foundation/CXPkt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Index j holds sqrt(1024² − (j + 1)²): index 0 is sqrt(1048575) ≈ 1023.9995, index 1022 is
// sqrt(2047) ≈ 45.2437, index 1023 is exactly 0.
TEST(CXMalenTest, WurzelTabelle)
{
    CXSfmlWindow fenster(60, 40);
    CXMalenSfml maler(&fenster, false);
    EXPECT_EQ(maler.dBasisRadius, 1024.0);
    EXPECT_DOUBLE_EQ(maler.Wurzeltabelle[0], std::sqrt(1048575.0));
    EXPECT_NEAR(maler.Wurzeltabelle[0], 1023.9995117, 1e-7);
    EXPECT_NEAR(maler.Wurzeltabelle[1022], 45.2437, 1e-4);
    EXPECT_EQ(maler.Wurzeltabelle[1023], 0.0);
    // Every entry must be strictly smaller than the one before it, over all 1023 neighbouring
    // pairs.
    for (int j = 1; j < 1024; ++j)
        ASSERT_LT(maler.Wurzeltabelle[j], maler.Wurzeltabelle[j - 1]);
    EXPECT_EQ(maler.GibFenster(), &fenster);
    EXPECT_EQ(maler.lStiftX, 0);
    EXPECT_EQ(maler.lStiftY, 0);
    EXPECT_EQ(maler.lFarbe, 0);
    EXPECT_EQ(maler.lFarbeGemerkt, 0);
    EXPECT_EQ(maler.lHgFarbe, 0);
    // With texture mode off, the painter owns a batch collection from construction on.
    ASSERT_NE(maler.GibSammlung(), nullptr);
    EXPECT_EQ(maler.bTexturModus, 0);
}

TEST(CXMalenTest, TexturModusOhneSammlung)
{
    CXSfmlWindow fenster(60, 40);
    // Texture mode on: no collection exists, and bTexturModus reads 1.
    CXMalenSfml maler(&fenster, true);
    EXPECT_EQ(maler.GibSammlung(), nullptr);
    EXPECT_EQ(maler.bTexturModus, 1);
    // Every pixel operation then puts nothing (and does not fail).
    maler.SetzePixel(maler.pSammlung, 3, 3, 4);
    EXPECT_TRUE(maler.ZeichneLinie(maler.pSammlung, nullptr, 0, 0, 10, 10, 4, 0));
    EXPECT_TRUE(maler.ZeichneKreisGefuellt(maler.pSammlung, CXPkt(20, 20), 8, 4, 9));
    EXPECT_TRUE(maler.SetzeMarke(maler.pSammlung, 11, 20, 20, 4));
}

TEST(CXMalenTest, LoeschenLaesstDasFensterStehen)
{
    CXSfmlWindow fenster(60, 40);
    auto* pMaler = new CXMalenSfml(&fenster, false);
    pMaler->ZeichneLinie(pMaler->pSammlung, nullptr, 0, 0, 30, 10, 4, 0);
    EXPECT_GT(pMaler->pSammlung->GibPoints()->Anzahl(), 0);
    // Deleting through the CXPixel base must not take the window with it: its width and palette
    // stay usable afterwards.
    CXPixel* pBasis = pMaler;
    delete pBasis; // through the chain's one virtual operation
    EXPECT_EQ(fenster.lBreite, 60);
    EXPECT_EQ(fenster.GibPalette()[4].GibFarbe(), sf::Color(255, 255, 255, 255));
}

TEST(CXMalenTest, FarbenAusDerAktivenPalette)
{
    // With the third constructor argument 1, palette index 0 gives white and index 255 gives
    // black.
    CXSfmlWindow hell(60, 40, 1);
    CXMalenSfml maler(&hell, false);
    maler.SetzePixel(maler.pSammlung, 1, 1, 0);
    maler.SetzePixel(maler.pSammlung, 2, 1, 255);
    const auto& e = maler.pSammlung->GibPoints()->aEcken;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].color, sf::Color(255, 255, 255, 255));
    EXPECT_EQ(e[1].color, sf::Color(0, 0, 0, 255));
    EXPECT_EQ(maler.GibFarbIndex(217), 217);
    // An index of 265 comes back as 9, and an index below 256 comes back unchanged.
    EXPECT_EQ(maler.GibFarbIndex(256 + 9), 9);
}
}
