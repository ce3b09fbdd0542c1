// The gravity-field map: the sample grid and its values against an
// independent Newton sum, the shared scale band, the empty field, the
// statistics texts, creation through the store and the record.

#include "navigation/CXGravFeld.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPunkt.h"
#include "navigation/CXGravDrk.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

class CXGravFeldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both shared-scale globals are zeroed here and again in TearDown, so a band left by one
        // test never decides whether another test's computation keeps or replaces the scale.
        gdGravFeldMax = gdGravFeldMin = gdGravFeldStufe = 0.0;
        a->pPhysik = new CXSpielPhysik();
        // The reference speed is set far above any pull these bodies produce, so the cap that
        // applies without the impulse switch never clips a sample, except where a test lowers it
        // on purpose.
        a->dFluchtTempo[0] = 1.0e9;
        feld.pBesitzer = a.Objekte();
    }
    void TearDown() override { gdGravFeldMax = gdGravFeldMin = gdGravFeldStufe = 0.0; }

    // Registers a type-1 body with the given radius, mass, relative mass and position in the
    // area's store, which is what the map sums over; it does not add the body to koerper, so
    // callers collect the returned pointers there themselves for the Newton check.
    CXAreaGrv* Grv(double x, double y, double r, double m)
    {
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), r, 1.0);
        g->lTyp = 1;
        g->SetzeRadius(r);
        g->SetzeMasse(m);
        g->dRelMasse = m;
        g->SetzeOrt(CXPunkt(x, y));
        g->lAlter = 100000; // old enough to take part
        a.Objekte()->FuegeGrvHinzu(g);
        return g;
    }

    // The pull at (x, y) summed by Newton's law with the map's distance
    // floors (half the smaller cell, the body's radius, 15): magnitude and
    // direction of the sum.
    void Newton(double x, double y, double dMinAbstand, double& betrag, double& richtung) const
    {
        // The constant comes from the physics object made in SetUp, the same one the map reads.
        const double G = a.area.pPhysik->dGravKonstante;
        double vx = 0.0, vy = 0.0;
        for (const CXAreaGrv* g : koerper)
        {
            const double dx = g->Ort().dX - x, dy = g->Ort().dY - y;
            const double r = std::hypot(dx, dy);
            // The force uses the largest of the floors and the true distance, while the direction
            // still uses the true r. For example, a body of radius 20 seen from 10 away pulls as
            // if it were 20 away.
            const double D = std::max({dMinAbstand, g->Radius(), 15.0, r});
            const double F = G * g->WirksameMasse() / (D * D);
            vx += F * dx / r;
            vy += F * dy / r;
        }
        // atan2 gives the direction in (-pi, pi]; the test compares it modulo a full turn, so the
        // map's own angle range does not matter.
        betrag = std::hypot(vx, vy);
        richtung = std::atan2(vy, vx);
    }

    KoerperArea a;
    CXGravFeld feld;
    std::vector<CXAreaGrv*> koerper;
};

} // namespace

TEST_F(CXGravFeldTest, DefaultsAfterInit)
{
    CXGravFeld f;
    EXPECT_EQ(f.sKlassenName, CXString("CXGravFeld"));
    EXPECT_EQ(f.lIntervall, 13);
    EXPECT_EQ(f.lAnzahlX, 42);
    EXPECT_EQ(f.lAnzahlY, 34);
    EXPECT_EQ(f.bZeigePunkte, 1);
    EXPECT_EQ(f.bHalbiereStufen, 1);
    // The four switches are unsigned bytes, so a zero sum means each of them is off.
    EXPECT_EQ(f.bHoehenLinien + f.bImpuls + f.bNeigung + f.bDreiecke, 0);
    EXPECT_EQ(f.pBesitzer, nullptr);
}

TEST_F(CXGravFeldTest, DefaultGridCoversTheViewRowByRow)
{
    // Berechne places a sample on every cell corner, so the default 42 by 34 cells give 43 by 35
    // points.
    feld.Berechne();
    ASSERT_EQ(feld.MessPunkte.size(), 43u * 35u);
    // The view is 1000 x 800 from (0, 0): cells of 998/42 by 798/34.
    EXPECT_DOUBLE_EQ(feld.dZellBreite, 998.0 / 42.0);
    EXPECT_DOUBLE_EQ(feld.dZellHoehe, 798.0 / 34.0);
    // The samples are copied into a vector for indexing. They are stored row by row with 43 per
    // row, so row 2, column 5 is index 2*43+5 = 91.
    const std::vector<CXPunkt*> p(feld.MessPunkte.begin(), feld.MessPunkte.end());
    EXPECT_NEAR(p.front()->dX, 1.0, 1e-9);
    EXPECT_NEAR(p.front()->dY, 1.0, 1e-9);
    EXPECT_NEAR(p.back()->dX, 999.0, 1e-9);
    EXPECT_NEAR(p.back()->dY, 799.0, 1e-9);
    // Row 2, column 5.
    EXPECT_NEAR(p[2 * 43 + 5]->dX, 1.0 + 5 * feld.dZellBreite, 1e-9);
    EXPECT_NEAR(p[2 * 43 + 5]->dY, 1.0 + 2 * feld.dZellHoehe, 1e-9);
    // No bodies: every value 0, the scale reset to zeros.
    for (const CXPunkt* q : p)
        EXPECT_EQ(q->dMasse, 0.0);
    // With no bodies the band collapses to zero at both ends.
    EXPECT_EQ(feld.dMax, 0.0);
    EXPECT_EQ(feld.dMin, 0.0);
}

TEST_F(CXGravFeldTest, SamplesMatchAnIndependentNewtonSum)
{
    // The three bodies differ in radius and mass, so different distance floors apply. 9 by 7 cells
    // give 10 by 8 = 80 samples.
    koerper = {Grv(300.0, 250.0, 20.0, 4.0e6), Grv(720.0, 520.0, 35.0, 9.0e6), Grv(505.0, 95.0, 8.0, 1.0e6)};
    feld.lAnzahlX = 9;
    feld.lAnzahlY = 7;
    // The Newton sum must match both with and without the impulse switch, because the 1e9 cap set
    // in SetUp is never reached.
    for (std::uint8_t impuls : {1, 0})
    {
        // Zeroing the shared maximum before each pass makes the map take its own band instead of
        // keeping one from the previous pass.
        gdGravFeldMax = 0.0;
        feld.bImpuls = impuls;
        feld.Berechne();
        ASSERT_EQ(feld.MessPunkte.size(), 80u);
        // The same floor the map uses: half the smaller cell side.
        const double dMinAbstand = 0.5 * std::min(feld.dZellBreite, feld.dZellHoehe);
        double groesster = 0.0, kleinster = 1e300;
        for (const CXPunkt* p : feld.MessPunkte)
        {
            double betrag = 0.0, richtung = 0.0;
            Newton(p->dX, p->dY, dMinAbstand, betrag, richtung);
            EXPECT_NEAR(p->dMasse, betrag, 1e-9 * betrag) << p->dX << "," << p->dY;
            // std::remainder folds the difference into [-pi, pi], so angles that differ by a whole
            // turn count as equal.
            EXPECT_NEAR(std::remainder(p->dDrehung - richtung, 2 * M_PI), 0.0, 1e-9);
            groesster = std::max(groesster, betrag);
            kleinster = std::min(kleinster, betrag);
        }
        ASSERT_GT(groesster, 0.0);
        EXPECT_NEAR(feld.dMax, groesster, 1e-9 * groesster);
        // The tolerance is scaled by the largest value, because the smallest one may be close to
        // zero.
        EXPECT_NEAR(feld.dMin, kleinster, 1e-9 * groesster);
        // Each computation publishes its maximum to the shared global.
        EXPECT_DOUBLE_EQ(gdGravFeldMax, feld.dMax);
    }
    // Without the impulse switch the sum is capped at the reference speed.
    a->dFluchtTempo[0] = 0.001;
    // With the reference speed lowered to 0.001, every sample is clipped, and the maximum lands
    // exactly on the cap.
    gdGravFeldMax = 0.0;
    feld.Berechne();
    for (const CXPunkt* p : feld.MessPunkte)
        EXPECT_LE(p->dMasse, 0.001);
    EXPECT_DOUBLE_EQ(feld.dMax, 0.001);
}

TEST_F(CXGravFeldTest, SharedScaleKeepsWithinAFifthToFiveTimes)
{
    struct Fall
    {
        double g;
        double neuMax;
        bool bleibt;
    };
    // Against a shared maximum of 10, candidates from 2 to 50 (a fifth to five times) keep the
    // shared band, while 1.9 and 50.1 replace it. A shared maximum of 0.0009 is replaced even by
    // an equal candidate.
    const Fall faelle[] = {{10.0, 2.0, true},   {10.0, 50.0, true}, {10.0, 1.9, false},
                           {10.0, 50.1, false}, {10.0, 10.0, true}, {0.0009, 0.0009, false}};
    for (const Fall& f : faelle)
    {
        gdGravFeldMax = f.g;
        // The shared minimum 3.0 differs from the candidate 0.5, so the check shows which band was
        // taken.
        gdGravFeldMin = 3.0;
        feld.UebernehmeSkala(f.neuMax, 0.5);
        if (f.bleibt)
        {
            EXPECT_EQ(feld.dMax, f.g) << f.neuMax;
            EXPECT_EQ(feld.dMin, 3.0) << f.neuMax;
            EXPECT_EQ(gdGravFeldMax, f.g);
        }
        else
        {
            EXPECT_EQ(feld.dMax, f.neuMax) << f.neuMax;
            EXPECT_EQ(feld.dMin, 0.5) << f.neuMax;
            EXPECT_EQ(gdGravFeldMax, f.neuMax);
            EXPECT_EQ(gdGravFeldMin, 0.5);
        }
        // Every case leaves the map's step at zero.
        EXPECT_EQ(feld.dStufe, 0.0);
    }
}

TEST_F(CXGravFeldTest, StatisticsTexts)
{
    // 0.8 times 625 gives the printed Max of 500, and 0.016 times 625 gives Min 10. Dif is printed
    // from dStufe, which is zero here.
    feld.dMax = 0.8;
    feld.dMin = 0.016;
    feld.dStufe = 0.0;
    // Percent of light speed per second: value * 625 * 1000 / 300 / 25,
    // truncated: 500 c/s^2 -> 66.7, 10 c/s^2 -> 1.33.
    EXPECT_EQ(std::string(feld.StatistikText().GetBuffer()),
              "GravFeld(Beschleunigung):\nMin=  10.000000[c/s\xB2](   1%%)\nDif=   0.000000[c/s\xB2](   0%%)\n"
              "Max= 500.000000[c/s\xB2](  66%%)");
    // In impulse mode the raw values are printed unscaled, in the order Max, Min, Dif, and Dif is
    // again dStufe.
    feld.bImpuls = 1;
    feld.dStufe = 2.5;
    EXPECT_EQ(std::string(feld.StatistikText().GetBuffer()),
              "GravFeld(Impuls):\nMax= 0.800000\nMin= 0.016000\nDif= 2.500000");
}

// 1505 is the default 43 by 35 sample grid, so the store computes the map as soon as it creates
// it. Later calls return the same object instead of making a new one.
TEST_F(CXGravFeldTest, StoreMakesTheMapOnceAndComputesIt)
{
    Grv(500.0, 400.0, 20.0, 4.0e6);
    CXYphorinAreaObj* obj = a.Objekte();
    auto* f = dynamic_cast<CXGravFeld*>(obj->ErzeugeGravFeld());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->pBesitzer, obj);
    EXPECT_EQ(f->MessPunkte.size(), 1505u);
    EXPECT_GT(f->dMax, 0.0);
    EXPECT_EQ(obj->ErzeugeGravFeld(), f);
    EXPECT_EQ(obj->GibGravFeld(), f);
}

TEST_F(CXGravFeldTest, RecordKeepsSamplesAndTriangles)
{
    koerper = {Grv(400.0, 300.0, 20.0, 4.0e6)};
    feld.lAnzahlX = 4;
    feld.lAnzahlY = 3;
    feld.bHoehenLinien = 1;
    feld.Berechne();
    // After computing with the contour switch on there are two triangles per cell: 4*3*2 = 24.
    ASSERT_EQ(feld.Dreiecke.size(), 24u);
    // The record is written, read into a fresh map, compared field by field, then written again.
    // The second write must match the first byte for byte.
    CXMemoryS aus;
    feld.Schreibe(aus);
    CXMemoryL ein(aus.Bytes());
    CXGravFeld kopie;
    kopie.Lies(ein);
    ASSERT_FALSE(ein.Failed());
    EXPECT_EQ(kopie.lAnzahlX, 4);
    EXPECT_EQ(kopie.lAnzahlY, 3);
    EXPECT_EQ(kopie.bHoehenLinien, 1);
    EXPECT_EQ(kopie.dMax, feld.dMax);
    EXPECT_EQ(kopie.dStufe, feld.dStufe);
    ASSERT_EQ(kopie.MessPunkte.size(), feld.MessPunkte.size());
    auto p = feld.MessPunkte.begin();
    for (const CXPunkt* q : kopie.MessPunkte)
    {
        EXPECT_EQ(q->dMasse, (*p)->dMasse);
        EXPECT_EQ(q->dDrehung, (*p)->dDrehung);
        ++p;
    }
    ASSERT_EQ(kopie.Dreiecke.size(), feld.Dreiecke.size());
    auto t = feld.Dreiecke.begin();
    for (const CXGravDrk* d : kopie.Dreiecke)
    {
        EXPECT_EQ(d->HoehenLinien.size(), (*t)->HoehenLinien.size());
        EXPECT_EQ(d->pkEcke3.dMasse, (*t)->pkEcke3.dMasse);
        ++t;
    }
    CXMemoryS wieder;
    kopie.Schreibe(wieder);
    EXPECT_EQ(wieder.Bytes(), aus.Bytes());
}

// With an interval of 3, frame 7 is skipped, frame 9 and frame 0 recompute, and a hidden map is
// never recomputed.
TEST_F(CXGravFeldTest, StoreRecomputesOnItsIntervalWhileShown)
{
    CXYphorinAreaObj* obj = a.Objekte();
    auto* f = dynamic_cast<CXGravFeld*>(obj->ErzeugeGravFeld());
    ASSERT_NE(f, nullptr);
    f->lIntervall = 3;
    struct Fall
    {
        std::uint8_t anzeige;
        std::uint32_t bild;
        bool neu;
    };
    for (const Fall& fall : {Fall{1, 7, false}, Fall{1, 9, true}, Fall{0, 9, false}, Fall{1, 0, true}})
    {
        // Emptying the samples first makes their count show whether this tick computed the map.
        f->LoescheMessPunkte();
        a->SetzeGravFeldAnzeige(fall.anzeige);
        a->ulBildZaehler = fall.bild;
        obj->BerechneGravFeldImTakt();
        EXPECT_EQ(f->MessPunkte.size(), fall.neu ? 1505u : 0u) << int(fall.anzeige) << " " << fall.bild;
    }
    // Drawing switches the dots on when neither dots nor contours are shown.
    f->bZeigePunkte = 0;
    // While the map is hidden, drawing leaves the switch alone. Once it is shown with neither dots
    // nor contours on (bHoehenLinien defaults to 0), the dots are switched on.
    a->SetzeGravFeldAnzeige(0);
    obj->ZeichneGravFeld();
    EXPECT_EQ(f->bZeigePunkte, 0);
    a->SetzeGravFeldAnzeige(1);
    obj->ZeichneGravFeld();
    EXPECT_EQ(f->bZeigePunkte, 1);
}
