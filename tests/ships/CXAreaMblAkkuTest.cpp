/*
 * Checks the battery part of a ship against the numbers it derives and keeps. The fixture
 * registers a definition "LEER" of type 1020 and takes its ship, and Akku() builds a battery on
 * that ship from a kind, an element and a cell count. Capacity and material come from the
 * construction. Charge then moves through withdrawal, withdrawal above a reserve, self-discharge,
 * damage and the check of single cells, which the later tests drive by setting fields directly.
 */
#include "ships/CXAreaMblAkku.h"

#include "ships/CXZustand.h"
#include "support/SchiffArea.h"
#include "support/TeilFarben.h"
#include "support/SchadensMarken.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class CXAreaMblAkkuTest : public ::testing::Test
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

    // Builds n cell points 5 apart along the x axis, each of radius 4; the list is handed straight
    // to the battery constructor.
    static TeilPunkte* Zellen(int n)
    {
        auto* p = new TeilPunkte;
        for (int i = 0; i < n; ++i)
        {
            auto* z = new CXPunkt(i * 5.0, 0.0);
            z->dRadius = 4.0;
            p->push_back(z);
        }
        return p;
    }

    std::unique_ptr<CXAreaMblAkku> Akku(int art, int element, int zellen = 4)
    {
        // The cell list goes in as the second point list; the 2.0 before it is the per-cell factor
        // of the mass, so 4 cells give 8 times the element's density.
        return std::make_unique<CXAreaMblAkku>(schiff, art, 1.0, 1.0, false, 100, Zellen(2), 3.0, 0.0, 2.0,
                                               Zellen(zellen), CXString("Akku"), nullptr, element, 100);
    }
};

TEST_F(CXAreaMblAkkuTest, CapacityFollowsTheCellMassAndTheMaterial)
{
    struct Fall
    {
        int art;
        int element;
        int stoff;
        double faktor;
    };
    // Each kind picks its own material and factor: kind 1 gives 92 and 0.7, kind 2 gives 1 and
    // 0.8, kind 3 gives 94 and 0.9.
    for (const Fall& f : {Fall{1, 73, 92, 0.7}, Fall{2, 75, 1, 0.8}, Fall{3, 77, 94, 0.9}})
    {
        auto b = Akku(f.art, f.element);
        EXPECT_EQ(b->lStoff, f.stoff);
        EXPECT_DOUBLE_EQ(b->dMaterialFaktor, f.faktor);
        const double masse = 4 * 2.0 * a->GibElemente()->HoleDichte(f.element);
        EXPECT_DOUBLE_EQ(b->dAkkuMasse, masse);
        // Capacity is 1350 times factor times mass; for kind 1 that is 1350 × 0.7 × 8 = 7560 times
        // the density. A new battery starts full, with its half mark at half of that.
        EXPECT_DOUBLE_EQ(b->dAkkuKapazitaet, 1350.0 * f.faktor * masse);
        EXPECT_DOUBLE_EQ(b->dHalbMarke, 0.5 * b->dAkkuKapazitaet);
        EXPECT_DOUBLE_EQ(b->dLadung, b->dAkkuKapazitaet);
        EXPECT_DOUBLE_EQ(b->dLadungsMasse, b->dLadung / 90000.0);
        EXPECT_EQ(b->sAkkuKuerzel, CXString("AK"));
    }
}

TEST_F(CXAreaMblAkkuTest, WithdrawalNeverTakesTheChargeBelowZero)
{
    auto b = Akku(1, 73);
    struct Fall
    {
        double ladung;
        double menge;
        double geliefert;
        double rest;
    };
    // A withdrawal delivers the amount asked but costs it divided by 0.9995, so 10 from 100 leaves
    // about 89.995. When the cost exceeds the charge, as 10.005 against 10.003, the whole charge
    // is delivered and nothing remains.
    const Fall faelle[] = {{100.0, 10.0, 10.0, 100.0 - 10.0 / 0.9995},
                           {10.0, 10.0, 10.0, 0.0},
                           {10.003, 10.0, 10.003, 0.0},
                           {5.0, 20.0, 5.0, 0.0},
                           {0.0, 1.0, 0.0, 0.0}};
    for (const Fall& f : faelle)
    {
        b->dLadung = f.ladung;
        EXPECT_DOUBLE_EQ(b->EntnehmeEnergie(f.menge), f.geliefert) << f.ladung;
        EXPECT_DOUBLE_EQ(b->dLadung, f.rest) << f.ladung;
        EXPECT_GE(b->dLadung, 0.0);
    }
}

TEST_F(CXAreaMblAkkuTest, WithdrawalAboveARestKeepsTheRest)
{
    auto b = Akku(1, 73);
    const double C = b->dAkkuKapazitaet;
    b->dLadung = 0.04 * C;
    // The 5.0 keeps five per cent of the capacity back: at 4 % nothing comes out, at 6 % only the
    // 1 % above the reserve.
    EXPECT_DOUBLE_EQ(b->EntnehmeUeberRest(C, 5.0), 0.0);
    b->dLadung = 0.06 * C;
    const double geliefert = b->EntnehmeUeberRest(C, 5.0);
    EXPECT_NEAR(geliefert, 0.01 * C, 1e-9 * C);
    EXPECT_GE(b->dLadung, 0.0);
}

TEST_F(CXAreaMblAkkuTest, SelfDischargeAndFullMark)
{
    auto b = Akku(2, 75);
    const double C = b->dAkkuKapazitaet;
    // The loss per step is a hundredth of the capacity spread over 5,400,000 steps, drawn like any
    // withdrawal with the 0.9995 cost.
    const double verlust = C * 0.01 / 5400000.0;
    EXPECT_NEAR(b->dAkkuVerlust, verlust, 1e-15 * C);
    b->EntladeSelbst();
    EXPECT_NEAR(b->dLadung, C - verlust / 0.9995, 1e-9);
    EXPECT_TRUE(b->IstVoll());
    EXPECT_EQ(b->bHalbVoll, 1);
    // At 84 % the battery no longer counts as full but is still above the half mark.
    b->dLadung = 0.84 * C;
    EXPECT_FALSE(b->IstVoll());
    EXPECT_TRUE(b->IstHalbVoll());
}

TEST_F(CXAreaMblAkkuTest, DamageLowersTheChargeByTheSameShare)
{
    auto b = Akku(1, 73);
    // The part colours are recorded first so that only the part named "akku" may change, to 248,
    // once the battery is destroyed.
    NenneTeil(*schiff, "akku");
    NenneTeil(*schiff, "Tank");
    const auto farben = TeilFarben(*schiff);
    const double C = b->dLadung;
    // Damage returns the new condition and scales the charge by it: 0.4 of damage leaves 0.6 of
    // both, and repair does not give the charge back.
    EXPECT_NEAR(b->AendereZustand(-0.4), 0.6, 1e-12);
    EXPECT_NEAR(b->dLadung, 0.6 * C, 1e-9 * C);
    b->AendereZustand(0.4);
    EXPECT_NEAR(b->dLadung, 0.6 * C, 1e-9 * C);
    // Below the floor the battery is gone.
    EXPECT_EQ(TeilFarben(*schiff), farben);
    b->AendereZustand(-1.0);
    EXPECT_EQ(b->bAkkuVorhanden, 0);
    EXPECT_EQ(TeilFarben(*schiff), MitFarbe(farben, "akku", 248));
    EXPECT_DOUBLE_EQ(b->dLadung, 0.0);
    EXPECT_DOUBLE_EQ(b->EntnehmeEnergie(1.0), 0.0);
}

TEST_F(CXAreaMblAkkuTest, WithoutMatterTheBatteryStaysIntact)
{
    auto b = Akku(1, 73);
    // Without matter, damage is ignored: the result stays 1.0 and no cell loses condition.
    schiff->bMaterie = 0;
    EXPECT_DOUBLE_EQ(b->AendereZustand(-0.5), 1.0);
    for (const CXZustand* z : *b->pAkkuZustaende)
        EXPECT_DOUBLE_EQ(z->dWert, 1.0);
}

TEST_F(CXAreaMblAkkuTest, LostCellsCostTheirShareOfTheCharge)
{
    auto b = Akku(1, 73);
    NenneTeil(*schiff, "Akku");
    NenneTeil(*schiff, "Hulle");
    const auto farben = TeilFarben(*schiff);
    schiff->bZeigen = schiff->bImBild = 1;
    // The first two of four cells drop to 0.012; each lost cell costs a quarter of what remains,
    // so 0.75 × 0.75 = 0.5625 of the charge stays.
    auto it = b->pAkkuZustaende->begin();
    (*it++)->dWert = 0.012;
    (*it)->dWert = 0.012;
    const double C = b->dLadung;
    b->PruefeZellen();
    EXPECT_NEAR(b->dLadung, C * 0.75 * 0.75, 1e-9 * C);
    EXPECT_EQ(TeilFarben(*schiff), MitFarbe(farben, "Akku", 41));
}

TEST_F(CXAreaMblAkkuTest, CellMarksAreRenewedWithoutAnOwner)
{
    // No owner body: the renewal makes the whole count of the condition's
    // band, wherever the cell lies on the ship.
    auto b = Akku(1, 73);
    schiff->bZeigen = schiff->bImBild = 1;
    schiff->lTakt = 306;
    // The last cell is moved 100 beyond four ship radii, so the marks cannot depend on where it
    // lies.
    b->pAkkuZellen->back()->dX = 4.0 * schiff->dRadius + 100.0;
    CXZustand* z = b->pAkkuZustaende->back();
    z->dWert = 0.1;
    b->PruefeZellen();
    // The expected count comes from the same condition 0.1 and the battery's cell size.
    const int n = MarkenOhneBesitzer(0.1, b->dAkkuZellGroesse);
    ASSERT_GT(n, 0);
    EXPECT_EQ(z->AnzahlMarken(), n);
}

} // namespace
