// Long-range sensor turrets: the sensor part, its circles and values by type.

#include "definitions/CXDefAreaMblFernOrtung.h"
#include "support/SchiffTypPruefung.h"

#include <gtest/gtest.h>

using namespace schifftyp;

TEST(CXDefAreaMblFernOrtungTest, SensorByType)
{
    struct Fall
    {
        std::int32_t lTyp;
        std::vector<int> codes;
        const char* sBild;
        double dFaktor;
        double dRadius;
        double dHulleVolumen;
    };
    // The three sensor types differ in their circle codes (3, 5 and 7 entries, with 1027 adding
    // code 0), in picture and in compartment factor.
    const Fall faelle[] = {
        {1025, {601, 602, 603}, "RAufklarerFernOrtung1_100_150_2240", 7, 0.134205, 0.0003285},
        {1026, {601, 602, 603, 604, 605}, "RAufklarerFernOrtung2_370_150_2240", 11, 0.134205, 0.0006205},
        {1027, {0, 601, 602, 603, 604, 605, 606}, "RAufklarerFernOrtung3_222_322_2240", 23, 0.308036, 0.0009485}};
    // With s = 20, amounts scale by 20³ = 8000.
    const double s = 20;
    for (const Fall& f : faelle)
    {
        auto d = Ziel(f.lTyp, s);
        CXDefAreaMblFernOrtung schreiber(d.get());
        EXPECT_EQ(Codes(*d), f.codes) << f.lTyp;
        EXPECT_EQ(Teile(*d), (std::vector<Teil>{{f.sBild, "FernOrtung", 2600, 2, 1}})) << f.lTyp;
        EXPECT_EQ(d->sOrtungName, "FernOrtung");
        EXPECT_EQ(d->sBildOrtung, f.sBild);
        ASSERT_EQ(Anzahl(d->pOrtungPunkte), 1);
        EXPECT_DOUBLE_EQ(Erster(d->pOrtungPunkte).dX, 0.0);
        EXPECT_NEAR(Erster(d->pOrtungPunkte).dRadius, f.dRadius * s, 1e-12);
        EXPECT_EQ(Namen(d->pOrtungBilder), std::vector<std::string>{f.sBild});
        EXPECT_EQ(d->lHulleArt, 6);
        // For type 1025 this is 0.0003285 × 8000 = 2.628.
        EXPECT_NEAR(d->dHulleVolumen, f.dHulleVolumen * 8000, 1e-9);
        // The same compartment size, a factor by type.
        EXPECT_NEAR(d->dAbteilungenGroesse, 0.000324 * 8000, 1e-12);
        EXPECT_DOUBLE_EQ(d->dAbteilungenFaktor, f.dFaktor);
        EXPECT_TRUE(d->sBildHulle.IsEmpty());
        EXPECT_TRUE(d->sBildAbteilungen.IsEmpty());
        // A sensor turret has no power plant: the kind stays -1 and the cell list stays null.
        EXPECT_EQ(d->lKraftWerkArt, -1);
        EXPECT_EQ(d->pKraftWerkTankZellen, nullptr);
    }
}

TEST(CXDefAreaMblFernOrtungTest, OtherTypeGetsOnlyEmptyLists)
{
    // Type 1024 is not a sensor type. The writer still creates the main outline and the picture
    // list, but leaves them empty and sets no values.
    auto d = Ziel(1024, 20);
    CXDefAreaMblFernOrtung schreiber(d.get());
    ASSERT_NE(d->pHauptUmriss, nullptr);
    EXPECT_EQ(d->pHauptUmriss->Anzahl(), 0);
    EXPECT_EQ(Anzahl(d->pOrtungPunkte), 0);
    ASSERT_NE(d->pOrtungBilder, nullptr);
    EXPECT_TRUE(d->pOrtungBilder->empty());
    EXPECT_TRUE(d->pUmrisse.empty());
    EXPECT_DOUBLE_EQ(d->dHulleVolumen, 0.0);
    EXPECT_TRUE(d->sOrtungName.IsEmpty());
}
