/*
 * Checks a propellant tank built directly on an empty ship. It covers how substance and cell size
 * choose the store element and compression, and how takes and fills are limited, including by the
 * reserve lock. It also covers how damage and lost cells change content, condition and part
 * colours, and that a written record reads back byte for byte. Each tank comes from the fixture's
 * Tank helper, which takes substance, store element, cell radius, reserve flag and cell count. The
 * helper passes cells built with new and the values 2.0 and 3.0 to the constructor.
 */
#include "ships/CXAreaMblTank.h"

#include "ships/CXZustand.h"
#include "support/SchiffArea.h"
#include "support/TeilFarben.h"
#include "support/SchadensMarken.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

// The fixture registers a definition of type 1020 named LEER, so the ship the tanks are attached
// to carries no parts from a definition.
class CXAreaMblTankTest : public ::testing::Test
{
protected:
    SchiffArea a;
    CXAreaMbl* schiff = nullptr;

    void SetUp() override
    {
        CXDefAreaMbl* d = a.NeueDefinition("LEER");
        d->SetzeTyp(1020);
        a.Registriere(d);
        schiff = a.Schiff("LEER");
        ASSERT_NE(schiff, nullptr);
    }

    // Builds n cell points along the x axis, 10 apart, each with radius r. For example, n = 3
    // gives x = 0, 10 and 20.
    static TeilPunkte* Zellen(int n, double r)
    {
        auto* p = new TeilPunkte;
        for (int i = 0; i < n; ++i)
        {
            auto* z = new CXPunkt(i * 10.0, 0.0);
            z->dRadius = r;
            p->push_back(z);
        }
        return p;
    }

    // The second test below ties the constructor's 3.0 and the cell count to the capacity.
    std::unique_ptr<CXAreaMblTank> Tank(int stoff, int lager, double r, bool reserve = false, int zellen = 2)
    {
        return std::make_unique<CXAreaMblTank>(schiff, stoff, lager, 2.0, 3.0, Zellen(zellen, r), CXString("Tank"),
                                               nullptr, reserve, 100);
    }
};

TEST_F(CXAreaMblTankTest, HydrogenIsStoredAtTheDensityOfIron)
{
    auto t = Tank(1, 26, 10.0);
    EXPECT_EQ(t->lLagerElement, 26);
    // Iron's density over hydrogen's gives the compression: 7.86 / 0.07 is about 112.3.
    EXPECT_NEAR(t->dKompression, 7.86 / 0.07, 1e-9);
    EXPECT_NEAR(t->dKompression, 112.3, 0.05);
    EXPECT_EQ(t->StoffText(true), CXString("H'Fe"));
    EXPECT_EQ(t->StoffText(false), CXString("H"));
    // Capacity is store density x 3.0 per cell x 2 cells. The tank starts full, and it fills at
    // five times its take rate.
    EXPECT_DOUBLE_EQ(t->dKapazitaet, t->dLagerDichte * 3.0 * 2);
    EXPECT_DOUBLE_EQ(t->dInhalt, t->dKapazitaet);
    EXPECT_DOUBLE_EQ(t->dFuellMax, 5.0 * t->dAbgabeMax);
    ASSERT_NE(t->pZellZustaende, nullptr);
    EXPECT_EQ(t->pZellZustaende->size(), 2u);
}

TEST_F(CXAreaMblTankTest, DenseFuelKeepsItsOwnDensityAndLargeCellsALighterStore)
{
    auto u = Tank(92, 92, 10.0);
    EXPECT_DOUBLE_EQ(u->dKompression, 1.0);
    EXPECT_EQ(u->StoffText(true), CXString("U"));
    struct Fall
    {
        double r;
        int lager;
    };
    // Larger cells choose a lighter store for hydrogen. Radius 20.4 keeps element 26, 40.8 gives
    // 20, and 1000 gives 10.
    for (const Fall& f : {Fall{20.4, 26}, Fall{40.8, 20}, Fall{1000.0, 10}})
        EXPECT_EQ(Tank(1, 26, f.r)->lLagerElement, f.lager) << f.r;
}

TEST_F(CXAreaMblTankTest, TakingIsLimitedAndNeverEmptiesTheTank)
{
    auto t = Tank(1, 26, 10.0);
    const double max = t->dAbgabeMax;
    const double voll = t->dInhalt;
    // Asking twice the limit removes exactly dAbgabeMax from the content but delivers only 0.995
    // of it. A negative request yields 0.
    EXPECT_DOUBLE_EQ(t->Entnehme(2.0 * max, 0.0), 0.995 * max);
    EXPECT_DOUBLE_EQ(t->dInhalt, voll - max);
    EXPECT_DOUBLE_EQ(t->Entnehme(-1.0, 0.0), 0.0);
    // Content equal to the amount: nothing.
    t->dInhalt = 0.5 * max;
    // The take must be smaller than the content. Equal amounts deliver nothing and leave the
    // content unchanged.
    EXPECT_DOUBLE_EQ(t->Entnehme(0.5 * max, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(t->dInhalt, 0.5 * max);
    // Filling with overflow.
    t->dInhalt = t->dKapazitaet - 1.0;
    // From capacity - 1, filling 5 takes 1 and returns the overflow of 4, leaving the tank exactly
    // full.
    EXPECT_NEAR(t->Fuelle(5.0, false), 4.0, 1e-9);
    EXPECT_DOUBLE_EQ(t->dInhalt, t->dKapazitaet);
}

TEST_F(CXAreaMblTankTest, ReserveLockKeepsTheLastTenthAndFillsOnlyBelowIt)
{
    auto t = Tank(1, 26, 10.0, true);
    const double C = t->dKapazitaet;
    t->dInhalt = 0.1 * C;
    // With the reserve lock, a take at exactly a tenth of capacity still delivers 0.995 of the
    // limit, yet the content stays at 0.1 C.
    EXPECT_DOUBLE_EQ(t->Entnehme(t->dAbgabeMax, 0.0), 0.995 * t->dAbgabeMax);
    EXPECT_DOUBLE_EQ(t->dInhalt, 0.1 * C);
    t->dInhalt = 0.09 * C;
    // Filling starts only below the tenth: 0.09 C + 0.05 C rises to 0.14 C, while 0.11 C refuses
    // the same amount.
    t->Fuelle(0.05 * C, false);
    EXPECT_DOUBLE_EQ(t->dInhalt, 0.14 * C);
    t->dInhalt = 0.11 * C;
    t->Fuelle(0.05 * C, false);
    EXPECT_DOUBLE_EQ(t->dInhalt, 0.11 * C);
}

TEST_F(CXAreaMblTankTest, DamageBelowTheFloorDestroysTheTank)
{
    auto t = Tank(1, 26, 10.0);
    NenneTeil(*schiff, "TANK");
    NenneTeil(*schiff, "Hulle");
    const auto farben = TeilFarben(*schiff);
    // A change of -0.5 returns the new mean of 0.5. The stored dTankZustand stays 1.0 until
    // BerechneZustand runs.
    EXPECT_NEAR(t->AendereZustand(-0.5), 0.5, 1e-12);
    // The mean is returned; the stored condition follows at the next check.
    EXPECT_DOUBLE_EQ(t->dTankZustand, 1.0);
    t->BerechneZustand();
    EXPECT_NEAR(t->dTankZustand, 0.5, 1e-12);
    EXPECT_EQ(TeilFarben(*schiff), farben) << "a damaged tank keeps its look";
    // A second hit of -1.0 returns 0.01 and removes the tank. The part named TANK takes colour
    // 248, the content becomes 0, and any later change or take returns 0.
    EXPECT_NEAR(t->AendereZustand(-1.0), 0.01, 1e-12);
    EXPECT_EQ(t->bVorhanden, 0);
    EXPECT_EQ(TeilFarben(*schiff), MitFarbe(farben, "TANK", 248)) << "the tank's part, found without regard to case";
    EXPECT_DOUBLE_EQ(t->dInhalt, 0.0);
    EXPECT_DOUBLE_EQ(t->AendereZustand(0.5), 0.0);
    EXPECT_DOUBLE_EQ(t->Entnehme(1.0, 0.0), 0.0);
}

TEST_F(CXAreaMblTankTest, LostCellTakesItsShareOfTheContent)
{
    auto t = Tank(1, 26, 10.0, false, 3);
    NenneTeil(*schiff, "Tank");
    NenneTeil(*schiff, "Akku");
    const auto farben = TeilFarben(*schiff);
    schiff->bZeigen = schiff->bImBild = 1;
    // A cell at 0.012 is dropped to 0 by PruefeZellen. Its one-third share of the content is lost,
    // the Tank part is coloured 217, and the condition becomes 2/3.
    t->pZellZustaende->front()->dWert = 0.012;
    const double vorher = t->dInhalt;
    t->PruefeZellen();
    EXPECT_DOUBLE_EQ(t->pZellZustaende->front()->dWert, 0.0);
    EXPECT_NEAR(t->dInhalt, vorher * 2.0 / 3.0, 1e-9);
    EXPECT_EQ(TeilFarben(*schiff), MitFarbe(farben, "Tank", 217));
    EXPECT_NEAR(t->BerechneZustand(), 2.0 / 3.0, 1e-12);
}

TEST_F(CXAreaMblTankTest, CellMarksAreRenewedWithoutAnOwner)
{
    // No owner body: the renewal makes the whole count of the condition's
    // band, wherever the cell lies on the ship.
    auto t = Tank(1, 26, 10.0, false, 3);
    schiff->bZeigen = schiff->bImBild = 1;
    schiff->lTakt = 320;
    CXPunkt* zelle = t->pZellen->back();
    // Moves the last cell more than four ship radii plus 100 from the centre. The mark count must
    // then come from the condition's band alone.
    zelle->dX = 4.0 * schiff->dRadius + 100.0;
    CXZustand* z = t->pZellZustaende->back();
    z->dWert = 0.1;
    t->PruefeZellen();
    // The helper gives the expected mark count for condition 0.1 and the largest cell radius, and
    // the count must be positive for the check to mean anything.
    const int n = MarkenOhneBesitzer(0.1, t->dZellRadiusMax);
    ASSERT_GT(n, 0);
    EXPECT_EQ(z->AnzahlMarken(), n);
}

TEST_F(CXAreaMblTankTest, RecordReadsBack)
{
    auto t = Tank(2, 26, 12.0);
    CXMemoryS ms;
    t->Schreibe(ms);
    // A default-constructed tank is filled from the bytes. Written again, it must match the
    // original record, and it must report 2 cells.
    CXAreaMblTank gelesen;
    CXMemoryL l(ms.Bytes());
    gelesen.Lies(l);
    ASSERT_FALSE(l.Failed());
    CXMemoryS zurueck;
    gelesen.Schreibe(zurueck);
    EXPECT_TRUE(zurueck.Bytes() == ms.Bytes());
    EXPECT_EQ(gelesen.lZellen, 2);
}

} // namespace
