// Pinasse and Barkasse: part values, hit circles, drawn parts and scaling.

#include "definitions/CXDefAreaMblPinaBark.h"
#include "support/SchiffTypPruefung.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace schifftyp;

TEST(CXDefAreaMblPinaBarkTest, HitCirclesInOrderWithTheirCodes)
{
    // 36 circles: 1 + 11 hull + 201 + 4 × 501 + 401 + 402 + 2 × 301 + 901 to 907 + 601 to 605 and
    // back to 602.
    auto d = Ziel(1001, 15.9984);
    CXDefAreaMblPinaBark schreiber(d.get());
    const std::vector<int> erwartet = {0,   100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                                       201, 501, 501, 501, 501, 401, 402, 301, 301, 901, 902, 903,
                                       904, 905, 906, 907, 601, 602, 603, 604, 605, 604, 603, 602};
    EXPECT_EQ(Codes(*d), erwartet);
    // Circles lie at s x k with radius s x k; the plant's is its own radius.
    const double s = 15.9984;
    // For s = 15.9984 the first circle lies at 0.217391 × s ≈ 3.4779.
    EXPECT_NEAR(Kreis(*d, 0).dX, 0.217391 * s, 1e-12);
    EXPECT_NEAR(Kreis(*d, 0).dRadius, 0.478261 * s, 1e-12);
    EXPECT_NEAR(Kreis(*d, 12).dX, 0.206432 * s, 1e-12);
    // Circle 12, code 201, is the power plant, so its radius is the plant size and not a table
    // factor.
    EXPECT_DOUBLE_EQ(Kreis(*d, 12).dRadius, d->dKraftWerkGroesse);
    // Index 35 is the last circle, code 602.
    EXPECT_NEAR(Kreis(*d, 35).dY, 0.687269 * s, 1e-12);
}

TEST(CXDefAreaMblPinaBarkTest, DrawnPartsPositionsAndNames)
{
    auto d = Ziel(1002, 18);
    CXDefAreaMblPinaBark schreiber(d.get());
    // No sprite catalogue: the hull picture is empty and not drawn.
    EXPECT_TRUE(d->sBildHulle.IsEmpty());
    const std::vector<Teil> erwartet = {
        {"KPinaBarkKraftWerk_411_411_1840", "KraftWerk", 2200, 2, 1},
        {"RPinaBarkTreibWerkMi_0_144_1840", "TreibWerk", 2400, 2, 1},
        {"RPinaBarkDuse_76_76_1840", "TreibWerk", 2400, 2, 1},
        {"KPinaBarkTankLi_204_204_1840", "Tank", 2500, 2, 1},
        {"KPinaBarkTankRe_204_204_1840", "Tank", 2500, 2, 1},
        {"RPinaBarkAkku_100_150_1840", "Akku", 2300, 2, 1},
        {"RPinaBarkAbteilungen_1116_650_1840", "Hulle", 2102, 2, 1},
    };
    EXPECT_EQ(Teile(*d), erwartet);
    for (const CXPkListe* l : d->pUmrisse)
    {
        // Every drawn part has kind 9, level 500, and a first point whose radius equals s (18
        // here).
        EXPECT_EQ(l->lArt, 9);
        EXPECT_EQ(l->lEbene, 500);
        EXPECT_DOUBLE_EQ(l->pListe->front()->dRadius, 18.0);
    }
    EXPECT_EQ(Anzahl(d->pKraftWerkTankZellen), 1);
    EXPECT_EQ(Anzahl(d->pDuesen), 1);
    EXPECT_EQ(Anzahl(d->pAkkuZellen), 1);
    ASSERT_EQ(Anzahl(d->pTreibWerkTankZellen), 2);
    EXPECT_LT(d->pTreibWerkTankZellen->front()->dY, 0.0); // left first
    EXPECT_DOUBLE_EQ(d->pTreibWerkTankZellen->front()->dRadius, d->dTreibWerkWert);
    // The nozzle circle's radius is half the nozzle length.
    EXPECT_DOUBLE_EQ(Erster(d->pDuesen).dRadius, d->dDuesenLaenge / 2.0);
    // The battery cell's radius is the cell size.
    EXPECT_DOUBLE_EQ(Erster(d->pAkkuZellen).dRadius, d->dAkkuZellGroesse);
    EXPECT_EQ(Namen(d->pDuesenBilder),
              (std::vector<std::string>{"RPinaBarkTreibWerkMi_0_144_1840", "RPinaBarkDuse_76_76_1840"}));
    EXPECT_EQ(Namen(d->pZusatzBilder0), std::vector<std::string>{"RPinaBarkAbteilungen_1116_650_1840"});
    EXPECT_EQ(d->lKraftWerkArt, 2);
    EXPECT_EQ(d->lTreibWerkArt, 1);
    EXPECT_EQ(d->lHulleArt, 5);
    EXPECT_TRUE(d->pWaffen.empty());
    EXPECT_TRUE(d->pMitglieder.empty());
    EXPECT_EQ(d->pWaffenWerkPunkte, nullptr);
}

// Doubling s doubles every length and multiplies every amount by 8; codes,
// counts and names stay.
TEST(CXDefAreaMblPinaBarkTest, SizeScalesLengthsAndCubesAmounts)
{
    // The same type built at s = 15 and at s = 30.
    auto a = Ziel(1001, 15);
    auto b = Ziel(1001, 30);
    CXDefAreaMblPinaBark sa(a.get());
    CXDefAreaMblPinaBark sb(b.get());
    // 15³ = 3375, so the hull volume factor is 0.018543. Doubling s multiplies each amount by 2³ =
    // 8.
    EXPECT_NEAR(a->dHulleVolumen, 3375.0 * 0.018543, 1e-9);
    EXPECT_NEAR(b->dHulleVolumen, 8 * a->dHulleVolumen, 1e-9);
    EXPECT_NEAR(b->dTankStoffVolumen, 8 * a->dTankStoffVolumen, 1e-9);
    EXPECT_NEAR(b->dHulleAbmessung1, 2 * a->dHulleAbmessung1, 1e-12);
    EXPECT_NEAR(b->dAkkuDefWert, 2 * a->dAkkuDefWert, 1e-12);
    EXPECT_EQ(Codes(*a), Codes(*b));
    // All 36 circles from HitCirclesInOrderWithTheirCodes, checked position and radius.
    for (int i = 0; i < 36; ++i)
    {
        EXPECT_NEAR(Kreis(*b, i).dX, 2 * Kreis(*a, i).dX, 1e-12);
        EXPECT_NEAR(Kreis(*b, i).dRadius, 2 * Kreis(*a, i).dRadius, 1e-12);
    }
    EXPECT_EQ(Teile(*a).size(), Teile(*b).size());
}

TEST(CXDefAreaMblPinaBarkTest, NullTargetIsIgnored)
{
    // With a null target the constructor has nothing to fill, so the test checks only the writer
    // object's own fields.
    CXDefAreaMblPinaBark schreiber(nullptr);
    // The carrier itself stays a default definition.
    EXPECT_EQ(schreiber.pHauptUmriss, nullptr);
    EXPECT_TRUE(schreiber.pUmrisse.empty());
}
