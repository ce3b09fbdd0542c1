// The cannon: its outline and ball places, the weapon cycle frame by frame
// (loading, cocking, firing, recovering) paid from the battery, the balls it
// fires and its firing solution.
#include "ships/CXWaffeKK.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaKug.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

// Returns a new list of n points on the x axis, 5 apart, each with radius r; for n = 2 that is (0,
// 0) and (5, 0), both with radius r.
TeilPunkte* Zellen(int n, double r)
{
    auto* p = new TeilPunkte;
    for (int i = 0; i < n; ++i)
    {
        auto* z = new CXPunkt(i * 5.0, 0.0);
        z->dRadius = r;
        p->push_back(z);
    }
    return p;
}

// Each test gets a fresh SchiffArea holding one ship, with a plant and a weapon bay hung on it.
class CXWaffeKKTest : public ::testing::Test
{
protected:
    SchiffArea a;
    CXAreaMbl* schiff = nullptr;
    CXAreaMblKraftWerk* kw = nullptr;
    CXAreaMblWaffen* bucht = nullptr;

    void SetUp() override
    {
        // Rounds are used up, as in the scenes that fire.
        a.area.bMunitionUnbegrenzt = 0;
        // The definition is registered before Schiff looks the ship up by the name "LEER".
        CXDefAreaMbl* d = a.NeueDefinition("LEER");
        d->SetzeTyp(1020);
        a.Registriere(d);
        schiff = a.Schiff("LEER");
        ASSERT_NE(schiff, nullptr);
        // A plant of two cells and a four-cell battery; Batterie later overwrites the battery's
        // capacity and charge.
        kw =
            new CXAreaMblKraftWerk(schiff, 1, 10.0, 20.0, 10.0, 10.0, false, 100, Zellen(2, 5.0), CXString("KraftWerk"),
                                   nullptr, 3.0, 0.0, 2.0, Zellen(4, 3.0), CXString("Akku"), nullptr, 100);
        schiff->pKraftWerk = kw;
        bucht = new CXAreaMblWaffen(schiff, 4.0, 4.0, 1.0, new TeilPunkte{new CXPunkt(0.0, 0.0)},
                                    CXString("WaffenWerk"), nullptr);
        schiff->pWaffen = bucht;
        // Called once both the plant and the bay hang on the ship.
        schiff->BerechneMasse();
        // Party 0 is the area's neutral party; nobody is hostile to it.
        schiff->lPartei = 1;
    }

    // A cannon of the type with barrel length 12 and calibre 2 at the
    // ship's centre, a battery that never runs short.
    CXWaffeKK* Kanone(int lTyp = 1)
    {
        // Each call adds a weapon, and back() takes the newest, so a test can build several
        // cannons side by side.
        bucht->BaueWaffe(0.0, lTyp, 1, CXPunkt(0.0, 0.0), 0.0, 12.0, 2.0, 1.0);
        CXWaffeKK* w = bucht->lWaffen.back();
        // Zyklus reads the cost fields that BaueWaffe has just set, so the battery is sized after
        // the build: a million cycles' worth, full.
        Batterie(1e6 * Zyklus(*w), 1e6 * Zyklus(*w));
        return w;
    }

    // The energy of one whole cycle (load, cock, shot, drive), which is the unit the battery test
    // scales.
    static double Zyklus(const CXWaffeKK& w)
    {
        return w.dLadeEnergie + w.dSpannEnergie + w.dSchussEnergie + w.dTreibEnergie;
    }

    // The half mark follows the capacity; with capacity 0 it is 0 as well.
    void Batterie(double kapazitaet, double ladung)
    {
        kw->bAkkuVorhanden = 1;
        kw->dAkkuKapazitaet = kapazitaet;
        kw->dHalbMarke = kapazitaet / 2.0;
        kw->dLadung = ladung;
    }

    int Kugeln() const
    {
        // Only living balls count, so spent ones still in the list are not seen as shots.
        return static_cast<int>(std::count_if(a.area.pObjekte->lstKug.begin(), a.area.pObjekte->lstKug.end(),
                                              [](const CXAreaKug* k) { return k->IstLebendig(); }));
    }

    // Steps the cycle until the magazine is loaded; the frames it took.
    int LadeVoll(CXWaffeKK& w)
    {
        int n = 0;
        // The 1000-frame cap ends the loop for a cannon that never loads; a result of 1000 then
        // means it failed.
        while (w.bGeladen == 0 && n < 1000)
        {
            w.Zyklus(bucht, schiff);
            ++n;
        }
        return n;
    }
};

double MinX(const CXPkListe& l, bool x)
{
    // Starts far above any point, so an empty list gives 1e300; the flag picks x or y.
    double m = 1e300;
    for (const CXPunkt* p : *l.pListe)
        m = std::min(m, x ? p->dX : p->dY);
    return m;
}

double MaxX(const CXPkListe& l, bool x)
{
    // The mirror of MinX; an empty list gives -1e300.
    double m = -1e300;
    for (const CXPunkt* p : *l.pListe)
        m = std::max(m, x ? p->dX : p->dY);
    return m;
}

} // namespace

TEST_F(CXWaffeKKTest, OutlineSpansTheBarrelAndMountAndMilitaryTypesAddBraces)
{
    CXWaffeKK* w = Kanone(1);
    ASSERT_NE(w->pUmriss, nullptr);
    EXPECT_EQ(w->pUmriss->lArt, 7);
    // The outline spans x from -6 to 6, half the barrel length of 12 on each side of the centre.
    EXPECT_DOUBLE_EQ(MinX(*w->pUmriss, true), -6.0);
    EXPECT_DOUBLE_EQ(MaxX(*w->pUmriss, true), 6.0);
    EXPECT_DOUBLE_EQ(MinX(*w->pUmriss, false), -2.4);
    EXPECT_DOUBLE_EQ(MaxX(*w->pUmriss, false), 2.4);

    CXWaffeKK* zivil = Kanone(2);
    // Both are built after type 1 and compared with each other, not with it.
    CXWaffeKK* militaer = Kanone(20);
    // Four braces of two points each.
    EXPECT_EQ(militaer->pUmriss->pListe->size(), zivil->pUmriss->pListe->size() + 8);
    EXPECT_DOUBLE_EQ(MaxX(*zivil->pUmriss, true), 6.5);
}

TEST_F(CXWaffeKKTest, BallPlacesLieAlongTheBarrelFromTheBreech)
{
    CXWaffeKK* w = Kanone(1);
    w->dMagazin = 4.0;
    // The cannon is moved and its geometry rebuilt, so the ball places follow the new spot.
    w->pkOrt = CXPunkt(10.0, 3.0);
    w->BaueGeometrie();
    ASSERT_EQ(w->pKugelOrte->lArt, 8);
    std::vector<double> xs;
    for (const CXPunkt* p : *w->pKugelOrte->pListe)
    {
        xs.push_back(p->dX);
        EXPECT_DOUBLE_EQ(p->dY, 3.0);
    }
    // The places match a breech at 10 - 6 = 4 plus one ball radius, then one calibre apart: 5, 7,
    // 9, 11, all at the spot's y of 3.
    EXPECT_EQ(xs, (std::vector<double>{5.0, 7.0, 9.0, 11.0}));
}

TEST_F(CXWaffeKKTest, LoadingFillsTheMagazineFromTheStore)
{
    CXWaffeKK* w = Kanone(1);
    // Length 12 on a civil barrel: a magazine of round(12 / 7 + 1) = 3.
    EXPECT_DOUBLE_EQ(w->dMagazin, 3.0);
    EXPECT_DOUBLE_EQ(w->dVorrat, 29.0);
    // 0.25 a frame: the magazine is full once g passes 3, in frame 13.
    EXPECT_EQ(LadeVoll(*w), 13);
    EXPECT_DOUBLE_EQ(w->dGeladen, 3.0);
    // The store gives up exactly what the magazine took: 29 - 3 = 26.
    EXPECT_DOUBLE_EQ(w->dVorrat, 26.0);

    // A short store: the magazine takes what is there in the frame g
    // reaches the store.
    w->dGeladen = 0.0;
    w->bGeladen = 0;
    // A store of 2 under a magazine of 4: loading stops at 2 in frame 8, and the magazine counts
    // as loaded though not full.
    w->dVorrat = 2.0;
    w->dMagazin = 4.0;
    std::vector<double> geladen;
    for (int i = 0; i < 8; ++i)
    {
        w->Zyklus(bucht, schiff);
        geladen.push_back(w->dGeladen);
    }
    EXPECT_EQ(geladen, (std::vector<double>{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0}));
    EXPECT_DOUBLE_EQ(w->dVorrat, 0.0);
    EXPECT_EQ(w->bGeladen, 1);
}

TEST_F(CXWaffeKKTest, OneRequestCocksFiresAndRecoversFrameByFrame)
{
    CXWaffeKK* w = Kanone(1);
    ASSERT_DOUBLE_EQ(w->dKugelRadius, 0.8);
    LadeVoll(*w);
    // A request for one shot from weapon 0.
    bucht->Feuer(0, 1);
    EXPECT_EQ(w->lSalve, 1);

    // The first frame after the request starts the cocking at 4.
    w->Zyklus(bucht, schiff);
    EXPECT_DOUBLE_EQ(w->dSpannZeit, 4.0);
    int spannen = 0;
    while (Kugeln() == 0 && spannen < 100)
    {
        w->Zyklus(bucht, schiff);
        ++spannen;
    }
    // 4 falling by 2 x 0.25 x 0.8 a frame; rounding may add a frame.
    EXPECT_GE(spannen, 10);
    EXPECT_LE(spannen, 11);
    // One ball leaves the magazine of 3, and the recovery starts at 2.
    EXPECT_DOUBLE_EQ(w->dGeladen, 2.0);
    EXPECT_DOUBLE_EQ(w->dErholZeit, 2.0);
    EXPECT_EQ(w->bFeuern, 0);

    int erholen = 0;
    while (w->dErholZeit > 0.0 && erholen < 100)
    {
        w->Zyklus(bucht, schiff);
        ++erholen;
    }
    // These bounds match 2 falling by the same 0.4 a frame: 5 frames, plus one for rounding.
    EXPECT_GE(erholen, 5);
    EXPECT_LE(erholen, 6);
    // A hundred idle frames fire nothing more, so the request of one is used up.
    for (int i = 0; i < 100; ++i)
        w->Zyklus(bucht, schiff);
    EXPECT_EQ(Kugeln(), 1);
}

TEST_F(CXWaffeKKTest, ARequestFiresAtMostTwoShots)
{
    CXWaffeKK* w = Kanone(1);
    LadeVoll(*w);
    // One more frame after loading is needed before bBereit is set.
    w->Zyklus(bucht, schiff);
    ASSERT_EQ(w->bBereit, 1);
    // A request for three.
    bucht->Feuer(0, 3);
    EXPECT_EQ(w->lSalve, 3);
    for (int i = 0; i < 300; ++i)
        w->Zyklus(bucht, schiff);
    // After 300 frames only two balls have flown and the request is cleared.
    EXPECT_EQ(Kugeln(), 2);
    EXPECT_EQ(w->lSalve, 0);
    EXPECT_EQ(w->bFeuern, 0);
}

TEST_F(CXWaffeKKTest, FiredBallFliesAtMuzzleSpeedForItsRange)
{
    CXWaffeKK* w = Kanone(1);
    LadeVoll(*w);
    // The bay's mass is taken before the shot so that the ball's share can be checked.
    const double masse = bucht->dBuchtMasse;
    bucht->Feuer(0, 1);
    for (int i = 0; i < 20 && Kugeln() == 0; ++i)
        w->Zyklus(bucht, schiff);
    ASSERT_EQ(Kugeln(), 1);
    const CXAreaKug* k = a.area.pObjekte->lstKug.front();
    EXPECT_EQ(k->lTyp, 101);
    EXPECT_NEAR(k->dGeschwindigkeit, 15.3, 1e-9);
    // 750 x 0.95 / 15.3 = 46.57.
    EXPECT_EQ(k->lLebensdauer, 46);
    EXPECT_DOUBLE_EQ(k->dRadius, 0.8);
    EXPECT_EQ(static_cast<std::uint32_t>(k->lUrheberId), schiff->Id());
    // The ball's mass leaves the bay.
    EXPECT_NEAR(bucht->dBuchtMasse, masse - w->dKugelMasse, 1e-9 * masse);
    // Recoil: the ship moves backwards.
    EXPECT_GT(schiff->Geschwindigkeit(), 0.0);
    EXPECT_NEAR(std::cos(schiff->Richtung()), -1.0, 1e-9);
}

TEST_F(CXWaffeKKTest, BatteryMustHoldStrictlyMoreThanACycleAboveItsRest)
{
    CXWaffeKK* w = Kanone(1);
    LadeVoll(*w);
    bucht->Feuer(0, 1);
    w->Zyklus(bucht, schiff);
    ASSERT_GT(w->dSpannZeit, 0.0);
    // The cocking is paid from the buffer, so only the charge test decides.
    w->dEnergiePuffer = 1e300;
    const double A = Zyklus(*w);
    struct Fall
    {
        double dLadung;
        int lBereit;
    };
    // Exactly 1.25 cycles is refused, a hair above is accepted and half a cycle is refused, so the
    // test is a strict greater-than on 1.25 times the cycle.
    for (const Fall f : {Fall{1.25 * A, 0}, Fall{1.25 * A * (1.0 + 1e-9), 1}, Fall{0.5 * A, 0}})
    {
        // Without capacity the kept rest is 0: the test is on the charge alone.
        Batterie(0.0, f.dLadung);
        // The request is set again on each pass, since a refused pass drops it.
        w->bFeuern = 1;
        w->lSalve = 1;
        const double spann = w->dSpannZeit;
        w->Zyklus(bucht, schiff);
        EXPECT_EQ(w->bBereit, f.lBereit) << f.dLadung / A;
        EXPECT_EQ(w->lSalve, f.lBereit) << f.dLadung / A;
        EXPECT_EQ(w->bFeuern, f.lBereit) << f.dLadung / A;
        // A refused pass leaves the cocking where it was; an accepted one moves it on.
        if (f.lBereit == 0)
            EXPECT_DOUBLE_EQ(w->dSpannZeit, spann);
        else
            EXPECT_LT(w->dSpannZeit, spann);
    }
}

TEST_F(CXWaffeKKTest, WithoutAPlantTheCannonDropsItsRequest)
{
    CXWaffeKK* w = Kanone(1);
    LadeVoll(*w);
    bucht->Feuer(0, 1);
    // The pointer is cleared after the delete, so the ship holds no freed plant.
    delete schiff->pKraftWerk;
    schiff->pKraftWerk = nullptr;
    w->Zyklus(bucht, schiff);
    EXPECT_EQ(w->bFeuern, 0);
    EXPECT_EQ(w->lSalve, 0);
    EXPECT_EQ(w->bGeladen, 0);
    EXPECT_DOUBLE_EQ(w->dSpannZeit, 0.0);
}

TEST_F(CXWaffeKKTest, RecordReadsBack)
{
    CXWaffeKK* w = Kanone(30);
    LadeVoll(*w);
    w->dZustand = 0.5;
    // The damage is done before writing, so the loss field is part of the record.
    w->Beschaedige(schiff, -1.0);
    CXMemoryS ms;
    w->Schreibe(ms);
    CXWaffeKK kopie;
    CXMemoryL l(ms.Bytes());
    kopie.Lies(l);
    ASSERT_FALSE(l.Failed());
    CXMemoryS zurueck;
    kopie.Schreibe(zurueck);
    // Writing the read copy again yields the same bytes, so every field that is written is also
    // read back.
    EXPECT_EQ(zurueck.Bytes(), ms.Bytes());
    EXPECT_DOUBLE_EQ(kopie.dVerlust, w->dVerlust);
    EXPECT_EQ(kopie.sWaffenName, w->sWaffenName);
}

namespace
{

// Lead direction from the fixed point t = |D + u t| / v + 8 solved in
// closed form: v^2 (t - 8)^2 = |D|^2 + 2 (D.u) t + |u|^2 t^2.
double GeschlosseneLoesung(double dx, double dy, double ux, double uy, double v)
{
    // Expanding the fixed point gives A t^2 + B t + C = 0 with these coefficients.
    const double A = v * v - (ux * ux + uy * uy);
    const double B = -16.0 * v * v - 2.0 * (dx * ux + dy * uy);
    const double C = 64.0 * v * v - (dx * dx + dy * dy);
    // The larger root; for a still target at (100, 0): A = v^2, B = -16 v^2, C = 64 v^2 - 10000,
    // the root of the discriminant is 200 v, and t = 8 + 100 / v.
    const double t = (-B + std::sqrt(B * B - 4.0 * A * C)) / (2.0 * A);
    // The bearing of where the target will be at time t.
    return std::atan2(dy + uy * t, dx + ux * t);
}

} // namespace

TEST_F(CXWaffeKKTest, FiringSolutionLeadsSlowTargetsAsTheClosedFormIntercept)
{
    CXWaffeKK* w = Kanone(1);
    a.area.bFrieden = 0;
    schiff->dRadarRadius = 5000.0;
    CXAreaMbl* ziel = a.Schiff("LEER", 2);
    ASSERT_NE(ziel, nullptr);
    ziel->SetzeErfasst(1);
    struct Fall
    {
        double x, y, vZiel, hZiel;
    };
    for (const Fall f : {Fall{100.0, 0.0, 0.0, 0.0}, Fall{100.0, 0.0, 0.5, gdPiHalbe}, Fall{-60.0, 80.0, 0.8, 0.3},
                         Fall{0.0, -200.0, 1.2, gdPi}})
    {
        ziel->SetzeOrt(CXPunkt(f.x, f.y));
        ziel->SetzeGeschwindigkeit(f.vZiel);
        ziel->SetzeRichtung(f.hZiel);
        CXPunkt vorhalt;
        const double l = w->FeuerLoesung(&a.area, static_cast<std::int32_t>(ziel->Id()), schiff,
                                         a.area.FeldZuBildschirmPunkt(schiff->Ort()), 0.0, vorhalt);
        const double erwartet =
            GeschlosseneLoesung(f.x, f.y, f.vZiel * std::cos(f.hZiel), f.vZiel * std::sin(f.hZiel), w->dMuendungsV);
        // Compared modulo 2π, since the solution is kept in [0, 2π).
        EXPECT_NEAR(std::remainder(l - erwartet, 2.0 * gdPi), 0.0, 2e-3) << f.x << " " << f.y;
        EXPECT_GE(l, 0.0);
        EXPECT_LT(l, 2.0 * gdPi);
    }
}

// The cases lie below a quarter, between a quarter and a half, and above a half of dC.
TEST_F(CXWaffeKKTest, FiringSolutionIteratesMoreAboveAQuarterAndHalfLightSpeed)
{
    CXWaffeKK* w = Kanone(1);
    a.area.bFrieden = 0;
    schiff->dRadarRadius = 1e6;
    CXAreaMbl* ziel = a.Schiff("LEER", 2);
    ASSERT_NE(ziel, nullptr);
    ziel->SetzeErfasst(1);
    const double c = a.area.dC;
    const double v = w->dMuendungsV;
    // The estimate after n passes: each pass t = |P - out| / v + 8 and out
    // moved from the target's start.
    auto naehrung = [&](double u, int n)
    {
        double ox = 300.0, oy = 0.0;
        for (int i = 0; i < n; ++i)
        {
            // The time is taken from the estimated place, not from the target's start.
            const double t = std::hypot(ox, oy) / v + 8.0;
            ox = 300.0;
            oy = u * t;
        }
        return std::atan2(oy, ox);
    };
    struct Fall
    {
        double u;
        int n;
    };
    for (const Fall f : {Fall{0.2 * c, 2}, Fall{0.3 * c, 3}, Fall{0.6 * c, 4}})
    {
        ziel->SetzeOrt(CXPunkt(300.0, 0.0));
        ziel->SetzeGeschwindigkeit(f.u);
        ziel->SetzeRichtung(gdPiHalbe);
        CXPunkt vorhalt;
        const double l = w->FeuerLoesung(&a.area, static_cast<std::int32_t>(ziel->Id()), schiff,
                                         a.area.FeldZuBildschirmPunkt(schiff->Ort()), 0.0, vorhalt);
        EXPECT_NEAR(l, naehrung(f.u, f.n), 1e-9) << f.u / c;
        // One more pass would give a different bearing, so the number of passes is exact, not
        // merely enough.
        EXPECT_GT(std::fabs(l - naehrung(f.u, f.n + 1)), 1e-6) << f.u / c;
    }
}

TEST_F(CXWaffeKKTest, NoSolutionInPeaceBeyondRadarOrForUndetectedTargets)
{
    CXWaffeKK* w = Kanone(1);
    schiff->dRadarRadius = 500.0;
    CXAreaMbl* ziel = a.Schiff("LEER", 2);
    ASSERT_NE(ziel, nullptr);
    ziel->SetzeOrt(CXPunkt(100.0, 0.0));
    CXPunkt vorhalt;
    const auto loesung = [&]
    {
        return w->FeuerLoesung(&a.area, static_cast<std::int32_t>(ziel->Id()), schiff,
                               a.area.FeldZuBildschirmPunkt(schiff->Ort()), 0.0, vorhalt);
    };
    a.area.bFrieden = 1;
    ziel->SetzeErfasst(1);
    // In peace there is no solution, even for a detected target.
    EXPECT_EQ(loesung(), -1.0);
    a.area.bFrieden = 0;
    ziel->SetzeErfasst(0);
    // An undetected target in war has no solution either.
    EXPECT_EQ(loesung(), -1.0);
    ziel->SetzeErfasst(1);
    // A detected target within radar straight along x gives bearing 0.
    EXPECT_NEAR(loesung(), 0.0, 1e-12);
    ziel->SetzeOrt(CXPunkt(600.0, 0.0));
    EXPECT_EQ(loesung(), -1.0);
    // Even without a solution, the lead point is left at the target's own place.
    EXPECT_DOUBLE_EQ(vorhalt.dX, 600.0);
}
