// Bearing computation: orbit types by relative speed, the period, the
// closing and shear speeds, dead bearings, coincident bodies, the texts and
// the record.

#include "navigation/CXPeilMess.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXUbsFenster.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

class CXPeilMessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The physics must exist before its gravitational constant is read; the target's mass is
        // then mu / G, so G times that mass is exactly mu = 800 whatever G is.
        a->pPhysik = new CXSpielPhysik();
        const double G = a->pPhysik->dGravKonstante;
        ziel = Grv(500.0, 400.0, mu / G);
        // The origin sits d = 200 to the left of the target on the same y, so the line of sight
        // points along heading 0.
        von = Grv(500.0 - d, 400.0, 1.0);
        von->ErzeugeMark();
        // The display switch on the origin's mark decides whether Berechne builds the bearing and
        // orbit texts, as TextsOnlyForAMarkedOrigin shows.
        von->pMark->bAnzeige1 = 1;
    }

    CXAreaGrv* Grv(double x, double y, double m)
    {
        // Builds an asteroid-named body of radius 5 with mass m at (x, y) and registers it in the
        // store, where Berechne finds it by id.
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        g->SetzeRadius(5.0);
        g->SetzeMasse(m);
        g->SetzeOrt(CXPunkt(x, y));
        a.Objekte()->FuegeGrvHinzu(g);
        return g;
    }

    CXPeilMess Peilung() const
    {
        // Kind 1 on both ends names two gravitating bodies; the ship test uses kind 2 for its
        // origin, and an origin kind of 4 fails.
        return CXPeilMess(static_cast<std::int32_t>(von->Id()), 1, static_cast<std::int32_t>(ziel->Id()), 1);
    }

    // The origin flies at speed v along the heading h.
    int Typ(double v, double h)
    {
        von->dGeschwindigkeit = v;
        von->dRichtung = h;
        // A fresh bearing on each call, so nothing from an earlier case carries over; only the
        // orbit type is returned.
        CXPeilMess p = Peilung();
        EXPECT_TRUE(p.Berechne(a.Objekte()));
        return p.lBahnTyp;
    }

    const double d = 200.0;
    const double mu = 800.0; // circular speed 2 at d
    KoerperArea a;
    CXAreaGrv* ziel = nullptr;
    CXAreaGrv* von = nullptr;
};

} // namespace

TEST_F(CXPeilMessTest, OrbitTypeByRelativeSpeed)
{
    // With mu = 800 and d = 200 the circular speed is sqrt(4) = 2 and the escape speed 2 * sqrt(2)
    // ≈ 2.828.
    const double vc = std::sqrt(mu / d);
    struct Fall
    {
        double v, h;
        int typ;
        const char* name;
    };
    // Headings of plus or minus pi/2 are perpendicular to the line of sight; 0.04 either side of
    // the escape speed still counts as a parabola; 2.2 gives Ellipse1, 1.2 Ellipse2, 4 a
    // hyperbola, and speed 1 along heading 0 a direct approach.
    const Fall faelle[] = {
        {vc, gdPiHalbe, 1, "Kreis"},
        {vc, -gdPiHalbe, 1, "Kreis"},
        {gdWurzel2 * vc + 0.04, gdPiHalbe, 4, "Parabel"},
        {gdWurzel2 * vc - 0.04, gdPiHalbe, 4, "Parabel"},
        {vc + 0.2, gdPiHalbe, 2, "Ellipse1"},
        {0.6 * vc, gdPiHalbe, 3, "Ellipse2"},
        {2.0 * vc, gdPiHalbe, 5, "Hyperbel"},
        {1.0, 0.0, 6, "DirektAnflug"},
    };
    for (const Fall& f : faelle)
    {
        von->dGeschwindigkeit = f.v;
        von->dRichtung = f.h;
        CXPeilMess p = Peilung();
        ASSERT_TRUE(p.Berechne(a.Objekte()));
        EXPECT_EQ(p.lBahnTyp, f.typ) << f.name << " " << f.v;
        EXPECT_EQ(p.sBahnTyp, f.name);
        // The circular speed and period depend only on mu and d, not on the origin's speed: 2 * pi
        // * sqrt(200^3 / 800) = 2 * pi * 100 ≈ 628.3, truncated to 628.
        EXPECT_NEAR(p.dKreisVg, vc, 1e-12);
        EXPECT_EQ(p.lUmlaufZeit, static_cast<int>(2.0 * gdPi * std::sqrt(d * d * d / mu)));
    }
}

TEST_F(CXPeilMessTest, BoundEllipseExactlyBelowTheEscapeSpeed)
{
    // Away from the tangents, so neither circle nor near-circle applies.
    const double grenze = 2.0 * mu / d;
    for (double v = 0.1; v < 4.0; v += 0.05)
    {
        // The limit v^2 < 2 mu / d = 8 puts the escape speed at about 2.828; speeds within 0.051
        // of it are skipped so the parabola band of 0.04 seen above cannot decide the type.
        if (std::fabs(v - std::sqrt(grenze)) < 0.051)
            continue;
        // A heading of 3 pi / 4 lies 135 degrees off the line of sight; type 3 must hold exactly
        // for the bound speeds and type 6 never.
        const int typ = Typ(v, 3.0 * gdPi / 4.0);
        EXPECT_EQ(typ == 3, v * v < grenze) << v;
        EXPECT_NE(typ, 6) << v;
    }
}

TEST_F(CXPeilMessTest, ClosingAndShearSpeeds)
{
    von->dGeschwindigkeit = 3.0;
    // At 30 degrees off the line of sight, speed 3 splits into a closing part 3 cos 30° ≈ 2.598
    // and a shear part 3 sin 30° = 1.5; only the shear's size is checked.
    von->dRichtung = gdPi / 6.0;
    CXPeilMess p = Peilung();
    ASSERT_TRUE(p.Berechne(a.Objekte()));
    EXPECT_NEAR(p.dDistanz, d, 1e-12);
    EXPECT_NEAR(p.dRichtung, 0.0, 1e-12);
    EXPECT_NEAR(p.dRelVg, 3.0, 1e-12);
    EXPECT_NEAR(p.dNahVg, 3.0 * std::cos(gdPi / 6.0), 1e-9);
    EXPECT_NEAR(std::fabs(p.dScherVg), 1.5, 1e-9);
    // The flight time is the distance over the closing speed, truncated: 200 / 2.598 ≈ 76.98 gives
    // 76.
    EXPECT_EQ(p.lFlugZeit, static_cast<int>(d / p.dNahVg));
    // The midpoint of x = 300 and x = 500.
    EXPECT_NEAR(p.pkMitte.dX, 400.0, 1e-9);
    // One Berechne call on a new bearing leaves the counter at 1.
    EXPECT_EQ(p.lRechenZaehler, 1);
    EXPECT_EQ(p.sDistanzText, "<< E= 200.0 >>");
    // Flying away: no flight time, never a straight approach.
    von->dRichtung = gdPi;
    CXPeilMess weg = Peilung();
    ASSERT_TRUE(weg.Berechne(a.Objekte()));
    EXPECT_EQ(weg.lFlugZeit, 0);
    EXPECT_EQ(weg.bDirektAnflug, 0);
}

TEST_F(CXPeilMessTest, TextsOnlyForAMarkedOrigin)
{
    von->dGeschwindigkeit = std::sqrt(mu / d);
    von->dRichtung = gdPiHalbe;
    CXPeilMess p = Peilung();
    ASSERT_TRUE(p.Berechne(a.Objekte()));
    CXString bahn;
    // The expected orbit text uses the same format: the circular speed 2.000, the period divided
    // by 25, then 2 * 25 * sqrt(2) ≈ 70.711, then the type name.
    bahn.Format("BahnTyp:\n(2.000):%d:(%0.3f)\nKreis", p.lUmlaufZeit / 25, 2.0 * 25.0 * gdWurzel2);
    EXPECT_EQ(p.sBahnText, bahn);
    // The bearing text starts with its own heading and contains the whole orbit text.
    EXPECT_EQ(p.sPeilText.Left(9), "Peilung:\n");
    EXPECT_NE(p.sPeilText.Find(bahn), -1);
    // Clearing the mark's display switch and recomputing the same bearing empties both texts, so
    // they are rebuilt or cleared on every Berechne.
    von->pMark->bAnzeige1 = 0;
    ASSERT_TRUE(p.Berechne(a.Objekte()));
    EXPECT_EQ(p.sBahnText, "");
    EXPECT_EQ(p.sPeilText, "");
}

TEST_F(CXPeilMessTest, ShipOriginsEngineGivesTheThrustTerms)
{
    const double G = a->pPhysik->dGravKonstante;
    // G times the target's mass is mu again, so the pull at d is 800 / 200^2 = 0.02.
    const double mZiel = mu / G;
    struct Fall
    {
        const char* name;
        bool treibWerk;
        double schubMax, radius;
        double schubA, schubRadius;
        const char* trenner;
    } const faelle[] = {
        // Pull 0.02 at d: the full-thrust acceleration below and above it.
        {"weak engine", true, 3.0, 5.0, 0.003, std::sqrt(G * (mZiel + 1000.0) / 0.003), ">"},
        {"strong engine", true, 50.0, 5.0, 0.05, std::sqrt(G * (mZiel + 1000.0) / 0.05), "<"},
        {"thrust too small for a radius", true, 0.1, 5.0, 0.0001, 0.0, ">"},
        {"radius beyond the ship", true, 50.0, 1000.0, 0.05, 0.0, "<"},
        {"no engine", false, 0.0, 5.0, 0.0, 0.0, ":"},
    };
    // The thrust acceleration is the maximum thrust over the ship's mass of 1000 (3 / 1000 =
    // 0.003, 50 / 1000 = 0.05); the thrust radius is where G times the summed masses over r^2
    // equals it, and the separator is > when the pull 0.02 exceeds the thrust and < when it is
    // below.
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
        ASSERT_TRUE(s->IstLebendig());
        s->lTyp = 1001; // a target circle carries no markings
        s->SetzeRadius(f.radius);
        s->SetzeMasse(1000.0);
        s->SetzeOrt(CXPunkt(500.0 - d, 400.0));
        s->ErzeugeMark();
        s->pMark->bAnzeige1 = 1;
        if (f.treibWerk)
        {
            s->pTreibWerk = new CXAreaMblTreibWerk();
            s->pTreibWerk->dSchubMax = f.schubMax;
        }
        // Kind 2 makes the ship the origin of the bearing.
        CXPeilMess p(static_cast<std::int32_t>(s->Id()), 2, static_cast<std::int32_t>(ziel->Id()), 1);
        ASSERT_TRUE(p.Berechne(a.Objekte()));
        EXPECT_NEAR(p.dGravA, 0.02, 1e-12);
        EXPECT_NEAR(p.dSchubA, f.schubA, 1e-12);
        EXPECT_NEAR(p.dSchubRadius, f.schubRadius, 1e-9);
        // The pull and the thrust in the bearing text, the separator between.
        CXString ga, sa, g;
        a->FormatiereZahl(ga, p.dGravA, 5);
        a->FormatiereZahl(sa, p.dSchubA, 5);
        g.Format("\nG=%s%s%s\n", ga.GetBuffer(), f.trenner, sa.GetBuffer());
        EXPECT_NE(p.sPeilText.Find(g), -1) << p.sPeilText.Std();
        // Each case's ship is removed at its end, so the next case's ship is the only one in the
        // store.
        a.Objekte()->EntferneMbl(s->Id());
    }
}

TEST_F(CXPeilMessTest, GoneBodyKillsTheBearing)
{
    CXPeilMess p = Peilung();
    // Without a store the bearing fails.
    EXPECT_FALSE(p.Berechne(nullptr));
    a.Objekte()->EntferneGrv(ziel->Id());
    // Once the target is gone the bearing fails and clears both ids, and the cleared bearing keeps
    // failing.
    EXPECT_FALSE(p.Berechne(a.Objekte()));
    EXPECT_EQ(p.lIdVon, 0);
    EXPECT_EQ(p.lIdNach, 0);
    EXPECT_FALSE(p.Berechne(a.Objekte()));
    // An origin kind of 4 is refused and also clears the origin id.
    CXPeilMess falscheArt(static_cast<std::int32_t>(von->Id()), 4, 1, 1);
    EXPECT_FALSE(falscheArt.Berechne(a.Objekte()));
    EXPECT_EQ(falscheArt.lIdVon, 0);
}

// A ship's bearing to a body sets its travel and landing switches as soon as
// both are found; a target kind outside 1 to 3 fails the bearing only after
// that.
TEST_F(CXPeilMessTest, ShipBearingSetsItsSwitchesBeforeABadTargetKindFailsIt)
{
    struct Freischaltung : KoerperDienste
    {
        // Answers 4 for the argument 4 and 0 for every other.
        int FreischaltStufe(const int& k) const override { return k == 4 ? 4 : 0; }
    } dienste;
    // The area's own services are restored at the end, because this local object ends with the
    // test.
    a->pDienste = &dienste;
    auto* planet = new CXAreaGrv(a.Zeiger(), CXString("PLANET.NORMAL"), 50.0, 1.0);
    planet->SetzeOrt(CXPunkt(500.0, 400.0));
    a.Objekte()->FuegeGrvHinzu(planet);
    // The planet-named body must come out as type 1; the ship then stands 5000 to its left.
    ASSERT_EQ(planet->Typ(), 1);
    auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
    ASSERT_TRUE(s->IstLebendig());
    s->lTyp = 1001;
    s->SetzeOrt(CXPunkt(500.0 - 5000.0, 400.0));
    // Both target kinds set the travel and landing values the same way; only kind 4 then fails and
    // clears the ids.
    for (const int lArtNach : {1, 4})
    {
        SCOPED_TRACE(lArtNach);
        const auto idVon = static_cast<std::int32_t>(s->Id());
        const auto idNach = static_cast<std::int32_t>(planet->Id());
        CXPeilMess p(idVon, 2, idNach, lArtNach);
        EXPECT_EQ(p.Berechne(a.Objekte()), lArtNach == 1);
        EXPECT_EQ(p.lIdVon, lArtNach == 1 ? idVon : 0);
        EXPECT_EQ(p.lIdNach, lArtNach == 1 ? idNach : 0);
        EXPECT_EQ(p.bReiseRechner, 1);
        EXPECT_EQ(p.dLandeRadius, 1920.0);
        EXPECT_EQ(p.bLandeAnflug, 0);
    }
    a.Objekte()->EntferneMbl(s->Id());
    a.Objekte()->EntferneGrv(planet->Id());
    a->pDienste = &a.dienste;
}

TEST_F(CXPeilMessTest, CoincidentBodiesHaveNoPull)
{
    // With both bodies on one point the distance is 0, and every term derived from it is 0 as
    // well, with orbit type 0.
    von->SetzeOrt(ziel->Ort());
    CXPeilMess p = Peilung();
    ASSERT_TRUE(p.Berechne(a.Objekte()));
    EXPECT_EQ(p.dDistanz, 0.0);
    EXPECT_EQ(p.dGravKraft, 0.0);
    EXPECT_EQ(p.dGravA, 0.0);
    EXPECT_EQ(p.dKreisVg, 0.0);
    EXPECT_EQ(p.lUmlaufZeit, 0);
    EXPECT_EQ(p.lBahnTyp, 0);
}

TEST_F(CXPeilMessTest, WithoutPhysicsOnlyTheCounterAdvances)
{
    // Without physics Berechne still succeeds and counts itself but computes nothing, so the
    // distance stays 0.
    delete a->pPhysik;
    a->pPhysik = nullptr;
    CXPeilMess p = Peilung();
    EXPECT_TRUE(p.Berechne(a.Objekte()));
    EXPECT_EQ(p.lRechenZaehler, 1);
    EXPECT_EQ(p.dDistanz, 0.0);
}

TEST_F(CXPeilMessTest, RecordReadsBack)
{
    von->dGeschwindigkeit = 1.5;
    CXPeilMess p = Peilung();
    ASSERT_TRUE(p.Berechne(a.Objekte()));
    p.dReiseVg = 0.25;
    p.pkReiseZiel = CXPunkt(7.0, 8.0);
    CXMemoryS aus;
    p.Schreibe(aus);
    // 8 flags, 9 ints, 33 doubles, then strings and points.
    CXMemoryL ein(aus.Bytes());
    // A default bearing read from the bytes must consume all of them, and writing it again must
    // give the same bytes.
    CXPeilMess q;
    q.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(ein.BytesLeft(), 0);
    EXPECT_EQ(q.lIdVon, p.lIdVon);
    EXPECT_EQ(q.dReiseVg, 0.25);
    EXPECT_EQ(q.pkReiseZiel.dY, 8.0);
    EXPECT_EQ(q.sPeilText, p.sPeilText);
    CXMemoryS wieder;
    q.Schreibe(wieder);
    EXPECT_EQ(wieder.Bytes(), aus.Bytes());
}

TEST_F(CXPeilMessTest, TheBearingsAreaLeavesRoomForAShownOverviewWindow)
{
    enum Fenster
    {
        Keins,
        Verborgen,
        Gezeigt
    };
    for (Fenster f : {Keins, Verborgen, Gezeigt})
    {
        SCOPED_TRACE(f);
        // The world of 100000 x 80000 is shown on a 1000 x 800 screen; the fit scale and scale are
        // reset in each case so every case starts alike.
        a->SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(100000.0, 80000.0), CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0));
        delete a->pUebersicht;
        a->pUebersicht = nullptr;
        if (f != Keins)
        {
            // A window of a fifth of the 1000 x 800 screen (a world-less
            // area cannot build its overview).
            a->pUebersicht = new CXUbsFenster();
            a->pUebersicht->pkBildGroesse.SetzeXY(200.0, 160.0);
            a->pUebersicht->bGezeigt = f == Gezeigt ? 1 : 0;
        }
        a->dPassMassstab = 0.0;
        a->dMassstab = 0.01;
        CXPeilMess p = Peilung();
        p.pkVon = CXPunkt(1000.0, 1000.0);
        p.pkNach = CXPunkt(1400.0, 1000.0);
        // ZeigePeilBereich fits the area's scale to the segment from (1000, 1000) to (1400, 1000).
        p.ZeigePeilBereich(a.Zeiger());
        // The box of 400 x 0 with its margins, seen at s; a shown window of a
        // fifth of the screen widens it by 2.5 window sizes at that scale.
        double w = 400.0 * 1.25 + 480.0, h = 480.0;
        // Worked: w = 400 * 1.25 + 480 = 980 and h = 480, so s = min(800 / 480, 1000 / 980) ≈
        // 1.0204, the expected scale when no window is shown.
        const double s = std::min(800.0 / h, 1000.0 / w);
        if (f == Gezeigt)
        {
            // A shown window adds 200 * 2.5 / 1.0204 = 490 and 160 * 2.5 / 1.0204 = 392, giving
            // 1470 x 872 and a scale of min(1000 / 1470, 800 / 872) ≈ 0.680; a hidden window
            // changes nothing.
            w += 200.0 * 2.5 / s;
            h += 160.0 * 2.5 / s;
        }
        EXPECT_NEAR(a->GibMassstab(), std::min(1000.0 / w, 800.0 / h), 1e-9);
    }
}
