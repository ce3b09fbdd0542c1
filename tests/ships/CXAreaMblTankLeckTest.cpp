// The leak of a damaged propellant tank: which cells leak, where and how the
// particle leaves, and when nothing leaks.
#include "ships/CXAreaMblTank.h"

#include "foundation/Mathe.h"
#include "physics/CXAreaKug.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXZustand.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Fixture: a PINASSE ship at (500, 400) with heading pi/2, course 0 and speed 2. Its engine tank
// starts full, with every cell at condition 1.0 except the first.
class CXAreaMblTankLeckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pTreibWerk, nullptr);
        t = s->pTreibWerk;
        ASSERT_NE(t->pZellZustaende, nullptr);
        ASSERT_FALSE(t->pZellZustaende->empty());
        s->SetzeOrt(CXPunkt(500.0, 400.0));
        s->SetzeAusrichtung(gdPiHalbe);
        s->SetzeRichtung(0.0);
        s->SetzeBetrag(2.0);
        for (CXZustand* z : *t->pZellZustaende)
            z->dWert = 1.0;
        // Only the first cell is worn, so it is the only cell that can leak. By the test's own
        // numbers its chance is (1 - 0.2) x 0.5 = 0.4.
        t->pZellZustaende->front()->dWert = 0.2;
        t->dInhalt = t->dKapazitaet;
        // A leak needs content above one take, so the fixture checks that a full tank holds more
        // than dAbgabeMax.
        ASSERT_GT(t->dInhalt, t->dAbgabeMax);
    }

    // Each leak adds one entry to the area's ball list, so the list length counts particles.
    int Teilchen() { return static_cast<int>(a.Objekte()->lstKug.size()); }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaMblTreibWerk* t = nullptr;
};

TEST_F(CXAreaMblTankLeckTest, WorseCellsLeakBackwardsFromTheirPlace)
{
    // r = 0.3 is below (1 - 0.2) x 0.5 = 0.4; direction heading + pi, speed
    // 0.2 x 2, lifetime 30, type 10002.
    a.dienste.Ziehungen({30.0, 50.0, 50.0, 50.0, 50.0});
    const int vorher = Teilchen();
    t->ZeichneLeck();
    ASSERT_EQ(Teilchen(), vorher + 1);
    const CXAreaKug* k = a.Objekte()->lstKug.front();
    EXPECT_EQ(k->lTyp, 10002);
    // Expected start: the cell's offset, turned by the heading about the ship's position, then
    // moved 1.5 largest cell radii along angle pi.
    CXPunkt soll(*t->pZellen->front());
    soll.DreheRelativ(gdPiHalbe, CXPunkt(500.0, 400.0));
    soll.BewegePolar(gdPi, 1.5 * t->dZellRadiusMax);
    EXPECT_NEAR(k->Ort().dX, soll.dX, 1e-6);
    EXPECT_NEAR(k->Ort().dY, soll.dY, 1e-6);
}

TEST_F(CXAreaMblTankLeckTest, NoLeakFromAGoodDrawAFullCellOrAnAlmostEmptyTank)
{
    struct Fall
    {
        const char* was;
        double r;
        double zustand;
        bool leer;
    };
    const Fall faelle[] = {{"draw 0.4 is not below the chance", 40.0, 0.2, false},
                           {"intact cells do not leak", 0.0, 0.99, false},
                           {"content not above one take", 0.0, 0.2, true}};
    for (const Fall& f : faelle)
    {
        // The loop reuses one tank, so each case sets the first cell's condition and the content
        // again.
        t->pZellZustaende->front()->dWert = f.zustand;
        t->dInhalt = f.leer ? t->dAbgabeMax : t->dKapazitaet;
        // Draws are given in hundredths, as 30.0 stands for r = 0.3 above. So 40.0 is r = 0.4,
        // equal to the worn cell's chance and therefore not below it.
        a.dienste.Ziehungen({f.r, 50.0, 50.0, 50.0, 50.0});
        const int vorher = Teilchen();
        t->ZeichneLeck();
        EXPECT_EQ(Teilchen(), vorher) << f.was;
    }
}

} // namespace
