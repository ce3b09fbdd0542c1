// Orbit observation against analytic Kepler orbits: the orbit elements, the
// frozen orbit, years on a circular orbit in both senses, the range limit,
// the point of equal pull, the computation threshold, the text and the
// record.

#include "navigation/CXYpGeoSys.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// Position and velocity on a Kepler orbit round the origin: semi-major axis
// a, eccentricity e, periapsis direction w, gravitational parameter mu;
// sinn -1 flies clockwise.
struct Zustand
{
    // Offsets from the centre: x, y is the position and vx, vy the velocity. With sinn -1 both y
    // parts change sign before the rotation by w, which mirrors the orbit.
    double x, y, vx, vy;
};

Zustand Kepler(double a, double e, double w, double mu, double t, int sinn = 1)
{
    // Mean motion n = sqrt(mu / a^3) gives the mean anomaly M = n t. At t = 0 the eccentric
    // anomaly is 0, so the body starts at periapsis, a (1 - e) from the centre in direction w.
    const double n = std::sqrt(mu / (a * a * a));
    const double M = n * t;
    double E = M;
    // Newton's method on Kepler's equation E - e sin E = M, started at E = M and run for a fixed
    // 60 steps. With e = 0 the first step already leaves E = M.
    for (int i = 0; i < 60; ++i)
        E -= (E - e * std::sin(E) - M) / (1.0 - e * std::cos(E));
    const double b = a * std::sqrt(1.0 - e * e);
    const double px = a * (std::cos(E) - e);
    const double py = sinn * b * std::sin(E);
    // k is dE/dt = n / (1 - e cos E), which turns the derivatives of the perifocal position into
    // the velocity.
    const double k = n / (1.0 - e * std::cos(E));
    const double qx = -a * std::sin(E) * k;
    const double qy = sinn * b * std::cos(E) * k;
    const double c = std::cos(w), s = std::sin(w);
    // Rotating by w turns perifocal coordinates into the frame, so the periapsis lies in direction
    // w.
    return {c * px - s * py, s * px + c * py, c * qx - s * qy, s * qx + c * qy};
}

// Records the comet tails asked for.
class SchweifAufnahme : public CXXploCo
{
public:
    using CXXploCo::CXXploCo;
    // Keeps each call's body, intensity and direction in call order, so a test can count the tails
    // and compare their values.
    void KometenSchweif(const CXMobile* pK, const double& dIntensitaet, const double& dRichtung) override
    {
        schweife.push_back({pK, dIntensitaet, dRichtung});
    }
    struct Schweif
    {
        const CXMobile* pK;
        double dIntensitaet;
        double dRichtung;
    };
    std::vector<Schweif> schweife;
};

// The centre is a type-2 body of radius 30 and mass 1e7 at (500, 400). The observed body is a
// type-1 body of radius 3 and mass 1 at (600, 400), 100 away.
class CXYpGeoSysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The physics must be installed before its gravitational constant is copied into G, which
        // the tests multiply by the centre's effective mass to get mu.
        a->pPhysik = new CXSpielPhysik();
        G = a->pPhysik->dGravKonstante;
        zentrum = Grv(2, 500.0, 400.0, 30.0, 1.0e7);
        koerper = Grv(1, 600.0, 400.0, 3.0, 1.0);
        koerper->ErzeugeMark();
        koerper->ErzeugeGeoSpr();
        koerper->ErzeugeNaheObjekte();
        // The centre's id goes into the body's gravitator slot, because BeobachteZentrum is later
        // called without naming a centre.
        koerper->pNaheObjekte->lPlatzId[CXNaheObjekte::Gravitator] = static_cast<std::int32_t>(zentrum->Id());
        // The fixture's observer has no owner. Tests that need a fresh observer replace it the
        // same way.
        beob = std::make_unique<CXYpGeoSys>(nullptr, koerper);
    }

    // Radius and mass are set again after construction, and dRelMasse gets the same mass before
    // the body joins the area's store.
    CXAreaGrv* Grv(int typ, double x, double y, double r, double m)
    {
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), r, 1.0);
        g->lTyp = typ;
        g->SetzeRadius(r);
        g->SetzeMasse(m);
        g->dRelMasse = m;
        g->SetzeOrt(CXPunkt(x, y));
        a.Objekte()->FuegeGrvHinzu(g);
        return g;
    }

    // Places the body on its orbit at time t and records the relative trail
    // point with the heading of the relative velocity.
    void Setze(const Zustand& z)
    {
        // The body's position is absolute, but the trail point below keeps only the offset from
        // the centre.
        koerper->SetzeOrt(CXPunkt(zentrum->Ort().dX + z.x, zentrum->Ort().dY + z.y));
        koerper->dGeschwindigkeit = std::hypot(z.vx, z.vy);
        // The same heading is stored on the body and as dDrehung on the trail point.
        koerper->dRichtung = WinkelVonVektor(z.vy, z.vx);
        CXPunkt p(z.x, z.y);
        p.dDrehung = koerper->dRichtung;
        // FuegePunktHinzu obeys the trail's spacing rule, so after a call the newest point may
        // still come from an earlier frame. The element test checks for that.
        koerper->pGeoSpr->pRelSpur->FuegePunktHinzu(p);
    }

    KoerperArea a;
    double G = 0.0;
    CXAreaGrv* zentrum = nullptr;
    CXAreaGrv* koerper = nullptr;
    std::unique_ptr<CXYpGeoSys> beob;
};

} // namespace

TEST_F(CXYpGeoSysTest, OrbitElementsMatchTheStateVectorFormulas)
{
    // A = 60 and E = 0.25 put the periapsis 45 and the apoapsis 75 from the centre.
    const double A = 60.0, E = 0.25, W = 0.7;
    const double mu = G * zentrum->WirksameMasse();
    koerper->pMark->bBahnEllipse = 1;
    beob->bMitteln = 0;
    int geprueft = 0;
    for (int t = 0; t < 150; ++t)
    {
        const Zustand z = Kepler(A, E, W, mu, t);
        Setze(z);
        ASSERT_TRUE(beob->BeobachteZentrum(2)) << t;
        // Only frames where the orbit is valid and not yet fixed are compared, because a fixed
        // orbit no longer follows the current state.
        if (beob->bBahnGueltig != 1 || beob->bBahnFest != 0)
            continue;
        // Textbook elements from the newest trail point's state.
        const CXPunkt n = koerper->pGeoSpr->pRelSpur->HolePunkt(0);
        const Zustand& s = z;
        if (std::fabs(n.dX - s.x) > 1e-12)
            continue; // the spacing rule kept an older frame's point
        const double r = std::hypot(s.x, s.y);
        const double v2 = s.vx * s.vx + s.vy * s.vy;
        // Vis-viva: 1/a = 2/r - v^2/mu.
        const double a = 1.0 / (2.0 / r - v2 / mu);
        const double rv = s.x * s.vx + s.y * s.vy;
        // Eccentricity vector e = ((v^2 - mu/r) r - (r.v) v) / mu. It points toward periapsis, so
        // its negation points toward apoapsis; that is the direction compared with
        // dApsidenRichtung below.
        const double ex = ((v2 - mu / r) * s.x - rv * s.vx) / mu;
        const double ey = ((v2 - mu / r) * s.y - rv * s.vy) / mu;
        const double e = std::hypot(ex, ey);
        // Comparing ratios makes the 1e-6 tolerance relative to the size of each element.
        EXPECT_NEAR(beob->dHalbachseA / a, 1.0, 1e-6) << t;
        EXPECT_NEAR(beob->dExzentrizitaet / e, 1.0, 1e-6) << t;
        EXPECT_NEAR(beob->dHalbachseB / (a * std::sqrt(1.0 - e * e)), 1.0, 1e-6) << t;
        EXPECT_NEAR(beob->dBrennweite / (a * e), 1.0, 1e-6) << t;
        EXPECT_NEAR(WinkelDifferenzPi(beob->dApsidenRichtung, WinkelVonVektor(-ey, -ex)), 0.0, 1e-6) << t;
        ++geprueft;
    }
    // Requiring more than 20 checked frames keeps the test from passing by skipping every frame.
    EXPECT_GT(geprueft, 20);
}

TEST_F(CXYpGeoSysTest, FrozenOrbitStartsAtThePerihel)
{
    const double A = 60.0, E = 0.25, W = 2.0;
    const double mu = G * zentrum->WirksameMasse();
    // T is one period, 2 pi sqrt(A^3 / mu). The loop ends at the first frame after the orbit
    // freezes, or after one period.
    const double T = 2.0 * gdPi * std::sqrt(A * A * A / mu);
    koerper->pMark->bBahnEllipse = 1;
    beob->bMitteln = 0;
    int t = 0;
    for (; t < static_cast<int>(T) && beob->bBahnFest == 0; ++t)
    {
        Setze(Kepler(A, E, W, mu, t));
        beob->BeobachteZentrum(2);
    }
    ASSERT_EQ(beob->bBahnFest, 1);
    // t has already been incremented past the freezing frame when the loop ends.
    EXPECT_LT(t, static_cast<int>(0.75 * T)) << "fixed after half a revolution";
    EXPECT_EQ(beob->lBerechnungen, 628u);
    ASSERT_NE(beob->pBahnSpur, nullptr);
    ASSERT_EQ(beob->pBahnSpur->Anzahl(), 90);
    const CXPunkt o(0.0, 0.0);
    // Point 0 lies at periapsis, A (1 - E) = 45 from the centre, in direction W. Point 45, halfway
    // through the 90, lies at apoapsis, A (1 + E) = 75.
    EXPECT_NEAR(beob->pBahnSpur->HolePunkt(0).Abstand(o), A * (1.0 - E), 1e-6);
    EXPECT_NEAR(beob->pBahnSpur->HolePunkt(45).Abstand(o), A * (1.0 + E), 1e-6);
    EXPECT_NEAR(WinkelDifferenzPi(o.RichtungZu(beob->pBahnSpur->HolePunkt(0)), W), 0.0, 1e-6);

    // A fixed orbit is not computed again.
    Setze(Kepler(A, E, W, mu, t));
    // One more observation after freezing leaves the computation count at 628.
    beob->BeobachteZentrum(2);
    EXPECT_EQ(beob->lBerechnungen, 628u);
}

TEST_F(CXYpGeoSysTest, YearsOnACircularOrbitInBothSenses)
{
    const double R = 200.0;
    const double mu = G * zentrum->WirksameMasse();
    // T is the period of the circle of radius 200; running to 3.5 T leaves room for three
    // completed years and half of a fourth.
    const double T = 2.0 * gdPi * std::sqrt(R * R * R / mu);
    for (int sinn : {1, -1})
    {
        SCOPED_TRACE(sinn);
        // Each sense gets a fresh observer, while the body and its relative trail carry on.
        beob = std::make_unique<CXYpGeoSys>(nullptr, koerper);
        int falsch = 0;
        int ersterJahr = -1;
        const int ende = static_cast<int>(3.5 * T);
        for (int t = 0; t <= ende; ++t)
        {
            Setze(Kepler(R, 0.0, 0.3, mu, t, sinn));
            if (!beob->BeobachteZentrum(2))
                ++falsch;
            // ersterJahr keeps the frame at which the first year is counted.
            if (ersterJahr < 0 && beob->lUmlaeufe == 1)
                ersterJahr = t;
        }
        // Clockwise: one reset at the first observation, then it agrees.
        EXPECT_EQ(falsch, sinn == 1 ? 0 : 1);
        EXPECT_EQ(beob->bLinksHerum, sinn == 1 ? 1 : 0);
        EXPECT_EQ(beob->lUmlaeufe, 3u);
        const double start = sinn == 1 ? 0.0 : 1.0;
        // The clockwise run counts one frame later because its first observation resets. For
        // example, with T = 100.4 the counterclockwise year lands on t = 101 and the clockwise one
        // on t = 102.
        EXPECT_EQ(ersterJahr, static_cast<int>(std::floor(start + T)) + 1);
        EXPECT_EQ(beob->lMessungen, -1) << "sampling stops after two years";
        // On a circle the mean distance equals R.
        EXPECT_NEAR(beob->dAbstandMittel, R, 1e-6);
    }
}

TEST_F(CXYpGeoSysTest, AgreeingSenseGreetsTheObservationWithOneCometTail)
{
    // The recorder replaces the area's effect store for the comet-tail checks. It is detached and
    // deleted at the end of the test.
    auto* xplo = new SchweifAufnahme(a.Zeiger());
    a->pXploCo = xplo;
    const double mu = G * zentrum->WirksameMasse();
    for (int sinn : {1, -1})
    {
        SCOPED_TRACE(sinn);
        beob = std::make_unique<CXYpGeoSys>(nullptr, koerper);
        xplo->schweife.clear();
        int erster = -1;
        double richtung = 0.0;
        for (int t = 0; t < 20; ++t)
        {
            Setze(Kepler(200.0, 0.0, 0.3, mu, t, sinn));
            beob->BeobachteZentrum(2);
            if (erster < 0 && !xplo->schweife.empty())
            {
                erster = t;
                // dRichtung is read in the frame of the first tail and must equal that tail's
                // direction.
                richtung = beob->dRichtung;
            }
        }
        // Clockwise the first observation disagrees and resets; the next
        // one agrees.
        EXPECT_EQ(erster, sinn == 1 ? 0 : 1);
        // Exactly one tail over 20 frames: an agreeing observation does not repeat it.
        ASSERT_EQ(xplo->schweife.size(), 1u);
        EXPECT_EQ(xplo->schweife[0].pK, koerper);
        EXPECT_EQ(xplo->schweife[0].dIntensitaet, 1.0);
        EXPECT_DOUBLE_EQ(xplo->schweife[0].dRichtung, richtung);
    }
    // Without the effect store the observation runs all the same.
    a->pXploCo = nullptr;
    // The store is detached first, so the area holds no pointer to the deleted store.
    delete xplo;
    beob = std::make_unique<CXYpGeoSys>(nullptr, koerper);
    Setze(Kepler(200.0, 0.0, 0.3, mu, 0.0));
    EXPECT_TRUE(beob->BeobachteZentrum(2));
}

TEST_F(CXYpGeoSysTest, RangeLimitByTheCentresType)
{
    // These are the static ranges for a centre radius of 300 with constant 6.67259e-06; the
    // gravitator's reach is far larger than the planet's.
    EXPECT_NEAR(CXYpGeoSys::ReichweitePlanet(300.0, 6.67259e-06), 346.687, 1e-3);
    EXPECT_NEAR(CXYpGeoSys::ReichweiteGravitator(300.0, 6.67259e-06), 26204.64, 1e-2);
    // Kepler with a = 100, w = 0 and t = 0 puts the body 100 to the right of the centre, outside
    // its radius of 30.
    Setze(Kepler(100.0, 0.0, 0.0, 1.0, 0.0));
    zentrum->lTyp = 0;
    // Setting a start angle first shows that being out of range resets it to kdUngesetzt.
    beob->dStartWinkel = 3.0;
    EXPECT_FALSE(beob->Beobachte(zentrum, true)) << "an asteroid holds nothing";
    EXPECT_EQ(beob->bImBereich, 0);
    EXPECT_EQ(beob->dStartWinkel, CXYpGeoSys::kdUngesetzt);
    zentrum->lTyp = 1;
    EXPECT_TRUE(beob->Beobachte(zentrum, true)) << "a planet of radius 30 holds 100";
    EXPECT_EQ(beob->bImBereich, 1);
}

TEST_F(CXYpGeoSysTest, PointOfEqualPull)
{
    Setze(Kepler(100.0, 0.0, 0.0, 1.0, 0.0));
    ASSERT_TRUE(beob->Beobachte(zentrum, true));
    // Pull goes as m / d^2, so equal pull at distance x from the body solves M / (100 - x)^2 = m /
    // x^2. That gives x = 100 / (1 + sqrt(M / m)).
    const double t = zentrum->WirksameMasse() / koerper->WirksameMasse();
    EXPECT_NEAR(beob->dNeutralAbstand, 100.0 / (1.0 + std::sqrt(t)), 1e-9);
    // The point lies on the side of the body toward the centre, so its x is 600 minus that
    // distance.
    EXPECT_NEAR(beob->pkNeutral.dX, 600.0 - beob->dNeutralAbstand, 1e-6);
    // Equal masses are a separate case: the formula would give 50, but the distance is 0 and the
    // point sits on the body.
    koerper->dRelMasse = zentrum->dRelMasse;
    koerper->SetzeMasse(zentrum->dRelMasse);
    ASSERT_TRUE(beob->Beobachte(zentrum, true));
    EXPECT_EQ(beob->dNeutralAbstand, 0.0);
    EXPECT_EQ(beob->pkNeutral.dX, 600.0);
}

TEST_F(CXYpGeoSysTest, ThresholdFollowsTheBodysSpeed)
{
    koerper->pMark->bBahnEllipse = 1;
    struct Fall
    {
        double v;
        std::uint32_t grenze;
    };
    // The threshold does not rise steadily with speed: 0 and 150 both give 120, 1 gives 116 and 60
    // gives 300.
    for (const Fall& f : {Fall{1.0, 116u}, Fall{0.0, 120u}, Fall{60.0, 300u}, Fall{150.0, 120u}})
    {
        // The path is cleared before each case, so no earlier ellipse remains.
        beob->LoescheBahnSpur();
        koerper->dGeschwindigkeit = f.v;
        beob->BerechneBahnEllipse(zentrum->Ort());
        EXPECT_EQ(beob->lBerechnungsGrenze, f.grenze) << f.v;
    }
}

TEST_F(CXYpGeoSysTest, TextShowsThePassesAndThenTheSeason)
{
    // 200.4 and 199.6 both print as 200.
    beob->dAbstandMittel = 200.4;
    beob->dAbstand = 199.6;
    // With lUmlaeufe at its initial value the text shows phase 1/3, at 2 it shows 3/3, and from 3
    // on it shows the season's mean and count.
    EXPECT_EQ(beob->BeobachtungsText(), "BahnRadius(200'200)\nWetter- und Bahnbeobachtung(1/3)");
    beob->lUmlaeufe = 2;
    EXPECT_EQ(beob->BeobachtungsText(), "BahnRadius(200'200)\nWetterbeobachtung(3/3)");
    beob->lUmlaeufe = 3;
    beob->lJahreszeit = CXYpGeoSys::klWinter;
    beob->alMittel[CXYpGeoSys::WinterZ] = 7;
    beob->alZaehler[CXYpGeoSys::WinterZ] = 2;
    EXPECT_EQ(beob->BeobachtungsText(), "BahnRadius(200'200)\nWinter::(7'2)");
    beob->alMittel[CXYpGeoSys::FernExtremZ] = 1;
    // A nonzero far-extreme mean adds a third line, printed with its own count of 0.
    EXPECT_EQ(beob->BeobachtungsText(), "BahnRadius(200'200)\nWinter::(7'2)\nExtrem::(1'0)");
    beob->lJahreszeit = 9;
    EXPECT_EQ(beob->BeobachtungsText(), "BahnRadius(200'200)\n-?\?\?-::-?\?\?-");
}

TEST_F(CXYpGeoSysTest, RecordReadsBack)
{
    koerper->pMark->bBahnEllipse = 1;
    beob->bMitteln = 0;
    const double mu = G * zentrum->WirksameMasse();
    // Observing until the orbit freezes makes the record include the 90-point path.
    for (int t = 0; t < 400 && beob->bBahnFest == 0; ++t)
    {
        Setze(Kepler(60.0, 0.25, 1.0, mu, t));
        beob->BeobachteZentrum(2);
    }
    ASSERT_NE(beob->pBahnSpur, nullptr);
    CXMemoryS aus;
    beob->Schreibe(aus);
    CXMemoryL ein(aus.Bytes());
    CXYpGeoSys gelesen;
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    // Every written byte is consumed, and writing the read copy gives the same bytes.
    EXPECT_EQ(ein.BytesLeft(), 0);
    ASSERT_NE(gelesen.pBahnSpur, nullptr);
    EXPECT_EQ(gelesen.pBahnSpur->Anzahl(), 90);
    EXPECT_EQ(gelesen.dHalbachseA, beob->dHalbachseA);
    EXPECT_EQ(gelesen.sZentrumName, beob->sZentrumName);
    EXPECT_EQ(gelesen.lZentrumId, beob->lZentrumId);
    CXMemoryS wieder;
    gelesen.Schreibe(wieder);
    EXPECT_EQ(wieder.Bytes(), aus.Bytes());
}

TEST_F(CXYpGeoSysTest, ReadBodyLinksItsObservation)
{
    ASSERT_NE(koerper->pEigen, nullptr);
    // The observation is owned by the body's pEigen and watches the body. After reading, its owner
    // and its body must be the read copies, not the originals.
    auto* eigen = new CXYpGeoSys(koerper->pEigen, koerper);
    eigen->lZentrumId = static_cast<std::int32_t>(zentrum->Id());
    koerper->pEigen->pGeoSys = eigen;
    CXMemoryS aus;
    koerper->Schreibe(aus);
    CXMemoryL ein(aus.Bytes());
    CXAreaGrv gelesen;
    gelesen.pArea = a.Zeiger();
    gelesen.Lies(ein);
    ASSERT_FALSE(ein.Failed());
    ASSERT_NE(gelesen.pEigen, nullptr);
    const auto* g = dynamic_cast<const CXYpGeoSys*>(gelesen.pEigen->pGeoSys);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->lZentrumId, eigen->lZentrumId);
    EXPECT_EQ(g->pBesitzer, gelesen.pEigen);
    EXPECT_EQ(g->pKoerper, &gelesen) << "the read observation observes the read body";
}
