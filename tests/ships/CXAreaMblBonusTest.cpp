// Bonus points of ball hits on ships: a hostile shooter earns, a friendly
// one costs, and a ship wrecked by the hits adds the large amount. Balls of
// a ship that hit an asteroid pay ten points each, and the asteroid they
// wreck pays by its size and mass.
#include "ships/CXAreaMbl.h"

#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "ships/CXAreaMblEigen.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// The services with a bonus counter that records every addition.
class BonusDienste : public KoerperDienste
{
public:
    void AddiereBonus(const int& lPunkte) override { punkte.push_back(lPunkte); }
    std::vector<int> punkte;
};

TEST(CXAreaMblBonusTest, HitsPayOrCostByTheShootersSide)
{
    struct Fall
    {
        const char* was;
        int schuetzenPartei; // 0: no shooter
        bool wrack;
        std::vector<int> punkte;
    };
    const Fall faelle[] = {
        {"hostile shooter", 2, false, {25}},
        {"friendly shooter", 1, false, {-15}},
        {"hostile shooter wrecks the ship", 2, true, {25, 5000}},
        {"friendly shooter wrecks the ship", 1, true, {-15, -2500}},
        {"no shooter", 0, true, {}},
    };
    for (const Fall& f : faelle)
    {
        SchiffArea a;
        BonusDienste d;
        a.area.pDienste = &d;
        a.area.bFrieden = 0;
        CXAreaMbl* s = a.Schiff("AUFKLARER", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pEigen, nullptr);
        std::uint32_t urheber = 0;
        if (f.schuetzenPartei != 0)
        {
            CXAreaMbl* t = a.Schiff("PINASSE", f.schuetzenPartei);
            ASSERT_NE(t, nullptr);
            urheber = t->Id();
        }
        CXAreaKug* k =
            a.Objekte()->ErzeugeKug(CXPunkt(500.0, 500.0), 0.0, 0.0, 1.0, 100, 101, urheber, 0.0, 0.0, 0.0, 0.0);
        ASSERT_NE(k, nullptr);
        k->lUrheberId = static_cast<std::int32_t>(urheber);
        k->dTrefferEffekt = 1.0;
        s->MerkeTreffer(static_cast<std::int32_t>(k->Id()));
        // A pending scrap request finishes the ship with the first ball.
        s->bVerschrottAnforderung = f.wrack ? 1 : 0;
        s->pEigen->VerarbeiteTreffer(s);
        EXPECT_EQ(d.punkte, f.punkte) << f.was;
        a.area.pDienste = &a.dienste;
    }
}

TEST(CXAreaMblBonusTest, ShipBallsPayTenPerHitOnABody)
{
    struct Fall
    {
        const char* was;
        int lSchiffsKugeln;
        bool bFremdeKugel; // a ball whose shooter id names a body
        bool bWrack;
    };
    const Fall faelle[] = {
        {"two balls of a ship", 2, false, false},
        {"a ship's ball and one from no ship", 1, true, false},
        {"only a ball from no ship", 0, true, false},
        {"a ship's ball wrecks the asteroid", 1, false, true},
    };
    for (const Fall& f : faelle)
    {
        SchiffArea a;
        BonusDienste d;
        a.area.pDienste = &d;
        auto* g = new CXAreaGrv(a.Zeiger(), "ASTEROID.TYP030", 30.0, 0.0);
        g->SetzeOrt(CXPunkt(500.0, 500.0));
        // No impact damage: the condition stays where the case puts it.
        g->dTrefferEffekt = 0.0;
        g->dZustandAnzeige = f.bWrack ? 0.01 : 1.0;
        CXAreaMbl* s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        auto kugel = [&](std::uint32_t urheber)
        {
            CXAreaKug* k =
                a.Objekte()->ErzeugeKug(CXPunkt(470.0, 500.0), 0.0, 0.0, 1.0, 100, 101, urheber, 0.0, 0.0, 0.0, 0.0);
            ASSERT_NE(k, nullptr);
            k->lUrheberId = static_cast<std::int32_t>(urheber);
            g->MerkeTreffer(static_cast<std::int32_t>(k->Id()));
        };
        for (int i = 0; i < f.lSchiffsKugeln; ++i)
            kugel(s->Id());
        if (f.bFremdeKugel)
            kugel(g->Id());
        g->VerarbeiteTreffer();
        std::vector<int> erwartet(f.lSchiffsKugeln, 10);
        if (f.bWrack)
            erwartet.push_back(GanzTeil(g->dRadiusKontrahiert * 0.5) - GanzTeil(-0.0005 * g->dMasse) + 50);
        EXPECT_EQ(d.punkte, erwartet) << f.was;
        a.area.pDienste = &a.dienste;
    }
}

} // namespace
