#include "navigation/CXMarks.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

namespace
{
// A registered ship type; an unknown one never joins the store.
const char* const kSchiff = "PINASSE";

struct CXYphorinAreaObjRadarTest : ::testing::Test
{
    KoerperArea area;
    CXAreaMbl* spieler = nullptr;

    void SetUp() override
    {
        area->bRadar = 1;
        area->bFrieden = 0;
        area->lNeutrale = 4;
        spieler = new CXAreaMbl(area.Zeiger(), 1, kSchiff);
        ASSERT_EQ(area.Objekte()->FindeMblNachId(spieler->Id()), spieler);
        spieler->bSpielerMbl = 1;
        // R0 100 at its full share: R = 100 x 7 = 700.
        spieler->dRadarRadius = 100.0;
        spieler->dRadarReichweite = 1.0;
        spieler->SetzeOrt(CXPunkt(0, 0));
    }

    CXAreaGrv* Koerper(int typ, double x, double anteil)
    {
        const char* def = typ == 1 ? "PLANET.NORMAL" : typ == 2 ? "GRAVITATOR.NORMAL" : "ASTEROID.NORMAL";
        auto* g = new CXAreaGrv(area.Zeiger(), def, 10.0, 0.0);
        g->lTyp = typ;
        g->dRadius = 10.0;
        g->dRadarReichweite = anteil;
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
        double anteil;
        bool ergebnis;
        bool erfasst;
        bool flagge31;
    };
    const Fall faelle[] = {
        {"planet in range", 1, 600.0, 0.0, true, true, false},
        {"planet out of range", 1, 800.0, 0.0, false, false, true},
        {"asteroid without radar of its own", 0, 300.0, 0.0, false, false, true},
        {"body with a radar share of its own", 0, 300.0, 0.5, true, true, false},
        {"gravitator", 2, 5000.0, 0.0, true, true, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXAreaGrv* g = Koerper(f.typ, f.x, f.anteil);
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
    auto* feind = new CXAreaMbl(area.Zeiger(), 2, kSchiff);
    feind->dRadarReichweite = 1.0; // its own radar runs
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
    auto* freund = new CXAreaMbl(area.Zeiger(), 1, kSchiff);
    freund->dRadarReichweite = 1.0;
    freund->SetzeOrt(CXPunkt(350.0, 0.0));
    EXPECT_TRUE(area.Objekte()->PruefeRadar(freund));
    EXPECT_EQ(freund->lErfasstZeit, 0);
}

TEST_F(CXYphorinAreaObjRadarTest, ARunningEngineIsSeenFromFarther)
{
    auto* schiff = new CXAreaMbl(area.Zeiger(), 1, kSchiff);
    if (!schiff->TreibWerk())
        schiff->pTreibWerk = new CXAreaMblTreibWerk();
    schiff->dRadarReichweite = 0.0; // its radar is off
    schiff->SetzeOrt(CXPunkt(2000.0, 0.0)); // beyond R = 700, within 3.5 R
    for (const std::uint8_t laeuft : {0, 1})
    {
        SCOPED_TRACE(static_cast<int>(laeuft));
        schiff->TreibWerk()->bLaeuft = laeuft;
        EXPECT_EQ(area.Objekte()->PruefeRadar(schiff), laeuft == 1);
        EXPECT_EQ(schiff->IstErfasst(), laeuft == 1);
    }
}

TEST_F(CXYphorinAreaObjRadarTest, AlarmWithABuoyMarkingPlacesItsBuoyAndTickerLine)
{
    struct Fall
    {
        const char* was;
        int typ;
        std::uint8_t marke1, marke2;
        const char* boje;
        const char* zeile;
    };
    const Fall faelle[] = {
        {"bogie, first marking", 1020, 1, 0, "Bogie", "Unbekanntes Objekt"},
        {"missile, second marking", 1013, 0, 1, "Raketenspur", "Raketenspur"},
        {"both markings", 1020, 1, 1, "Bogie", "Unbekanntes Objekt"},
        {"no marking: the sound alone", 1020, 0, 0, nullptr, nullptr},
    };
    CXMarks* marken = area.Objekte()->GibMarks();
    ASSERT_NE(marken, nullptr);
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        area.dienste.info.LoescheMeldungen();
        const std::size_t bojenVorher = area.Objekte()->lstBoj.size();
        marken->bBojenMarke1 = f.marke1;
        marken->bBojenMarke2 = f.marke2;
        auto* feind = new CXAreaMbl(area.Zeiger(), 2, kSchiff);
        feind->lTyp = f.typ;
        feind->dRadarReichweite = 1.0;
        feind->SetzeOrt(CXPunkt(350.0, 20.0));
        EXPECT_TRUE(area.Objekte()->PruefeRadar(feind));
        EXPECT_GT(feind->lErfasstZeit, 0);
        if (f.boje == nullptr)
        {
            EXPECT_EQ(area.Objekte()->lstBoj.size(), bojenVorher);
            EXPECT_TRUE(area.dienste.info.lstMeldungen.empty());
        }
        else
        {
            ASSERT_EQ(area.Objekte()->lstBoj.size(), bojenVorher + 1);
            // The newest buoy stands first.
            const CXAreaBoj* b = area.Objekte()->lstBoj.front();
            EXPECT_EQ(b->lTyp, 100003);
            EXPECT_EQ(b->lLebensdauer, 125);
            EXPECT_EQ(b->sZeile[0].Std(), f.boje);
            EXPECT_DOUBLE_EQ(b->Ort().dX, 350.0);
            EXPECT_DOUBLE_EQ(b->Ort().dY, 20.0);
            ASSERT_EQ(area.dienste.info.lstMeldungen.size(), 1u);
            EXPECT_EQ(area.dienste.info.lstMeldungen.front()->Std(), f.zeile);
        }
        // The next check of the object, already recognised, raises no alarm.
        area.dienste.info.LoescheMeldungen();
        const std::size_t bojen = area.Objekte()->lstBoj.size();
        EXPECT_TRUE(area.Objekte()->PruefeRadar(feind));
        EXPECT_EQ(area.Objekte()->lstBoj.size(), bojen);
        EXPECT_TRUE(area.dienste.info.lstMeldungen.empty());
        feind->SetzeZerstoert(true);
    }
}

// The range is R0 times the sevenfold share, and only a body whose own radar
// runs (a share above 0) or a planet is seen inside it: an asteroid needs a
// radar circle that reaches it.
TEST_F(CXYphorinAreaObjRadarTest, RangeIsR0TimesTheSevenfoldShare)
{
    area->SetzeGeometrie(CXPunkt(-20000.0, -20000.0), CXPunkt(40000.0, 40000.0), CXPunkt(0.0, 0.0),
                         CXPunkt(1000.0, 800.0));
    area->lNeutrale = 1; // the player's party: its own radar circle counts
    spieler->dRadarRadius = 4500.0;
    spieler->dRadarReichweite = 1.0;
    area.Objekte()->LoescheRadarListe();
    ASSERT_TRUE(area.Objekte()->FuegeRadarHinzu(spieler));
    ASSERT_EQ(area.Objekte()->lstRadar.size(), 1u);
    EXPECT_DOUBLE_EQ(area.Objekte()->lstRadar.front()->dRadius, 4500.0);

    // Inside the circle it is seen; at 9000 neither the circle nor the
    // range R = 31 500 finds it, having no radar of its own.
    CXAreaGrv* asteroid = Koerper(0, 4000.0, 0.0);
    EXPECT_TRUE(area.Objekte()->PruefeRadar(asteroid));
    asteroid->SetzeOrt(CXPunkt(9000.0, 0.0));
    EXPECT_FALSE(area.Objekte()->PruefeRadar(asteroid));
    EXPECT_FALSE(asteroid->IstErfasst());

    // Half the share: R = 4500 x 3.5 = 15 750, seen by a planet's test d < R.
    spieler->dRadarReichweite = 0.5;
    area.Objekte()->LoescheRadarListe();
    CXAreaGrv* nah = Koerper(1, 15749.0, 0.0);
    CXAreaGrv* fern = Koerper(1, 15751.0, 0.0);
    EXPECT_TRUE(area.Objekte()->PruefeRadar(nah));
    EXPECT_FALSE(area.Objekte()->PruefeRadar(fern));
}

// A radar switched on before the player's ship has paid for it (share 0)
// still reaches R0, so the move pass does not switch it off again.
TEST_F(CXYphorinAreaObjRadarTest, RadarJustSwitchedOnStaysOnThroughTheMovePass)
{
    spieler->dRadarRadius = 4500.0;
    spieler->dRadarReichweite = 0.0;
    CXAreaGrv* planet = Koerper(1, 4000.0, 0.0);
    area.Objekte()->BewegungsDurchgang(false);
    EXPECT_EQ(area->bRadar, 1);
    EXPECT_TRUE(planet->IstErfasst());
}
