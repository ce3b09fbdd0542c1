// The bursts of a ship's engine and its tank: the sprays of a wrecked tank
// cell, the engine's spray whose ray count follows its tank, the stern
// bursts of a lost engine or a wrecked ship, a lost nozzle and the smoke
// puffs of a smoking engine. The area's effect controller records the balls
// asked for; the pool always draws 50.

#include "foundation/Mathe.h"
#include "ships/CXAreaMblEigen.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXZustand.h"
#include "support/SchiffArea.h"
#include "support/XploAufnahme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// With every draw 50: a spray of radius R puts each ball 0.625 R from its
// centre, a default spray has 30 rays and a spray asked for k rays (k < 0)
// has trunc(1.5 |k|) of them, at most 80; no spray adds sparks.
constexpr double kdAbstand = 0.625;
constexpr int klStandardStrahlen = 30;

int Strahlen(int k) { return std::min(80, GanzTeil(1.5 * std::abs(k))); }

class CXAreaMblTreibWerkExplosionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        delete a->pXploCo;
        xplo = new AufnahmeXploCo(a.Zeiger());
        a->pXploCo = xplo;
        a->dDetail = 1.0;
        s = a.Schiff("AUFKLARER", 1);
        ASSERT_NE(s, nullptr);
        tw = s->pTreibWerk;
        ASSERT_NE(tw, nullptr);
        ASSERT_NE(tw->pZellen, nullptr);
        ASSERT_NE(tw->pDuesen, nullptr);
        ASSERT_GE(tw->pZellen->size(), 2u);
        s->SetzeOrt(CXPunkt(400.0, -250.0));
        s->dWinkel = 0.7;
        s->dSollAusrichtung = 2.1;
        s->SetzeGeschwindigkeit(3.5);
        s->dKontraktion = 0.8;
        a.dienste.Ziehungen({50.0});
    }

    struct Spruehen
    {
        CXPunkt mitte;
        double radius;
        int strahlen;
    };

    // The recorded balls from index ab on must be exactly these sprays, in
    // order; returns the index after them.
    std::size_t PruefeSprays(const std::vector<Spruehen>& erwartet, std::size_t ab = 0)
    {
        std::size_t i = ab;
        for (std::size_t j = 0; j < erwartet.size(); ++j)
        {
            const Spruehen& e = erwartet[j];
            for (int n = 0; n < e.strahlen; ++n, ++i)
            {
                if (i >= xplo->spawns.size())
                {
                    ADD_FAILURE() << "spray " << j << " ends after " << n << " of " << e.strahlen << " balls";
                    return i;
                }
                const Spawn& b = xplo->spawns[i];
                EXPECT_NEAR(b.pk.Abstand(e.mitte), kdAbstand * e.radius, 1e-6) << "spray " << j << " ball " << n;
                EXPECT_EQ(b.ulQuelle, s->Id());
                EXPECT_DOUBLE_EQ(b.dRichtung2, s->Winkel());
                EXPECT_DOUBLE_EQ(b.dTempo2, s->Geschwindigkeit());
            }
        }
        return i;
    }

    // Cell or nozzle i in the world, turned by the angle about the ship.
    CXPunkt Weltpunkt(const TeilPunkte* liste, std::size_t i, double winkel) const
    {
        auto it = liste->begin();
        std::advance(it, static_cast<long>(i));
        CXPunkt P(**it);
        P.DreheRelativ(winkel, s->Ort());
        return P;
    }
    double ZellRadius(std::size_t i) const
    {
        auto it = tw->pZellen->begin();
        std::advance(it, static_cast<long>(i));
        return (*it)->dRadius;
    }

    // The three sprays of a wrecked cell: wide ones of 2.5 r, then large
    // ones of r, each a quarter of its first radius larger than the last.
    std::vector<Spruehen> ZellSprays(std::size_t i) const
    {
        const CXPunkt P = Weltpunkt(tw->pZellen, i, s->Winkel());
        const double r = ZellRadius(i) * s->dKontraktion;
        std::vector<Spruehen> v;
        for (int k = 0; k < 3; ++k)
            v.push_back({P, 2.5 * r * (1.0 + 0.25 * k), klStandardStrahlen});
        for (int k = 0; k < 6; ++k)
            v.push_back({P, r * (1.0 + 0.25 * k), klStandardStrahlen});
        return v;
    }

    // The engine's ray count for its tank: -(fill / condition x largest
    // cell radius), cut toward zero.
    int Strahlzahl() const
    {
        return Strahlen(GanzTeil(tw->FuellAnteil() / tw->CXAreaMblTank::BerechneZustand() * tw->dZellRadiusMax));
    }

    CXPunkt Heck(double abstand) const
    {
        CXPunkt P(s->Ort());
        P.BewegePolar(s->dSollAusrichtung + gdPi, abstand);
        return P;
    }

    SchiffArea a;
    AufnahmeXploCo* xplo = nullptr;
    CXAreaMbl* s = nullptr;
    CXAreaMblTreibWerk* tw = nullptr;
};

TEST_F(CXAreaMblTreibWerkExplosionTest, WreckedCellBurstsAtItsPlaceAndOnlyItDies)
{
    tw->ExplodiereZellen(1);
    PruefeSprays(ZellSprays(1));
    EXPECT_EQ(xplo->spawns.size(), 9u * klStandardStrahlen);
    std::size_t i = 0;
    for (const CXZustand* z : *tw->pZellZustaende)
        EXPECT_DOUBLE_EQ(z->dWert, i++ == 1 ? 0.0 : 1.0) << "cell " << i - 1;
}

TEST_F(CXAreaMblTreibWerkExplosionTest, CellsDieWithoutEffectsToo)
{
    a->pXploCo = nullptr;
    tw->ExplodiereZellen(-1);
    for (const CXZustand* z : *tw->pZellZustaende)
        EXPECT_DOUBLE_EQ(z->dWert, 0.0);
    a->pXploCo = xplo;
    EXPECT_TRUE(xplo->spawns.empty());
}

TEST_F(CXAreaMblTreibWerkExplosionTest, EngineRayCountFollowsFillAndTankCondition)
{
    tw->dZellRadiusMax = 10.0;
    struct Fall
    {
        double fuellung;
        double zustand;
        bool gross;
        int strahlen;
    };
    // Full and intact: 10 asked for; half full at half condition the same;
    // 0.3 full: 3; empty: none; a large burst has two sprays.
    const Fall faelle[] = {{1.0, 1.0, false, Strahlen(10)},
                           {0.5, 0.5, true, Strahlen(10)},
                           {0.3, 1.0, false, Strahlen(3)},
                           {0.0, 1.0, true, 0}};
    for (const Fall& f : faelle)
    {
        xplo->spawns.clear();
        tw->dInhalt = f.fuellung * tw->dKapazitaet;
        for (CXZustand* z : *tw->pZellZustaende)
            z->dWert = f.zustand;
        const CXPunkt P(120.0, 80.0);
        tw->ExplodiereAn(P, 6.0, f.gross);
        std::vector<Spruehen> erwartet{{P, 6.0, f.strahlen}};
        if (f.gross)
            erwartet.push_back({P, 7.5, f.strahlen});
        EXPECT_EQ(PruefeSprays(erwartet), xplo->spawns.size()) << f.fuellung;
        EXPECT_EQ(xplo->spawns.size(), erwartet.size() * f.strahlen) << f.fuellung;
    }
}

TEST_F(CXAreaMblTreibWerkExplosionTest, LostEngineBurstsBehindTheStern)
{
    const double L = tw->dDuesenLaenge;
    ASSERT_GT(L, 0.0);
    tw->ExplodiereHeck();
    const CXPunkt P = Heck(s->dAnzeigeRadius + L);
    const int k = Strahlzahl();
    ASSERT_GT(k, 0);
    EXPECT_EQ(PruefeSprays({{P, 2.5 * L, k}, {P, L, k}, {P, 1.25 * L, k}}), xplo->spawns.size());
}

TEST_F(CXAreaMblTreibWerkExplosionTest, WreckedShipBurstsAtTheSternThenAtEveryCell)
{
    const double L = tw->dDuesenLaenge;
    const int k = Strahlzahl();
    s->pEigen->ZerstoereTeile(s);
    std::size_t i = PruefeSprays({{Heck(s->dAnzeigeRadius + L), 2.5 * L, k},
                                  {Heck(s->dAnzeigeRadius + L), L, k},
                                  {Heck(s->dAnzeigeRadius + L), 1.25 * L, k}});
    // The weapon bay's bursts follow the engine's.
    for (std::size_t z = 0; z < tw->pZellen->size(); ++z)
        i = PruefeSprays(ZellSprays(z), i);
}

TEST_F(CXAreaMblTreibWerkExplosionTest, LostNozzleBurstsAtItsPlace)
{
    s->bZeigen = s->bImBild = 1;
    // No damage marks are renewed in this frame.
    s->lAlter = 1;
    auto it = tw->pDuesenZustaende->begin();
    (*it)->dWert = 0.012;
    tw->PruefeDuesen();
    EXPECT_DOUBLE_EQ((*it)->dWert, 0.0);
    const CXPunkt P = Weltpunkt(tw->pDuesen, 0, s->dSollAusrichtung);
    EXPECT_EQ(PruefeSprays({{P, tw->dDuesenLaenge, Strahlzahl()}}), xplo->spawns.size());
    EXPECT_FALSE(xplo->spawns.empty());
}

TEST_F(CXAreaMblTreibWerkExplosionTest, SmokingEngineSpraysAtTheSternEveryFewFrames)
{
    // With every draw 50 the puff interval is 12 + 25 / 2 = 24 frames.
    const std::uint32_t n = 24;
    const double sGroesse = tw->dDuesenLaenge * s->dKontraktion;
    const CXPunkt P = Heck(s->dAnzeigeRadius - 0.15 * sGroesse);
    struct Fall
    {
        std::uint8_t rauch;
        std::uint32_t takt;
        bool puff;
    };
    for (const Fall& f : {Fall{1, 13 * n, true}, Fall{1, 13 * n + 1, false}, Fall{0, 13 * n, false}})
    {
        xplo->spawns.clear();
        tw->bRauch = f.rauch;
        s->lTakt = f.takt;
        tw->Schritt();
        if (f.puff)
            EXPECT_EQ(PruefeSprays({{P, sGroesse, Strahlzahl()}}), xplo->spawns.size());
        else
            EXPECT_TRUE(xplo->spawns.empty()) << f.takt << " " << int(f.rauch);
    }
}

} // namespace
