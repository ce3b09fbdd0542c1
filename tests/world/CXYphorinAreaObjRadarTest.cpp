#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

namespace
{
struct CXYphorinAreaObjRadarTest : ::testing::Test
{
    KoerperArea area;
    CXAreaMbl* spieler = nullptr;

    void SetUp() override
    {
        area->bRadar = 1;
        area->bFrieden = 0;
        area->lNeutrale = 4;
        spieler = new CXAreaMbl(area.Zeiger(), 1, "PINASSE");
        spieler->bSpielerMbl = 1;
        spieler->dRadarReichweite = 100.0; // R = 700
        spieler->dRadarFaktor = 1.0;
        spieler->SetzeOrt(CXPunkt(0, 0));
    }

    CXAreaGrv* Koerper(int typ, double x, double faktor)
    {
        auto* g = new CXAreaGrv(area.Zeiger(), "ASTEROID.TYP030", 10.0, 0.0);
        g->lTyp = typ;
        g->dRadius = 10.0;
        g->dRadarFaktor = faktor;
        g->SetzeOrt(CXPunkt(x, 0));
        return g;
    }
    bool Flagge31() const { return area.area.pObjekte->bEreignis[30] != 0; }
};
}

TEST_F(CXYphorinAreaObjRadarTest, WhatTheRadarSees)
{
    struct Fall
    {
        const char* name;
        int typ;
        double x;
        double faktor;
        bool ergebnis;
        bool erfasst;
        bool flagge31;
    };
    const Fall faelle[] = {
        {"planet in range", 1, 600.0, 0.0, true, true, false},
        {"planet out of range", 1, 800.0, 0.0, false, false, true},
        {"asteroid without radar of its own", 0, 300.0, 0.0, false, false, true},
        {"asteroid with radar factor", 0, 300.0, 0.5, true, true, false},
        {"gravitator", 2, 5000.0, 0.0, true, true, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXAreaGrv* g = Koerper(f.typ, f.x, f.faktor);
        EXPECT_EQ(area.Objekte()->PruefeRadar(g), f.ergebnis);
        EXPECT_EQ(g->IstErfasst(), f.erfasst);
        EXPECT_EQ(Flagge31(), f.flagge31);
    }
}

TEST_F(CXYphorinAreaObjRadarTest, RadarCircleDetectsBodiesNearIt)
{
    CXAreaGrv* g = Koerper(0, 3000.0, 0.0);
    auto* kreis = new CXPunkt(2900.0, 0.0);
    kreis->SetzeRadius(95.0); // distance 100 minus outer radius 10 = 90 < 95
    area.Objekte()->lstRadar.push_back(kreis);
    EXPECT_TRUE(area.Objekte()->PruefeRadar(g));
    EXPECT_TRUE(g->IstErfasst());
    kreis->SetzeRadius(85.0);
    EXPECT_FALSE(area.Objekte()->PruefeRadar(g));
    EXPECT_FALSE(g->IstErfasst());
}

TEST_F(CXYphorinAreaObjRadarTest, OffOrWithoutPlayerShipEverythingIsSeen)
{
    CXAreaGrv* g = Koerper(0, 5000.0, 0.0);
    area->bRadar = 0;
    EXPECT_TRUE(area.Objekte()->PruefeRadar(g));
    EXPECT_TRUE(g->IstErfasst());
    EXPECT_FALSE(Flagge31());
    area->bRadar = 1;
    spieler->bSpielerMbl = 0;
    g->SetzeErfasst(0);
    EXPECT_TRUE(area.Objekte()->PruefeRadar(g));
    EXPECT_EQ(area->bRadar, 0);
}

TEST_F(CXYphorinAreaObjRadarTest, HostileShipSeenFirstGetsAnAlertCountdown)
{
    auto* feind = new CXAreaMbl(area.Zeiger(), 2, "PINASSE");
    feind->dRadarFaktor = 1.0;
    feind->SetzeOrt(CXPunkt(350.0, 0.0)); // half the range
    EXPECT_TRUE(area.Objekte()->PruefeRadar(feind));
    EXPECT_EQ(feind->lErfasstZeit, 125);
    // Closer in the next frame: the countdown only falls.
    feind->SetzeOrt(CXPunkt(140.0, 0.0));
    EXPECT_TRUE(area.Objekte()->PruefeRadar(feind));
    EXPECT_EQ(feind->lErfasstZeit, 50);
    feind->SetzeOrt(CXPunkt(280.0, 0.0));
    EXPECT_TRUE(area.Objekte()->PruefeRadar(feind));
    EXPECT_EQ(feind->lErfasstZeit, 50);
    // A friendly ship gets none.
    auto* freund = new CXAreaMbl(area.Zeiger(), 1, "PINASSE");
    freund->SetzeOrt(CXPunkt(350.0, 0.0));
    EXPECT_TRUE(area.Objekte()->PruefeRadar(freund));
    EXPECT_EQ(freund->lErfasstZeit, 0);
}
